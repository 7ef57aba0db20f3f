/*
 * Keeps the installed launcher in a file-level pointer. While none is installed, launcher() falls
 * back to a function-local DesktopLauncher.
 */
#include "platform/mail/launcher.h"

#include "platform/mail/desktop_launcher.h"

namespace mail {
namespace {
Launcher* g_launcher = nullptr;
} // namespace

Launcher& launcher()
{
    static DesktopLauncher desktop;
    return g_launcher ? *g_launcher : desktop;
}

Launcher* setLauncher(Launcher* replacement)
{
    Launcher* previous = g_launcher;
    g_launcher = replacement;
    return previous;
}

} // namespace mail
