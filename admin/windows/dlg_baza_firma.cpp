// The company-data window. The logo is kept as the picture file's own bytes, the form
// LogoRead writes back; a file that does not load as a picture is never stored and never
// clears the stored logo.
#include "admin/windows/dlg_baza_firma.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/company_data.h"
#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/database_parameters.h"
#include "app/database/form_data.h"
#include "app/database/logo_file.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "app/shell/program_info.h"
#include "controls/text_box_limit.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/twips.h"
#include "platform/vb/vb_error.h"

namespace zz {

namespace {

// Used as the window title and as the prefix of the error labels, so a failed save is reported as
// "Dane firmy:Zapisz" and a failed logo write as "Dane firmy:ZapiszLogo".
const QString CompanyCaption = QStringLiteral("Dane firmy");
// Kept in m_logoState after "&Usuń" to tell ZapiszLogo to clear the stored logo instead of reading
// a file; any other non-empty value is taken as a file path.
const QString Removed = QStringLiteral("Usuniety");

// Builds a plain-text box limited to width characters and tall enough for the given lines: with a
// line spacing of 16 pixels, 3 lines give 16 × 3 + 12 = 60 pixels, the 12 leaving room for the
// frame.
QPlainTextEdit* multiLine(int width, int lines, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    zan::limitLength(box, width);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

} // namespace

dlgBazaFirma::dlgBazaFirma(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBazaFirma"));
    setWindowTitle(CompanyCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The tabs are added in this order and UstawOsobaFirma renames tab 1 by index, so the address
    // page must stay second.
    tabDane = new QTabWidget(this);
    tabDane->addTab(buildIdentification(), QStringLiteral("Dane &identyfikacyjne"));
    tabDane->addTab(buildAddress(), QStringLiteral("A&dres"));
    tabDane->addTab(buildContact(), QStringLiteral("&Kontakt"));
    tabDane->addTab(buildHeader(), QStringLiteral("&Nagłówek, logo"));
    tabDane->addTab(buildOther(), QStringLiteral("&Inne"));
    // Wide enough for every tab's caption.
    tabDane->tabBar()->setUsesScrollButtons(false);

    cmdZapisz = new QPushButton(QStringLiteral("OK"), this);
    cmdZapisz->setDefault(true);
    cmdZamknij = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdZastosuj = new QPushButton(QStringLiteral("&Zastosuj"), this);
    // Apply starts disabled and is enabled only through changed(); Zapisz disables it again after
    // a successful save.
    cmdZastosuj->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdZapisz);
    buttons->addWidget(cmdZamknij);
    buttons->addWidget(cmdZastosuj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabDane);
    layout->addLayout(buttons);

    // OK closes the window only when Zapisz returns true, so a refused or failed save leaves the
    // window open with the entered data, as the dropped-table test checks.
    connect(cmdZapisz, &QPushButton::clicked, this, [this] {
        if (Zapisz())
            accept();
    });
    // Apply saves without closing; the result is not needed here because a failure has already
    // been reported inside Zapisz and a refusal leaves the window as it was.
    connect(cmdZastosuj, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(cmdZamknij, &QPushButton::clicked, this, &QDialog::reject);
    // cmdLogo and cmdLogoUsun exist here only because buildHeader ran inside the addTab calls
    // above.
    connect(cmdLogo, &QPushButton::clicked, this, &dlgBazaFirma::WczytajLogo);
    connect(cmdLogoUsun, &QPushButton::clicked, this, &dlgBazaFirma::cmdLogoUsunClick);
    // clicked fires on a user's click and not on setChecked, so loading the record in OdczytFirmy
    // does not count as an edit; OdczytFirmy calls UstawOsobaFirma itself.
    for (QRadioButton* option : {obOsoba, obFirma})
        connect(option, &QRadioButton::clicked, this, [this] {
            UstawOsobaFirma();
            changed();
        });
    // Edits in Telefon and Faks do not enable Zastosuj, though both boxes are still loaded and
    // saved with the rest through textBoxes.
    for (auto it = textBoxes.cbegin(); it != textBoxes.cend(); ++it)
        if (it.key() != QLatin1String("Telefon") && it.key() != QLatin1String("Faks"))
            connect(it.value(), &QLineEdit::textChanged, this, &dlgBazaFirma::changed);
    connect(txtNazwa, &QPlainTextEdit::textChanged, this, &dlgBazaFirma::changed);
    connect(txtDataur, &zan::ZanDate::Change, this, &dlgBazaFirma::changed);
    connect(cmbDokRodzaj, &zan::ZanListBase::Click, this, &dlgBazaFirma::changed);
    connect(cmbIndusk, &zan::ZanListBase::Click, this, &dlgBazaFirma::changed);

    // Loading: a user who may only read sees the data but cannot save.
    m_readOnly = RightsReadOnly();
    // m_readOnly keeps the rights seen at opening for these buttons and for changed(); Zapisz and
    // ZapiszLogo ask RightsReadOnly again when they run.
    if (m_readOnly)
        for (QPushButton* b : {cmdLogo, cmdLogoUsun, cmdZapisz})
            b->setEnabled(false);
    // Each list is filled under its own guard, so a failing list leaves that box empty without
    // stopping the record from loading; the Urząd skarbowy list gets the database as its row
    // source only when a base is connected.
    runIgnoringErrors([&] {
        if (BaseConnected())
            cmbIndusk->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
        cmbIndusk->Refresh();
    });
    runIgnoringErrors([&] { cmbDokRodzaj->Refresh(); });
    OdczytFirmy();
    OdczytPar();
    // Pops one level of the application's override cursor once loading is done.
    QApplication::restoreOverrideCursor();
}

// Creates a one-line box named "txt" plus its column, capped at the column's width, and records it
// in textBoxes; OdczytFirmy and Zapisz walk textBoxes, so a box made here is loaded from and saved
// to data.texts under that column with no further code. Example: "123-45-67-890" is exactly the 13
// characters NIP allows.
QLineEdit* dlgBazaFirma::textBox(const QString& column, int width)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txt") + column);
    box->setMaxLength(width);
    textBoxes.insert(column, box);
    return box;
}

QWidget* dlgBazaFirma::buildIdentification()
{
    auto* page = new QWidget;
    obOsoba = new QRadioButton(QStringLiteral("&Osoba fizyczna"), page);
    obFirma = new QRadioButton(QStringLiteral("Płatnik nie będący osobą &fizyczną"), page);
    // The company option is the default, so the company captions show until a loaded record says
    // otherwise.
    obFirma->setChecked(true);
    txtNazwa = multiLine(255, 3, page);
    txtNazwa->setObjectName(QStringLiteral("txtNazwa"));
    labNazwa = new QLabel(QStringLiteral("&Pełna nazwa firmy"), page);
    labNazwa->setBuddy(txtNazwa);
    txtDataur = new zan::ZanDate(page);
    txtDataur->setEnabledClick(false);
    cmbDokRodzaj = new zan::ZanCombo(page);
    // Choosing "(brak)" gives an empty, non-null value, which is stored as an empty string rather
    // than NULL, as the first test checks.
    cmbDokRodzaj->setSQL(QStringLiteral("LIST ;(brak)|Dowód;Dowód osobisty|Paszport;Paszport"));
    auto* form = new QFormLayout(page);
    auto* options = new QHBoxLayout;
    options->addWidget(obOsoba);
    options->addWidget(obFirma);
    options->addStretch();
    form->addRow(options);
    form->addRow(QStringLiteral("NIP"), textBox(QStringLiteral("NIP"), 13));
    form->addRow(QStringLiteral("NIP unijny"), textBox(QStringLiteral("NIPU"), 13));
    form->addRow(QStringLiteral("Regon"), textBox(QStringLiteral("Regon"), 20));
    form->addRow(labNazwa, txtNazwa);
    form->addRow(QStringLiteral("Nazwa &skrócona"), textBox(QStringLiteral("Skrot"), 60));
    form->addRow(QStringLiteral("Data urodzenia"), txtDataur);
    form->addRow(QStringLiteral("PESEL"), textBox(QStringLiteral("PESEL"), 11));
    form->addRow(QStringLiteral("Rodzaj dokumentu"), cmbDokRodzaj);
    form->addRow(QStringLiteral("Seria i numer"), textBox(QStringLiteral("DokNumer"), 20));
    return page;
}

QWidget* dlgBazaFirma::buildAddress()
{
    auto* page = new QWidget;
    cmbIndusk = new zan::ZanCombo(page);
    // The combo accepts no choice, shown as "(brak)"; the first test reads NULL in Indusk when
    // nothing was picked.
    cmbIndusk->setSQL(QStringLiteral("SELECT indusk, nazwa FROM swusk ORDER BY nazwa"));
    cmbIndusk->setNullString(QStringLiteral("(brak)"));
    cmbIndusk->setCanBeNull(true);
    cmbIndusk->setSlownik(QStringLiteral("SWUSK"));
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("K&raj"), textBox(QStringLiteral("Kraj"), 20));
    form->addRow(QStringLiteral("Województwo"), textBox(QStringLiteral("Wojewodztwo"), 40));
    form->addRow(QStringLiteral("Gmina"), textBox(QStringLiteral("Gmina"), 40));
    form->addRow(QStringLiteral("Powiat"), textBox(QStringLiteral("Powiat"), 40));
    form->addRow(QStringLiteral("Ulica"), textBox(QStringLiteral("Ulica"), 40));
    form->addRow(QStringLiteral("Nr domu"), textBox(QStringLiteral("Nrdomu"), 10));
    form->addRow(QStringLiteral("Nr lokalu"), textBox(QStringLiteral("Nrlokalu"), 10));
    form->addRow(QStringLiteral("Kod pocztowy"), textBox(QStringLiteral("Kod"), 10));
    form->addRow(QStringLiteral("Miejscowość"), textBox(QStringLiteral("Miejscowosc"), 40));
    form->addRow(QStringLiteral("Poczta"), textBox(QStringLiteral("Poczta"), 40));
    form->addRow(QStringLiteral("Urząd skarbowy"), cmbIndusk);
    return page;
}

QWidget* dlgBazaFirma::buildContact()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("&Telefon"), textBox(QStringLiteral("Telefon"), 150));
    form->addRow(QStringLiteral("Faks"), textBox(QStringLiteral("Faks"), 50));
    form->addRow(QStringLiteral("Strona internetowa firmy (www...)"), textBox(QStringLiteral("Www"), 255));
    form->addRow(QStringLiteral("Adres poczty elektronicznej firmy"), textBox(QStringLiteral("Email"), 255));
    return page;
}

