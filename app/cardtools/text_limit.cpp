// The editor's length check and its message.
#include "app/cardtools/text_limit.h"

#include <QTextDocument>

namespace zz {

int plainTextLength(const QTextDocument& document)
{
    // QTextDocument::toPlainText joins paragraphs with one newline each, so adding blockCount - 1
    // counts each break twice. For example, paragraphs "ab" and "c" give "ab\nc" (4) + 1 = 5. An
    // empty document gives 0 + 1 - 1 = 0.
    return int(document.toPlainText().size()) + document.blockCount() - 1;
}

std::optional<QString> textLengthRefusal(int limit, int length)
{
    // A length equal to the limit still passes; only a positive limit can refuse.
    if (limit <= 0 || length <= limit)
        return std::nullopt;
    return QStringLiteral("Przekroczony rozmiar tekstu. Do pola można wprowadzić tekst o długości do ")
           + QString::number(limit) + QStringLiteral(" znaków. Edytowany tekst ma ") + QString::number(length)
           + QStringLiteral(" znaków");
}

} // namespace zz
