// The contractor, a row of table swkon: what the editor shows and stores, read by key and
// written inside the caller's transaction, and the duplicate searches a new contractor is
// checked against. No window: the editor gathers the record and calls these.
#pragma once
#include <optional>
#include <QString>

#include "platform/vb/variant.h"

namespace dao {
class Database;
}

namespace zz {

// The editor's fields as texts and list values. An empty text is stored as Null (except
// `terPlat`); the list values are stored as they stand (Null for no choice).
struct ContractorRecord {
    QString symbol;
    bool aktywny = true;
    vb::Variant indgko;  // group key
    vb::Variant poziom;  // 0..3
    vb::Variant indfpl;  // payment form key
    vb::Variant symIde;  // "NIP", "REGON", "PESEL"; empty or Null for none
    QString numIde;
    QString nazwa;
    QString skrot;
    QString kod;
    QString miejscowosc;
    QString ulica;
    QString nrdomu;
    QString bank;
    QString rachLk;
    QString rachBank;
    QString rachunek;
    QString terDni;      // as typed; stored through contractorTerDni
    QString terPlat;     // as typed; stored through contractorTerPlat
    QString numZew;
    QString telefon;
    QString faks;
    QString www;
    QString email;
    QString uwagi;
};

// The contractor with key `key`, every column as the editor shows it (Null as the empty
// text, TerDni as its number's text); nullopt when no row has that key. Raises dao errors.
std::optional<ContractorRecord> readContractor(dao::Database& db, qint32 key);

// Writes `record` inside the caller's open transaction: a new row when `isNew` (its key, given
// by the database, is put into `key`), else the row with key `key`, which must exist (3021
// otherwise). Stamps Indoso with `userId` and Datazap with the current moment. When a column
// the table requires is missing, nothing is written and the record check's message comes
// back for the caller to show once the transaction is rolled back; nullopt when written.
// Raises dao errors.
std::optional<QString> writeContractor(dao::Database& db, const ContractorRecord& record, bool isNew, qint32& key,
                                       const QString& userId);

// True when some contractor has exactly this identification number (any kind of number).
// The text is bound, never put into the SQL. Raises dao errors.
bool contractorNumIdeExists(dao::Database& db, const QString& numIde);
// True when some contractor has exactly this name (compared as the database compares text).
bool contractorNameExists(dao::Database& db, const QString& nazwa);

// The duplicate questions of a new contractor.
QString contractorNumIdeQuestion(const QString& numIde);
QString contractorNameQuestion(const QString& nazwa);

} // namespace zz
