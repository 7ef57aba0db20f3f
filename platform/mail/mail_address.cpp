/*
 * Rejects a recipient by its start and then character by character; anything not rejected passes,
 * the empty text included.
 */
#include "platform/mail/mail_address.h"

namespace mail {

bool isBareAddress(const QString& recipient)
{
    if (recipient.startsWith(QLatin1Char('-'))
        || recipient.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return false;
    for (const QChar c : recipient) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
        if (c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char(',') || c == QLatin1Char('%'))
            return false;
    }
    return true;
}

} // namespace mail
