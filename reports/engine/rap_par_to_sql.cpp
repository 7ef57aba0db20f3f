// The condition builder and the two cutters of stored queries.
#include "reports/engine/rap_par_to_sql.h"

#include <cmath>
#include <optional>
#include <QStringList>

#include "app/database/base_connection.h"
#include "platform/dao/sql_quote.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/dates.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/sql_words.h"
#include "stock/number_key.h"

namespace zz {

namespace {

// The row's value as a whole number; nothing when it does not read as one.
std::optional<qint64> wholeNumber(const vb::Variant& v)
{
    // A numeric value is rounded to nearest with halves away from zero (llround), so 2.5 gives 3;
    // NaN or infinity is refused.
    if (v.isNumeric()) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        return qint64(std::llround(d));
    }
    // Text may use a comma as decimal point: "2024,0" becomes "2024.0" and reads as 2024. Text
    // that does not parse, such as "2 OR 1=1", is refused.
    QString text = v.toString().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return qint64(std::llround(d));
}

// The row's date: the value itself when it is a date, else the shown text (or the value's
// text) read as a date.
std::optional<vb::Date> rowDate(const RapPar& row)
{
    // A date value is used as it is; otherwise the shown text is parsed, or the value's own text
    // when the shown text is blank.
    if (row.Value.isDate())
        return row.Value.get<vb::Date>();
    const QString text = row.ValueText.trimmed().isEmpty() ? row.Value.toString() : row.ValueText;
    return vb::parseDateText(text);
}

// Thrown inside RapParToSql to leave the row loop; the catch turns it into the refusal result.
struct Refused {};

} // namespace

QStringList listKeys(const QString& comboSql)
{
    QStringList keys;
    // Only literal lists give keys, so an ORDER row backed by a query never sets the order.
    if (!comboSql.startsWith(QLatin1String("LIST")))
        return keys;
    const QString items = comboSql.mid(4).trimmed();
    // Each "key;text" item gives the part before its first ';' (the whole item when there is
    // none): "LIST 3;Dokument|4;Numer" gives 3 and 4.
    for (const QString& item : items.split(QLatin1Char('|'))) {
        const qsizetype semi = item.indexOf(QLatin1Char(';'));
        keys << (semi < 0 ? item : item.left(semi));
    }
    return keys;
}

bool RapParToSql(QString& condition, QString& order, QString& description)
{
    std::vector<RapPar>& list = RapParList();
    // Works on copies, so a refusal leaves no half-built condition; the outputs are overwritten
    // only after the whole loop succeeds.
    QString c = condition;
    QString d = description;
    // Declared outside the loop so the catch can name the row that failed.
    std::size_t i = 1;
    try {
        for (; i < list.size(); ++i) {
            RapPar& row = list[i];
            // Written back into the row before the value check, so rows with no value also end up
            // with "=".
            if (row.Operator.isEmpty())
                row.Operator = QStringLiteral("=");
            if (!hasValue(row.Value))
                continue;
            if (row.Symbol == QLatin1String("ORDER")) {
                const QString key = row.Value.toString().trimmed();
                // Only a key from the row's own list is taken, and each accepted ORDER replaces
                // the earlier one, so the last one wins.
                if (listKeys(row.ComboSQL).contains(key))
                    order = QStringLiteral("ORDER BY ") + key;
                continue;
            }
            if (row.Symbol == QLatin1String("SORT")) {
                const QString way = row.Value.toString().trimmed();
                // SORT applies only once an order exists, so a SORT row placed before its ORDER
                // row is lost.
                if (!order.isEmpty() && (way == QLatin1String("ASC") || way == QLatin1String("DESC")))
                    order += QLatin1Char(' ') + way;
                continue;
            }
            if (row.Symbol != QLatin1String("WHERE"))
                continue;
            QString piece;
            if (row.ValueType == QLatin1String("NUMBER")) {
                const std::optional<qint64> n = wholeNumber(row.Value);
                if (!n)
                    throw Refused{};
                piece = row.FieldName + QLatin1Char(' ') + row.Operator + QLatin1Char(' ') + QString::number(*n);
            } else if (row.ValueType == QLatin1String("TEXT")) {
                piece = row.FieldName + QLatin1Char(' ') + row.Operator + QLatin1Char(' ')
                        + dao::sqlQuote(row.Value.toString());
            } else if (row.ValueType == QLatin1String("DATE")) {
                const std::optional<vb::Date> date = rowDate(row);
                if (!date) {
                    ui::MsgBox(QStringLiteral("Niepoprawna data w parametrze \"") + row.nazwa + QStringLiteral("\"."),
                               ui::vbExclamation);
                    throw Refused{};
                }
                piece = row.FieldName + QLatin1Char(' ') + row.Operator + QLatin1Char(' ') + dao::sqlDate(*date);
            } else if (row.ValueType == QLatin1String("NUMDOK")) {
                const QString keyExpression =
                    QStringLiteral("Cstr(tablica.Rok) & Right('0' & Cstr(tablica.Miesiac),2) & "
                                   "Right('00000' & Cstr(val(tablica.Numer)),5)");
                // The row's FieldName is overwritten on every build with the key expression over
                // NumDokTabela.
                row.FieldName = QString(keyExpression).replace(QStringLiteral("tablica"), row.NumDokTabela);
                QString key;
                // When KluczNumeru fails, the row adds neither condition nor description, and the
                // build goes on.
                if (!stock::KluczNumeru(BaseDb(), row.NumDokTabela, row.NumDokKluczTabela, row.NumDokKlucz, row.Value,
                                        key))
                    continue;
                piece = row.FieldName + QLatin1Char(' ') + row.Operator + QLatin1Char(' ') + dao::sqlQuote(key);
            } else {
                continue;
            }
            // Each piece ends in " And ". The final chop(4) removes "And " and leaves one trailing
            // blank, as in "t.a = 1 ".
            c += piece + QStringLiteral(" And ");
            d += row.nazwa + QLatin1Char(' ') + row.Operator + QLatin1Char(' ') + row.ValueText + QStringLiteral("; ");
        }
    } catch (...) {
        condition.clear();
        // i still points at the failing row, so its caption goes into the message; the bound check
        // keeps the index in range.
        description = QStringLiteral("błąd parametru: ") + (i < list.size() ? list[i].nazwa : QString());
        return false;
    }
    condition = c;
    description = d;
    // With no WHERE piece there is no trailing " And " or "; " to cut.
    if (condition.isEmpty())
        return true;
    // chop(4) removes "And " and chop(2) removes the last "; ".
    condition.chop(4);
    description.chop(2);
    return true;
}

QString SqlWhereGet(const QString& sql)
{
    const qsizetype where = sqlIndexOf(sql, QStringLiteral("WHERE"));
    if (where < 0)
        return {};
    // Skips the five letters of WHERE. The piece keeps its leading blank, which gives "WHERE  x =
    // 1" with two blanks.
    const qsizetype start = where + 5;
    const qsizetype orderAt = sqlIndexOf(sql, QStringLiteral("ORDER"));
    // Without ORDER the end is one short of the length, so the last character (often a trailing
    // blank) is dropped.
    const qsizetype end = orderAt >= 0 ? orderAt : sql.size() - 1;
    // WHERE at the very end, or ORDER before WHERE, leaves nothing to return.
    if (end <= start)
        return {};
    return QStringLiteral("WHERE ") + sql.mid(start, end - start);
}

QString SqlOrderGet(const QString& sql)
{
    const qsizetype order = sqlIndexOf(sql, QStringLiteral("ORDER"));
    return order < 0 ? QString() : sql.mid(order);
}

} // namespace zz
