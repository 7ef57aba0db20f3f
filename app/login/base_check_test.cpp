// The database check on real suite databases: which files pass, the password prompt, the
// structure version against the program's, the update through the creator program, and
// the login; and that the check leaves the current connection and user alone.
#include <gtest/gtest.h>
#include "app/login/base_check.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "app/login/base_list_test_support.h"
#include "app/login/base_struct_update.h"
#include "app/schema/base_structure_version.h"
#include "platform/registry/registry_store.h"

namespace {

using zz::StructureAge;

const QString VersionTitle = QStringLiteral("Błąd weryfikacji struktury bazy");

QString structureVersionOf(const QString& path, const QString& password = {})
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    dao::Database db = ws.OpenDatabase(path, false, true, password);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT VerMajor, VerMinor FROM dbprg WHERE Indprg = 'MG'"),
                                         dao::RecordsetType::Snapshot);
    const QString v = rs.value(QStringLiteral("VerMajor")).toString() + QLatin1Char('.')
        + rs.value(QStringLiteral("VerMinor")).toString();
    rs.Close();
    db.Close();
    ws.Close();
    return v;
}

QString olderQuestion(const QString& fileName, const QString& found)
{
    return QStringLiteral("Baza: ") + fileName + QStringLiteral(" posiada strukturę danych w wersji: ") + found
        + QStringLiteral(". Wymagana jest struktura bazy w wersji: 2.5. Aktualizacja struktury może trwać od kilku "
                         "sekund do kilkunastu minut. Nie należy jej przerywać. Chcesz aktualizować strukture bazy "
                         "teraz?");
}

struct CheckResult {
    bool ok = false;
    QString password;
    bool readOnly = false;
    QString lastUser = QStringLiteral("<untouched>");
};

CheckResult check(const QString& path, bool closeWindows = true, bool message = false, bool required = true)
{
    CheckResult r;
    r.ok = zz::BaseCheck(path, r.password, r.readOnly, r.lastUser, closeWindows, message, required);
    return r;
}

class BaseCheckTest : public zz::testing::BaseListTest {
protected:
    void SetUp() override
    {
        BaseListTest::SetUp();
        zz::settings().FolderPakiet = QFileInfo(QStringLiteral(DARODUV_PATH)).absolutePath();
    }
};

TEST(StructureVersion, ComparedAsAPairWithNullAsTheProgramsOwn)
{
    const vb::Variant null = vb::Variant::null();
    const struct {
        vb::Variant major, minor;
        StructureAge expected;
    } cases[] = {
        {2, 5, StructureAge::Current},    {2, 9, StructureAge::Current},
        {2, 4, StructureAge::Older},      {1, 9, StructureAge::Older},
        {1, 5, StructureAge::Older},      {3, 0, StructureAge::NewerMajor},
        {null, 5, StructureAge::Current}, {2, null, StructureAge::Current},
        {null, null, StructureAge::Current}, {null, 1, StructureAge::Older},
        {1, null, StructureAge::Older},   {3, null, StructureAge::NewerMajor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zz::compareStructureVersion(c.major, c.minor), c.expected)
            << c.major.toString().toStdString() << "." << c.minor.toString().toStdString();
}

TEST_F(BaseCheckTest, OnlyDatabaseFileNamesAreTried)
{
    // Refused without a word: no ".mdb" in the path, or the dialog's pattern itself.
    EXPECT_FALSE(check(QStringLiteral("/tmp/firma.txt")).ok);
    EXPECT_FALSE(check(QStringLiteral("*.mdb")).ok);

    // An extension in capitals is a database file as well.
    const QString lower = makeDatabase(QStringLiteral("firma.mdb"));
    const QString upper = folderOf(lower) + QStringLiteral("/FIRMA2.MDB");
    ASSERT_TRUE(QFile::copy(lower, upper));
    modal.login();
    const CheckResult r = check(upper);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.lastUser, QStringLiteral("AD"));
    EXPECT_TRUE(modal.done());

    // A file that is not there is an error of the open, reported as such.
    EXPECT_FALSE(check(folderOf(lower) + QStringLiteral("/brak.mdb")).ok);
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseCheck")});
}

