// Recordsets, fields, statements and transactions over the sample database.
#include <gtest/gtest.h>

#include "platform/dao/dao_test_support.h"
#include "platform/vb/dates.h"

using namespace dao;
using namespace dao::testing;

namespace {

// Fixture: SetUp runs before each test, so each test gets its own `db` from openSample, opened
// after createSample has run.
class DatabaseTest : public DaoTest {
protected:
    void SetUp() override
    {
        // createSample runs first because openSample opens the sample that it sets up.
        createSample();
        db = openSample();
    }
    // The database every test works on; ClosedObjectsRaise3420 closes it partway through its test.
    Database db;
};

// The sample has two rows: Indkon 1 "ABC" (Nazwa "Abacus") and Indkon 2 "ZET". Ordering by Symbol
// puts ABC first, so the first reads come from Indkon 1.
TEST_F(DatabaseTest, SnapshotReadsTypedValuesAndColumnRules)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon ORDER BY symbol"), RecordsetType::Snapshot);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    // Field names are found regardless of case: "INDKON", "aktywny" and "nazwa" all reach their
    // columns, while Name() below gives back the stored spelling "Nazwa".
    EXPECT_EQ(rs.Fields(QStringLiteral("INDKON")).Value(), vb::Variant(std::int32_t(1)));
    EXPECT_EQ(rs.value(QStringLiteral("aktywny")), vb::Variant(true));
    // Currency holds a count of ten-thousandths, so raw 105000 is 10.5.
    EXPECT_EQ(rs.value(QStringLiteral("Cena")), vb::Variant(vb::Currency::fromRaw(105000)));
    // Datazap of this row reads as Null, not as an empty or zero date.
    EXPECT_TRUE(rs.value(QStringLiteral("Datazap")).isNull());

    Field name = rs.Fields(QStringLiteral("nazwa"));
    EXPECT_EQ(name.Name(), QStringLiteral("Nazwa"));
    EXPECT_EQ(name.Type(), DataType::Text);
    EXPECT_EQ(name.Size(), 40);
    EXPECT_EQ(name.SourceTable(), QStringLiteral("swkon"));
    EXPECT_TRUE(name.Required());
    EXPECT_FALSE(name.AllowZeroLength());
    EXPECT_EQ(name.ValidationText(), QStringLiteral("Nazwa kontrahenta"));
    EXPECT_TRUE(rs.Fields(QStringLiteral("Uwagi")).AllowZeroLength());

    // Each column's type is checked against its declared type; the streamed field name shows which
    // entry failed.
    const std::pair<const char*, DataType> types[] = {
        {"Indkon", DataType::Long}, {"Aktywny", DataType::Boolean}, {"Cena", DataType::Currency},
        {"Ilosc", DataType::Single}, {"Waga", DataType::Double}, {"Poziom", DataType::Byte},
        {"Rok", DataType::Integer}, {"Datazap", DataType::Date}, {"Uwagi", DataType::Memo},
        {"Logo", DataType::LongBinary}};
    for (const auto& [field, type] : types)
        EXPECT_EQ(rs.Fields(QString::fromLatin1(field)).Type(), type) << field;
    // Fields also takes a zero-based ordinal; column 0 of SELECT * is Indkon.
    EXPECT_EQ(rs.Fields(0).Name(), QStringLiteral("Indkon"));
    // An unknown name raises ItemNotFound rather than giving back an empty field.
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("Brak")); }), err::ItemNotFound);

    rs.MoveNext();
    EXPECT_EQ(rs.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ZET")));
    EXPECT_EQ(rs.value(QStringLiteral("Aktywny")), vb::Variant(false));
    // Moving past the last row sets Eof and AbsolutePosition -1; reading a value or moving further
    // then raises NoCurrentRecord.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("Symbol")); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), err::NoCurrentRecord);
    // From Eof, three steps back: ZET, then ABC, then before the first row, which sets Bof.
    rs.MovePrevious();
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    // A snapshot cannot be edited, so Edit raises ReadOnly.
    EXPECT_EQ(errorOf([&] { rs.Edit(); }), err::ReadOnly);
}

// No row matches Indkon 0, so Bof and Eof are set together and even MoveFirst has no record to
// reach.
TEST_F(DatabaseTest, EmptyRecordsetIsAtBothEnds)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE indkon = 0"));
    EXPECT_TRUE(rs.Bof());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), err::NoCurrentRecord);
}

