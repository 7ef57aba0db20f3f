#include "testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zz::testing {
namespace {
QString g_root;
}

void isolateProcess(const QString& root)
{
    g_root = root;
    const auto sub = [&](const char* name) {
        const QString path = root + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        return QFile::encodeName(path);
    };
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", sub("config"));
    qputenv("XDG_DATA_HOME", sub("data"));
    qputenv("XDG_CACHE_HOME", sub("cache"));
    const QByteArray runtime = sub("runtime");
    QFile::setPermissions(QString::fromLocal8Bit(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", sub("tmp"));
    qputenv("ZEDEZAZ_CONFIG_DIR", sub("zedezaz"));
}

QString isolatedRoot()
{
    return g_root;
}

void installListeners()
{
}

} // namespace zz::testing
