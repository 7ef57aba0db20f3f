// The working file is owner-only and never written through a link, since its folder may
// be a shared one the user configured.
#include "app/database/logo_file.h"

#include "app/database/recordset_closer.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "platform/dao/database.h"
#include "platform/ui/working_files.h"

namespace zz {

void LogoRead(dao::Database& db, QString& path)
{
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT logo FROM dbfir"), dao::RecordsetType::Snapshot);
        RecordsetCloser closer(rs);
        if (rs.Eof())
            return;
        const vb::Variant value = rs.Fields(0).Value();
        if (value.isNull())
            return;
        const QByteArray logo = value.toBytes();
        if (logo.isEmpty())
            return;
        const QString folder = ui::workingFolder(settings().FolderRoboczy);
        path = ui::writeWorkingFile(folder, QString::fromLatin1(LogoFileName), logo);
    } catch (...) {
        path.clear();
        ErrorShow(QStringLiteral("LogoRead"));
    }
}

} // namespace zz
