// Compaction, repair and structure upgrades keep every row; a compaction that fails
// leaves the original file as it was; an index limited by a condition reaches a file made
// before indexes could have one.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/dao/dao_test_support.h"
#include "platform/dao/sql_functions.h"

using namespace dao;
using namespace dao::testing;

namespace {

// Hashes the whole file with SHA-256 so a test can tell whether any byte changed; a file that
// cannot be opened gives an empty array, which equals only another unreadable file's result.
QByteArray digest(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

class MaintenanceTest : public DaoTest {
protected:
    // Lists the Symbol column of swkon in Indkon order through a snapshot, so two calls on the
    // same rows give the same list to compare.
    QStringList symbols(Database db)
    {
        QStringList list;
        for (Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Symbol FROM swkon ORDER BY Indkon"), RecordsetType::Snapshot);
             !rs.Eof(); rs.MoveNext())
            list << rs.value(QStringLiteral("Symbol")).toString();
        return list;
    }
};

TEST_F(MaintenanceTest, CompactionKeepsRowsAndPassword)
{
    const QString source = createSample(QStringLiteral("firma.mdb"), QStringLiteral("haslo"));
    {
        Database db = dbEngine().defaultWorkspace().OpenDatabase(source, false, false, QStringLiteral("haslo"));
        dbEngine().defaultWorkspace().BeginTrans();
        for (int i = 0; i < 200; ++i)
            db.Execute(QStringLiteral("INSERT INTO swjed (Indjed) VALUES (?)"), dbFailOnError, {vb::Variant(QString::number(i))});
        // With '*' read as the wildcard, the inserted values that start with 1 (1, 10–19 and
        // 100–199) are 111 rows, so 89 of the 200 stay; the count of 90 below also includes the
        // rows the sample already had.
        db.Execute(QStringLiteral("DELETE FROM swjed WHERE Indjed LIKE '1*'"));
        dbEngine().defaultWorkspace().CommitTrans();
        db.Close();
    }
    const QByteArray before = digest(source);
    const QString target = path(QStringLiteral("po defrag.mdb"));
    // A wrong password is refused before any copy is written, so the same target name is still
    // free for the next call.
    EXPECT_EQ(errorOf([&] { dbEngine().CompactDatabase(source, target, QStringLiteral("zle")); }), err::WrongPassword);
    dbEngine().CompactDatabase(source, target, QStringLiteral("haslo"));
    // Compacting to another path leaves the source byte for byte as it was.
    EXPECT_EQ(digest(source), before);
    // The target now exists and is a different file from the source, so the call is refused before
    // the lock is taken.
    EXPECT_EQ(errorOf([&] { dbEngine().CompactDatabase(source, target, QStringLiteral("haslo")); }), err::DatabaseExists);

    Workspace ws = dbEngine().defaultWorkspace();
    // The copy carries the stored verifier along with the rows, so it asks for the same password.
    EXPECT_EQ(errorOf([&] { ws.OpenDatabase(target); }), err::WrongPassword);
    Database copy = ws.OpenDatabase(target, false, false, QStringLiteral("haslo"));
    EXPECT_EQ(symbols(copy), (QStringList{QStringLiteral("ABC"), QStringLiteral("ZET")}));
    // Execute returns the number of rows touched, so an update that changes nothing counts the
    // rows of swjed.
    EXPECT_EQ(copy.Execute(QStringLiteral("UPDATE swjed SET Nazwa = Nazwa")), 90);
    EXPECT_EQ(copy.TableDefs(QStringLiteral("swkon")).field(QStringLiteral("Nazwa"))->size, 40);
    // Field sizes and the relation that guards swgko survive the copy.
    EXPECT_EQ(errorOf([&] { copy.Execute(QStringLiteral("DELETE FROM swgko")); }), err::RelatedRecordsExist);
    copy.Close();

    // In place, as the maintenance commands may ask for; the file keeps its permissions.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(target, ownerOnly));
    dbEngine().CompactDatabase(target, target, QStringLiteral("haslo"));
    // Qt adds ReadUser and WriteUser for the current user's own access, so they are masked off
    // before the owner bits are compared.
    EXPECT_EQ(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
    EXPECT_EQ(symbols(ws.OpenDatabase(target, false, false, QStringLiteral("haslo"))), (QStringList{QStringLiteral("ABC"), QStringLiteral("ZET")}));
}

TEST_F(MaintenanceTest, FailedCompactionLeavesTheOriginalUntouched)
{
    const QString source = createSample();
    const QByteArray before = digest(source);
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    // The target's folder does not exist, so the temporary file beside it cannot be made; the test
    // only asks that some error is raised.
    EXPECT_NE(errorOf([&] { dbEngine().CompactDatabase(source, path(QStringLiteral("brak/kopia.mdb"))); }), 0);
    EXPECT_EQ(digest(source), before);
    // Hidden files are listed too, so a temporary or journal left behind would show up here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    EXPECT_EQ(symbols(openSample()), (QStringList{QStringLiteral("ABC"), QStringLiteral("ZET")}));
}

TEST_F(MaintenanceTest, RepairKeepsRows)
{
    createSample();
    // An undamaged file needs no salvage, and the path given for the old copy is left unwritten.
    const RepairReport report = dbEngine().RepairDatabase(path(), path(QStringLiteral("przed.mdb")));
    EXPECT_FALSE(report.salvaged);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("przed.mdb"))));
    EXPECT_EQ(symbols(openSample()), (QStringList{QStringLiteral("ABC"), QStringLiteral("ZET")}));
    // The same repair is now refused with FileInUse, after the file was opened through openSample
    // above.
    EXPECT_EQ(errorOf([&] { dbEngine().RepairDatabase(path(), path(QStringLiteral("przed.mdb"))); }), err::FileInUse);
}

