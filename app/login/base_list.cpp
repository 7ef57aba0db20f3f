// Both the start-up reading and the adding keep the picker's rows and BaseList in step,
// since other routines find a row's entry by its index.
#include "app/login/base_list.h"

#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QStringList>

#include "app/login/base_check.h"
#include "app/database/base_connection.h"
#include "app/login/base_list_choice.h"
#include "app/login/base_list_hooks.h"
#include "app/database/text_split.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {
namespace {

// Registry values hold "1" for yes, and only that exact text switches "Aktywna", "Replika" and
// "Replika otworz" on.
const QString One = QStringLiteral("1");
// Prefixed to the file name to find a replica's file, and to the row text and entry name of a
// replica.
const QString ReplicaPrefix = QStringLiteral("Replika ");
const QString ReadingTheList = QStringLiteral("Odczyt danych z podręcznej listy baz...");


// Returns only the file part that PathSplit gives for `path`; the folder part is dropped.
QString fileNameOf(const QString& path)
{
    QString folder, file;
    PathSplit(path, folder, file);
    return file;
}

// Drops the last four characters, the length of ".mdb", so "biuro.mdb" becomes "biuro".
QString withoutExtension(const QString& fileName)
{
    return fileName.left(fileName.size() - 4);
}

// False for an empty path and for a path naming a folder, since isFile holds only for files.
bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Offers a checked database: a row and an entry once per path, the row selected.
void offer(BasePicker& picker, const QString& path, const QString& rowText, const QString& baseName,
           const QString& password, bool readOnly, const QString& lastUser, bool replica)
{
    // A path the picker already offers adds neither a row nor an entry, so BaseList's index i
    // keeps matching the picker's row i.
    if (picker.Exists(path))
        return;
    picker.AddEntry(path, rowText);
    // Appended right after the row, so the entry's index equals the new row's index.
    BaseList().append({baseName, path, password, readOnly, lastUser, replica});
    // Clicks are not blocked here, so selecting the new row fires the picker's change event unless
    // the caller has blocked it, as BaseListReread does.
    picker.setValue(path);
}

// One registered database; true when it was offered. `closeWindows` goes to the login.
bool openRegistered(BasePicker& picker, const QString& name, bool closeWindows)
{
    // For example, the name "Biuro" gives the key baseListKey() + "\Biuro".
    const QString key = baseListKey() + QLatin1Char('\\') + name;
    const QString path = RegReadString(key, QStringLiteral("Folder"), QString());
    // Any value other than "1", including an absent one, leaves the entry unoffered without a
    // message.
    if (RegReadString(key, QStringLiteral("Aktywna"), QString()) != One)
        return false;

    const QString fileName = fileNameOf(path);
    QString password, lastUser;
    bool readOnly = false;
    // This applies only to a file that exists. The test is a case-insensitive search for ".mdb"
    // anywhere in the path, so "baza.txt" is refused here, while a missing file falls through to
    // the replica or forget steps.
    if (fileExists(path) && !path.contains(QLatin1String(".mdb"), Qt::CaseInsensitive)) {
        // The check takes only database files; a registered path that names another file
        // is said, not passed over in silence.
        ui::MsgBox(QStringLiteral("Wskazanie do bazy: ") + name + QStringLiteral(" nie jest plikiem bazy danych (*.mdb): ")
                       + path + QStringLiteral(". Baza nie zostanie otwarta."),
                   ui::vbExclamation, QStringLiteral("Błąd otwarcia bazy"));
        return false;
    }
    if (fileExists(path)) {
        baseStatusMessage(QStringLiteral("Sprawdzanie bazy ") + fileName + QStringLiteral("..."));
        // BaseCheck fills password, readOnly and lastUser; when it returns false, nothing is
        // offered.
        if (!BaseCheck(path, password, readOnly, lastUser, closeWindows, false, true))
            return false;
        // The row shows the key's name (for example "Biuro"), while the entry keeps the file's
        // name without its extension ("biuro").
        offer(picker, path, name, withoutExtension(fileName), password, readOnly, lastUser, false);
        // Only a main file gets maintenance, never a replica; without an installed hook the step
        // is passed over.
        if (baseListHooks().scheduledMaintenance)
            baseListHooks().scheduledMaintenance(path, password);
        return true;
    }

    // The file is missing. With "Replika" set to "1" this branch always returns, so the forget
    // question is never asked, even when the replica is absent or not to be opened.
    if (RegReadString(key, QStringLiteral("Replika"), QString()) == One) {
        const QString openReplica = RegReadString(key, QStringLiteral("Replika otworz"), QString());
        // For example, "Replika folder" "D:/kopie" and file "filia.mdb" give "D:/kopie/Replika
        // filia.mdb".
        const QString replicaPath = RegReadString(key, QStringLiteral("Replika folder"), QString())
            + QLatin1Char('/') + ReplicaPrefix + fileName;
        if (!fileExists(replicaPath) || openReplica != One)
            return false;
        baseStatusMessage(QStringLiteral("Sprawdzanie repliki bazy ") + fileName + QStringLiteral("..."));
        if (!BaseCheck(replicaPath, password, readOnly, lastUser, closeWindows, false, true))
            return false;
        offer(picker, replicaPath, ReplicaPrefix + name, ReplicaPrefix + withoutExtension(fileName), password,
              readOnly, lastUser, true);
        return true;
    }

    // The file is missing and there is no replica. No is the default button, and only Yes removes
    // the key tree; a failed removal gets its own message. Either way the entry is not offered.
    if (ui::MsgBox(QStringLiteral("Brak dostępu do pliku bazy: ") + path
                       + QStringLiteral(". Sprawdź plik, dysk lub połączenie sieciowe. Usunąć wskazanie do bazy?"),
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2)
            == ui::vbYes
        && !RegKeyDeleteTree(baseListKey(), name))
        ui::MsgBox(QStringLiteral("Błąd usuwania klucza bazy z rejestru."), ui::vbOKOnly);
    return false;
}

} // namespace

