// Another copy of the program, for tests of what two processes do to one file: runs one
// test of this same test binary in a second process. The child learns its task from an
// environment variable and reports on standard output in lines beginning "CHILD ".
#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>

namespace zz::testing {

class ChildTestProcess {
public:
    // Starts this binary with `--gtest_filter=<filter>` and `envName` = `envValue`.
    ChildTestProcess(const QString& filter, const QString& envName, const QString& envValue);
    // Closes the child's standard input (its sign to let go) and waits for it, 30 s at most.
    ~ChildTestProcess();
    ChildTestProcess(const ChildTestProcess&) = delete;
    ChildTestProcess& operator=(const ChildTestProcess&) = delete;

    // The rest of the child's first "CHILD " line; "no report" when none comes within 30 s.
    QString report();

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace zz::testing
