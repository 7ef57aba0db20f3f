#include "testing/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {
QString g_root;

// Gives every test a fresh prompt script, so any box a test did not script fails it, and
// fails the test for scripted boxes that were never shown.
class PromptScriptListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetPromptScript(); }
    void OnTestEnd(const ::testing::TestInfo&) override { verifyPromptScript(); }
};
} // namespace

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
    // Before the first test too: a box shown while suites are set up is unexpected as well.
    resetPromptScript();
    ::testing::UnitTest::GetInstance()->listeners().Append(new PromptScriptListener);
}

} // namespace zz::testing
