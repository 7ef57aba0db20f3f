// The creator's window driven through its public members, its boxes answered by the
// prompt script: creating a file, and upgrading a protected one with the password asked
// again after a wrong one, or the upgrade given up when the user cancels.
#include "creator/creator_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "creator/testdb/structure_check.h"
#include "creator/testdb/test_database.h"
#include "platform/dao/db_engine.h"
#include "platform/ui/qt_prompt_service.h"
#include "testing/scripted_prompts.h"

namespace {

// A test database at structure version 2.2, protected by `password`.
QString olderProtectedDatabase(const QString& password)
{
    // The database is made at the current structure, then MG's version row is lowered to minor 2
    // so that an upgrade has work to do.
    const QString path = zz::testing::makeTestDatabase({"MG"}, "chroniona.mdb");
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), "Admin");
    dao::Database db = ws.OpenDatabase(path, true);
    db.Execute("UPDATE dbprg SET VerMinor = 2 WHERE Indprg = 'MG'");
    // Changing from no password to `password` is what makes the window's first, passwordless
    // attempt fail.
    db.NewPassword(QString(), password);
    ws.Close();
    return path;
}

// Opening with the password also shows that the file still accepts it after the window has run.
int minorVersion(const QString& path, const QString& password)
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), "Admin");
    dao::Database db = ws.OpenDatabase(path, false, true, password);
    const int minor = db.OpenRecordset("SELECT VerMinor FROM dbprg WHERE Indprg = 'MG'",
                                       dao::RecordsetType::Snapshot).value("VerMinor").toLong();
    ws.Close();
    return minor;
}

TEST(CreatorWindow, CreatesTheFileOfTheProgramsTicked)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/nowa";
    creator::CreatorWindow window;
    window.setSelectedPrograms({"MG", "ZM"});
    // Registration is off so the test leaves the user's list of databases alone.
    window.setRegisterNewFile(false);
    // The save answer has no extension, and the expected message names "nowa.mdb", which checks
    // that the extension is appended.
    zz::testing::ScriptedPrompts()
        .expectSaveFile("Utwórz bazę", path)
        .expectMessage("Baza nowa.mdb została utworzona.", ui::vbOK);

    EXPECT_TRUE(window.createInteractive());
    zz::testing::expectSchemaStructure(path + ".mdb", {"MG", "ZM"});
}

// Started from the program's menu the creator is a program of its own: its file dialog
// speaks Polish as the program's does.
TEST(CreatorWindow, ItsFileDialogSpeaksPolish)
{
    // prepareWindowMode changes process-wide state, so the old title is saved to be restored at
    // the end.
    const QString previousTitle = ui::defaultTitle();
    creator::prepareWindowMode();
    // The real Qt prompt service is used instead of the script, so an actual QFileDialog opens.
    ui::QtPromptService dialogs;
    ui::ScopedPrompt shown(&dialogs);
    creator::CreatorWindow window;
    window.show();
    QStringList labels;
    QString title;
    // The zero-delay timer fires inside the dialog's modal event loop. It reads the title and
    // labels, then rejects the dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
            labels << (label ? label->text() : QString());
        }
        dialog->reject();
    });
    EXPECT_FALSE(window.createInteractive());
    EXPECT_EQ(title, QStringLiteral("Utwórz bazę"));
    // These are Qt's own labels, so Polish here shows the translators were installed.
    EXPECT_EQ(labels.join(QLatin1Char('|')).toStdString(), "Szukaj w:|Nazwa &pliku:|Pliki rodzaju:");
    EXPECT_EQ(ui::defaultTitle(), QStringLiteral("Daroduv bazy"));

    // Every translator is removed and deleted so later tests see Qt's untranslated texts.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    ui::setDefaultTitle(previousTitle);
}

TEST(CreatorWindow, AsksThePasswordAgainUntilItFitsOrTheUserCancels)
{
    const QString path = olderProtectedDatabase("dobre");
    creator::CreatorWindow window;

    // The run goes: passwordless try, wrong password, another prompt, cancel, then the failure
    // message. Minor 2 afterwards shows the file was left as it was.
    zz::testing::ScriptedPrompts()
        .expectOpenFile("Aktualizuj, napraw bazę", path)
        .expectPassword("Hasło bazy chroniona.mdb:", QString("złe"))
        .expectPassword("Hasło bazy chroniona.mdb:", std::nullopt)
        .expectMessageStartingWith("Aktualizacja bazy chroniona.mdb nie powiodła się.", ui::vbOK);
    EXPECT_FALSE(window.upgradeInteractive());
    EXPECT_EQ(minorVersion(path, "dobre"), 2);

    zz::testing::ScriptedPrompts()
        .expectOpenFile("Aktualizuj, napraw bazę", path)
        .expectPassword("Hasło bazy chroniona.mdb:", QString("złe"))
        .expectPassword("Hasło bazy chroniona.mdb:", QString("dobre"))
        .expectMessage("Struktura bazy chroniona.mdb jest aktualna.", ui::vbOK);
    // After a wrong then a right password, the upgrade succeeds and raises MG's row.
    EXPECT_TRUE(window.upgradeInteractive());
    EXPECT_EQ(minorVersion(path, "dobre"), 5);
    // The password must not leak into the status text.
    EXPECT_FALSE(window.statusText().contains("dobre"));
}

} // namespace
