// The classification symbol, a row of table swkla: what its editor shows and stores, read by
// its ordinal number and written inside the caller's transaction, and the pieces of the
// classification lists' queries. Products keep copies of the kind and the symbol as text, so
// nothing here touches swpro.
#pragma once
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_condition.h"

namespace dao {
class Database;
}

namespace zz {

// The editor's fields; empty texts (the kind included) are stored as Null.
struct ClassificationRecord {
    QString indksp;
    QString symksp;  // up to 24 characters
    QString nazwa;
    QString uwagi;
};

// The symbol with number `lp`, Null columns as empty texts; nullopt when there is none.
// Raises dao errors.
std::optional<ClassificationRecord> readClassification(dao::Database& db, qint32 lp);

// Writes `record` inside the caller's open transaction: a new row when `isNew` (its number is
// put into `lp`), else the row `lp` (3021 when it is gone). Stamps Indoso and Datazap. When
// the record check refuses the row nothing is written and its message comes back for the
// caller to show after the rollback; nullopt when written. Raises dao errors.
std::optional<QString> writeClassification(dao::Database& db, const ClassificationRecord& record, bool isNew,
                                           qint32& lp, const QString& userId);

// The editor's caption for a saved or shown symbol: "Symbol klasyfikacji " + kind + ": " + symbol.
QString classificationCaption(const QString& indksp, const QString& symksp);

// The lists' select (without ORDER BY), captions and the columns saved filters may name.
QString classificationSelect();
QStringList classificationCardFileCaptions();
QStringList classificationPickerCaptions();
QList<KarField> classificationFilterFields();
// The card file's delete question.
QString classificationDeleteQuestion(const QString& indksp, const QString& symksp);
// The picker's delete question, which names the symbol and its name (the picker asks it with
// Yes as the default answer).
QString classificationPickerDeleteQuestion(const QString& symksp, const QString& nazwa);

inline const QString ClassificationKeyField = QStringLiteral("lp");

} // namespace zz
