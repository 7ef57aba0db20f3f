// The numbering-gap question of a correction.
#include "documents/numbering_gap.h"

#include <algorithm>

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"

namespace documents {
namespace {

// Val reads only the leading number of the text, so "12/2025" counts as 12 and a number without
// leading digits counts as 0.
double leadingValue(const QString& number)
{
    return vb::Val(vb::Variant(number)).toDouble();
}

} // namespace

std::optional<QString> pierwszaLukaNumeracji(QStringList numbers)
{
    // The stable sort keeps numbers with equal leading values in the order given. Such a pair then
    // counts as a gap, since 5 is not 5 + 1. With fewer than two numbers the loop never runs, so
    // the result is nullopt.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const QString& a, const QString& b) { return leadingValue(a) < leadingValue(b); });
    // Example: "1/2025", "3/2025", "2/2025" sort to 1, 2, 3 with no gap; "1/2025", "3/2025" return
    // "1/2025".
    for (qsizetype i = 1; i < numbers.size(); ++i)
        if (leadingValue(numbers[i]) != leadingValue(numbers[i - 1]) + 1)
            return numbers[i - 1];
    return std::nullopt;
}

bool BladCiagloscNumeracjiMag(dao::Database& db, const QString& table, const QString& registerColumn, int registerId,
                              const QString& kind, const QString& month, const QString& year,
                              const QString& leaving, const QString& arriving)
{
    try {
        const double m = leadingValue(month);
        const double y = leadingValue(year);
        // A month or year that Val reads as 0, such as an empty or non-numeric text, also ends
        // here with false.
        if (!(m * y > 0))
            return false;
        // The table and column names are the program's own constants, never typed values.
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT Numer FROM %1 WHERE %2 = ? And Inddok = ? And Rok = ? And Miesiac = ?")
                .arg(table, registerColumn),
            dao::RecordsetType::Snapshot, 0, {registerId, kind, int(y), int(m)});
        QStringList numbers;
        for (; !rs.Eof(); rs.MoveNext())
            numbers << rs[0].Value().toString();
        // removeOne drops only the first equal text, so a duplicate of `leaving` stays counted.
        if (!leaving.isEmpty())
            numbers.removeOne(leaving);
        if (!arriving.isEmpty())
            numbers << arriving;
        const std::optional<QString> gap = pierwszaLukaNumeracji(numbers);
        if (!gap)
            return false;
        const int answer = ui::MsgBox(
            QStringLiteral("Uwaga! Po zapisie dokumentu dojdzie do utraty ciągłości numeracji za lub przed ") + kind
                + QLatin1Char(' ') + *gap
                + QStringLiteral(". Zaleca się zrezygnować z zapisu dokumentu. Zapisać dokument?"),
            ui::vbYesNoCancel | ui::vbDefaultButton2);
        return answer != ui::vbYes;
    } catch (...) {
        // Any failure, whether opening the recordset or reading it, stops the save rather than
        // letting it pass unchecked.
        zz::ErrorShow(QStringLiteral("BladCiagloscNumeracjiMag"));
        return true;
    }
}

} // namespace documents
