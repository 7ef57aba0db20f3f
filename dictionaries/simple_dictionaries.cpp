// The seven descriptions as data: captions, labels, widths and places as the users know
// them from the windows.
#include "dictionaries/simple_dictionaries.h"

namespace zz {

namespace {

// The name box under the key, where most dictionaries have it.
DictionaryField nameField(const QString& caption, int maxLength, DictionaryPlace place = {180, 1110, 3255, 315})
{
    // Only the caption, the length limit and the place vary; the column, control and label names
    // are fixed. For example, nameField("Nazwa jednostki miary", 30) gives a 30-character Text box
    // at the default place {180, 1110, 3255, 315}.
    return {QStringLiteral("Nazwa"), DictionaryFieldKind::Text, QStringLiteral("txtNazwa"), caption,
            QStringLiteral("labNazwa"), maxLength, place};
}

// Control and label names are derived from the key column, so "Indjed" yields "txtIndjed" and
// "labIndjed". The char* arguments are read as Latin-1, while the Polish captions are passed in as
// QString.
DictionaryDefinition typedTextKey(const char* window, const QString& caption, const char* table,
                                  const char* keyColumn, const QString& keyLabel, int keyMaxLength,
                                  const QString& listSql)
{
    DictionaryDefinition d;
    d.window = QString::fromLatin1(window);
    d.caption = caption;
    d.table = QString::fromLatin1(table);
    d.keyKind = DictionaryKeyKind::TypedText;
    d.keyColumn = QString::fromLatin1(keyColumn);
    d.keyControl = QStringLiteral("txt") + d.keyColumn;
    d.keyLabel = keyLabel;
    d.keyLabelName = QStringLiteral("lab") + d.keyColumn;
    d.keyMaxLength = keyMaxLength;
    d.listSql = listSql;
    return d;
}

// Starts from typedTextKey with keyMaxLength 0, so the control name is still derived from the
// column. It then switches the kind to Assigned, replaces the derived label name with the one
// passed in, and sets keyWidth 1065.
DictionaryDefinition assignedKey(const char* window, const QString& caption, const char* table, const char* keyColumn,
                                 const QString& keyLabel, const char* keyLabelName, const QString& listSql)
{
    DictionaryDefinition d = typedTextKey(window, caption, table, keyColumn, keyLabel, 0, listSql);
    d.keyKind = DictionaryKeyKind::Assigned;
    d.keyLabelName = QString::fromLatin1(keyLabelName);
    d.keyWidth = 1065;
    return d;
}

// The push order here is the order simpleDictionaries returns. simpleDictionary returns the first
// entry whose window matches, so a later entry with the same window would never be found.
std::vector<DictionaryDefinition> makeDictionaries()
{
    std::vector<DictionaryDefinition> all;

    // The list's second column joins key and name with Chr(9), a tab, e.g. "szt", a tab, then
    // "sztuka". The rows are ordered by key.
    DictionaryDefinition jed = typedTextKey("sloSWJED", QStringLiteral("Jednostki miary"), "swjed", "Indjed",
                                            QStringLiteral("Symbol jednostki"), 10,
                                            QStringLiteral("SELECT indjed, indjed & Chr(9) & nazwa FROM swjed ORDER BY indjed"));
    jed.fields = {nameField(QStringLiteral("Nazwa jednostki miary"), 30)};
    all.push_back(jed);

    DictionaryDefinition gko = assignedKey("sloSWGKO", QStringLiteral("Grupy kontrahentów"), "swgko", "Indgko",
                                           QStringLiteral("Numer grupy"), "labIndgko",
                                           QStringLiteral("SELECT indgko, nazwa FROM swgko ORDER BY nazwa"));
    gko.fields = {nameField(QStringLiteral("Nazwa grupy kontrahentów"), 20)};
    all.push_back(gko);

    // The second column repeats the key, so this list never shows the classification's name.
    DictionaryDefinition ksp = typedTextKey("sloSWKSP", QStringLiteral("Klasyfikacje statystyczne"), "swksp", "Indksp",
                                            QStringLiteral("Symbol klasyfikacji"), 10,
                                            QStringLiteral("SELECT indksp, indksp FROM swksp ORDER BY indksp"));
    ksp.fields = {nameField(QStringLiteral("Nazwa klasyfikacji statystycznej produktu"), 50)};
    all.push_back(ksp);

    DictionaryDefinition dni = typedTextKey("sloSWDNI", QStringLiteral("Terminy płatności"), "swdni", "Inddni",
                                            QStringLiteral("Dni płatności"), 10,
                                            QStringLiteral("SELECT inddni, inddni & Chr(9) & nazwa FROM swdni ORDER BY inddni"));
    // These override what typedTextKey set. The kind becomes TypedNumber while keyMaxLength stays
    // 10, and the label name becomes labIndter instead of the derived labInddni.
    dni.keyKind = DictionaryKeyKind::TypedNumber;
    dni.keyLabelName = QStringLiteral("labIndter");
    dni.fields = {nameField(QStringLiteral("Nazwa terminu płatności"), 30)};
    all.push_back(dni);

    DictionaryDefinition kom = assignedKey("sloSWKOM", QStringLiteral("Działy firmy (komórki ogranizacyjne)"), "swkom",
                                           "Indkom", QStringLiteral("Numer"), "labIndgko",
                                           QStringLiteral("SELECT indkom, nazwa FROM swkom ORDER BY nazwa"));
    // The Email field's control (txtMail) and label (Label2) are not derived from its column; they
    // are taken as written. Its length limit is 255.
    kom.fields = {nameField(QStringLiteral("Nazwa działu firmy"), 20),
                  {QStringLiteral("Email"), DictionaryFieldKind::Text, QStringLiteral("txtMail"),
                   QStringLiteral("Adres elektroniczny (E-Mail)"), QStringLiteral("Label2"), 255, {180, 1740, 3450, 315}}};
    all.push_back(kom);

    // This is the only list ordered by the rate column wartosc rather than by key or name.
    DictionaryDefinition vat = typedTextKey("sloSWVAT", QStringLiteral("Stawki podatku VAT"), "swvat", "Indvat",
                                            QStringLiteral("Symbol stawki"), 5,
                                            QStringLiteral("SELECT indvat, indvat & Chr(9) & nazwa FROM swvat ORDER BY wartosc"));
    // Typed keys get no width from typedTextKey; this one sets 1275 explicitly.
    vat.keyWidth = 1275;
    // The brace list stops at the place, so the mask and upper limit are assigned afterwards.
    // numberMax 100 bounds the percentage.
    DictionaryField rate{QStringLiteral("Wartosc"), DictionaryFieldKind::Number, QStringLiteral("txtWartosc"),
                         QStringLiteral("Wartość [%]"), QStringLiteral("labWartosc"), 0, {180, 1830, 1275, 315}};
    rate.numberMask = QStringLiteral("General Number");
    rate.numberMax = 100;
    // The name box here is given its own place instead of nameField's default.
    vat.fields = {nameField(QStringLiteral("Nazwa stawki podatku VAT"), 30, {180, 1155, 3450, 315}), rate,
                  {QStringLiteral("Wymksp"), DictionaryFieldKind::Flag, QStringLiteral("cbWymksp"),
                   QStringLiteral("Wymagany symbol klasyfikacji statystycznej produktu"), QString(), 0,
                   {180, 2355, 3255, 435}}};
    all.push_back(vat);

    DictionaryDefinition fpl = assignedKey("sloSWFPL", QStringLiteral("Formy płatności"), "swfpl", "Indfpl",
                                           QStringLiteral("Numer"), "labIndfpl",
                                           QStringLiteral("SELECT indfpl, nazwa FROM swfpl ORDER BY nazwa"));
    // Both flags have an empty label name, like the flags in the product groups.
    fpl.fields = {nameField(QStringLiteral("Nazwa formy płatności"), 30, {180, 1260, 3435, 315}),
                  {QStringLiteral("AutoRozlicz"), DictionaryFieldKind::Flag, QStringLiteral("cbAutoRozlicz"),
                   QStringLiteral("Automatycznie rozlicz"), QString(), 0, {165, 1995, 3045, 255}},
                  {QStringLiteral("BezTerminu"), DictionaryFieldKind::Flag, QStringLiteral("cbBezTerminu"),
                   QStringLiteral("Nie określaj terminu zapłaty"), QString(), 0, {165, 2460, 3210, 285}}};
    all.push_back(fpl);

    return all;
}

} // namespace

const std::vector<DictionaryDefinition>& simpleDictionaries()
{
    // Built once on the first call. The returned reference, and the pointers simpleDictionary
    // hands out into it, stay valid for the rest of the program.
    static const std::vector<DictionaryDefinition> all = makeDictionaries();
    return all;
}

// A linear scan with case-sensitive QString equality, so "SLOSWJED" yields nullptr.
const DictionaryDefinition* simpleDictionary(const QString& window)
{
    for (const DictionaryDefinition& d : simpleDictionaries())
        if (d.window == window)
            return &d;
    return nullptr;
}

} // namespace zz
