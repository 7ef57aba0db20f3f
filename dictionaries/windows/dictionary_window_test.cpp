// The dictionary windows driven offscreen over a database opened as the program's current
// one: opening over an editor, new, edit and delete, the questions about unsaved changes,
// the error labels, a reader, the switch to another database, and the refresh of an editor's
// list that carries the dictionary's code.
#include <gtest/gtest.h>
#include "dictionaries/windows/dictionary_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_number.h"
#include "dictionaries/dictionary_test_fixture.h"
#include "dictionaries/simple_dictionaries.h"
#include "dictionaries/windows/dictionary_windows.h"
#include "platform/dao/dao_error.h"
#include "platform/ui/prompt_constants.h"

namespace zz {
namespace {

const QString Question = QStringLiteral("Dane zostały zmienione. Zapisać zmiany?");
constexpr int QuestionStyle = ui::vbYesNoCancel | ui::vbQuestion;

// A record editor as the dictionaries see it: a loaded window with a list tagged with a
// dictionary's code.
class FakeEditor : public QWidget {
public:
    FakeEditor(const QString& code, const QString& sql)
    {
        setObjectName(QStringLiteral("dokSWPRO"));
        combo = new zan::ZanCombo(this);
        combo->setObjectName(QStringLiteral("cmbJedn"));
        combo->setSlownik(code);
        combo->setSQL(sql);
        combo->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
        combo->Refresh();
        registerWindow(this);
    }
    zan::ZanCombo* combo;
};

class DictionaryWindowTest : public testing::DictionaryTest {
protected:
    void SetUp() override
    {
        DictionaryTest::SetUp();
        registerDictionaryWindows();
    }
    void TearDown() override
    {
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DictionaryTest::TearDown();
    }

    DictionaryWindow* open(const char* name)
    {
        w = new DictionaryWindow(*simpleDictionary(QString::fromLatin1(name)));
        w->show();
        return w;
    }
    QLineEdit* edit(const char* name) const { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QLineEdit* nazwa() const { return edit("txtNazwa"); }
    QString frame() const { return w->fraWlas->title(); }
    // A row the user clicks in the list.
    void pick(int row) const { w->lst->listWidget()->setCurrentRow(row); }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < w->lst->listWidget()->count(); ++i)
            out << w->lst->listWidget()->item(i)->text();
        return out;
    }
    // A new entry typed and saved through the buttons.
    void addThroughWindow(const QString& key, const QString& name)
    {
        w->cmdNowy->click();
        if (w->definition().typedKey())
            w->keyBox->setText(key);
        nazwa()->setText(name);
        w->cmdZapisz->click();
    }
    // Closes the window as its close box does; true when it closed.
    bool closeWindow()
    {
        const bool closed = w->close();
        if (closed)
            delete w; // a window made here is not deleted on closing
        return closed;
    }