// A computed column takes its type from its operands. With Cena 10.5 and 2.25: Sum is 127500 raw
// (12.75), Cena * 2 on Indkon 1 is 210000 (21.0), and "ABC" & "-" & 1 gives Text "ABC-1".
TEST_F(DatabaseTest, ComputedColumnsHaveTypes)
{
    struct Case { const char* sql; DataType type; vb::Variant value; };
    const Case cases[] = {
        {"SELECT Count(*) AS n FROM swkon", DataType::Long, vb::Variant(std::int32_t(2))},
        {"SELECT Sum(Cena) AS s FROM swkon", DataType::Currency, vb::Variant(vb::Currency::fromRaw(127500))},
        {"SELECT Max(swkon.Cena) FROM swkon", DataType::Currency, vb::Variant(vb::Currency::fromRaw(105000))},
        {"SELECT Cena * 2 AS x FROM swkon ORDER BY Indkon", DataType::Currency, vb::Variant(vb::Currency::fromRaw(210000))},
        {"SELECT Symbol & '-' & Indkon AS t FROM swkon ORDER BY Indkon", DataType::Text, vb::Variant(QStringLiteral("ABC-1"))},
        {"SELECT Null AS z FROM swkon", DataType::Text, vb::Variant::null()},
    };
    // Max(swkon.Cena) has no alias, so each case reads its column by ordinal 0 rather than by
    // name.
    for (const Case& c : cases) {
        Recordset rs = db.OpenRecordset(QString::fromUtf8(c.sql), RecordsetType::Snapshot);
        EXPECT_EQ(rs.Fields(0).Type(), c.type) << c.sql;
        EXPECT_EQ(rs.Fields(0).Value(), c.value) << c.sql;
    }
}

// The record source of an export reads its rows with equal texts sharing one copy: texts that
// differ in case, Polish letters or a trailing space stay apart, and every value reads as
// without sharing.
TEST_F(DatabaseTest, SharedTextsStayExactlyAsStored)
{
    // S1 and S5 have equal names, and S1 and S2 have equal notes. The others differ only in case
    // (S2), a trailing space (S3), Polish letters (S4) or Null against an empty string (S4/S5).
    struct Row { const char* symbol; const char* name; vb::Variant notes; };
    const Row rows[] = {
        {"S1", "Łódź", vb::Variant(QStringLiteral("uwaga"))},
        {"S2", "łódź", vb::Variant(QStringLiteral("uwaga"))},
        {"S3", "Łódź ", vb::Variant(QStringLiteral("Uwaga"))},
        {"S4", "Lodz", vb::Variant::null()},
        {"S5", "Łódź", vb::Variant(QString())},
    };
    // The values bind to the ? marks in order; dbFailOnError makes a failed insert raise.
    for (const Row& r : rows)
        db.Execute(QStringLiteral("INSERT INTO swkon (Symbol, Nazwa, Uwagi) VALUES (?, ?, ?)"), dbFailOnError,
                   {vb::Variant(QString::fromUtf8(r.symbol)), vb::Variant(QString::fromUtf8(r.name)), r.notes});
    // Like 'S*' uses * as its wildcard; it picks only the five inserted rows, since the sample
    // symbols are ABC and ZET.
    const QString sql = QStringLiteral("SELECT Symbol, Nazwa, Uwagi FROM swkon WHERE Symbol Like 'S*' ORDER BY Symbol");
    // The two snapshots run the same query, one sharing texts and one not. They are read in step
    // so that every value can be compared.
    Recordset shared = db.OpenRecordset(sql, RecordsetType::Snapshot, dbShareTexts);
    Recordset plain = db.OpenRecordset(sql, RecordsetType::Snapshot);
    std::vector<std::vector<vb::Variant>> read;
    for (const Row& r : rows) {
        // Stops the test if the shared recordset has fewer rows than were inserted, before any
        // value is read past its end.
        ASSERT_FALSE(shared.Eof()) << r.symbol;
        EXPECT_EQ(shared.value(QStringLiteral("Nazwa")), vb::Variant(QString::fromUtf8(r.name))) << r.symbol;
        // S4's Null must stay Null and S5's empty string must stay empty, so sharing must not
        // merge the two.
        EXPECT_EQ(shared.value(QStringLiteral("Uwagi")), r.notes) << r.symbol;
        std::vector<vb::Variant> values;
        for (int c = 0; c < 3; ++c) {
            // Sharing must not change any value: each column reads the same as in the plain
            // snapshot.
            EXPECT_EQ(shared.Fields(c).Value(), plain.Fields(c).Value()) << r.symbol << " " << c;
            values.push_back(shared.Fields(c).Value());
        }
        read.push_back(values);
        shared.MoveNext();
        plain.MoveNext();
    }
    EXPECT_TRUE(shared.Eof());
    // Gives the address of a string's character data, so an equal address means one shared copy.
    auto text = [&](int row, int column) { return read[std::size_t(row)][std::size_t(column)].get<QString>().constData(); };
    EXPECT_EQ(text(0, 1), text(4, 1)); // "Łódź" of S1 and S5
    EXPECT_EQ(text(0, 2), text(1, 2)); // "uwaga" of S1 and S2
}

