// A contractor's contact person, a row of table swpko: read, written and deleted one at a
// time, outside any transaction, and the query of the person list of a contractor. No
// window: the contractor editor's person frame calls these.
#pragma once
#include <optional>
#include <QString>

namespace dao {
class Database;
}

namespace zz {

struct ContactPerson {
    QString imie;
    QString nazwisko;
    QString stanowisko;
    QString telefon;
    QString email;
};

// The person list of contractor `indkon`: key Indpko, text surname, a blank and first name,
// in surname order. A key of 0 or less lists nobody.
QString contactPersonListSql(qint32 indkon);

// The person with key `indpko`; nullopt when there is none. Raises dao errors.
std::optional<ContactPerson> readContactPerson(dao::Database& db, qint32 indpko);

// Writes `person`: a new row of contractor `indkon` when `indpko` is 0 (its key is put into
// `indpko`), else the row `indpko`, whose contractor never changes. Empty texts are stored
// as Null; Indoso gets `userId` and Datazap the current moment. When a required column is
// missing nothing is written and the record check's message comes back; nullopt when
// written. Raises dao errors (a row deleted meanwhile, a contractor that does not exist).
std::optional<QString> writeContactPerson(dao::Database& db, qint32 indkon, qint32& indpko,
                                          const ContactPerson& person, const QString& userId);

// Deletes the person with key `indpko`. Raises dao errors.
void deleteContactPerson(dao::Database& db, qint32 indpko);

} // namespace zz
