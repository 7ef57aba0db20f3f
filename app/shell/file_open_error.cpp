// The shell's reasons for not finding a program for a file, as codes: a file or folder
// that is not there is reported apart from a type that no program opens.
#include "app/shell/file_open_error.h"

#include <QFileInfo>

#include "platform/ui/file_association.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

constexpr int NoAssociation = 31; // the shell's code for "no program is associated"

QString joinPath(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

} // namespace

bool FileOpenError(const QString& fileName, const QString& folder, const QString& explanation,
                   const AssociatedApplication& application)
{
    const QString path = joinPath(folder, fileName);
    const QString advice = QStringLiteral("Sprawdź czy plik: ") + path
                           + QStringLiteral(" jest dostępny. Sprawdź foldery programu - menu Narzędzia, "
                                            "polecenie Parametry programu.");
    const QString title = QStringLiteral("Błąd otwarcia pliku");
    if (!QFileInfo(path).isFile()) {
        ui::MsgBox(advice, ui::vbInformation, title);
        return false;
    }
    const QString program = application ? application(path) : ui::associatedApplication(path);
    if (program.isEmpty()) {
        ui::MsgBox(advice + QLatin1Char(' ') + explanation, ui::vbInformation,
                   title + QStringLiteral(" [") + QString::number(NoAssociation) + QLatin1Char(']'));
        return false;
    }
    return true;
}

} // namespace zz
