/*
 * Reads and writes one swkla row through the ClassificationRecord struct, and supplies the fixed
 * texts of the classification lists. readClassification and writeClassification share the four
 * columns indksp, symksp, nazwa and uwagi. The write fills only those four columns and leaves the
 * key handling to writeStampedRecord. The select, both caption lists and the filter fields follow
 * the same five-column order: lp, indksp, symksp, nazwa, uwagi. A column added to one of them must
 * be added to the others.
 */
#include "masterdata/classification_record.h"

#include "app/database/record_values.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "masterdata/stored_fields.h"

namespace zz {

std::optional<ClassificationRecord> readClassification(dao::Database& db, qint32 lp)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkla WHERE lp = ?"),
                                         dao::RecordsetType::ForwardOnly, 0, {vb::Variant(lp)});
    // No row has that number, so the recordset is closed before nullopt is returned, just as it is
    // on the found path.
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    ClassificationRecord r;
    r.indksp = fieldText(rs, QStringLiteral("indksp"));
    r.symksp = fieldText(rs, QStringLiteral("symksp"));
    r.nazwa = fieldText(rs, QStringLiteral("nazwa"));
    r.uwagi = fieldText(rs, QStringLiteral("uwagi"));
    rs.Close();
    return r;
}

std::optional<QString> writeClassification(dao::Database& db, const ClassificationRecord& r, bool isNew, qint32& lp,
                                           const QString& userId)
{
    // Sets only the four data columns; lp and any stamp are left to writeStampedRecord. lp is
    // passed by reference so that a new row's number can come back in it.
    const auto fill = [&](dao::Recordset& rs) {
        rs[QStringLiteral("symksp")] = storedText(r.symksp);
        rs[QStringLiteral("indksp")] = storedText(r.indksp);
        rs[QStringLiteral("nazwa")] = storedText(r.nazwa);
        rs[QStringLiteral("uwagi")] = storedText(r.uwagi);
    };
    return writeStampedRecord(db, QStringLiteral("swkla"), QStringLiteral("Lp"), QStringLiteral("SWKLA"), isNew, lp,
                              userId, fill);
}

QString classificationCaption(const QString& indksp, const QString& symksp)
{
    // For kind "A" and symbol "01" this gives "Symbol klasyfikacji A: 01".
    return QStringLiteral("Symbol klasyfikacji ") + indksp + QStringLiteral(": ") + symksp;
}

QString classificationSelect()
{
    // WHERE 1 = 1 lets each filter condition be appended with a leading And, so no condition needs
    // to be treated as the first one.
    return QStringLiteral("SELECT lp, indksp, symksp, nazwa, uwagi FROM swkla WHERE 1 = 1");
}

QStringList classificationCardFileCaptions()
{
    return {QStringLiteral("L.p."), QStringLiteral("Klasyfikacja"), QStringLiteral("Symbol klasyfikacji"),
            QStringLiteral("Nazwa sekcji, grupy, kategorii"), QStringLiteral("Uwagi")};
}

QStringList classificationPickerCaptions()
{
    return {QStringLiteral("L.p."), QStringLiteral("Klasyfikacja"), QStringLiteral("Symbol, numer"),
            QStringLiteral("Nazwa sekcji, grupy, kategorii"), QStringLiteral("Uwagi, notatki")};
}

QList<KarField> classificationFilterFields()
{
    const KarFieldType text = KarFieldType::Text;
    return {{QStringLiteral("lp"), KarFieldType::Number},
            {QStringLiteral("indksp"), text},
            {QStringLiteral("symksp"), text},
            {QStringLiteral("nazwa"), text},
            {QStringLiteral("uwagi"), text}};
}

QString classificationDeleteQuestion(const QString& indksp, const QString& symksp)
{
    return QStringLiteral("Symbol kasyfikacji ") + indksp + QStringLiteral(": ") + symksp
        + QStringLiteral("  zostanie usunięty. Usunąć symbol?");
}

QString classificationPickerDeleteQuestion(const QString& symksp, const QString& nazwa)
{
    return QStringLiteral("Symbol klasyfikacji: ") + symksp + QStringLiteral(" - ") + nazwa
        + QStringLiteral(" zostanie usunięty. Usunąć symbol?");
}

} // namespace zz
