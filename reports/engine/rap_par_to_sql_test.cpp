// The condition builder's exact texts, its safe forms for sort keys, dates and numbers, the
// document-number rows over a real database, and the two cutters of stored queries.
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/dao/database.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/dates.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/rap_par_to_sql.h"

namespace zz::testing {
namespace {

// Builds a WHERE row from its caption, value type, field, operator, value and shown text; the
// other fields keep their defaults.
RapPar where(const char* caption, const char* valueType, const char* field, const char* op, const vb::Variant& value,
             const char* shown)
{
    RapPar r;
    r.nazwa = QString::fromUtf8(caption);
    r.Symbol = QStringLiteral("WHERE");
    r.ValueType = QString::fromUtf8(valueType);
    r.FieldName = QString::fromUtf8(field);
    r.Operator = QString::fromUtf8(op);
    r.Value = value;
    r.ValueText = QString::fromUtf8(shown);
    return r;
}

// Builds an ORDER or SORT row whose caption is always "Sortuj" and whose ComboSQL holds the keys
// it accepts.
RapPar clause(const char* symbol, const vb::Variant& value, const QString& list)
{
    RapPar r;
    r.nazwa = QStringLiteral("Sortuj");
    r.Symbol = QString::fromUtf8(symbol);
    r.Value = value;
    r.ComboSQL = list;
    return r;
}

// Accepted column keys 3, 4 and 10 and the two sort ways, in the literal list form that listKeys
// reads.
const QString Columns = QStringLiteral("LIST 3;Dokument|4;Numer dokumentu|10;Uwagi");
const QString Ways = QStringLiteral("LIST ASC;Rosnąco|DESC;Malejąco");

// Fills the table (ValueText kept: the sheet would have read it back).
void fill(std::vector<RapPar> rows)
{
    // RapParAdd empties ValueText, so each row's shown text is saved first and then written back
    // into the appended row.
    RapParClear();
    for (RapPar& r : rows) {
        const QString shown = r.ValueText;
        RapParAdd(r);
        RapParList().back().ValueText = shown;
    }
}

// One build's return value and its three output texts, all starting empty.
struct Built {
    bool ok;
    QString condition, order, description;
};

Built build()
{
    Built b;
    b.ok = RapParToSql(b.condition, b.order, b.description);
    return b;
}

// TearDown resets the shared table so that rows from one test never reach the next.
class RapParToSqlTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        RapParClear();
        DatabaseTest::TearDown();
    }
};

TEST_F(RapParToSqlTest, TheWorkedExampleGivesItsExactTexts)
{
    // The number 2 gives "= 2" and the date gives DateValue('2005-01-01'). Key 4 is in Columns and
    // DESC follows it. The description joins the captions with the shown texts, not the values.
    fill({where("Zedezaz", "NUMBER", "mgdok.Indrmg", "=", vb::Variant(std::int32_t(2)), "Główny"),
          where("Od daty", "DATE", "mgdok.data", ">=", vb::Variant(vb::DateSerial(2005, 1, 1)), "2005-01-01"),
          clause("ORDER", vb::Variant("4"), Columns), clause("SORT", vb::Variant("DESC"), Ways)});
    const Built b = build();
    EXPECT_TRUE(b.ok);
    EXPECT_EQ(b.condition, QStringLiteral("mgdok.Indrmg = 2 And mgdok.data >= DateValue('2005-01-01') "));
    EXPECT_EQ(b.order, QStringLiteral("ORDER BY 4 DESC"));
    EXPECT_EQ(b.description, QStringLiteral("Zedezaz = Główny; Od daty >= 2005-01-01"));
}

