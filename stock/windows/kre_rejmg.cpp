// The register wizard. Each page is a panel of one stack; "Dalej >" checks the page being
// left before it moves, and the creation and deletion run only from their summary pages.
#include "stock/windows/kre_rejmg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/form_data.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wizard_buttons.h"
#include "stock/register_broadcast.h"
#include "stock/register_save.h"
#include "stock/register_clock.h"
#include "stock/windows/register_controls.h"
#include "stock/register_create.h"
#include "stock/register_delete.h"
#include "stock/register_month.h"
#include "stock/register_wizard_texts.h"
#include "platform/ui/wait_cursor.h"

namespace stock {

namespace {

// Appended to the titles of pages left with "Dalej >". Sprawdz, SprawdzUsun and Koniec end with
// another button, so their titles omit it.
const QString Next = QStringLiteral(" Kliknij Dalej > aby przejść do następnej planszy.");

// Maps a page name to its default title. A name not in the map gives an empty string through
// QMap::value, which leaves labTytul blank.
QString pageTitle(const QString& page)
{
    static const QMap<QString, QString> titles = {
        {QStringLiteral("Start"), QStringLiteral("Ten kreator pomoże Ci utworzyć nowy magazyn, modyfikować parametry "
                                                 "istniejącego magazynu lub usunąć magazyn.") + Next},
        {QStringLiteral("Nowy"), QStringLiteral("Wprowadź nazwę nowego magazynu.") + Next},
        {QStringLiteral("Dokumenty"), QStringLiteral("Zaznacz dokumenty, które będzie zawierał magazyn.") + Next},
        {QStringLiteral("NumCiaglosc"), QStringLiteral("Określ ciągłość numeracji dokumentów w magazynie.") + Next},
        {QStringLiteral("NumSklad"), QStringLiteral("Określ budowę numeru dokumentu.") + Next},
        {QStringLiteral("VAT"), QStringLiteral("Określ sposób wyceny dokumentów rozchodowych.") + Next},
        {QStringLiteral("Sprawdz"),
         QStringLiteral("Sprawdź ustawione parametry kreatora. Kliknij Utwórz aby utworzyć nowy magazyn.")},
        {QStringLiteral("Modyfikuj"), QStringLiteral("Wybierz magazyn, którego parametry chcesz zmienić.") + Next},
        {QStringLiteral("Usun"), QStringLiteral("Wybierz magazyn, który zostanie usunięty.") + Next},
        {QStringLiteral("SprawdzUsun"),
         QStringLiteral("Sprawdź dane usuwanego magazynu. Kliknij Usuń aby usunąć magazyn.")},
        {QStringLiteral("Koniec"), QStringLiteral("Kliknij Zamknij aby zakończyć pracę kreatora.")},
    };
    return titles.value(page);
}

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A read-only text box used for the summary pages and the final page.
QPlainTextEdit* lockedText(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    return text;
}

void info(const QString& text)
{
    ui::MsgBox(text, ui::vbInformation);
}

// A picker counts as chosen only when its Value is neither null nor empty. Both the Modyfikuj and
// Usun pages require this before Dalej moves on.
bool chosen(const zan::ZanCombo& picker)
{
    const vb::Variant v = picker.Value();
    return !v.isNull() && !v.isEmpty();
}

} // namespace

// The pages are built into one stack, each under a name. All navigation goes through showPage by
// name, so the order of addPanel calls only fixes the stack index, which nothing reads.
kreRejmg::kreRejmg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("kreRejmg"));
    setWindowTitle(KreatorRejestrowCaption);
    labTytul = wrapped(QString(), this);
    m_pages = new QStackedWidget(this);
    // Adds the panel to the stack and records it in m_panels under its page name. m_panels is the
    // only way showPage finds a panel.
    auto addPanel = [this](const QString& page) {
        auto* panel = new QWidget(m_pages);
        m_pages->addWidget(panel);
        m_panels.insert(page, panel);
        return panel;
    };

    QWidget* start = addPanel(QStringLiteral("Start"));
    opNowy = new QRadioButton(QStringLiteral("Utworzyć &nowy magazyn"), start);
    opNowy->setChecked(true);
    opModyfikuj = new QRadioButton(QStringLiteral("&Modyfikować parametry magazynu"), start);
    opUsun = new QRadioButton(QStringLiteral("&Usunąć magazyn"), start);
    auto* startLayout = new QVBoxLayout(start);
    startLayout->addWidget(new QLabel(QStringLiteral("Wybierz co chcesz zrobić?"), start));
    startLayout->addWidget(opNowy);
    startLayout->addWidget(opModyfikuj);
    startLayout->addWidget(opUsun);
    startLayout->addStretch();

    QWidget* nowy = addPanel(QStringLiteral("Nowy"));
    txtNazwa = new QLineEdit(nowy);
    // Caps the new register's name at 20 characters.
    txtNazwa->setMaxLength(20);
    lstRejestry = new zan::ZanList(nowy);
    // Lists the existing registers only for the user to see. checkLeaving does not compare the new
    // name with them; it only rejects an empty name.
    lstRejestry->setSQL(RejestryListaSql);
    lstRejestry->setSlownik(QStringLiteral("SWRMG"));
    auto* nowyLayout = new QVBoxLayout(nowy);
    nowyLayout->addWidget(new QLabel(QStringLiteral("Nazwa nowego magazynu np. Zedezaz surowców."), nowy));
    nowyLayout->addWidget(txtNazwa);
    nowyLayout->addWidget(new QLabel(QStringLiteral("Magazyny istniejące w bazie"), nowy));
    nowyLayout->addWidget(lstRejestry, 1);

    QWidget* dokumenty = addPanel(QStringLiteral("Dokumenty"));
    lstDokumenty = new zan::ZanListCheck(dokumenty);
    auto* dokumentyLayout = new QVBoxLayout(dokumenty);
    dokumentyLayout->addWidget(new QLabel(QStringLiteral("Zaznacz dokumenty występujące w magazynie"), dokumenty));
    dokumentyLayout->addWidget(lstDokumenty, 1);
    // Every kind in view at once, without scrolling.
    lstDokumenty->setMinimumHeight(12 * lstDokumenty->fontMetrics().lineSpacing());

    QWidget* ciaglosc = addPanel(QStringLiteral("NumCiaglosc"));
    auto* frame = new QGroupBox(QStringLiteral("Ciągłość numeracji"), ciaglosc);
    // Each caption shows how numbers run across two months under that continuity. Roczna is
    // checked by default below, and cbNumAuto starts ticked.
    obNumMiesieczna = new QRadioButton(QStringLiteral("Miesięczna    1/01, 2/01, 1/02, 2/02, ..."), frame);
    obNumRoczna = new QRadioButton(QStringLiteral("Roczna         1/01, 2/01, 3/02, 4/02, ..."), frame);
    obNumRoczna->setChecked(true);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(obNumMiesieczna);
    frameLayout->addWidget(obNumRoczna);
    cbNumAuto = new QCheckBox(QStringLiteral("Numeruj automatycznie"), ciaglosc);
    cbNumAuto->setChecked(true);
    cbNumEdycja = new QCheckBox(QStringLiteral("Zezwól na zmianę numeru przez użytkownika"), ciaglosc);
    auto* ciagloscLayout = new QVBoxLayout(ciaglosc);
    ciagloscLayout->addWidget(frame);
    ciagloscLayout->addWidget(cbNumAuto);
    ciagloscLayout->addWidget(cbNumEdycja);
    ciagloscLayout->addWidget(new QLabel(QStringLiteral("- brak kontroli ciągłości numeracji dokumentów"), ciaglosc));
    ciagloscLayout->addStretch();

    QWidget* sklad = addPanel(QStringLiteral("NumSklad"));
    auto* postac = new QGroupBox(QStringLiteral("Postać numeru"), sklad);
    cmbNumS1 = new zan::ZanCombo(postac);
    cmbNumS2 = new zan::ZanCombo(postac);
    cmbNumS3 = new zan::ZanCombo(postac);
    txtNumPo = new QLineEdit(postac);
    // The fixed text part of the number is limited to 5 characters.
    txtNumPo->setMaxLength(5);
    auto* postacLayout = new QHBoxLayout(postac);
    // Each caption and control pair becomes one labelled column of the number layout, left to
    // right in this order.
    const std::pair<QString, QWidget*> parts[] = {{QStringLiteral("Składnik 1"), cmbNumS1},
                                                  {QStringLiteral("Składnik 2"), cmbNumS2},
                                                  {QStringLiteral("Składnik 3"), cmbNumS3},
                                                  {QStringLiteral("Tekst"), txtNumPo}};
    for (const auto& [caption, control] : parts) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(caption, postac));
        column->addWidget(control);
        postacLayout->addLayout(column);
    }
    // Filled by refreshExample with a sample number for the current settings.
    labPrzykNum = wrapped(QString(), sklad);
    auto* skladLayout = new QVBoxLayout(sklad);
    skladLayout->addWidget(postac);
    skladLayout->addWidget(labPrzykNum);
    skladLayout->addStretch();

    QWidget* vat = addPanel(QStringLiteral("VAT"));
    cmbMetoda = new zan::ZanCombo(vat);
    auto* vatLayout = new QVBoxLayout(vat);
    vatLayout->addWidget(new QLabel(QStringLiteral("Metoda wyceny dokumentów rozchodowych"), vat));
    vatLayout->addWidget(cmbMetoda);
    vatLayout->addWidget(wrapped(
        QStringLiteral("Program pozwala wydawać towary z magaynu wskazując konkretną dostawę, można również skorzystać "
                       "z opcji automatycznego pobierania towarów - wtedy program pobiera towary wg ustawionej "
                       "metody wyceny."),
        vat));
    vatLayout->addStretch();

    // The two summary pages share one panel.
    QWidget* sprawdz = addPanel(QStringLiteral("Sprawdz"));
    // showPage for either name switches to this same widget. The two pages differ only in their
    // title, the Dalej caption and the text that cmdDalejClick writes into txtParam on entry.
    m_panels.insert(QStringLiteral("SprawdzUsun"), sprawdz);
    txtParam = lockedText(sprawdz);
    auto* sprawdzLayout = new QVBoxLayout(sprawdz);
    sprawdzLayout->addWidget(new QLabel(QStringLiteral("Sprawdź ustawione parametry kreatora"), sprawdz));
    sprawdzLayout->addWidget(txtParam);

    // The picker is taken by reference to a pointer, so the lambda assigns cmbRejestrMod and
    // cmbRejestrUsun themselves. Both pickers use the register SQL and offer a null entry
    // captioned "(brak)".
    auto registerPage = [&](const QString& page, zan::ZanCombo*& picker, const QString& heading, const QString& note) {
        QWidget* panel = addPanel(page);
        picker = new zan::ZanCombo(panel);
        picker->setSQL(RejestryListaSql);
        picker->setNullString(QStringLiteral("(brak)"));
        picker->setCanBeNull(true);
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(new QLabel(heading, panel));
        layout->addWidget(new QLabel(QStringLiteral("&Zedezaz"), panel));
        layout->addWidget(picker);
        layout->addWidget(new QLabel(QStringLiteral("Uwaga!"), panel));
        layout->addWidget(wrapped(note, panel));
        layout->addStretch();
    };
    registerPage(QStringLiteral("Modyfikuj"), cmbRejestrMod, QStringLiteral("Modyfikuj parametry magazynu"),
                 QStringLiteral("Okno modyfikowania parametrów aktywnego rejestru dostępne jest po wybraniu polecenia "
                                ">Parametry rejestru< z menu <Narzędzia<."));
    registerPage(QStringLiteral("Usun"), cmbRejestrUsun, QStringLiteral("Usuń magazyn"),
                 QStringLiteral("Usunięcie magazynu spowoduje usunięcie wszystkich dokumentów oraz stanów "
                                "magazynowych. Operacja jest nieodwracalna."));

    QWidget* koniec = addPanel(QStringLiteral("Koniec"));
    txtKoniec = lockedText(koniec);
    (new QVBoxLayout(koniec))->addWidget(txtKoniec);

    // Takes the three navigation buttons and their row from the shared wizard helper, then places
    // the title above and the page stack beside an empty label.
    const ui::WizardButtons buttons = ui::wizardButtons(this);
    cmdWstecz = buttons.wstecz;
    cmdDalej = buttons.dalej;
    cmdAnuluj = buttons.anuluj;
    auto* body = new QHBoxLayout;
    body->addWidget(new QLabel(this)); // the picture's place
    body->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labTytul);
    layout->addLayout(body);
    layout->addLayout(buttons.row);

    connect(cmdDalej, &QPushButton::clicked, this, &kreRejmg::cmdDalejClick);
    connect(cmdWstecz, &QPushButton::clicked, this, &kreRejmg::cmdWsteczClick);
    // The example follows S2, S3 and the text. S1 is disabled below, and the continuity radios are
    // not connected, so a changed continuity reaches the example only through the refreshExample
    // call made when entering NumSklad.
    connect(cmbNumS2, &zan::ZanListBase::Click, this, &kreRejmg::refreshExample);
    connect(cmbNumS3, &zan::ZanListBase::Click, this, &kreRejmg::refreshExample);
    connect(txtNumPo, &QLineEdit::textChanged, this, &kreRejmg::refreshExample);

    // Load: every failing step is passed over.
    showPage(QStringLiteral("Start"));
    // Each list has its own try, so one failing list does not stop the others. Refresh is
    // attempted even without a connected base, and its exception is then swallowed.
    for (zan::ZanListBase* list : std::initializer_list<zan::ZanListBase*>{lstRejestry, cmbRejestrMod, cmbRejestrUsun}) {
        try {
            if (zz::BaseConnected())
                list->setDatabase(std::make_shared<zz::DaoRowSource>(zz::BaseDb()));
            list->Refresh();
        } catch (...) {
        }
    }
    // One try covers all the filling. The first step that throws skips the rest; for example, a
    // throw from wypelnijMetody leaves cmbMetoda without index 0 selected.
    try {
        wypelnijListeDokumentow(*lstDokumenty);
        wypelnijSkladnikNumer(*cmbNumS1);
        // The first number part keeps the items filled just above but is disabled, so the user
        // cannot change it.
        zz::ControlEnable(cmbNumS1, false);
        wypelnijSkladnikDaty(*cmbNumS2, QStringLiteral("/Miesiąc"));
        wypelnijSkladnikDaty(*cmbNumS3, QStringLiteral("/Rok[2]"));
        wypelnijMetody(*cmbMetoda);
        cmbMetoda->setListIndex(0);
    } catch (...) {
    }
}

