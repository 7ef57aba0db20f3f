// The company header lines from dbfir.
#include "reports/catalogue/rap_header_read.h"

#include "platform/dao/recordset.h"

namespace zz {

void RapHeaderRead(dao::Database& db, QStringList& lines, const QString& kind, const vb::Variant& key,
                   bool euNumber)
{
    Q_UNUSED(kind);
    Q_UNUSED(key);
    Q_UNUSED(euNumber);
    lines = QStringList{QString(), QString(), QString()};
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Naglowek1, Naglowek2, Naglowek3 FROM dbfir"),
                                             dao::RecordsetType::Snapshot);
        if (!rs.Eof()) {
            for (int i = 0; i < 3; ++i) {
                const vb::Variant v = rs.Fields(i).Value();
                if (!v.isNull())
                    lines[i] = v.toString();
            }
        }
        rs.Close();
    } catch (...) {
        // A database without a company record prints no header; the lines stay empty.
    }
}

} // namespace zz
