// The register parameters window, the register wizard and the month window driven offscreen
// through their public members, over a database opened as the program's current one.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "app/database/dao_row_source.h"
#include "app/database/database_parameters.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"
#include "platform/ui/prompt_constants.h"
#include "stock/windows/dlg_par_rej_mg.h"
#include "stock/windows/dlg_zam_mies.h"
#include "stock/windows/kre_rejmg.h"
#include "stock/windows/register_commands.h"
#include "stock/windows/register_controls.h"
#include "stock/register_month.h"
#include "stock/register_test_fixture.h"

namespace stock::testing {
namespace {

// A card file as the broadcasts see it: it counts the calls it receives.
class FakeCardFile : public QWidget {
    Q_OBJECT
public:
    // The object name is what registry lookups match on, as findLoadedWindow matches
    // "dlgParRejMg"; the tests use karMGDOK or karMGKAR.
    explicit FakeCardFile(const QString& name) { setObjectName(name); }
    // Q_INVOKABLE lets a broadcast call this by name through the meta-object; it only counts the
    // calls.
    Q_INVOKABLE void RejestrChange() { ++registerChanges; }
    // Only the filter flag of each refresh is kept; the text arguments are ignored.
    Q_INVOKABLE void KarRefresh(bool filter, const QString&, const QString&, const QString&, const QString&)
    {
        refreshes << filter;
    }
    int registerChanges = 0;
    QList<bool> refreshes;
};

class RegisterWindowTest : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // The picker lists the swrmg registers, and setContextPickers makes it the working
        // context's register picker, as the main window's picker would be.
        picker.setSQL(stock::RejestryListaSql);
        picker.setSlownik(QStringLiteral("SWRMG"));
        picker.setDatabase(std::make_shared<zz::DaoRowSource>(db()));
        zz::setContextPickers(&picker, nullptr);
    }
    void TearDown() override
    {
        // Uninstalled before the base teardown, so the context keeps no pointer to the fixture's
        // member picker once it is destroyed.
        zz::setContextPickers(nullptr, nullptr);
        RegisterTest::TearDown();
    }

    // Makes `id` the current register, as a pick in the main window does.
    void makeCurrent(long id)
    {
        // Refresh first, so registers created during the test are in the list before setValue
        // picks one; OdczytMgRejestr then reads the pick into the working context.
        picker.Refresh();
        picker.setValue(qint32(id));
        zz::OdczytMgRejestr();
        // ASSERT_EQ in a helper returns only from the helper, so the calling test goes on running.
        ASSERT_EQ(zz::RejestrId(), id);
    }

    void setTemplate(long id, const QString& numberTemplate)
    {
        // dbFailOnError makes a failed update raise an error instead of passing unnoticed.
        db().Execute(QStringLiteral("UPDATE swrmg SET NumSzablon = ? WHERE Indrmg = ?"), dao::dbFailOnError,
                     {numberTemplate, qint32(id)});
    }

    // Reads back the template as stored, to check what Zapisz wrote.
    QString storedTemplate(long id) { return rejestrOdczyt(db(), id)->NumSzablon; }

    // Same order as pokazParametryRejestru: the number first, then RejestrChange loads it.
    static void open(dlgParRejMg& w, long id)
    {
        w.setNumRejestr(qint32(id));
        w.RejestrChange();
    }

    zan::ZanCombo picker;
};

QStringList keys(const zan::ZanListBase& list)
{
    // Null keys become "<null>", so every key can be compared inside a QStringList.
    QStringList k;
    for (const vb::Variant& v : list.keys())
        k << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    return k;
}