TEST_F(MaintenanceTest, RepairRebuildsADamagedFileFromWhatCanBeRead)
{
    createSample();
    int indexPage = 0;
    {
        Database db = openSample(true);
        dbEngine().defaultWorkspace().BeginTrans();
        // Three hundred rows make the Symbol index large enough that its root page is a page of
        // its own.
        for (int i = 0; i < 300; ++i)
            db.Execute(QStringLiteral("INSERT INTO swkon (Symbol, Nazwa) VALUES (?, 'x')"), dbFailOnError,
                       {vb::Variant(QStringLiteral("S%1").arg(i))});
        dbEngine().defaultWorkspace().CommitTrans();
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'zz_ix_swkon_Symbol'"),
                                        RecordsetType::Snapshot);
        indexPage = rs.Fields(0).Value().toLong();
    }
    // Closes every connection the engine holds, so the bytes written below are not overwritten by
    // a cached page.
    dbEngine().reset();
    ASSERT_GT(indexPage, 1);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so with 4096-byte pages the root page starts at (page − 1) ×
    // 4096.
    file.seek(qint64(indexPage - 1) * 4096);
    file.write(QByteArray(4096, '\x5a'));
    file.close();

    // Owner-only permissions let the test check that the rebuilt file keeps them.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray damaged = digest(path());
    const RepairReport report = dbEngine().RepairDatabase(path(), path(QStringLiteral("przed.mdb")));
    EXPECT_TRUE(report.salvaged);
    for (const RepairedTable& table : report.tables)
        EXPECT_EQ(table.after, table.before) << table.name.toStdString(); // an index loses no rows
    Database db = openSample();
    // 300 inserted rows plus the two sample rows ABC and ZET make 302.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'ok'")), 302);
    // The rebuilt unique index still refuses 's1' beside the existing 'S1', so its comparison
    // ignores case.
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("INSERT INTO swkon (Symbol, Nazwa) VALUES ('s1', 'y')")); }), err::DuplicateKey);
    // The old copy kept at the given path holds the damaged bytes unchanged.
    EXPECT_EQ(digest(path(QStringLiteral("przed.mdb"))), damaged);
    EXPECT_EQ(QFileInfo(path()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner); // a salvage turned 0600 into 0644
}

