// Filling a stocktaking sheet with lines taken from the product dictionary or from the
// register's current stock, of this database or of another registered one (last year's
// database, whose stock becomes the new opening balance). The dialog "Wczytaj pozycje
// arkusza" gathers the choices and calls WczytajPozycjeRem; nothing here shows a window but
// the questions and messages of the load itself.
#pragma once
#include <QList>
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/workspace.h"
#include "platform/vb/currency.h"
#include "platform/vb/dates.h"
#include "platform/vb/variant.h"

namespace stock {

// The dialog's caption; the load's errors are reported as this + ":Wczytaj".
inline const QString WczytajRemCaption = QStringLiteral("Wczytaj pozycje arkusza");

// Where the lines come from.
enum class ZrodloPozycji {
    Indeks,  // active goods of the product dictionary, no quantity
    Magazyn, // current stock, one line per product, the lots' remaining quantities summed
    Dostawy, // current stock, one line per lot
};

// One load as the dialog asks for it.
struct WczytanieRem {
    int registerId = 0;
    QString sheet;                            // "" is taken as "0", the opening balance
    ZrodloPozycji source = ZrodloPozycji::Indeks;
    vb::Variant group = vb::Variant::null();  // a product group's key; Null: every group
    bool wpiszIlosc = false;                  // a quantity box is ticked: write Ilosc and WartNetto
    bool usunPrzed = false;                   // delete the sheet's lines first
    QString sourcePath;                       // another database's file; empty: the current one
    QString sourcePassword;                   // that database's password (empty: none)
    vb::Date today;                           // the lines' date
};

// One row of the source: the product and what the line copies of it.
struct PozycjaZrodla {
    qint32 indpro = 0;
    vb::Variant symbol, numkat, nazwa; // as RstToText gives them: text as stored, Empty for none
    vb::Variant indjed;
    vb::Currency cenazak;              // 0 when the source has no price
    double ilosc = 0;                  // rounded to 3 places; 0 for the dictionary
};

// The rows of `source` for register `registerId`, in the order of the products' names: the
// dictionary's active products of "Towary" groups, or the register's lots joined to their
// products (grouped per product with the remaining quantities summed before they are rounded
// to 3 places, or one row per lot with the lot's price). A file of an earlier version not yet
// upgraded (last year's) gives the quantities its Singles were written for: each counts as
// its decimal. With a group (not Null) only that group's products. Database errors propagate.
QList<PozycjaZrodla> odczytajZrodlo(dao::Database& source, ZrodloPozycji kind, int registerId,
                                    const vb::Variant& group);

// True when `path` names the file `db` was opened from (compared as canonical paths, so that
// another spelling or a link to the same file counts as the same database).
bool tenSamPlik(const QString& path, const dao::Database& db);

// Runs the load into sheet `w.sheet` of register `w.registerId` of `db` (the current
// database, `ws` its workspace). In order: a user who may not change the register is refused
// ("Nie masz uprawnień..."); another database (one that is not `db`'s file) needs a Yes to the
// question about matching product keys, then is opened read-only with its password, its rows
// read and closed again; on sheet "0", when issues drew on opening-balance lots, deleting
// first is refused and loading without deleting needs a Yes. Then, in one transaction of
// `ws`: the sheet's lines are deleted when asked, and one line is appended per source row,
// numbered from 1 after a deletion (on sheet "0" after the highest opening-balance lot, so
// that no new line pairs with another product's lot), else after the sheet's highest line.
// Loading from another database first compares each product's symbol with the current
// database's and refuses the whole load at the first difference. Any database error (a
// product the current database lacks, a line number past the column's range) rolls the
// whole load back and is reported as WczytajRemCaption + ":Wczytaj". After a load the sheet
// window "karMGREM" is refreshed without its filter and, on sheet "0", the user is told to
// run the consistency test. True when the lines were written; false when the user declined,
// was refused or an error was reported, and then nothing has changed.
bool WczytajPozycjeRem(dao::Workspace& ws, dao::Database& db, const WczytanieRem& w);

} // namespace stock
