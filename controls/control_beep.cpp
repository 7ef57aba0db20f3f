// The beep and its test hook.
#include "controls/control_beep.h"

#include <QApplication>

namespace zan {
namespace {
std::function<void()>& handlerStore()
{
    // Starts empty, so controlBeep uses the platform beep until a test installs a handler.
    static std::function<void()> handler;
    return handler;
}
} // namespace

void controlBeep()
{
    if (handlerStore())
        handlerStore()();
    else
        QApplication::beep();
}

std::function<void()> setBeepHandler(std::function<void()> handler)
{
    // The old handler is moved out before being overwritten, so the caller can restore it by
    // passing the return value back in.
    std::function<void()> previous = std::move(handlerStore());
    handlerStore() = std::move(handler);
    return previous;
}

} // namespace zan
