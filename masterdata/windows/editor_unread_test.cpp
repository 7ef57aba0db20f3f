// Every master-data editor whose record cannot be read: it follows its card file's row from
// record A to record B while another copy of the program holds the database file, the read
// fails, and nothing of A may stay under B's key. The editor is emptied, its save refused and
// B left as it was; once the file is free a move reads again.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/database/held_file_test_support.h"
#include "app/shell/registry_routines.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/dok_swkla.h"
#include "masterdata/windows/dok_swkon.h"
#include "masterdata/windows/dok_swpro.h"
#include "masterdata/windows/kar_swkla.h"
#include "masterdata/windows/kar_swkon.h"
#include "masterdata/windows/kar_swpro.h"
#include "platform/dao/dao_error.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// The refusal an editor shows on a save after its read failed; the test expects it word for word,
// with OK and the exclamation icon.
const QString Refused = QStringLiteral(
    "Nie udało się odczytać danych tego rekordu, więc nie można ich zapisać. Otwórz rekord ponownie.");

// One editor with its card file. A's symbol is "AAA" and its name "Alfa", B's "BBB" and
// "Beta"; `records` adds A, then B.
struct EditorCase {
    // The case's suffix in the test name and its printed form.
    const char* name;
    // The table and key column that rowText, lastKey and the final name check query.
    QString table;
    QString key;
    // Statements run in order: the first adds A alone so that lastKey can read A's key, and the
    // last adds B.
    QStringList records;
    // Makes the card file of this case, which also opens its editor.
    std::function<KarListWindow*()> makeList;
    // Reaches the editor's "Zapisz" through a cast to the concrete editor that this case's list
    // opens.
    std::function<QPushButton*(KarEditorWindow*)> saveButton;
};

