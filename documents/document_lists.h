// The queries of the warehouse-document lists, kept apart from their windows: the document
// list with the lines of its current document, and the list of document lines with the
// source-delivery filter. Kinds, numbers and typed texts enter as quoted literals, positions
// as parsed numbers; register, month and year are numbers of the working context.
#pragma once
#include <QString>
#include <QList>
#include <QStringList>

#include "app/cardfile/kar_condition.h"

namespace documents {

// The document list: its fifteen columns and its sums, one per column.
QString dokumentyListaSql();
QString dokumentySumySql();
QStringList dokumentyKolumny();
QStringList dokumentyFormaty();
// The compound order of the "Numer" column, descending.
QString dokumentyNumerOrder();
// The columns the saved filters of the document list may name.
QList<zz::KarField> dokumentyFiltrPola();
// The lines of document `kind` `number` of register `registerId`, in position order.
QString pozycjeDokumentuSql(int registerId, const QString& kind, const QString& number);
QStringList pozycjeDokumentuKolumny(bool kelmorin);
QStringList pozycjeDokumentuFormaty();

// The line list: its eighteen columns (the join of mgpoz, mgdok and swpro) and its sums.
QString pozycjeListaSql();
QString pozycjeSumySql();
QStringList pozycjeKolumny();
QStringList pozycjeFormaty();
QString pozycjeNumerOrder();
// The columns the saved filters of the line list may name.
QList<zz::KarField> pozycjeFiltrPola();

// The working context of a list over `table` ("mgdok", "mgpoz"): " AND table.indrmg = <id> "
// and, when a month is chosen (month and year above 0), " AND table.miesiac = <m> AND
// table.rok = <y>". `opis` receives the month's description piece ("Okres obliczeniowy =
// m.y; ") or is emptied.
QString kontekstRejestruSql(const QString& table, int registerId, int month, int year, QString& opis);

// The source-delivery filter of the line list: the kind (empty: any), lines whose source
// number begins with `number` (empty: any) and the position `position` (empty: any; it must
// be a whole number, else vb::VbError 13 is raised). `opis` receives "Źródło przychodu = "
// kind text " Nr " number " Poz. " position "; " when a number or a kind is given, else "".
QString zrodloPrzychoduSql(const QString& kind, const QString& kindText, const QString& number,
                           const QString& position, QString& opis);

} // namespace documents
