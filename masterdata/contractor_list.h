// The pieces of the contractor lists' queries, shared by the card file and the picker and
// kept apart from their windows: the base selects, the columns, the columns saved filters
// may name, and which column the "Nazwa, nip" box searches. The record source the lists
// build from them keeps one WHERE, conditions on swkon and swgko only and ORDER only in its
// trailing ORDER BY, as the reports that print from it expect.
#pragma once
#include <utility>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_condition.h"

namespace zz {

// The card file's select, without ORDER BY.
QString contractorCardFileSelect();
// The picker's select: active contractors only.
QString contractorPickerSelect();
// Grid captions in select order.
QStringList contractorCardFileCaptions();
QStringList contractorPickerCaptions();
// The columns saved filters of the section "Kontrahenci" may name.
QList<KarField> contractorFilterFields();

// The column and description label of the "Nazwa, nip" box for the typed text: a text that
// begins with a digit searches the identification number ("NIP = "), any other the name.
std::pair<QString, QString> contractorNameColumn(const QString& typed);

// The card file's delete question for the contractor named `nazwa`.
QString contractorDeleteQuestion(const QString& nazwa);

// Names shared by the lists.
inline const QString ContractorSection = QStringLiteral("Kontrahenci");
inline const QString ContractorKeyField = QStringLiteral("indkon");

} // namespace zz
