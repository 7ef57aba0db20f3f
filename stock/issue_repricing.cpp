// Re-pricing the issue lines of a lot and the totals of their documents.
#include "stock/issue_repricing.h"

#include <utility>
#include <vector>

#include "platform/dao/recordset.h"
#include "stock/engine_call.h"
#include "stock/issue_value.h"
#include "stock/lot_table.h"

namespace stock {

namespace {

const QString DrawnFromLot = QStringLiteral(
    " FROM mgpoz WHERE indrmg = ? And ZInddok = ? And ZNumer = ? And ZPozycja = ? And Rodzaj < 0");

using IssueDocument = std::pair<QString, QString>; // kind, number

// The issue lines drawn from the lot, opened for update.
dao::Recordset issueLinesOfLot(dao::Database& db, const dao::Parameters& lot)
{
    return db.OpenRecordset(QStringLiteral("SELECT *") + DrawnFromLot, dao::RecordsetType::Dynaset, 0, lot);
}

// The issue documents that drew from the lot.
std::vector<IssueDocument> issueDocumentsOfLot(dao::Database& db, const dao::Parameters& lot)
{
    std::vector<IssueDocument> documents;
    dao::Recordset concerned = db.OpenRecordset(QStringLiteral("SELECT inddok, numer") + DrawnFromLot
                                                    + QStringLiteral(" GROUP BY mgpoz.Inddok, mgpoz.Numer"),
                                                dao::RecordsetType::Snapshot, dao::dbReadOnly, lot);
    for (; !concerned.Eof(); concerned.MoveNext())
        documents.emplace_back(concerned.Fields(0).Value().toString(), concerned.Fields(1).Value().toString());
    concerned.Close();
    return documents;
}

bool holdsCurrency(const vb::Variant& stored, vb::Currency value)
{
    return !stored.isNull() && stored.toCurrency() == value;
}

// Gives each issue line drawn from the lot the price and the value that the issue's own save
// would write for it; a line that holds them already is not written.
void repriceIssueLines(dao::Database& db, const dao::Parameters& lot, vb::Currency price)
{
    dao::Recordset issues = issueLinesOfLot(db, lot);
    for (; !issues.Eof(); issues.MoveNext()) {
        const vb::Variant quantity = issues.value(QStringLiteral("Ilosc"));
        const vb::Currency value = wartoscPozycjiRozchodu(quantity.isNull() ? 0.0f : float(quantity.toDouble()), price);
        if (holdsCurrency(issues.value(QStringLiteral("Cenazak")), price) && holdsCurrency(issues.value(QStringLiteral("WartNetto")), value))
            continue;
        issues.Edit();
        issues.Fields(QStringLiteral("Cenazak")).setValue(price);
        issues.Fields(QStringLiteral("WartNetto")).setValue(value);
        issues.Update();
    }
    issues.Close();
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
        repriceIssueLines(db, lot, line.price);
        for (const IssueDocument& document : issueDocumentsOfLot(db, lot))
            updateIssueTotal(db, line.registerId, document);
        return true;
    });
}

} // namespace stock
