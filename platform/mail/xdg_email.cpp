#include "platform/mail/xdg_email.h"

namespace mail {

QString xdgEmailProgram()
{
    return QStringLiteral("xdg-email");
}

QStringList xdgEmailArguments(const Message& message)
{
    // Qt hands arguments to the program in UTF-8, whatever the locale says.
    QStringList arguments{QStringLiteral("--utf8")};
    if (!message.subject.isEmpty())
        arguments << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        arguments << QStringLiteral("--body") << message.body;
    for (const QString& file : message.attachments)
        arguments << QStringLiteral("--attach") << file;
    if (!message.recipient.isEmpty())
        arguments << message.recipient;
    return arguments;
}

} // namespace mail
