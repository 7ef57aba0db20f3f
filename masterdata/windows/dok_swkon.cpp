// The contractor editor: its four pages, the person frame, the save with its checks and
// questions, and the buttons that hand an address to the mail program or the browser.
#include "masterdata/windows/editor_keys.h"
#include "masterdata/windows/dok_swkon.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/combo_populate.h"
#include "app/database/current_user.h"
#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/database/form_data.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "controls/key_codes.h"
#include "controls/text_box_limit.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "masterdata/contact_person.h"
#include "masterdata/contractor_mail.h"
#include "masterdata/contractor_record.h"
#include "masterdata/contractor_rules.h"
#include "masterdata/web_address.h"
#include "masterdata/windows/editor_parts.h"
#include "platform/mail/launcher.h"
#include "platform/ui/named_widget.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/select_on_entry.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

const QString ContractorCaption = QStringLiteral("Kontrahent");
const QString NewContractorCaption = QStringLiteral("Nowy kontrahent");
const QString ContractorCaptionPrefix = QStringLiteral("Dane kontrahenta: ");
const QString PersonCaption = QStringLiteral("Dane przedstawiciela");
const QString NewPersonCaption = QStringLiteral("Nowy wpis");
// Used by loadEditor and by refillTerDni after the sloSWDNI dictionary is closed; the day terms
// are listed by their index alone.
const QString TerDniQuery = QStringLiteral("SELECT inddni FROM swdni ORDER BY inddni");

using ui::named;

// Creates a named ZanClick carrying a button caption. The web and mail fields use it, and their
// Click signals are wired in connectControls.
zan::ZanClick* clickBox(QWidget* parent, const char* name, const QString& button)
{
    auto* c = named(new zan::ZanClick(parent), name);
    c->setToolButText(button);
    return c;
}

} // namespace

dokSWKON::dokSWKON(QWidget* parent) : KarEditorWindow(QStringLiteral("dokSWKON"), ContractorCaption, parent)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The four pages are built here, before buildButtons, which appends to the vertical layout
    // created below. Next, connectControls needs every widget in place, and loadEditor fills the
    // lists last.
    tabs = named(new QTabWidget(this), "tabKontrahent");
    tabs->addTab(buildNamePage(), QStringLiteral("Naz&wa"));
    tabs->addTab(buildContactPage(), QStringLiteral("&Kontakt"));
    tabs->addTab(buildBankPage(), QStringLiteral("&Bank - Sprzedaż"));
    tabs->addTab(buildNotesPage(), QStringLiteral("N&otatki"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    buildButtons();
    connectControls();
    watchDataChanges(this);
    loadEditor();
}

QWidget* dokSWKON::buildNamePage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    txtIndkon = ui::namedLineEdit(page, "txtIndkon");
    txtIndkon->setReadOnly(true);
    txtSymbol = ui::namedLineEdit(page, "txtSymbol", 20);
    cmbGrupa = dictionaryCombo(page, "cmbGrupa", QStringLiteral("SELECT Indgko, Nazwa FROM swgko ORDER BY Nazwa"),
                               QStringLiteral("SWGKO"));
    txtNazwa = named(new QPlainTextEdit(page), "txtNazwa");
    txtNazwa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNazwa->setTabChangesFocus(true); // Tab goes on to the short name, as in every other box
    zan::limitLength(txtNazwa, 255);
    txtSkrot = ui::namedLineEdit(page, "txtSkrot", 60);
    // The short name the name proposes is selected on entry, so that typing replaces it.
    ui::selectAllOnEntry(txtSkrot, [this] {
        // The short name counts as proposed while it is non-empty and equals contractorSkrot of
        // the current name. Once the name's focus-out has filled it, entering the field selects it
        // all, while a short name edited by hand is not selected.
        return !txtSkrot->text().isEmpty() && txtSkrot->text() == contractorSkrot(txtNazwa->toPlainText());
    });
    cmbSymIde = named(new zan::ZanCombo(page), "cmbSymIde");
    // The identifier kinds come from a fixed list rather than a query, which is why loadEditor
    // refreshes this combo even when no database is connected.
    cmbSymIde->setSQL(QStringLiteral("LIST;(brak)|NIP;NIP|REGON;REGON|PESEL;PESEL|"));
    txtNumIde = ui::namedLineEdit(page, "txtNumIde", 20);
    txtKod = ui::namedLineEdit(page, "txtKod", 10);
    txtMiejscowosc = ui::namedLineEdit(page, "txtMiejscowosc", 40);
    txtUlica = ui::namedLineEdit(page, "txtUlica", 40);
    txtNrdomu = ui::namedLineEdit(page, "txtNrdomu", 15);
    form->addRow(QStringLiteral("Numer"), txtIndkon);
    form->addRow(QStringLiteral("Sy&mbol"), txtSymbol);
    form->addRow(QStringLiteral("Grupa"), cmbGrupa);
    form->addRow(QStringLiteral("Nazwa"), txtNazwa);
    form->addRow(QStringLiteral("Skrót nazwy (przelew bankowy)"), txtSkrot);
    form->addRow(QStringLiteral("Identyfikator"), cmbSymIde);
    form->addRow(QStringLiteral("Nr identyfikacyjny"), txtNumIde);
    form->addRow(QStringLiteral("Kod pocztowy"), txtKod);
    form->addRow(QStringLiteral("Miejscowość"), txtMiejscowosc);
    form->addRow(QStringLiteral("Ulica"), txtUlica);
    form->addRow(QStringLiteral("Nr domu, lokalu"), txtNrdomu);
    return page;
}

