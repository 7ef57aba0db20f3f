/*
 * Keeps one table of the ten document kinds, in the order every list shows them, and derives the
 * rest from it: the code list, the contractor kinds, a caption per code and the kinds a register's
 * text allows. The two code lists are built once, on their first call, and returned by reference.
 * Filling a list clears it, may add a "..." row of empty value, then adds the allowed kinds.
 */
#include "stock/document_kinds.h"

#include "stock/working_context.h"
#include "controls/zan_list_base.h"

namespace zz {

namespace {

struct Kind {
    const char* code;
    const char* caption;
    // True only for PZ and WZ, so contractorDocumentKinds returns exactly these two.
    bool contractor; // its counterpart is a contractor
};

const Kind Kinds[] = {
    {"PZ", "PZ - Przyjęcie z zewnątrz", true},
    {"WZ", "WZ - Wydanie na zewnątrz", true},
    {"RW", "RW - Rozchód wewnętrzny", false},
    {"ZW", "ZW - Zwrot wewnętrzny", false},
    {"PW", "PW - Przyjęcie wyrobu z produkcji", false},
    {"MP", "MP - Przyjęcie z innego magazynu", false},
    {"MR", "MR - Wydanie do innego magazynu", false},
    {"PL", "PL - Protokół likwidacji", false},
    {"P+", "P+ - Protokół różnic dodatnich", false},
    {"P-", "P- - Protokół różnic ujemnych", false},
};

} // namespace

const QStringList& documentKindCodes()
{
    static const QStringList codes = [] {
        QStringList out;
        for (const Kind& k : Kinds)
            out << QString::fromLatin1(k.code);
        return out;
    }();
    return codes;
}

const QStringList& contractorDocumentKinds()
{
    static const QStringList codes = [] {
        QStringList out;
        for (const Kind& k : Kinds)
            if (k.contractor)
                out << QString::fromLatin1(k.code);
        return out;
    }();
    return codes;
}

QString NazwaDokumentu(const QString& code)
{
    QString caption = QStringLiteral("??");
    for (const Kind& k : Kinds)
        if (code == QLatin1String(k.code)) {
            caption = QString::fromUtf8(k.caption);
            break;
        }
    const QString marker = workingContext().RejestrOznaczenie;
    if (!marker.isEmpty())
        caption += QLatin1Char(' ') + marker;
    return caption;
}

QStringList allowedDocumentKinds(const QString& kinds)
{
    QStringList out;
    for (const QString& code : documentKindCodes())
        if (kinds.contains(code, Qt::CaseSensitive))
            out << code;
    return out;
}

void WypelnijDokumentyRejestru(const QString& kinds, zan::ZanListBase& list, const QString& leadText, bool codesOnly)
{
    list.Clear();
    // Only whether leadText is empty matters here; the row added always shows "...".
    if (!leadText.isEmpty())
        list.AddEntry(vb::Variant(QString()), QStringLiteral("..."));
    for (const QString& code : allowedDocumentKinds(kinds))
        list.AddEntry(vb::Variant(code), codesOnly ? code : NazwaDokumentu(code));
    if (list.ListCount() > 0)
        list.setListIndex(0);
}

} // namespace zz