TEST_F(MaintenanceTest, StructureUpgradeAddsFieldsIndexesAndRelationsKeepingRows)
{
    createSample();
    Database shared = openSample();
    // Changing a table's structure needs the database opened exclusively.
    EXPECT_EQ(errorOf([&] { shared.addField(QStringLiteral("swkon"), {QStringLiteral("Nowe"), DataType::Long}); }),
              err::ExclusiveNeeded);
    shared.Close();

    Database db = openSample(true);
    db.addField(QStringLiteral("swkon"), {QStringLiteral("Email"), DataType::Text, 50});
    FieldDef flag{QStringLiteral("Vip"), DataType::Boolean, 0, false, true};
    flag.defaultValue = QStringLiteral("False");
    db.addField(QStringLiteral("swkon"), flag);
    // A Required field without a default cannot be filled in for the existing rows.
    EXPECT_EQ(errorOf([&] { db.addField(QStringLiteral("swkon"), {QStringLiteral("Kod"), DataType::Text, 10, false, true}); }),
              err::RequiredField);
    db.createIndex(QStringLiteral("swkon"), {QStringLiteral("Nazwa"), {QStringLiteral("Nazwa")}});
    // The unique index can be made, so the sample rows hold distinct Indgko values; setting them
    // all to 1 then breaks it.
    EXPECT_EQ(errorOf([&] { db.createIndex(QStringLiteral("swkon"), {QStringLiteral("Uniq"), {QStringLiteral("Indgko")}, false, true}); }), 0);
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("UPDATE swkon SET Indgko = 1")); }), err::DuplicateKey);
    // An index taken away is gone from the file and its description, and one of its name may
    // be made anew with other fields.
    db.deleteIndex(QStringLiteral("swkon"), QStringLiteral("uniq"));
    EXPECT_EQ(db.TableDefs(QStringLiteral("swkon")).index(QStringLiteral("Uniq")), nullptr);
    db.createIndex(QStringLiteral("swkon"), {QStringLiteral("Uniq"), {QStringLiteral("Indgko"), QStringLiteral("Nazwa")}});
    EXPECT_EQ(db.TableDefs(QStringLiteral("swkon")).index(QStringLiteral("Uniq"))->fields.size(), 2);
    // The new index was given no unique flag, so it does not take that flag from the old index of
    // the same name.
    EXPECT_FALSE(db.TableDefs(QStringLiteral("swkon")).index(QStringLiteral("Uniq"))->unique);
    EXPECT_EQ(errorOf([&] { db.deleteIndex(QStringLiteral("swkon"), QStringLiteral("Brak")); }), err::ItemNotFound);
    // The primary key is not reachable through deleteIndex.
    EXPECT_EQ(errorOf([&] { db.deleteIndex(QStringLiteral("swkon"), QStringLiteral("PrimaryKey")); }), err::ItemNotFound);

    TableDef prices{QStringLiteral("swcen"),
                    {{QStringLiteral("Indcen"), DataType::Long, 0, true},
                     {QStringLiteral("Indkon"), DataType::Long},
                     {QStringLiteral("Cena"), DataType::Currency}},
                    {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indcen")}, true, true}}};
    db.createTable(prices);
    db.Execute(QStringLiteral("INSERT INTO swcen (Indkon, Cena) VALUES (1, 5)"));
    db.createRelation({QStringLiteral("swkonswcen"), QStringLiteral("swkon"), {QStringLiteral("Indkon")},
                       QStringLiteral("swcen"), {QStringLiteral("Indkon")}, true});
    EXPECT_EQ(errorOf([&] { db.createTable(prices); }), err::TableExists);
    // The Nazwa index made above is not unique, and the relation on Nazwa is still refused.
    EXPECT_EQ(errorOf([&] { db.createRelation({QStringLiteral("bez"), QStringLiteral("swkon"), {QStringLiteral("Nazwa")},
                                              QStringLiteral("swcen"), {QStringLiteral("Indkon")}}); }),
              err::RelationWithoutIndex);

    EXPECT_EQ(symbols(db), (QStringList{QStringLiteral("ABC"), QStringLiteral("ZET")}));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE Indkon = 1"));
    EXPECT_EQ(rs.value(QStringLiteral("Vip")), vb::Variant(false));
    EXPECT_EQ(rs.Fields(QStringLiteral("Email")).Size(), 50);
    const TableDef kon = db.TableDefs(QStringLiteral("swkon"));
    // New fields are added after the existing ones.
    EXPECT_EQ(kon.fields.back().name, QStringLiteral("Vip"));
    EXPECT_TRUE(kon.field(QStringLiteral("Vip"))->required);
    // The sample's own relation plus the one made above.
    EXPECT_EQ(db.Relations().size(), 2u);
    // The new relation deletes prices with their contractor; the old one still holds.
    db.Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = 1"));
    // Returns 0 because the only price row was deleted together with contractor 1.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swcen SET Cena = 1")), 0);
    // No swkon row has Indkon 42.
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("INSERT INTO swcen (Indkon) VALUES (42)")); }), err::RelatedRecordRequired);
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("DELETE FROM swgko")); }), err::RelatedRecordsExist);
}

