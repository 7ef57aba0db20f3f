// The launcher of the running program: QDesktopServices for URLs, QProcess for programs.
#pragma once
#include "platform/mail/launcher.h"

namespace mail {

class DesktopLauncher : public Launcher {
public:
    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QStringList& arguments, qint64* processId = nullptr) override;
};

} // namespace mail