// Focus is set after the base show, when the widgets exist on screen.
void kreRejmg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtNazwa->setFocus();
}

// An empty title falls back to pageTitle(page). Dalej is recaptioned for the two summary pages,
// where it runs the creation or deletion, and reset to "Dalej >" everywhere else.
void kreRejmg::showPage(const QString& page, const QString& title)
{
    m_page = page;
    m_pages->setCurrentWidget(m_panels.value(page));
    labTytul->setText(title.isEmpty() ? pageTitle(page) : title);
    if (page == QLatin1String("Sprawdz"))
        cmdDalej->setText(QStringLiteral("Utwórz"));
    else if (page == QLatin1String("SprawdzUsun"))
        cmdDalej->setText(QStringLiteral("Usuń"));
    else
        cmdDalej->setText(QStringLiteral("Dalej >"));
}

// Validates only the page being left; any other page passes. Returning false keeps the wizard on
// the page, and each failing check moves focus to the control to correct.
bool kreRejmg::checkLeaving()
{
    if (m_page == QLatin1String("Modyfikuj") || m_page == QLatin1String("Usun")) {
        zan::ZanCombo* picker = m_page == QLatin1String("Modyfikuj") ? cmbRejestrMod : cmbRejestrUsun;
        if (!chosen(*picker)) {
            info(QStringLiteral("Wybierz magazyn i spróbuj ponownie."));
            picker->setFocus();
            return false;
        }
        // The document count is reset, then filled by PustaKartoteka for the chosen register, and
        // the SprawdzUsun summary shows it. The question is asked only when PustaKartoteka returns
        // false. Its default button is No, and No keeps the page.
        if (picker == cmbRejestrUsun) {
            m_deleteCount = 0;
            if (!PustaKartoteka(zz::BaseDb(), QStringLiteral("mgdok"), QStringLiteral("swrmg"), picker->Value(),
                                m_deleteCount)
                && ui::MsgBox(QStringLiteral("Zedezaz zawiera dokumenty. Usunięcie magazynu spowoduje utratę dokumentów "
                                             "należących do usuwanego magazynu. Operacja jest nieodwracalna. Usunąć "
                                             "magazyn wraz z dokumentami?."),
                              ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2)
                    == ui::vbNo) {
                picker->setFocus();
                return false;
            }
        }
    } else if (m_page == QLatin1String("Nowy")) {
        if (txtNazwa->text().isEmpty()) {
            info(BrakNazwyRejestruKomunikat);
            txtNazwa->setFocus();
            return false;
        }
    } else if (m_page == QLatin1String("Dokumenty")) {
        if (lstDokumenty->SelCount() == 0) {
            info(QStringLiteral("Zaznacz przynajmniej jeden dokument, który będzie występował w magazynie."));
            lstDokumenty->setFocus();
            return false;
        }
    } else if (m_page == QLatin1String("NumSklad")) {
        // The checks read the visible captions of all three parts joined. For example, S2
        // captioned "/Miesiąc" satisfies the monthly test.
        const QString captions = cmbNumS1->Text() + cmbNumS2->Text() + cmbNumS3->Text();
        if (obNumMiesieczna->isChecked() && !captions.contains(QStringLiteral("Miesiąc"))) {
            info(QStringLiteral("Jeżeli ustawiłeś numerację miesięczną to jeden ze składników numeru musi zawierać "
                                "miesiąc. Zmień postać numeru lub ciągłość numeracji i spróbuj ponownie."));
            cmbNumS2->setFocus();
            return false;
        }
        // A number without a year only warns. Yes (the default) returns to the page to change the
        // form, and No continues with the number as it is.
        if (!captions.contains(QStringLiteral("Rok"))
            && ui::MsgBox(QStringLiteral("Numer nie zawiera roku. Jeżeli chcesz przechowywać w bazie dane z wielu lat "
                                         "wymagane jest, aby w numerze dokumentu zawarty był rok. Chcesz zmienić "
                                         "postać numeru?"),
                          ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1)
                == ui::vbYes) {
            cmbNumS2->setFocus();
            return false;
        }
    }
    return true;
}

