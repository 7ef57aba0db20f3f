// The hourglass shown while a message is handed to the mail program, restored however the
// hand-off ends.
#pragma once
#include <QCursor>
#include <QGuiApplication>

namespace zz {

class MailBusyCursor {
public:
    MailBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~MailBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    MailBusyCursor(const MailBusyCursor&) = delete;
    MailBusyCursor& operator=(const MailBusyCursor&) = delete;
};

} // namespace zz
