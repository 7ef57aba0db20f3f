// Document kind direction.
#include "stock/document_kind.h"

namespace stock {

int KierunekDok(const QString& kind)
{
    static const QString receipts[] = {QStringLiteral("PZ"), QStringLiteral("BO"), QStringLiteral("PW"),
                                       QStringLiteral("ZW"), QStringLiteral("MP"), QStringLiteral("P+")};
    // Exact, case-sensitive comparison against the six receipt codes; any other text, empty
    // included, falls to -1 and counts as an issue.
    for (const QString& receipt : receipts)
        if (kind == receipt)
            return 1;
    return -1;
}

} // namespace stock
