// Test support for the main window's commands over one database: the file "firma.mdb" made by
// the creator, listed and picked in the main window as "firma", the built-in administrator
// logged on; the maintenance commands' folders inside the test's folder. Included by the
// *_test.cpp files only.
#pragma once
#include <QDir>
#include <QPointer>

#include "app/login/base_list.h"
#include "app/shell/program_settings.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "program/program_test_support.h"

namespace zz::testing {

class MainWindowTest : public ShellTest {
protected:
    void TearDown() override
    {
        delete window;
        resetCurrentUser();
        ShellTest::TearDown();
    }
    // The backup copies and the work files of the maintenance commands go to folders of the
    // test's own.
    void useMaintenanceFolders()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("kopie")));
        QDir().mkpath(dir.filePath(QStringLiteral("robocze")));
        settings().FolderArchiwum = dir.filePath(QStringLiteral("kopie"));
        settings().FolderRoboczy = dir.filePath(QStringLiteral("robocze"));
    }
    // The main window over `path`, the database the user picked as "firma", the built-in
    // administrator its user.
    void openMainWindow()
    {
        RegBaseKeySave(QStringLiteral("firma"), path);
        window = new mdiMenu;
        window->basePicker().AddEntry(path, QStringLiteral("firma"));
        window->basePicker().setValue(path);
        BaseList().append(BaseListEntry{QStringLiteral("firma"), path, QString(), false, BuiltInAdmin, false});
        setCurrentUser(BuiltInAdmin, QStringLiteral("Administrator"), true, RightsEdit);
    }

    QString path;
    QPointer<mdiMenu> window;
};

} // namespace zz::testing