QWidget* dlgBazaFirma::buildHeader()
{
    auto* page = new QWidget;
    picLogo = new QLabel(page);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setFrameShape(QFrame::Box);
    picLogo->setFixedSize(ui::twipsToPixelsX(2205), ui::twipsToPixelsY(1125));
    // The picture is stretched to the fixed frame, so a logo not in the 2:1 shape the note asks
    // for is shown distorted.
    picLogo->setScaledContents(true);
    cmdLogo = new QPushButton(QStringLiteral("&Wczytaj..."), page);
    cmdLogoUsun = new QPushButton(QStringLiteral("&Usuń"), page);
    auto* note = new QLabel(QStringLiteral("Logo firmy. Pliki: *.bmp, *.wmf, *.jpeg. Dla zachowania kształtu logo "
                                           "powinno być w formacie 2:1 (Szer.:Wys.)."),
                            page);
    note->setWordWrap(true);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Linia &1 (Nazwa firmy)"), textBox(QStringLiteral("Naglowek1"), 255));
    form->addRow(QStringLiteral("Linia &2 (Adres siedziby)"), textBox(QStringLiteral("Naglowek2"), 255));
    form->addRow(QStringLiteral("Linia &3 (Telefon, faks, inne)"), textBox(QStringLiteral("Naglowek3"), 255));
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(picLogo, 0, Qt::AlignTop);
    auto* logoSide = new QVBoxLayout;
    logoSide->addWidget(note);
    auto* logoButtons = new QHBoxLayout;
    logoButtons->addWidget(cmdLogo);
    logoButtons->addWidget(cmdLogoUsun);
    logoButtons->addStretch();
    logoSide->addLayout(logoButtons);
    logoSide->addStretch();
    logoRow->addLayout(logoSide, 1);
    form->addRow(logoRow);
    return page;
}

