// Stock sums and product facts read by the engine and the document windows.
#include "stock/stock_lookup.h"

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "stock/source_text.h"
#include "stock/check_quantities.h"

namespace stock {

// The register and the product always fill the first two placeholders. A lot's four parts are
// appended after them, in the order of the added clause.
Quantity MagazynIlosc(dao::Database& db, int registerId, int productId, const QString& source)
{
    QString sql = QStringLiteral("SELECT Ilosc FROM mgkar WHERE indrmg = ? And indpro = ?");
    dao::Parameters parameters{registerId, productId};
    // An empty source text sums every lot of the product in the register. Otherwise the text must
    // parse to a lot key, and an unreadable one answers 0 without running a query.
    if (!source.isEmpty()) {
        const std::optional<LotKey> lot = parseSourceText(source);
        if (!lot)
            return Quantity();
        // indrmg is tested a second time against the lot's own register, so a lot from a register
        // other than registerId matches no row and sums to 0.
        sql += QStringLiteral(" And indrmg = ? And inddok = ? And numer = ? And pozycja = ?");
        parameters.insert(parameters.end(), {lot->registerId, lot->kind, lot->number, lot->position});
    }
    return detail::quantitySum(db, sql, parameters);
}

QString NazwaProduktu(dao::Database& db, int productId)
{
    // Unlike the other lookups here, any exception from opening or reading is caught. A failed
    // read therefore looks the same as a missing product.
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Nazwa FROM swpro WHERE swpro.indpro = ?"),
                                             dao::RecordsetType::Snapshot, dao::dbReadOnly, {productId});
        QString name;
        if (!rs.Eof()) {
            const vb::Variant value = rs.Fields(0).Value();
            if (!value.isNull())
                name = value.toString();
        }
        rs.Close();
        return name;
    } catch (...) {
        return QString();
    }
}

QString OdczytProduktu(dao::Database& db, int productId, QString& symbol, QString& unit, QString& catalogueNumber)
{
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Nazwa, Symbol, Indjed, Numkat FROM swpro WHERE swpro.indpro = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {productId});
    QString name;
    if (!rs.Eof()) {
        name = vb::Nz(rs.Fields(0).Value()).toString();
        symbol = vb::Nz(rs.Fields(1).Value()).toString();
        unit = vb::Nz(rs.Fields(2).Value()).toString();
        catalogueNumber = vb::Nz(rs.Fields(3).Value()).toString();
    }
    rs.Close();
    return name;
}

bool OdczytRodzajProduktu(dao::Database& db, int productId, vb::Currency& price)
{
    // The join in the WHERE clause drops a product whose Indgpr has no swgpr row, and such a
    // product answers false like a missing one.
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT swgpr.Rodzaj, swpro.Cenazak FROM swpro, swgpr "
                       "WHERE swpro.Indgpr = swgpr.Indgpr And swpro.indpro = ?"),
        dao::RecordsetType::Snapshot, dao::dbReadOnly, {productId});
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    const vb::Variant kind = rs.Fields(0).Value();
    const vb::Variant cost = rs.Fields(1).Value();
    // Both values are taken before Close, so the conversion of the price below works on values
    // that no longer depend on the recordset.
    rs.Close();
    price = cost.isNull() ? vb::Currency() : cost.toCurrency();
    return !kind.isNull() && kind.toString() == QStringLiteral("Towary");
}

} // namespace stock
