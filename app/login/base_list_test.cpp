// The registered databases read at start-up from a registry store listing every kind of
// entry, the database chosen by "Baza", a file held exclusively by another copy, adding a
// file the user picks.
#include <gtest/gtest.h>
#include "app/login/base_list.h"

#include <iostream>
#include <string>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>

#include "app/login/base_list_choice.h"
#include "app/login/base_picker_rows.h"
#include "app/login/base_list_test_support.h"
#include "app/login/base_struct_update.h"
#include "testing/test_environment.h"

namespace {

using zz::BaseListEntry;

const QString One = QStringLiteral("1");

// Flattens each row to "text=value", for example "Biuro=<path>", so one comparison checks order,
// row texts and paths.
QStringList rowsOf(const zz::BasePicker& picker)
{
    QStringList rows;
    for (int i = 0; i < picker.ListCount(); ++i)
        rows << picker.ItemText(i) + QLatin1Char('=') + picker.ItemValue(i);
    return rows;
}

// BaseListOpen walks BaseKeys(), not the registry, so each test fills it from the keys it has
// registered.
void enumerateBaseKeys()
{
    zz::BaseKeys().clear();
    zz::RegKeysEnum(zz::baseListKey(), zz::BaseKeys());
}

// Built exactly as openRegistered builds its forget question, so expectMessage can match the text
// in full.
QString missingQuestion(const QString& path)
{
    return QStringLiteral("Brak dostępu do pliku bazy: ") + path
        + QStringLiteral(". Sprawdź plik, dysk lub połączenie sieciowe. Usunąć wskazanie do bazy?");
}

using BaseListOpenTest = zz::testing::BaseListTest;

TEST(BaseChoice, RememberedNameElseFirstRowElseLastAdded)
{
    const QStringList rows{QStringLiteral("Biuro"), QStringLiteral("Centrala"), QStringLiteral("Hurtownia")};
    const struct {
        QString baza;
        int expected;
    } cases[] = {
        {QStringLiteral("Centrala"), 1},
        {QStringLiteral("centrala"), 0}, // the text must match exactly
        {QStringLiteral("Archiwum"), 0}, // not offered this time
        {QString(), 2},                  // nothing remembered: the row added last stays
    };
    // selectedRow is 2 throughout, standing for the row offered last, which an empty "Baza" must
    // return unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(zz::BaseChoice(rows, 2, c.baza), c.expected) << c.baza.toStdString();
    // Without rows the result is -1, whatever "Baza" says.
    EXPECT_EQ(zz::BaseChoice({}, -1, QStringLiteral("Biuro")), -1);
}

TEST_F(BaseListOpenTest, OffersTheUsableRegisteredDatabases)
{
    zz::settings().FolderPakiet = QFileInfo(QStringLiteral(DARODUV_PATH)).absolutePath();
    // A password-protected file: the scripted dialogs first give a wrong password, then "Tajne-1",
    // which the entry must keep.
    const QString biuro = makeDatabase(QStringLiteral("biuro.mdb"),
                                       [](dao::Database& db) { db.NewPassword(QString(), QStringLiteral("Tajne-1")); });
    // Version 2.2 brings the structure question, answered Yes below, followed by its login.
    const QString centrala = makeDatabase(QStringLiteral("centrala.mdb"), [](dao::Database& db) { setVersion(db, 2, 2); });
    // Filia's replica lives in its own folder as "Replika filia.mdb"; filia.mdb itself is never
    // made, so the replica branch is taken.
    const QString replica = makeDatabase(QStringLiteral("Replika filia.mdb"));
    const QString hurtownia = makeDatabase(QStringLiteral("hurtownia.mdb"), [](dao::Database& db) {
        // A "BaseReadOnly" parameter of "1" must come back as IsReadOnly.
        db.Execute(QStringLiteral("INSERT INTO dbpar (Indpar, Wartosc) VALUES ('BaseReadOnly', '1')"));
    });
    // These paths are never created: Archiwum is asked about, Filia falls back to its replica, and
    // Magazyn is never active.
    const QString archiwum = folderOf(biuro) + QStringLiteral("/archiwum.mdb");
    const QString filia = folderOf(biuro) + QStringLiteral("/filia.mdb");
    const QString magazyn = folderOf(biuro) + QStringLiteral("/magazyn.mdb");

    registerBase(QStringLiteral("Archiwum"), {QStringLiteral("Folder"), archiwum, QStringLiteral("Aktywna"), One});
    registerBase(QStringLiteral("Biuro"), {QStringLiteral("Folder"), biuro, QStringLiteral("Aktywna"), One});
    registerBase(QStringLiteral("Centrala"), {QStringLiteral("Folder"), centrala, QStringLiteral("Aktywna"), One});
    registerBase(QStringLiteral("Filia"), {QStringLiteral("Folder"), filia, QStringLiteral("Aktywna"), One,
                                           QStringLiteral("Replika"), One, QStringLiteral("Replika otworz"), One,
                                           QStringLiteral("Replika folder"), folderOf(replica)});
    registerBase(QStringLiteral("Hurtownia"), {QStringLiteral("Folder"), hurtownia, QStringLiteral("Aktywna"), One});
    registerBase(QStringLiteral("Magazyn"), {QStringLiteral("Folder"), magazyn}); // no "Aktywna"
    // Points at an existing file but has "Aktywna" "0", so it must not be offered.
    registerBase(QStringLiteral("Nieaktywna"), {QStringLiteral("Folder"), hurtownia, QStringLiteral("Aktywna"),
                                                QStringLiteral("0")});
    enumerateBaseKeys();

    QStringList maintained;
    // Only the maintenance hook is installed, recording which paths it was called for.
    zz::setBaseListHooks({{}, [&](const QString& path, const QString&) { maintained << path; }, {}});
    // A sentinel value: the checks must leave the current password as it was, which is checked at
    // the end.
    zz::setBasePassword(QStringLiteral("bieżące"));

    // The forget question for Archiwum is answered No, then the structure question for Centrala
    // Yes, in the order the keys are read.
    prompts.expectMessage(missingQuestion(archiwum), ui::vbNo, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2)
        .expectMessageStartingWith(QStringLiteral("Baza: centrala.mdb posiada strukturę danych w wersji: 2.2."),
                                   ui::vbYes);
    // Scripted dialogs in the order the checks reach them; modal.done() below confirms that every
    // one was used.
    modal.databasePassword(QStringLiteral("zle"), QStringLiteral("biuro"))
        .databasePassword(QStringLiteral("Tajne-1"))
        .login() // Biuro
        .login() // Centrala, after its upgrade
        .login() // the replica of Filia
        .login(); // Hurtownia
    zz::BasePickerRows picker;
    EXPECT_TRUE(zz::BaseListOpen(picker));
    EXPECT_TRUE(modal.done());

    // Row texts are key names ("Replika Filia"), while the entries below take their names from the
    // files ("Replika filia").
    EXPECT_EQ(rowsOf(picker), (QStringList{QStringLiteral("Biuro=") + biuro, QStringLiteral("Centrala=") + centrala,
                                           QStringLiteral("Replika Filia=") + replica,
                                           QStringLiteral("Hurtownia=") + hurtownia}));
    const QList<BaseListEntry>& list = zz::BaseList();
    ASSERT_EQ(list.size(), 4);
    const struct {
        QString name, path, password;
        bool readOnly, replica;
    } expected[] = {
        {QStringLiteral("biuro"), biuro, QStringLiteral("Tajne-1"), false, false},
        {QStringLiteral("centrala"), centrala, QString(), false, false},
        {QStringLiteral("Replika filia"), replica, QString(), false, true},
        {QStringLiteral("hurtownia"), hurtownia, QString(), true, false},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].BaseName, expected[i].name);
        EXPECT_EQ(list[i].BasePath, expected[i].path);
        EXPECT_EQ(list[i].BasePwd, expected[i].password);
        EXPECT_EQ(list[i].IsReadOnly, expected[i].readOnly) << i;
        EXPECT_EQ(list[i].IsReplica, expected[i].replica) << i;
        EXPECT_EQ(list[i].LastUser, QStringLiteral("AD"));
    }
    // Nothing remembered: the row added last is the one to open.
    EXPECT_EQ(picker.Value(), hurtownia);
    EXPECT_EQ(picker.ListIndex(), 3);
    // Replicas get no scheduled maintenance; the missing file's key stays after "No".
    EXPECT_EQ(maintained, (QStringList{biuro, centrala, hurtownia}));
    EXPECT_TRUE(zz::RegKeyExists(zz::baseListKey() + QStringLiteral("\\Archiwum")));
    // The inactive entry was read with an empty default, which is now stored.
    EXPECT_TRUE(zz::RegValueRead(zz::baseListKey() + QStringLiteral("\\Magazyn"), QStringLiteral("Aktywna")).isValid());
    EXPECT_EQ(zz::BasePassword(), QStringLiteral("bieżące"));
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(BaseListOpenTest, MissingFileForgottenOnRequest)
{
    const QString path = zz::testing::isolatedRoot() + QStringLiteral("/nie-ma.mdb");
    // A missing file without replica values: the question is asked, and Yes removes its key.
    registerBase(QStringLiteral("Stara"), {QStringLiteral("Folder"), path, QStringLiteral("Aktywna"), One});
    // The same missing path, but with "Replika" "1" and no "Replika otworz": no question, no row,
    // and the key is kept.
    registerBase(QStringLiteral("Zapasowa"), {QStringLiteral("Folder"), path, QStringLiteral("Aktywna"), One,
                                              QStringLiteral("Replika"), One});
    enumerateBaseKeys();
    // A replica setting means no question, whether or not a replica is there.
    prompts.expectMessage(missingQuestion(path), ui::vbYes);
    zz::BasePickerRows picker;
    EXPECT_FALSE(zz::BaseListOpen(picker));
    EXPECT_EQ(picker.ListCount(), 0);
    EXPECT_FALSE(zz::RegKeyExists(zz::baseListKey() + QStringLiteral("\\Stara")));
    EXPECT_TRUE(zz::RegKeyExists(zz::baseListKey() + QStringLiteral("\\Zapasowa")));
}

