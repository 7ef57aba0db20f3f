// Test support for the card-file framework: a database holding one small table "tkon", a
// card file, a picker and an editor over it, and a receiver of the picker's callback.
// Included by the *_test.cpp files only.
#pragma once
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/cardfile/card_file_window.h"
#include "app/database/current_user.h"
#include "app/database/database_test_support.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_editor_window.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_picker_window.h"
#include "app/cardfile/kar_sum_card_file.h"
#include "app/shell/window_registry.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"

namespace zz::testing {

// A cell as a failure prints it: "<Null>" apart from an empty text.
inline QString cellText(const vb::Variant& v)
{
    return v.isNull() ? QStringLiteral("<Null>") : v.toString();
}

// The schema of each test database: indkon is the primary key, and symbol has its own index, which
// the finder tests use to look rows up by a field many rows share.
inline dao::TableDef tkonTable()
{
    dao::TableDef t;
    t.name = QStringLiteral("tkon");
    t.fields = {{QStringLiteral("indkon"), dao::DataType::Long, 0, true, true},
                {QStringLiteral("symbol"), dao::DataType::Text, 20},
                {QStringLiteral("nazwa"), dao::DataType::Text, 50},
                {QStringLiteral("kwota"), dao::DataType::Double},
                {QStringLiteral("notatka"), dao::DataType::Memo}};
    t.indexes = {{QStringLiteral("PrimaryKey"), {QStringLiteral("indkon")}, true, true},
                 {QStringLiteral("symbol"), {QStringLiteral("symbol")}}};
    return t;
}

// The trailing "WHERE 1 = 1 " lets conditions be appended with AND. The select columns 1 to 5 are
// indkon, symbol, nazwa, kwota and notatka, which is what the ORDER BY numbers in the tests refer
// to: "3" sorts by nazwa.
inline const QString TkonSelect =
    QStringLiteral("SELECT tkon.indkon, tkon.symbol, tkon.nazwa, tkon.kwota, tkon.notatka FROM tkon WHERE 1 = 1 ");

class TestEditor : public KarEditorWindow {
public:
    TestEditor() : KarEditorWindow(QStringLiteral("dokTEST"), QStringLiteral("Test")), nazwa(new QLineEdit(this))
    {
        nazwa->setObjectName(QStringLiteral("txtNazwa"));
    }
    QLineEdit* nazwa;
    // Counts the calls to loadRecord, so a test can check how often the editor read a record.
    int loads = 0;

protected:
    // Reads only the name of the row `key`; a key with no row leaves the field empty.
    void loadRecord(qint32 key) override
    {
        ++loads;
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT nazwa FROM tkon WHERE indkon = ?"),
                                                   dao::RecordsetType::Snapshot, 0, {vb::Variant(key)});
        nazwa->setText(rs.Eof() ? QString() : rs.Fields(0).Value().toString());
        rs.Close();
    }
    // In "Nowy" mode, the text is written as both symbol and nazwa, and the largest indkon is
    // reported back through `key` as the new row's key. In any other mode, the row `key` gets the
    // new name. Both modes always report success.
    bool writeRecord(const QString& mode, qint32& key) override
    {
        if (mode == QLatin1String("Nowy")) {
            BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES (?, ?)"), dao::dbFailOnError,
                             {vb::Variant(nazwa->text()), vb::Variant(nazwa->text())});
            dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT max(indkon) FROM tkon"),
                                                       dao::RecordsetType::Snapshot);
            key = rs.Fields(0).Value().toLong();
            rs.Close();
        } else {
            BaseDb().Execute(QStringLiteral("UPDATE tkon SET nazwa = ? WHERE indkon = ?"), dao::dbFailOnError,
                             {vb::Variant(nazwa->text()), vb::Variant(key)});
        }
        return true;
    }
};

