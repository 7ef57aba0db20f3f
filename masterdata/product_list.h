// The pieces of the product lists' queries, shared by the card file and the picker and kept
// apart from their windows: the base selects (goods only), the columns, the columns saved
// filters may name and the card file's delete question.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_condition.h"

namespace zz {

// The card file's select, goods only, without ORDER BY.
QString productCardFileSelect();
// The picker's select, goods only, without ORDER BY.
QString productPickerSelect();
// Grid captions in select order.
QStringList productCardFileCaptions();
QStringList productPickerCaptions();
// The columns saved filters of the section "Produkty" may name.
QList<KarField> productFilterFields();
// The card file's delete question for the product named `nazwa`.
QString productDeleteQuestion(const QString& nazwa);
// The goods groups the card file's and the editor's group boxes offer.
inline const QString ProductGoodsGroupsSql =
    QStringLiteral("SELECT Indgpr, Nazwa FROM swgpr WHERE rodzaj = 'Towary' ORDER BY Nazwa ");

inline const QString ProductSection = QStringLiteral("Produkty");
inline const QString ProductKeyField = QStringLiteral("indpro");

} // namespace zz