// The first text column of every row `sql` gives on the file at `file`, read past the
// database layer.
QStringList rawTexts(const QString& file, const char* sql)
{
    // Reads the last column of each row the statement gives, not the first. Success with no rows
    // returns an empty list, and a statement that cannot be prepared gives one "error: " entry.
    QStringList texts;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // Registers the engine's SQL functions on this bare connection, so schema entries that use
        // them can be read and run.
        registerJetExtensions(raw);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, sqlite3_column_count(stmt) - 1)));
        else
            texts << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(raw));
        // sqlite3_finalize and sqlite3_close_v2 do nothing when given a null pointer, so the
        // failure paths need no checks of their own.
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(raw);
    return texts;
}

TEST_F(MaintenanceTest, AConditionalIndexReachesAFileMadeBeforeIndexConditions)
{
    createSample();
    // The index metadata as files made before conditions hold it.
    ASSERT_EQ(rawTexts(path(), "ALTER TABLE zz_meta_indexes DROP COLUMN cond"), QStringList());
    {
        Database db = openSample(true);
        ASSERT_NE(db.TableDefs(QStringLiteral("swkon")).index(QStringLiteral("PrimaryKey")), nullptr);
        // The engine must extend the older metadata before it can record the condition "Aktywny =
        // 0".
        db.createIndex(QStringLiteral("swkon"),
                       {QStringLiteral("Nieaktywni"), {QStringLiteral("Indgko")}, false, false, QStringLiteral("Aktywny = 0")});
        db.Close();
    }
    Database db = openSample();
    const IndexDef* index = db.TableDefs(QStringLiteral("swkon")).index(QStringLiteral("Nieaktywni"));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->where, QStringLiteral("Aktywny = 0"));
    EXPECT_TRUE(db.TableDefs(QStringLiteral("swkon")).index(QStringLiteral("PrimaryKey"))->where.isEmpty());
    db.Close();
    const QStringList made = rawTexts(path(), "SELECT sql FROM sqlite_master WHERE name = 'zz_ix_swkon_Nieaktywni'");
    ASSERT_EQ(made.size(), 1);
    // The condition becomes the WHERE clause of a partial index in the file's schema.
    EXPECT_TRUE(made.front().endsWith(QStringLiteral(" WHERE Aktywny = 0"))) << made.front().toStdString();
    // SQLite's planner uses a partial index only when the query's WHERE implies the index
    // condition, and this query does.
    const QStringList plan = rawTexts(path(), "EXPLAIN QUERY PLAN DELETE FROM swkon WHERE Indgko = 1 And Aktywny = 0");
    EXPECT_TRUE(plan.join(' ').contains(QStringLiteral("zz_ix_swkon_Nieaktywni"))) << plan.join(' ').toStdString();
}

} // namespace