TEST_F(BaseCheckTest, AFileThatDoesNotOpenAsDamagedIsOfferedToTheRepairOnce)
{
    const QString path = makeDatabase(QStringLiteral("uszkodzona.mdb"));
    const QString sound = folderOf(path) + QStringLiteral("/zdrowa.kopia");
    ASSERT_TRUE(QFile::copy(path, sound));
    const auto damage = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(100); // the list of tables, past the file header
        file.write(QByteArray(64, '\xA5'));
    };
    QStringList offered;
    bool repairs = true;
    zz::setBaseListHooks({{}, {}, {}, [&](const QString& damaged) {
                              offered << damaged;
                              if (repairs) {
                                  QFile::remove(damaged);
                                  QFile::copy(sound, damaged);
                              }
                              return true;
                          }});

    // Repaired: opened again, and the login runs.
    damage();
    modal.login();
    EXPECT_TRUE(check(path).ok);
    EXPECT_EQ(offered, QStringList{path});
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseCheck")});

    // A repair that does not help is not offered a second time.
    offered.clear();
    damage();
    repairs = false;
    EXPECT_FALSE(check(path).ok);
    EXPECT_EQ(offered, QStringList{path});

    // Declined: refused.
    offered.clear();
    zz::setBaseListHooks({{}, {}, {}, [&](const QString& damaged) {
                              offered << damaged;
                              return false;
                          }});
    EXPECT_FALSE(check(path).ok);
    EXPECT_EQ(offered, QStringList{path});
    zz::setBaseListHooks({});
}

