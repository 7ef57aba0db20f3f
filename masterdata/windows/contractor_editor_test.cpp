// The contractor editor as the card file opens it: the transactional save with its stamps
// and the list's refresh, the group question, the duplicate questions, the contact persons
// and their save after the contractor's, the close questions, following the list's row, and
// the buttons that hand an address to the mail program or the browser.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/database/dictionary_routines.h"
#include "app/shell/program_settings.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/dok_swkon.h"
#include "masterdata/windows/kar_swkon.h"
#include "platform/mail/launcher.h"
#include "platform/mail/mail_client.h"
#include "platform/mail/recording_launcher.h"
#include "platform/mail/recording_mail_client.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

const QString Changed = QStringLiteral("Dane zostały zmienione. Zapisać zmiany?");
const QString NoGroup = QStringLiteral("Brak danych w polu Grupa kontrahenta. Dane te pochodzą ze słownika. "
                                       "Chcesz teraz edytować słownik?");
const QString PersonFirst =
    QStringLiteral("Przedstawiciel zostanie zapisany razem z kontrahentem. Zapisz najpierw kontrahenta.");

// A dictionary window that only notes that it was opened and closes at once.
void fakeDictionary(const QString& name, int& opened, std::function<void()> onOpen = {})
{
    registerWindowMaker(name, [name, &opened, onOpen] {
        auto* w = new QWidget;
        w->setObjectName(name);
        ++opened;
        if (onOpen)
            onOpen();
        QTimer::singleShot(0, w, &QWidget::close);
        return w;
    });
}

class ContractorEditorTest : public ContractorTest {
protected:
    dokSWKON* editorOf(karSWKON& list) { return qobject_cast<dokSWKON*>(list.EditorWindow()); }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        box->setModified(true);
    }
    static void typeName(dokSWKON* e, const QString& text)
    {
        e->txtNazwa->setPlainText(text);
        e->txtNazwa->document()->setModified(true);
    }
    qint32 count(const QString& table) { return scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLong(); }
};

TEST_F(ContractorEditorTest, SaveIsTransactionalStampsReadsTheKeyBackAndRefreshesTheListRow)
{
    addContractor(QStringLiteral("A"), QStringLiteral("Alfa"));
    addContractor(QStringLiteral("B"), QStringLiteral("Beta"));
    karSWKON list;
    list.cmdNowy_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Nowy kontrahent"));
    EXPECT_TRUE(e->cbAktywny->isChecked());
    EXPECT_EQ(e->cmbPoziom->Text(), QStringLiteral("Bazowy"));
    EXPECT_EQ(e->cmbTerPlat->currentText(), QStringLiteral("[data]"));
    type(e->txtSymbol, QStringLiteral("NOWY"));
    typeName(e, QStringLiteral("Nowa firma"));
    e->cmbTerDni->setCurrentText(QStringLiteral("14 dni"));

    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(e->txtIndkon->text(), QStringLiteral("3"));
    EXPECT_EQ(e->Tag(), QStringLiteral("Popraw"));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dane kontrahenta: NOWY"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indoso FROM swkon WHERE Indkon = 3")).toString(), QStringLiteral("AD"));
    EXPECT_FALSE(scalar(QStringLiteral("SELECT Datazap FROM swkon WHERE Indkon = 3")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT TerDni FROM swkon WHERE Indkon = 3")).toLong(), 14);
    EXPECT_EQ(list.currentKey().toString(), QStringLiteral("3")) << "the list stands on the saved row";

    // The same contractor deleted by someone else meanwhile: the save fails, is rolled back
    // and reported, and the editor keeps what was typed.
    BaseDb().Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = 3"));
    type(e->txtSymbol, QStringLiteral("ZMIANA"));
    e->cmdZapisz_Click();
    ASSERT_EQ(reportedLabels().size(), 1);
    EXPECT_TRUE(reportedLabels().first().endsWith(QStringLiteral(":KarZapisz")));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->txtSymbol->text(), QStringLiteral("ZMIANA"));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    // Nothing of the failed save holds the database: a change of its own goes through.
    BaseWs().BeginTrans();
    BaseDb().Execute(QStringLiteral("UPDATE swkon SET Symbol = 'A2' WHERE Indkon = 1"));
    BaseWs().CommitTrans();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Symbol FROM swkon WHERE Indkon = 1")).toString(), QStringLiteral("A2"));
}

class ContractorWithoutGroupsTest : public ContractorEditorTest {
public:
    ContractorWithoutGroupsTest() { withGroups = false; }
};

