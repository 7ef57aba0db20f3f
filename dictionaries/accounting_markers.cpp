// The markers' description and queries.
#include "dictionaries/accounting_markers.h"

#include "platform/dao/sql_quote.h"

namespace zz {

namespace {

// Built once by accountingMarkersDictionary, with the list fixed to the markers of MG.
DictionaryDefinition makeMarkersDefinition()
{
    DictionaryDefinition d;
    d.window = QStringLiteral("sloSWWKS");
    // The window's own caption, spelled so; UstawProgram gives it the caller's.
    d.caption = QStringLiteral("Wyrózniki księgowe");
    d.table = QStringLiteral("swwks");
    d.keyKind = DictionaryKeyKind::TypedText;
    d.keyColumn = QStringLiteral("Indwks");
    // Indprg completes the key, so the same Indwks may exist once for each program code.
    d.moreKeyColumns = {QStringLiteral("Indprg")};
    d.keyControl = QStringLiteral("txtIndwks");
    d.keyLabel = QStringLiteral("Symbol");
    d.keyLabelName = QStringLiteral("labIndwks");
    // Symbols are limited to three characters.
    d.keyMaxLength = 3;
    d.keyWidth = 1275;
    d.listSql = markerListSql(ProgramCodeMG);
    d.fields = {{QStringLiteral("Nazwa"), DictionaryFieldKind::Text, QStringLiteral("txtNazwa"), QStringLiteral("Nazwa"),
                 QStringLiteral("labNazwa"), 30, {180, 1110, 3255, 315}}};
    return d;
}

} // namespace

const DictionaryDefinition& accountingMarkersDictionary()
{
    static const DictionaryDefinition d = makeMarkersDefinition();
    return d;
}

QString markerListSql(const QString& programCode)
{
    // The first column is the list's key; Chr(9) joins code and name with a tab in the shown text.
    return QStringLiteral("SELECT indwks, indwks & Chr(9) & nazwa FROM swwks WHERE Indprg = ") + dao::sqlQuote(programCode)
           + QStringLiteral(" ORDER BY indwks");
}

QString markerChoiceSql(const QString& programCode)
{
    // Gives the same rows in the same order as markerListSql; only the separator differs.
    return QStringLiteral("SELECT indwks, indwks & ' - ' & nazwa FROM swwks WHERE Indprg = ")
           + dao::sqlQuote(programCode) + QStringLiteral(" ORDER BY indwks");
}

} // namespace zz
