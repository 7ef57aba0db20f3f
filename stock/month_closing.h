// Closing and reopening accounting months for all warehouses at once. A month is closed when
// its documents carry the flag Wskzam; months are closed oldest first and reopened newest
// first, so that the closed months always run from the start without a gap.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/workspace.h"

namespace stock {

// The month window's caption; its error labels begin with it.
inline const QString ZamkniecieMiesiacaCaption = QStringLiteral("Zamknięcie miesiąca");

// The months with open documents, oldest first, and with closed documents, newest first:
// value "3.2025", caption "3.2025 - <period name> [<documents>]". Only months that have an
// accounting period in dboko and documents are listed.
inline const QString OtwarteOkresySql = QStringLiteral(
    "SELECT  mgdok.miesiac & '.' & mgdok.rok, mgdok.miesiac & '.' & mgdok.rok & ' - ' & dboko.nazwa & ' [' & "
    "count(*) & ']' FROM dboko, mgdok WHERE dboko.rok = mgdok.rok AND dboko.miesiac = mgdok.miesiac And "
    "mgdok.wskzam = False GROUP BY dboko.nazwa, mgdok.miesiac, mgdok.rok ORDER BY mgdok.rok, mgdok.miesiac");
inline const QString ZamknieteOkresySql = QStringLiteral(
    "SELECT  mgdok.miesiac & '.' & mgdok.rok, mgdok.miesiac & '.' & mgdok.rok & ' - ' & dboko.nazwa & ' [' & "
    "count(*) & ']' FROM dboko, mgdok WHERE dboko.rok = mgdok.rok AND dboko.miesiac = mgdok.miesiac And "
    "mgdok.wskzam = True GROUP BY dboko.nazwa, mgdok.miesiac, mgdok.rok ORDER BY mgdok.rok DESC, "
    "mgdok.miesiac DESC");

// A month and its year; 0 and 0 for none.
struct Okres {
    int miesiac = 0;
    int rok = 0;
    bool isNull() const { return miesiac == 0; }
    // "3.2025"; empty for none.
    QString text() const;
};

// The month the close button acts on (the first of OtwarteOkresySql) and the one the reopen
// button acts on (the first of ZamknieteOkresySql); none when the list is empty. Errors are
// raised.
Okres okresDoZamkniecia(dao::Database& db);
Okres okresDoOtwarcia(dao::Database& db);

// The captions of the two buttons for those months: "&Zamknij 1.2025 ->" / "&Zamknij",
// "<- &Otwórz 2.2025" / "&Otwórz".
QString zamknijCaption(const Okres& okres);
QString otworzCaption(const Okres& okres);

// Marks every document of month `okres` of every register closed (ZamknijMiesiac) or open
// (OtworzMiesiac), in one transaction of `ws`. Refused with a message when the user may not
// change data; a null month does nothing and answers false. Errors are reported as
// "Zamknięcie miesiąca:Zamknij" / ":Otworz" and change nothing.
bool ZamknijMiesiac(dao::Workspace& ws, dao::Database& db, const Okres& okres);
bool OtworzMiesiac(dao::Workspace& ws, dao::Database& db, const Okres& okres);

} // namespace stock