QWidget* dokSWKON::buildContactPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    txtTelefon = ui::namedLineEdit(page, "txtTelefon", 150);
    txtFaks = ui::namedLineEdit(page, "txtFaks", 50);
    txtWww = clickBox(page, "txtWww", QStringLiteral("Otwórz stronę..."));
    txtEmail = clickBox(page, "txtEmail", QStringLiteral("Wyślij..."));
    form->addRow(QStringLiteral("T&elefon"), txtTelefon);
    form->addRow(QStringLiteral("Faks"), txtFaks);
    form->addRow(QStringLiteral("Adres internetowy (np. www.firma.pl)"), txtWww);
    form->addRow(QStringLiteral("Adres poczty elektronicznej firmy"), txtEmail);
    layout->addLayout(form);

    auto* personsLabel = new QLabel(QStringLiteral("&Przedstawiciele"), page);
    layout->addWidget(personsLabel);
    auto* persons = new QHBoxLayout;
    lstSWPKO = named(new zan::ZanList(page), "lstSWPKO");
    // The label's mnemonic leads to the list (and shows underlined rather than as "&").
    personsLabel->setBuddy(lstSWPKO);
    auto* personButtons = new QVBoxLayout;
    cmdPNowy = named(new QPushButton(QStringLiteral("&Nowy"), page), "cmdPNowy");
    cmdPUsun = named(new QPushButton(QStringLiteral("&Usuń"), page), "cmdPUsun");
    personButtons->addWidget(cmdPNowy);
    personButtons->addWidget(cmdPUsun);
    personButtons->addStretch();
    persons->addWidget(lstSWPKO, 1);
    persons->addLayout(personButtons);
    layout->addLayout(persons);

    fraPrzed = named(new QGroupBox(PersonCaption, page), "fraPrzed");
    auto* frame = new QFormLayout(fraPrzed);
    txtPImie = ui::namedLineEdit(fraPrzed, "txtPImie");
    txtPNazwisko = ui::namedLineEdit(fraPrzed, "txtPNazwisko");
    txtPStanowisko = ui::namedLineEdit(fraPrzed, "txtPStanowisko");
    txtPTelefon = ui::namedLineEdit(fraPrzed, "txtPTelefon");
    txtPEmail = clickBox(fraPrzed, "txtPEmail", QStringLiteral("Wyślij..."));
    frame->addRow(QStringLiteral("&Imię"), txtPImie);
    frame->addRow(QStringLiteral("Nazwisko"), txtPNazwisko);
    frame->addRow(QStringLiteral("Tytuł/Stanowisko"), txtPStanowisko);
    frame->addRow(QStringLiteral("Telefon"), txtPTelefon);
    frame->addRow(QStringLiteral("Adres poczty elektronicznej (E-Mail)"), txtPEmail);
    layout->addWidget(fraPrzed);
    return page;
}

