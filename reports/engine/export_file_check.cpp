// The export dialog's checks and remembered choices.
#include "reports/engine/export_file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/text_split.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "reports/engine/missing_folder.h"

namespace zz {

namespace {
// Every remembered choice is read and saved under this one key.
const QString exportKey = QStringLiteral("Eksport");
} // namespace

// The checks run in order and each refusal returns at once. An empty name therefore never reaches
// the folder prompt or the file question.
ExportFileCheck exportFileCheck(const QString& path)
{
    QString folder, name;
    // "nowy/" splits into a folder and an empty name, so the warning below is shown.
    PathSplit(path, folder, name);
    if (name.isEmpty()) {
        ui::MsgBox(QStringLiteral("Wprowadź nazwę pliku."), ui::vbExclamation);
        return ExportFileCheck::EmptyName;
    }
    // A path without a folder skips the offer. A false answer stops here, and the test shows no
    // folder is created after No.
    if (!folder.isEmpty() && !missingFolderOffer(folder))
        return ExportFileCheck::Stopped;
    // QFileInfo::exists is also true for a folder. That is how a folder path reaches the replace
    // question and then the access check.
    if (QFileInfo::exists(path)) {
        // Only Yes goes on. vbDefaultButton2 makes No the default answer.
        if (ui::MsgBox(QStringLiteral("Plik: ") + path + QStringLiteral(" istnieje na dysku. Zastąpić istniejący plik?"),
                       ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2) != ui::vbYes)
            return ExportFileCheck::Stopped;
        // The old file stays until the new export is complete; here it is only checked that
        // it may then be replaced.
        QFile file(path);
        // Both the file opened read-write and its folder being writable are required. Opening
        // ReadWrite does not truncate, so the old contents stay until the export writes the file.
        const QFileInfo dir(QFileInfo(path).absolutePath());
        // A folder opened as a file fails here, and the access message is shown.
        if (!file.open(QIODevice::ReadWrite) || !dir.isWritable()) {
            ui::MsgBox(QStringLiteral("Brak dostępu do pliku: ") + path +
                           QStringLiteral(". Sprawdź czy plik nie jest otwarty przez inny program / użytkownika. Usuń "
                                          "przyczynę błędu lub zmień nazwę pliku i spróbuj ponownie."),
                       ui::vbInformation);
            return ExportFileCheck::Stopped;
        }
    }
    return ExportFileCheck::Ready;
}

// Each source is used only when the one before it is empty.
QString exportStartFolder()
{
    QString folder = RegReportKeyRead(exportKey, QStringLiteral("Folder"));
    if (folder.isEmpty())
        folder = settings().FolderRaport;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

QString exportDefaultName(const QString& group, const QString& caption)
{
    QString name;
    if (group == QLatin1String("DOKMG")) {
        // Only read: the catalogue stores the name when this user prints a document, and a
        // user who may only look writes nothing.
        try {
            // The parameter name is "rap" + user code + "ExpPlik", for example "rapJKExpPlik". It
            // is looked up with "Raport" as the value given when there is none.
            name = lookupBasePar(BaseDb(), QStringLiteral("rap") + UserId() + QStringLiteral("ExpPlik"),
                                 QStringLiteral("Raport"));
        } catch (...) {
            // The parameter cannot be read: the general name below.
        }
    } else {
        // Everything after the first " - " is kept: "Wydruk - Kontrahenci" gives "Kontrahenci". A
        // caption with no " - " is used whole, trimmed.
        const qsizetype dash = caption.indexOf(QStringLiteral(" - "));
        name = (dash < 0 ? caption : caption.mid(dash + 3)).trimmed();
    }
    if (name.isEmpty())
        name = QStringLiteral("Raport");
    // Slashes would be taken as folders when the path is split: "WZ Nr 12/2024" becomes "WZ Nr
    // 12-2024".
    return name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
}

int exportRememberedFormat()
{
    bool ok = false;
    // toInt fails on an empty or non-numeric text, and then 31 is used. 31 is the PDF row that
    // exportFormats lists first.
    const int code = RegReportKeyRead(exportKey, QStringLiteral("Format")).toInt(&ok);
    return ok ? code : 31;
}

// The folder is saved through PathSplit, so the next exportStartFolder proposes it ahead of the
// setting.
void exportChoicesRemember(int code, const QString& path, bool mailed, bool withoutLogo)
{
    QString folder, name;
    PathSplit(path, folder, name);
    RepReportKeySave(exportKey, QStringLiteral("Format"), QString::number(code));
    RepReportKeySave(exportKey, QStringLiteral("Folder"), folder);
    RepReportKeySave(exportKey, QStringLiteral("Mail"), mailed ? QStringLiteral("1") : QStringLiteral("0"));
    RepReportKeySave(exportKey, QStringLiteral("Logo"), withoutLogo ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace zz
