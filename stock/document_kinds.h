// The ten warehouse document kinds a user can write, their captions and their fixed order,
// which of them have a contractor for counterpart, and the filling of a kind list from the
// kinds a register allows. Which kinds take goods in and which take them out is the stock
// engine's (stock::KierunekDok).
#pragma once
#include <QString>
#include <QStringList>

namespace zan { class ZanListBase; }

namespace zz {

// The ten codes in their fixed order: PZ, WZ, RW, ZW, PW, MP, MR, PL, P+, P-.
const QStringList& documentKindCodes();

// The kinds whose counterpart (mgdok.Indkon) is a contractor's key: PZ and WZ. RW, ZW and PW
// carry a department's key there, MP and MR another register's, the protocols none of the
// contractors', and all these keys start at 1: only these kinds' documents may be matched
// with the contractors.
const QStringList& contractorDocumentKinds();

// The caption of kind `code` ("PZ - Przyjęcie z zewnątrz"), "??" for a code that is not one
// of the ten (codes compare exactly: "pz" and "BO" are unknown); with the current register's
// marker RejestrOznaczenie not empty, a blank and the marker follow.
QString NazwaDokumentu(const QString& code);

// The codes of the ten kinds that occur in `kinds` (a register's allowed kinds, any order and
// separators), in the fixed order.
QStringList allowedDocumentKinds(const QString& kinds);

// Clears `list` and fills it: with `leadText` not empty first a row of value "" shown as
// "...", then one row per allowed kind in the fixed order, valued by its code and shown as
// the code (codesOnly) or its caption. Selects the first row when there is one.
void WypelnijDokumentyRejestru(const QString& kinds, zan::ZanListBase& list, const QString& leadText, bool codesOnly);

} // namespace zz
