// Jet's rules stored with the tables fail with the same error numbers whether a row is
// written by a recordset's Update or by an SQL statement, and a refused write changes
// nothing.
#include <functional>
#include <gtest/gtest.h>

#include "platform/dao/dao_test_support.h"

using namespace dao;
using namespace dao::testing;

namespace {

using Values = std::vector<std::pair<QString, vb::Variant>>;

// One rule broken twice with the same values: once by an SQL statement and once by a recordset
// write. Both must fail with expected.
struct Case {
    const char* rule;
    const char* statement;   // through Execute
    const char* recordset;   // the rows an Update works on
    // Edit works on the first row of the recordset, which the ORDER BY 1 added in the loop fixes
    // as the row with the lowest first column.
    bool addNew;             // AddNew, else Edit of the first row
    Values values;
    long expected;
};

class ConstraintTest : public DaoTest {
protected:
    void SetUp() override
    {
        createSample();
        db = openSample();
    }
    long rows(const QString& table)
    {
        // A Count(*) snapshot has one row, and its first field holds the count.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + table, RecordsetType::Snapshot);
        return rs.Fields(0).Value().toLong();
    }
    Database db;
};

TEST_F(ConstraintTest, UpdateAndExecuteFailWithTheSameJetNumbers)
{
    const QString s = QStringLiteral("Symbol"), n = QStringLiteral("Nazwa"), g = QStringLiteral("Indgko");
    // The width cases write an 11-character Symbol. The case-blind duplicate expects lowercase
    // 'abc' to clash with the 'ABC' that the final check reads in row 1. The related-record cases
    // point Indgko at 99, which is expected to have no swgko row, or move swgko's key 1 while
    // swkon rows use it.
    const Case cases[] = {
        {"width", "INSERT INTO swkon (Symbol, Nazwa) VALUES ('12345678901', 'x')", "SELECT * FROM swkon", true,
         {{s, vb::Variant(QStringLiteral("12345678901"))}, {n, vb::Variant(QStringLiteral("x"))}}, err::FieldTooSmall},
        {"width on change", "UPDATE swkon SET Symbol = 'ABCDEFGHIJK' WHERE Indkon = 1", "SELECT * FROM swkon", false,
         {{s, vb::Variant(QStringLiteral("ABCDEFGHIJK"))}}, err::FieldTooSmall},
        {"required", "INSERT INTO swkon (Symbol) VALUES ('Q')", "SELECT * FROM swkon", true,
         {{s, vb::Variant(QStringLiteral("Q"))}}, err::RequiredField},
        {"required on change", "UPDATE swkon SET Nazwa = Null WHERE Indkon = 1", "SELECT * FROM swkon", false,
         {{n, vb::Variant::null()}}, err::RequiredField},
        {"zero length", "INSERT INTO swkon (Symbol, Nazwa) VALUES ('Q', '')", "SELECT * FROM swkon", true,
         {{s, vb::Variant(QStringLiteral("Q"))}, {n, vb::Variant(QString())}}, err::ZeroLength},
        {"duplicate key without case", "INSERT INTO swkon (Symbol, Nazwa) VALUES ('abc', 'x')", "SELECT * FROM swkon", true,
         {{s, vb::Variant(QStringLiteral("abc"))}, {n, vb::Variant(QStringLiteral("x"))}}, err::DuplicateKey},
        {"duplicate text key", "INSERT INTO swjed (Indjed) VALUES ('SZT')", "SELECT * FROM swjed", true,
         {{QStringLiteral("Indjed"), vb::Variant(QStringLiteral("SZT"))}}, err::DuplicateKey},
        {"null in key", "INSERT INTO swjed (Nazwa) VALUES ('x')", "SELECT * FROM swjed", true,
         {{n, vb::Variant(QStringLiteral("x"))}}, err::NullInKey},
        {"related record required", "INSERT INTO swkon (Symbol, Nazwa, Indgko) VALUES ('Q', 'x', 99)", "SELECT * FROM swkon", true,
         {{s, vb::Variant(QStringLiteral("Q"))}, {n, vb::Variant(QStringLiteral("x"))}, {g, vb::Variant(std::int32_t(99))}},
         err::RelatedRecordRequired},
        {"related record required on change", "UPDATE swkon SET Indgko = 99 WHERE Indkon = 1", "SELECT * FROM swkon", false,
         {{g, vb::Variant(std::int32_t(99))}}, err::RelatedRecordRequired},
        {"related records exist on key change", "UPDATE swgko SET Indgko = 7 WHERE Indgko = 1", "SELECT * FROM swgko", false,
         {{g, vb::Variant(std::int32_t(7))}}, err::RelatedRecordsExist},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Counts both tables the cases write, so a row that a refused INSERT or AddNew let through
        // shows up as a changed total.
        const long before = rows(QStringLiteral("swkon")) + rows(QStringLiteral("swjed"));
        // With dbFailOnError the statement has to raise the rule's number, and errorOf yields the
        // number it caught.
        EXPECT_EQ(errorOf([&] { db.Execute(QString::fromUtf8(c.statement), dbFailOnError); }), c.expected);
        Recordset rs = db.OpenRecordset(QString::fromUtf8(c.recordset) + QStringLiteral(" ORDER BY 1"));
        const long number = errorOf([&] {
            // The same values go through the recordset's buffer, so the check is made at Update
            // and not by the SQL text.
            c.addNew ? rs.AddNew() : rs.Edit();
            for (const auto& [name, value] : c.values)
                rs[name] = value;
            rs.Update();
        });
        EXPECT_EQ(number, c.expected);
        rs.CancelUpdate(); // the buffer stays after a refused Update
        EXPECT_EQ(rows(QStringLiteral("swkon")) + rows(QStringLiteral("swjed")), before);
    }
    // After every case, row 1 still holds its first values, so neither the refused UPDATE
    // statements nor the refused Edits changed it.
    Recordset first = db.OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE Indkon = 1"));
    EXPECT_EQ(first.value(QStringLiteral("Symbol")), vb::Variant(QStringLiteral("ABC")));
    EXPECT_EQ(first.value(QStringLiteral("Indgko")), vb::Variant(std::int32_t(1)));
}

TEST_F(ConstraintTest, DeletingAReferencedRowFailsWith3200)
{
    // Deleting a swgko row that swkon rows still point to fails through SQL with the same number
    // that the recordset gives below.
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("DELETE FROM swgko WHERE Indgko = 1"), dbFailOnError); }),
              err::RelatedRecordsExist);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM swgko WHERE Indgko = 1"));
    // The recordset's Delete must raise a DaoError with the recordset source and a description
    // naming the table that holds the related rows.
    try {
        rs.Delete();
        FAIL() << "the delete went through";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.number(), err::RelatedRecordsExist);
        EXPECT_EQ(e.source(), QStringLiteral("DAO.Recordset"));
        EXPECT_TRUE(e.description().contains(QStringLiteral("swkon")));
    }
    // The refused Delete leaves the current row in place and readable.
    EXPECT_EQ(rs.value(QStringLiteral("Nazwa")), vb::Variant(QStringLiteral("Hurtownie")));
    // Once the referring swkon rows are gone, the same Delete goes through and leaves one swgko
    // row.
    db.Execute(QStringLiteral("DELETE FROM swkon WHERE Indgko = 1"));
    rs.Delete();
    EXPECT_EQ(rows(QStringLiteral("swgko")), 1);
}

