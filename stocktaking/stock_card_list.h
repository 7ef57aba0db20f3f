// The stock-card list's query as data: the per-lot and the per-product select over the
// register's lots with their products and groups, the grouping, the sums under the list,
// the columns and the conditions of the working context. The window only picks the view
// and hands these to the card-file framework, so everything a row shows can be tested
// without a window.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_condition.h"

namespace stock {

// The window's caption; also the section of its saved filters and the name its order and
// layout are remembered under.
inline const QString StockCardListCaption = QStringLiteral("Kartoteka magazynowa");

// The columns of both selects by position; the grouped one leaves the lot key Null.
enum StockCardColumn {
    ColIndpro = 0,
    ColIndgpr,
    ColGrupa,
    ColSymbol,
    ColNumkat,
    ColNazwa,
    ColIlosc,
    ColIloscpocz,
    ColStanpocz,
    ColIndjed,
    ColCenazak,
    ColWartNetto,
    ColUwagi,
    ColInddok,
    ColNumer,
    ColData,
    ColPozycja,
    StockCardColumnCount
};

// One row per lot (without ORDER BY): the joins written first, so that conditions follow as
// " AND ...".
QString stockCardLotSelect();
// One row per product: quantities summed and rounded to 3 places, the plain average of the
// lots' prices, their values summed unrounded, the lot columns Null. Needs
// stockCardGroupBy() after the conditions.
QString stockCardProductSelect();
// The grouping of the per-product select (GROUP BY text without its keywords).
QString stockCardGroupBy();
// The sums under the list, one output per column: the lots' quantities summed and rounded
// to 3 places, their values rounded to 2 places lot by lot before adding; always over lots,
// in both views. The list's conditions follow it.
QString stockCardSumsSelect();
// The condition of the current register (" AND mgkar.indrmg = <id> "); register 0 lists
// nothing.
QString stockCardRegisterCondition(qint32 rejestrId);

// The captions of the 17 columns; with `kelmorin` the value column reads "Wartość".
QStringList stockCardCaptions(bool kelmorin);
// Their number formats ("General Number" under "Stan", "Short Date" under "Z.Data").
QStringList stockCardNumberFormats();
// The columns saved filters of the list's section may name.
QList<zz::KarField> stockCardFilterFields();

// The standard sort order: the product name, in both views.
inline const QString StockCardDefaultOrder = QStringLiteral("6");

} // namespace stock