TEST_F(DatabaseTest, DynasetAddsRowsAndReadsTheAutoNumberBack)
{
    // The filter matches no row, giving an empty dynaset that is still updatable and is used only
    // to add a row.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE Indkon = 0"), RecordsetType::Dynaset);
    ASSERT_TRUE(rs.Updatable());
    rs.AddNew();
    rs[QStringLiteral("Symbol")] = vb::Variant(QStringLiteral("NEW"));
    rs[QStringLiteral("Nazwa")] = vb::Variant(QStringLiteral("Nowy"));
    rs[QStringLiteral("Aktywny")] = vb::Variant(std::int32_t(5));   // any non-zero is True
    rs[QStringLiteral("Cena")] = vb::Variant(1.23456);              // rounded to 4 decimals
    rs[QStringLiteral("Ilosc")] = vb::Variant(0.1);                 // held as a float
    // A leap day, to check that the date survives storage and reading back.
    rs[QStringLiteral("Datazap")] = vb::Variant(vb::DateSerial(2024, 2, 29));
    // AppendChunk calls add up: bytes 01 02, then 03, make a value of three bytes.
    rs[QStringLiteral("Logo")].AppendChunk(QByteArray("\x01\x02", 2));
    rs[QStringLiteral("Logo")].AppendChunk(QByteArray("\x03", 1));
    rs.Update();
    EXPECT_TRUE(rs.Eof()); // the record current before AddNew stays current
    // LastModified is the bookmark of the added row, the way back to it while Eof stays current.
    rs.setBookmark(rs.LastModified());
    // Indkon is assigned by the database: the sample holds 1 and 2, so the new row gets 3.
    EXPECT_EQ(rs.value(QStringLiteral("Indkon")), vb::Variant(std::int32_t(3)));
    EXPECT_EQ(rs.value(QStringLiteral("Aktywny")), vb::Variant(true));
    // 1.23456 rounded to 4 decimals is 1.2346, raw 12346.
    EXPECT_EQ(rs.value(QStringLiteral("Cena")), vb::Variant(vb::Currency::fromRaw(12346)));
    // Compared with 0.1f: the stored value is the float nearest 0.1, not the double that was
    // assigned.
    EXPECT_EQ(rs.value(QStringLiteral("Ilosc")), vb::Variant(0.1f));
    EXPECT_EQ(rs.value(QStringLiteral("Datazap")), vb::Variant(vb::DateSerial(2024, 2, 29)));
    EXPECT_EQ(rs[QStringLiteral("Logo")].FieldSize(), 3);
    // Starts at zero-based offset 1 and asks for 5 bytes, but only the 2 bytes left in the 3-byte
    // field come back.
    EXPECT_EQ(rs[QStringLiteral("Logo")].GetChunk(1, 5), QByteArray("\x02\x03", 2));

    // Stored forms: -1 for True, ISO text for dates.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Rok = 1 WHERE Aktywny = -1 AND Datazap = '2024-02-29'")), 1);
    // Any non-zero written by a statement is stored as -1 too.
    db.Execute(QStringLiteral("UPDATE swkon SET Aktywny = 7, Cena = 0.123456 WHERE Symbol = 'NEW'"));
    // Cena 0.123456 is stored as 0.1235 and Aktywny 7 as -1; both conditions must hold for the
    // count to be 1.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Rok = 2 WHERE Aktywny = -1 AND Cena = 0.1235")), 1);
}

