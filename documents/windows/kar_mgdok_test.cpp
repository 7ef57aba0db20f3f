// The document card file: the register's documents of the chosen month narrowed by the filter
// bar, sorted by the compound "Numer" order, summed as a direct query sums them; the row put
// back after a save, also outside the month; the delete and the correction through the list;
// a view-only user who reaches nothing by any path.
#include <gtest/gtest.h>
#include "documents/windows/kar_mgdok.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/program_settings.h"
#include "documents/document_delete.h"
#include "documents/windows/card_file_test_fixture.h"
#include "documents/windows/kar_mgpoz.h"
#include "stock/stock_lookup.h"

namespace documents::testing {
namespace {

// Tests the document card file against a database filled through the fixture: documents are saved
// with saved(document(...)), a karMGDOK is built, and its rows are compared as "kind number"
// strings read by shown. Prompts are scripted before the command that raises them, and tests end
// by checking that no scripted prompt was left unused or that no error label was reported. select
// and current work on those same strings, so a row missing from the list selects row -1 and a list
// without a current row reads as empty.
class KarMgdokTest : public CardFileTest {
protected:
    // PZ 1/2025 (3 March): 10 screws at 2, 5 nuts at 1.5; WZ 1/2025 (10 March): 3 screws;
    // PZ 2/2025 (20 March): 4 nuts at 2; PZ 3/2025 (2 April): 1 screw at 2.
    void fourDocuments()
    {
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 2), line(Nut, 5, 1.5)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Screw, 3, 0)}));
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 20), {line(Nut, 4, 2)}));
        saved(document(QStringLiteral("PZ"), QDate(2025, 4, 2), {line(Screw, 1, 2)}));
    }
    // Each row of the list as "kind number".
    static QStringList shown(zz::karMGDOK& card)
    {
        // Columns 2 and 3 of the data source are read as the kind and the number.
        QStringList out;
        zz::KarDataSource* s = card.DataSource();
        for (long r = 0; r < s->RecordCount(); ++r)
            out << s->value(r, 2).toString() + QLatin1Char(' ') + s->value(r, 3).toString();
        return out;
    }
    static QString current(zz::karMGDOK& card)
    {
        const int r = card.grid()->currentRow();
        return r < 0 ? QString() : shown(card).value(r);
    }
    static void select(zz::karMGDOK& card, const QString& row) { card.grid()->setCurrentRow(int(shown(card).indexOf(row))); }
};

