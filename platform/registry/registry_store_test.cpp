// The registry store: naming rules, persistence in its file, and sharing the file with
// another running process.
#include <gtest/gtest.h>
#include "platform/registry/registry_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/registry/registry_file_format.h"

using namespace registry;

namespace {

// A three-level path that most tests build on; its key names contain blanks.
const QString Suite = QStringLiteral("SOFTWARE\\Zanto Software\\Brenvo");
// These environment variables carry the file path and a value-name prefix from a parent test to
// the child process it starts.
const char* ChildFileVar = "ZZ_REGISTRY_CHILD_FILE";
const char* ChildTagVar = "ZZ_REGISTRY_CHILD_TAG";
// Each writer makes this many separate writes, so three writers produce 120 values.
constexpr int ConcurrentWrites = 40;

// Each test gets a fresh temporary folder that is removed with the fixture, so no test sees
// another test's file.
class RegistryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("registry.ini")); }
};

TEST_F(RegistryStoreTest, DefaultFileIsInTheConfigurationFolder)
{
    // This holds only when the test run sets the configuration-folder variable; without it, the
    // default path is built from the user's configuration folder plus a subfolder.
    EXPECT_EQ(RegistryStore::defaultFilePath(),
              qEnvironmentVariable("ZEDEZAZ_CONFIG_DIR") + QStringLiteral("/registry.ini"));
    RegistryStore::setInstanceFile(file());
    EXPECT_EQ(RegistryStore::instance().filePath(), file());
    // Going back to the default keeps the process-wide store from pointing into this test's
    // temporary folder after the folder is removed.
    RegistryStore::setInstanceFile(QString());
    EXPECT_EQ(RegistryStore::instance().filePath(), RegistryStore::defaultFilePath());
}

TEST_F(RegistryStoreTest, OnlyBackslashSeparatesKeys)
{
    RegistryStore store(file());
    // The slash in "PZ/WZ" is part of one key name, and creating the deepest key also makes every
    // key above it.
    ASSERT_TRUE(store.createKey(Suite + QStringLiteral("\\Filtry\\PZ/WZ\\Warunek 1")));
    EXPECT_TRUE(store.keyExists(Suite));
    EXPECT_TRUE(store.keyExists(Suite + QStringLiteral("\\Filtry\\PZ/WZ")));
    EXPECT_FALSE(store.keyExists(Suite + QStringLiteral("\\Filtry\\PZ")));
    EXPECT_EQ(store.subkeys(Suite + QStringLiteral("\\Filtry")), QStringList{QStringLiteral("PZ/WZ")});

    // Unusable paths create nothing.
    for (const QString& bad : {QStringLiteral("A\\\\B"), QStringLiteral("\\A"), QStringLiteral("A\\"),
                               QStringLiteral("A\nB")})
        EXPECT_FALSE(store.createKey(bad)) << bad.toStdString();
    // The rejected paths would give an empty key name (doubled, leading or trailing backslash) or
    // a line break inside a "[path]" line. Only SOFTWARE stands under the root, so none of them
    // created even a first key.
    EXPECT_EQ(store.subkeys(QString()), QStringList{QStringLiteral("SOFTWARE")});
}

TEST_F(RegistryStoreTest, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    RegistryStore store(file());
    ASSERT_TRUE(store.createKey(QStringLiteral("Software\\Bazy Danych")));
    // This call spells the existing keys differently, yet it reuses them and adds only "Moja
    // baza".
    ASSERT_TRUE(store.createKey(QStringLiteral("SOFTWARE\\bazy danych\\Moja baza")));
    EXPECT_EQ(store.subkeys(QString()), QStringList{QStringLiteral("Software")});
    EXPECT_EQ(store.subkeys(QStringLiteral("software")), QStringList{QStringLiteral("Bazy Danych")});

    ASSERT_TRUE(store.writeValue(QStringLiteral("software"), QStringLiteral("Folder Baza"), RegistryValue::fromText(QStringLiteral("a"))));
    // The same name in other case replaces the value: the store keeps one name, spelled as it was
    // first written, holding the second text.
    ASSERT_TRUE(store.writeValue(QStringLiteral("SOFTWARE"), QStringLiteral("FOLDER BAZA"), RegistryValue::fromText(QStringLiteral("b"))));
    EXPECT_EQ(store.values(QStringLiteral("Software")), QStringList{QStringLiteral("Folder Baza")});
    EXPECT_EQ(store.readValue(QStringLiteral("sOFTWARE"), QStringLiteral("folder baza")).text, QStringLiteral("b"));

    // Deleting also matches the name in any case.
    EXPECT_TRUE(store.deleteValue(QStringLiteral("software"), QStringLiteral("folder BAZA")));
    EXPECT_TRUE(store.readValue(QStringLiteral("Software"), QStringLiteral("Folder Baza")).isMissing());
}

