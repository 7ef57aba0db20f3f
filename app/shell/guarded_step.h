// The one way of running a step of a sequence whose failure must not stop the sequence:
// run it, and when it raises, either report the error and go on, or go on without a word
// where the steps report their own errors (or a failure is of no consequence, as a copy to
// the clipboard that the focused window does not support). Both live here so that no
// routine keeps a private copy, and the choice between them is visible at each call.
#pragma once
#include <QString>

#include "app/shell/error_show.h"

namespace zz {

// Runs `step`. When it raises, reports the error with ErrorShow(label) and returns false;
// true when it ran through. Nothing is thrown to the caller.
template <class Step>
bool runReportingErrors(const QString& label, Step&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        ErrorShow(label);
        return false;
    }
}

// Runs `step`. When it raises, drops the error without reporting it and returns false;
// true when it ran through. Nothing is thrown to the caller.
template <class Step>
bool runIgnoringErrors(Step&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace zz
