// One e-mail as the program hands it to the user's mail program, which shows it for the
// user to complete and send; the program never talks to a mail server itself.
#pragma once
#include <QString>
#include <QStringList>

namespace mail {

struct Message {
    QString recipient;       // one bare address, or empty to let the user fill it in
    QString subject;
    QString body;            // plain text; an HTML text is handed over as it stands
    QStringList attachments; // full paths of files to attach
};

} // namespace mail