class TestCardFile : public KarCardFile {
public:
    TestCardFile() : KarCardFile(QStringLiteral("karTEST"), QStringLiteral("Testy"), QStringLiteral("Testy"))
    {
        symbol = new QLineEdit(this);
        symbol->setObjectName(QStringLiteral("txtSymbol"));
        setBaseQuery(TkonSelect);
        setColumns({QStringLiteral("Nr"), QStringLiteral("Symbol"), QStringLiteral("Nazwa"), QStringLiteral("Kwota"),
                    QStringLiteral("Notatka")},
                   {QString(), QString(), QString(), QStringLiteral("0.00"), QString()});
        setFilterFields({{QStringLiteral("tkon.symbol"), KarFieldType::Text},
                         {QStringLiteral("tkon.nazwa"), KarFieldType::Text},
                         {QStringLiteral("tkon.kwota"), KarFieldType::Number}});
        setKeyField(QStringLiteral("indkon"));
        // The list returns to indkon descending, so the newest rows stand first.
        setResetOrder(QStringLiteral("1 DESC"));
        addQuickText(symbol, QStringLiteral("Symbol = "), QStringLiteral("tkon.symbol"));
        setEditor(QStringLiteral("dokTEST"), [] { return new TestEditor; });
        // The confirmation quotes the grid value in column 2 of the current row.
        setDelete(QStringLiteral("tkon"), QStringLiteral("indkon"), [this]() -> QString {
            return QStringLiteral("Rekord: ") + grid()->cellValue(grid()->currentRow(), 2).toString()
                + QStringLiteral(" zostanie usunięty. Usunąć?");
        });
        registerWindow(this);
    }
    QLineEdit* symbol;
};

// The same list with a sum bar: a count under "Nr" and the sum of "Kwota".
class TestSumCardFile : public KarSumCardFile {
public:
    TestSumCardFile() : KarSumCardFile(QStringLiteral("karTESTSUM"), QStringLiteral("Testy sumy"), QStringLiteral("Testy"))
    {
        setBaseQuery(TkonSelect);
        setColumns({QStringLiteral("Nr"), QStringLiteral("Symbol"), QStringLiteral("Nazwa"), QStringLiteral("Kwota"),
                    QStringLiteral("Notatka")},
                   {QString(), QString(), QString(), QStringLiteral("0.00"), QString()});
        setFilterFields({{QStringLiteral("tkon.kwota"), KarFieldType::Number}});
        setKeyField(QStringLiteral("indkon"));
        // One output per grid column, in the grid's order: the count under Nr, the sum of kwota
        // under Kwota, and Null under the others.
        setSumsSelect(QStringLiteral("SELECT count(*), null, null, sum(tkon.kwota), null FROM tkon WHERE 1 = 1 "));
        registerWindow(this);
    }
};

class TestPicker : public KarPickerWindow {
public:
    TestPicker()
        : KarPickerWindow(QStringLiteral("dajTEST"), QStringLiteral("Wpisz test"), QStringLiteral("Testy"),
                          QStringLiteral("TEST"), QStringLiteral("tkon"), QStringLiteral("indkon"))
    {
        setBaseQuery(TkonSelect);
        setColumns({QStringLiteral("Nr"), QStringLiteral("Symbol"), QStringLiteral("Nazwa"), QStringLiteral("Kwota"),
                    QStringLiteral("Notatka")});
        setKeyField(QStringLiteral("indkon"));
        registerWindow(this);
    }
};

// A database with `rows` rows: symbol "S001"..., nazwa "Nazwa 001"..., kwota = row number.
class KarTest : public DatabaseTest {
protected:
    // The database starts with an empty tkon table; rows come from addRows or from a subclass's
    // own SetUp. It is created and closed in its own scope before BaseConnect opens it by its
    // path.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Registers Recordset with Qt's meta-type system, so its values can be carried where Qt
        // needs a registered type, such as queued signals.
        qRegisterMetaType<dao::Recordset>();
        const QString path = dir.filePath(QStringLiteral("firma.mdb"));
        {
            dao::Database db = dao::dbEngine().defaultWorkspace().CreateDatabase(path);
            db.createTable(tkonTable());
            db.Close();
        }
        ASSERT_TRUE(BaseConnect(path, QString(), false, false));
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
    }
    // Inserts every row in one transaction. Row i gets a zero-padded number at least three digits
    // wide: i = 7 gives symbol "S007", nazwa "Nazwa 007" and kwota 7.0. `from` lets a second call
    // continue the numbering. From 1000 on the number has four digits, so the order of symbol
    // texts no longer follows the order of the numbers.
    void addRows(int count, int from = 1)
    {
        BaseWs().BeginTrans();
        for (int i = from; i < from + count; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa, kwota) VALUES (?, ?, ?)"),
                             dao::dbFailOnError,
                             {vb::Variant(QStringLiteral("S") + n), vb::Variant(QStringLiteral("Nazwa ") + n),
                              vb::Variant(double(i))});
        }
        BaseWs().CommitTrans();
    }
};

} // namespace zz::testing