// An exception thrown while checking the page is treated like a failed check: the page stays and
// nothing moves.
void kreRejmg::cmdDalejClick()
{
    ui::WaitCursor wait;
    try {
        if (!checkLeaving())
            return;
    } catch (...) {
        return;
    }
    // The page being left is copied before showPage overwrites m_page, so the branches below test
    // where the click came from.
    cmdDalej->setFocus();
    const QString from = m_page;
    if (from == QLatin1String("Start")) {
        if (opModyfikuj->isChecked()) {
            showPage(QStringLiteral("Modyfikuj"));
            cmbRejestrMod->setFocus();
        } else if (opUsun->isChecked()) {
            showPage(QStringLiteral("Usun"));
            cmbRejestrUsun->setFocus();
        } else {
            showPage(QStringLiteral("Nowy"));
            txtNazwa->setFocus();
        }
        // Wstecz, hidden on Start, becomes visible on every page reached from there.
        cmdWstecz->setVisible(true);
    } else if (from == QLatin1String("Nowy")) {
        showPage(QStringLiteral("Dokumenty"));
        cmdWstecz->setVisible(true);
    } else if (from == QLatin1String("Dokumenty")) {
        showPage(QStringLiteral("NumCiaglosc"));
        cmdWstecz->setVisible(true);
    } else if (from == QLatin1String("NumCiaglosc")) {
        showPage(QStringLiteral("NumSklad"));
        // The example is recomputed on entry, because the continuity may have changed on the
        // previous page.
        refreshExample();
        cmdWstecz->setVisible(true);
    } else if (from == QLatin1String("NumSklad")) {
        showPage(QStringLiteral("VAT"));
        cmdWstecz->setVisible(true);
    } else if (from == QLatin1String("VAT")) {
        showPage(QStringLiteral("Sprawdz"));
        writeSummary();
        cmdWstecz->setVisible(true);
    } else if (from == QLatin1String("Usun")) {
        showPage(QStringLiteral("SprawdzUsun"));
        txtParam->setPlainText(podsumowanieUsuwania(cmbRejestrUsun->Text(), m_deleteCount));
    } else if (from == QLatin1String("Modyfikuj")) {
        // Modify ends the wizard at once: the chosen register's id is kept in m_modify and the
        // dialog is accepted. No summary page follows.
        m_modify = cmbRejestrMod->Value().toLong();
        accept();
    } else if (from == QLatin1String("Sprawdz")) {
        // Creation and deletion run only from their summary pages; the checks above have already
        // passed on the way there.
        create();
    } else if (from == QLatin1String("SprawdzUsun")) {
        remove();
    }
}

