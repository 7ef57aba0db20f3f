// The frame every writing routine of the engine runs in: the refusal text starts empty, an
// unexpected error is reported through ErrorShow under the routine's label (only when no
// refusal was written yet) and turns into a false answer. A caller without windows
// therefore installs an error reporter (zz::setErrorReporter) before calling the engine.
#pragma once
#include <QString>

#include "app/shell/error_show.h"

namespace stock::detail {

template <class Body>
bool engineCall(const QString& label, QString& refusal, Body&& body)
{
    refusal.clear();
    try {
        return body();
    } catch (...) {
        if (refusal.isEmpty())
            zz::ErrorShow(label);
        return false;
    }
}

} // namespace stock::detail