TEST_F(DatabaseTest, EditDeleteAndCancel)
{
    // The first row by Indkon is 1, "Abacus".
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indkon, Nazwa FROM swkon ORDER BY Indkon"));
    // Assigning before Edit raises UpdateWithoutEdit.
    EXPECT_EQ(errorOf([&] { rs[QStringLiteral("Nazwa")] = vb::Variant(QStringLiteral("x")); }), err::UpdateWithoutEdit);
    rs.Edit();
    rs[QStringLiteral("Nazwa")] = vb::Variant(QStringLiteral("Zmieniony"));
    // CancelUpdate drops the edit buffer, so the field reads "Abacus" again.
    rs.CancelUpdate();
    EXPECT_EQ(rs.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Abacus")));
    rs.Edit();
    rs[QStringLiteral("Nazwa")] = vb::Variant(QStringLiteral("Zmieniony"));
    rs.Update();
    EXPECT_EQ(rs.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Zmieniony")));
    // Update ends the edit; a second Update needs a new Edit.
    EXPECT_EQ(errorOf([&] { rs.Update(); }), err::UpdateWithoutEdit);

    // The deleted record stays current but raises RecordDeleted and is not Eof. MoveNext reaches
    // Indkon 2, and RecordCount falls to 1.
    rs.Delete();
    EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("Nazwa")); }), err::RecordDeleted);
    EXPECT_FALSE(rs.Eof());
    rs.MoveNext();
    EXPECT_EQ(rs.value(QStringLiteral("Indkon")), vb::Variant(std::int32_t(2)));
    EXPECT_EQ(rs.RecordCount(), 1);
    // Lowercase 'zmieniony' still finds "Zmieniony" because comparisons ignore case, so a count of
    // 0 shows the delete reached the file.
    Recordset check = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM swkon WHERE Nazwa = 'zmieniony'"), RecordsetType::Snapshot);
    EXPECT_EQ(check.Fields(0).Value(), vb::Variant(std::int32_t(0)));
}

TEST_F(DatabaseTest, ExecuteCountsRowsAndRefusesSelect)
{
    // Execute returns the number of rows changed, here both sample rows, and RecordsAffected keeps
    // that number.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'x'"), dbFailOnError), 2);
    EXPECT_EQ(db.RecordsAffected(), 2);
    // The DELETE * form is accepted; the parameter removes Indkon 2.
    EXPECT_EQ(db.Execute(QStringLiteral("DELETE * FROM swkon WHERE Indkon = ?"), dbFailOnError, {vb::Variant(std::int32_t(2))}), 1);
    // A SELECT cannot be run by Execute; it has to be opened as a recordset.
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("SELECT * FROM swkon")); }), err::SelectNotExecutable);
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("DELETE FROM brak")); }), err::TableNotFound);
    // One statement at a time: nothing after it runs.
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'a'; DELETE FROM swkon")); }), err::TextAfterStatement);
    // OpenRecordset refuses a second statement the same way.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM swkon; DELETE FROM swkon")); }), err::TextAfterStatement);
    // A trailing semicolon and spaces are allowed; only one row is left after the delete above, so
    // 1.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'b'; ")), 1);
}

TEST_F(DatabaseTest, ParametersBindInOrderAndCompareWithoutCase)
{
    // Flags 0; "abc" binds to Symbol and 10 to Cena. "abc" matches "ABC" regardless of case, and
    // 10.5 > 10 while the other row's 2.25 is not.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE Symbol = ? AND Cena > ?"), RecordsetType::Snapshot, 0,
                                    {vb::Variant(QStringLiteral("abc")), vb::Variant(vb::Currency::fromInt(10))});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Abacus")));
    // A ? left without a value raises TooFewParameters.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE Symbol = ?")); }), err::TooFewParameters);
}