TEST_F(RegisterWindowTest, TheNumberingIsFixedOnceTheRegisterHasDocuments)
{
    struct Case { QString numberTemplate; bool documents; bool pickersOn; bool textOn; };
    // The first case has no documents, so everything is editable. In the second, one document
    // locks the whole numbering. In the third, the template's free text stays editable even with
    // documents.
    const Case cases[] = {
        {"Numer/Miesiąc/Rok[4]", false, true, true},
        {"Numer/Miesiąc/Rok[4]", true, false, false},
        {"Numer/Rok[4]/Rok[4", true, false, true}, // a cut text may still be cleared
    };
    // n gives each case its own register name: "Magazyn 1", "Magazyn 2", "Magazyn 3".
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numberTemplate.toStdString());
        const long id = create(QStringLiteral("Magazyn %1").arg(++n));
        setTemplate(id, c.numberTemplate);
        // A single document is enough to lock the numbering.
        if (c.documents)
            document(id, QStringLiteral("1/03/2025"), QDate(2025, 3, 1));
        dlgParRejMg w;
        open(w, id);
        EXPECT_EQ(w.cmbNumS2->isEnabled(), c.pickersOn);
        EXPECT_EQ(w.cmbNumS3->isEnabled(), c.pickersOn);
        EXPECT_EQ(w.fraCiaglosc->isEnabled(), c.pickersOn);
        EXPECT_EQ(w.txtNumPo->isEnabled(), c.textOn);
        // This is the third case only. Clearing the text and saving leaves the picker parts,
        // "Numer/Rok[4]".
        if (c.textOn && !c.pickersOn) {
            w.txtNumPo->clear();
            EXPECT_TRUE(w.Zapisz());
            EXPECT_EQ(storedTemplate(id), QStringLiteral("Numer/Rok[4]"));
        } else {
            // Saving with nothing changed must store the template exactly as it was, including
            // while the controls are disabled.
            EXPECT_TRUE(w.Zapisz());
            EXPECT_EQ(storedTemplate(id), c.numberTemplate);
        }
    }
}

TEST_F(RegisterWindowTest, SwitchingRegistersNeverCarriesPartsOfTheTemplateOver)
{
    // Loading b after a must reset the third part and the text, which b's two-part template does
    // not set itself.
    const long a = create(QStringLiteral("Magazyn A"));
    const long b = create(QStringLiteral("Magazyn B"));
    setTemplate(a, QStringLiteral("Numer/Miesiąc/Rok[2]/MG"));
    setTemplate(b, QStringLiteral("Numer/Rok[4]"));
    dlgParRejMg w;
    open(w, a);
    // a's template splits into "Numer", "/Miesiąc" and "/Rok[2]", with "MG" as the free text.
    EXPECT_EQ(wartoscTekst(*w.cmbNumS3), QStringLiteral("/Rok[2]"));
    EXPECT_EQ(w.txtNumPo->text(), QStringLiteral("MG"));
    open(w, b);
    EXPECT_EQ(wartoscTekst(*w.cmbNumS2), QStringLiteral("/Rok[4]"));
    // "(brak)" is the caption of the empty entry, so the third part is unused for b.
    EXPECT_EQ(w.cmbNumS3->Text(), QStringLiteral("(brak)"));
    EXPECT_TRUE(w.txtNumPo->text().isEmpty());
    // Saved twice, the template stays as it was.
    ASSERT_TRUE(w.Zapisz());
    // Reopened and saved again, to show that a second save does not change what the first one
    // stored.
    open(w, b);
    ASSERT_TRUE(w.Zapisz());
    EXPECT_EQ(storedTemplate(b), QStringLiteral("Numer/Rok[4]"));
    // Register a, saved before the switch, is left untouched.
    EXPECT_EQ(storedTemplate(a), QStringLiteral("Numer/Miesiąc/Rok[2]/MG"));
}

TEST_F(RegisterWindowTest, UntickingAKindDropsItFromTheStartKindAndTheMarkers)
{
    const long id = create(QStringLiteral("Magazyn"));
    // WZ is both a used kind and a marker, and it is also the start kind, so unticking it must
    // update all three.
    db().Execute(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;MR;P+;PL;', Wyrozniki = 'WZ;MR;', StartDok = 'WZ' "
                                "WHERE Indrmg = ?"),
                 dao::dbFailOnError, {qint32(id)});
    dlgParRejMg w;
    open(w, id);
    // The two kind orders: the kinds list puts PL last, the marker list before P+.
    EXPECT_EQ(keys(*w.lstDok), QStringList({"PZ", "WZ", "RW", "ZW", "PW", "MP", "MR", "P+", "P-", "PL"}));
    EXPECT_EQ(keys(*w.lstWyrdok), QStringList({"PZ", "WZ", "MR", "PL", "P+"}));
    EXPECT_EQ(w.lstDok->ValueChecked(), QStringLiteral("PZ;WZ;MR;P+;PL;"));
    EXPECT_EQ(wartoscTekst(*w.cmbinddok), QStringLiteral("WZ"));
    EXPECT_FALSE(w.cmdZastosuj->isEnabled());

    // Index 1 is WZ in the kinds order; unticking it is the user's change.
    w.lstDok->setListIndex(1);
    w.lstDok->setSelected(false);
    // Any change enables "Zastosuj", and the dependent lists update at once, before anything is
    // saved.
    EXPECT_TRUE(w.cmdZastosuj->isEnabled());
    EXPECT_FALSE(w.cmbinddok->Exists(QStringLiteral("WZ")));
    EXPECT_EQ(w.lstWyrdok->ValueChecked(), QStringLiteral("MR;"));
    // Applying saves the change and disables the button again.
    w.cmdZastosujClick();
    EXPECT_FALSE(w.cmdZastosuj->isEnabled());
    const RejestrMg stored = *rejestrOdczyt(db(), id);
    EXPECT_EQ(stored.Dokumenty, QStringLiteral("PZ;MR;P+;PL;"));
    EXPECT_EQ(stored.Wyrozniki, QStringLiteral("MR;"));
    // The start kind was WZ, so it is stored as Null rather than as a kind that is no longer used.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM swrmg WHERE Indrmg = ? And StartDok Is Null"), {qint32(id)}), 1);
}

