// Makes test databases through the creator library, in-process. The first database of a
// set of programs is made by the creator and kept as a template; later ones are copies of
// it, which is much faster than making every table again.
#include "creator/testdb/test_database.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "creator/database_creator.h"
#include "platform/dao/dao_error.h"
#include "testing/test_environment.h"

namespace zz::testing {

namespace {

QString newFolder()
{
    QString root = isolatedRoot();
    if (root.isEmpty())
        root = QDir::tempPath();
    QDir().mkpath(root + QStringLiteral("/databases"));
    QTemporaryDir folder(root + QStringLiteral("/databases/db-XXXXXX"));
    folder.setAutoRemove(false); // removed with the process's root
    return folder.path();
}

QString templateFor(const QStringList& programs)
{
    static QHash<QString, QString> templates;
    QStringList codes;
    for (const QString& code : programs)
        codes << code.toUpper();
    codes.sort();
    codes.removeDuplicates();
    const QString key = codes.join(QLatin1Char(','));
    auto it = templates.constFind(key);
    if (it != templates.constEnd() && QFile::exists(*it))
        return *it;
    const QString path = creator::createDatabase(newFolder() + QStringLiteral("/template.mdb"),
                                                 creator::CreateOptions{codes, false});
    templates.insert(key, path);
    return path;
}

} // namespace

QString makeTestDatabase(const QStringList& programs, const QString& fileName)
{
    const QString path = newFolder() + QLatin1Char('/') + creator::withMdbExtension(fileName);
    if (!QFile::copy(templateFor(programs), path))
        dao::raise(dao::err::DiskError, QStringLiteral("makeTestDatabase"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace zz::testing
