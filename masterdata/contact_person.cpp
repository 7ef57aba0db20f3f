/*
 * Maps one swpko row to ContactPerson and back, with each call standing alone on the given
 * database. The list query is built as text around the contractor key. Read, write and delete pass
 * the key as a parameter instead. writeContactPerson decides between a new row and an existing one
 * from the key it is given, and hands the insert or update to writeStampedRecord.
 */
#include "masterdata/contact_person.h"

#include "app/database/record_values.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "masterdata/stored_fields.h"

namespace zz {

// A key of 12 gives "... WHERE Indkon = 12 ORDER BY Nazwisko ". Any key of 0 or less, such as -5,
// is written as 0. The & operator joins surname and first name with a blank.
QString contactPersonListSql(qint32 indkon)
{
    // The key is a number written by the program, never typed text.
    return QStringLiteral("SELECT Indpko, Nazwisko & ' ' & Imie FROM swpko WHERE Indkon = ")
        + QString::number(indkon > 0 ? indkon : 0) + QStringLiteral(" ORDER BY Nazwisko ");
}

std::optional<ContactPerson> readContactPerson(dao::Database& db, qint32 indpko)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swpko WHERE Indpko = ?"),
                                         dao::RecordsetType::Snapshot, 0, {vb::Variant(indpko)});
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    ContactPerson p;
    p.imie = RstToText(rs.Fields(QStringLiteral("Imie"))).toString();
    p.nazwisko = RstToText(rs.Fields(QStringLiteral("nazwisko"))).toString();
    p.stanowisko = RstToText(rs.Fields(QStringLiteral("Stanowisko"))).toString();
    p.telefon = RstToText(rs.Fields(QStringLiteral("Telefon"))).toString();
    p.email = RstToText(rs.Fields(QStringLiteral("Email"))).toString();
    rs.Close();
    return p;
}

std::optional<QString> writeContactPerson(dao::Database& db, qint32 indkon, qint32& indpko,
                                          const ContactPerson& person, const QString& userId)
{
    // Any key of 0 or less, not only 0, makes a new row.
    const bool isNew = indpko <= 0;
    const auto fill = [&](dao::Recordset& rs) {
        // Indkon is set only on a new row, so an update keeps the row's contractor. A contractor
        // key of 0 or less is stored as Null.
        if (isNew)
            rs[QStringLiteral("Indkon")] = indkon > 0 ? vb::Variant(indkon) : vb::Variant::null();
        rs[QStringLiteral("Imie")] = storedText(person.imie);
        rs[QStringLiteral("nazwisko")] = storedText(person.nazwisko);
        rs[QStringLiteral("Stanowisko")] = storedText(person.stanowisko);
        rs[QStringLiteral("Telefon")] = storedText(person.telefon);
        rs[QStringLiteral("Email")] = storedText(person.email);
    };
    return writeStampedRecord(db, QStringLiteral("swpko"), QStringLiteral("Indpko"), QStringLiteral("SWPKO"), isNew, indpko,
                              userId, fill);
}

void deleteContactPerson(dao::Database& db, qint32 indpko)
{
    db.Execute(QStringLiteral("DELETE FROM swpko WHERE Indpko = ?"), dao::dbFailOnError, {vb::Variant(indpko)});
}

} // namespace zz
