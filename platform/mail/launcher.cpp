#include "platform/mail/launcher.h"

#include "platform/mail/desktop_launcher.h"

namespace mail {
namespace {
Launcher* g_current = nullptr;
} // namespace

Launcher& launcher()
{
    static DesktopLauncher desktop;
    return g_current ? *g_current : desktop;
}

Launcher* setLauncher(Launcher* replacement)
{
    Launcher* previous = g_current;
    g_current = replacement;
    return previous;
}

} // namespace mail