    QPointer<DictionaryWindow> w;
};

TEST_F(DictionaryWindowTest, UnitsNewEditAndDeleteFromAnEmptyDictionary)
{
    open("sloSWJED");
    EXPECT_EQ(w->objectName(), QStringLiteral("sloSWJED"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Jednostki miary"));
    EXPECT_EQ(w->lst->objectName(), QStringLiteral("lstSWJED"));
    EXPECT_EQ(w->keyBox->objectName(), QStringLiteral("txtIndjed"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("labIndjed"))->text(), QStringLiteral("Symbol jednostki"));
    EXPECT_EQ(w->keyBox->maxLength(), 10);
    EXPECT_EQ(nazwa()->maxLength(), 30);
    // Empty: nothing to show, only Nowy.
    EXPECT_EQ(w->state(), DictionaryState::Empty);
    EXPECT_FALSE(w->keyBox->isEnabled());
    EXPECT_FALSE(nazwa()->isEnabled());
    EXPECT_FALSE(w->cmdUsun->isEnabled());
    EXPECT_FALSE(w->cmdZapisz->isEnabled());
    EXPECT_TRUE(w->cmdNowy->isEnabled());

    w->cmdNowy->click();
    EXPECT_EQ(frame(), QStringLiteral("Nowy wpis"));
    EXPECT_TRUE(w->keyBox->isEnabled());
    EXPECT_TRUE(nazwa()->isEnabled());
    EXPECT_FALSE(w->cmdZapisz->isEnabled());
    w->keyBox->setText(QStringLiteral("m'2"));
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    nazwa()->setText(QStringLiteral("metr kwadratowy"));
    w->cmdZapisz->click();
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swjed WHERE Indjed = 'm''2'")), vb::Variant(QStringLiteral("metr kwadratowy")));
    // The list selects the new entry and the frame shows it, its key locked.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("m'2\tmetr kwadratowy")});
    EXPECT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("m'2")));
    EXPECT_EQ(w->state(), DictionaryState::Showing);
    EXPECT_EQ(frame(), QStringLiteral("Właściwości"));
    EXPECT_FALSE(w->keyBox->isEnabled());
    EXPECT_TRUE(w->cmdUsun->isEnabled());

    addThroughWindow(QStringLiteral("kg"), QStringLiteral("kilogram"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("kg\tkilogram"), QStringLiteral("m'2\tmetr kwadratowy")}));
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("kg"));

    // An edit: the name only; the list shows it at once.
    nazwa()->setText(QStringLiteral("kilogramy"));
    EXPECT_EQ(w->state(), DictionaryState::Changed);
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(w->state(), DictionaryState::Showing);
    EXPECT_EQ(rows().at(0), QStringLiteral("kg\tkilogramy"));

    // Deleting selects the first row and shows it; deleting the last leads to Empty.
    pick(1);
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("m'2"));
    w->cmdUsun->click();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("kg\tkilogramy")});
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("kg"));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("kilogramy"));
    w->cmdUsun->click();
    EXPECT_EQ(count(QStringLiteral("swjed")), 0);
    EXPECT_EQ(w->state(), DictionaryState::Empty);
    EXPECT_TRUE(w->keyBox->text().isEmpty());
    EXPECT_FALSE(nazwa()->isEnabled());
    EXPECT_TRUE(errors.reports().empty()) << reported().join(u',').toStdString();
}

TEST_F(DictionaryWindowTest, RefusalsAreReportedUnderTheWindowsLabels)
{
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')"));
    exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', 'Podstawowa', 23)"));
    exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')"));
    exec(QStringLiteral("INSERT INTO swpro (Indgpr, Indjed, Indvat, Nazwa) SELECT Indgpr, 'kg', '23', 'Cukier' FROM swgpr"));
    open("sloSWJED");

    // A symbol that exists: reported, the input kept.
    addThroughWindow(QStringLiteral("kg"), QStringLiteral("drugi"));
    EXPECT_EQ(reported(), QStringList{QStringLiteral("Jednostki miary:Zapisz#3022")});
    EXPECT_EQ(w->state(), DictionaryState::NewTyped);
    EXPECT_EQ(nazwa()->text(), QStringLiteral("drugi"));
    EXPECT_TRUE(w->cmdZapisz->isEnabled());

    // An empty symbol: RstCheck's message, nothing stored.
    w->keyBox->clear();
    prompts.expectMessageStartingWith(QStringLiteral("Wymagane jest wprowadzenie danych do pola [INDJED]"), ui::vbOK);
    EXPECT_FALSE(w->Zapisz());
    EXPECT_EQ(w->state(), DictionaryState::NewTyped);
    EXPECT_EQ(count(QStringLiteral("swjed")), 1);

    // A unit in use: the delete is refused and the entry stays shown.
    w->cmdAnuluj->click();
    EXPECT_EQ(w->state(), DictionaryState::Showing);
    w->cmdUsun->click();
    EXPECT_EQ(reported().last(), QStringLiteral("Jednostki miary:Usun#3200"));
    EXPECT_EQ(count(QStringLiteral("swjed")), 1);
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("kg"));

    // The payment-term window: letters are no number of days.
    delete w;
    open("sloSWDNI");
    addThroughWindow(QStringLiteral("abc"), QStringLiteral("dwa tygodnie"));
    EXPECT_EQ(reported().last(), QStringLiteral("Terminy płatności:Zapisz#13"));
    EXPECT_EQ(count(QStringLiteral("swdni")), 0);
    w->keyBox->setText(QStringLiteral("14"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(w->lst->Value().toLong(), 14);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("14\tdwa tygodnie")});
    EXPECT_EQ(w->state(), DictionaryState::Showing);

    // A read that fails.
    exec(QStringLiteral("DROP TABLE swdni"));
    w->Odczyt();
    EXPECT_EQ(reported().last().section(u'#', 0, 0), QStringLiteral("Terminy płatności:Odczyt"));
    EXPECT_FALSE(w->cmdZapisz->isEnabled());
}