// Mirrors cmdDalejClick: each page returns to the one that leads to it. From Dokumenty the Nowy
// page gets its own title and Wstecz is hidden. The three first-level pages return to Start, where
// Wstecz is hidden.
void kreRejmg::cmdWsteczClick()
{
    const QString from = m_page;
    if (from == QLatin1String("Modyfikuj") || from == QLatin1String("Nowy") || from == QLatin1String("Usun")) {
        showPage(QStringLiteral("Start"));
        cmdWstecz->setVisible(false);
    } else if (from == QLatin1String("Dokumenty")) {
        showPage(QStringLiteral("Nowy"), QStringLiteral("Ten kreator pomoże Ci utworzyć nowy magazyn. Wprowadź nazwę "
                                                    "magazynu.") + Next);
        cmdWstecz->setVisible(false);
    } else if (from == QLatin1String("NumCiaglosc")) {
        showPage(QStringLiteral("Dokumenty"),
             QStringLiteral("Zaznacz dokumenty, które będą występowały w magazynie.") + Next);
    } else if (from == QLatin1String("NumSklad")) {
        showPage(QStringLiteral("NumCiaglosc"));
    } else if (from == QLatin1String("VAT")) {
        showPage(QStringLiteral("NumSklad"));
    } else if (from == QLatin1String("Sprawdz")) {
        showPage(QStringLiteral("VAT"));
    } else if (from == QLatin1String("SprawdzUsun")) {
        showPage(QStringLiteral("Usun"));
    }
}