QWidget* dlgBazaFirma::buildOther()
{
    auto* page = new QWidget;
    txtSygnatura = multiLine(255, 4, page);
    txtSygnatura->setObjectName(QStringLiteral("txtSygnatura"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("&Sygnatura opłaty za przesyłkę - nadruk na kopercie"), page));
    layout->addWidget(txtSygnatura);
    layout->addWidget(new QLabel(QStringLiteral("Nowa linia: Ctrl + Enter"), page));
    layout->addStretch();
    return page;
}

// Any edit enables Zastosuj unless the window opened read-only, so a user without rights never
// sees Apply enabled.
void dlgBazaFirma::changed()
{
    if (!m_readOnly)
        cmdZastosuj->setEnabled(true);
}

void dlgBazaFirma::OdczytFirmy()
{
    // A failing read is ignored and leaves the controls as they were built.
    runIgnoringErrors([&] {
        const CompanyData data = readCompanyData(BaseDb());
        obOsoba->setChecked(data.osobaFizyczna);
        obFirma->setChecked(!data.osobaFizyczna);
        txtNazwa->setPlainText(data.texts.value(QStringLiteral("Nazwa")));
        // Each registered box takes its column's text; a column missing from data.texts gives an
        // empty string through QHash::value.
        for (auto it = textBoxes.cbegin(); it != textBoxes.cend(); ++it)
            it.value()->setText(data.texts.value(it.key()));
        txtDataur->setValue(data.dataur);
        cmbDokRodzaj->setValue(vb::Variant(data.dokRodzaj));
        cmbIndusk->setValue(data.indusk);
    });
    // Outside the guarded read so the captions and enabled fields follow the option even when the
    // read failed; setChecked above does not emit clicked, so this call is needed.
    UstawOsobaFirma();
    QString path;
    // LogoRead fills path with a file holding the stored logo; path stays empty if it throws
    // first, and showLogo then leaves an empty frame.
    runIgnoringErrors([&] { LogoRead(BaseDb(), path); });
    showLogo(path);
    // Filling the boxes above raised textChanged and so changed(); disabling Apply here keeps a
    // fresh load from looking edited.
    cmdZastosuj->setEnabled(false);
}

