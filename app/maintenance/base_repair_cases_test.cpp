// The repair of a file damaged in one chosen page: in a table's data, in an index, in the
// list of tables and in the last page of the file. Each case must end with every row that
// can still be read kept, the structure and the file's version numbers complete, the
// password still guarding it, the damaged original beside it, and the program able to open
// the file again.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/maintenance/base_repair.h"
#include "app/maintenance/maintenance_test_support.h"
#include "creator/testdb/test_database.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/sql_functions.h"

using namespace zz;
using namespace zz::testing;

namespace {

const QStringList FilledTables{QStringLiteral("dbpar"), QStringLiteral("swgko"), QStringLiteral("swjed"),
                               QStringLiteral("swksp")};

// One read of a file made with the plain SQLite library and the program's collation.
struct Sqlite {
    explicit Sqlite(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        dao::registerJetExtensions(db); // the collation of every text column
    }
    ~Sqlite() { sqlite3_close_v2(db); }
    qint64 number(const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        qint64 value = -1;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    }
    QStringList texts(const QString& sql)
    {
        QStringList list;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                list << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return list;
    }
    sqlite3* db = nullptr;
};

constexpr int PageSize = 4096;

QByteArray pageOf(const QString& path, qint64 page)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek((page - 1) * PageSize))
        return {};
    return file.read(PageSize);
}

// A child of the interior b-tree page `page` (its cell `index`; -1 the right-most).
qint64 childOf(const QString& path, qint64 page, int index)
{
    const QByteArray data = pageOf(path, page);
    const int header = page == 1 ? 100 : 0;
    if (data.size() != PageSize || (data.at(header) != 0x05 && data.at(header) != 0x02))
        return 0;
    if (index < 0)
        return qFromBigEndian<quint32>(data.constData() + header + 8);
    const quint16 cell = qFromBigEndian<quint16>(data.constData() + header + 12 + 2 * index);
    return qFromBigEndian<quint32>(data.constData() + cell);
}

void damagePage(const QString& path, qint64 page)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * PageSize));
    // The page header and its first cell pointers go; the rest keeps its bytes.
    file.write(QByteArray(64, '\xA5'));
}

enum class Damage { DataPage, IndexPage, SchemaPage, LastPage };

struct RepairCase {
    const char* name;
    Damage damage;
};