// Builds a template from the values of the three parts and the text, then renders a sample with
// the monthly flag and today's register date. Any exception keeps the previous sample.
void kreRejmg::refreshExample()
{
    try {
        const QString numberTemplate =
            szablonPrzykladu(wartoscTekst(*cmbNumS1), wartoscTekst(*cmbNumS2), wartoscTekst(*cmbNumS3), txtNumPo->text());
        labPrzykNum->setText(przykladNumeracji(numberTemplate, obNumMiesieczna->isChecked(), registerToday()));
    } catch (...) {
    }
}

namespace {
// Collects the register record from the wizard's controls. writeSummary and create both use it, so
// the summary shows the same record that creation stores while the controls stay unchanged.
RejestrMg wizardRecord(const kreRejmg& w)
{
    RejestrMg r;
    r.nazwa = w.txtNazwa->text();
    r.Dokumenty = w.lstDokumenty->ValueChecked();
    r.NumAuto = w.cbNumAuto->isChecked();
    r.NumEdycja = w.cbNumEdycja->isChecked();
    r.NumMiesieczna = w.obNumMiesieczna->isChecked();
    // The valuation method is derived from the method combo's value text.
    r.Metoda = metodaWycenyZTekstu(wartoscTekst(*w.cmbMetoda));
    // The stored template is assembled from the four number parts, the disabled S1 included.
    r.NumSzablon = SzablonZloz(czesciSzablonu(*w.cmbNumS1, *w.cmbNumS2, *w.cmbNumS3, w.txtNumPo->text()));
    return r;
}
} // namespace

