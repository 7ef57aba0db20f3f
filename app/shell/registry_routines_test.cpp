// The registry routines: first-run defaults, the read-with-default rules, the remembered
// values, key enumeration and removal, registered databases and printer margins.
#include <gtest/gtest.h>
#include "app/shell/registry_routines.h"

#include <QTemporaryDir>

#include "app/shell/error_show.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "platform/registry/registry_store.h"

using namespace zz;
using registry::RegistryStore;
using registry::RegistryValue;
using registry::ValueKind;

namespace {

// The keys the routines are expected to build; Prog holds only while the program title set in
// SetUp is in force, since ProgKey is formed from that title.
const QString Suite = QStringLiteral("SOFTWARE\\Zanto Software\\Brenvo");
const QString Prog = Suite + QStringLiteral("\\Zedezaz");
const QString Bases = Suite + QStringLiteral("\\Bazy danych");

// Reads straight from the store, past the routines; a value whose kind is not Text is recorded as
// a failure but the test goes on, and the value's text field is returned whatever its kind.
QString text(const QString& key, const QString& name)
{
    const RegistryValue v = RegistryStore::instance().readValue(key, name);
    EXPECT_EQ(v.kind, ValueKind::Text) << key.toStdString() << " / " << name.toStdString();
    return v.text;
}

// True for a value of any kind, an empty text included.
bool hasValue(const QString& key, const QString& name)
{
    return !RegistryStore::instance().readValue(key, name).isMissing();
}

class RegistryRoutinesTest : public ::testing::Test {
protected:
    // Each test starts on an empty registry file of its own; the store is pointed at it before
    // anything reads it, and the settings and program title are reset before any routine runs,
    // because ProgKey is formed from the current title until RegPakietKeyOpen fixes it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        resetSettings();
        setProgramTitle(QStringLiteral("Zedezaz"));
    }
    // Detaches the store from the file while the temporary directory still exists. Any error
    // reported during the test fails it; the message, and so front(), is reached only when the
    // check fails, so an empty list is never indexed. A test that expects a report clears the
    // recorder itself.
    void TearDown() override
    {
        RegistryStore::setInstanceFile(QString());
        EXPECT_TRUE(errors.reports().empty()) << errors.reports().front().label.toStdString();
    }
    RegistryStore& store() { return RegistryStore::instance(); }
    // The start-up order: the keys and the cache are set up before the settings are opened and
    // read.
    void start()
    {
        RegPakietKeyCreate();
        RegPakietKeyOpen();
    }

    // Members are destroyed in reverse order, so `scoped` ends before the `errors` it points to,
    // and the directory with the registry file goes last.
    QTemporaryDir dir;
    RecordingErrorReporter errors;
    ScopedErrorReporter scoped{&errors};
};

TEST_F(RegistryRoutinesTest, FirstRunWritesEveryDefault)
{
    start();
    EXPECT_EQ(SuiteKey(), Suite);
    EXPECT_EQ(ProgKey(), Prog);
    EXPECT_EQ(UserInfoKey(), Prog + QStringLiteral("\\User Info"));
    // Start-up creates the three shared keys next to the program key; the list is in text order.
    EXPECT_EQ(store().subkeys(Suite), (QStringList{QStringLiteral("Bazy danych"), QStringLiteral("Filtry"),
                                                   QStringLiteral("Raporty"), QStringLiteral("Zedezaz")}));
    EXPECT_TRUE(store().subkeys(Prog).isEmpty()) << "\"User Info\" is never created";

    // The list follows the order in which start-up writes the values, since the comparison below
    // checks the order of the names too: the cache's flag first, then the seven folders, the other
    // settings and Wersja last.
    const std::pair<const char*, const char*> expected[] = {
        {"Zapisz przy wyjsciu", "0"}, {"Folder baza", ""}, {"Folder archiwum", ""}, {"Folder roboczy", ""},
        {"Folder pomoc", ""}, {"Folder dokumenty", ""}, {"Folder raport", ""}, {"Folder pakiet", ""},
        {"Popraw2Click", "1"}, {"Nie zamykaj", "0"}, {"Bez MAPI", "0"}, {"Auto Refresh", "0"},
        {"Rozmiar czcionki kartoteki", "8"}, {"Rozmiar czcionki slownika", "8"}, {"Rozmiar MDI", ""},
        {"Wersja", "2.5.0"},
    };
    QStringList names;
    for (const auto& [name, value] : expected) {
        names.append(QString::fromUtf8(name));
        EXPECT_EQ(text(Prog, names.last()), QString::fromUtf8(value)) << name;
    }
    EXPECT_EQ(store().values(Prog), names);

    // The settings hold what was written; the two user-info fields stay empty because their key is
    // missing, and a read from a missing key gives the default without creating it.
    const ProgramSettings& s = settings();
    EXPECT_EQ(s.EditOnDoubleClick, QStringLiteral("1"));
    EXPECT_EQ(s.MailMode, QStringLiteral("0"));
    EXPECT_EQ(s.FontSizeSlownik, QStringLiteral("8"));
    EXPECT_TRUE(s.FolderPakiet.isEmpty());
    EXPECT_TRUE(s.InstallUser.isEmpty());
    EXPECT_TRUE(s.InstallCompany.isEmpty());
    // Start-up leaves the cache with only the reserved flag, holding the value just read, and the
    // spare element.
    EXPECT_EQ(ParNames(), (QStringList{QStringLiteral("Zapisz przy wyjsciu"), QString()}));
    EXPECT_EQ(ParValues(), (QStringList{QStringLiteral("0"), QString()}));
}