TEST_F(RegistryStoreTest, SubkeysListInTextOrder)
{
    RegistryStore store(file());
    // "Beta\inner" goes under the key made as "beta" just before, so it adds no subkey to K and
    // leaves that spelling unchanged.
    for (const char* name : {"zeta", "Alfa", "beta 2", "beta", "Beta\\inner", "10", "9"})
        ASSERT_TRUE(store.createKey(QStringLiteral("K\\") + QLatin1String(name)));
    // The order follows the text, not the order of creation or the numeric value: "10" comes
    // before "9" because '1' sorts before '9'.
    EXPECT_EQ(store.subkeys(QStringLiteral("K")),
              (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("Alfa"), QStringLiteral("beta"),
                           QStringLiteral("beta 2"), QStringLiteral("zeta")}));
    EXPECT_TRUE(store.subkeys(QStringLiteral("Missing")).isEmpty());
}

TEST_F(RegistryStoreTest, KeysDeleteWholeAndOnlyWithoutSubkeys)
{
    RegistryStore store(file());
    ASSERT_TRUE(store.createKey(QStringLiteral("A\\B")));
    ASSERT_TRUE(store.writeValue(QStringLiteral("A\\B"), QStringLiteral("v"), RegistryValue::fromText(QStringLiteral("x"))));
    // A key that has a subkey cannot be deleted, and neither can the root; the lower key can be
    // deleted under any letter case of its path.
    EXPECT_FALSE(store.deleteKey(QStringLiteral("A")));
    EXPECT_FALSE(store.deleteKey(QString()));
    EXPECT_TRUE(store.deleteKey(QStringLiteral("a\\b")));
    EXPECT_FALSE(store.keyExists(QStringLiteral("A\\B")));
    // A second delete of the same key fails because the key is already gone.
    EXPECT_FALSE(store.deleteKey(QStringLiteral("A\\B")));
    // A key made again under the old name starts without the old values.
    ASSERT_TRUE(store.createKey(QStringLiteral("A\\B")));
    EXPECT_TRUE(store.values(QStringLiteral("A\\B")).isEmpty());
}

