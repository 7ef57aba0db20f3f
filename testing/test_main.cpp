// main() of every test executable: a headless QApplication and a private temporary home, so
// no test can read or write the user's real settings, working files or databases.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testing/test_environment.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    testing::InitGoogleTest(&argc, argv);
    zz::testing::isolateProcess(home.path());
    QApplication app(argc, argv);
    zz::testing::installListeners();
    return RUN_ALL_TESTS();
}