void dlgBazaFirma::showLogo(const QString& path)
{
    // Cleared first so a missing or unloadable file leaves an empty frame instead of an earlier
    // picture.
    picLogo->clear();
    QPixmap picture;
    if (!path.isEmpty() && picture.load(path))
        picLogo->setPixmap(picture);
}

void dlgBazaFirma::OdczytPar()
{
    // Read with an empty default, so a missing key shows an empty box.
    runIgnoringErrors([&] { txtSygnatura->setPlainText(BaseParRead(BaseDb(), PostageMarkKey, QString())); });
}

void dlgBazaFirma::UstawOsobaFirma()
{
    const bool person = obOsoba->isChecked();
    labNazwa->setText(person ? QStringLiteral("Nazwisko, pierwsze imię") : QStringLiteral("Pełna nazwa firmy"));
    tabDane->setTabText(1, person ? QStringLiteral("Adres zamieszkania") : QStringLiteral("Adres siedziby"));
    // The date, the document kind and number and PESEL are enabled only for a person; their values
    // are kept while disabled and still saved, as the first test shows with PESEL after switching
    // back to a company.
    for (QWidget* w : std::initializer_list<QWidget*>{txtDataur, cmbDokRodzaj, textBoxes.value(QStringLiteral("DokNumer")),
                                                      textBoxes.value(QStringLiteral("PESEL"))})
        ControlEnable(w, person);
}

