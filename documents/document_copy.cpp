// The line mapping of a copy into the warehouse document: sales and order lines become
// warehouse lines, and every copied line becomes a new line of the document being written.
#include "documents/document_copy.h"

#include <cmath>

#include "app/shell/guarded_step.h"
#include "documents/document_layout.h"
#include "documents/document_loader.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"

namespace documents {
namespace {

// Scans every column by name, ignoring case, so the same filler can serve line tables that lack
// some columns.
bool hasField(const dao::Recordset& rs, const QString& name)
{
    for (int i = 0; i < rs.FieldsCount(); ++i)
        if (rs.Fields(i).Name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The cells a sales line and an order line share; the price is set by the caller.
void fillSiblingLine(dao::Database& db, LiniaDokumentu& line, const dao::Recordset& rs, int registerId)
{
    line.lp = int(rs.value(QStringLiteral("Pozycja")).toLong());
    line.productId = int(rs.value(QStringLiteral("Indpro")).toLong());
    line.productName = textOrEmpty(rs.value(QStringLiteral("Nazwa")));
    line.symbol = textOrEmpty(rs.value(QStringLiteral("Symbol")));
    // Stored quantities may carry the sales program's signs (e.g. -4), so the magnitude is kept.
    line.quantity = std::fabs(stock::Quantity::ofValue(rs.value(QStringLiteral("Ilosc"))).toDouble());
    line.unit = textOrEmpty(rs.value(QStringLiteral("Indjed")));
    // The sibling programs' line tables need not carry a marker column.
    if (hasField(rs, QStringLiteral("Indwks")))
        line.marker = textOrEmpty(rs.value(QStringLiteral("Indwks")));
    // Stock is the product's whole stock in the target register, since no delivery is named.
    line.stan = stock::MagazynIlosc(db, registerId, line.productId).toDouble();
}

// The line's value to the grosz, as every document line is valued; never negative.
vb::Currency copiedLineValue(vb::Currency price, double quantity)
{
    // Rounded to two decimals. The quantity is already non-negative, so only a negative price can
    // make the value negative, and it is flipped.
    const vb::Currency value = stock::valueOf(stock::Quantity::ofDecimal(quantity), price, 2);
    return value < vb::Currency() ? -value : value;
}

// Returns whether the product counts as goods and writes its purchase price into `price`.
bool isGoods(dao::Database& db, const dao::Recordset& rs, vb::Currency& price)
{
    return stock::OdczytRodzajProduktu(db, int(rs.value(QStringLiteral("Indpro")).toLong()), price);
}

} // namespace

void jakoNowePozycje(LiniaDokumentu& line, int lp)
{
    line.lp = lp;
    // An empty source leaves the choice of delivery to the engine. Korekta 0 marks the line as not
    // stored, even in a correction.
    line.source.clear();
    line.korekta = 0.0;
}

void jakoNowePozycje(std::vector<LiniaDokumentu>& lines)
{
    int lp = 1;
    for (LiniaDokumentu& line : lines)
        jakoNowePozycje(line, lp++);
}

std::optional<QString> kopiujPozycjeMG(dao::Database& db, std::vector<LiniaDokumentu>& out, dao::Recordset& lines,
                                       int registerId)
{
    DokumentMagazynowy doc;
    // WpiszMGPOZ fills a scratch document; only its lines are kept, and its marker answer is
    // passed back unchanged.
    const std::optional<QString> marker = WpiszMGPOZ(db, doc, QStringLiteral("Wpisz"), lines);
    for (LiniaDokumentu& line : doc.lines)
        zz::runIgnoringErrors([&] { line.stan = stock::MagazynIlosc(db, registerId, line.productId).toDouble(); });
    jakoNowePozycje(doc.lines);
    out = std::move(doc.lines);
    return marker;
}

void WpiszWierszFAPOZ(dao::Database& db, LiniaDokumentu& line, const dao::Recordset& rs, vb::Currency cena,
                      int registerId)
{
    fillSiblingLine(db, line, rs, registerId);
    line.price = cena;
    line.value = copiedLineValue(cena, line.quantity);
}

void WpiszFAPOZ(dao::Database& db, std::vector<LiniaDokumentu>& out, dao::Recordset& lines, int registerId)
{
    out.clear();
    // The walk starts at the first row whatever row the caller left current. On an empty recordset
    // Bof and Eof are both true, so MoveFirst is skipped.
    if (!lines.Bof() || !lines.Eof())
        lines.MoveFirst();
    for (; !lines.Eof(); lines.MoveNext()) {
        vb::Currency price;
        // The product lookup runs for every row, including correction rows that are then dropped.
        const bool goods = isGoods(db, lines, price);
        if (lines.value(QStringLiteral("Wskkor")).toBool() || !goods)
            continue;
        LiniaDokumentu line;
        WpiszWierszFAPOZ(db, line, lines, price, registerId);
        out.push_back(line);
        // The position is the count kept so far, so positions run 1..n in kept order, whatever the
        // stored Pozycja.
        jakoNowePozycje(out.back(), int(out.size()));
    }
}

void WpiszWierszZMPOZ(dao::Database& db, LiniaDokumentu& line, const dao::Recordset& rs, int registerId)
{
    // Each step is guarded on its own, so a failure leaves that cell as it was and the next step
    // still runs. The value then uses whatever price the line holds.
    zz::runIgnoringErrors([&] { fillSiblingLine(db, line, rs, registerId); });
    zz::runIgnoringErrors([&] {
        const vb::Variant price = rs.value(QStringLiteral("Cena"));
        line.price = price.isNull() ? vb::Currency() : price.toCurrency();
    });
    zz::runIgnoringErrors([&] { line.value = copiedLineValue(line.price, line.quantity); });
}

void WpiszZMPOZ(dao::Database& db, std::vector<LiniaDokumentu>& out, dao::Recordset& lines, int registerId)
{
    out.clear();
    if (!lines.Bof() || !lines.Eof())
        lines.MoveFirst();
    for (; !lines.Eof(); lines.MoveNext()) {
        vb::Currency price;
        // Only the goods test is used here: the purchase price it writes is ignored, and there is
        // no correction flag to check.
        if (!isGoods(db, lines, price))
            continue;
        LiniaDokumentu line;
        WpiszWierszZMPOZ(db, line, lines, registerId);
        out.push_back(line);
        jakoNowePozycje(out.back(), int(out.size()));
    }
}

QString podstawaFA(const dao::Recordset& header)
{
    return textOrEmpty(header.value(QStringLiteral("Inddok"))) + QStringLiteral(" nr ")
           + textOrEmpty(header.value(QStringLiteral("Numer")));
}

QString podstawaZM(const dao::Recordset& header)
{
    const QString kind = textOrEmpty(header.value(QStringLiteral("Inddok")));
    // Any kind other than "ZAM" reads as "Zapytanie ofertowe".
    return (kind == QLatin1String("ZAM") ? QStringLiteral("Zamówienie") : QStringLiteral("Zapytanie ofertowe"))
           + QStringLiteral(" nr ") + textOrEmpty(header.value(QStringLiteral("Numer")));
}

bool kontrahentPrzechodzi(const QString& sourceKind, const QString& targetKind)
{
    const ZrodloKontrahenta source = ukladRodzaju(sourceKind).zrodlo;
    // A Firma source never moves, even to a target of the same kind, e.g. PL to PL.
    return source != ZrodloKontrahenta::Firma && source == ukladRodzaju(targetKind).zrodlo;
}

} // namespace documents