TEST_F(ContractorWithoutGroupsTest, GroupQuestionBlocksTheSaveAndYesOpensTheGroupDictionary)
{
    int opened = 0;
    fakeDictionary(QStringLiteral("sloSWGKO"), opened);
    karSWKON list;
    list.cmdNowy_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    typeName(e, QStringLiteral("Bez grupy"));
    ScriptedPrompts prompts;
    prompts.expectMessage(NoGroup, ui::vbNo, ui::vbYesNo + ui::vbQuestion);
    EXPECT_FALSE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(opened, 0);
    prompts.expectMessage(NoGroup, ui::vbYes);
    EXPECT_FALSE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(count(QStringLiteral("swkon")), 0);

    // The dictionary got a group; its refresh reaches the editor's list, the user picks it.
    BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Hurt')"));
    ComboRefreshBySlownik(QStringLiteral("SWGKO"));
    e->cmbGrupa->setValue(vb::Variant(std::int32_t(1)));
    EXPECT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indgko FROM swkon")).toLong(), 1);
}

TEST_F(ContractorEditorTest, DuplicateQuestionsAskForNewContractorsOnly)
{
    addContractor(QStringLiteral("OB"), QStringLiteral("O'Brien & Syn"), 1, true, QStringLiteral("526-10-20"));
    addContractor(QStringLiteral("X"), QStringLiteral("Xenon"));
    karSWKON list;
    list.cmdNowy_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    type(e->txtNumIde, QStringLiteral("526-10-20"));
    typeName(e, QStringLiteral("O'Brien & Syn"));
    const int style = ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2;
    const QString number = QStringLiteral("Kontrahent o podanym numerze identyfikacyjnym: 526-10-20 istnieje w bazie "
                                          "danych. Zapisać kontrahenta?");
    const QString name =
        QStringLiteral("Kontrahent o podanej nazwie: O'Brien & Syn istnieje w bazie danych. Zapisać kontrahenta?");
    ScriptedPrompts prompts;
    prompts.expectMessage(number, ui::vbNo, style);
    EXPECT_FALSE(e->KarZapisz(e->Tag()));
    prompts.expectMessage(number, ui::vbYes).expectMessage(name, ui::vbNo, style);
    EXPECT_FALSE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    prompts.expectMessage(number, ui::vbYes).expectMessage(name, ui::vbYes);
    EXPECT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 3);

    // A change of an existing contractor to another's name is not searched.
    typeName(e, QStringLiteral("Xenon"));
    EXPECT_TRUE(e->KarZapisz(e->Tag()));
    // Neither is an empty number or name.
    list.cmdNowy_Click();
    e->txtNumIde->clear();
    typeName(e, QString());
    EXPECT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 4);
}

TEST_F(ContractorEditorTest, ZapiszHidesUnlessThisSaveAddedOrChangedAPersonAndAPersonWaitsForItsContractor)
{
    karSWKON list;
    list.cmdNowy_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    typeName(e, QStringLiteral("Gamma"));
    e->cmdPNowy_Click();
    EXPECT_EQ(e->fraPrzed->title(), QStringLiteral("Nowy wpis"));
    type(e->txtPImie, QStringLiteral("Jan"));
    type(e->txtPNazwisko, QStringLiteral("Nowak"));

    // A second person in a contractor without a key is refused; the first stays in the frame.
    ScriptedPrompts prompts;
    prompts.expectMessage(PersonFirst, ui::vbOK);
    e->cmdPNowy_Click();
    EXPECT_EQ(e->fraPrzed->title(), QStringLiteral("Nowy wpis"));
    EXPECT_EQ(e->txtPImie->text(), QStringLiteral("Jan"));
    EXPECT_EQ(count(QStringLiteral("swpko")), 0);

    // Zapisz stores the contractor, then the person with its key, and stays open.
    e->cmdZapisz_Click();
    EXPECT_TRUE(e->isVisible());
    const qint32 key = scalar(QStringLiteral("SELECT Indkon FROM swkon")).toLong();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indkon FROM swpko")).toLong(), key);
    EXPECT_EQ(e->lstSWPKO->Text(), QStringLiteral("Nowak Jan"));
    EXPECT_EQ(e->fraPrzed->title(), QStringLiteral("Dane przedstawiciela"));
    EXPECT_EQ(e->txtPNazwisko->text(), QStringLiteral("Nowak"));

    // A changed phone is saved and keeps the editor open too.
    type(e->txtPTelefon, QStringLiteral("600 100 200"));
    e->cmdZapisz_Click();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Telefon FROM swpko")).toString(), QStringLiteral("600 100 200"));

    // Without a person change the next Zapisz hides the editor, which then holds nothing.
    e->cmdZapisz_Click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(e->keyText(), QStringLiteral("0"));
    EXPECT_EQ(e->lstSWPKO->ListCount(), 0);
    EXPECT_EQ(count(QStringLiteral("swpko")), 1);
}

