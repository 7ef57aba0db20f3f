/*
 * Holds the fixed SQL texts, grid captions and filter columns of the contractor card file and
 * picker, plus helpers for the name box and the delete question. Each select joins swkon to swgko
 * in its WHERE. Each caption list runs in its select's column order: 18 columns for the card file
 * and 17 for the picker. A column moved in a select must be moved in its captions too.
 */
#include "masterdata/contractor_list.h"

namespace zz {

QString contractorCardFileSelect()
{
    // The join sits in the WHERE, so a contractor whose indgko matches no swgko row is not listed.
    // The three account parts are joined with blanks into the single column [Rachunek].
    return QStringLiteral(
        "SELECT swkon.indkon, swkon.Aktywny,  swgko.nazwa, swkon.SymIde, swkon.NumIde, swkon.Symbol, swkon.Nazwa, "
        "swkon.Kod, swkon.Miejscowosc, swkon.Ulica, swkon.NrDomu, swkon.Telefon, swkon.Faks, swkon.Email, swkon.Www, "
        "swkon.Uwagi, swkon.Bank, swkon.RachLk & ' ' & swkon.RachBank & ' ' & swkon.Rachunek As [Rachunek] "
        "FROM swkon, swgko WHERE swkon.indgko = swgko.indgko");
}

QString contractorPickerSelect()
{
    // Symbol and Nazwa come before SymIde and NumIde here, and Uwagi is left out. Only rows with
    // Aktywny = True are listed.
    return QStringLiteral(
        "SELECT swkon.indkon, swkon.Aktywny, swgko.nazwa, swkon.Symbol, swkon.Nazwa, swkon.SymIde, swkon.NumIde, "
        "swkon.Kod, swkon.Miejscowosc, swkon.Ulica, swkon.NrDomu, swkon.Telefon, swkon.Faks, swkon.Email, swkon.Www, "
        "swkon.Bank, swkon.RachLk & ' ' & swkon.RachBank & ' ' & swkon.Rachunek As [Rachunek] FROM swkon, swgko "
        "WHERE swkon.indgko = swgko.indgko And swkon.Aktywny = True ");
}

QStringList contractorCardFileCaptions()
{
    return {QStringLiteral("Nr"),
            QStringLiteral("Aktywny"),
            QStringLiteral("Grupa"),
            QStringLiteral("Identyfikator"),
            QStringLiteral("Nr identyfikac."),
            QStringLiteral("Symbol"),
            QStringLiteral("Nazwa kontrahenta"),
            QStringLiteral("Kod"),
            QStringLiteral("Miejscowość"),
            QStringLiteral("Ulica"),
            QStringLiteral("Nr domu"),
            QStringLiteral("Telefon"),
            QStringLiteral("Faks"),
            QStringLiteral("Adres elektroniczny (E-Mail)"),
            QStringLiteral("Strona www"),
            QStringLiteral("Notatki"),
            QStringLiteral("Bank"),
            QStringLiteral("Nr rachunku bankowego")};
}

QStringList contractorPickerCaptions()
{
    return {QStringLiteral("Nr"),
            QStringLiteral("Aktywny"),
            QStringLiteral("Grupa"),
            QStringLiteral("Symbol"),
            QStringLiteral("Nazwa kontrahenta"),
            QStringLiteral("Identyfikator"),
            QStringLiteral("Nr identyfikacji"),
            QStringLiteral("Kod"),
            QStringLiteral("Miejscowość"),
            QStringLiteral("Ulica"),
            QStringLiteral("Nr domu"),
            QStringLiteral("Telefon"),
            QStringLiteral("Faks"),
            QStringLiteral("Adres poczty elektronicznej"),
            QStringLiteral("Strona internetowa"),
            QStringLiteral("Bank"),
            QStringLiteral("Rachunek bankowy")};
}

QList<KarField> contractorFilterFields()
{
    const KarFieldType text = KarFieldType::Text;
    // Names the columns in card file order, table prefixes included, as they must appear in a
    // WHERE over the joined select.
    return {{QStringLiteral("swkon.indkon"), KarFieldType::Number},
            {QStringLiteral("swkon.Aktywny"), KarFieldType::Boolean},
            {QStringLiteral("swgko.nazwa"), text},
            {QStringLiteral("swkon.SymIde"), text},
            {QStringLiteral("swkon.NumIde"), text},
            {QStringLiteral("swkon.Symbol"), text},
            {QStringLiteral("swkon.Nazwa"), text},
            {QStringLiteral("swkon.Kod"), text},
            {QStringLiteral("swkon.Miejscowosc"), text},
            {QStringLiteral("swkon.Ulica"), text},
            {QStringLiteral("swkon.NrDomu"), text},
            {QStringLiteral("swkon.Telefon"), text},
            {QStringLiteral("swkon.Faks"), text},
            {QStringLiteral("swkon.Email"), text},
            {QStringLiteral("swkon.Www"), text},
            {QStringLiteral("swkon.Uwagi"), text},
            {QStringLiteral("swkon.Bank"), text},
            // the bank account column as both lists' select lists write it
            {QStringLiteral("swkon.RachLk & ' ' & swkon.RachBank & ' ' & swkon.Rachunek"), text}};
}

std::pair<QString, QString> contractorNameColumn(const QString& typed)
{
    // An empty text takes the null QChar, which sorts below '0', so it searches the name.
    const QChar first = typed.isEmpty() ? QChar() : typed.front();
    // Only the first character counts, and only ASCII digits qualify. "123" searches swkon.numide
    // with the label "NIP = ". "Abc" or " 123" (with a leading blank) searches swkon.nazwa.
    if (first >= QLatin1Char('0') && first <= QLatin1Char('9'))
        return {QStringLiteral("swkon.numide"), QStringLiteral("NIP = ")};
    return {QStringLiteral("swkon.nazwa"), QStringLiteral("Nazwa = ")};
}

QString contractorDeleteQuestion(const QString& nazwa)
{
    // For nazwa "Abc" this reads "Kontrahent: Abc zostanie usunięty. Usunąć kontrahenta?".
    return QStringLiteral("Kontrahent: ") + nazwa + QStringLiteral(" zostanie usunięty. Usunąć kontrahenta?");
}

} // namespace zz