TEST_F(RegistryRoutinesTest, StoredSettingsFollowTheReadRules)
{
    // The user-info key exists beforehand, so its missing values are written with their defaults
    // at start-up.
    ASSERT_TRUE(store().createKey(Prog + QStringLiteral("\\User Info")));
    // Worked rows: 5 stays a number and reads as "5"; 0xFFFFFFF6 reads as a signed 32-bit number,
    // 4294967286 - 4294967296 = -10; a value of kind 3 reads as the default "0" and is replaced by
    // that text; an empty text is kept and not replaced by the default "1"; a value stored as
    // "FOLDER PAKIET" is found under "Folder pakiet".
    const struct {
        const char* name;
        RegistryValue stored;
        QString read;             // what the setting reads as
        RegistryValue afterwards; // what the registry holds after start-up
    } cases[] = {
        {"Auto Refresh", RegistryValue::fromNumber(5), QStringLiteral("5"), RegistryValue::fromNumber(5)},
        {"Rozmiar czcionki kartoteki", RegistryValue::fromNumber(0xFFFFFFF6u), QStringLiteral("-10"),
         RegistryValue::fromNumber(0xFFFFFFF6u)},
        {"Bez MAPI", RegistryValue::fromOther(3, "\x02"), QStringLiteral("0"), RegistryValue::fromText(QStringLiteral("0"))},
        {"Popraw2Click", RegistryValue::fromText(QString()), QString(), RegistryValue::fromText(QString())},
        {"Rozmiar MDI", RegistryValue::fromText(QStringLiteral("800x600")), QStringLiteral("800x600"),
         RegistryValue::fromText(QStringLiteral("800x600"))},
        {"FOLDER PAKIET", RegistryValue::fromText(QStringLiteral("/opt/brenvo")), QStringLiteral("/opt/brenvo"),
         RegistryValue::fromText(QStringLiteral("/opt/brenvo"))},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(store().writeValue(Prog, QString::fromUtf8(c.name), c.stored));
    ASSERT_TRUE(store().writeValue(Prog + QStringLiteral("\\User Info"), QStringLiteral("Firma"),
                                   RegistryValue::fromText(QStringLiteral("Hurtownia Łódź"))));
    start();

    const ProgramSettings& s = settings();
    // The fields follow the rows of cases one for one.
    const QString* fields[] = {&s.AutoRefresh, &s.FontSizeKartoteka, &s.MailMode, &s.EditOnDoubleClick, &s.MdiSize, &s.FolderPakiet};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(*fields[i], cases[i].read) << cases[i].name;
        EXPECT_EQ(store().readValue(Prog, QString::fromUtf8(cases[i].name)), cases[i].afterwards) << cases[i].name;
    }
    // Only the value as first spelled remains, so finding it under another letter case wrote no
    // second value.
    EXPECT_EQ(store().values(Prog).filter(QStringLiteral("pakiet"), Qt::CaseInsensitive), QStringList{QStringLiteral("FOLDER PAKIET")});
    // Non-ASCII text read from the user-info key comes back unchanged.
    EXPECT_EQ(s.InstallCompany, QStringLiteral("Hurtownia Łódź"));
    // The key exists, so the missing user name is written with its (empty) default.
    EXPECT_EQ(text(Prog + QStringLiteral("\\User Info"), QStringLiteral("Uzytkownik")), QString());

    // 0x80000018 is 2147483672; read as a signed 32-bit number it is 2147483672 - 4294967296 =
    // -2147483624, and that decimal text is returned, not the default.
    ASSERT_TRUE(store().writeValue(Prog, QStringLiteral("Kolor tla"), RegistryValue::fromNumber(0x80000018u)));
    EXPECT_EQ(RegProgRead(QStringLiteral("Kolor tla"), QStringLiteral("1")), QStringLiteral("-2147483624"));
}