TEST_F(RapParToSqlTest, CasesOfTheBuilder)
{
    // Each case refills the table and checks all three outputs, and every case expects success:
    // Missing and Null values skip their rows, a quote is doubled, and unknown types or symbols
    // add nothing.
    const struct {
        const char* name;
        std::vector<RapPar> rows;
        const char* condition;
        const char* order;
        const char* description;
    } cases[] = {
        {"no values", {where("A", "TEXT", "t.a", "=", vb::Variant::missing(), ""),
                       where("B", "NUMBER", "t.b", "=", vb::Variant::null(), ""),
                       clause("ORDER", vb::Variant::null(), Columns)},
         "", "", ""},
        {"quote doubled", {where("Nazwa", "TEXT", "t.nazwa", "", vb::Variant("O'Brien"), "O'Brien")},
         "t.nazwa = 'O''Brien' ", "", "Nazwa = O'Brien"},
        {"sort before its order has no effect", {clause("SORT", vb::Variant("DESC"), Ways),
                                                 clause("ORDER", vb::Variant("3"), Columns)},
         "", "ORDER BY 3", ""},
        {"the last order wins", {clause("ORDER", vb::Variant("3"), Columns), clause("ORDER", vb::Variant("10"), Columns),
                                 clause("SORT", vb::Variant("ASC"), Ways)},
         "", "ORDER BY 10 ASC", ""},
        {"an order outside its list counts as none", {clause("ORDER", vb::Variant("1; DROP TABLE mgdok"), Columns),
                                                      clause("SORT", vb::Variant("DESC"), Ways)},
         "", "", ""},
        {"a sort other than ASC or DESC counts as none", {clause("ORDER", vb::Variant("4"), Columns),
                                                          clause("SORT", vb::Variant("DESC, 1"), Ways)},
         "", "ORDER BY 4", ""},
        {"a polish date is written as the stored form",
         {where("Do daty", "DATE", "mgpoz.data", "<=", vb::Variant("31.12.2024"), "31.12.2024")},
         "mgpoz.data <= DateValue('2024-12-31') ", "", "Do daty <= 31.12.2024"},
        {"a number typed with a comma is a whole number",
         {where("Rok", "NUMBER", "mgdok.Rok", "=", vb::Variant("2024,0"), "2024")}, "mgdok.Rok = 2024 ", "",
         "Rok = 2024"},
        {"other value types and clauses give nothing",
         {where("Miesiąc", "STRING", "mgdok.Rok", "=", vb::Variant("3.2024"), "03.2024"),
          where("Przesunięcie", "NUMER", "", "", vb::Variant(std::int16_t(0)), "0"),
          [] { RapPar p = clause("PARAM", vb::Variant("Z"), QString()); return p; }()},
         "", "", ""},
    };
    // fill clears the table first, so cases do not leak rows into each other.
    for (const auto& c : cases) {
        fill(c.rows);
        const Built b = build();
        EXPECT_TRUE(b.ok) << c.name;
        EXPECT_EQ(b.condition, QString::fromUtf8(c.condition)) << c.name;
        EXPECT_EQ(b.order, QString::fromUtf8(c.order)) << c.name;
        EXPECT_EQ(b.description, QString::fromUtf8(c.description)) << c.name;
    }
}

TEST_F(RapParToSqlTest, AnEmptyOperatorBecomesEqualsInTheRow)
{
    // The row has no value, yet its empty operator is still stored back as "=".
    fill({where("A", "TEXT", "t.a", "", vb::Variant::null(), "")});
    build();
    EXPECT_EQ(RapParList()[1].Operator, QStringLiteral("="));
}

TEST_F(RapParToSqlTest, ValuesThatDoNotReadStopTheBuilder)
{
    // The number carrying extra SQL does not read and stops the builder before the later ORDER
    // row. The order is preset so the test can show that a refusal leaves it unchanged.
    fill({where("Zedezaz", "NUMBER", "mgdok.Indrmg", "=", vb::Variant("2 OR 1=1"), "x"),
          clause("ORDER", vb::Variant("4"), Columns)});
    Built b;
    b.order = QStringLiteral("ORDER BY 3");
    b.ok = RapParToSql(b.condition, b.order, b.description);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.condition, QString());
    EXPECT_EQ(b.description, QStringLiteral("błąd parametru: Zedezaz"));
    EXPECT_EQ(b.order, QStringLiteral("ORDER BY 3")) << "the order keeps what it had";

    // An impossible date with SQL appended does not parse. The prompt double expects the exact
    // message and answers OK.
    fill({where("Od daty", "DATE", "mgdok.data", ">=", vb::Variant("31.02.2024') Or (1=1"), "31.02.2024') Or (1=1")});
    prompts.expectMessage(QStringLiteral("Niepoprawna data w parametrze \"Od daty\"."), ui::vbOK);
    b = build();
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.condition, QString());
    EXPECT_EQ(b.description, QStringLiteral("błąd parametru: Od daty"));
}