TEST(RegistryTreeTest, DeletingKeysLeavesTheSameTreeAsNeverMakingThem)
{
    // Keys made in an order that puts the deleted ones first, in the middle and last.
    const auto make = [](const QStringList& paths) {
        // Each path gets one value named "nazwa" that holds the path in upper case, so a value
        // that lands under the wrong key shows up when read back.
        RegistryTree tree;
        for (const QString& p : paths) {
            EXPECT_TRUE(tree.createKey(p));
            EXPECT_TRUE(tree.writeValue(p, QStringLiteral("nazwa"), RegistryValue::fromText(p.toUpper())));
        }
        return tree;
    };
    const QStringList kept{QStringLiteral("A"), QStringLiteral("A\\C"), QStringLiteral("A\\C\\D"),
                           QStringLiteral("B\\E"), QStringLiteral("A\\Ca")};
    // The keys to delete come first (X), in the middle (A\B) and last (B\F); B\E makes B only as
    // an implied key.
    RegistryTree tree = make({QStringLiteral("X"), QStringLiteral("A"), QStringLiteral("A\\B"), QStringLiteral("A\\C"),
                              QStringLiteral("A\\C\\D"), QStringLiteral("B\\E"), QStringLiteral("A\\Ca"),
                              QStringLiteral("B\\F")});
    for (const char* gone : {"A\\B", "X", "B\\F"})
        EXPECT_TRUE(tree.deleteKey(QLatin1String(gone))) << gone;
    // After the three deletions, the tree equals one built from the kept paths alone.
    EXPECT_TRUE(tree == make(kept));
    EXPECT_EQ(tree.subkeys(QStringLiteral("a")), (QStringList{QStringLiteral("C"), QStringLiteral("Ca")}));
    for (const QString& p : kept)
        EXPECT_EQ(tree.readValue(p, QStringLiteral("NAZWA")).text, p.toUpper());
    EXPECT_FALSE(tree == make(kept + QStringList{QStringLiteral("A\\B")}));
    // Lookups ignore letter case but equality does not: spelling the key "a" instead of "A" makes
    // the trees differ.
    EXPECT_FALSE(tree == make({QStringLiteral("a"), QStringLiteral("A\\C"), QStringLiteral("A\\C\\D"),
                               QStringLiteral("B\\E"), QStringLiteral("A\\Ca")}))
        << "spelling counts";

    // Every order of deleting: a key moved into a freed place with its subkeys, a parent
    // standing last when its subkey goes, a parent deleted after its subkey. Each key keeps
    // exactly its own subkeys, and what is left can still be deleted leaf by leaf to the root.
    const QStringList made{QStringLiteral("X"), QStringLiteral("P"), QStringLiteral("P\\Z"), QStringLiteral("A"),
                           QStringLiteral("A\\B"), QStringLiteral("A\\C"), QStringLiteral("A\\C\\D"),
                           QStringLiteral("B\\E"), QStringLiteral("A\\Ca"), QStringLiteral("B\\F")};
    QStringList order{QStringLiteral("A\\B"), QStringLiteral("B\\F"), QStringLiteral("P"), QStringLiteral("P\\Z"),
                      QStringLiteral("X")};
    // next_permutation visits every ordering only when it starts from the sorted one, so all 120
    // orders of the five paths are tried.
    std::sort(order.begin(), order.end());
    int orders = 0;
    do {
        // continue inside a do-while jumps to the loop condition, so the next permutation is still
        // taken. P comes before P\Z in exactly half of the 120 orders, which leaves the 60 counted
        // at the end.
        if (order.indexOf(QStringLiteral("P")) < order.indexOf(QStringLiteral("P\\Z")))
            continue; // a key with a subkey is not deleted
        ++orders;
        SCOPED_TRACE(order.join(QStringLiteral(", ")).toStdString());
        // Each order starts from a freshly made tree, so the deletions of one order never affect
        // the next.
        RegistryTree t = make(made);
        for (const QString& gone : order)
            ASSERT_TRUE(t.deleteKey(gone)) << gone.toStdString();
        EXPECT_TRUE(t == make(kept));
        EXPECT_EQ(t.subkeys(QString()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(t.subkeys(QStringLiteral("A")), (QStringList{QStringLiteral("C"), QStringLiteral("Ca")}));
        EXPECT_EQ(t.subkeys(QStringLiteral("A\\C")), QStringList{QStringLiteral("D")});
        EXPECT_EQ(t.subkeys(QStringLiteral("B")), QStringList{QStringLiteral("E")});
        // In this list leaves come before their parents, so each delete meets a key without
        // subkeys, and the implied key B is deleted like any other.
        for (const char* leaf : {"A\\C\\D", "B\\E", "A\\Ca", "A\\C", "B", "A"})
            ASSERT_TRUE(t.deleteKey(QLatin1String(leaf))) << leaf;
        // Only an empty tree equals a default one, so this shows that no deleted key left anything
        // behind.
        EXPECT_TRUE(t == RegistryTree());
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 60);
}

TEST_F(RegistryStoreTest, ValuesNeedAnExistingKey)
{
    RegistryStore store(file());
    // Writing into a missing key fails and creates neither the key nor the file, because the
    // change fails before anything is saved.
    EXPECT_FALSE(store.writeValue(QStringLiteral("Nowy"), QStringLiteral("v"), RegistryValue::fromText(QStringLiteral("x"))));
    EXPECT_FALSE(store.keyExists(QStringLiteral("Nowy")));
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(RegistryStoreTest, EveryKindOfValueSurvivesTheFile)
{
    // The text holds a backslash, quotes, a newline, a tab, '=', brackets, ';' and a control
    // character, and it ends in the four characters "\x41". Those must come back as four
    // characters, because quote escapes their backslash.
    const QString awkward = QStringLiteral("C:\\Dane \"firma\"\nłódź\t=[x]; ") + QChar(0x1) + QStringLiteral("\\x41");
    // The cases cover an empty text, an empty name, a number above the signed 32-bit range, zero,
    // bytes that include 00 and ff, and a value with no bytes.
    struct Case { QString key, name; RegistryValue value; } cases[] = {
        {QStringLiteral("A"), QStringLiteral("empty"), RegistryValue::fromText(QString())},
        {QStringLiteral("A"), awkward, RegistryValue::fromText(awkward)},
        {QStringLiteral("A"), QString(), RegistryValue::fromText(QStringLiteral("default value"))},
        {QStringLiteral("A\\[sekcja]"), QStringLiteral("n"), RegistryValue::fromNumber(0x80000018u)},
        {QStringLiteral("A\\[sekcja]"), QStringLiteral("zero"), RegistryValue::fromNumber(0)},
        {QStringLiteral("A\\[sekcja]"), QStringLiteral("bin"), RegistryValue::fromOther(3, QByteArray("\x00\xff\x10", 3))},
        {QStringLiteral("A\\[sekcja]"), QStringLiteral("none"), RegistryValue::fromOther(0, QByteArray())},
    };
    {
        // The store in this block is gone before reread is made, so every value checked below
        // comes from the file.
        RegistryStore store(file());
        ASSERT_TRUE(store.createKey(QStringLiteral("A\\[sekcja]")));
        // A\Pusty has neither values nor subkeys, so only its own "[path]" line keeps it in the
        // file.
        ASSERT_TRUE(store.createKey(QStringLiteral("A\\Pusty")));
        for (const Case& c : cases)
            ASSERT_TRUE(store.writeValue(c.key, c.name, c.value));
    }
    RegistryStore reread(file());
    for (const Case& c : cases)
        EXPECT_EQ(reread.readValue(c.key, c.name), c.value) << c.name.toStdString();
    // The names come back in the order they were written here, the empty name included.
    EXPECT_EQ(reread.values(QStringLiteral("A")), (QStringList{QStringLiteral("empty"), awkward, QString()}));
    EXPECT_TRUE(reread.keyExists(QStringLiteral("A\\Pusty")));

    QFile raw(file());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // quote escapes only control characters, so letters outside ASCII are stored as plain UTF-8
    // and can be found in the raw bytes.
    EXPECT_TRUE(raw.readAll().contains("łódź")) << "texts are stored as UTF-8";
}

TEST_F(RegistryStoreTest, TheFileGrowsLinearlyWithTheDepthOfAKey)
{
    // A chain of keys `depth` deep with one value at its end and an empty key beside it.
    const auto fileSize = [&](int depth) {
        // Removing the file makes each depth start empty, because a store takes in any existing
        // file before its first change.
        QFile::remove(file());
        RegistryStore store(file());
        QString path = Suite;
        for (int i = 0; i < depth; ++i)
            path += QStringLiteral("\\Poziom %1").arg(i, 4, 10, QLatin1Char('0'));
        EXPECT_TRUE(store.createKey(path));
        EXPECT_TRUE(store.writeValue(path, QStringLiteral("Wartosc"), RegistryValue::fromText(QStringLiteral("x"))));
        EXPECT_TRUE(store.createKey(Suite + QStringLiteral("\\Pusty")));
        // Everything reads back from the file: the keys on the way down, the empty key.
        RegistryStore again(file());
        // section with 0 and -3 drops the last two names, which gives a key that only the deepest
        // key in the file implies.
        EXPECT_TRUE(again.keyExists(path.section(QLatin1Char('\\'), 0, -3)));
        EXPECT_TRUE(again.keyExists(Suite + QStringLiteral("\\Pusty")));
        EXPECT_EQ(again.readValue(path, QStringLiteral("Wartosc")).text, QStringLiteral("x"));
        return QFileInfo(file()).size();
    };
    const qint64 small = fileSize(200);
    const qint64 large = fileSize(400);
    // The deep path is written once, so 400 levels should take about twice the bytes of 200, and
    // the integer bound small*21/10 allows 2.1 times. A line for every key on the way down would
    // add up all the path lengths and give roughly four times the bytes.
    EXPECT_LT(large, small * 21 / 10) << small << " bytes for 200 keys, " << large << " for 400";
}

TEST_F(RegistryStoreTest, WritesUnderAVeryDeepKeyStayCheap)
{
    // 5,000 keys deep: a store that walked the keys below every key on each write would
    // need hours for the writes below; a write that costs the size of the file takes
    // milliseconds. Every write rewrites the file, so this is 30 whole rewrites.
    constexpr int Depth = 5000;
    QString path = Suite;
    for (int i = 0; i < Depth; ++i)
        path += QStringLiteral("\\k");
    {
        RegistryStore store(file());
        ASSERT_TRUE(store.createKey(path));
        // i % 3 cycles the names v0, v1 and v2, so each name is rewritten ten times and v2 last
        // gets i = 29.
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(store.writeValue(path, QStringLiteral("v%1").arg(i % 3), RegistryValue::fromText(QString::number(i))));
        ASSERT_TRUE(store.createKey(Suite + QStringLiteral("\\Pusty")));
    }
    // The deep path is written once, with its three values and the empty key beside it.
    QFile raw(file());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // Neither Suite nor the value lines contain a backslash followed by k, so exactly 5000 matches
    // mean the deep path appears in the file once.
    EXPECT_EQ(text.count("\\k"), Depth) << "the deep path appears once";
    // The bound leaves room for less than two copies of the deep path, so a second copy would
    // break it.
    EXPECT_LT(text.size(), 2 * path.size() + 200);

    RegistryStore again(file());
    EXPECT_EQ(again.values(path), (QStringList{QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2")}));
    EXPECT_EQ(again.readValue(path, QStringLiteral("v2")).text, QStringLiteral("29"));
    // The parent of the deep key is only implied in the file, and it lists exactly one subkey.
    EXPECT_EQ(again.subkeys(path.section(QLatin1Char('\\'), 0, -2)), QStringList{QStringLiteral("k")});
    EXPECT_TRUE(again.keyExists(Suite + QStringLiteral("\\Pusty")));
}

TEST_F(RegistryStoreTest, ReadsWhatAnotherWriterPutIntoTheFile)
{
    RegistryStore mine(file());
    ASSERT_TRUE(mine.createKey(QStringLiteral("A")));
    // mine has now read the file, so the next read shows the other store's value only if mine
    // notices that the file changed.
    EXPECT_TRUE(mine.readValue(QStringLiteral("A"), QStringLiteral("v")).isMissing());

    RegistryStore other(file());
    ASSERT_TRUE(other.writeValue(QStringLiteral("A"), QStringLiteral("v"), RegistryValue::fromText(QStringLiteral("1"))));
    // other wrote through its own store; mine sees the value because each read compares the file's
    // stamp and rereads the file after a change.
    EXPECT_EQ(mine.readValue(QStringLiteral("A"), QStringLiteral("v")).text, QStringLiteral("1"));
    // A change of mine keeps the other writer's value.
    ASSERT_TRUE(mine.writeValue(QStringLiteral("A"), QStringLiteral("w"), RegistryValue::fromText(QStringLiteral("2"))));
    // mine applied its change to the file's latest content under the lock file, so the value
    // written by other survives, and other sees both values.
    EXPECT_EQ(other.values(QStringLiteral("A")), (QStringList{QStringLiteral("v"), QStringLiteral("w")}));
}

TEST_F(RegistryStoreTest, UnreadableLinesAreSkipped)
{
    // Each skip is tested: text before any key, a value line before any key, a bad dword, a name
    // whose quote ends before '=', and a line that does not start with a quote. Lines with CRLF
    // endings are read as well.
    const RegistryTree tree = parseTree(
        "garbage\n\"outside\"=\"x\"\n[A\\B]\r\n\"ok\"=\"1\"\r\n\"bad\"=dword:zz\n\"half=\"2\"\nnot a value\n\"n\"=dword:0000000a\n");
    // A exists because parseTree creates the keys above each listed key.
    EXPECT_TRUE(tree.keyExists(QStringLiteral("A")));
    EXPECT_EQ(tree.values(QStringLiteral("A\\B")), (QStringList{QStringLiteral("ok"), QStringLiteral("n")}));
    EXPECT_EQ(tree.readValue(QStringLiteral("A\\B"), QStringLiteral("n")).number, 10u);
    // The value line that came before the first key was dropped; it did not go to the root.
    EXPECT_TRUE(tree.values(QString()).isEmpty());
}

// Runs only inside the child process started by the tests below: writes into the file they
// name, one value per write, so that each write is its own read-modify-write.
TEST(RegistryStoreChild, DISABLED_WriteForParent)
{
    // Only the parent tests set these variables, and gtest skips a DISABLED_ test in a normal run.
    const QString path = qEnvironmentVariable(ChildFileVar);
    const QString tag = qEnvironmentVariable(ChildTagVar);
    ASSERT_FALSE(path.isEmpty());
    RegistryStore store(path);
    // A nested key under Suite that the parent looks for after the child ends.
    ASSERT_TRUE(store.createKey(Suite + QStringLiteral("\\Bazy danych\\Z innego procesu")));
    for (int i = 0; i < ConcurrentWrites; ++i)
        ASSERT_TRUE(store.writeValue(Suite, tag + QString::number(i), RegistryValue::fromText(QString::number(i))));
}

QProcess* startChild(const QString& file, const QString& tag, QObject* parent)
{
    // The QObject parent owns the process, so the process object is deleted together with that
    // object when the test ends.
    auto* child = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(ChildFileVar), file);
    env.insert(QLatin1String(ChildTagVar), tag);
    child->setProcessEnvironment(env);
    // Merged channels let readAll return the child's whole output for the failure message.
    child->setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test binary again, selecting only the child test and allowing disabled tests
    // to run; start returns without waiting for the child.
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=RegistryStoreChild.DISABLED_WriteForParent"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    return child;
}

TEST_F(RegistryStoreTest, SeesKeysAndValuesWrittenByAnotherProcess)
{
    RegistryStore store(file());
    ASSERT_TRUE(store.createKey(Suite));
    // The key is absent before the child runs, so finding it later proves the data came from the
    // other process.
    EXPECT_FALSE(store.keyExists(Suite + QStringLiteral("\\Bazy danych\\Z innego procesu")));

    QObject owner;
    QProcess* child = startChild(file(), QStringLiteral("child "), &owner);
    ASSERT_TRUE(child->waitForFinished(120000));
    // Exit code 0 means every ASSERT in the child held; on failure the child's output is printed.
    ASSERT_EQ(child->exitCode(), 0) << child->readAll().toStdString();

    // This store was never reopened, so it sees the child's keys only by rereading the changed
    // file.
    EXPECT_EQ(store.subkeys(Suite + QStringLiteral("\\Bazy danych")), QStringList{QStringLiteral("Z innego procesu")});
    EXPECT_EQ(store.readValue(Suite, QStringLiteral("child 7")).text, QStringLiteral("7"));
}

TEST_F(RegistryStoreTest, WritesOfTwoProcessesAtOnceAreAllKept)
{
    RegistryStore store(file());
    ASSERT_TRUE(store.createKey(Suite));
    QObject owner;
    QProcess* first = startChild(file(), QStringLiteral("first "), &owner);
    QProcess* second = startChild(file(), QStringLiteral("second "), &owner);
    // These writes run while both children write to the same file, so three processes interleave
    // their read-modify-write steps.
    for (int i = 0; i < ConcurrentWrites; ++i)
        ASSERT_TRUE(store.writeValue(Suite, QStringLiteral("parent ") + QString::number(i), RegistryValue::fromText(QString::number(i))));
    for (QProcess* child : {first, second}) {
        ASSERT_TRUE(child->waitForFinished(120000));
        ASSERT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
    }
    // All 120 values must be present. A write that replaced the file using stale content would
    // drop another writer's values and break this count.
    EXPECT_EQ(store.values(Suite).size(), 3 * ConcurrentWrites);
    for (const char* tag : {"parent ", "first ", "second "})
        for (int i = 0; i < ConcurrentWrites; ++i)
            EXPECT_EQ(store.readValue(Suite, QLatin1String(tag) + QString::number(i)).text, QString::number(i)) << tag << i;
}

} // namespace