TEST_F(ConstraintTest, TableDefsReadTheStoredRules)
{
    // Names are matched without regard to case: "SWKON" finds the table and gives back its stored
    // name "swkon", and "nazwa" finds the field.
    const TableDef t = db.TableDefs(QStringLiteral("SWKON"));
    EXPECT_EQ(t.name, QStringLiteral("swkon"));
    // The field count read back must match the definition the sample was built from.
    ASSERT_EQ(t.fields.size(), sampleTables()[1].fields.size());
    const FieldDef* name = t.field(QStringLiteral("nazwa"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->type, DataType::Text);
    EXPECT_EQ(name->size, 40);
    EXPECT_TRUE(name->required);
    EXPECT_FALSE(name->allowZeroLength);
    EXPECT_EQ(name->validationText, QStringLiteral("Nazwa kontrahenta"));
    EXPECT_TRUE(t.field(QStringLiteral("Indkon"))->autoIncrement);
    EXPECT_EQ(t.primaryKey(), QStringList{QStringLiteral("Indkon")});
    ASSERT_NE(t.index(QStringLiteral("symbol")), nullptr);
    EXPECT_TRUE(t.index(QStringLiteral("symbol"))->unique);
    ASSERT_EQ(db.Relations().size(), 1u);
    EXPECT_EQ(db.Relations()[0].foreignTable, QStringLiteral("swkon"));
    // A table that does not exist raises ItemNotFound (3265).
    EXPECT_EQ(errorOf([&] { db.TableDefs(QStringLiteral("brak")); }), err::ItemNotFound);
    // The zz_meta_fields table is kept out of the names the program sees.
    EXPECT_FALSE(db.tableNames().contains(QStringLiteral("zz_meta_fields")));
}

} // namespace