QWidget* dokSWKON::buildBankPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    txtBank = ui::namedLineEdit(page, "txtBank", 60);
    txtRachLk = ui::namedLineEdit(page, "txtRachLk", 2);
    txtRachBank = ui::namedLineEdit(page, "txtRachBank", 8);
    txtRachunek = ui::namedLineEdit(page, "txtRachunek", 60);
    // The three account parts share one row, stretched in the ratio 1:3:8.
    auto* account = new QHBoxLayout;
    account->addWidget(txtRachLk, 1);
    account->addWidget(txtRachBank, 3);
    account->addWidget(txtRachunek, 8);
    cmbForma = dictionaryCombo(page, "cmbForma", QStringLiteral("SELECT Indfpl, Nazwa FROM swfpl ORDER BY Nazwa"),
                               QStringLiteral("SWFPL"));
    // The payment form may be left out; without an empty entry a contractor without one
    // would take the first form of the list on its next save.
    cmbForma->setCanBeNull(true);
    cmbTerDni = named(new QComboBox(page), "cmbTerDni");
    // Because the combo is editable, a term missing from swdni can be typed; showRecord and
    // gatheredRecord work through currentText, not through the item list.
    cmbTerDni->setEditable(true);
    cmbTerPlat = named(new QComboBox(page), "cmbTerPlat");
    cmbTerPlat->setEditable(true);
    // ContractorTerPlatDefault heads the list and is the value clearRecord puts in for a new
    // contractor.
    cmbTerPlat->addItems({ContractorTerPlatDefault, QStringLiteral("od daty otrzymania faktury"),
                          QStringLiteral("od daty dostarczenia towaru"), QStringLiteral("od daty wykonania usługi")});
    // Filled in loadEditor with price levels 0 to 3.
    cmbPoziom = named(new zan::ZanCombo(page), "cmbPoziom");
    txtNumZew = ui::namedLineEdit(page, "txtNumZew", 20);
    form->addRow(QStringLiteral("Nazwa &banku"), txtBank);
    form->addRow(QStringLiteral("Numer rachunku bankowego"), account);
    form->addRow(QStringLiteral("Forma płatności"), cmbForma);
    form->addRow(QStringLiteral("Termin"), cmbTerDni);
    form->addRow(QStringLiteral("Sposób określania terminu"), cmbTerPlat);
    form->addRow(QStringLiteral("Poziom cen sprzedaży"), cmbPoziom);
    form->addRow(QStringLiteral("Numer (oznaczenie) firmy u kontrahenta"), txtNumZew);
    return page;
}

QWidget* dokSWKON::buildNotesPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    txtUwagi = named(new QPlainTextEdit(page), "txtUwagi");
    zan::limitLength(txtUwagi, 255);
    auto* label = new QLabel(QStringLiteral("No&tatki"), page);
    label->setBuddy(txtUwagi);
    layout->addWidget(label);
    layout->addWidget(txtUwagi);
    return page;
}