TEST_F(RegisterWindowTest, OnlySavingTheCurrentRegisterBroadcastsTheChange)
{
    // Two registers, so that saving the one that is not current can be told apart from saving the
    // current one.
    const long current = create(QStringLiteral("Bieżący"));
    const long other = create(QStringLiteral("Inny"));
    makeCurrent(current);
    FakeCardFile documents(QStringLiteral("karMGDOK"));
    zz::registerWindow(&documents);
    dlgParRejMg w;
    open(w, other);
    // cbAutoMP is ticked on the other register, to check that its save is still passed on to the
    // context.
    w.cbAutoMP->setChecked(true);
    ASSERT_TRUE(w.Zapisz());
    // No RejestrChange reaches the documents window when the saved register is not current.
    EXPECT_EQ(documents.registerChanges, 0);
    // The choice for MR documents reaches the context all the same.
    EXPECT_TRUE(zz::workingContext().AutoMP);

    open(w, current);
    w.txtNazdzial->setText(QStringLiteral("Główny"));
    ASSERT_TRUE(w.Zapisz());
    // Saving the current register sends exactly one RejestrChange, and updates both the context's
    // name and the picker's caption.
    EXPECT_EQ(documents.registerChanges, 1);
    EXPECT_EQ(zz::workingContext().RejestrNazwa, QStringLiteral("Główny"));
    EXPECT_EQ(picker.Text(), QStringLiteral("Główny"));
}

TEST_F(RegisterWindowTest, MonthlyNumberingWithoutTheMonthBringsTheNumberingPageForward)
{
    const long id = create(QStringLiteral("Magazyn"));
    setTemplate(id, QStringLiteral("Numer/Rok[4]"));
    dlgParRejMg w;
    open(w, id);
    // Monthly numbering is chosen while the template "Numer/Rok[4]" has no month part.
    w.obNumMiesieczna->setChecked(true);
    prompts.expectMessage(NumeracjaBezMiesiacaKomunikat, ui::vbOK, ui::vbInformation);
    w.cmdZapiszClick();
    // The refusal switches to tab 1, the numbering page, and nothing is saved.
    EXPECT_EQ(w.tabRej->currentIndex(), 1);
    EXPECT_FALSE(rejestrOdczyt(db(), id)->NumMiesieczna);
}

TEST_F(RegisterWindowTest, AnEmptyNameIsRefusedWithTheWizardsMessage)
{
    const long id = create(QStringLiteral("Magazyn"));
    dlgParRejMg w;
    open(w, id);
    // Shown, so that the window's visibility and its focus can be checked.
    w.show();
    w.txtNazdzial->clear();
    // A change elsewhere is pending, and the empty name still stops the save.
    w.cbAutoMP->setChecked(true);
    prompts.expectMessage(QStringLiteral("Wprowadź nazwę magazynu i spróbuj ponownie."), ui::vbOK, ui::vbInformation);
    w.cmdZapiszClick();
    EXPECT_TRUE(w.isVisible()) << "the window stays for the name";
    EXPECT_EQ(w.focusWidget(), w.txtNazdzial);
    // The stored name is unchanged.
    EXPECT_EQ(rejestrOdczyt(db(), id)->nazwa, QStringLiteral("Magazyn"));
}

