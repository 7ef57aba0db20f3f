// The help commands. The desktop chooses the viewer of each file; the program only checks
// that the file is there and that some viewer is registered for it.
#include "program/help_commands.h"

#include <QFileInfo>

#include "app/shell/file_open_error.h"
#include "app/shell/frm_about.h"
#include "program/help_file.h"
#include "app/shell/program_settings.h"
#include "platform/mail/launcher.h"

namespace zz {

namespace {

// The help folder: where HelpFileSet put the help file, else the "Folder pomoc" setting.
QString helpFolder()
{
    const QString file = helpFile();
    return file.isEmpty() ? settings().FolderPomoc : QFileInfo(file).absolutePath();
}

// "&Spis treści" and "&Indeks": one page of the help each, checked as the help file is.
void openHelpPage(const QString& page)
{
    const QString folder = helpFolder();
    if (!FileOpenError(page, folder,
                       QStringLiteral("Aby otworzyć pliki pomocy wymagane jest zainstalowanie systemu pomocy HTML "
                                      "Help (hhupd.exe). Program do pobrania pod adresem: ")
                           + programHomePage().toString()
                           + QStringLiteral(" lub z katalogu Dodatki dysku instalacyjnego programu.")))
        return;
    mail::launcher().openUrl(QUrl::fromLocalFile(folder + QLatin1Char('/') + page));
}

} // namespace

QUrl programHomePage()
{
    return frmAbout::makerPage();
}

void helpContents()
{
    openHelpPage(HelpContentsFile);
}

void helpIndex()
{
    openHelpPage(HelpIndexFile);
}

void helpManual()
{
    const QString folder = helpFolder();
    if (!FileOpenError(ManualFile, folder,
                       QStringLiteral("Aby otworzyć podręcznik użytkownika wymagane jest zainstalowanie przeglądarki "
                                      "Acrobat Reader. Program do pobrania pod adresem: ")
                           + programHomePage().toString() + QStringLiteral(".")))
        return;
    mail::launcher().openUrl(QUrl::fromLocalFile(folder + QLatin1Char('/') + ManualFile));
}

void helpHomePage()
{
    try {
        mail::launcher().openUrl(programHomePage());
    } catch (...) {
    }
}

} // namespace zz