void dokSWKON::buildButtons()
{
    cbAktywny = named(new QCheckBox(QStringLiteral("&Aktywny"), this), "cbAktywny");
    cmdZapisz = named(new QPushButton(QStringLiteral("&Zapisz"), this), "cmdZapisz");
    cmdAnuluj = named(new QPushButton(QStringLiteral("Anuluj"), this), "cmdAnuluj");
    auto* row = new QHBoxLayout;
    row->addWidget(cbAktywny);
    row->addStretch();
    row->addWidget(cmdZapisz);
    row->addWidget(cmdAnuluj);
    // layout() is the QVBoxLayout the constructor set on the window, so this cast holds only if
    // buildButtons runs after that layout exists.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void dokSWKON::connectControls()
{
    connect(cmdZapisz, &QPushButton::clicked, this, &dokSWKON::cmdZapisz_Click);
    connect(cmdAnuluj, &QPushButton::clicked, this, &dokSWKON::cmdAnuluj_Click);
    connect(cmdPNowy, &QPushButton::clicked, this, &dokSWKON::cmdPNowy_Click);
    connect(cmdPUsun, &QPushButton::clicked, this, &dokSWKON::cmdPUsun_Click);
    // Choosing a person is no change of the contractor.
    connect(lstSWPKO, &zan::ZanListBase::Click, this, [this] {
        lstSWPKO->setDataChanged(false);
        showSelectedPerson();
    });
    // Both mail buttons pass the address text to contractorMail, the company address here and the
    // person's address on the next line.
    connect(txtEmail, &zan::ZanClick::Click, this, [this] { contractorMail(txtEmail->Text()); });
    connect(txtPEmail, &zan::ZanClick::Click, this, [this] { contractorMail(txtPEmail->Text()); });
    connect(txtWww, &zan::ZanClick::Click, this, &dokSWKON::openWebPage);
    // Makes Insert on a dictionary combo open the named dictionary. The name is captured by value
    // because the inner lambda is called long after this helper returns.
    const auto dictionaryKey = [this](zan::ZanCombo* combo, const QString& dictionary) {
        connect(combo, &zan::ZanListBase::KeyDown, this, [this, dictionary](qint16& keyCode, qint16&) {
            if (keyCode == zan::vbKeyInsert)
                SlownikShow(dictionary, this, QString());
        });
    };
    dictionaryKey(cmbGrupa, QStringLiteral("sloSWGKO"));
    dictionaryKey(cmbForma, QStringLiteral("sloSWFPL"));
    // cmbTerDni is a plain QComboBox with no KeyDown signal, so its Insert key is caught in
    // eventFilter. Typing in the editable combo goes to its line edit, which therefore gets the
    // filter as well.
    cmbTerDni->installEventFilter(this);
    if (cmbTerDni->lineEdit())
        cmbTerDni->lineEdit()->installEventFilter(this);
    // The name box is watched for focus-out, where eventFilter proposes the short name.
    txtNazwa->installEventFilter(this);

    installEditorKeys(this, cmdZapisz, [this] { cmdZapisz_Click(); }, [this] { cmdAnuluj_Click(); });

    // The key box shows in "Numer".
    if (auto* key = findChild<QLineEdit*>(QStringLiteral("txtKey")))
        connect(key, &QLineEdit::textChanged, txtIndkon, &QLineEdit::setText);
}

void dokSWKON::loadEditor()
{
    // Starts each load with the editor set to close after a save; a person write or afterCommit
    // may clear this flag.
    m_closeAfterSave = true;
    const bool readOnly = RightsReadOnly();
    // Read-only rights disable saving the contractor and both person buttons.
    for (QPushButton* b : {cmdZapisz, cmdPNowy, cmdPUsun})
        b->setEnabled(!readOnly);
    ControlEnable(txtIndkon, false);
    try {
        cmbSymIde->Refresh();
    } catch (...) {
    }
    if (BaseConnected()) {
        // The person list gets a row source but no Refresh here, because its SQL depends on the
        // contractor's key, which refreshPersonList or emptyPersons set.
        for (zan::ZanListBase* list : std::initializer_list<zan::ZanListBase*>{cmbGrupa, cmbForma, lstSWPKO}) {
            try {
                list->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
                if (list != lstSWPKO)
                    list->Refresh();
            } catch (...) {
            }
        }
    }
    try {
        cmbPoziom->Clear();
        // Price levels 0 to 3; newRecordDefaults selects level 0.
        cmbPoziom->AddEntry(vb::Variant(std::int32_t(0)), QStringLiteral("Bazowy"));
        cmbPoziom->AddEntry(vb::Variant(std::int32_t(1)), QStringLiteral("Rabat poziom 1"));
        cmbPoziom->AddEntry(vb::Variant(std::int32_t(2)), QStringLiteral("Rabat poziom 2"));
        cmbPoziom->AddEntry(vb::Variant(std::int32_t(3)), QStringLiteral("Rabat poziom 3"));
    } catch (...) {
    }
    if (BaseConnected())
        ComboPopulate(BaseDb(), *cmbTerDni, TerDniQuery, QString());
    setKeyText(QStringLiteral("0"));
}

void dokSWKON::KarOdczyt(const QString& opcja)
{
    if (opcja == TagPopraw || !isVisible()) {
        KarEditorWindow::KarOdczyt(opcja);
        return;
    }
    // A new contractor started from the one on screen: its fields stay, its persons do not,
    // so that no person of the contractor before is written again under it.
    try {
        setWindowTitle(NewContractorCaption);
        // Keeps the fields, drops the persons, then applies the new-record defaults and marks the
        // form unchanged.
        emptyPersons();
        newRecordDefaults();
        FormDataChangedSet(this, false);
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":KarOdczyt"));
    }
}

