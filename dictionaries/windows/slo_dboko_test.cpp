// The accounting periods window driven offscreen: the proposal of the next period by Nowy,
// the name proposed when the month box is left, the list keys newest first, the refusal of
// a month out of range, and a stored period whose name alone can change.
#include <gtest/gtest.h>
#include "dictionaries/windows/slo_dboko.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "controls/zan_list.h"
#include "controls/zan_number.h"
#include "dictionaries/dictionary_test_fixture.h"
#include "platform/ui/prompt_constants.h"

namespace zz {
namespace {

class SloDbokoTest : public testing::DictionaryTest {
protected:
    void TearDown() override
    {
        delete w;
        DictionaryTest::TearDown();
    }
    void period(int month, int year, const QString& name)
    {
        exec(QStringLiteral("INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (?, ?, ?)"),
             {vb::Variant(month), vb::Variant(year), vb::Variant(name)});
    }
    void open()
    {
        w = new sloDBOKO;
        w->show();
    }
    QLineEdit* nazwa() const { return w->findChild<QLineEdit*>(QStringLiteral("txtNazwa")); }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < w->lst->listWidget()->count(); ++i)
            out << w->lst->listWidget()->item(i)->text();
        return out;
    }
    void leaveMonthBox() const
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w->txtMiesiac->textBox(), &out);
    }

    QPointer<sloDBOKO> w;
};

TEST_F(SloDbokoTest, NowyProposesTheMonthAfterTheNewestAndSavesIt)
{
    period(11, 2024, QStringLiteral("Listopad"));
    period(12, 2024, QStringLiteral("Grudzień"));
    period(3, 2024, QStringLiteral("Marzec"));
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Okresy obliczeniowe"));
    EXPECT_EQ(w->lst->objectName(), QStringLiteral("lstDBOKO"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("12.2024\tGrudzień"), QStringLiteral("11.2024\tListopad"),
                                   QStringLiteral("3.2024\tMarzec")}));
    // The newest is shown, its month and year locked.
    EXPECT_EQ(w->txtMiesiac->Text(), QStringLiteral("12"));
    EXPECT_EQ(w->txtRok->Text(), QStringLiteral("2024"));
    EXPECT_FALSE(w->txtMiesiac->isEnabled());
    EXPECT_FALSE(w->txtRok->isEnabled());

    // The proposal follows the newest period, not the one selected.
    w->lst->setValue(vb::Variant(QStringLiteral("3.2024")));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Marzec"));
    w->cmdNowy->click();
    EXPECT_EQ(w->fraWlas->title(), QStringLiteral("Nowy wpis"));
    EXPECT_EQ(w->txtMiesiac->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtRok->Text(), QStringLiteral("2025"));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Styczeń"));
    EXPECT_TRUE(w->txtMiesiac->isEnabled());
    // The proposal counts as a change.
    EXPECT_TRUE(w->cmdZapisz->isEnabled());

    w->cmdZapisz->click();
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM dboko WHERE Miesiac = 1 AND Rok = 2025")),
              vb::Variant(QStringLiteral("Styczeń")));
    EXPECT_EQ(rows().at(0), QStringLiteral("1.2025\tStyczeń"));
    EXPECT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("1.2025")));
    EXPECT_EQ(w->fraWlas->title(), QStringLiteral("Właściwości"));
    EXPECT_FALSE(w->txtMiesiac->isEnabled());

    // A stored period: only its name changes, and only its own row.
    w->lst->setValue(vb::Variant(QStringLiteral("12.2024")));
    nazwa()->setText(QStringLiteral("Grudzień 24"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM dboko WHERE Miesiac = 12 AND Rok = 2024")),
              vb::Variant(QStringLiteral("Grudzień 24")));
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM dboko WHERE Miesiac = 11 AND Rok = 2024")),
              vb::Variant(QStringLiteral("Listopad")));

    // Deleting goes by month and year.
    w->cmdUsun->click();
    EXPECT_EQ(count(QStringLiteral("dboko")), 3);
    EXPECT_TRUE(value(QStringLiteral("SELECT Nazwa FROM dboko WHERE Miesiac = 12 AND Rok = 2024")).isEmpty());
    EXPECT_TRUE(errors.reports().empty()) << reported().join(u',').toStdString();
}