TEST_F(ContractorEditorTest, AFailedPersonSaveIsReportedAndKeepsTheEditorOpenWhileTheContractorIsSaved)
{
    addContractor(QStringLiteral("D"), QStringLiteral("Delta"));
    karSWKON list;
    list.grid()->setCurrentRow(0);
    list.cmdPopraw_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    e->cmdPNowy_Click();
    type(e->txtPImie, QString(25, QLatin1Char('J'))); // wider than the column
    type(e->txtSymbol, QStringLiteral("D2"));
    e->cmdZapisz_Click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Symbol FROM swkon")).toString(), QStringLiteral("D2"));
    ASSERT_EQ(reportedLabels().size(), 1);
    EXPECT_TRUE(reportedLabels().first().endsWith(QStringLiteral(":ZapiszPrzed")));
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->personIsNew());
    EXPECT_EQ(e->txtPImie->text(), QString(25, QLatin1Char('J')));
    EXPECT_EQ(count(QStringLiteral("swpko")), 0);

    // Corrected, the person is stored at the next Zapisz, which stays open for him.
    type(e->txtPImie, QStringLiteral("Ewa"));
    e->cmdZapisz_Click();
    EXPECT_TRUE(e->isVisible()) << "a person added";
    EXPECT_EQ(count(QStringLiteral("swpko")), 1);
}

TEST_F(ContractorEditorTest, NowyOnAVisibleEditorKeepsTheFieldsButNotThePersonsOfTheContractorBefore)
{
    const qint32 first = addContractor(QStringLiteral("E"), QStringLiteral("Epsilon"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swpko (Indkon, Imie, Nazwisko, Datazap) VALUES (?, 'Anna', 'Lis', "
                                    "'2020-01-02')"),
                     dao::dbFailOnError, {vb::Variant(first)});
    karSWKON list;
    list.grid()->setCurrentRow(0);
    list.cmdPopraw_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    e->lstSWPKO->setValue(vb::Variant(std::int32_t(1)));
    EXPECT_EQ(e->txtPImie->text(), QStringLiteral("Anna"));

    list.cmdNowy_Click(); // choosing a person was no change: no question
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Nowy kontrahent"));
    EXPECT_EQ(e->txtSymbol->text(), QStringLiteral("E"));
    EXPECT_EQ(e->lstSWPKO->ListCount(), 0);
    EXPECT_TRUE(e->txtPImie->text().isEmpty());
    typeName(e, QStringLiteral("Epsilon Bis"));
    e->cmdZapisz_Click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swpko WHERE Indkon = ?"), {vb::Variant(first)}).toLong(), 1);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Indoso FROM swpko")).isNull()) << "the person was not written again";
}