void dokSWKON::emptyRecord()
{
    // Besides showing the key text in Numer, this empties the person list and frame.
    txtIndkon->setText(keyText());
    emptyPersons();
}

void dokSWKON::clearRecord()
{
    setWindowTitle(NewContractorCaption);
    // The payment-term method and the defaults are applied only when a new contractor starts from
    // a cleared form.
    cmbTerPlat->setCurrentText(ContractorTerPlatDefault);
    newRecordDefaults();
}

void dokSWKON::newRecordDefaults()
{
    // Brings back the first page, price level 0 and the active mark.
    tabs->setCurrentIndex(0);
    cmbPoziom->setValue(vb::Variant(std::int32_t(0)));
    cbAktywny->setChecked(true);
}

void dokSWKON::loadRecord(qint32 key)
{
    // When the key gives no record, the fields stay as they were, but the person list is still
    // reloaded for the current key.
    if (std::optional<ContractorRecord> r = readContractor(BaseDb(), key)) {
        setWindowTitle(ContractorCaptionPrefix + r->symbol);
        showRecord(*r);
    }
    // Clearing the new-person mode first means a half-typed person from the previous record is not
    // kept as new.
    m_personNew = false;
    refreshPersonList();
    showSelectedPerson();
}

void dokSWKON::showRecord(const ContractorRecord& r)
{
    txtSymbol->setText(r.symbol);
    cbAktywny->setChecked(r.aktywny);
    cmbGrupa->setValue(r.indgko);
    cmbPoziom->setValue(r.poziom);
    cmbForma->setValue(r.indfpl);
    // A null symIde is passed on as an empty-string variant rather than as null.
    cmbSymIde->setValue(r.symIde.isNull() ? vb::Variant(QString()) : r.symIde);
    txtNumIde->setText(r.numIde);
    txtNazwa->setPlainText(r.nazwa);
    txtSkrot->setText(r.skrot);
    txtKod->setText(r.kod);
    txtMiejscowosc->setText(r.miejscowosc);
    txtUlica->setText(r.ulica);
    txtNrdomu->setText(r.nrdomu);
    txtBank->setText(r.bank);
    txtRachLk->setText(r.rachLk);
    txtRachBank->setText(r.rachBank);
    txtRachunek->setText(r.rachunek);
    // setCurrentText on an editable combo shows the stored term even when it is not among the
    // listed items.
    cmbTerDni->setCurrentText(r.terDni);
    cmbTerPlat->setCurrentText(r.terPlat);
    txtNumZew->setText(r.numZew);
    txtTelefon->setText(r.telefon);
    txtFaks->setText(r.faks);
    txtWww->setText(r.www);
    txtEmail->setText(r.email);
    txtUwagi->setPlainText(r.uwagi);
}