TEST_F(KarMgdokTest, FilterBarNarrowsTheMonthsDocumentsAndDescribesItself)
{
    fourDocuments();
    // The doubled quote is SQL's escape inside a literal, so the stored basis holds one
    // apostrophe, which the third case then searches for.
    exec(QStringLiteral("UPDATE mgdok SET Podstawa = 'Faktura O''Brien' WHERE inddok = 'WZ'"));
    zz::karMGDOK card;
    EXPECT_EQ(card.SortOrder(), QStringLiteral("3"));
    // Three documents of the chosen month are listed; the fourth, a later-month PZ, is left out.
    EXPECT_EQ(card.DataSource()->RecordCount(), 3) << "April is another month";
    EXPECT_EQ(card.FiltrOpis(), QStringLiteral("Okres obliczeniowy = 3.2025; "));

    struct Case {
        QString numer, nazwa, kind, podstawa;
        QStringList rows;
        QString opis;
    };
    // The expected rows show a match on the start of the text: "2" finds only the second PZ
    // although other numbers also hold a 2, and "Faktura O'B" finds the stored basis with its
    // apostrophe.
    const Case cases[] = {
        {QStringLiteral("2"), {}, {}, {}, {QStringLiteral("PZ 2/2025")}, QStringLiteral("Numer = 2; ")},
        {{}, QStringLiteral("hurt"), QStringLiteral("PZ"), {}, {QStringLiteral("PZ 1/2025"), QStringLiteral("PZ 2/2025")},
         QStringLiteral("Nazwa kontrahenta = hurt; Dokument = PZ; ")},
        {{}, {}, {}, QStringLiteral("Faktura O'B"), {QStringLiteral("WZ 1/2025")},
         QStringLiteral("Podstawa wystawienia = Faktura O'B; ")},
        {QStringLiteral("1' Or '1' = '1"), {}, {}, {}, {}, QStringLiteral("Numer = 1' Or '1' = '1; ")},
    };
    for (const Case& c : cases) {
        card.txtNumer->setText(c.numer);
        card.txtNazwa->setText(c.nazwa);
        card.txtPodstawa->setText(c.podstawa);
        // The kind is set with clicks blocked so the pick itself does not reload; the loop then
        // reloads once with all four controls set.
        card.cmbDokum->setBlockClick(true);
        card.cmbDokum->setValue(vb::Variant(c.kind));
        card.cmbDokum->setBlockClick(false);
        ASSERT_TRUE(card.KarRefresh(false));
        QStringList rows = shown(card);
        rows.sort();
        EXPECT_EQ(rows, c.rows) << c.opis.toStdString();
        // The quick pieces come first, in the order the controls were added, then the month's
        // piece; the second case shows the name before the kind.
        EXPECT_EQ(card.FiltrOpis(), c.opis + QStringLiteral("Okres obliczeniowy = 3.2025; "));
    }
    // The kind list holds the register's kinds after its "..." row, and a pick applies it.
    card.txtNumer->clear();
    card.txtNazwa->clear();
    card.txtPodstawa->clear();
    EXPECT_EQ(card.cmbDokum->ListCount(), 7); // "...", PZ WZ RW MP MR PL
    // Without the block the pick reloads on its own, with no explicit KarRefresh.
    card.cmbDokum->setValue(vb::Variant(QStringLiteral("WZ")));
    EXPECT_EQ(shown(card), QStringList{QStringLiteral("WZ 1/2025")});
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(KarMgdokTest, NumerOrderSumsAndTheLinesOfTheCurrentDocument)
{
    fourDocuments();
    zz::karMGDOK card;
    // A saved filter is applied with the reload; the sort below must keep it.
    ASSERT_TRUE(card.KarRefresh(true, {{{QStringLiteral("mgdok.WartNetto"), zz::KarOperator::Greater, QStringLiteral("0")}}},
                                {}, QStringLiteral("Wartość > 0"), QStringLiteral("Dodatnie")));
    // The click on column 3 uses the special Numer order, here descending, so the numbers come as
    // 2, 1, 1.
    Q_EMIT card.grid()->horizontalHeader()->sectionClicked(3);
    EXPECT_TRUE(card.SortOrder().contains(QStringLiteral("Val(mgdok.numer) DESC"))) << card.SortOrder().toStdString();
    EXPECT_EQ(shown(card), (QStringList{QStringLiteral("PZ 2/2025"), QStringLiteral("WZ 1/2025"),
                                        QStringLiteral("PZ 1/2025")})) << card.DataSource()->RecordSource().toStdString();
    EXPECT_EQ(card.FilterDescription(), QStringLiteral("Wartość > 0")) << "sorting keeps the saved filter";

    card.KarSumuj(true);
    EXPECT_FALSE(card.gridMGPOZ->isVisibleTo(&card)) << "the sums take the line grid's place";
    // Cells 3 and 7 of the sum row are the count and the net value, checked against a direct query
    // with the same register, month and filter conditions.
    const QStringList sums = rows(card.sumsQuery());
    ASSERT_EQ(sums.size(), 1);
    const QStringList cells = sums.first().split(QLatin1Char('|'));
    EXPECT_EQ(cells.value(3) + QLatin1Char('|') + cells.value(7),
              rows(QStringLiteral("SELECT count(*), sum(WartNetto) FROM mgdok WHERE indrmg = 1 And miesiac = 3 And "
                                  "rok = 2025 And WartNetto > 0"))
                  .first());
    card.KarSumuj(false);
    EXPECT_TRUE(card.gridMGPOZ->isVisibleTo(&card));

    select(card, QStringLiteral("PZ 1/2025"));
    // The first PZ has two lines; in Pozycja order the second, index 1, is the nut line, whose
    // name is in column 4.
    ASSERT_EQ(card.dataMGPOZ->RecordCount(), 2);
    EXPECT_EQ(card.dataMGPOZ->value(1, 4).toString(), QStringLiteral("Nakrętka M8"));
    select(card, QStringLiteral("WZ 1/2025"));
    EXPECT_EQ(card.dataMGPOZ->RecordCount(), 1);

    // A sort order the database cannot run falls back to the kind.
    card.setSortOrder(QStringLiteral("99"));
    EXPECT_TRUE(card.KarRefresh(true));
    EXPECT_EQ(card.SortOrder(), QStringLiteral("3"));
    EXPECT_EQ(card.DataSource()->RecordCount(), 3);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(KarMgdokTest, SavedDocumentBecomesCurrentAndADateOutsideTheMonthListsEveryMonth)
{
    fourDocuments();
    zz::karMGDOK card;
    ASSERT_TRUE(card.KarRefresh(true, {{{QStringLiteral("mgdok.Inddok"), zz::KarOperator::Equal, QStringLiteral("PZ")}}},
                                {}, QStringLiteral("Tylko PZ"), QStringLiteral("PZ")));

    // The editor's question about the document's date is answered Yes so the save goes on.
    prompts.expectMessageStartingWith(QStringLiteral("Data dokumentu jest wcześniejsza"), ui::vbYes);
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 25), {line(Nut, 1, 1)}));
    // The new document is a PZ in the chosen month, so it passes the saved filter and becomes
    // current.
    EXPECT_EQ(current(card), QStringLiteral("PZ 4/2025"));
    EXPECT_EQ(card.FilterDescription(), QStringLiteral("Tylko PZ")) << "a save in the month keeps the filter";

    saved(document(QStringLiteral("WZ"), QDate(2025, 5, 6), {line(Nut, 1, 0)}));
    // The save in a later month empties the month picker: month 0, a null picker value, and six
    // rows, the four documents plus the two saved here.
    EXPECT_EQ(zz::AktMiesiac(), 0);
    EXPECT_TRUE(months.Value().isNull());
    EXPECT_EQ(card.DataSource()->RecordCount(), 6) << "every month, without the saved filter";
    EXPECT_TRUE(card.FilterDescription().isEmpty());
    EXPECT_EQ(current(card), QStringLiteral("WZ 2/2025"));
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(KarMgdokTest, DeleteGivesTheStockBackAndMovesToTheNextRowWhateverItsKind)
{
    fourDocuments();
    zz::karMGPOZ lines;
    const long linesBefore = lines.DataSource()->RecordCount();
    zz::karMGDOK card;
    // This order puts both PZ rows before the WZ row, so the second PZ has a next row of another
    // kind.
    card.setSortOrder(QStringLiteral("3, 4"));
    ASSERT_TRUE(card.KarRefresh(true));
    ASSERT_EQ(shown(card), (QStringList{QStringLiteral("PZ 1/2025"), QStringLiteral("PZ 2/2025"),
                                        QStringLiteral("WZ 1/2025")}));
    select(card, QStringLiteral("PZ 2/2025"));
    // Not the last PZ of the year (3/2025 is in April): nothing is deleted.
    prompts.expectMessage(tylkoOstatniKomunikat(), ui::vbNo);
    card.cmdUsun_Click();
    // Answered No, the delete stops and all three rows remain.
    EXPECT_EQ(card.DataSource()->RecordCount(), 3);

    // Removing the later-month PZ from all three tables makes the second PZ the last of its kind,
    // so the next delete only asks for confirmation.
    exec(QStringLiteral("DELETE FROM mgpoz WHERE numer = '3/2025'"));
    exec(QStringLiteral("DELETE FROM mgkar WHERE numer = '3/2025'"));
    exec(QStringLiteral("DELETE FROM mgdok WHERE numer = '3/2025'"));
    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("2/2025")), ui::vbYes);
    card.cmdUsun_Click();
    EXPECT_EQ(shown(card), (QStringList{QStringLiteral("PZ 1/2025"), QStringLiteral("WZ 1/2025")}));
    EXPECT_EQ(current(card), QStringLiteral("WZ 1/2025"));
    // The nut stock was 5 from the first PZ plus 4 from the second; deleting the second leaves 5.
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Nut).toDouble(), 5);
    // The second PZ had one line, so the open line list, refreshed by name, shows one line fewer.
    EXPECT_EQ(lines.DataSource()->RecordCount(), linesBefore - 1) << "the open line list follows";
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(KarMgdokTest, CorrectionLoadsTheEditorAndAnEditorWithUnsavedChangesIsAskedFirst)
{
    fourDocuments();
    zz::karMGDOK card;
    select(card, QStringLiteral("PZ 1/2025"));
    // Not the last number: Yes corrects the document instead of deleting it.
    prompts.expectMessage(tylkoOstatniKomunikat(), ui::vbYes);
    card.cmdUsun_Click();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->Tag(), zz::TagPopraw);
    EXPECT_TRUE(editor()->loaded);
    EXPECT_EQ(editor()->doc.storedNumber, QStringLiteral("1/2025"));
    EXPECT_EQ(editor()->doc.lines.size(), 2u);
    // All four documents remain: the Yes answer led to a correction, not a delete.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), 4);

    QPointer<FakeDocumentEditor> first = editor();
    first->unsaved = true; // its close question answered Cancel
    select(card, QStringLiteral("WZ 1/2025"));
    // The open editor's close question gives Cancel, so cmdPopraw_Click stops: the same editor,
    // one call, still holding the PZ.
    card.cmdPopraw_Click();
    EXPECT_EQ(editor(), first.data());
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(first->doc.storedKind, QStringLiteral("PZ"));

    first->unsaved = false;
    // Now the old editor closes and a new one is loaded with the WZ.
    card.cmdPopraw_Click();
    ASSERT_NE(editor(), nullptr);
    EXPECT_NE(editor(), first.data());
    EXPECT_EQ(editor()->doc.storedKind, QStringLiteral("WZ"));
    EXPECT_TRUE(prompts.pending().isEmpty());
}

