// The platform's beep with which the input controls refuse a key or a date. Tests replace
// it to count the beeps.
#pragma once
#include <functional>

namespace zan {

// Beeps (QApplication::beep), or calls the handler installed for tests.
void controlBeep();
// Installs `handler` in place of the beep (an empty one restores it); returns the previous.
std::function<void()> setBeepHandler(std::function<void()> handler);

} // namespace zan