ContractorRecord dokSWKON::gatheredRecord() const
{
    ContractorRecord r;
    r.symbol = txtSymbol->text();
    r.aktywny = cbAktywny->isChecked();
    // Combo values are taken as variants, so an unchosen group, level or payment form reaches
    // writeContractor unchanged and is not turned into text.
    r.indgko = cmbGrupa->Value();
    r.poziom = cmbPoziom->Value();
    r.indfpl = cmbForma->Value();
    r.symIde = cmbSymIde->Value();
    r.numIde = txtNumIde->text();
    r.nazwa = txtNazwa->toPlainText();
    r.skrot = txtSkrot->text();
    r.kod = txtKod->text();
    r.miejscowosc = txtMiejscowosc->text();
    r.ulica = txtUlica->text();
    r.nrdomu = txtNrdomu->text();
    r.bank = txtBank->text();
    r.rachLk = txtRachLk->text();
    r.rachBank = txtRachBank->text();
    r.rachunek = txtRachunek->text();
    r.terDni = cmbTerDni->currentText();
    r.terPlat = cmbTerPlat->currentText();
    r.numZew = txtNumZew->text();
    r.telefon = txtTelefon->text();
    r.faks = txtFaks->text();
    r.www = txtWww->Text();
    r.email = txtEmail->Text();
    r.uwagi = txtUwagi->toPlainText();
    return r;
}

QString dokSWKON::recordCaption() const
{
    return ContractorCaptionPrefix + txtSymbol->text();
}

bool dokSWKON::checkRecord(const QString& mode)
{
    // A group is required. The question only offers to open the group dictionary; whatever the
    // answer, the save stops and must be started again.
    if (!hasText(cmbGrupa->Value())) {
        if (ui::MsgBox(QStringLiteral("Brak danych w polu Grupa kontrahenta. Dane te pochodzą ze słownika. "
                                      "Chcesz teraz edytować słownik?"),
                       ui::vbYesNo + ui::vbQuestion)
            == ui::vbYes)
            SlownikShow(QStringLiteral("sloSWGKO"), this, QString());
        return false;
    }
    if (mode != TagNowy)
        return true; // a change of an existing contractor is never searched for duplicates
    const QString numIde = txtNumIde->text();
    const QString nazwa = txtNazwa->toPlainText();
    bool numIdeFound = false;
    bool nameFound = false;
    try {
        // Each duplicate lookup runs only for a non-empty value. A database error shows the error
        // under the KarZapisz tag and stops the save.
        numIdeFound = !numIde.isEmpty() && contractorNumIdeExists(BaseDb(), numIde);
        nameFound = !nazwa.isEmpty() && contractorNameExists(BaseDb(), nazwa);
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":KarZapisz"));
        return false;
    }
    // vbDefaultButton2 makes No the default, so pressing Enter declines to save a duplicate.
    const int style = ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2;
    // When both the identifier number and the name already exist, both questions are asked in
    // turn, and No to either one stops the save.
    if (numIdeFound && ui::MsgBox(contractorNumIdeQuestion(numIde), style) != ui::vbYes)
        return false;
    if (nameFound && ui::MsgBox(contractorNameQuestion(nazwa), style) != ui::vbYes)
        return false;
    return true;
}

bool dokSWKON::writeRecord(const QString& mode, qint32& key)
{
    const ui::WaitCursor busy;
    // The record is gathered from the controls at this moment. A returned text means the save was
    // refused, and refuseSave shows it.
    if (std::optional<QString> refusal = writeContractor(BaseDb(), gatheredRecord(), mode == TagNowy, key, UserId())) {
        refuseSave(*refusal);
        return false;
    }
    return true;
}

void dokSWKON::afterCommit(const QString&, qint32)
{
    // The person goes in after the contractor's commit, with the contractor's key. A person
    // that could not be stored keeps the editor open with what was typed.
    if (!ZapiszPrzed())
        m_closeAfterSave = false;
}

void dokSWKON::cmdZapisz_Click()
{
    if (!KarZapisz(Tag()))
        return;
    // The window is hidden only when nothing during the save cleared m_closeAfterSave.
    if (m_closeAfterSave) {
        hide();
        setKeyText(QStringLiteral("0"));
    }
    // After each successful save the flag goes back to true, so a person write that kept the
    // editor open affects only that one save.
    m_closeAfterSave = true;
}

void dokSWKON::presetGroup(const vb::Variant& group)
{
    // A group is preset only when one is given and no name has been typed yet, so a contractor
    // already being filled in keeps its own group.
    if (hasText(group) && txtNazwa->toPlainText().isEmpty())
        cmbGrupa->setValue(group);
}

void dokSWKON::focusFirstField()
{
    tabs->setCurrentIndex(0);
    txtSymbol->setFocus();
}

