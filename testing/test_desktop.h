// A desktop of the test's own for the questions which program opens a file or an address
// (ui::associatedApplication, ui::schemeHandler), set up in the test process's own XDG
// folders (see test_environment.h).
#pragma once
#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zz::testing {

// Makes one program of the test's own, "zz-test-viewer.desktop" (which runs `true`), the
// desktop's choice for each of `types` (MIME types such as "application/pdf", or
// "x-scheme-handler/https"), in place of what an earlier call chose.
void registerDesktopPrograms(const QStringList& types);
// Takes back what registerDesktopPrograms chose.
void forgetDesktopPrograms();

// While it lives, the machine's own desktop (XDG_DATA_DIRS, XDG_CONFIG_DIRS) is out of
// sight: only the test's own choices count. The file types stay known.
class BareDesktop {
public:
    explicit BareDesktop(const QString& folder);
    ~BareDesktop();
    BareDesktop(const BareDesktop&) = delete;
    BareDesktop& operator=(const BareDesktop&) = delete;

private:
    std::optional<QByteArray> m_dataDirs;
    std::optional<QByteArray> m_configDirs;
};

} // namespace zz::testing
