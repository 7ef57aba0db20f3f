// Creating and upgrading database files: the file handling, locking and registration
// around applySchema.
#include "creator/database_creator.h"

#include <QFile>
#include <QFileInfo>

#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "creator/decimal_quantities.h"
#include "creator/schema_apply.h"
#include "creator/working_copy.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/db_engine.h"

namespace creator {

namespace {

const QString CreatorSource = QStringLiteral("Daroduv");

// A private workspace, closed (with every database it opened) when the scope ends.
class WorkspaceScope {
public:
    WorkspaceScope() : m_ws(dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"))) {}
    ~WorkspaceScope()
    {
        try {
            m_ws.Close();
        } catch (...) {
        }
    }
    WorkspaceScope(const WorkspaceScope&) = delete;
    WorkspaceScope& operator=(const WorkspaceScope&) = delete;
    dao::Workspace& operator*() { return m_ws; }
    dao::Workspace* operator->() { return &m_ws; }

private:
    dao::Workspace m_ws;
};

// Registers the file in the user's list of databases, as the program does when a file is
// added; the backup folder of the new entry is the program's setting.
void registerDatabase(const QString& path)
{
    const QVariant archive = zz::RegValueRead(zz::ProgKey(), QStringLiteral("Folder archiwum"));
    if (archive.isValid())
        zz::settings().FolderArchiwum = archive.toString();
    zz::RegBaseKeySave(registeredName(path), path);
}

} // namespace

QString withMdbExtension(const QString& path)
{
    return path.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".mdb");
}

QString registeredName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

QString createDatabase(const QString& path, const CreateOptions& options)
{
    const QString file = QFileInfo(withMdbExtension(path)).absoluteFilePath();
    QStringList programs = options.programs;
    if (programs.isEmpty())
        programs << QStringLiteral("MG");
    {
        WorkspaceScope ws;
        dao::Database db = ws->CreateDatabase(file); // 3204 when the file exists
        try {
            applySchema(db, programs);
            writeVersionRows(db, programs);
            // the company row that the program reads and writes as "the first row"
            db.Execute(QStringLiteral("INSERT INTO dbfir (OsobaFizyczna) VALUES (False)"));
            db.Close();
        } catch (...) {
            // a half-made file is nobody's: it goes, with its lock file
            try {
                db.Close();
            } catch (...) {
            }
            QFile::remove(file);
            QFile::remove(file + QStringLiteral(".lck"));
            throw;
        }
    }
    if (options.registerFile)
        registerDatabase(file);
    return file;
}

UpgradeReport upgradeDatabase(const QString& path, const QString& password)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    UpgradeReport report;
    WorkspaceScope ws;
    // The exclusive open checks the password and keeps everyone else out until the end.
    dao::Database original = ws->OpenDatabase(file, true, false, password);
    if (!original.hasTable(QStringLiteral("dbprg")))
        dao::raise(dao::err::TableNotFound, CreatorSource, {QStringLiteral("dbprg")});
    report.programs = programsInDatabase(original);
    if (!report.programs.contains(QStringLiteral("MG"), Qt::CaseInsensitive))
        report.programs << QStringLiteral("MG");

    report.differences = schemaDifferences(original, report.programs);
    // An up-to-date file is left exactly as it was, and is not copied.
    const QStringList planned = applySchema(original, report.programs, true)
                                + writeVersionRows(original, report.programs, true);
    if (planned.isEmpty()) {
        original.Close();
        return report;
    }

    // A link keeps pointing at the file: the file it names is the one replaced.
    const QString target = QFileInfo(file).canonicalFilePath();
    WorkingCopy copy(target.isEmpty() ? file : target);
    dao::Database db = ws->OpenDatabase(copy.path(), true, false, password);
    report.changes = applySchema(db, report.programs);
    // read before the version rows are raised
    if (holdsSingleQuantities(db))
        report.changes += rewriteSingleQuantities(*ws, db);
    report.changes += writeVersionRows(db, report.programs);
    db.Close();
    copy.replaceOriginal();
    original.Close();
    return report;
}

} // namespace creator