TEST_F(RapParToSqlTest, DocumentNumberRowsUseTheKeyOfAnExistingDocument)
{
    // Needs a real database, because KluczNumeru looks the document up in mgdok under warehouse
    // key 2.
    openDatabase();
    BaseDb().Execute(QStringLiteral("INSERT INTO swrmg (Indrmg, Nazwa) VALUES (2, 'Główny')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Rok, Miesiac, Rodzaj, Data) "
                                    "VALUES (2, 'PZ', '12/03/2025', 2025, 3, 1, '2025-03-05')"));
    // A NUMDOK row over mgdok, keyed through swrmg with key 2; the number is both its value and
    // its shown text.
    auto numdok = [](const char* number) {
        RapPar r = where("Od numeru", "NUMDOK", "", ">=", vb::Variant(number), number);
        r.NumDokKlucz = vb::Variant(std::int32_t(2));
        r.NumDokTabela = QStringLiteral("mgdok");
        r.NumDokKluczTabela = QStringLiteral("swrmg");
        return r;
    };
    // The existing number gives year 2025, month 03 and number 00012, joined into '20250300012'
    // and compared against the built key expression.
    fill({numdok("12/03/2025")});
    Built b = build();
    EXPECT_EQ(b.condition, QStringLiteral("Cstr(mgdok.Rok) & Right('0' & Cstr(mgdok.Miesiac),2) & Right('00000' & "
                                          "Cstr(val(mgdok.Numer)),5) >= '20250300012' "));
    EXPECT_EQ(b.description, QStringLiteral("Od numeru >= 12/03/2025"));
    // No document has this number, so KluczNumeru fails and the row adds neither condition nor
    // description.
    fill({numdok("99/03/2025")});
    b = build();
    EXPECT_EQ(b.condition, QString());
    EXPECT_EQ(b.description, QString());
}

TEST_F(RapParToSqlTest, CuttersOfStoredQueries)
{
    // SqlWhereGet keeps the blank after WHERE and, with no ORDER, drops the last character.
    // Lower-case keywords are not found, and keywords inside quotes or brackets are skipped.
    const struct {
        const char* sql;
        const char* where;
        const char* order;
    } cases[] = {
        {"SELECT a FROM t WHERE x = 1 ORDER BY a", "WHERE  x = 1 ", "ORDER BY a"},
        {"SELECT a FROM t WHERE x = 1 ", "WHERE  x = 1", ""},
        {"SELECT a FROM t ORDER BY a", "", "ORDER BY a"},
        {"SELECT a FROM t where x = 1 order by a", "", ""},
        {"SELECT a FROM t WHERE", "", ""},
        {"SELECT a FROM t ORDER BY a WHERE x", "", "ORDER BY a WHERE x"},
        // A quick search for a text holding the keywords leaves the cut where it was.
        {"SELECT a FROM t WHERE a Like 'x ORDER BY y WHERE*' ORDER BY a", "WHERE  a Like 'x ORDER BY y WHERE*' ",
         "ORDER BY a"},
        {"SELECT [ORDER] FROM t WHERE a = \"ORDER\" ", "WHERE  a = \"ORDER\"", ""},
    };
    // Both cutters run on the same text, so each case checks a pair that belongs together.
    for (const auto& c : cases) {
        EXPECT_EQ(SqlWhereGet(QString::fromUtf8(c.sql)), QString::fromUtf8(c.where)) << c.sql;
        EXPECT_EQ(SqlOrderGet(QString::fromUtf8(c.sql)), QString::fromUtf8(c.order)) << c.sql;
    }
}

} // namespace
} // namespace zz::testing
