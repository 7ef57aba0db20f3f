// The error report that the error window's "&Wyślij..." prepares for the support: the
// error's number, source and both descriptions, with the program's title and version in
// the subject, through the channel of the setting "Bez MAPI".
#pragma once
#include <QString>

namespace zz {

// What the error window shows of an error.
struct ErrorMailFields {
    QString number;      // txtErrorNumber
    QString source;      // txtErrorSource
    QString explanation; // txtErrorPolski
    QString description; // txtErrorOpis
};

// The body of the Outlook and MAPI channels: "Proszę nie kasować poniższego tekstu", 41
// hyphens, "Numer: ", "Źródło: ", "Opis1: ", "Opis2: ", one line each (CR LF between).
QString errorMailBody(const ErrorMailFields& fields);

// Prepares the report in the user's mail program. Every failure is passed over silently
// (the Outlook channel "2" tells of a mail program that cannot start).
void SendErrorMail(const ErrorMailFields& fields);

} // namespace zz