TEST_F(ContractorEditorTest, FollowingTheRowWithUnsavedEditsAsksFirst)
{
    addContractor(QStringLiteral("A"), QStringLiteral("Alfa"));
    addContractor(QStringLiteral("B"), QStringLiteral("Beta"));
    addContractor(QStringLiteral("C"), QStringLiteral("Gamma"));
    karSWKON list; // order "1": keys 1, 2, 3
    list.grid()->setCurrentRow(0);
    list.cmdPopraw_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    ScriptedPrompts prompts;

    // Cancel: the editor keeps its record and edits, the list goes back to it.
    type(e->txtSymbol, QStringLiteral("A-zmiana"));
    prompts.expectMessage(Changed, ui::vbCancel, ui::vbYesNoCancel + ui::vbQuestion);
    list.grid()->setCurrentRow(1);
    EXPECT_EQ(e->keyText(), QStringLiteral("1"));
    EXPECT_EQ(e->txtSymbol->text(), QStringLiteral("A-zmiana"));
    EXPECT_EQ(list.currentKey().toString(), QStringLiteral("1"));

    // No: the edits are dropped, the editor follows.
    prompts.expectMessage(Changed, ui::vbNo);
    list.grid()->setCurrentRow(1);
    EXPECT_EQ(e->keyText(), QStringLiteral("2"));
    EXPECT_EQ(e->txtSymbol->text(), QStringLiteral("B"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Symbol FROM swkon WHERE Indkon = 1")).toString(), QStringLiteral("A"));

    // Yes: saved, then followed; the list stands on the row followed.
    type(e->txtSymbol, QStringLiteral("B-zmiana"));
    prompts.expectMessage(Changed, ui::vbYes);
    list.grid()->setCurrentRow(2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Symbol FROM swkon WHERE Indkon = 2")).toString(), QStringLiteral("B-zmiana"));
    EXPECT_EQ(e->keyText(), QStringLiteral("3"));
    EXPECT_EQ(e->txtSymbol->text(), QStringLiteral("C"));
    EXPECT_EQ(list.currentKey().toString(), QStringLiteral("3"));

    // Without edits the editor follows silently.
    list.grid()->setCurrentRow(0);
    EXPECT_EQ(e->keyText(), QStringLiteral("1"));
}

TEST_F(ContractorEditorTest, CloseQuestionPassesOverAChosenPersonAndAFailedSaveKeepsTheEditorOpen)
{
    const qint32 key = addContractor(QStringLiteral("F"), QStringLiteral("Fi"));
    for (const char* surname : {"Adamski", "Bielski"})
        BaseDb().Execute(QStringLiteral("INSERT INTO swpko (Indkon, Nazwisko) VALUES (?, ?)"), dao::dbFailOnError,
                         {vb::Variant(key), vb::Variant(QString::fromUtf8(surname))});
    karSWKON list;
    list.grid()->setCurrentRow(0);
    list.cmdPopraw_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    e->lstSWPKO->setValue(vb::Variant(std::int32_t(2)));
    EXPECT_EQ(e->txtPNazwisko->text(), QStringLiteral("Bielski"));
    e->cmdAnuluj_Click(); // no question: choosing a person is no change
    EXPECT_FALSE(e->isVisible());

    list.cmdPopraw_Click();
    e = editorOf(list);
    type(e->txtSymbol, QStringLiteral("F2"));
    BaseDb().Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = ?"), dao::dbFailOnError, {vb::Variant(key)});
    ScriptedPrompts prompts;
    prompts.expectMessage(Changed, ui::vbYes, ui::vbYesNoCancel + ui::vbQuestion);
    EXPECT_FALSE(e->close());
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->txtSymbol->text(), QStringLiteral("F2"));
    EXPECT_EQ(reportedLabels().size(), 1);
}

TEST_F(ContractorEditorTest, AUserWhoMayOnlyReadChangesNothing)
{
    const qint32 key = addContractor(QStringLiteral("R"), QStringLiteral("Ro"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swpko (Indkon, Nazwisko) VALUES (?, 'Lis')"), dao::dbFailOnError,
                     {vb::Variant(key)});
    setCurrentUser(QStringLiteral("GO"), QStringLiteral("Gość"), false, QStringLiteral("P"));
    karSWKON list;
    EXPECT_FALSE(list.button(QStringLiteral("cmdNowy"))->isEnabled());
    list.grid()->setCurrentRow(0);
    list.cmdPopraw_Click(); // opens, read-only
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    for (QPushButton* b : {e->cmdZapisz, e->cmdPNowy, e->cmdPUsun})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    e->lstSWPKO->setValue(vb::Variant(std::int32_t(1)));
    e->cmdPUsun_Click(); // called by name all the same: the delete tests the rights itself
    EXPECT_EQ(count(QStringLiteral("swpko")), 1);
    type(e->txtSymbol, QStringLiteral("R2"));
    EXPECT_FALSE(e->KarZapisz(e->Tag()));
    e->cmdAnuluj_Click(); // no question
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Symbol FROM swkon")).toString(), QStringLiteral("R"));
}

// The short name proposed from the name is selected when the user enters its box, by a
// click or by Tab, so that what he types replaces it ("O'Brien", not "O'Brien Sp. z
// o.o.O'Brien"); a short name of his own keeps the caret where he clicks.
TEST_F(ContractorEditorTest, TypingOverTheProposedShortNameReplacesIt)
{
    karSWKON list;
    list.cmdNowy_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    const QString name = QStringLiteral("O'Brien Sp. z o.o.");
    e->txtNazwa->setFocus();
    QTest::keyClicks(e->txtNazwa, name);
    const auto clickInto = [](QLineEdit* box) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
    };
    clickInto(e->txtSkrot); // leaving "Nazwa" proposes the short name
    ASSERT_TRUE(e->txtSkrot->hasFocus());
    EXPECT_EQ(e->txtSkrot->selectedText(), name);
    QTest::keyClicks(e->txtSkrot, QStringLiteral("O'Brien"));
    EXPECT_EQ(e->txtSkrot->text(), QStringLiteral("O'Brien"));

    // His own short name: a click puts the caret down and typing adds to it.
    e->txtNazwa->setFocus();
    clickInto(e->txtSkrot);
    EXPECT_FALSE(e->txtSkrot->hasSelectedText());
    QTest::keyClicks(e->txtSkrot, QStringLiteral(" SA"));
    EXPECT_EQ(e->txtSkrot->text(), QStringLiteral("O'Brien SA"));

    // Emptied, the name proposes it again; Tab from the name goes on to it (it does not
    // type a tab into the name) and selects it as well.
    e->txtSkrot->clear();
    e->txtNazwa->setFocus();
    QTest::keyClick(e->txtNazwa, Qt::Key_Tab);
    ASSERT_TRUE(e->txtSkrot->hasFocus());
    EXPECT_EQ(e->txtNazwa->toPlainText(), name);
    EXPECT_EQ(e->txtSkrot->selectedText(), name);
    QTest::keyClicks(e->txtSkrot, QStringLiteral("OB"));
    EXPECT_EQ(e->txtSkrot->text(), QStringLiteral("OB"));
    type(e->txtSymbol, QStringLiteral("OBRIEN"));
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Skrot FROM swkon WHERE Symbol = 'OBRIEN'")).toString(), QStringLiteral("OB"));
}

TEST_F(ContractorEditorTest, DictionaryKeysShortNameAndTheAddressButtons)
{
    int groups = 0;
    int days = 0;
    fakeDictionary(QStringLiteral("sloSWGKO"), groups);
    fakeDictionary(QStringLiteral("sloSWDNI"), days,
                   [] { BaseDb().Execute(QStringLiteral("INSERT INTO swdni (Inddni) VALUES (45)")); });
    karSWKON list;
    list.cmdNowy_Click();
    dokSWKON* e = editorOf(list);
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e->cmbGrupa->comboBox(), Qt::Key_Insert);
    EXPECT_EQ(groups, 1);
    e->cmbTerDni->setCurrentText(QStringLiteral("7"));
    QTest::keyClick(e->cmbTerDni, Qt::Key_Insert);
    EXPECT_EQ(days, 1);
    EXPECT_GE(e->cmbTerDni->findText(QStringLiteral("45")), 0) << "refilled after the dictionary closed";
    EXPECT_EQ(e->cmbTerDni->currentText(), QStringLiteral("7"));

    // The short name is filled from the name once, when it is empty.
    const QString longName = QString(70, QLatin1Char('N'));
    typeName(e, longName);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(e->txtNazwa, &out);
    EXPECT_EQ(e->txtSkrot->text(), longName.left(60));
    typeName(e, QStringLiteral("Inna"));
    QApplication::sendEvent(e->txtNazwa, &out);
    EXPECT_EQ(e->txtSkrot->text(), longName.left(60));

    mail::RecordingLauncher launcher;
    mail::ScopedLauncher installedLauncher(&launcher);
    e->txtWww->setText(QStringLiteral("www.firma.pl"));
    Q_EMIT e->txtWww->Click();
    e->txtWww->setText(QStringLiteral("file:///etc/passwd"));
    Q_EMIT e->txtWww->Click();
    ASSERT_EQ(launcher.urls().size(), 1);
    EXPECT_EQ(launcher.urls().first(), QUrl(QStringLiteral("http://www.firma.pl")));
    EXPECT_TRUE(launcher.starts().isEmpty());

    mail::RecordingMailClient mailer;
    mail::ScopedMailClient installedMail(&mailer);
    const QString mailMode = settings().MailMode;
    settings().MailMode = QStringLiteral("1");
    e->txtEmail->setText(QString());
    Q_EMIT e->txtEmail->Click(); // empty: nothing
    e->txtPEmail->setText(QStringLiteral("jan@firma.pl"));
    Q_EMIT e->txtPEmail->Click();
    ASSERT_EQ(mailer.sent().size(), 1);
    EXPECT_EQ(mailer.sent().first().channel, mail::Channel::Mailto);
    EXPECT_EQ(mailer.sent().first().message.recipient, QStringLiteral("jan@firma.pl"));
    EXPECT_TRUE(mailer.sent().first().message.subject.isEmpty());
    settings().MailMode = mailMode;
}

} // namespace
} // namespace zz::testing