// ---- contact persons ----

void dokSWKON::refreshPersonList()
{
    // Lists the persons of the current key. Marking the list unchanged keeps a reload from
    // counting as an edit of the contractor.
    lstSWPKO->setSQL(contactPersonListSql(key()));
    lstSWPKO->Refresh();
    lstSWPKO->setDataChanged(false);
}

void dokSWKON::emptyPersons()
{
    m_personNew = false;
    lstSWPKO->Clear();
    // The SQL is pointed at key 0, so a later Refresh no longer lists the previous contractor's
    // persons.
    lstSWPKO->setSQL(contactPersonListSql(0));
    lstSWPKO->setDataChanged(false);
    showSelectedPerson();
}

void dokSWKON::setPersonFieldsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtPImie, txtPNazwisko, txtPStanowisko, txtPTelefon, txtPEmail})
        ControlEnable(w, enabled);
}

bool dokSWKON::personFieldsChanged() const
{
    // QLineEdit::isModified tracks edits made by the user since the last setModified(false); the
    // mail field keeps its own DataChanged mark instead.
    return txtPImie->isModified() || txtPNazwisko->isModified() || txtPStanowisko->isModified()
        || txtPTelefon->isModified() || txtPEmail->DataChanged();
}

void dokSWKON::showSelectedPerson()
{
    std::optional<ContactPerson> person;
    try {
        // With no person selected, no connection, or a read that throws, person stays empty, and
        // the frame shows blank fields that cannot be edited.
        const vb::Variant selected = lstSWPKO->Value();
        if (hasText(selected) && BaseConnected())
            person = readContactPerson(BaseDb(), selected.toLong());
    } catch (...) {
    }
    const ContactPerson shown = person.value_or(ContactPerson{});
    txtPImie->setText(shown.imie);
    txtPNazwisko->setText(shown.nazwisko);
    txtPStanowisko->setText(shown.stanowisko);
    txtPTelefon->setText(shown.telefon);
    txtPEmail->setText(shown.email);
    // The person fields can be edited only when a stored person was actually read.
    setPersonFieldsEnabled(person.has_value());
    // Marks the shown values unchanged, so personFieldsChanged reports only edits made after this
    // point.
    for (QLineEdit* e : {txtPImie, txtPNazwisko, txtPStanowisko, txtPTelefon})
        e->setModified(false);
    txtPEmail->setDataChanged(false);
    m_personNew = false;
    // Leaves new-person mode and brings back the usual frame title.
    fraPrzed->setTitle(PersonCaption);
}

void dokSWKON::cmdPNowy_Click()
{
    // A new person already in the frame is stored before another is started. If that store is
    // refused, the typed values stay in the frame.
    if (m_personNew && !ZapiszPrzed())
        return; // the person being added stays in the frame
    m_personNew = true;
    fraPrzed->setTitle(NewPersonCaption);
    for (QLineEdit* e : {txtPImie, txtPNazwisko, txtPStanowisko, txtPTelefon})
        e->clear();
    txtPEmail->setText(QString());
    // The frame is enabled even if no person was selected, because a new entry needs editable
    // fields.
    setPersonFieldsEnabled(true);
    txtPImie->setFocus();
}