// The wizard through its pages up to the summary of a new register.
void toSummary(kreRejmg& w, const QString& name)
{
    // From "Start" with the default choice, "Dalej >" leads to "Nowy".
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Nowy"));
    w.txtNazwa->setText(name);
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Dokumenty"));
    w.lstDokumenty->setValueChecked(QStringLiteral("PZ;WZ;MR;"));
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("NumCiaglosc"));
    // The continuity page and the numbering page are left at their defaults.
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("NumSklad"));
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("VAT"));
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Sprawdz"));
}

// Every picker of the numbering and valuation pages shows its entries whole, and the
// valuation page's note lies below its list instead of over it.
TEST_F(RegisterWindowTest, TheWizardsPickersAreReadableAndUncovered)
{
    kreRejmg w;
    w.show();
    w.cmdDalejClick();
    w.txtNazwa->setText(QStringLiteral("Magazyn"));
    w.cmdDalejClick();
    w.lstDokumenty->setValueChecked(QStringLiteral("PZ;"));
    w.cmdDalejClick();
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("NumSklad"));
    // processEvents lets the layout settle before widths and positions are measured.
    QApplication::processEvents();
    // Each entry's text must be narrower than its picker, so no caption is cut off.
    for (zan::ZanCombo* picker : {w.cmbNumS1, w.cmbNumS2, w.cmbNumS3})
        for (int i = 0; i < picker->comboBox()->count(); ++i)
            EXPECT_GT(picker->width(), picker->fontMetrics().horizontalAdvance(picker->comboBox()->itemText(i)))
                << picker->comboBox()->itemText(i).toStdString();
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("VAT"));
    QApplication::processEvents();
    // The valuation list must be at least as tall as its combo's size hint. Any label starting
    // "Program pozwala" must begin at or below the list's bottom edge.
    const QRect list = w.cmbMetoda->geometry();
    EXPECT_GE(list.height(), w.cmbMetoda->comboBox()->sizeHint().height());
    for (QLabel* label : w.cmbMetoda->parentWidget()->findChildren<QLabel*>())
        if (label->text().startsWith(QLatin1String("Program pozwala"))) {
            EXPECT_GE(label->geometry().top(), list.bottom()) << "the note covers the list";
        }
    // reject closes the wizard, which the test showed.
    w.reject();
}

TEST_F(RegisterWindowTest, TheWizardCreatesARegisterWithItsSheet)
{
    // "Hurtownia" exists already, and the wizard is given "hurtownia", so a name that differs only
    // in case still counts as taken.
    create(QStringLiteral("Hurtownia"));
    kreRejmg w;
    toSummary(w, QStringLiteral("hurtownia"));
    EXPECT_EQ(w.cmdDalej->text(), QStringLiteral("Utwórz"));
    // The summary lists the defaults: yearly continuity, automatic numbering, no editing, the
    // "Numer/Miesiąc/Rok [2]" captions and FIFO valuation.
    EXPECT_EQ(w.txtParam->toPlainText(),
              QStringLiteral("Nazwa magazynu: hurtownia\nDokumenty: PZ;WZ;MR;\nCiągłość numeracji: Roczna\n"
                             "Numeruj automatycznie: Tak\nEdycja numeru: Nie\nPostać numeru: Numer/Miesiąc/Rok [2]\n"
                             "Sposób wyceny dokumentów rozchodowych: FIFO - pierwsze przyszło pierwsze wyszło"));
    // A name taken is refused at "Utwórz", not on the name page.
    prompts.expectMessage(nazwaZajetaKomunikat(QStringLiteral("hurtownia")), ui::vbOK, ui::vbInformation);
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("Sprawdz"));

    // Two steps back from "Sprawdz" lead through "VAT" to "NumSklad".
    w.cmdWsteczClick();
    w.cmdWsteczClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("NumSklad"));
    // With yearly continuity the count runs on across months: March 1 and 2, then April 3 and 4.
    EXPECT_EQ(w.labPrzykNum->text(), QStringLiteral("Przykładowe numery:\n1/03/25; 2/03/25; 3/04/25; 4/04/25"));
    // Three more steps back lead through "NumCiaglosc" and "Dokumenty" to "Nowy".
    for (int page = 0; page < 3; ++page)
        w.cmdWsteczClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Nowy"));
    w.txtNazwa->setText(QStringLiteral("Surowce"));
    // Five steps reach "Sprawdz", and the sixth, "Utwórz", creates the register and shows
    // "Koniec".
    for (int page = 0; page < 6; ++page)
        w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Koniec"));
    // isVisibleTo is used because the wizard is never shown.
    EXPECT_FALSE(w.cmdDalej->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdWstecz->isVisibleTo(&w));
    EXPECT_EQ(w.cmdAnuluj->text(), QStringLiteral("Zamknij"));
    EXPECT_TRUE(w.txtKoniec->toPlainText().startsWith(QStringLiteral("Zedezaz o nazwie: Surowce został poprawnie utworzony.")));
    ASSERT_GT(w.utworzonyRejestr(), 0);
    const RejestrMg stored = *rejestrOdczyt(db(), w.utworzonyRejestr());
    // The stored template holds the values, "Rok[2]", not the caption, "Rok [2]".
    EXPECT_EQ(stored.NumSzablon, QStringLiteral("Numer/Miesiąc/Rok[2]"));
    EXPECT_EQ(stored.Metoda, MetodaWyceny::FIFO);
    // Exactly one mgrea row is written for the new register.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgrea WHERE Indrmg = ?"), {w.utworzonyRejestr()}), 1);
    // The new register is current and listed.
    EXPECT_TRUE(picker.Exists(w.utworzonyRejestr()));
}