class FilledDatabaseTest : public MaintenanceTest {
protected:
    // Replaces the current database by one of the suite with a few hundred rows in four
    // tables, protected by the test password.
    void makeFilledDatabase()
    {
        BaseDisconnect();
        const QString made = makeTestDatabase();
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(made, path));
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
        dao::Database db = ws.OpenDatabase(path, true, false);
        ws.BeginTrans();
        for (int i = 0; i < 300; ++i) {
            const vb::Variant key(QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')));
            db.Execute(QStringLiteral("INSERT INTO dbpar (Indpar, Wartosc) VALUES (?, ?)"), dao::dbFailOnError,
                       {key, vb::Variant(QString(200, QLatin1Char('x')))});
            if (i < 200) {
                db.Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES (?)"), dao::dbFailOnError, {key});
                db.Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES (?, 'sztuka')"), dao::dbFailOnError, {key});
                db.Execute(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES (?, 'konto')"), dao::dbFailOnError, {key});
            }
        }
        ws.CommitTrans();
        db.NewPassword(QString(), MaintenancePassword);
        db.Close();
        ws.Close();
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    qint64 pageToDamage(Damage damage)
    {
        Sqlite file(path);
        switch (damage) {
        case Damage::DataPage:
            return childOf(path, file.number(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'dbpar'")), 3);
        case Damage::IndexPage:
            return file.number(QStringLiteral("SELECT max(rootpage) FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                              "'swksp'"));
        case Damage::SchemaPage:
            return childOf(path, 1, 1);
        case Damage::LastPage:
            return file.number(QStringLiteral("PRAGMA page_count"));
        }
        return 0;
    }
};

class RepairCasesTest : public FilledDatabaseTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairCasesTest, EveryReadableRowIsKeptAndTheFileOpens)
{
    makeFilledDatabase();
    QStringList structure;
    qint64 version = 0, sequence = 0;
    {
        Sqlite file(path);
        structure = file.texts(QStringLiteral("SELECT type || ' ' || name FROM sqlite_master ORDER BY 1"));
        version = file.number(QStringLiteral("PRAGMA user_version"));
        sequence = file.number(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'swgko'"));
    }
    ASSERT_EQ(sequence, 200);
    const qint64 page = pageToDamage(GetParam().damage);
    ASSERT_GT(page, 1);
    damagePage(path, page);
    const QByteArray damaged = fileHash(path);

    prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie próba naprawy bazy danych baza.mdb."), ui::vbYes);
    prompts.expectMessageStartingWith(QStringLiteral("Baza: baza.mdb była uszkodzona i została odtworzona z danych, które "
                                                     "udało się odczytać."),
                                      ui::vbOK);
    BaseReapir(path);
    EXPECT_TRUE(errors.reports().empty());
    ASSERT_TRUE(BaseConnected()) << "the program opens the repaired file";
    BaseDisconnect();
    dao::dbEngine().reset();

    const QString message = prompts.shown().back().text;
    EXPECT_TRUE(message.endsWith(QStringLiteral("Pierwotna wersja bazy została zachowana w pliku: ")
                                 + repairKeptOriginal(path) + QStringLiteral(".")))
        << message.toStdString();
    EXPECT_EQ(fileHash(repairKeptOriginal(path)), damaged);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(QFileInfo(repairKeptOriginal(path)).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath())
                    .entryList({QStringLiteral(".baza.mdb.zz-*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());

    Sqlite file(path);
    EXPECT_EQ(file.texts(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(file.texts(QStringLiteral("SELECT type || ' ' || name FROM sqlite_master ORDER BY 1")).join(QLatin1Char('\n')).toStdString(),
              structure.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(file.number(QStringLiteral("PRAGMA user_version")), version);
    // The rows of each table: all of them, except in a table one of whose pages was lost;
    // such a table loses the rows of that page only, and the message names its loss.
    const QList<qint64> full{300, 200, 200, 200};
    for (qsizetype i = 0; i < FilledTables.size(); ++i) {
        const QString& table = FilledTables.at(i);
        const qint64 rows = file.number(QStringLiteral("SELECT count(*) FROM ") + table);
        if (rows == full.at(i))
            continue;
        EXPECT_TRUE(GetParam().damage == Damage::DataPage || GetParam().damage == Damage::LastPage
                    || GetParam().damage == Damage::SchemaPage)
            << table.toStdString() << " lost rows";
        if (GetParam().damage != Damage::SchemaPage) {
            EXPECT_GE(rows, full.at(i) - PageSize / 40) << table.toStdString();
        }
        EXPECT_TRUE(message.contains(QStringLiteral("tabela ") + table + QLatin1Char(':'))) << message.toStdString();
    }
    if (GetParam().damage == Damage::DataPage) {
        EXPECT_LT(file.number(QStringLiteral("SELECT count(*) FROM dbpar")), 300);
    }
    if (GetParam().damage == Damage::IndexPage) {
        EXPECT_TRUE(message.contains(QStringLiteral("Wszystkie wiersze zostały odczytane."))) << message.toStdString();
    }
    if (file.number(QStringLiteral("SELECT count(*) FROM swgko")) == 200) {
        EXPECT_EQ(file.number(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'swgko'")), 200);
    }
    EXPECT_EQ(maintenanceRowCount(path, MaintenancePassword), file.number(QStringLiteral("SELECT count(*) FROM dbpar")));
}

INSTANTIATE_TEST_SUITE_P(Pages, RepairCasesTest,
                         ::testing::Values(RepairCase{"DataPage", Damage::DataPage},
                                           RepairCase{"IndexPage", Damage::IndexPage},
                                           RepairCase{"SchemaPage", Damage::SchemaPage},
                                           RepairCase{"LastPage", Damage::LastPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pages of the list of tables: the children of the first page's b-tree, its right-most
// last.
QList<qint64> schemaPages(const QString& path)
{
    QList<qint64> pages;
    for (int i = 0; const qint64 page = childOf(path, 1, i); ++i)
        if (i < qFromBigEndian<quint16>(pageOf(path, 1).constData() + 103))
            pages << page;
        else
            break;
    pages << childOf(path, 1, -1);
    return pages;
}

// A file whose list of tables cannot be read at all, or whose table of programs (the
// structure's own description of what the file is for) went with a damaged page, cannot be
// made whole: the repair says so in words, saves nothing and installs nothing; the original
// stays the database file, exactly as it was.
class UnreadableStructureTest : public FilledDatabaseTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(UnreadableStructureTest, NothingIsSavedOrInstalledAndTheUserIsToldWhy)
{
    makeFilledDatabase();
    const QList<qint64> pages = schemaPages(path);
    ASSERT_GE(pages.size(), 3);
    if (GetParam().damage == Damage::SchemaPage) {
        // The page holding the definition of dbprg.
        const auto holding = std::find_if(pages.begin(), pages.end(),
                                          [&](qint64 page) { return pageOf(path, page).contains("tabledbprgdbprg"); });
        ASSERT_NE(holding, pages.end());
        damagePage(path, *holding);
    } else {
        for (const qint64 page : pages)
            damagePage(path, page);
    }
    const QByteArray damaged = fileHash(path);
    const QStringList filesBefore = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);

    prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie próba naprawy bazy danych baza.mdb."), ui::vbYes);
    prompts.expectMessage(QStringLiteral("Nie udało się odczytać struktury bazy: baza.mdb, więc nie można było odzyskać "
                                         "z niej żadnych danych. Baza pozostała bez zmian."),
                          ui::vbOK, ui::vbExclamation);
    // That message alone: no attempt to open the file again, so neither the engine's error
    // nor a second failure after it.
    BaseReapir(path);
    const QStringList labels = reportedLabels();
    EXPECT_TRUE(labels.isEmpty()) << labels.join(", ").toStdString();
    EXPECT_FALSE(BaseConnected());
    EXPECT_EQ(fileHash(path), damaged);
    EXPECT_FALSE(QFileInfo::exists(repairKeptOriginal(path)));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(Damage, UnreadableStructureTest,
                         ::testing::Values(RepairCase{"EveryPageOfTheListOfTables", Damage::DataPage},
                                           RepairCase{"ThePageOfTheTableOfPrograms", Damage::SchemaPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that does not open at all (its list of tables damaged) cannot become the current
// database; the repair offered from the failed open reaches it all the same.
class DamagedOpenTest : public FilledDatabaseTest {};

TEST_F(DamagedOpenTest, TheRepairReachesAFileThatDoesNotOpen)
{
    makeFilledDatabase();
    damagePage(path, pageToDamage(Damage::SchemaPage));
    const auto opens = [&] {
        try {
            maintenanceRowCount(path, MaintenancePassword);
            return true;
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.number(), dao::err::CannotOpen);
            return false;
        }
    };
    ASSERT_FALSE(opens());
    EXPECT_FALSE(BaseConnect(path, MaintenancePassword, false, false));
    errors.clear();

    // A user of the session who is no administrator may not.
    setCurrentUser(QStringLiteral("KS"), QStringLiteral("Księgowa"), false, RightsEdit);
    prompts.expectMessage(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbOK);
    EXPECT_FALSE(BaseRepairDamaged(path));
    // Nobody logged in yet (the program starting): asked, and declined.
    resetCurrentUser();
    prompts.expectMessage(QStringLiteral("Wykonana zostanie próba naprawy bazy danych baza.mdb. Naprawić bazę danych?"),
                          ui::vbNo);
    EXPECT_FALSE(BaseRepairDamaged(path));
    EXPECT_FALSE(opens());

    prompts.expectMessage(QStringLiteral("Wykonana zostanie próba naprawy bazy danych baza.mdb. Naprawić bazę danych?"),
                          ui::vbYes);
    prompts.expectMessageStartingWith(QStringLiteral("Baza: baza.mdb była uszkodzona"), ui::vbOK);
    EXPECT_TRUE(BaseRepairDamaged(path));
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(opens());
    EXPECT_TRUE(BaseConnect(path, MaintenancePassword, false, false));
    EXPECT_TRUE(QFileInfo::exists(repairKeptOriginal(path)));
}

} // namespace