TEST_F(SloDbokoTest, TypingOverTheProposalReplacesIt)
{
    period(12, 2026, QStringLiteral("Grudzień"));
    open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->cmdNowy->click();
    ASSERT_EQ(w->txtMiesiac->Text(), QStringLiteral("1"));
    ASSERT_EQ(w->txtRok->Text(), QStringLiteral("2027"));
    ASSERT_EQ(nazwa()->text(), QStringLiteral("Styczeń"));

    // Each box entered by a click: what is typed takes the proposal's place.
    const auto clickAndType = [](QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, text);
    };
    clickAndType(w->txtMiesiac->textBox(), QStringLiteral("11"));
    clickAndType(w->txtRok->textBox(), QStringLiteral("2026"));
    clickAndType(nazwa(), QStringLiteral("Listopad"));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Listopad"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM dboko WHERE Miesiac = 11 AND Rok = 2026")),
              vb::Variant(QStringLiteral("Listopad")));
    EXPECT_EQ(count(QStringLiteral("dboko")), 2);

    // A name the user typed is his own: entering its box again leaves the caret.
    w->lst->setValue(vb::Variant(QStringLiteral("11.2026")));
    w->txtMiesiac->setFocus();
    QTest::mouseClick(nazwa(), Qt::LeftButton, Qt::NoModifier, QPoint(nazwa()->width() - 3, nazwa()->height() / 2));
    EXPECT_FALSE(nazwa()->hasSelectedText());
}

TEST_F(SloDbokoTest, LeavingTheMonthBoxNamesAnUnnamedPeriod)
{
    open();
    EXPECT_EQ(w->state(), DictionaryState::Empty);
    w->cmdNowy->click();
    // An empty table proposes nothing.
    EXPECT_TRUE(w->txtMiesiac->Text().isEmpty());
    EXPECT_TRUE(nazwa()->text().isEmpty());
    EXPECT_FALSE(w->cmdZapisz->isEnabled());

    w->txtMiesiac->setText(QStringLiteral("5"));
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    leaveMonthBox();
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Maj"));
    // A name already there stays.
    w->txtMiesiac->setText(QStringLiteral("6"));
    leaveMonthBox();
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Maj"));
    // An emptied month, or one without a name, fills in nothing.
    nazwa()->clear();
    w->txtMiesiac->setText(QString());
    leaveMonthBox();
    EXPECT_TRUE(nazwa()->text().isEmpty());
    w->txtMiesiac->setText(QStringLiteral("13"));
    leaveMonthBox();
    EXPECT_TRUE(nazwa()->text().isEmpty());
}

TEST_F(SloDbokoTest, APeriodOutOfRangeIsRefusedAtSave)
{
    open();
    w->cmdNowy->click();
    w->txtMiesiac->setText(QStringLiteral("13"));
    w->txtRok->setText(QStringLiteral("2024"));
    prompts.expectMessage(QStringLiteral("Miesiąc okresu musi być liczbą od 1 do 12."), ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(w->Zapisz());
    EXPECT_EQ(count(QStringLiteral("dboko")), 0);
    EXPECT_EQ(w->state(), DictionaryState::NewTyped);

    // An empty year is named by the check of required fields.
    w->txtMiesiac->setText(QStringLiteral("4"));
    w->txtRok->setText(QString());
    prompts.expectMessageStartingWith(QStringLiteral("Wymagane jest wprowadzenie danych do pola [ROK]"), ui::vbOK);
    EXPECT_FALSE(w->Zapisz());
    EXPECT_EQ(count(QStringLiteral("dboko")), 0);

    w->txtRok->setText(QStringLiteral("2025"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("4.2025")));
    EXPECT_EQ(w->state(), DictionaryState::Showing);
}

} // namespace
} // namespace zz
