#include "masterdata/web_address.h"

#include <QRegularExpression>

namespace zz {

std::optional<QUrl> contractorWebUrl(const QString& address)
{
    const QString typed = address.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // A scheme is a letter, then letters, digits, "+", "-", "." before ":". What follows a
    // host as its port ("www.firma.pl:8080") begins with a digit and is no scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    const bool hasScheme = scheme.match(typed).hasMatch();
    const QUrl url(hasScheme ? typed : QStringLiteral("http://") + typed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString s = url.scheme().toLower();
    if (s != QLatin1String("http") && s != QLatin1String("https"))
        return std::nullopt;
    return url;
}

} // namespace zz