TEST_F(DictionaryWindowTest, QuestionsAboutUnsavedChanges)
{
    exec(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('A1', 'Pierwsza'), ('B2', 'Druga')"));
    open("sloSWKSP");
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Pierwsza"));

    // No drops the changes and reads the clicked entry.
    nazwa()->setText(QStringLiteral("zmiana"));
    prompts.expectMessage(Question, ui::vbNo, QuestionStyle);
    pick(1);
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Druga"));
    EXPECT_EQ(w->state(), DictionaryState::Showing);

    // Yes saves the entry being edited, then reads the clicked one.
    nazwa()->setText(QStringLiteral("Druga poprawiona"));
    prompts.expectMessage(Question, ui::vbYes, QuestionStyle);
    pick(0);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swksp WHERE Indksp = 'B2'")), vb::Variant(QStringLiteral("Druga poprawiona")));
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("A1"));

    // Anuluj with changes reverts them; without, it closes. Esc is Anuluj.
    nazwa()->setText(QStringLiteral("zmiana"));
    QTest::keyClick(nazwa(), Qt::Key_Escape);
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Pierwsza"));
    EXPECT_EQ(w->state(), DictionaryState::Showing);

    // Nowy saves pending changes first, without asking.
    nazwa()->setText(QStringLiteral("Pierwsza poprawiona"));
    w->cmdNowy->click();
    EXPECT_EQ(w->state(), DictionaryState::New);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swksp WHERE Indksp = 'A1'")), vb::Variant(QStringLiteral("Pierwsza poprawiona")));
    // Usuń abandons a new entry and deletes nothing.
    w->keyBox->setText(QStringLiteral("C3"));
    w->cmdUsun->click();
    EXPECT_EQ(w->state(), DictionaryState::Showing);
    EXPECT_EQ(count(QStringLiteral("swksp")), 2);

    // A new entry whose save fails: Nowy does not start another.
    w->cmdNowy->click();
    w->keyBox->setText(QStringLiteral("A1"));
    w->cmdNowy->click();
    EXPECT_EQ(reported(), QStringList{QStringLiteral("Klasyfikacje statystyczne:Zapisz#3022")});
    EXPECT_EQ(w->state(), DictionaryState::NewTyped);
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("A1"));

    // Closing: Cancel keeps the window; No closes it and loses the input.
    prompts.expectMessage(Question, ui::vbCancel, QuestionStyle);
    EXPECT_FALSE(closeWindow());
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("A1"));
    prompts.expectMessage(Question, ui::vbNo, QuestionStyle);
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(count(QStringLiteral("swksp")), 2);

    // Esc right after Nowy, nothing typed, closes the window.
    open("sloSWKSP");
    w->cmdNowy->click();
    QTest::keyClick(w->keyBox, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// A failed save on closing keeps the window open with the input, in every dictionary.
TEST_F(DictionaryWindowTest, AFailedSaveOnClosingKeepsTheWindowAndTheInput)
{
    exec(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('A1', 'Pierwsza')"));
    open("sloSWKSP");
    addThroughWindow(QStringLiteral("A1"), QStringLiteral("Powtórzona"));
    ASSERT_EQ(w->state(), DictionaryState::NewTyped);
    prompts.expectMessage(Question, ui::vbYes, QuestionStyle);
    EXPECT_FALSE(closeWindow());
    EXPECT_EQ(reported().last(), QStringLiteral("Klasyfikacje statystyczne:Zapisz#3022"));
    EXPECT_EQ(w->state(), DictionaryState::NewTyped);
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Powtórzona"));
    // Mended, Yes closes.
    w->keyBox->setText(QStringLiteral("A2"));
    prompts.expectMessage(Question, ui::vbYes, QuestionStyle);
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swksp WHERE Indksp = 'A2'")), vb::Variant(QStringLiteral("Powtórzona")));
}

// After Cancel, or Yes with a save that fails, the list shows the entry the frame holds, so
// Usuń deletes that entry and not the one clicked.
TEST_F(DictionaryWindowTest, TheListGoesBackToTheEntryShownWhenTheClickIsNotCarriedOut)
{
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram'), ('szt', 'sztuka')"));
    open("sloSWJED");
    nazwa()->setText(QStringLiteral("kilogramy"));
    prompts.expectMessage(Question, ui::vbCancel, QuestionStyle);
    pick(1);
    EXPECT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("kg")));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("kilogramy"));
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    w->cmdUsun->click();
    EXPECT_EQ(value(QStringLiteral("SELECT Indjed FROM swjed")), vb::Variant(QStringLiteral("szt")));
    EXPECT_EQ(count(QStringLiteral("swjed")), 1);

    // A new entry without a symbol, and Yes: RstCheck refuses it and the list goes back.
    w->cmdNowy->click();
    nazwa()->setText(QStringLiteral("bez symbolu"));
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('m', 'metr')"));
    w->lst->Refresh();
    ASSERT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("szt")));
    prompts.expectMessage(Question, ui::vbYes, QuestionStyle);
    prompts.expectMessageStartingWith(QStringLiteral("Wymagane jest wprowadzenie danych do pola [INDJED]"), ui::vbOK);
    pick(0);
    EXPECT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("szt")));
    EXPECT_EQ(w->state(), DictionaryState::NewTyped);
    EXPECT_EQ(nazwa()->text(), QStringLiteral("bez symbolu"));
}

