// The two ways the program hands something to the desktop: opening a URL (a mailto link, a
// web page) and starting another program. Other programs are always started with an
// argument list, never a command line, so no value is ever read by a shell. Tests install
// a recording launcher so that nothing is opened or started.
#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

namespace mail {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens `url` with the desktop's handler; answers whether the desktop took it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts `program` with `arguments` without waiting for it; answers whether it started.
    // `processId`, when given, receives the started program's process id (0 when none is
    // known), through which its end can be awaited (whenProcessEnds).
    virtual bool startDetached(const QString& program, const QStringList& arguments,
                               qint64* processId = nullptr) = 0;
};

// The current launcher: the one installed last, else the desktop's.
Launcher& launcher();
// Installs `replacement` (not owned; nullptr restores the desktop's) and returns the
// previous one, nullptr when the desktop's was in use.
Launcher* setLauncher(Launcher* replacement);

// Installs a launcher for a scope and restores the previous one after it.
class ScopedLauncher {
public:
    explicit ScopedLauncher(Launcher* replacement) : m_previous(setLauncher(replacement)) {}
    ~ScopedLauncher() { setLauncher(m_previous); }
    ScopedLauncher(const ScopedLauncher&) = delete;
    ScopedLauncher& operator=(const ScopedLauncher&) = delete;

private:
    Launcher* m_previous;
};

} // namespace mail
