/*
 * Hands back the dialog's choice, keeping startFolder when the dialog is cancelled or returns an
 * empty folder.
 */
#include "app/shell/browse_folder.h"

#include "platform/ui/prompt_service.h"

namespace zz {

QString BrowseFolder(const QString& title, QString& startFolder)
{
    const std::optional<QString> chosen = ui::ShowFolder(title, startFolder);
    if (!chosen || chosen->isEmpty())
        return startFolder;
    startFolder = *chosen;
    return startFolder;
}

} // namespace zz