TEST_F(DatabaseTest, FindWithCriteria)
{
    // A third row in group 1 (Indkon 3), so Indgko = 1 matches ABC and ŻAB but not ZET.
    db.Execute(QStringLiteral("INSERT INTO swkon (Symbol, Nazwa, Indgko) VALUES ('ŻAB', 'Żabka', 1)"));
    // Both recordset types must find the same rows in the same way.
    for (RecordsetType type : {RecordsetType::Snapshot, RecordsetType::Dynaset}) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon ORDER BY Indkon"), type);
        rs.FindFirst(QStringLiteral("Indgko = 1"));
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_EQ(rs.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ABC")));
        rs.FindNext(QStringLiteral("Indgko = 1"));
        EXPECT_EQ(rs.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ŻAB")));
        // When no further row matches, NoMatch is set and the current record does not move.
        rs.FindNext(QStringLiteral("Indgko = 1"));
        EXPECT_TRUE(rs.NoMatch());
        EXPECT_EQ(rs.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ŻAB"))); // stays
        // Criteria compare text regardless of case, Polish letters included: 'żurawie' finds ZET's
        // "Żurawie".
        rs.FindFirst(QStringLiteral("nazwa = 'żurawie'"));
        EXPECT_EQ(rs.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ZET")));
        // FindLast searches from the end; the last inactive row by Indkon is ZET.
        rs.FindLast(QStringLiteral("Aktywny = False"));
        EXPECT_EQ(rs.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ZET")));
        // An unknown column in the criteria raises UnknownName.
        EXPECT_EQ(errorOf([&] { rs.FindFirst(QStringLiteral("Brak = 1")); }), err::UnknownName);
    }
}

TEST_F(DatabaseTest, TransactionsRollBackAndCommit)
{
    Workspace ws = dbEngine().defaultWorkspace();
    // CommitTrans without a matching BeginTrans raises NoTransaction.
    EXPECT_EQ(errorOf([&] { ws.CommitTrans(); }), err::NoTransaction);
    // The later Rollback undoes the work done through `db`, so `db` works inside this workspace's
    // transaction.
    ws.BeginTrans();
    db.Execute(QStringLiteral("DELETE FROM swkon"));
    Recordset rs = db.OpenRecordset(QStringLiteral("swjed"));
    rs.AddNew();
    rs[QStringLiteral("Indjed")] = vb::Variant(QStringLiteral("kg"));
    rs.Update();
    ws.BeginTrans();
    db.Execute(QStringLiteral("DELETE FROM swgko"));
    ws.Rollback(); // the inner level only
    // SET Nazwa = Nazwa counts rows without changing them: swgko still has its 2 rows after the
    // inner rollback.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swgko SET Nazwa = Nazwa")), 2);
    // The outer rollback brings back both swkon rows and drops the added "kg", leaving one row in
    // swjed.
    ws.Rollback();
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Nazwa = Nazwa")), 2);
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swjed SET Nazwa = Nazwa")), 1);

    ws.BeginTrans();
    db.Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = 2"));
    ws.CommitTrans();
    // The committed delete stays, leaving one swkon row.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Nazwa = Nazwa")), 1);
}

TEST_F(DatabaseTest, OrderByThatCannotRunIs3138)
{
    // An ordinal beyond the select list, an unknown column and a trailing comma each raise
    // OrderByError.
    for (const char* sql : {"SELECT Symbol FROM swkon ORDER BY 5", "SELECT * FROM swkon ORDER BY Brak",
                            "SELECT * FROM swkon ORDER BY Nazwa,"})
        EXPECT_EQ(errorOf([&] { db.OpenRecordset(QString::fromLatin1(sql), RecordsetType::Snapshot); }), err::OrderByError) << sql;
    // An unknown name in WHERE is taken as a parameter without a value, so TooFewParameters is
    // raised before ordering is looked at.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE Brak = 1 ORDER BY Nazwa")); }),
              err::TooFewParameters);
}

TEST_F(DatabaseTest, ClosedObjectsRaise3420)
{
    Recordset kept = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon"));
    Recordset closed = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon"), RecordsetType::Snapshot);
    Field field = kept.Fields(QStringLiteral("Nazwa"));
    // RecordsetsCount counts the database's open recordsets; Close removes one of them.
    EXPECT_EQ(db.RecordsetsCount(), 2);
    closed.Close();
    EXPECT_EQ(db.RecordsetsCount(), 1);
    EXPECT_EQ(errorOf([&] { closed.MoveNext(); }), err::ObjectInvalid);
    // Closing the database invalidates its open recordsets, the fields taken from them and the
    // database itself, so even a second Close raises.
    db.Close();
    EXPECT_EQ(errorOf([&] { kept.MoveFirst(); }), err::ObjectInvalid);
    EXPECT_EQ(errorOf([&] { field.Value(); }), err::ObjectInvalid);
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("swkon")); }), err::ObjectInvalid);
    EXPECT_EQ(errorOf([&] { db.Close(); }), err::ObjectInvalid);
    // A default-constructed Recordset refers to no object: error 91, not ObjectInvalid.
    EXPECT_EQ(errorOf([&] { Recordset().MoveNext(); }), 91);
}

