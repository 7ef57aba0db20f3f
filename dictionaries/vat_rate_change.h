// Moving products from one VAT code to another in one statement: the work of the wizard
// "Daroduv zmiany stawek podatku VAT", kept apart from its pages so that it runs and is tested
// without them.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"

namespace zz {

// The wizard's caption; the change's errors are reported as this + ":ZmienStawkeVAT".
inline const QString KreVatCaption = QStringLiteral("Daroduv zmiany stawek podatku VAT");

// The summary of the page "Sprawdz": the operation, the range (the group's text, the null
// entry's text for all products) and the old and new codes, on three lines separated by
// carriage return and line feed.
QString parametryZmianyVat(const QString& grupa, const QString& staraStawka, const QString& nowaStawka);

// Gives every product (swpro) whose VAT code is `staraStawka` the code `nowaStawka`; with a
// `grupa` (not Null) only the products of that group. The codes and the group are bound, so
// a Null code matches no product. One statement that changes every matching row or none;
// no other column changes (prices, Indoso and Datazap stay). A user who may not change data
// (RightsReadOnly()) is refused with a message and nothing runs. After the change an open
// "karSWPRO" is read again keeping its saved filter. A database error is reported as
// KreVatCaption + ":ZmienStawkeVAT". True when the statement ran.
bool ZmienStawkeVAT(dao::Database& db, const vb::Variant& staraStawka, const vb::Variant& nowaStawka,
                    const vb::Variant& grupa);

} // namespace zz
