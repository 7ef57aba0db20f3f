/*
 * Runs a second copy of this test binary restricted to one test, with one extra environment
 * variable, and parses its "CHILD " report from the accumulated standard output; destruction
 * closes the child's input and waits, killing it after 30 s.
 */
#include "testing/child_test_process.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace zz::testing {

ChildTestProcess::ChildTestProcess(const QString& filter, const QString& envName, const QString& envValue)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(envName, envValue);
    m_process.setProcessEnvironment(env);
    m_process.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=") + filter, QStringLiteral("--gtest_brief=1")});
}

ChildTestProcess::~ChildTestProcess()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(30000))
        m_process.kill();
}

QString ChildTestProcess::report()
{
    while (true) {
        // The whole buffer is searched again after each read, so a line split across reads is
        // found once complete; 6 is the length of "CHILD ".
        const qsizetype at = m_output.indexOf("CHILD ");
        const qsizetype end = at >= 0 ? m_output.indexOf('\n', at) : -1;
        if (end > at)
            return QString::fromUtf8(m_output.mid(at + 6, end - at - 6)).trimmed();
        if (!m_process.waitForReadyRead(30000))
            return QStringLiteral("no report");
        m_output += m_process.readAllStandardOutput();
    }
}

} // namespace zz::testing
