// Re-pricing the issue lines of a lot and the totals of their documents.
#include "stock/issue_repricing.h"

#include <utility>
#include <vector>

#include "platform/dao/recordset.h"
#include "stock/engine_call.h"
#include "stock/lot_table.h"
#include "stock/stock_quantity.h"

namespace stock {

namespace {

const QString DrawnFromLot = QStringLiteral(
    " FROM mgpoz WHERE indrmg = ? And ZInddok = ? And ZNumer = ? And ZPozycja = ? And Rodzaj < 0");

} // namespace

bool MagazynAktualR(dao::Database& db, const StockLine& line, QString& refusal)
{
    return detail::engineCall(QStringLiteral("MagazynAktualR"), refusal, [&] {
        const dao::Parameters lot = detail::keyParameters(LotKey{line.registerId, line.kind, line.number, line.position});

        dao::Recordset issues = db.OpenRecordset(QStringLiteral("SELECT *") + DrawnFromLot,
                                                 dao::RecordsetType::Dynaset, 0, lot);
        for (; !issues.Eof(); issues.MoveNext()) {
            const vb::Variant quantity = issues.value(QStringLiteral("Ilosc"));
            issues.Edit();
            issues.Fields(QStringLiteral("Cenazak")).setValue(line.price);
            issues.Fields(QStringLiteral("WartNetto"))
                .setValue(detail::lotValue(quantity.isNull() ? 0.0 : normalizeQuantity(quantity.toDouble()), line.price));
            issues.Update();
        }
        issues.Close();

        std::vector<std::pair<QString, QString>> documents;
        dao::Recordset concerned = db.OpenRecordset(QStringLiteral("SELECT inddok, numer") + DrawnFromLot
                                                        + QStringLiteral(" GROUP BY mgpoz.Inddok, mgpoz.Numer"),
                                                    dao::RecordsetType::Snapshot, dao::dbReadOnly, lot);
        for (; !concerned.Eof(); concerned.MoveNext())
            documents.emplace_back(concerned.Fields(0).Value().toString(), concerned.Fields(1).Value().toString());
        concerned.Close();

        for (const auto& [kind, number] : documents) {
            const dao::Parameters document{line.registerId, kind, number};
            dao::Recordset sum = db.OpenRecordset(
                QStringLiteral("SELECT sum(WartNetto) FROM mgpoz WHERE indrmg = ? And Inddok = ? And Numer = ?"),
                dao::RecordsetType::Snapshot, dao::dbReadOnly, document);
            const vb::Variant total = sum.Fields(0).Value();
            sum.Close();
            dao::Parameters update{total.isNull() ? vb::Variant(vb::Currency()) : vb::Variant(total.toCurrency())};
            update.insert(update.end(), document.begin(), document.end());
            db.Execute(QStringLiteral("UPDATE mgdok SET WartNetto = ? WHERE indrmg = ? And Inddok = ? And Numer = ?"),
                       dao::dbFailOnError, update);
        }
        return true;
    });
}

} // namespace stock