// The list still shows register 2 while the program has moved to register 1 unheard (each
// register has its PZ 1/2025): the line grid, the correction and the delete all take the
// document of the row under the cursor, never register 1's of the same kind and number.
TEST_F(KarMgdokTest, RowCommandsActOnTheRegisterOfTheRowUnderTheCursor)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 2)}));
    useRegister(Second);
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Nut, 3, 2), line(Nut, 1, 2)}));
    zz::karMGDOK card;
    ASSERT_EQ(shown(card), QStringList{QStringLiteral("PZ 1/2025")});
    useRegister(Main); // no window hears of it

    card.grid()->setCurrentRow(0);
    // The lines come from register 2's document, two nut lines, not register 1's screw line.
    EXPECT_EQ(card.dataMGPOZ->RecordCount(), 2) << "the row's two lines of nuts";
    EXPECT_EQ(card.dataMGPOZ->value(0, card.dataMGPOZ->fieldIndex(QStringLiteral("Indpro"))).toLong(), Nut);

    card.cmdPopraw_Click();
    ASSERT_NE(editor(), nullptr);
    // The correction also takes register 2 from the row.
    EXPECT_EQ(editor()->doc.registerId, Second);
    EXPECT_EQ(editor()->doc.lines.size(), 2u);
    zz::discardWindow(editor());

    prompts.expectMessage(usunPotwierdzenie(QStringLiteral("1/2025")), ui::vbYes);
    card.cmdUsun_Click();
    // Only register 1's document remains; register 1 keeps its 10 screws and register 2's nuts go
    // back to 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT Indrmg, Numer FROM mgdok")).join(u',').toStdString(), "1|1/2025");
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Screw).toDouble(), 10);
    EXPECT_EQ(stock::MagazynIlosc(db(), Second, Nut).toDouble(), 0);
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(KarMgdokTest, ViewOnlyUserOpensNoEditorAndDeletesNothingByAnyPath)
{
    fourDocuments();
    // The user has view rights only; double-click editing is turned on so that path is tried as
    // well.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan"), false, zz::RightsView);
    zz::settings().EditOnDoubleClick = QStringLiteral("1");
    zz::karMGDOK card;
    for (const char* name : {"cmdNowy", "cmdPopraw", "cmdUsun"})
        EXPECT_FALSE(card.button(QLatin1String(name))->isEnabled()) << name;
    select(card, QStringLiteral("WZ 1/2025"));

    // Each path below, the direct call, the call by name, double click, Ctrl+Enter, F4, the delete
    // button and the Delete key, must end with no editor, no deleted row and no prompt.
    card.cmdNowy_Click();
    zz::callMember(&card, "cmdNowy_Click"); // the main window's "Nowy dokument"
    card.cmdPopraw_Click();
    Q_EMIT card.grid()->doubleClicked(card.grid()->currentIndex());
    QTest::keyClick(card.grid(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(card.grid(), Qt::Key_F4);
    card.cmdUsun_Click();
    QTest::keyClick(card.grid(), Qt::Key_Delete);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), 4);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(KarMgdokTest, WithoutARegisterNowyOffersTheRegisterWizardOnly)
{
    // An empty working context means no register, so setEditingButtons enables Nowy alone.
    zz::resetWorkingContext();
    zz::karMGDOK card;
    EXPECT_TRUE(card.button(QStringLiteral("cmdNowy"))->isEnabled());
    EXPECT_FALSE(card.button(QStringLiteral("cmdPopraw"))->isEnabled());
    EXPECT_EQ(card.DataSource()->RecordCount(), 0);
    // The offer to define a register is answered No, and no editor opens.
    prompts.expectMessageStartingWith(QStringLiteral("Dla wykonania operacji niezbędne jest zdefiniowanie"), ui::vbNo);
    card.cmdNowy_Click();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(prompts.pending().isEmpty());
}

} // namespace
} // namespace documents::testing
