// Finds and starts the creator and the update program.
#include "program/suite_programs.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/login/base_struct_update.h"
#include "app/shell/error_show.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "platform/mail/launcher.h"
#include "platform/mail/process_end.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"

namespace zz {

namespace {

// Only a regular file with execute permission counts, so a directory or a non-executable file of
// the same name is passed over and the next place is tried.
bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Only informs the user, naming the missing file and the configured suite folder, in an
// information box under the program's title; it throws nothing, so callers just return afterwards.
void notFound(const QString& fileName)
{
    ui::MsgBox(QStringLiteral("Nie można zlokalizować pliku: ") + fileName
                   + QStringLiteral(", plik ten powinien znajdować się w katalogu programów pakietu BRV: ")
                   + settings().FolderPakiet,
               ui::vbInformation, programTitle());
}

// Answers the started program's process id (0 when unknown).
qint64 start(const QString& path, const QStringList& arguments)
{
    // `startDetached` fills `processId` only on success; a false result is turned into a `VbError`
    // so that the callers' catch blocks report it through `ErrorShow`.
    qint64 processId = 0;
    if (!mail::launcher().startDetached(path, arguments, &processId))
        throw vb::VbError(53, programTitle(), QStringLiteral("Nie można uruchomić programu: ") + path);
    return processId;
}

} // namespace

QString updateFileName()
{
    return QStringLiteral("update");
}

QString updatePath()
{
    // The suite folder is tried only when it is set, since an empty `FolderPakiet` would make this
    // path "/update" at the filesystem root.
    const QString inSuite = settings().FolderPakiet + QLatin1Char('/') + updateFileName();
    if (!settings().FolderPakiet.isEmpty() && isProgram(inSuite))
        return inSuite;
    // Falls back to the running executable's folder; the empty string tells callers that neither
    // place holds the program.
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + updateFileName();
    return isProgram(beside) ? beside : QString();
}

QStringList updateArguments(const QDateTime& modified, const QString& caption)
{
    // Built once; only a file modified strictly after this moment gets the caption as its single
    // argument, and a file stamped exactly at it gets none.
    static const QDateTime newer(QDate(2005, 9, 25), QTime(0, 0));
    if (modified > newer)
        return {caption};
    return {};
}

void startDaroduv(QObject* context, std::function<void()> whenEnded)
{
    const QString path = daroduvPath();
    if (path.isEmpty()) {
        notFound(daroduvFileName());
        return;
    }
    try {
        // The id that `start` answers is handed to `whenProcessEnds`; if `start` throws,
        // `whenEnded` is never registered and so never called.
        mail::whenProcessEnds(start(path, {}), context, std::move(whenEnded));
    } catch (...) {
        ErrorShow(QStringLiteral("mnuNarzDaroduv_Click"));
    }
}

void startUpdate(const QString& caption)
{
    const QString path = updatePath();
    if (path.isEmpty()) {
        notFound(updateFileName());
        return;
    }
    try {
        // An unreadable modification time is thrown as a `VbError`, so it reaches the same report
        // as a failed start.
        const QDateTime modified = QFileInfo(path).lastModified();
        if (!modified.isValid())
            throw vb::VbError(75, programTitle(), QStringLiteral("Nie można odczytać daty pliku: ") + path);
        // The process id is dropped: nothing waits for the update program or reacts to its end.
        start(path, updateArguments(modified, caption));
    } catch (...) {
        ErrorShow(QStringLiteral("mnuNarzWersja_Click"));
    }
}

} // namespace zz