TEST_F(RegisterWindowTest, TheWizardChecksEachPageItLeaves)
{
    kreRejmg w;
    // From "Start" to "Nowy"; the next "Dalej >" with an empty name is refused and stays on
    // "Nowy".
    w.cmdDalejClick();
    prompts.expectMessage(QStringLiteral("Wprowadź nazwę magazynu i spróbuj ponownie."), ui::vbOK, ui::vbInformation);
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("Nowy"));
    w.txtNazwa->setText(QStringLiteral("Magazyn"));
    w.cmdDalejClick();
    // Back from the kinds shows the name page without the back button.
    w.cmdWsteczClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("Nowy"));
    // "Nowy" is the first page of its branch, so the back button is hidden there.
    EXPECT_FALSE(w.cmdWstecz->isVisibleTo(&w));
    w.cmdDalejClick();
    prompts.expectMessage(QStringLiteral("Zaznacz przynajmniej jeden dokument, który będzie występował w magazynie."),
                          ui::vbOK, ui::vbInformation);
    // No kind is ticked yet, so leaving the kinds page is refused.
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("Dokumenty"));
    w.lstDokumenty->setValueChecked(QStringLiteral("PZ;"));
    w.cmdDalejClick();
    // Monthly continuity is chosen on "NumCiaglosc".
    w.obNumMiesieczna->setChecked(true);
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("NumSklad"));
    // Monthly continuity restarts the count each month: March 1, 2, then April 1, 2.
    EXPECT_EQ(w.labPrzykNum->text(), QStringLiteral("Przykładowe numery:\n1/03/25; 2/03/25; 1/04/25; 2/04/25"));

    // Without the month part the example repeats "1/2025" and "2/2025", and leaving the page is
    // refused for that.
    w.cmbNumS2->setValue(QString());
    w.cmbNumS3->setValue(QStringLiteral("/Rok[4]"));
    EXPECT_EQ(w.labPrzykNum->text(), QStringLiteral("Przykładowe numery:\n1/2025; 2/2025; 1/2025; 2/2025"));
    prompts.expectMessageStartingWith(QStringLiteral("Jeżeli ustawiłeś numerację miesięczną"), ui::vbOK, ui::vbInformation);
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("NumSklad"));

    // Yearly continuity, with no year part in the number.
    w.obNumRoczna->setChecked(true);
    w.cmbNumS3->setValue(QString());
    const QString yearQuestion = QStringLiteral("Numer nie zawiera roku. Jeżeli chcesz przechowywać w bazie dane z wielu lat "
                                                "wymagane jest, aby w numerze dokumentu zawarty był rok. Chcesz zmienić "
                                                "postać numeru?");
    // The question offers Yes first; Yes means "change the number", so the wizard stays on
    // "NumSklad".
    prompts.expectMessage(yearQuestion, ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("NumSklad"));
    // Answering No accepts the number without a year and moves on to "VAT".
    prompts.expectMessage(yearQuestion, ui::vbNo);
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("VAT"));
}