QString baseListKey()
{
    return SuiteKey() + QStringLiteral("\\Bazy danych");
}

bool BaseListOpen(BasePicker& picker)
{
    // Becomes true once any registered database is offered; failures of the others do not clear
    // it.
    bool answer = false;
    baseStatusMessage(ReadingTheList);
    ui::WaitCursor cursor;

    // Walks the names held in BaseKeys(), not the registry itself, so they must be filled in
    // first, as the tests do with RegKeysEnum.
    const QStringList names = BaseKeys();
    for (const QString& name : names) {
        if (name.isEmpty()) // the spare last element
            continue;
        // Each entry is tried on its own, so an exception in one check does not stop the rest.
        try {
            if (openRegistered(picker, name, true))
                answer = true;
        } catch (...) {
            // The failing step is skipped; what it called has reported its own error.
        }
    }

    try {
        // The remembered row text; it is matched against row texts, which are key names, not
        // paths.
        const QString baza = RegParProgRead(QStringLiteral("Baza"), QString());
        QStringList texts;
        for (int i = 0; i < picker.ListCount(); ++i)
            texts << picker.ItemText(i);
        // For example, rows Biuro, Centrala, Hurtownia with "Baza" "Centrala" give 1, an unknown
        // name gives 0, and an empty one keeps the current row, the one offered last.
        const int row = BaseChoice(texts, picker.ListIndex(), baza);
        // -1 means there are no rows; an unchanged row is not set again, so no extra change event
        // fires.
        if (row >= 0 && row != picker.ListIndex())
            picker.setValue(picker.ItemValue(row));
    } catch (...) {
    }

    baseStatusMessage(QString());
    return answer;
}

