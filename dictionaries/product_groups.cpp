// The product groups' description.
#include "dictionaries/product_groups.h"

namespace zz {

namespace {

// Builds the description that productGroupsDictionary caches. Because the key is Assigned, it gets
// keyWidth 1065, the same value assignedKey in simple_dictionaries sets. No keyMaxLength is set
// here.
DictionaryDefinition makeGroupsDefinition()
{
    DictionaryDefinition d;
    d.window = QStringLiteral("sloSWGPR");
    d.caption = QStringLiteral("Grupy produktów");
    d.table = QStringLiteral("swgpr");
    d.keyKind = DictionaryKeyKind::Assigned;
    d.keyColumn = QStringLiteral("Indgpr");
    d.keyControl = QStringLiteral("txtIndgpr");
    d.keyLabel = QStringLiteral("Numer grupy");
    d.keyLabelName = QStringLiteral("labIndgpr");
    d.keyWidth = 1065;
    // This list shows every group whatever its Rodzaj. productGroupsGoodsSql is the same query
    // plus the Rodzaj filter.
    d.listSql = QStringLiteral("SELECT indgpr, nazwa FROM swgpr ORDER BY nazwa");
    // The fields are in form order. Only Nazwa has a length limit (20). The two Choice fields and
    // the two Flag fields carry 0, and the Flags have an empty label name.
    d.fields = {
        {QStringLiteral("Nazwa"), DictionaryFieldKind::Text, QStringLiteral("txtNazwa"),
         QStringLiteral("Nazwa grupy produktów"), QStringLiteral("labNazwa"), 20, {180, 1110, 3255, 315}},
        {QStringLiteral("Rodzaj"), DictionaryFieldKind::Choice, QStringLiteral("cmbRodzaj"), QStringLiteral("Rodzaj"),
         QStringLiteral("labRodzaj"), 0, {180, 1695, 1095, 315}},
        {QStringLiteral("Indwks"), DictionaryFieldKind::Choice, QStringLiteral("cmbIndwks"),
         QStringLiteral("Domyślny wyróznik księgowy"), QStringLiteral("labIndwks"), 0, {1380, 1695, 2055, 315}},
        {QStringLiteral("EdycjaJm"), DictionaryFieldKind::Flag, QStringLiteral("cbEdycjaJm"),
         QStringLiteral("Edytuj jednostkę miary w dokumencie"), QString(), 0, {180, 2190, 3250, 285}},
        {QStringLiteral("EdycjaNazwy"), DictionaryFieldKind::Flag, QStringLiteral("cbEdycjaNazwy"),
         QStringLiteral("Edytuj nazwę produktu w dokumencie"), QString(), 0, {180, 2505, 3250, 285}},
    };
    return d;
}

} // namespace

const DictionaryDefinition& productGroupsDictionary()
{
    // A function-local static is built on the first call, with thread-safe initialisation, and
    // every caller shares this one object.
    static const DictionaryDefinition d = makeGroupsDefinition();
    return d;
}

QString productGroupsGoodsSql()
{
    // The literal 'Towary' must equal KindGoods in the header; if only one of them changes, the
    // list comes back empty.
    return QStringLiteral("SELECT indgpr, nazwa FROM swgpr WHERE Rodzaj = 'Towary' ORDER BY nazwa");
}

} // namespace zz