TEST_F(BaseCheckTest, PasswordAskedUntilRightOrCancelledAndNothingOfTheSessionChanges)
{
    const QString path = makeDatabase(QStringLiteral("chroniona.mdb"),
                                      [](dao::Database& db) { db.NewPassword(QString(), QStringLiteral("Tajne-1")); });
    zz::setBasePassword(QStringLiteral("bieżące"));
    {
        modal.databasePassword(QStringLiteral("zle"), QStringLiteral("chroniona"))
            .databasePassword(QStringLiteral("Tajne-2"))
            .databasePassword(QStringLiteral("Tajne-1"))
            .login();
        const CheckResult r = check(path);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.password, QStringLiteral("Tajne-1"));
        EXPECT_EQ(r.lastUser, QStringLiteral("AD"));
        EXPECT_FALSE(r.readOnly);
    }
    // The check returns what it found; the current connection and user are not its to set.
    EXPECT_EQ(zz::BasePassword(), QStringLiteral("bieżące"));
    EXPECT_TRUE(zz::UserId().isEmpty());

    // Cancelled at the prompt: refused without a message, the password not returned.
    modal.databasePassword(QStringLiteral("zle")).databasePassword(QString());
    const CheckResult r = check(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.password.isEmpty());
    EXPECT_EQ(r.lastUser, QStringLiteral("<untouched>"));
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(BaseCheckTest, WithoutThisProgramsStructureRow)
{
    const QString path = makeDatabase(QStringLiteral("obca.mdb"), [](dao::Database& db) {
        db.Execute(QStringLiteral("DELETE FROM dbprg WHERE Indprg = 'MG'"));
    });
    // The administration's check (no flags): usable, and nobody logs in.
    CheckResult r = check(path, false, false, false);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.lastUser, QStringLiteral("<untouched>"));
    EXPECT_FALSE(r.readOnly);

    // Adding a file: refused with the message.
    prompts.expectMessage(QStringLiteral("Baza: ") + path
                              + QStringLiteral(" nie posiada struktury danych programu: Zedezaz. Baza nie może zostać "
                                               "otwarta. Jeżeli chcesz dodać bazę do podręcznej listy baz użyj "
                                               "polecenia Podręczna lista baz z menu Baza."),
                          ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(check(path, true, true, true).ok);

    // No suite tables at all.
    const QString empty = folderOf(path) + QStringLiteral("/pusta.mdb");
    dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin")).CreateDatabase(empty).Close();
    prompts.expectMessage(QStringLiteral("Baza: ") + empty
                              + QStringLiteral(" nie posiada struktury danych dla programu: Zedezaz. Baza nie może "
                                               "zostać otwarta. Program może otworzyć tylko bazy utworzone przez "
                                               "program Daroduv bazy."),
                          ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(check(empty).ok);
}

TEST_F(BaseCheckTest, NewerStructures)
{
    // A newer minor version works with this program; the read-only parameter is returned.
    const QString minor = makeDatabase(QStringLiteral("nowsza.mdb"), [](dao::Database& db) {
        setVersion(db, 2, 9);
        db.Execute(QStringLiteral("INSERT INTO dbpar (Indpar, Wartosc) VALUES ('BaseReadOnly', '1')"));
    });
    {
        modal.login();
        const CheckResult r = check(minor);
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(r.readOnly);
    }

    // A newer major version is refused, and nobody logs in to it.
    const QString major = makeDatabase(QStringLiteral("przyszla.mdb"), [](dao::Database& db) { setVersion(db, 3, 0); });
    prompts.expectMessage(QStringLiteral("Baza: przyszla.mdb posiada strukturę danych w wersji: 3.0. Wymagana jest "
                                         "struktura bazy w wersji: 2.5."),
                          ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(check(major).ok);
    EXPECT_EQ(prompts.shown().last().title, VersionTitle);
}

TEST_F(BaseCheckTest, OlderStructureUpgradedByTheCreator)
{
    const QString path = makeDatabase(QStringLiteral("stara.mdb"), [](dao::Database& db) {
        setVersion(db, 2, 2);
        db.NewPassword(QString(), QStringLiteral("Tajne-1"));
    });
    zz::RegSaveString(zz::updateStatusKey(), QStringLiteral("Aktualizacja status"), QStringLiteral("Ok"));

    // Declined: refused, and nobody is asked to log in.
    {
        modal.databasePassword(QStringLiteral("Tajne-1"));
        prompts.expectMessage(olderQuestion(QStringLiteral("stara.mdb"), QStringLiteral("2.2")), ui::vbNo,
                              ui::vbYesNo + ui::vbExclamation);
        EXPECT_FALSE(check(path).ok);
    }
    EXPECT_EQ(structureVersionOf(path, QStringLiteral("Tajne-1")), QStringLiteral("2.2"));

    // Accepted: the real creator upgrades the closed, protected file, then the login runs.
    QStringList status;
    zz::setBaseListHooks({[&](const QString& text) { status << text; }, {}, {}});
    modal.databasePassword(QStringLiteral("Tajne-1")).login();
    prompts.expectMessage(olderQuestion(QStringLiteral("stara.mdb"), QStringLiteral("2.2")), ui::vbYes);
    const CheckResult r = check(path);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.password, QStringLiteral("Tajne-1"));
    EXPECT_EQ(r.lastUser, QStringLiteral("AD"));
    EXPECT_EQ(structureVersionOf(path, QStringLiteral("Tajne-1")), QStringLiteral("2.5"));
    EXPECT_EQ(status, (QStringList{QStringLiteral("Aktualizacja struktury bazy: stara.mdb... (proszę nie przerywać "
                                                  "działania programu)"),
                                   QString()}));
    EXPECT_TRUE(reportedLabels().isEmpty());
}

// Run by the test below as a stand-in creator: reports "Ok" and ends with the exit code it
// is given.
TEST(FakeCreator, ReportsOk)
{
    const QString registryFile = qEnvironmentVariable("ZZ_FAKE_CREATOR_REGISTRY");
    if (registryFile.isEmpty())
        GTEST_SKIP() << "run by UpdateNotConfirmedByTheCreator";
    registry::RegistryStore::setInstanceFile(registryFile);
    zz::RegSaveString(zz::updateStatusKey(), QStringLiteral("Aktualizacja status"), QStringLiteral("Ok"));
    std::exit(qEnvironmentVariableIntValue("ZZ_FAKE_CREATOR_EXIT"));
}

TEST_F(BaseCheckTest, UpdateNotConfirmedByTheCreator)
{
    const QString path = makeDatabase(QStringLiteral("stara.mdb"), [](dao::Database& db) { setVersion(db, 1, 9); });
    const QString question = olderQuestion(QStringLiteral("stara.mdb"), QStringLiteral("1.9"));
    const QString failed = QStringLiteral("Aktualizacja bazy: stara.mdb nie powiodła się. Aby sprawdzić przyczynę "
                                          "błędu uruchom program Daroduv bazy, wybierz opcję: Aktualizuj, napraw bazę.");
    const QString notUpdated = QStringLiteral("Struktura bazy: stara.mdb  nie została zaktualizowana. Sprawdź wersję "
                                              "pliku: Zedezaz.stb");

    // Stand-in creators in the suite folder: success needs the exit code 0 and "Ok".
    QTemporaryDir suite;
    const QString fake = suite.filePath(QStringLiteral("daroduv"));
    zz::settings().FolderPakiet = suite.path();
    const QString script = QStringLiteral("#!/bin/sh\nexec \"%1\" --gtest_filter=FakeCreator.ReportsOk\n")
                               .arg(QCoreApplication::applicationFilePath());
    const struct {
        const char* shell; // the creator's script
        int exit;
        QString message;
        int style;
    } cases[] = {
        {"#!/bin/sh\nexit 0\n", 0, failed, ui::vbCritical},  // ends without a word
        {nullptr, 3, failed, ui::vbCritical},                // "Ok" but a failing exit code
        {nullptr, 0, notUpdated, ui::vbCritical},            // "Ok" and 0, yet still older
    };
    qputenv("ZZ_FAKE_CREATOR_REGISTRY", QFile::encodeName(registry::RegistryStore::defaultFilePath()));
    for (const auto& c : cases) {
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.shell ? QByteArray(c.shell) : script.toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("ZZ_FAKE_CREATOR_EXIT", QByteArray::number(c.exit));
        zz::RegSaveString(zz::updateStatusKey(), QStringLiteral("Aktualizacja status"), QStringLiteral("Ok"));
        prompts.expectMessage(question, ui::vbYes).expectMessage(c.message, ui::vbOK, c.style);
        EXPECT_FALSE(check(path).ok) << c.exit;
    }
    qunsetenv("ZZ_FAKE_CREATOR_REGISTRY");
    qunsetenv("ZZ_FAKE_CREATOR_EXIT");

    // No creator in the suite folder nor beside the program.
    QFile::remove(fake);
    prompts.expectMessage(question, ui::vbYes)
        .expectMessage(QStringLiteral("Nie można zlokalizować programu Daroduv bazy (daroduv). Plik ten powinien "
                                      "znajdować się w katalogu programów pakietu BRV: ")
                           + suite.path(),
                       ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(check(path).ok);
    EXPECT_EQ(structureVersionOf(path), QStringLiteral("1.9"));
    EXPECT_TRUE(reportedLabels().isEmpty());
}

// A creator that never ends (it waits on a lock of the file, say): the wait offers to stop
// after its limit; stopping reports the update as not done, and the database is not opened
// again while the creator may still hold and rewrite it.
TEST_F(BaseCheckTest, AnUpdateThatDoesNotEndMayBeGivenUp)
{
    const QString path = makeDatabase(QStringLiteral("stara.mdb"), [](dao::Database& db) { setVersion(db, 2, 2); });
    QTemporaryDir suite;
    const QString fake = suite.filePath(QStringLiteral("daroduv"));
    zz::settings().FolderPakiet = suite.path();
    {
        // Holds the file's lock as the real creator does, and does not end by itself soon.
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("#!/bin/sh\nexec flock -x \"%1.lck\" sleep 8\n").arg(path).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const int previous = zz::structUpdateWaitLimit();
    zz::setStructUpdateWaitLimit(300);
    const QString stop = QStringLiteral("Aktualizacja struktury bazy: stara.mdb jeszcze trwa. Program Daroduv bazy może "
                                        "czekać na dostęp do pliku bazy. Przerwać oczekiwanie? Aktualizacja zostanie "
                                        "uznana za niewykonaną, a baza nie zostanie otwarta.");
    prompts.expectMessage(olderQuestion(QStringLiteral("stara.mdb"), QStringLiteral("2.2")), ui::vbYes)
        .expectMessage(stop, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) // wait on
        .expectMessage(stop, ui::vbYes)
        .expectMessage(QStringLiteral("Aktualizacja bazy: stara.mdb nie powiodła się. Aby sprawdzić przyczynę błędu "
                                      "uruchom program Daroduv bazy, wybierz opcję: Aktualizuj, napraw bazę."),
                       ui::vbOK, ui::vbCritical);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(check(path).ok);
    EXPECT_LT(clock.elapsed(), 6000) << "the program stopped waiting for the creator";
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(QLatin1Char(' ')).toStdString();
    zz::setStructUpdateWaitLimit(previous);
}

} // namespace