bool BaseListReread(BasePicker& picker)
{
    QStringList names;
    // When the keys cannot be listed, BaseKeys() and the picker stay as they were.
    if (!RegKeysEnum(baseListKey(), names))
        return false;
    // The earlier names are kept so that only keys new since then are tried.
    const QStringList known = BaseKeys();
    // Replaced before the loop, so a new key that fails its check still counts as known on the
    // next reread.
    BaseKeys() = names;
    bool answer = false;
    // Each offer selects its new row, so the row selected before is put back afterwards.
    const QString selected = picker.Value();
    baseStatusMessage(ReadingTheList);
    const ui::WaitCursor cursor;
    // Suppresses the change event for the offers' selections and for the restore below.
    picker.setBlockClick(true);
    for (const QString& name : names) {
        // Names are compared ignoring case, so a key differing only in case is not tried again.
        if (name.isEmpty() || known.contains(name, Qt::CaseInsensitive))
            continue;
        try {
            // A file the picker already offers, for example one added with BaseListAdd, is skipped
            // before any check.
            if (picker.Exists(RegReadString(baseListKey() + QLatin1Char('\\') + name, QStringLiteral("Folder"), QString())))
                continue;
            if (openRegistered(picker, name, false))
                answer = true;
        } catch (...) {
            // As at start-up: the failing entry is skipped.
        }
    }
    // With nothing selected before, the row offered last stays selected.
    if (!selected.isEmpty())
        picker.setValue(selected);
    picker.setBlockClick(false);
    baseStatusMessage(QString());
    return answer;
}

bool BaseListAdd(BasePicker& picker)
{
    // The working folder is saved here and set back before the final return.
    const QString previousFolder = QDir::currentPath();
    bool answer = false;

    ui::FileDialogRequest request;
    request.title = QStringLiteral("Wskaż bazę danych programu ") + programTitle();
    // The databases' folder; without one, the open database's folder, else the user's own.
    request.initialFolder = settings().FolderBaza;
    if (request.initialFolder.isEmpty())
        request.initialFolder = BaseConnected() ? QFileInfo(BaseDb().Name()).absolutePath() : QDir::homePath();
    request.fileName = QStringLiteral("*.mdb");
    request.filter = QStringLiteral("Baza danych MS Access (*.mdb)|*.mdb");
    request.fileMustExist = true;
    // Empty when the user cancels; nothing else is touched then.
    const std::optional<QString> chosen = ui::ShowOpen(request);
    if (!chosen)
        return false;

    const QString& path = *chosen;
    QString password, lastUser;
    bool readOnly = false;
    if (!path.isEmpty() && BaseCheck(path, password, readOnly, lastUser, true, true, true)) {
        // For example, "C:/dane/sklep.mdb" gives "sklep", used for both the row text and the
        // entry.
        const QString name = withoutExtension(fileNameOf(path));
        if (!picker.Exists(path)) {
            picker.AddEntry(path, name);
            BaseList().append({name, path, password, readOnly, lastUser, false});
            // Any name starting with "Replika", such as "Replika sklep", is offered for this
            // session only, without the registration question.
            if (!name.startsWith(QLatin1String("Replika"))
                && ui::MsgBox(QStringLiteral("Dodać bazę: ") + name + QStringLiteral(" do podręcznej listy baz?"),
                              ui::vbYesNo + ui::vbQuestion)
                    == ui::vbYes)
                RegBaseKeySave(name, path);
        } else {
            // Offered already: the database is opened as the check found it, for the user who
            // has just logged in.
            for (BaseListEntry& entry : BaseList())
                if (entry.BasePath == path) {
                    entry.BasePwd = password;
                    entry.IsReadOnly = readOnly;
                    entry.LastUser = lastUser;
                }
        }
        // The selection is made without the change event, and clicks are allowed again right
        // after.
        picker.setBlockClick(true);
        picker.setValue(path);
        picker.setBlockClick(false);
        answer = true;

        if (!BaseConnected()) {
            // Reads the entry by the selected row's index, which relies on rows and BaseList being
            // in step; value() gives a default entry for an index out of range.
            const BaseListEntry entry = BaseList().value(picker.ListIndex());
            BaseConnect(path, entry.BasePwd, entry.IsReadOnly, false);
        }
        if (baseListHooks().menuBaseEnable)
            baseListHooks().menuBaseEnable(true);
    }

    QDir::setCurrent(previousFolder);
    return answer;
}

void ComboFillBaseList(BasePicker& picker)
{
    // Rebuilt in list order, so row i again matches BaseList's entry i.
    picker.Clear();
    for (const BaseListEntry& entry : BaseList())
        picker.AddEntry(entry.BasePath, entry.BaseName);
}

} // namespace zz
