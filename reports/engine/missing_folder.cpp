// The offer of a missing folder, shared by the export and the PDF file printer.
#include "reports/engine/missing_folder.h"

#include <QFileInfo>

#include "app/database/create_folder_all.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"

namespace zz {

bool missingFolderOffer(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (ui::MsgBox(QStringLiteral("Folder: ") + folder + QStringLiteral(" nie istnieje. Utworzyć nowy folder?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return false;
    if (!CreateFolderAll(folder)) {
        ui::MsgBox(QStringLiteral("Błąd tworzenia folderu: ") + folder, ui::vbExclamation);
        return false;
    }
    return true;
}

} // namespace zz
