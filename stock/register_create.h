// Creating a warehouse register: its row in swrmg and its opening-balance stocktaking sheet,
// stored together or not at all.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/workspace.h"
#include "stock/register_record.h"

namespace stock {

// The register wizard's caption; its error labels begin with it.
inline const QString KreatorRejestrowCaption = QStringLiteral("Daroduv magazynów");

// Adds register `r` (nazwa, Dokumenty, NumAuto, NumEdycja, Metoda, NumSzablon, NumMiesieczna;
// StartDok, Wyrozniki and Oznaczenie stay empty) with its opening-balance sheet, in one
// transaction of `ws`. Refused with a message when the user may not change data or the name
// is taken (without case); the record test of "SWRMG" may refuse the row with RstCheck's
// message. True with `newId` set when stored. Errors are reported through ErrorShow as
// "Daroduv magazynów:Utwórz" ("RstCheck" and "UtworzArkRem" for the errors of those steps)
// and leave nothing stored. Every message and error is shown after the rollback.
bool UtworzMgRejestr(dao::Workspace& ws, dao::Database& db, const RejestrMg& r, long& newId);

} // namespace stock