bool dokSWKON::ZapiszPrzed()
{
    const vb::Variant selected = lstSWPKO->Value();
    // Returns true with nothing to store when the frame neither holds a new person nor shows a
    // selected one.
    if (!m_personNew && (!lstSWPKO->HasValues() || !hasText(selected)))
        return true;
    if (txtPImie->text().isEmpty() && txtPNazwisko->text().isEmpty()) {
        showSelectedPerson(); // clearing both names undoes the frame's edits
        return true;
    }
    if (m_personNew && refusedAsUnread())
        return false; // a contractor that could not be read takes no person
    // A new person needs the contractor's key, so without one the user is told to save the
    // contractor first, and the call returns false.
    if (m_personNew && key() <= 0) {
        // The contractor has no key yet: the person would belong to nobody. The contractor's
        // save stores him with its new key.
        ui::MsgBox(QStringLiteral("Przedstawiciel zostanie zapisany razem z kontrahentem. "
                                  "Zapisz najpierw kontrahenta."),
                   ui::vbInformation);
        return false;
    }
    const ui::WaitCursor busy;
    // The change state is read before the write, because showSelectedPerson at the end resets
    // every mark.
    const bool changed = personFieldsChanged();
    // An indpko of 0 asks writeContactPerson for a new person; otherwise the selected person's key
    // is updated.
    qint32 indpko = m_personNew ? 0 : selected.toLong();
    const ContactPerson person{txtPImie->text(), txtPNazwisko->text(), txtPStanowisko->text(), txtPTelefon->text(),
                               txtPEmail->Text()};
    std::optional<QString> refusal;
    try {
        refusal = writeContactPerson(BaseDb(), key(), indpko, person, UserId());
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":ZapiszPrzed"));
        return false;
    }
    if (refusal) {
        ui::MsgBox(*refusal, ui::vbInformation);
        return false;
    }
    // Storing a new or changed person clears m_closeAfterSave, so the contractor save that follows
    // leaves the editor open; an unchanged existing person leaves the flag alone.
    if (m_personNew || changed)
        m_closeAfterSave = false;
    try {
        refreshPersonList();
        ComboRefreshBySlownik(QStringLiteral("SWPKO"));
        // Selects the stored person again by the list's text, which is the surname, a space, then
        // the first name; any failure here is swallowed because the person is already stored.
        lstSWPKO->setText(person.nazwisko + QLatin1Char(' ') + person.imie);
    } catch (...) {
    }
    // Reads the selected person back into the frame, which also ends new-person mode.
    showSelectedPerson();
    return true;
}

void dokSWKON::cmdPUsun_Click()
{
    // With read-only rights the button does nothing, even though loadEditor has already disabled
    // it.
    if (RightsReadOnly())
        return;
    if (m_personNew) {
        // A new person that was never stored is dropped from the frame, and nothing is deleted.
        showSelectedPerson(); // the new entry is dropped
        return;
    }
    const vb::Variant selected = lstSWPKO->Value();
    if (!hasText(selected))
        return;
    const ui::WaitCursor busy;
    try {
        // The list and the SWPKO dictionary combos are refreshed only when the delete does not
        // throw; the frame is reread in either case.
        deleteContactPerson(BaseDb(), selected.toLong());
        refreshPersonList();
        ComboRefreshBySlownik(QStringLiteral("SWPKO"));
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":UsunPrzed"));
    }
    showSelectedPerson();
}

// ---- buttons and keys ----

void dokSWKON::openWebPage()
{
    try {
        // contractorWebUrl gives no URL for an address it cannot use, and then nothing is opened.
        if (const std::optional<QUrl> url = contractorWebUrl(txtWww->Text()))
            mail::launcher().openUrl(*url);
    } catch (...) {
        // The web button passes every failure over.
    }
}

void dokSWKON::refillTerDni()
{
    if (BaseConnected())
        ComboPopulate(BaseDb(), *cmbTerDni, TerDniQuery, cmbTerDni->currentText());
}

void dokSWKON::closeEvent(QCloseEvent* event)
{
    // Clears the person list's change mark before the base handles the close.
    lstSWPKO->setDataChanged(false);
    KarEditorWindow::closeEvent(event);
}

bool dokSWKON::eventFilter(QObject* watched, QEvent* event)
{
    // Insert in the term combo or its line edit opens the sloSWDNI dictionary and then refills the
    // list. Returning true consumes the key, so the combo never sees it.
    if ((watched == cmbTerDni || watched == cmbTerDni->lineEdit()) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        SlownikShow(QStringLiteral("sloSWDNI"), this, QString());
        refillTerDni();
        return true;
    }
    // Leaving the name proposes a short name only when the short name is empty, and the focus
    // event still goes on to the base filter.
    if (watched == txtNazwa && event->type() == QEvent::FocusOut && txtSkrot->text().isEmpty())
        txtSkrot->setText(contractorSkrot(txtNazwa->toPlainText()));
    return KarEditorWindow::eventFilter(watched, event);
}

} // namespace zz