TEST_F(RegistryRoutinesTest, ReadingFromAMissingKeyCreatesNothing)
{
    const QString key = Suite + QStringLiteral("\\Raporty\\Nowy");
    // Without start() the store is empty: the default comes back and not even the suite key is
    // created.
    EXPECT_EQ(RegReadString(key, QStringLiteral("Kolumny"), QStringLiteral("12")), QStringLiteral("12"));
    // A report value has no default and reads as empty.
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Nowy"), QStringLiteral("Kolumny")), QString());
    EXPECT_FALSE(RegKeyExists(Suite));
    // A plain write needs an existing key; none is created.
    RegValueWrite(key, QStringLiteral("Kolumny"), QStringLiteral("1"), REG_SZ);
    EXPECT_FALSE(RegKeyExists(key));

    // Saving a report value creates the report's key.
    RepReportKeySave(QStringLiteral("Nowy"), QStringLiteral("Kolumny"), QStringLiteral("4"));
    // Report and value names are found whatever their letter case.
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("nowy"), QStringLiteral("KOLUMNY")), QStringLiteral("4"));
    // In an existing key a missing value is written with its default.
    EXPECT_EQ(RegReadString(key, QStringLiteral("Orientacja"), QStringLiteral("P")), QStringLiteral("P"));
    EXPECT_EQ(text(key, QStringLiteral("Orientacja")), QStringLiteral("P"));
    // Only texts and numbers are written.
    RegValueWrite(key, QStringLiteral("Liczba"), 42, REG_DWORD);
    // Type 3 is neither REG_SZ nor REG_DWORD, so nothing is written.
    RegValueWrite(key, QStringLiteral("Inny"), QStringLiteral("x"), 3);
    EXPECT_EQ(store().readValue(key, QStringLiteral("Liczba")), RegistryValue::fromNumber(42));
    EXPECT_FALSE(hasValue(key, QStringLiteral("Inny")));
    // Reading a number gives a qint32, not its text.
    EXPECT_EQ(RegValueRead(key, QStringLiteral("Liczba")), QVariant(qint32(42)));
}

TEST_F(RegistryRoutinesTest, RememberedValuesComeFromTheCacheAfterTheFirstRead)
{
    start();
    // The first read goes to the registry: the value is missing, so the empty default is both
    // returned and written.
    EXPECT_EQ(RegParProgRead(QStringLiteral("Baza"), QString()), QString());
    EXPECT_EQ(text(Prog, QStringLiteral("Baza")), QString()) << "written with its default at once";
    ASSERT_TRUE(store().writeValue(Prog, QStringLiteral("Baza"), RegistryValue::fromText(QStringLiteral("Magazyn"))));
    // Later reads come from the cache: neither the stored "Magazyn" nor the default "x" is seen.
    EXPECT_EQ(RegParProgRead(QStringLiteral("Baza"), QStringLiteral("x")), QString());
    // The cache tells names apart by case; the registry does not.
    EXPECT_EQ(RegParProgRead(QStringLiteral("baza"), QStringLiteral("x")), QStringLiteral("Magazyn"));
    // A name not yet in the cache is added by saving; a known name has its value replaced.
    RegParProgSave(QStringLiteral("Rejestr"), QStringLiteral("5"));
    RegParProgSave(QStringLiteral("Baza"), QStringLiteral("Sklep"));
    EXPECT_EQ(RegParProgRead(QStringLiteral("Baza"), QString()), QStringLiteral("Sklep"));
    // New names enter before the spare element, in order of first use, and both lists stay the
    // same length.
    EXPECT_EQ(ParNames(), (QStringList{QStringLiteral("Zapisz przy wyjsciu"), QStringLiteral("Baza"),
                                       QStringLiteral("baza"), QStringLiteral("Rejestr"), QString()}));
    EXPECT_EQ(ParValues(), (QStringList{QStringLiteral("0"), QStringLiteral("Sklep"), QStringLiteral("Magazyn"),
                                        QStringLiteral("5"), QString()}));
    EXPECT_FALSE(hasValue(Prog, QStringLiteral("Rejestr"))) << "saving touches only the cache";
}