TEST_F(BaseListOpenTest, ARegisteredFileThatIsNoDatabaseFileIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An existing empty file whose path holds no ".mdb", so it is refused before any check.
    const QString path = folder.filePath(QStringLiteral("baza.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    registerBase(QStringLiteral("Tekst"), {QStringLiteral("Folder"), path, QStringLiteral("Aktywna"), One});
    enumerateBaseKeys();
    prompts.expectMessage(QStringLiteral("Wskazanie do bazy: Tekst nie jest plikiem bazy danych (*.mdb): ") + path
                              + QStringLiteral(". Baza nie zostanie otwarta."),
                          ui::vbOK, ui::vbExclamation);
    zz::BasePickerRows picker;
    EXPECT_FALSE(zz::BaseListOpen(picker));
    EXPECT_EQ(picker.ListCount(), 0);
    // Refused but not forgotten: the key stays.
    EXPECT_TRUE(zz::RegKeyExists(zz::baseListKey() + QStringLiteral("\\Tekst")));
}

TEST_F(BaseListOpenTest, RememberedDatabaseChosen)
{
    const QString alfa = makeDatabase(QStringLiteral("alfa.mdb"));
    const QString beta = makeDatabase(QStringLiteral("beta.mdb"));
    // Removing the 'MG' row from dbprg makes this file fail its check.
    const QString obca = makeDatabase(QStringLiteral("obca.mdb"), [](dao::Database& db) {
        db.Execute(QStringLiteral("DELETE FROM dbprg WHERE Indprg = 'MG'"));
    });
    registerBase(QStringLiteral("Alfa"), {QStringLiteral("Folder"), alfa, QStringLiteral("Aktywna"), One});
    registerBase(QStringLiteral("Beta"), {QStringLiteral("Folder"), beta, QStringLiteral("Aktywna"), One});
    registerBase(QStringLiteral("Obca"), {QStringLiteral("Folder"), obca, QStringLiteral("Aktywna"), One});
    enumerateBaseKeys();

    const struct {
        QString baza;
        QString expected;
    } cases[] = {
        {QStringLiteral("Alfa"), alfa}, // offered: chosen
        {QStringLiteral("Obca"), alfa}, // failed its check this time: the first row
        {QString(), beta},              // nothing remembered: the last one that passed
    };
    // Each case starts from a fresh list and fresh remembered values, since BaseList is
    // process-wide and BaseListOpen appends to it.
    for (const auto& c : cases) {
        zz::RegPakietKeyCreate(); // forget the remembered values read before
        zz::RegProgSave(QStringLiteral("Baza"), c.baza);
        zz::resetBaseList();
        // Only two logins: Alfa and Beta pass, and Obca fails before reaching one.
        modal.login().login();
        zz::BasePickerRows picker;
        int clicks = 0;
        picker.onClick = [&] { ++clicks; };
        EXPECT_TRUE(zz::BaseListOpen(picker));
        EXPECT_EQ(picker.Value(), c.expected) << c.baza.toStdString();
        EXPECT_EQ(zz::BaseList().value(picker.ListIndex()).BasePath, c.expected);
        // At least one change event fires per offered row, since BaseListOpen does not block
        // clicks.
        EXPECT_GE(clicks, 2);
        EXPECT_TRUE(modal.done());
    }
}

// Run by the test below as a separate process: holds a database open exclusively until its
// standard input closes.
TEST(BaseListChild, HoldExclusive)
{
    // Set only by the parent test, so a plain run skips this test.
    const QString path = qEnvironmentVariable("ZZ_HOLD_EXCLUSIVE");
    if (path.isEmpty())
        GTEST_SKIP() << "run by OtherCopyHoldsAFileExclusively";
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    // The second argument true opens the file exclusively, so the parent's check of this file must
    // fail.
    dao::Database db = ws.OpenDatabase(path, true);
    // This is the marker the parent waits for; endl flushes it through the pipe.
    std::cout << "ZZ-HELD" << std::endl;
    std::string line;
    // Blocks until the parent closes standard input, keeping the file held until then.
    while (std::getline(std::cin, line)) {
    }
    db.Close();
}

TEST_F(BaseListOpenTest, OtherCopyHoldsAFileExclusively)
{
    const QString held = makeDatabase(QStringLiteral("zajeta.mdb"));
    const QString free = makeDatabase(QStringLiteral("wolna.mdb"));
    registerBase(QStringLiteral("A-zajeta"), {QStringLiteral("Folder"), held, QStringLiteral("Aktywna"), One});
    registerBase(QStringLiteral("B-wolna"), {QStringLiteral("Folder"), free, QStringLiteral("Aktywna"), One});
    enumerateBaseKeys();

    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZZ_HOLD_EXCLUSIVE"), held);
    holder.setProcessEnvironment(env);
    // Runs this same test binary, filtered to the child test, with the held path in its
    // environment.
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BaseListChild.HoldExclusive")});
    ASSERT_TRUE(holder.waitForStarted(30000));
    QByteArray out;
    // Reads until the marker appears or a 30-second wait brings nothing, so the file is held
    // before BaseListOpen runs.
    while (!out.contains("ZZ-HELD") && holder.waitForReadyRead(30000))
        out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ZZ-HELD")) << out.toStdString();

    // The held file's check shows this exclamation, so only B-wolna then needs a login.
    prompts.expectMessage(QStringLiteral("Baza: zajeta.mdb została otwarta w trybie wyłączności przez innego "
                                         "użytkownika. W tej sesji baza nie zostanie dołączona do listy podręcznej. "
                                         "Możesz otworzyć bazę później wybierając z menu Baza polecenie Otwórz."),
                          ui::vbOK, ui::vbExclamation);
    modal.login();
    zz::BasePickerRows picker;
    EXPECT_TRUE(zz::BaseListOpen(picker));
    EXPECT_EQ(rowsOf(picker), QStringList{QStringLiteral("B-wolna=") + free});

    // Closing the child's input ends its read loop; it then closes the database and must exit with
    // 0.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardOutput().toStdString();
}

TEST_F(BaseListOpenTest, AddedFileOfferedOnceAndRegisteredOnRequest)
{
    const QString path = makeDatabase(QStringLiteral("sklep.mdb"));
    const QString title = QStringLiteral("Wskaż bazę danych programu Zedezaz");
    QList<bool> menuStates;
    // Only the menu hook is installed, recording each on/off call.
    zz::setBaseListHooks({{}, {}, [&](bool on) { menuStates << on; }});
    // The dialog starts in the test database's folder.
    zz::settings().FolderBaza = folderOf(path);
    zz::BasePickerRows picker;
    int clicks = 0;
    picker.onClick = [&] { ++clicks; };

    // Cancelled: nothing changes.
    prompts.expectOpenFile(title, std::nullopt);
    EXPECT_FALSE(zz::BaseListAdd(picker));

    {
        modal.login();
        prompts.expectOpenFile(title, path).expectMessage(QStringLiteral("Dodać bazę: sklep do podręcznej listy baz?"),
                                                          ui::vbYes, ui::vbYesNo + ui::vbQuestion);
        EXPECT_TRUE(zz::BaseListAdd(picker));
    }
    EXPECT_EQ(rowsOf(picker), QStringList{QStringLiteral("sklep=") + path});
    EXPECT_EQ(picker.ListIndex(), 0);
    EXPECT_EQ(clicks, 0); // selected without the change event
    EXPECT_EQ(zz::RegReadString(zz::baseListKey() + QStringLiteral("\\sklep"), QStringLiteral("Folder"), QString()), path);
    // RegBaseKeySave stores the path and marks the key active for the next start-up.
    EXPECT_EQ(zz::RegReadString(zz::baseListKey() + QStringLiteral("\\sklep"), QStringLiteral("Aktywna"), QString()), One);
    // No database was open: this one is now.
    EXPECT_TRUE(zz::BaseConnected());
    EXPECT_EQ(zz::BaseDb().Name(), path);
    EXPECT_EQ(menuStates, QList<bool>{true});

    // The same file again: checked, selected, but no second row and no question; its entry
    // now names the user who has just logged in, whom the switch that follows loads.
    zz::BaseList()[0].LastUser = QStringLiteral("XX");
    {
        modal.login();
        prompts.expectOpenFile(title, path);
        EXPECT_TRUE(zz::BaseListAdd(picker));
    }
    EXPECT_EQ(picker.ListCount(), 1);
    EXPECT_EQ(zz::BaseList().size(), 1);
    // Overwritten by the user the fresh check found.
    EXPECT_EQ(zz::BaseList()[0].LastUser.toStdString(), "AD");

    // A replica's file is offered without the registration question.
    const QString replica = makeDatabase(QStringLiteral("Replika sklep.mdb"));
    modal.login();
    prompts.expectOpenFile(title, replica);
    // The replica passes and is selected, but a database is already open, so no second connection
    // is made.
    EXPECT_TRUE(zz::BaseListAdd(picker));
    EXPECT_EQ(picker.ListCount(), 2);
    EXPECT_EQ(picker.Value(), replica);
    EXPECT_FALSE(zz::RegKeyExists(zz::baseListKey() + QStringLiteral("\\Replika sklep")));
    EXPECT_EQ(zz::BaseDb().Name(), path); // the open database stays

    // Without a databases' folder the dialog opens in the open database's folder.
    zz::settings().FolderBaza.clear();
    prompts.expectOpenFile(title, std::nullopt);
    EXPECT_FALSE(zz::BaseListAdd(picker));
    // The last dialog request records the folder it was opened in.
    EXPECT_EQ(prompts.shown().last().file.initialFolder, folderOf(path));

    // Rebuilding the picker from the list.
    zz::ComboFillBaseList(picker);
    EXPECT_EQ(rowsOf(picker), (QStringList{QStringLiteral("sklep=") + path, QStringLiteral("Replika sklep=") + replica}));
}

} // namespace
