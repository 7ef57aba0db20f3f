// The accounting periods' own rules; the template does the reading and writing.
#include "dictionaries/accounting_periods.h"

#include <array>

#include "app/database/recordset_closer.h"
#include "platform/dao/database.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

// The key is Miesiac, then Rok.
DictionaryDefinition makePeriodsDefinition()
{
    DictionaryDefinition d;
    d.window = QStringLiteral("sloDBOKO");
    d.caption = QStringLiteral("Okresy obliczeniowe");
    d.table = QStringLiteral("dboko");
    d.keyKind = DictionaryKeyKind::TypedNumber;
    d.keyColumn = QStringLiteral("Miesiac");
    d.moreKeyColumns = {QStringLiteral("Rok")};
    // The key column "miesiac & '.' & rok" yields texts such as "3.2024", the same form
    // periodListKey builds; rows are ordered newest first.
    d.listSql = QStringLiteral("SELECT miesiac & '.' & rok, miesiac & '.' & rok & Chr(9)  & nazwa FROM dboko "
                               "ORDER BY rok DESC, miesiac DESC");
    d.fields = {{QStringLiteral("Nazwa"), DictionaryFieldKind::Text, QStringLiteral("txtNazwa"),
                 QStringLiteral("Nazwa okresu (miesiąca)"), QStringLiteral("labNazwa"), 20, {180, 1110, 3255, 315}}};
    return d;
}

// A box's value as a whole number; nullopt for an empty box.
std::optional<double> numberOf(const vb::Variant& value)
{
    // Null, Empty and a string of blanks all count as an empty box.
    if (value.isNull() || value.isEmpty())
        return std::nullopt;
    if (value.isString() && value.toString().trimmed().isEmpty())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

const DictionaryDefinition& accountingPeriodsDictionary()
{
    static const DictionaryDefinition d = makePeriodsDefinition();
    return d;
}

QString NazwaMiesiaca(int month)
{
    // Looked up at index month - 1, so 1 gives "Styczeń" and 12 gives "Grudzień".
    static const std::array<const char*, 12> names{"Styczeń",  "Luty",     "Marzec",   "Kwiecień",
                                                   "Maj",      "Czerwiec", "Lipiec",   "Sierpień",
                                                   "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // The range check keeps the index inside the twelve names.
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(names[static_cast<std::size_t>(month - 1)]);
}

QString periodListKey(int month, int year)
{
    // (3, 2024) gives "3.2024", with no zero padding of the month.
    return QString::number(month) + QLatin1Char('.') + QString::number(year);
}

std::optional<Period> NastepnyOkres(dao::Database& db)
{
    try {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT Miesiac, Rok FROM dboko ORDER BY Rok DESC, Miesiac DESC"),
            dao::RecordsetType::Snapshot);
        RecordsetCloser closer(rs);
        // An empty table proposes nothing.
        if (rs.Eof())
            return std::nullopt;
        const int month = static_cast<int>(rs.Fields(QStringLiteral("Miesiac")).Value().toLong());
        const int year = static_cast<int>(rs.Fields(QStringLiteral("Rok")).Value().toLong());
        // Only the newest row is read: 12.2024 gives 1.2025, and 3.2025 gives 4.2025.
        if (month <= 0)
            return std::nullopt;
        if (month < 12)
            return Period{month + 1, year};
        return Period{1, year + 1};
    } catch (...) {
        // The proposal is a help only: a table that cannot be read proposes nothing.
        return std::nullopt;
    }
}

bool periodAccepted(const vb::Variant& month, const vb::Variant& year, const QString& caption)
{
    const std::optional<double> m = numberOf(month);
    // The month is checked first, so when both values are out of range only the month message is
    // shown.
    if (m && (*m < 1 || *m > 12)) {
        ui::MsgBox(QStringLiteral("Miesiąc okresu musi być liczbą od 1 do 12."), ui::vbExclamation, caption);
        return false;
    }
    const std::optional<double> y = numberOf(year);
    // Both bounds are inclusive, so 1900 and 9999 are accepted.
    if (y && (*y < 1900 || *y > 9999)) {
        ui::MsgBox(QStringLiteral("Rok okresu musi być liczbą od 1900 do 9999."), ui::vbExclamation, caption);
        return false;
    }
    return true;
}

} // namespace zz
