// The list is read from a snapshot so that no statement of the database stays open while
// the box is filled.
#include "app/database/combo_populate.h"

#include <QComboBox>

#include "app/database/recordset_closer.h"
#include "app/shell/error_show.h"
#include "platform/dao/database.h"

namespace zz {

void ComboPopulate(dao::Database& db, QComboBox& box, const QString& query, const QString& text)
{
    try {
        box.clear();
        dao::Recordset rs = db.OpenRecordset(query, dao::RecordsetType::Snapshot);
        RecordsetCloser closer(rs);
        while (!rs.Eof()) {
            box.addItem(rs.Fields(0).Value().toString());
            rs.MoveNext();
        }
        rs.Close();
        box.setCurrentText(text);
        if (box.currentText() != text) {
            box.addItem(text);
            box.setCurrentText(text);
        }
    } catch (...) {
        ErrorShow(QStringLiteral("ComboPopulate"));
    }
}

} // namespace zz
