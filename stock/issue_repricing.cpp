// Re-pricing the issue lines of a lot and the totals of their documents.
#include "stock/issue_repricing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/dao/recordset.h"
#include "stock/check_quantities.h"
#include "stock/engine_call.h"
#include "stock/issue_value.h"
#include "stock/lot_table.h"

namespace stock {

namespace {

const QString DrawnFromLot = QStringLiteral(
    " FROM mgpoz WHERE indrmg = ? And ZInddok = ? And ZNumer = ? And ZPozycja = ? And Rodzaj < 0");

using IssueDocument = std::pair<QString, QString>; // kind, number

bool holdsCurrency(const vb::Variant& stored, vb::Currency value)
{
    return !stored.isNull() && stored.toCurrency() == value;
}

// Gives each issue line drawn from the lot the price and the value that the issue's own save
// would write for it (a line that holds them already is not written), and answers the issue
// documents of those lines, each once. The lines are read through the index of the lines by
// lot and their documents made distinct here: grouped in SQL, the planner would walk every
// line of the register in key order to spare itself the sort.
std::vector<IssueDocument> repriceIssueLines(dao::Database& db, const dao::Parameters& lot, vb::Currency price)
{
    std::vector<IssueDocument> documents;
    dao::Recordset issues =
        db.OpenRecordset(QStringLiteral("SELECT *") + DrawnFromLot, dao::RecordsetType::Dynaset, 0, lot);
    for (; !issues.Eof(); issues.MoveNext()) {
        IssueDocument document{issues.value(QStringLiteral("Inddok")).toString(),
                               issues.value(QStringLiteral("Numer")).toString()};
        if (std::find(documents.begin(), documents.end(), document) == documents.end())
            documents.push_back(std::move(document));
        const vb::Variant quantity = issues.value(QStringLiteral("Ilosc"));
        const vb::Currency value = wartoscPozycjiRozchodu(detail::storedDecimal(quantity), price);
        if (holdsCurrency(issues.value(QStringLiteral("Cenazak")), price) && holdsCurrency(issues.value(QStringLiteral("WartNetto")), value))
            continue;
        issues.Edit();
        issues.Fields(QStringLiteral("Cenazak")).setValue(price);
        issues.Fields(QStringLiteral("WartNetto")).setValue(value);
        issues.Update();
    }
    issues.Close();
    return documents;
}

// The document's WartNetto := the sum of all its lines' values, of every product, as the
// issue's save totals them; left alone when it holds that sum already.
void updateIssueTotal(dao::Database& db, int registerId, const IssueDocument& document)
{
    const dao::Parameters key{registerId, document.first, document.second};
    dao::Recordset sum = db.OpenRecordset(
        QStringLiteral("SELECT sum(WartNetto) FROM mgpoz WHERE indrmg = ? And Inddok = ? And Numer = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, key);
    const vb::Variant lines = sum.Fields(0).Value();
    sum.Close();
    const vb::Currency total = lines.isNull() ? vb::Currency() : lines.toCurrency();
    dao::Recordset header = db.OpenRecordset(
        QStringLiteral("SELECT WartNetto FROM mgdok WHERE indrmg = ? And Inddok = ? And Numer = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, key);
    const bool current = !header.Eof() && holdsCurrency(header.Fields(0).Value(), total);
    header.Close();
    if (current)
        return;
    dao::Parameters update{vb::Variant(total)};
    update.insert(update.end(), key.begin(), key.end());
    db.Execute(QStringLiteral("UPDATE mgdok SET WartNetto = ? WHERE indrmg = ? And Inddok = ? And Numer = ?"),
               dao::dbFailOnError, update);
}

} // namespace

bool MagazynAktualR(dao::Database& db, const StockLine& line, QString& refusal)
{
    return detail::engineCall(QStringLiteral("MagazynAktualR"), refusal, [&] {
        const dao::Parameters lot = detail::keyParameters(LotKey{line.registerId, line.kind, line.number, line.position});
        for (const IssueDocument& document : repriceIssueLines(db, lot, line.price))
            updateIssueTotal(db, line.registerId, document);
        return true;
    });
}

} // namespace stock
