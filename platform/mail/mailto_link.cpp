#include "platform/mail/mailto_link.h"

#include <QUrlQuery>

namespace mail {
namespace {

// QUrlQuery keeps "&", "=", "+" and "%" of a value as they stand unless they arrive
// encoded; encoding every value first makes each reach the mail program as typed.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QUrl mailtoUrl(const Message& message)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // "@" stays as it is: mail programs read the address of a link literally.
    url.setPath(QString::fromLatin1(QUrl::toPercentEncoding(message.recipient, "@")), QUrl::StrictMode);
    QUrlQuery query;
    if (!message.subject.isEmpty())
        query.addQueryItem(QStringLiteral("subject"), encoded(message.subject));
    if (!message.body.isEmpty())
        query.addQueryItem(QStringLiteral("body"), encoded(message.body));
    for (const QString& file : message.attachments)
        query.addQueryItem(QStringLiteral("attachment"), encoded(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)));
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

} // namespace mail
