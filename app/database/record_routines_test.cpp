// The record routines on real recordsets: the record check with its exact messages,
// values as text and number, empty text as Null, the neighbouring record, and a combo box
// filled from a query.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>

#include "app/database/combo_populate.h"
#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "app/database/routines_test_support.h"
#include "platform/dao/dao_error.h"
#include "platform/vb/dates.h"
#include "testing/scripted_prompts.h"

// Table definitions below name only the members that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zz {
namespace {

using dao::DataType;

// A table with one column of each rule the check knows.
dao::TableDef checkedTable()
{
    // The check reads each column's required flag and its zero-length rule from these definitions.
    // The cases below show that Nazwa is required, that Uwagi is neither required nor allowed to
    // be empty, and that Opis may be empty.
    dao::FieldDef key{QStringLiteral("Indtow"), DataType::Long, 0, true};
    dao::FieldDef name{QStringLiteral("Nazwa"), DataType::Text, 40, false, true, false};
    // Symbol's extra member is a validation text. The message shows that text in upper case in
    // place of the column name, as in "[SYMBOL TOWARU]".
    dao::FieldDef symbol{QStringLiteral("Symbol"), DataType::Text, 10, false, true, false,
                         QStringLiteral("symbol towaru")};
    dao::FieldDef notes{QStringLiteral("Uwagi"), DataType::Text, 40, false, false, false};
    // Opis is not required and allows empty text, so the check never stops at it. The cases leave
    // it unset.
    dao::FieldDef free{QStringLiteral("Opis"), DataType::Text, 40, false, false, true};
    // Cena is a required Currency column. Empty-text checking does not apply to numbers, so only a
    // Null can fail it.
    dao::FieldDef price{QStringLiteral("Cena"), DataType::Currency, 0, false, true, false};
    return {QStringLiteral("swtow"), {key, name, symbol, notes, free, price},
            {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indtow")}, true, true}}};
}

// Every column type the text conversion treats apart.
dao::TableDef valueTable()
{
    // One column for each branch of RstToText: Text is returned as it is, Boolean as 0 or 1, and
    // every other type through CStr. Memo sits in the last group.
    return {QStringLiteral("swwar"),
            {{QStringLiteral("Id"), DataType::Long, 0, true},
             {QStringLiteral("Tekst"), DataType::Text, 40, false, false, true},
             {QStringLiteral("Flaga"), DataType::Boolean},
             {QStringLiteral("Data"), DataType::Date},
             {QStringLiteral("Liczba"), DataType::Double},
             {QStringLiteral("Kwota"), DataType::Currency},
             {QStringLiteral("Ilosc"), DataType::Single},
             {QStringLiteral("Notatka"), DataType::Memo, 0, false, false, true}},
            {{QStringLiteral("PrimaryKey"), {QStringLiteral("Id")}, true, true}}};
}

class RecordRoutinesTest : public testing::RoutinesTest {
protected:
    // Both tables are built from the definitions above rather than from the shared table list.
    void SetUp() override { makeDatabase({}, {checkedTable(), valueTable()}); }

    dao::Recordset open(const QString& sql, dao::RecordsetType type = dao::RecordsetType::Dynaset)
    {
        return db.OpenRecordset(sql, type);
    }

    zz::testing::ScriptedPrompts prompts;
};

// ---- RstCheck ----------------------------------------------------------------------------

struct CheckCase {
    // Label for SCOPED_TRACE, so a failure names its case.
    const char* what;
    // Values put into the four settable columns of the new record. Indtow and Opis stay unset.
    vb::Variant name, symbol, notes, price;
    const char* message; // nullptr: the record may be stored
};

TEST_F(RecordRoutinesTest, RecordCheckNamesTheFirstFailingFieldInTheProgramsWords)
{
    const vb::Variant null = vb::Variant::null();
    const vb::Variant ok = QStringLiteral("x");
    const vb::Variant price = vb::Currency::fromDouble(1.5);
    // Fields are checked in recordset order: Indtow, Nazwa, Symbol, Uwagi, Opis, Cena. A Null in
    // Uwagi passes because Null is not counted as empty text, which is why the "complete" case
    // stores.
    const CheckCase cases[] = {
        {"complete", ok, ok, null, price, nullptr},
        {"required name Null", null, ok, ok, price,
         "Wymagane jest wprowadzenie danych do pola [NAZWA]. Wprowadź dane i spróbuj ponownie."},
        {"required column with a validation text", ok, null, ok, price,
         "Wymagane jest wprowadzenie danych do pola [SYMBOL TOWARU]. Wprowadź dane i spróbuj ponownie."},
        {"empty text where the table forbids it", ok, ok, QStringLiteral(""), price,
         "Pole [UWAGI] nie może być puste. Wprowadź dane i spróbuj ponownie."},
        {"required number Null", ok, ok, null, null,
         "Wymagane jest wprowadzenie danych do pola [CENA]. Wprowadź dane i spróbuj ponownie."},
        {"the first failing field in field order", null, null, QStringLiteral(""), null,
         "Wymagane jest wprowadzenie danych do pola [NAZWA]. Wprowadź dane i spróbuj ponownie."},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        dao::Recordset rs = open(QStringLiteral("SELECT * FROM swtow"));
        rs.AddNew();
        rs[QStringLiteral("Nazwa")] = c.name;
        rs[QStringLiteral("Symbol")] = c.symbol;
        rs[QStringLiteral("Uwagi")] = c.notes;
        rs[QStringLiteral("Cena")] = c.price;

        // The windowless variant is compared first. RstCheck then runs with the same message
        // scripted as the answer the prompt expects.
        const std::optional<QString> quiet = rstCheckMessage(db, rs, QStringLiteral("swtow"));
        if (c.message) {
            ASSERT_TRUE(quiet.has_value());
            EXPECT_EQ(*quiet, QString::fromUtf8(c.message));
            // Queues the one message RstCheck must show. The empty pending list afterwards proves
            // it was shown exactly once, and that no message at all appears in the passing case.
            prompts.expectMessage(QString::fromUtf8(c.message), ui::vbOK, ui::vbInformation);
            EXPECT_FALSE(RstCheck(db, rs, QStringLiteral("swtow")));
        } else {
            EXPECT_FALSE(quiet.has_value());
            EXPECT_TRUE(RstCheck(db, rs, QStringLiteral("swtow")));
        }
        EXPECT_TRUE(prompts.pending().isEmpty());
        // CancelUpdate drops the AddNew buffer, so nothing is stored and the next case starts from
        // a fresh record.
        rs.CancelUpdate();
        rs.Close();
    }
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(RecordRoutinesTest, RecordCheckAfterEmptyToNullPassesAnOptionalText)
{
    dao::Recordset rs = open(QStringLiteral("SELECT * FROM swtow"));
    rs.AddNew();
    rs[QStringLiteral("Nazwa")] = QStringLiteral("Śruba");
    rs[QStringLiteral("Symbol")] = QStringLiteral("S1");
    rs[QStringLiteral("Cena")] = vb::Currency::fromDouble(2);
    // EmptyToNull turns "" into Null. Uwagi is not required, so the Null passes where the "" of
    // the earlier case failed.
    rs[QStringLiteral("Uwagi")] = EmptyToNull(QStringLiteral(""));
    EXPECT_TRUE(RstCheck(db, rs, QStringLiteral("swtow")));
    rs.Update();
    rs.Close();
}

TEST_F(RecordRoutinesTest, RecordCheckReportsUnknownTablesAndFields)
{
    dao::Recordset rs = open(QStringLiteral("SELECT * FROM swtow"));
    rs.AddNew();
    // Table "brak" does not exist, and swwar has no Indtow column for the recordset's first field.
    // Both errors are caught by RstCheck and reported under its label.
    EXPECT_FALSE(RstCheck(db, rs, QStringLiteral("brak")));
    // The recordset has columns that swwar does not have.
    EXPECT_FALSE(RstCheck(db, rs, QStringLiteral("swwar")));
    EXPECT_EQ(reportedLabels(), (QStringList{QStringLiteral("RstCheck"), QStringLiteral("RstCheck")}));
    // The windowless variant does not catch errors, so the same missing table reaches the caller
    // as a DaoError.
    EXPECT_THROW(rstCheckMessage(db, rs, QStringLiteral("brak")), dao::DaoError);
    rs.CancelUpdate();
    rs.Close();
}

// ---- RstToText, RstToNumber, EmptyToNull ------------------------------------------------

TEST_F(RecordRoutinesTest, ValuesAsTextFollowTheRegionalSettings)
{
    // The expected strings below use a decimal comma and day.month.year dates. The test depends on
    // that regional format.
    exec(QStringLiteral("INSERT INTO swwar (Tekst, Flaga, Data, Liczba, Kwota, Ilosc, Notatka) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {QStringLiteral("  tekst  "), true, vb::Date::fromQDate(QDate(2024, 3, 5)), 1234.5,
          vb::Currency::fromDouble(12.25), 0.1f, QStringLiteral("notatka")});
    exec(QStringLiteral("INSERT INTO swwar (Flaga, Data) VALUES (?, ?)"),
         {false, vb::Date::fromQDateTime(QDateTime(QDate(2024, 12, 31), QTime(14, 5, 9)))});
    dao::Recordset rs = open(QStringLiteral("SELECT * FROM swwar ORDER BY Id"), dao::RecordsetType::Snapshot);

    const auto text = [&](const char* field) { return RstToText(rs[QString::fromLatin1(field)]); };
    EXPECT_EQ(text("Tekst"), vb::Variant(QStringLiteral("  tekst  ")));
    // A Boolean comes back as the Integer 1, not as text.
    EXPECT_EQ(text("Flaga"), vb::Variant(std::int16_t(1)));
    EXPECT_EQ(text("Data"), vb::Variant(QStringLiteral("05.03.2024")));
    // 1234.5 prints as "1234,5", with no thousands separator.
    EXPECT_EQ(text("Liczba"), vb::Variant(QStringLiteral("1234,5")));
    EXPECT_EQ(text("Kwota"), vb::Variant(QStringLiteral("12,25")));
    EXPECT_EQ(text("Ilosc"), vb::Variant(QStringLiteral("0,1")));
    EXPECT_EQ(text("Notatka"), vb::Variant(QStringLiteral("notatka")));

    rs.MoveNext();
    EXPECT_EQ(text("Flaga"), vb::Variant(std::int16_t(0)));
    // A date with a time of day keeps the time in its text. The midnight date above prints as the
    // date alone.
    EXPECT_EQ(text("Data"), vb::Variant(QStringLiteral("31.12.2024 14:05:09")));
    // The second row has Tekst and Liczba Null, so both come back Empty.
    EXPECT_TRUE(text("Tekst").isEmpty());
    EXPECT_TRUE(text("Liczba").isEmpty());

    // For a Null, RstToNumber gives the Integer 0. Non-Null values keep their own type, so Kwota
    // stays Currency.
    EXPECT_EQ(RstToNumber(rs[QStringLiteral("Liczba")]), vb::Variant(std::int16_t(0)));
    rs.MovePrevious();
    EXPECT_EQ(RstToNumber(rs[QStringLiteral("Liczba")]), vb::Variant(1234.5));
    EXPECT_EQ(RstToNumber(rs[QStringLiteral("Kwota")]), vb::Variant(vb::Currency::fromDouble(12.25)));
    EXPECT_TRUE(errors.reports().empty());

    // Without a current record both report the field and give Empty.
    rs.MoveLast();
    // MoveLast followed by MoveNext leaves the cursor past the end. Reading a field there throws,
    // and each routine reports it and returns Empty.
    rs.MoveNext();
    EXPECT_TRUE(RstToText(rs[QStringLiteral("Tekst")]).isEmpty());
    EXPECT_TRUE(RstToNumber(rs[QStringLiteral("Liczba")]).isEmpty());
    // The two labels differ in form: RstToText gives the table and field in parentheses, while
    // RstToNumber gives a colon and the field name.
    EXPECT_EQ(reportedLabels(), (QStringList{QStringLiteral("RstToText(swwar.Tekst)"),
                                             QStringLiteral("RstToNumber:Liczba")}));
    rs.Close();
}

TEST(EmptyToNullTest, OnlyTheEmptyTextBecomesNull)
{
    EXPECT_TRUE(EmptyToNull(QStringLiteral("")).isNull());
    // An Empty variant also becomes Null. The cases after it keep a space, a zero and a date
    // unchanged.
    EXPECT_TRUE(EmptyToNull(vb::Variant()).isNull());
    EXPECT_EQ(EmptyToNull(QStringLiteral(" ")), vb::Variant(QStringLiteral(" ")));
    EXPECT_EQ(EmptyToNull(std::int32_t(0)), vb::Variant(std::int32_t(0)));
    EXPECT_TRUE(EmptyToNull(vb::Variant::null()).isNull());
    const vb::Variant day = vb::Date::fromQDate(QDate(2024, 1, 1));
    EXPECT_EQ(EmptyToNull(day), day);
}

// ---- RstNextValue ------------------------------------------------------------------------

TEST_F(RecordRoutinesTest, NextValueLooksAtTheNeighbourAndKeepsTheCurrentRecord)
{
    for (const char* name : {"a", "b", "c"})
        exec(QStringLiteral("INSERT INTO swwar (Tekst) VALUES (?)"), {QString::fromLatin1(name)});
    dao::Recordset rs = open(QStringLiteral("SELECT * FROM swwar ORDER BY Tekst"));
    const QString field = QStringLiteral("Tekst");

    // From "a" the next record is "b", and the cursor returns to "a".
    EXPECT_EQ(RstNextValue(rs, field), vb::Variant(QStringLiteral("b")));
    EXPECT_EQ(rs.value(field), vb::Variant(QStringLiteral("a")));
    rs.MoveLast();
    // At "c" there is no next record, so the routine moves back twice, reads "b" and steps forward
    // to "c" again.
    EXPECT_EQ(RstNextValue(rs, field), vb::Variant(QStringLiteral("b")));
    EXPECT_EQ(rs.value(field), vb::Variant(QStringLiteral("c")));
    // A field that does not exist: Empty, and the cursor is back where it was.
    EXPECT_TRUE(RstNextValue(rs, QStringLiteral("Brak")).isEmpty());
    EXPECT_EQ(rs.value(field), vb::Variant(QStringLiteral("c")));
    rs.Close();

    exec(QStringLiteral("DELETE FROM swwar WHERE Tekst <> 'a'"));
    rs = open(QStringLiteral("SELECT * FROM swwar"));
    // With a single row, MoveNext reaches the end and two MovePrevious calls reach the start. The
    // result is Empty, and the cursor is left before the first record rather than restored.
    EXPECT_TRUE(RstNextValue(rs, field).isEmpty());
    EXPECT_TRUE(rs.Bof());
    rs.Close();
    EXPECT_TRUE(errors.reports().empty());
}

// ---- ComboPopulate -----------------------------------------------------------------------

TEST_F(RecordRoutinesTest, ComboIsFilledInQueryOrderAndShowsTheGivenText)
{
    for (const char* name : {"30", "7", "14"})
        exec(QStringLiteral("INSERT INTO swwar (Tekst) VALUES (?)"), {QString::fromLatin1(name)});
    // Val sorts the texts as numbers, giving 7, 14, 30 instead of the text order 14, 30, 7.
    const QString query = QStringLiteral("SELECT Tekst FROM swwar ORDER BY Val(Tekst)");
    const auto items = [](const QComboBox& box) {
        QStringList list;
        for (int i = 0; i < box.count(); ++i)
            list << box.itemText(i);
        return list;
    };

    QComboBox editable;
    editable.setEditable(true);
    // The old item "stare" is absent from the result, so filling clears the list first.
    editable.addItem(QStringLiteral("stare"));
    ComboPopulate(db, editable, query, QStringLiteral("14"));
    EXPECT_EQ(items(editable), (QStringList{QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("30")}));
    EXPECT_EQ(editable.currentText(), QStringLiteral("14"));
    // An empty text clears the shown text but keeps the three filled items.
    ComboPopulate(db, editable, query, QString());
    EXPECT_EQ(editable.currentText(), QString());
    EXPECT_EQ(editable.count(), 3);

    QComboBox list;
    // On a non-editable combo, a text not in the query ("60") is appended as the last item and
    // selected.
    ComboPopulate(db, list, query, QStringLiteral("60"));
    EXPECT_EQ(items(list), (QStringList{QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("30"),
                                        QStringLiteral("60")}));
    EXPECT_EQ(list.currentText(), QStringLiteral("60"));
    EXPECT_TRUE(errors.reports().empty());

    // A Null in the list stops the filling there and is reported.
    exec(QStringLiteral("INSERT INTO swwar (Tekst) VALUES (Null)"));
    // In descending text order ("7", "30", "14") the Null row comes after the texts. The earlier
    // "60" is gone, "7" is already listed so nothing is appended, and the Null stops the filling
    // with one report.
    ComboPopulate(db, list, QStringLiteral("SELECT Tekst FROM swwar ORDER BY Tekst DESC"), QStringLiteral("7"));
    EXPECT_EQ(items(list), (QStringList{QStringLiteral("7"), QStringLiteral("30"), QStringLiteral("14")}));
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("ComboPopulate")});
    // The recordset is closed on the error path as well.
    EXPECT_EQ(db.RecordsetsCount(), 0);
}

} // namespace
} // namespace zz