// A switch to another database drops the frame's changes; nothing is saved into the new one.
TEST_F(DictionaryWindowTest, ASwitchToAnotherDatabaseDropsUnsavedChanges)
{
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')"));
    open("sloSWJED");
    nazwa()->setText(QStringLiteral("zmieniony"));
    w->cmdNowy->click(); // saved first
    w->keyBox->setText(QStringLiteral("t"));
    nazwa()->setText(QStringLiteral("tona"));
    ASSERT_EQ(w->state(), DictionaryState::NewTyped);

    const QString other = testing::makeTestDatabase({QStringLiteral("MG")}, QStringLiteral("other.mdb"));
    ASSERT_TRUE(BaseConnect(other, QString(), false, false));
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('l', 'litr'), ('m', 'metr')"));
    w->BaseChange(); // no question: the script has none
    EXPECT_EQ(w->state(), DictionaryState::Showing);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("l\tlitr"), QStringLiteral("m\tmetr")}));
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("l"));
    EXPECT_EQ(count(QStringLiteral("swjed")), 2);
    EXPECT_TRUE(value(QStringLiteral("SELECT Nazwa FROM swjed WHERE Indjed = 't'")).isEmpty());
    // Saving there changes that database's entry only.
    nazwa()->setText(QStringLiteral("litry"));
    EXPECT_TRUE(w->Zapisz());

    ASSERT_TRUE(BaseConnect(path, QString(), false, false));
    EXPECT_EQ(count(QStringLiteral("swjed")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swjed")), vb::Variant(QStringLiteral("zmieniony")));

    // A switch that left no database open: nothing is listed.
    BaseDisconnect();
    w->BaseChange();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(w->state(), DictionaryState::Empty);
    EXPECT_TRUE(errors.reports().empty()) << reported().join(u',').toStdString();
}

// A new entry whose key the database assigns is selected by that key, also when another
// entry has the same name.
TEST_F(DictionaryWindowTest, ANewEntryIsSelectedByItsAssignedKey)
{
    exec(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Hurt')"));
    const vb::Variant older = value(QStringLiteral("SELECT Indgko FROM swgko"));
    open("sloSWGKO");
    EXPECT_TRUE(w->keyBox->isReadOnly());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("(Nadawany automatycznie)"));
    w->cmdNowy->click();
    EXPECT_FALSE(w->keyBox->isEnabled());
    EXPECT_TRUE(w->keyBox->text().isEmpty());
    nazwa()->setText(QStringLiteral("Hurt"));
    ASSERT_TRUE(w->Zapisz());
    const vb::Variant newer = value(QStringLiteral("SELECT Max(Indgko) FROM swgko"));
    ASSERT_NE(older, newer);
    EXPECT_EQ(w->lst->Value(), newer);
    EXPECT_EQ(w->keyBox->text(), newer.toString());
    EXPECT_EQ(w->state(), DictionaryState::Showing);
}

TEST_F(DictionaryWindowTest, AReaderCanNeitherSaveNorDeleteEvenWithTheButtonsOpen)
{
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram'), ('szt', 'sztuka')"));
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, RightsView);
    open("sloSWJED");
    EXPECT_FALSE(w->cmdNowy->isEnabled());
    EXPECT_FALSE(w->cmdUsun->isEnabled());
    nazwa()->setText(QStringLiteral("zmiana"));
    EXPECT_FALSE(w->cmdZapisz->isEnabled());
    delete w;

    // The buttons still show the previous user's rights (a switch reloads the window before
    // the new user is loaded).
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, RightsEdit);
    open("sloSWJED");
    nazwa()->setText(QStringLiteral("zmiana"));
    ASSERT_TRUE(w->cmdZapisz->isEnabled());
    ASSERT_TRUE(w->cmdUsun->isEnabled());
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, RightsViewPrint);
    w->cmdZapisz->click();
    w->cmdUsun->click();
    EXPECT_EQ(count(QStringLiteral("swjed")), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swjed WHERE Indjed = 'kg'")), vb::Variant(QStringLiteral("kilogram")));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(DictionaryWindowTest, CheckBoxesAndTheRateEnableZapiszAndAreStored)
{
    exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc, Wymksp) VALUES ('23', 'Podstawowa', 23, False), "
                        "('8', 'Obniżona', 7.5, True)"));
    open("sloSWVAT");
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("8\tObniżona"), QStringLiteral("23\tPodstawowa")}));
    auto* wymksp = w->findChild<QCheckBox*>(QStringLiteral("cbWymksp"));
    auto* rate = w->findChild<zan::ZanNumber*>(QStringLiteral("txtWartosc"));
    ASSERT_TRUE(wymksp && rate);
    EXPECT_TRUE(wymksp->isChecked());
    EXPECT_EQ(rate->Value().toDouble(), 7.5);
    wymksp->click();
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(value(QStringLiteral("SELECT Wymksp FROM swvat WHERE Indvat = '8'")), vb::Variant(false));

    // A new rate of 120 takes its place by value.
    w->cmdNowy->click();
    EXPECT_FALSE(wymksp->isChecked());
    EXPECT_TRUE(rate->Value().isNull());
    w->keyBox->setText(QStringLiteral("X"));
    nazwa()->setText(QStringLiteral("Wysoka"));
    rate->setValue(vb::Variant(120.0));
    wymksp->click();
    ASSERT_TRUE(w->Zapisz());
    EXPECT_EQ(rows().last(), QStringLiteral("X\tWysoka"));
    EXPECT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("X")));
    EXPECT_EQ(value(QStringLiteral("SELECT Wartosc FROM swvat WHERE Indvat = 'X'")).toDouble(), 120.0);
    EXPECT_EQ(value(QStringLiteral("SELECT Wymksp FROM swvat WHERE Indvat = 'X'")), vb::Variant(true));

    // Payment forms: either flag alone.
    delete w;
    open("sloSWFPL");
    EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("cbAutoRozlicz"))->isEnabled());
    w->cmdNowy->click();
    nazwa()->setText(QStringLiteral("Przelew"));
    w->findChild<QCheckBox*>(QStringLiteral("cbBezTerminu"))->click();
    ASSERT_TRUE(w->Zapisz());
    EXPECT_EQ(value(QStringLiteral("SELECT AutoRozlicz FROM swfpl")), vb::Variant(false));
    EXPECT_EQ(value(QStringLiteral("SELECT BezTerminu FROM swfpl")), vb::Variant(true));
    EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("cbBezTerminu"))->isChecked());
    EXPECT_EQ(w->keyBox->text(), value(QStringLiteral("SELECT Indfpl FROM swfpl")).toString());
}

