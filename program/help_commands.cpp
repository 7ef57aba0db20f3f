// The help commands. The desktop chooses the viewer of each file; the program checks that
// the file is there and that some viewer is registered for it, and says so when none is.
#include "program/help_commands.h"

#include <QFileInfo>

#include "app/shell/file_open_error.h"
#include "app/shell/frm_about.h"
#include "program/help_file.h"
#include "app/shell/program_settings.h"
#include "platform/mail/launcher.h"
#include "platform/ui/file_association.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

// The help folder: where HelpFileSet put the help file, else the "Folder pomoc" setting.
QString helpFolder()
{
    const QString file = helpFile();
    return file.isEmpty() ? settings().FolderPomoc : QFileInfo(file).absolutePath();
}

// Opens one file of the help folder with the desktop's viewer of its kind (`viewerKind`:
// "stron HTML", "plików PDF"). A missing file is reported by FileOpenError; a file that no
// program opens, or that the desktop would not hand to one, by what is missing.
void openHelpFile(const QString& fileName, const QString& viewerKind)
{
    const QString folder = helpFolder();
    const QString path = fileOpenPath(folder, fileName);
    const QString noViewer = QStringLiteral("Nie można otworzyć pliku pomocy: ") + path
                             + QStringLiteral(". Brak programu do wyświetlania ") + viewerKind + QLatin1Char('.');
    if (!FileOpenError(fileName, folder, noViewer))
        return;
    if (!mail::launcher().openUrl(QUrl::fromLocalFile(path)))
        ui::MsgBox(noViewer, ui::vbInformation, QStringLiteral("Błąd otwarcia pliku"));
}

} // namespace

QUrl programHomePage()
{
    return frmAbout::makerPage();
}

void helpContents()
{
    openHelpFile(HelpContentsFile, QStringLiteral("stron HTML"));
}

void helpIndex()
{
    openHelpFile(HelpIndexFile, QStringLiteral("stron HTML"));
}

void helpManual()
{
    openHelpFile(ManualFile, QStringLiteral("plików PDF"));
}

void helpHomePage()
{
    try {
        // The desktop hands a page over without waiting; when it has no browser that fails
        // out of sight, so the user is told and given the address to open it elsewhere.
        const QUrl page = programHomePage();
        if (ui::schemeHandler(page.scheme()).isEmpty() || !mail::launcher().openUrl(page))
            ui::MsgBox(QStringLiteral("Nie można otworzyć strony ") + page.toString()
                           + QStringLiteral(": brak przeglądarki internetowej."),
                       ui::vbInformation);
    } catch (...) {
    }
}

} // namespace zz