bool dlgBazaFirma::Zapisz()
{
    // Asked at save time rather than taken from m_readOnly, so the refusal holds even when Zapisz
    // is called directly; it returns false without any message.
    if (RightsReadOnly())
        return false;
    // The wait cursor is pushed here and popped once below, whatever the outcome.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // BaseParSave reports its own failure.
    const bool saved = runReportingErrors(CompanyCaption + QStringLiteral(":Zapisz"), [&] {
        // A whole record is built from the controls; Nazwa is taken from txtNazwa because it is
        // not in textBoxes.
        CompanyData data;
        data.osobaFizyczna = obOsoba->isChecked();
        data.texts.insert(QStringLiteral("Nazwa"), txtNazwa->toPlainText());
        for (auto it = textBoxes.cbegin(); it != textBoxes.cend(); ++it)
            data.texts.insert(it.key(), it.value()->text());
        data.dataur = txtDataur->Value();
        const vb::Variant kind = cmbDokRodzaj->Value();
        // A null choice becomes a null QString; an empty choice such as "(brak)" becomes an empty
        // one.
        data.dokRodzaj = kind.isNull() ? QString() : kind.toString();
        data.indusk = cmbIndusk->Value();
        // The tests show the first save into an empty dbfir adding one row and the next save
        // editing that row.
        saveCompanyData(BaseDb(), data);
    }) && BaseParSave(BaseDb(), PostageMarkKey, txtSygnatura->toPlainText());
    // Through the && above the postage mark is written only after the record was saved, and the
    // logo only after both; an empty m_logoState means the logo was not touched in this opening
    // and the stored one stays.
    if (saved && !m_logoState.isEmpty())
        ZapiszLogo();
    QApplication::restoreOverrideCursor();
    // Apply stays enabled after a failed save so the user can try again.
    if (saved)
        cmdZastosuj->setEnabled(false);
    return saved;
}

void dlgBazaFirma::WczytajLogo()
{
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Wskaż plik logo ") + programTitle();
    request.initialFolder = QCoreApplication::applicationDirPath();
    request.filter = QStringLiteral("Pliki grafiki (*.bmp;*.ico;*.wmf;*.jpg;*.gif)|*.bmp;*.ico;*.wmf;*.jpg;*.gif|"
                                    "Wszystkie pliki (*.*)|*.*");
    request.fileMustExist = true;
    const std::optional<QString> chosen = ui::ShowOpen(request);
    // A cancelled or empty choice returns with m_logoState and the picture unchanged, as the logo
    // test checks.
    if (!chosen || chosen->isEmpty())
        return;
    QPixmap picture;
    // Loaded only to check that the file is a picture; the bytes stored later are the file's own,
    // read by ZapiszLogo, not this pixmap's.
    if (!picture.load(*chosen)) {
        ui::MsgBox(QStringLiteral("Błąd wczytywania grafiki."), ui::vbOKOnly);
        return;
    }
    picLogo->setPixmap(picture);
    // Only the path is kept; the file is read at save time, so it must still be readable then.
    m_logoState = *chosen;
    changed();
}

void dlgBazaFirma::cmdLogoUsunClick()
{
    picLogo->clear();
    // Nothing is written until Zapisz; closing with Anuluj keeps the stored logo.
    m_logoState = Removed;
    changed();
}

void dlgBazaFirma::ZapiszLogo()
{
    // Checked here as well because ZapiszLogo can be called apart from Zapisz; the read-only test
    // does so and expects nothing written.
    if (RightsReadOnly())
        return;
    runReportingErrors(CompanyCaption + QStringLiteral(":ZapiszLogo"), [&] {
        // The removal mark clears Logo in dbfir without reading any file; the last part of the
        // logo test reads NULL afterwards.
        if (m_logoState == Removed) {
            clearCompanyLogo(BaseDb());
            return;
        }
        QFile file(m_logoState);
        // An unreadable file raises an error carrying the path, which is reported under the
        // ":ZapiszLogo" label; the record and postage mark saved before stay saved.
        if (!file.open(QIODevice::ReadOnly))
            throw vb::VbError(53, QStringLiteral("Zedezaz"), QStringLiteral("File not found: ") + m_logoState);
        // The whole file goes in at once through readAll, so the stored value equals the file byte
        // for byte.
        storeCompanyLogo(BaseDb(), file.readAll());
    });
}

} // namespace zz
