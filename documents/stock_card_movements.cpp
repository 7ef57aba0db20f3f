// The stock-card view's product read and its second tab's record source (see
// stock_card_movements.h).
#include "documents/stock_card_movements.h"

#include "platform/dao/recordset.h"
#include "platform/dao/sql_quote.h"

namespace documents {

namespace {

// The part shared by both record sources: mgpoz lines joined to their document header by register,
// kind and number (for Nazkon) and to swpro by product (for the unit). It ends in a space, and
// every condition appended after it starts with "And".
const QString MovementsBase = QStringLiteral(
    "SELECT mgpoz.inddok, mgpoz.numer, mgpoz.Pozycja, mgpoz.data, mgpoz.Ilosc, swpro.indjed, mgpoz.Cenazak, "
    "mgpoz.WartNetto, mgdok.Nazkon FROM mgpoz, mgdok, swpro WHERE mgpoz.indrmg = mgdok.indrmg And mgpoz.Inddok = "
    "mgdok.Inddok And mgpoz.numer = mgdok.numer And mgpoz.indpro = swpro.Indpro ");

// Trims the text and accepts it only when toInt parses all of it. For example " 12 " gives 12,
// while "", "x", "1.5" and "1 OR 1=1" give nullopt.
std::optional<qint32> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// A position as the integer it is, or, when it is no number, as quoted text that matches
// no stored position.
QString positionLiteral(const QString& text)
{
    const std::optional<qint32> n = wholeNumber(text);
    // For example "2" becomes 2, and "1 OR 1=1" becomes a quoted string literal.
    return n ? QString::number(*n) : dao::sqlQuote(text);
}

} // namespace

bool showsLotIssues(const StockCardLot& lot)
{
    return !lot.pozycja.isEmpty();
}

QString movementsCaption(const StockCardLot& lot)
{
    return showsLotIssues(lot) ? QStringLiteral("Rozchody") : QStringLiteral("Dostawy");
}

QString movementsSelect(qint32 rejestrId, const StockCardLot& lot)
{
    // The register enters through QString::number, so it needs no quoting.
    QString sql = MovementsBase + QStringLiteral("And mgpoz.indrmg = ") + QString::number(rejestrId)
        + QLatin1Char(' ');
    if (showsLotIssues(lot)) {
        // Issue lines have Rodzaj below zero and point back to their lot through Zinddok, ZNumer
        // and Zpozycja. Only the lot's kind and number are quoted text.
        sql += QStringLiteral("And mgpoz.Rodzaj < 0 And mgpoz.Zinddok = ") + dao::sqlQuote(lot.inddok)
            + QStringLiteral(" And mgpoz.ZNumer = ") + dao::sqlQuote(lot.numer)
            + QStringLiteral(" And mgpoz.Zpozycja = ") + positionLiteral(lot.pozycja) + QLatin1Char(' ');
    } else {
        const std::optional<qint32> product = wholeNumber(lot.indpro);
        // A product text that is no whole number (for example "" or "x") still yields a runnable
        // query, whose "1 = 0" returns no rows. "0" passes and is compared as a number.
        sql += product ? QStringLiteral("And mgpoz.Rodzaj > 0 And mgpoz.Indpro = ") + QString::number(*product)
                             + QLatin1Char(' ')
                       : QStringLiteral("And 1 = 0 ");
    }
    return sql;
}

std::optional<StockCardProduct> readStockCardProduct(dao::Database& db, const QString& number)
{
    const std::optional<qint32> key = wholeNumber(number);
    if (!key)
        return std::nullopt;
    // The key is bound as a parameter, and the product is read from a read-only snapshot.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = ?"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, {vb::Variant(*key)});
    std::optional<StockCardProduct> product;
    if (!rs.Eof()) {
        // Maps a Null field to an empty QString.
        auto text = [&rs](const char* field) {
            const vb::Variant v = rs.Fields(QLatin1String(field)).Value();
            return v.isNull() ? QString() : v.toString();
        };
        StockCardProduct p;
        p.indpro = rs.Fields(QStringLiteral("Indpro")).Value().toLong();
        p.symbol = text("symbol");
        const vb::Variant group = rs.Fields(QStringLiteral("Indgpr")).Value();
        // A missing group stays Null instead of becoming 0.
        p.indgpr = group.isNull() ? vb::Variant::null() : vb::Variant(group.toLong());
        p.indjed = text("Indjed");
        p.nazwa = text("nazwa");
        p.uwagi = text("Uwagi");
        product = p;
    }
    // The recordset is closed on the path where no error is raised, both when a product was found
    // and when none was.
    rs.Close();
    return product;
}

} // namespace documents