// Passes the record, the value texts of S2 and S3, the fixed text and the visible captions of S2,
// S3 and the method for the readable summary.
void kreRejmg::writeSummary()
{
    txtParam->setPlainText(podsumowanieNowego(wizardRecord(*this), wartoscTekst(*cmbNumS2), wartoscTekst(*cmbNumS3),
                                              txtNumPo->text(),
                                              {cmbNumS2->Text(), cmbNumS3->Text(), cmbMetoda->Text()}));
}

// Without a connected base nothing happens and the summary page stays.
void kreRejmg::create()
{
    if (!zz::BaseConnected())
        return;
    const RejestrMg r = wizardRecord(*this);
    long id = 0;
    if (!UtworzMgRejestr(zz::BaseWs(), zz::BaseDb(), r, id))
        return; // the summary page stays
    // The new id is kept as qint32 in m_created.
    m_created = qint32(id);
    // After success only closing is left: Wstecz and Dalej are hidden and Anuluj is recaptioned
    // Zamknij.
    cmdWstecz->setVisible(false);
    cmdDalej->setVisible(false);
    cmdAnuluj->setText(QStringLiteral("Zamknij"));
    showPage(QStringLiteral("Koniec"));
    txtKoniec->setPlainText(QStringLiteral("Zedezaz o nazwie: ") + r.nazwa
                            + QStringLiteral(" został poprawnie utworzony. Aby zmienić parametry magazynu wybierz z menu "
                                             "Narzędzia polecenie Parametry magazynu... Aby usunąć magazyn wybierz "
                                             "ponownie kreator magazynu."));
    // Announces the new register once the final page is shown.
    poZmianieRejestru();
}

void kreRejmg::remove()
{
    if (!zz::BaseConnected())
        return;
    // The name is read before the deletion call and used in the final message.
    const QString name = cmbRejestrUsun->Text();
    long deleted = 0;
    // On failure the SprawdzUsun page stays and nothing is announced. The deleted count filled
    // here is not used afterwards.
    if (!UsunMgRejestr(zz::BaseWs(), zz::BaseDb(), cmbRejestrUsun->Value().toLong(), deleted))
        return; // the summary page stays
    cmdWstecz->setVisible(false);
    cmdDalej->setVisible(false);
    cmdAnuluj->setText(QStringLiteral("Zamknij"));
    showPage(QStringLiteral("Koniec"));
    txtKoniec->setPlainText(QStringLiteral("Zedezaz o nazwie: ") + name + QStringLiteral(" został poprawnie usunięty. "));
    // Announces the deletion once the final page is shown.
    poUsunieciuRejestru();
}

} // namespace stock