TEST_F(RegistryRoutinesTest, RememberedValuesAreWrittenAtExitOnlyWhenAskedFor)
{
    // The flag counts as it stands in the registry at exit, not as it was at start-up.
    const struct { const char* atStart; RegistryValue atExit; bool written; } cases[] = {
        {"0", RegistryValue::fromText(QStringLiteral("0")), false},
        {"1", RegistryValue::fromText(QStringLiteral("1")), true},
        {"1", RegistryValue::fromText(QStringLiteral("0")), false},
        {"0", RegistryValue::fromText(QStringLiteral("1")), true},
        {"1", RegistryValue::fromText(QStringLiteral(" 1")), false},
        {"1", RegistryValue::fromNumber(1), true},
        {"1", RegistryValue::fromText(QString()), false},
        {"1", RegistryValue(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("start ") + c.atStart + ", exit " + c.atExit.text.toStdString());
        // Each round builds the program key afresh, the previous one having been removed at the
        // end of the round, and stores the flag before start-up reads it.
        ASSERT_TRUE(store().createKey(Prog));
        ASSERT_TRUE(store().writeValue(Prog, QStringLiteral("Zapisz przy wyjsciu"), RegistryValue::fromText(QString::fromUtf8(c.atStart))));
        // "Rejestr" is in the registry but enters the cache only by being saved.
        ASSERT_TRUE(store().writeValue(Prog, QStringLiteral("Rejestr"), RegistryValue::fromText(QStringLiteral("2"))));
        // Start-up resets the cache, so no value from the previous round is carried over.
        start();
        // "Miesiac" is missing, so its default "3" is written at once; without the exit write it
        // stays "3".
        EXPECT_EQ(RegParProgRead(QStringLiteral("Miesiac"), QStringLiteral("3")), QStringLiteral("3"));
        RegParProgSave(QStringLiteral("Rejestr"), QStringLiteral("5"));
        RegParProgSave(QStringLiteral("Miesiac"), QStringLiteral("11"));
        // The flag is changed directly in the store to the value it is to have at exit.
        if (c.atExit.isMissing())
            store().deleteValue(Prog, QStringLiteral("Zapisz przy wyjsciu"));
        else
            ASSERT_TRUE(store().writeValue(Prog, QStringLiteral("Zapisz przy wyjsciu"), c.atExit));

        // Worked: " 1" is not exactly "1" and writes nothing; the number 1 reads as the text "1"
        // and counts; an empty or missing flag does not.
        RegParProgSaveAll();
        EXPECT_EQ(text(Prog, QStringLiteral("Rejestr")), c.written ? QStringLiteral("5") : QStringLiteral("2"));
        EXPECT_EQ(text(Prog, QStringLiteral("Miesiac")), c.written ? QStringLiteral("11") : QStringLiteral("3"));
        EXPECT_FALSE(hasValue(Prog, QString())) << "the spare element is never written";
        const RegistryValue flag = store().readValue(Prog, QStringLiteral("Zapisz przy wyjsciu"));
        // The flag keeps its exit value and kind even when the cache holds another value for it
        // (start "0", exit "1"), so the cache's reserved first element is not written back; a
        // missing flag ends as text "0", the default its read writes.
        EXPECT_EQ(flag, c.atExit.isMissing() ? RegistryValue::fromText(QStringLiteral("0")) : c.atExit);
        // The program key has no subkeys, so the tree removal succeeds and the next round starts
        // without it.
        ASSERT_TRUE(RegKeyDeleteTree(Suite, QStringLiteral("Zedezaz")));
    }
}

TEST_F(RegistryRoutinesTest, EnumeratingSubkeysLeavesASpareElement)
{
    // Saving under a path creates every key on it; "/" is part of a key name, not a separator.
    RegSaveString(Suite + QStringLiteral("\\Filtry\\PZ/WZ\\1"), QStringLiteral("Pole"), QStringLiteral("Data"));
    RegKeyCreate(Suite + QStringLiteral("\\Filtry\\kartoteka"));
    RegKeyCreate(Suite + QStringLiteral("\\Filtry\\Dostawcy"));
    // The five old elements are not kept: the list ends with the three direct subkeys and the
    // spare, four long; "1" below PZ/WZ is not listed.
    QStringList list{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
    // The path is found whatever its letter case.
    ASSERT_TRUE(RegKeysEnum(Suite + QStringLiteral("\\filtry"), list));
    // Text order ignores letter case: D, k, P.
    EXPECT_EQ(list, (QStringList{QStringLiteral("Dostawcy"), QStringLiteral("kartoteka"), QStringLiteral("PZ/WZ"), QString()}));

    const QStringList before{QStringLiteral("x")};
    // A key without subkeys and a missing key both give False and leave the list as it was.
    for (const QString& key : QStringList{Suite + QStringLiteral("\\Filtry\\Dostawcy"), Suite + QStringLiteral("\\Brak")}) {
        list = before;
        EXPECT_FALSE(RegKeysEnum(key, list)) << key.toStdString();
        EXPECT_EQ(list, before);
    }
}

TEST_F(RegistryRoutinesTest, DeletingATreeRemovesTheKeyWithItsSubkeys)
{
    const QString filters = Suite + QStringLiteral("\\Filtry");
    // Two keys below PZ/WZ and one below Inny, each holding one value.
    for (const char* key : {"PZ/WZ\\Warunek 1", "PZ/WZ\\Warunek 2", "Inny\\Warunek 1"})
        RegSaveString(filters + QLatin1Char('\\') + QLatin1String(key), QStringLiteral("Pole"), QStringLiteral("Ilosc"));
    RegSaveString(filters + QStringLiteral("\\PZ/WZ"), QStringLiteral("Opis"), QStringLiteral("x"));

    EXPECT_FALSE(RegKeyDeleteTree(filters, QString())) << "an empty name removes nothing";
    EXPECT_EQ(store().subkeys(filters), (QStringList{QStringLiteral("Inny"), QStringLiteral("PZ/WZ")}));
    // RegKeyDelete with an empty name returns False and the subkey below stays.
    EXPECT_FALSE(RegKeyDelete(filters + QStringLiteral("\\Inny"), QString()));
    EXPECT_TRUE(RegKeyExists(filters + QStringLiteral("\\Inny\\Warunek 1")));

    // The lower-case name finds PZ/WZ; it goes with its own value and both subkeys, while its
    // sibling stays.
    EXPECT_TRUE(RegKeyDeleteTree(filters, QStringLiteral("pz/wz")));
    EXPECT_EQ(store().subkeys(filters), QStringList{QStringLiteral("Inny")});
    EXPECT_TRUE(RegKeyExists(filters + QStringLiteral("\\Inny\\Warunek 1")));
    // With the parent present but the key missing the answer is False; with the parent missing it
    // is True.
    EXPECT_FALSE(RegKeyDeleteTree(filters, QStringLiteral("PZ/WZ"))) << "already gone";
    EXPECT_TRUE(RegKeyDeleteTree(Suite + QStringLiteral("\\Brak"), QStringLiteral("PZ/WZ"))) << "no parent";

    // Three levels below the key are removed; a fourth stops the removal.
    RegKeyCreate(QStringLiteral("T\\K\\A\\B\\C"));
    // Counted below K, A is level 1, B 2 and C 3, so the whole tree goes.
    EXPECT_TRUE(RegKeyDeleteTree(QStringLiteral("T"), QStringLiteral("K")));
    EXPECT_FALSE(RegKeyExists(QStringLiteral("T\\K")));
    RegKeyCreate(QStringLiteral("T\\K\\A\\B\\C\\D"));
    RegKeyCreate(QStringLiteral("T\\K\\A\\B\\0"));
    // D is a fourth level, so the removal stops with False; B's other subkey "0" was already
    // removed, and D stays.
    EXPECT_FALSE(RegKeyDeleteTree(QStringLiteral("T"), QStringLiteral("K")));
    EXPECT_FALSE(RegKeyExists(QStringLiteral("T\\K\\A\\B\\0")));
    EXPECT_TRUE(RegKeyExists(QStringLiteral("T\\K\\A\\B\\C\\D")));
}

TEST_F(RegistryRoutinesTest, RenamingADatabaseMovesItsValues)
{
    // The archive folder setting is the default for a new entry's backup folder.
    settings().FolderArchiwum = QStringLiteral("/kopie");
    RegBaseKeySave(QStringLiteral("Stara"), QStringLiteral("/dane/Stara.mdb"));
    const QString oldKey = Bases + QStringLiteral("\\Stara");
    // A new entry's eleven values, in the order written; the comparison below checks the names and
    // their order.
    const std::pair<const char*, const char*> fresh[] = {
        {"Folder", "/dane/Stara.mdb"}, {"Aktywna", "1"}, {"Defragmentacja", "0"}, {"Defragmentacja potwierdz", "0"},
        {"Defragmentacja co dni", "30"}, {"Defragmentacja data", ""}, {"Kopia", "0"}, {"Kopia potwierdz", "0"},
        {"Kopia co dni", "3"}, {"Kopia data", ""}, {"Kopia folder", "/kopie"},
    };
    QStringList names;
    for (const auto& [name, value] : fresh) {
        names.append(QString::fromUtf8(name));
        EXPECT_EQ(text(oldKey, names.last()), QString::fromUtf8(value)) << name;
    }
    EXPECT_EQ(store().values(oldKey), names);

    // Changes kept values, sets both dates and adds one name the rename ignores and one it carries
    // over.
    for (const auto& [name, value] : {std::pair{"Aktywna", "0"}, {"Kopia co dni", "7"}, {"Kopia folder", "/inne"},
                                      {"Defragmentacja data", "2026-01-01"}, {"Kopia data", "2026-02-01"},
                                      {"Kopia dzienna", "1"}, {"Replika zapis", "1"}})
        RegSaveString(oldKey, QString::fromUtf8(name), QString::fromUtf8(value));

    RegBaseKeyRename(QStringLiteral("Stara"), QStringLiteral("Nowa"), QStringLiteral("/dane/Nowa.mdb"));
    EXPECT_EQ(store().subkeys(Bases), QStringList{QStringLiteral("Nowa")});
    const QString newKey = Bases + QStringLiteral("\\Nowa");
    // Folder comes from the new path; changed values are carried over; both dates are emptied; the
    // replica values missing before get "0" and the archive folder, while "Replika zapis" keeps
    // its "1".
    const std::pair<const char*, const char*> moved[] = {
        {"Folder", "/dane/Nowa.mdb"}, {"Aktywna", "0"}, {"Kopia co dni", "7"}, {"Kopia folder", "/inne"},
        {"Defragmentacja data", ""}, {"Kopia data", ""}, {"Defragmentacja co dni", "30"}, {"Replika", "0"},
        {"Replika folder", "/kopie"}, {"Replika zapis", "1"}, {"Replika otworz", "0"},
    };
    for (const auto& [name, value] : moved)
        EXPECT_EQ(text(newKey, QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
    EXPECT_FALSE(hasValue(newKey, QStringLiteral("Kopia dzienna")));
    // The new key holds eighteen values, more than the ones checked by content above.
    EXPECT_EQ(store().values(newKey).size(), 11 + 7);

    // A new name that differs only in letter case names the same key: it keeps its values.
    RegBaseKeyRename(QStringLiteral("Nowa"), QStringLiteral("NOWA"), QStringLiteral("/dane/NOWA.mdb"));
    // The key takes the new spelling and keeps the moved values, so removing the old key did not
    // remove the renamed one.
    EXPECT_EQ(store().subkeys(Bases), QStringList{QStringLiteral("NOWA")});
    EXPECT_EQ(text(newKey, QStringLiteral("Folder")), QStringLiteral("/dane/NOWA.mdb"));
    EXPECT_EQ(text(newKey, QStringLiteral("Kopia co dni")), QStringLiteral("7"));
    EXPECT_EQ(text(newKey, QStringLiteral("Replika zapis")), QStringLiteral("1"));
}

TEST_F(RegistryRoutinesTest, PrinterMarginsHaveDefaults)
{
    qint16 standard = -1, top = -1, bottom = -1, left = -1;
    // No key: the defaults replace the -1 the variables held, False is returned and reading
    // creates nothing.
    EXPECT_FALSE(RegPrintKeyRead(QStringLiteral("HP LaserJet"), QStringLiteral("80"), standard, top, bottom, left));
    EXPECT_EQ(std::tuple(standard, top, bottom, left), std::tuple(1, 15, 15, 20));
    EXPECT_FALSE(RegKeyExists(Suite + QStringLiteral("\\Drukarki")));

    // Zero, a negative margin and 32767, the largest qint16, are stored and read back unchanged.
    RegPrintKeySave(QStringLiteral("HP LaserJet"), QStringLiteral("80"), 0, 10, -5, 32767);
    // The four values in the order written.
    EXPECT_EQ(store().values(Suite + QStringLiteral("\\Drukarki\\HP LaserJet\\80")),
              (QStringList{QStringLiteral("Standard"), QStringLiteral("Margines gorny"), QStringLiteral("Margines dolny"),
                           QStringLiteral("Margines lewy")}));
    // The printer name is found whatever its letter case.
    EXPECT_TRUE(RegPrintKeyRead(QStringLiteral("hp laserjet"), QStringLiteral("80"), standard, top, bottom, left));
    EXPECT_EQ(std::tuple(standard, top, bottom, left), std::tuple(0, 10, -5, 32767));
}

TEST_F(RegistryRoutinesTest, PrinterMarginThatIsNoNumberIsReported)
{
    const QString key = Suite + QStringLiteral("\\Drukarki\\PDF\\136");
    // Standard is missing, the top margin is a number and the bottom margin is not.
    RegSaveString(key, QStringLiteral("Margines gorny"), QStringLiteral("12"));
    RegSaveString(key, QStringLiteral("Margines dolny"), QStringLiteral("dużo"));
    qint16 standard = -1, top = -1, bottom = -1, left = -1;
    EXPECT_TRUE(RegPrintKeyRead(QStringLiteral("PDF"), QStringLiteral("136"), standard, top, bottom, left));
    // Worked: Standard missing gives its default 1 and the top margin reads 12; at the bottom
    // margin reading stops, so bottom and left keep -1 and the left default 20 is never applied,
    // yet True is returned because the key existed.
    EXPECT_EQ(std::tuple(standard, top, bottom, left), std::tuple(1, 12, -1, -1));
    // The failure is reported once, under the routine's name.
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports().front().label, QStringLiteral("RegPrintKeyRead"));
    // Cleared so TearDown does not fail the test for the expected report.
    errors.clear();
}

TEST_F(RegistryRoutinesTest, FolderSettingsAreSavedTwice)
{
    start();
    // The folders are changed only in the settings; RegPakietKeySave writes them.
    settings().FolderPakiet = QStringLiteral("/opt/brenvo");
    settings().FolderRaport = QStringLiteral("/home/raporty");
    RegPakietKeySave();
    for (const QString& key : {Prog, Suite}) {
        EXPECT_EQ(text(key, QStringLiteral("Folder pakiet")), QStringLiteral("/opt/brenvo"));
        EXPECT_EQ(text(key, QStringLiteral("Folder raport")), QStringLiteral("/home/raporty"));
        EXPECT_EQ(text(key, QStringLiteral("Folder baza")), QString());
    }
    // The suite key holds only the seven folder values, so start-up wrote nothing else there.
    EXPECT_EQ(store().values(Suite).size(), 7);
}

} // namespace
