/*
 * Returns two fixed mail addresses as literal text.
 */
#include "app/shell/mail_addresses.h"

namespace zz {

QString QuestionAddress()
{
    return QStringLiteral("pytania@zedezaz.pl");
}

QString PlaceholderRecipient()
{
    return QStringLiteral("odbiorca@example.com");
}

} // namespace zz