TEST_F(RegisterWindowTest, TheWizardDeletesARegisterWithItsDocuments)
{
    const long id = create(QStringLiteral("Stary"));
    const long kept = create(QStringLiteral("Nowy"));
    // Twelve March documents, so the deletion's summary and its question have documents to report.
    for (int i = 1; i <= 12; ++i)
        document(id, QStringLiteral("%1/03/25").arg(i), QDate(2025, 3, i));
    // The kept register is current, so deleting the other one must leave it current.
    makeCurrent(kept);
    FakeCardFile lots(QStringLiteral("karMGKAR"));
    zz::registerWindow(&lots);

    kreRejmg w;
    w.opUsun->setChecked(true);
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Usun"));
    // No register is picked yet, so leaving "Usun" is refused.
    prompts.expectMessage(QStringLiteral("Wybierz magazyn i spróbuj ponownie."), ui::vbOK, ui::vbInformation);
    w.cmdDalejClick();
    w.cmbRejestrUsun->setValue(qint32(id));
    const QString question = QStringLiteral("Zedezaz zawiera dokumenty. Usunięcie magazynu spowoduje utratę dokumentów "
                                            "należących do usuwanego magazynu. Operacja jest nieodwracalna. Usunąć "
                                            "magazyn wraz z dokumentami?.");
    // The question's default is the second button, No; answering No stays on "Usun".
    prompts.expectMessage(question, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("Usun"));
    prompts.expectMessage(question, ui::vbYes);
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("SprawdzUsun"));
    EXPECT_EQ(w.cmdDalej->text(), QStringLiteral("Usuń"));
    // The summary gives the register's name and its 12 documents.
    EXPECT_EQ(w.txtParam->toPlainText(), QStringLiteral("Zedezaz: Stary\nLiczba dokumentów: 12\nOperacja: Usunięcie magazynu."));

    // A user who may only view is refused when the deletion runs.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, zz::RightsViewPrint);
    // Rights are checked only when the deletion runs: the wizard stays put, the documents remain,
    // and no refresh is sent.
    prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    w.cmdDalejClick();
    EXPECT_EQ(w.Strona(), QStringLiteral("SprawdzUsun"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE Indrmg = ?"), {qint32(id)}), 12);
    EXPECT_TRUE(lots.refreshes.isEmpty());

    // An administrator with edit rights repeats the same "Usuń", which now goes ahead.
    zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Koniec"));
    EXPECT_EQ(w.txtKoniec->toPlainText(), QStringLiteral("Zedezaz o nazwie: Stary został poprawnie usunięty. "));
    EXPECT_FALSE(rejestrOdczyt(db(), id));
    // The kept register had no documents, so an empty mgdok shows that all twelve went with the
    // deleted register.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), 0);
    // The card window gets exactly one KarRefresh, with filter false.
    EXPECT_EQ(lots.refreshes, QList<bool>({false}));
    EXPECT_FALSE(picker.Exists(qint32(id)));
    EXPECT_EQ(zz::RejestrId(), kept);
}

TEST_F(RegisterWindowTest, ModifyingHandsTheChosenRegisterToTheParametersWindow)
{
    const long id = create(QStringLiteral("Magazyn"));
    kreRejmg w;
    w.opModyfikuj->setChecked(true);
    w.cmdDalejClick();
    ASSERT_EQ(w.Strona(), QStringLiteral("Modyfikuj"));
    w.cmbRejestrMod->setValue(qint32(id));
    w.cmdDalejClick();
    // The wizard is never exec'd here, yet choosing the register accepts it and keeps the id for
    // the opener.
    EXPECT_EQ(w.rejestrDoModyfikacji(), id);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(RegisterWindowTest, TheCommandsOpenTheWindowsTheBroadcastsReach)
{
    // Without a register the register test offers the wizard, which opens on Yes.
    installRegisterWizard(nullptr);
    // The register test asks first; answering Yes starts the wizard through
    // installRegisterWizard's callback.
    prompts.expectMessageStartingWith(QStringLiteral("Dla wykonania operacji niezbędne jest zdefiniowanie"), ui::vbYes);
    QString opened;
    // A zero timer runs inside the wizard's modal loop. It records the dialog's object name and
    // rejects it, so exec returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
    mnuNarzParRejestr(nullptr);
    EXPECT_EQ(opened, QStringLiteral("kreRejmg"));
    // The wizard was cancelled, so no parameters window is opened.
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dlgParRejMg")), nullptr);
    // Cleared, so later register tests do not offer the wizard.
    zz::setRegisterWizard(nullptr);

    const long first = create(QStringLiteral("Pierwszy"));
    const long second = create(QStringLiteral("Drugi"));
    makeCurrent(first);
    // With a current register, the command opens a modeless parameters window that stays loaded in
    // the registry.
    mnuNarzParRejestr(nullptr);
    auto* window = qobject_cast<dlgParRejMg*>(zz::findLoadedWindow(QStringLiteral("dlgParRejMg")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->NumRejestr(), first);
    EXPECT_EQ(window->txtNazdzial->text(), QStringLiteral("Pierwszy"));
    // A pick in the main window moves the open window to the new register.
    picker.setValue(qint32(second));
    // RejestrZmiana is the main window's pick broadcast, and it reaches the loaded window.
    zz::RejestrZmiana();
    EXPECT_EQ(window->NumRejestr(), second);
    EXPECT_EQ(window->txtNazdzial->text(), QStringLiteral("Drugi"));
    mnuNarzParRejestr(nullptr);
    // A second command reuses the loaded window instead of creating another.
    EXPECT_EQ(zz::findLoadedWindow(QStringLiteral("dlgParRejMg")), window);
    // WA_DeleteOnClose acts only on close, and the window was never closed, so it is deleted here.
    delete window;
}

class MonthWindowTest : public RegisterWindowTest {
protected:
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        // Each register gets one document in each month from January to April 2025, on the 10th
        // and the 12th.
        first = create(QStringLiteral("Pierwszy"));
        second = create(QStringLiteral("Drugi"));
        for (int month = 1; month <= 4; ++month) {
            document(first, QStringLiteral("1/%1/25").arg(month), QDate(2025, month, 10));
            document(second, QStringLiteral("1/%1/25").arg(month), QDate(2025, month, 12));
        }
    }
    // Asks whether `month` of 2025 is closed for register `id`.
    bool closed(long id, int month) { return ZamknietyRejestr(db(), "mgdok", "swrmg", qint32(id), month, 2025); }
    long first = 0;
    long second = 0;
};

TEST_F(MonthWindowTest, MonthsCloseOldestFirstAndReopenNewestFirst)
{
    makeCurrent(first);
    FakeCardFile documents(QStringLiteral("karMGDOK"));
    zz::registerWindow(&documents);
    dlgZamMies w;
    EXPECT_EQ(w.cmdZamknij->text(), QStringLiteral("&Zamknij 1.2025 ->"));
    EXPECT_FALSE(w.cmdOtworz->isEnabled());
    // "[2]" is January's document count: one document from each register.
    EXPECT_EQ(w.lstOtwMies->Text(), QStringLiteral("1.2025 - Okres 1 [2]"));
    w.lstOtwMies->setListIndex(2); // the user's selection changes nothing
    // Closing takes the oldest open month, whatever the user selected.
    w.cmdZamknijClick();
    EXPECT_EQ(documents.registerChanges, 1);
    EXPECT_EQ(keys(*w.lstZamMies), QStringList({"1.2025"}));
    EXPECT_EQ(keys(*w.lstOtwMies), QStringList({"2.2025", "3.2025", "4.2025"}));
    // A second close takes February, for both registers at once.
    w.cmdZamknijClick();
    EXPECT_TRUE(closed(first, 1) && closed(second, 1) && closed(first, 2) && closed(second, 2));
    EXPECT_FALSE(closed(first, 3));
    // Reopening offers the newest closed month, and closing offers the oldest open one.
    EXPECT_EQ(w.cmdOtworz->text(), QStringLiteral("<- &Otwórz 2.2025"));
    EXPECT_EQ(w.cmdZamknij->text(), QStringLiteral("&Zamknij 3.2025 ->"));

    // Reopening February leaves January closed.
    w.cmdOtworzClick();
    EXPECT_TRUE(closed(first, 1));
    EXPECT_FALSE(closed(first, 2) || closed(second, 2));
    EXPECT_EQ(w.cmdOtworz->text(), QStringLiteral("<- &Otwórz 1.2025"));
}

TEST_F(MonthWindowTest, AClosedMonthRefusesNewDocumentsButAnEmptyOneDoesNot)
{
    dlgZamMies w;
    // January is closed while it has documents from both registers.
    w.cmdZamknijClick();
    EXPECT_TRUE(closed(first, 1));
    // A register added later writes into January: the month is open for it, and listed twice.
    const long later = create(QStringLiteral("Późniejszy"));
    EXPECT_FALSE(closed(later, 1));
    document(later, QStringLiteral("1/01/25"), QDate(2025, 1, 20));
    w.OdswiezListy();
    // January comes first in both lists: open for the later register, closed for the others.
    EXPECT_EQ(keys(*w.lstOtwMies).first(), QStringLiteral("1.2025"));
    EXPECT_EQ(keys(*w.lstZamMies).first(), QStringLiteral("1.2025"));
}

// Each month's entry, with its document count "[n]", is shown whole.
TEST_F(MonthWindowTest, TheMonthListsShowTheirEntriesWhole)
{
    dlgZamMies w;
    w.cmdZamknijClick();
    w.show();
    QApplication::processEvents();
    for (zan::ZanList* list : {w.lstOtwMies, w.lstZamMies}) {
        QListWidget* box = list->listWidget();
        // After one close each list has at least one entry to measure.
        ASSERT_GT(box->count(), 0);
        for (int i = 0; i < box->count(); ++i) {
            EXPECT_GE(box->viewport()->width(), box->fontMetrics().horizontalAdvance(box->item(i)->text()))
                << box->item(i)->text().toStdString();
        }
    }
}

// A statement failing half-way through the months' documents leaves every register as it
// was, in both directions, and is reported under the window's label for the step.
TEST_F(MonthWindowTest, AFailureHalfWayChangesNoRegister)
{
    // January is closed first, so the reopening case has a closed month to reopen.
    ASSERT_TRUE(ZamknijMiesiac(ws(), db(), {1, 2025}));
    // FAIL keeps the rows the statement changed before it: only the transaction undoes them.
    db().Execute(QStringLiteral("CREATE TRIGGER stop_second BEFORE UPDATE OF wskzam ON mgdok WHEN new.Indrmg = %1 "
                                "BEGIN SELECT RAISE(FAIL, 'stopped'); END")
                     .arg(second));
    const struct {
        bool closing;
        int month;
        const char* label;
    } cases[] = {{true, 2, "Zamknięcie miesiąca:Zamknij"}, {false, 1, "Zamknięcie miesiąca:Otworz"}};
    for (const auto& c : cases) {
        errors.clear();
        const Okres okres{c.month, 2025};
        // Closing February and reopening January both fail. The first register is left as it was,
        // with February open and January closed.
        EXPECT_FALSE(c.closing ? ZamknijMiesiac(ws(), db(), okres) : OtworzMiesiac(ws(), db(), okres)) << c.label;
        EXPECT_EQ(closed(first, c.month), !c.closing) << c.label;
        EXPECT_EQ(closed(second, c.month), !c.closing) << c.label;
        // Exactly one error is reported for each step, under the window's label for that step.
        ASSERT_EQ(errors.reports().size(), 1u) << c.label;
        EXPECT_EQ(errors.reports()[0].label, QString::fromUtf8(c.label));
    }
}

TEST_F(MonthWindowTest, WithoutRightsOrDocumentsNothingCloses)
{
    // With view-only rights the close button starts disabled.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, zz::RightsView);
    dlgZamMies w;
    EXPECT_FALSE(w.cmdZamknij->isEnabled());
    prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    w.cmdZamknijClick(); // as if the button had been pressed before the rights changed
    EXPECT_FALSE(closed(first, 1));

    // With every document deleted the lists are empty, so both buttons are disabled and their
    // captions carry no month.
    db().Execute(QStringLiteral("DELETE FROM mgdok"));
    w.OdswiezListy();
    EXPECT_FALSE(w.cmdZamknij->isEnabled());
    EXPECT_FALSE(w.cmdOtworz->isEnabled());
    EXPECT_EQ(w.cmdZamknij->text(), QStringLiteral("&Zamknij"));
    EXPECT_EQ(w.cmdOtworz->text(), QStringLiteral("&Otwórz"));
}

} // namespace
} // namespace stock::testing

#include "register_windows_test.moc"