TEST_F(DatabaseTest, DynasetReadsEachRecordWhenItBecomesCurrent)
{
    Recordset dynaset = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon ORDER BY Indkon"));
    Recordset snapshot = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon ORDER BY Indkon"), RecordsetType::Snapshot);
    // A second connection, through a workspace of its own, changes the file behind both
    // recordsets.
    Database other = dbEngine().CreateWorkspace({}, QStringLiteral("admin")).OpenDatabase(path());
    other.Execute(QStringLiteral("UPDATE swkon SET Nazwa = 'Inna' WHERE Indkon = 2"));
    other.Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = 1"));
    // The dynaset rereads a row when it becomes current: it sees 'Inna', and row 1 now raises
    // RecordDeleted. The snapshot keeps what it read when it was opened.
    dynaset.MoveNext();
    EXPECT_EQ(dynaset.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Inna")));
    dynaset.MoveFirst();
    EXPECT_EQ(errorOf([&] { dynaset.value(QStringLiteral("Nazwa")); }), err::RecordDeleted);
    snapshot.MoveNext();
    EXPECT_EQ(snapshot.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Żurawie")));
}

TEST_F(DatabaseTest, DynasetOverOneTableIsUpdatableAlsoUnderAnAlias)
{
    struct Case { const char* sql; bool updatable; };
    // One table stays updatable whether it is aliased with AS, without AS, or limited by TOP;
    // DISTINCT, a join and GROUP BY make the recordset read-only.
    const Case cases[] = {
        {"SELECT k.* FROM swkon AS k WHERE k.Indkon = 1", true},
        {"SELECT Nazwa, Symbol FROM swkon k WHERE Indkon = 1", true},
        {"SELECT TOP 1 * FROM swkon ORDER BY Indkon", true},
        {"SELECT DISTINCT Nazwa FROM swkon", false},
        {"SELECT a.Nazwa FROM swkon a INNER JOIN swkon b ON a.Indgko = b.Indgko", false},
        {"SELECT Nazwa, Count(*) AS n FROM swkon GROUP BY Nazwa", false},
    };
    for (const Case& c : cases) {
        Recordset rs = db.OpenRecordset(QString::fromLatin1(c.sql));
        EXPECT_EQ(rs.Updatable(), c.updatable) << c.sql;
        if (!c.updatable)
            continue;
        rs.Edit();
        rs[QStringLiteral("Nazwa")] = vb::Variant(QStringLiteral("Przez alias"));
        rs.Update();
        // Checks, regardless of case, that the edit reached Indkon 1, and puts "Abacus" back so
        // the next case starts from the same data.
        EXPECT_EQ(db.Execute(QStringLiteral("UPDATE swkon SET Nazwa = 'Abacus' WHERE Indkon = 1 AND Nazwa = 'przez alias'")), 1) << c.sql;
    }
}

TEST_F(DatabaseTest, ForwardOnlyMovesForwardOnly)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indkon, Nazwa FROM swkon"), RecordsetType::ForwardOnly);
    // A forward-only recordset still reports both rows.
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveNext();
    // Moving back raises NotSupported and adding raises ReadOnly.
    EXPECT_EQ(errorOf([&] { rs.MovePrevious(); }), err::NotSupported);
    EXPECT_EQ(errorOf([&] { rs.AddNew(); }), err::ReadOnly);
}

TEST_F(DatabaseTest, JoinIsReadOnlyButReadable)
{
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT k.Symbol, g.Nazwa FROM swkon k INNER JOIN swgko g ON k.Indgko = g.Indgko ORDER BY k.Symbol"));
    EXPECT_FALSE(rs.Updatable());
    // Nazwa here is g.Nazwa from swgko, whose size is 20. ABC's group is "Hurtownie".
    EXPECT_EQ(rs.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Hurtownie")));
    EXPECT_EQ(rs.Fields(QStringLiteral("Nazwa")).SourceTable(), QStringLiteral("swgko"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Nazwa")).Size(), 20);
}

} // namespace
