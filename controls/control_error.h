// The run-time error a control returns to its host from a direct call (a property get or
// let, a method). It is never thrown out of a signal or an event handler: a control that
// fails while reacting to the user swallows the error as the host could not catch it.
#pragma once
#include "platform/vb/vb_error.h"

namespace zan {

// Error numbers the controls raise, in VB's numbering.
enum ControlErrorNumber : long {
    InvalidPropertyValue = 380,
    InvalidPropertyArrayIndex = 381,
    SetNotSupportedAtRuntime = 382,
    SetNotPermitted = 387,
    GetNotSupportedAtRuntime = 393,
};

class ControlError : public vb::VbError {
public:
    // The error `number` with VB's description for it and the source "ZanDaoUC".
    explicit ControlError(long number);
};

// Runs one step of a routine that goes on when the step fails with a VB error.
template <class F>
void goOnAfterError(F&& step)
{
    try {
        step();
    } catch (const vb::VbError&) {
    }
}

} // namespace zan
