// A file or folder that is not there is reported apart from a file of a type that no
// program opens.
#include "app/shell/file_open_error.h"

#include <QFileInfo>

#include "platform/ui/file_association.h"
#include "platform/ui/prompt_service.h"

namespace zz {

QString fileOpenPath(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

bool FileOpenError(const QString& fileName, const QString& folder, const QString& explanation,
                   const AssociatedApplication& application)
{
    const QString path = fileOpenPath(folder, fileName);
    const QString advice = QStringLiteral("Sprawdź czy plik: ") + path
                           + QStringLiteral(" jest dostępny. Sprawdź foldery programu - menu Narzędzia, "
                                            "polecenie Parametry programu.");
    const QString title = QStringLiteral("Błąd otwarcia pliku");
    if (!QFileInfo(path).isFile()) {
        ui::MsgBox(advice, ui::vbInformation, title);
        return false;
    }
    // The file is there: advice to look for it would mislead, the explanation says it all.
    const QString program = application ? application(path) : ui::associatedApplication(path);
    if (program.isEmpty()) {
        ui::MsgBox(explanation, ui::vbInformation, title);
        return false;
    }
    return true;
}

} // namespace zz
