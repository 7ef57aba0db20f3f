// The document footers' description.
#include "dictionaries/document_footers.h"

namespace zz {

namespace {

// Builds the description once, when documentFootersDictionary first asks for it; nothing else
// calls it.
DictionaryDefinition makeFootersDefinition()
{
    DictionaryDefinition d;
    d.window = QStringLiteral("sloSWSDM");
    d.caption = QStringLiteral("Stopki dokumentów magazynowych");
    d.table = QStringLiteral("swsdm");
    d.keyKind = DictionaryKeyKind::Assigned;
    d.keyColumn = QStringLiteral("Indsdm");
    d.keyControl = QStringLiteral("txtIndsdm");
    d.keyLabel = QStringLiteral("Numer stopki");
    d.keyLabelName = QStringLiteral("labIndsdm");
    d.keyWidth = 1185;
    // The list is sorted by name and selects the key first, then the name.
    d.listSql = QStringLiteral("SELECT indsdm, nazwa FROM swsdm ORDER BY nazwa");
    // Two edit fields, in this order: Nazwa, a Text field, then Tresc, a RichText field.
    d.fields = {{QStringLiteral("Nazwa"), DictionaryFieldKind::Text, QStringLiteral("txtNazwa"),
                 QStringLiteral("Nazwa stopki"), QStringLiteral("labNazwa"), 30, {180, 1110, 3435, 315}},
                {QStringLiteral("Tresc"), DictionaryFieldKind::RichText, QStringLiteral("txtTresc"),
                 QStringLiteral("Treść"), QStringLiteral("labTresc"), 0, {180, 1755, 2775, 990}}};
    return d;
}

} // namespace

const DictionaryDefinition& documentFootersDictionary()
{
    // A function-local static is initialized once, on the first call, even if threads race. Every
    // caller gets a reference to this same object, which stays alive until the program ends.
    static const DictionaryDefinition d = makeFootersDefinition();
    return d;
}

} // namespace zz
