// Reading a register's numbering settings.
#include "stock/numbering_settings.h"

#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"
#include "stock/numbering_names.h"

namespace stock {

bool NumerSzablonOdczyt(dao::Database& db, const QString& registerTable, const vb::Variant& registerId,
                        NumeracjaRejestru& settings)
{
    // A Null id answers false before the try and leaves `settings` untouched.
    if (registerId.isNull())
        return false;
    try {
        const QString table = detail::registerTableName(registerTable);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ")
                                                 + detail::registerKeyColumn(table) + QStringLiteral(" = ?"),
                                             dao::RecordsetType::Snapshot, dao::dbReadOnly,
                                             {registerId.toLong()});
        // When no such register exists, only the template is set, to plain "Numer", on which
        // NumberUtworz gives the running number alone; the three flags keep their earlier values.
        if (rs.Eof()) {
            rs.Close();
            settings.NumSzablon = QStringLiteral("Numer");
            return false;
        }
        const vb::Variant text = rs.value(QStringLiteral("NumSzablon"));
        // A Null template becomes empty, which makes the result false even though the flags below
        // are still read.
        settings.NumSzablon = text.isNull() ? QString() : text.toString();
        // Each flag goes through Nz before toBool, so a Null column does not reach the conversion.
        settings.NumMiesieczna = vb::Nz(rs.value(QStringLiteral("NumMiesieczna"))).toBool();
        settings.NumEdycja = vb::Nz(rs.value(QStringLiteral("NumEdycja"))).toBool();
        settings.NumAuto = vb::Nz(rs.value(QStringLiteral("NumAuto"))).toBool();
        rs.Close();
        return !settings.NumSzablon.isEmpty();
    } catch (...) {
        // A register table name other than swrmg raises in registerTableName and is reported here
        // under the name that was passed in.
        zz::ErrorShow(QStringLiteral("NumerSzablonOdczyt:") + registerTable);
        return false;
    }
}

} // namespace stock