// Every dictionary opens modally over an editor through SlownikShow; a save there refreshes
// the editor's list of the dictionary's code before the window has closed.
TEST_F(DictionaryWindowTest, EachDictionaryOpensOverAnEditorAndRefreshesItsList)
{
    for (const DictionaryDefinition& def : simpleDictionaries()) {
        const QString sql = QStringLiteral("SELECT ") + def.keyColumn + QStringLiteral(", Nazwa FROM ") + def.table;
        FakeEditor editor(def.code(), sql);
        ASSERT_EQ(editor.combo->ListCount(), 0) << def.window.toStdString();
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            auto* win = qobject_cast<DictionaryWindow*>(findLoadedWindow(def.window));
            ASSERT_NE(win, nullptr) << def.window.toStdString();
            EXPECT_EQ(QApplication::activeModalWidget(), win);
            EXPECT_EQ(win->parentWidget(), &editor);
            EXPECT_EQ(win->windowTitle(), def.caption);
            win->cmdNowy->click();
            if (def.typedKey())
                win->keyBox->setText(QStringLiteral("7"));
            win->findChild<QLineEdit*>(QStringLiteral("txtNazwa"))->setText(QStringLiteral("Nowa"));
            win->cmdZapisz->click();
            EXPECT_EQ(editor.combo->ListCount(), 1) << def.window.toStdString();
            win->cmdUsun->click();
            EXPECT_EQ(editor.combo->ListCount(), 0) << def.window.toStdString();
            win->cmdNowy->click();
            if (def.typedKey())
                win->keyBox->setText(QStringLiteral("9"));
            win->findChild<QLineEdit*>(QStringLiteral("txtNazwa"))->setText(QStringLiteral("Druga"));
            win->cmdZamknij->click(); // asks, and saves
        });
        prompts.expectMessage(Question, ui::vbYes, QuestionStyle);
        SlownikShow(def.window, &editor, QString());
        EXPECT_TRUE(ran) << def.window.toStdString();
        EXPECT_EQ(findLoadedWindow(def.window), nullptr) << def.window.toStdString();
        EXPECT_EQ(count(def.table), 1) << def.window.toStdString();
        EXPECT_EQ(editor.combo->ListCount(), 1) << def.window.toStdString();
    }
    EXPECT_TRUE(errors.reports().empty()) << reported().join(u',').toStdString();
}