// One case per editor; the product and contractor cases carry the columns their editors need for a
// record to show and save.
const EditorCase Cases[] = {
    {"product", QStringLiteral("swpro"), QStringLiteral("Indpro"),
     {QStringLiteral("INSERT INTO swpro (Symbol, Nazwa, Cenazak, Cenanet, Aktywny, Indgpr, Indjed, Indvat) "
                     "VALUES ('AAA', 'Alfa', 100, 100, True, 1, 'szt', '23')"),
      QStringLiteral("INSERT INTO swpro (Symbol, Nazwa, Cenazak, Cenanet, Aktywny, Indgpr, Indjed, Indvat) "
                     "VALUES ('BBB', 'Beta', 200, 200, True, 1, 'szt', '23')")},
     [] { return static_cast<KarListWindow*>(new karSWPRO); },
     [](KarEditorWindow* e) { return qobject_cast<dokSWPRO*>(e)->cmdZapisz; }},
    {"contractor", QStringLiteral("swkon"), QStringLiteral("Indkon"),
     {QStringLiteral("INSERT INTO swkon (Symbol, Nazwa, Indgko, Aktywny, Miejscowosc) "
                     "VALUES ('AAA', 'Alfa', 1, True, 'Alfowo')"),
      QStringLiteral("INSERT INTO swpko (Indkon, Imie, Nazwisko) VALUES (1, 'Adam', 'Alfowski')"),
      QStringLiteral("INSERT INTO swkon (Symbol, Nazwa, Indgko, Aktywny) VALUES ('BBB', 'Beta', 2, True)")},
     [] { return static_cast<KarListWindow*>(new karSWKON); },
     [](KarEditorWindow* e) { return qobject_cast<dokSWKON*>(e)->cmdZapisz; }},
    {"classification", QStringLiteral("swkla"), QStringLiteral("Lp"),
     {QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa, Uwagi) VALUES ('PKWiU', 'AAA', 'Alfa', 'Alfa uwagi')"),
      QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', 'BBB', 'Beta')")},
     [] { return static_cast<KarListWindow*>(new karSWKLA); },
     [](KarEditorWindow* e) { return qobject_cast<dokSWKLA*>(e)->cmdZapisz; }},
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const EditorCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditorUnreadTest : public ContractorTest, public ::testing::WithParamInterface<EditorCase> {
protected:
    // The card files' stored orders and the dictionary rows must exist before any list is made or
    // any record is inserted.
    void SetUp() override
    {
        ContractorTest::SetUp();
        // Each list's stored order is set to "1" under the caption key it is saved under.
        for (const char* order : {"Order Produkty", "Order Kontrahenci", "Order Symbole klasyfikacji statystycznych"})
            RegParProgSave(QLatin1String(order), QStringLiteral("1"));
        // The rows the records point at: group 1, unit 'szt', rate '23' and classification kind
        // 'PKWiU'.
        for (const char* sql : {"INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Artykuły', 'Towary')",
                                "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')",
                                "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)",
                                "INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'PKWiU')"})
            BaseDb().Execute(QString::fromUtf8(sql), dao::dbFailOnError);
    }

    // The stored row, every column, to compare before and after.
    static std::string rowText(qint32 key)
    {
        const EditorCase& c = GetParam();
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + c.table + QStringLiteral(" WHERE ")
                                                       + c.key + QStringLiteral(" = ?"),
                                                   dao::RecordsetType::Snapshot, 0, {vb::Variant(key)});
        QStringList values;
        // A missing row gives an empty string; only the first row is read, as the key finds at
        // most one.
        for (int i = 0; !rs.Eof() && i < rs.FieldsCount(); ++i) {
            const vb::Variant v = rs.Fields(i).Value();
            // Null is written out so that a Null and an empty text compare as different.
            values << (v.isNull() ? QStringLiteral("(Null)") : v.toString());
        }
        rs.Close();
        return values.join(QLatin1Char('|')).toStdString();
    }
    static qint32 lastKey()
    {
        const EditorCase& c = GetParam();
        // The largest key right after an insert is taken as the new row's key.
        return scalar(QStringLiteral("SELECT max(") + c.key + QStringLiteral(") FROM ") + c.table).toLong();
    }
    // The grid row of `key`, found before an editor follows the list.
    static int rowOf(KarListWindow& list, qint32 key)
    {
        // The grid's current row moves as the search goes, so it ends on the found row, or on the
        // last row with -1 when none matches.
        for (int row = 0; row < list.DataSource()->RecordCount(); ++row) {
            list.grid()->setCurrentRow(row);
            if (list.currentKey().toString() == QString::number(key))
                return row;
        }
        return -1;
    }
    // What the editor's boxes show, but the key, one text after another.
    static std::string shownTexts(QWidget* editor, const QString& key)
    {
        QStringList texts;
        // The box that shows the key is skipped, so only record content counts; an editor that
        // shows nothing of a record gives "".
        for (QLineEdit* box : editor->findChildren<QLineEdit*>())
            if (!box->text().isEmpty() && box->text() != key)
                texts << box->text();
        for (QPlainTextEdit* box : editor->findChildren<QPlainTextEdit*>())
            if (!box->toPlainText().isEmpty())
                texts << box->toPlainText();
        return texts.join(QStringLiteral(" | ")).toStdString();
    }
};