// A dictionary already open is closed before it opens over an editor; when the user cancels
// that close, nothing opens.
TEST_F(DictionaryWindowTest, AnOpenCopyIsClosedBeforeItOpensOverAnEditor)
{
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')"));
    FakeEditor editor(QStringLiteral("SWJED"), QStringLiteral("SELECT Indjed, Nazwa FROM swjed"));
    QPointer<QWidget> modeless = loadWindow(QStringLiteral("sloSWJED"));
    ASSERT_TRUE(modeless);
    modeless->show();
    modeless->findChild<QLineEdit*>(QStringLiteral("txtNazwa"))->setText(QStringLiteral("zmiana"));

    prompts.expectMessage(Question, ui::vbCancel, QuestionStyle);
    SlownikShow(QStringLiteral("sloSWJED"), &editor, QString());
    ASSERT_TRUE(modeless);
    EXPECT_EQ(findLoadedWindow(QStringLiteral("sloSWJED")), modeless.data());
    EXPECT_EQ(qobject_cast<DictionaryWindow*>(modeless.data())->state(), DictionaryState::Changed);

    prompts.expectMessage(Question, ui::vbNo, QuestionStyle);
    QPointer<QWidget> modal;
    QString modalName;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        if (!modal)
            modal = findLoadedWindow(QStringLiteral("sloSWJED"));
        modalName = modal ? modal->objectName() : QString();
        if (modal)
            modal->close();
    });
    SlownikShow(QStringLiteral("sloSWJED"), &editor, QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(modeless);
    EXPECT_EQ(modalName, QStringLiteral("sloSWJED"));
    EXPECT_FALSE(modal);
    EXPECT_EQ(findLoadedWindow(QStringLiteral("sloSWJED")), nullptr);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swjed")), vb::Variant(QStringLiteral("kilogram")));
}

} // namespace
} // namespace zz