TEST_P(EditorUnreadTest, AFailedReadEmptiesTheEditorAndRefusesItsSaveUntilAReadSucceeds)
{
    const EditorCase& c = GetParam();
    // For the contractor, the person row goes into swpko, so swkon's largest key stays at A until
    // B's row is added.
    BaseDb().Execute(c.records.first(), dao::dbFailOnError);
    const qint32 a = lastKey();
    for (const QString& sql : c.records.mid(1))
        BaseDb().Execute(sql, dao::dbFailOnError);
    const qint32 b = lastKey();
    // Both rows are taken before any editor opens, to prove afterwards that neither the failed
    // read nor the refused saves changed them.
    const std::string storedA = rowText(a), storedB = rowText(b);

    std::unique_ptr<KarListWindow> list(c.makeList());
    // Both rows are found before the editor opens, as each step of the search moves the current
    // row.
    const int rowA = rowOf(*list, a), rowB = rowOf(*list, b);
    ASSERT_GE(rowA, 0);
    ASSERT_GE(rowB, 0);
    list->grid()->setCurrentRow(rowA);
    list->cmdPopraw_Click();
    KarEditorWindow* editor = list->EditorWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    // The title reads "<caption>: <symbol>"; the section after the first ": " gives "AAA" for A.
    ASSERT_EQ(editor->windowTitle().section(QStringLiteral(": "), 1).toStdString(), "AAA");
    ASSERT_NE(shownTexts(editor, QString::number(a)).find("Alfa"), std::string::npos);

    {
        // Until the closing brace the database file is held, so every read of a record fails.
        HeldFile otherCopy(BaseDb().Name());
        list->grid()->setCurrentRow(rowB); // the editor follows, and its read fails
        // Exactly one report: the editor's read, labelled with its caption and ":KarOdczyt",
        // failing with TableLocked.
        ASSERT_EQ(errors.reports().size(), 1u);
        EXPECT_EQ(errors.reports()[0].label, editor->caption() + QStringLiteral(":KarOdczyt"));
        EXPECT_EQ(errors.reports()[0].number, dao::err::TableLocked);

        // The editor still takes B's key, so the refusal below is what keeps A's content from
        // being saved under B.
        EXPECT_EQ(editor->keyText(), QString::number(b));
        EXPECT_EQ(editor->windowTitle().toStdString(), editor->caption().toStdString()) << "no caption of A's";
        EXPECT_EQ(shownTexts(editor, QString::number(b)), "") << "nothing of A under B's key";
        // The contractor editor also keeps a person list: it must be empty, and a new person typed
        // in must be refused through ZapiszPrzed with the same message.
        if (auto* contractor = qobject_cast<dokSWKON*>(editor)) {
            EXPECT_EQ(contractor->lstSWPKO->ListCount(), 0) << "no person of A's";
            contractor->cmdPNowy_Click();
            contractor->txtPNazwisko->setText(QStringLiteral("Nowak"));
            // A scripted prompt is set up before the action that shows it.
            prompts.expectMessage(Refused, ui::vbOK, ui::vbExclamation);
            EXPECT_FALSE(contractor->ZapiszPrzed());
        }

        prompts.expectMessage(Refused, ui::vbOK, ui::vbExclamation);
        c.saveButton(editor)->click();
        EXPECT_TRUE(editor->isVisible()) << "a refused save keeps the editor open";
        // The report count is still one: the refusal raised no database error of its own.
        EXPECT_EQ(errors.reports().size(), 1u) << "refused before it touched the database";
    }
    // Checked after the file is released, when rows can be read again.
    EXPECT_EQ(rowText(b), storedB);
    EXPECT_EQ(rowText(a), storedA);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swpko WHERE Nazwisko = 'Nowak'")).toLong(), 0);

    // Free again: moving to the same row reads it, and the record saves as it was read.
    editor->setTag(QStringLiteral("Popraw"));
    // With the file free, setting B's key reads B again and succeeds; the mode KarZapisz gets at
    // the end is the "Popraw" set above.
    ASSERT_TRUE(editor->setKeyText(QString::number(b)));
    EXPECT_EQ(editor->windowTitle().section(QStringLiteral(": "), 1).toStdString(), "BBB");
    EXPECT_NE(shownTexts(editor, QString::number(b)).find("Beta"), std::string::npos);
    // Moving the list back to A makes the editor follow and read A.
    list->grid()->setCurrentRow(rowA);
    EXPECT_EQ(editor->windowTitle().section(QStringLiteral(": "), 1).toStdString(), "AAA");
    EXPECT_NE(shownTexts(editor, QString::number(a)).find("Alfa"), std::string::npos);
    // A is saved as it was read: its name stays "Alfa", B is untouched, and the one report from
    // the held file stays the only one.
    EXPECT_TRUE(editor->KarZapisz(editor->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nazwa FROM ") + c.table + QStringLiteral(" WHERE ") + c.key
                     + QStringLiteral(" = ?"),
                     {vb::Variant(a)})
                  .toString()
                  .toStdString(),
              "Alfa");
    EXPECT_EQ(rowText(b), storedB);
    EXPECT_EQ(errors.reports().size(), 1u) << reportedLabels().join(u',').toStdString();
}

// Each case runs as its own test named by its name field, e.g.
// EveryEditor/EditorUnreadTest.AFailedRead…/product.
INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorUnreadTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zz::testing
