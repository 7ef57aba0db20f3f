// The program-settings window. The folders are checked before anything is written, so a
// refused folder leaves every setting as it was.
#include "admin/windows/dlg_par_pakiet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/program_settings_save.h"
#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/form_data.h"
#include "app/shell/back_color.h"
#include "app/shell/browse_folder.h"
#include "app/shell/guarded_step.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "controls/ole_color.h"
#include "controls/zan_click.h"
#include "controls/zan_color.h"
#include "controls/zan_combo.h"
#include "controls/zan_up_down.h"
#include "platform/ui/prompt_service.h"
#include "stock/working_context.h"

namespace zz {

namespace {

// Serves both as the window title and as the start of the error label in Zapisz.
const QString SettingsCaption = QStringLiteral("Parametry programu");
// Lists active people who are administrators or have a dbupr row for program MG. The RIGHT JOIN
// keeps people with no rights rows, who then pass only through Admin = True. The list is ordered
// by surname, then first name.
const QString UsersSql = QStringLiteral(
    "SELECT dboso.indoso, dboso.nazwisko & ' ' & dboso.imie FROM dbupr RIGHT JOIN dboso ON dbupr.indoso = "
    "dboso.indoso WHERE dboso.Aktywny = True AND ( dboso.Admin = True Or dbupr.indprg = '")
    + QStringLiteral("MG") + QStringLiteral("' ) ORDER BY dboso.Nazwisko, dboso.Imie ");
// Shared by both font-size combos, so they offer the same six sizes.
const QString FontSizes = QStringLiteral("LIST 8;8 - standardowy|10;10|12;12|14;14|15;15|17;17");

// Turns a box into the "1"/"0" text the settings form stores.
QString flag(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// A null or empty combo value becomes an empty string. A combo left on its null entry, such as
// "(brak)", therefore saves "".
QString keyText(const vb::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

// One row per folder field. The pointer-to-member lets a single table drive both the checks in
// Zapisz and the browse title in browseFolder.
struct FolderRule {
    zan::ZanClick* dlgParPakiet::*field;
    const char* message;
    const char* browseTitle;
};

// In the order in which the folders are checked.
const FolderRule FolderRules[] = {
    {&dlgParPakiet::txtFolderPakiet, "Błędny folder programu. Wprowadź istniejący folder i spróbuj ponownie.",
     "Wybierz folder"},
    {&dlgParPakiet::txtFolderBaza, "Błędny folder bazy. Wprowadź istniejący folder i spróbuj ponownie.",
     "Wybierz folder baz danych"},
    {&dlgParPakiet::txtFolderArch, "Błędny folder archiwum. Wprowadź istniejący folder i spróbuj ponownie.",
     "Wybierz folder"},
    {&dlgParPakiet::txtFolderTemp, "Błędny folder roboczy. Wprowadź istniejący folder i spróbuj ponownie.",
     "Wybierz folder roboczy"},
    {&dlgParPakiet::txtFolderDokum, "Błędny folder dokumentów. Wprowadź istniejący folder i spróbuj ponownie.",
     "Wybierz folder dokumentów"},
    {&dlgParPakiet::txtFolderPomoc,
     "Błędny folder plików pomocy. Wprowadź istniejący folder i spróbuj ponownie.", "Wybierz folder plików pomocy"},
};

} // namespace

// The tabs are built first because the connections below use the widgets they create. load runs
// last, after the connections are made.
dlgParPakiet::dlgParPakiet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgParPakiet"));
    setWindowTitle(SettingsCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    tabPar = new QTabWidget(this);
    tabPar->addTab(buildGeneral(), QStringLiteral("&Ogólne"));
    tabPar->addTab(buildFolders(), QStringLiteral("&Foldery"));
    tabPar->addTab(buildLook(), QStringLiteral("&Wygląd"));
    tabPar->addTab(buildApplication(), QStringLiteral("&Aplikacja"));

    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setDefault(true);
    cmdZamknij = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdZastosuj = new QPushButton(QStringLiteral("&Zastosuj"), this);
    // Apply starts disabled, and only changed() enables it.
    cmdZastosuj->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdZamknij);
    buttons->addWidget(cmdZastosuj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabPar);
    layout->addLayout(buttons);

    // OK closes the window only when Zapisz succeeded, so a refused folder keeps it open.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (Zapisz())
            accept();
    });
    // Apply saves and stays open.
    connect(cmdZastosuj, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(cmdZamknij, &QPushButton::clicked, this, &QDialog::reject);
    // These use clicked, which Qt emits only for a user click or click(). setChecked in load
    // therefore does not mark a change.
    for (QCheckBox* box : {cbZapiszWyjscie, cbInstancje, cbPopraw, cbNieZamykaj})
        connect(box, &QCheckBox::clicked, this, &dlgParPakiet::changed);
    for (zan::ZanCombo* combo : {cmbUzyt, cmbOkno, cmbKarFontSize, cmbSloFontSize, cmbRozmiar, cmbPoczta})
        connect(combo, &zan::ZanListBase::Click, this, &dlgParPakiet::changed);
    // A colour pick updates the preview before enabling Apply.
    connect(kolTlo, &zan::ZanColor::Click, this, [this] {
        showPreview();
        changed();
    });
    connect(cbAutoRefresh, &QCheckBox::clicked, this, &dlgParPakiet::autoRefreshClick);

    load();
}

QWidget* dlgParPakiet::buildGeneral()
{
    auto* page = new QWidget;
    cbZapiszWyjscie = new QCheckBox(QStringLiteral("Zapisz ostatnie ustawienia przy wyjściu z programu"), page);
    cmbUzyt = new zan::ZanCombo(page);
    cmbUzyt->setObjectName(QStringLiteral("cmbUzyt"));
    // The combo accepts no user, shown as "(brak)".
    cmbUzyt->setNullString(QStringLiteral("(brak)"));
    cmbUzyt->setCanBeNull(true);
    cmbUzyt->setSlownik(QStringLiteral("DBOSO"));
    auto* uwaga = new QLabel(QStringLiteral("Uwaga"), page);
    QFont bold = uwaga->font();
    bold.setBold(true);
    uwaga->setFont(bold);
    // Every login goes through the login list, and an account without a password sets one
    // at its first login: the notes say so rather than promise a login without a window.
    auto* note1 = new QLabel(QStringLiteral("1. Użytkownik, który nie posiada hasła, ustala je przy pierwszym "
                                            "logowaniu do bazy."),
                             page);
    auto* note2 = new QLabel(QStringLiteral("2. Aby domyślny użytkownik był proponowany w oknie logowania do wszystkich "
                                            "baz z listy podręcznej, należy w każdej bazie zdefiniować użytkownika o "
                                            "takim samym symbolu."),
                             page);
    for (QLabel* note : {note1, note2})
        note->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(cbZapiszWyjscie);
    layout->addWidget(new QLabel(QStringLiteral("(takie jak: nazwa bazy, rejestr, miesiąc)"), page));
    layout->addWidget(new QLabel(QStringLiteral("Domyślny użytkownik programu"), page));
    layout->addWidget(cmbUzyt);
    layout->addWidget(uwaga);
    layout->addWidget(note1);
    layout->addWidget(note2);
    layout->addStretch();
    return page;
}

// Each field is created with the dialog as its parent, and the form reparents it. Edits mark a
// change, and the browse button opens the browser for this very field.
zan::ZanClick* dlgParPakiet::folderField(const QString& name)
{
    auto* field = new zan::ZanClick(this);
    field->setObjectName(name);
    field->setToolButText(QStringLiteral("Przeglądaj..."));
    // The field is given a plain line edit's height.
    field->setMinimumHeight(QLineEdit().sizeHint().height());
    connect(field, &zan::ZanClick::Change, this, &dlgParPakiet::changed);
    connect(field, &zan::ZanClick::Click, this, [this, field] { browseFolder(field); });
    return field;
}

QWidget* dlgParPakiet::buildFolders()
{
    auto* page = new QWidget;
    // The object names match the member names.
    txtFolderPakiet = folderField(QStringLiteral("txtFolderPakiet"));
    txtFolderBaza = folderField(QStringLiteral("txtFolderBaza"));
    txtFolderArch = folderField(QStringLiteral("txtFolderArch"));
    txtFolderTemp = folderField(QStringLiteral("txtFolderTemp"));
    txtFolderDokum = folderField(QStringLiteral("txtFolderDokum"));
    txtFolderPomoc = folderField(QStringLiteral("txtFolderPomoc"));
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Folder programu"), txtFolderPakiet);
    form->addRow(QStringLiteral("Folder baz"), txtFolderBaza);
    form->addRow(QStringLiteral("Folder archiwum"), txtFolderArch);
    form->addRow(QStringLiteral("Folder roboczy"), txtFolderTemp);
    form->addRow(QStringLiteral("Folder dokumentów"), txtFolderDokum);
    form->addRow(QStringLiteral("Folder pomocy"), txtFolderPomoc);
    return page;
}

QWidget* dlgParPakiet::buildLook()
{
    auto* page = new QWidget;
    kolTlo = new zan::ZanColor(page);
    // The width fits the longest colour name shown, with room for the button.
    kolTlo->setMinimumSize(kolTlo->fontMetrics().horizontalAdvance(QStringLiteral("Jasnoczerwony (domyślny)")) + 80,
                           QLineEdit().sizeHint().height());
    txtPole = new QPlainTextEdit(page);
    txtPole->setReadOnly(true);
    txtPole->setPlainText(QStringLiteral("Nieaktywne pola służą do wyświetlania tekstu. Tekst w polu nieatywnym nie może "
                                         "być edytowany.\n"));
    // The preview is sized to four text lines plus a margin.
    txtPole->setFixedHeight(txtPole->fontMetrics().lineSpacing() * 4 + 12);
    cmbKarFontSize = new zan::ZanCombo(page);
    cmbKarFontSize->setSQL(FontSizes);
    cmbSloFontSize = new zan::ZanCombo(page);
    cmbSloFontSize->setSQL(FontSizes);
    cmbRozmiar = new zan::ZanCombo(page);
    cmbRozmiar->setSQL(QStringLiteral("LIST 640x480;640x480|800x600;800x600|1024x768;1024x768"));
    // The null entry stands for the screen size. It is saved as "" and loaded back from an empty
    // MdiSize as null.
    cmbRozmiar->setNullString(QStringLiteral("(rozmiar ekranu)"));
    cmbRozmiar->setCanBeNull(true);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Kolor &tła nieaktywnego pola"), kolTlo);
    form->addRow(QStringLiteral("Podgląd"), txtPole);
    form->addRow(QStringLiteral("Rozmiar czcionki tablicy kartoteki"), cmbKarFontSize);
    form->addRow(QStringLiteral("Rozmiar czcionki tablicy słownika"), cmbSloFontSize);
    form->addRow(QStringLiteral("Początkowy rozmiar okna programu"), cmbRozmiar);
    return page;
}

QWidget* dlgParPakiet::buildApplication()
{
    auto* page = new QWidget;
    cmbOkno = new zan::ZanCombo(page);
    cbInstancje = new QCheckBox(QStringLiteral("Zezwól na uruchomienie wielu kopii programu"), page);
    auto* instancesNote = new QLabel(QStringLiteral("(zaznaczenie opcji pozwoli uruchomić równocześnie na jednym "
                                                    "komputerze wiele okien programu - ustawienie niezalecane)"),
                                     page);
    instancesNote->setWordWrap(true);
    cbPopraw = new QCheckBox(QStringLiteral("Otwórz okno dokumentu po dwukrotnym kliknięciu na wierszu kartoteki"), page);
    cbNieZamykaj =
        new QCheckBox(QStringLiteral("Nie zamykaj okna nowego dokumentu po kliknięciu na przycisk Zapisz"), page);
    cbAutoRefresh = new QCheckBox(QStringLiteral("Automatycznie odśwież dane kartotek i słowników co"), page);
    txtAutoRefresh = new zan::ZanUpDown(page);
    // Minutes from 0 to 60, typed with at most two digits.
    txtAutoRefresh->setMax(60);
    txtAutoRefresh->setMaxLength(2);
    txtAutoRefresh->setText(QStringLiteral("0"));
    txtAutoRefresh->setMinimumSize(txtAutoRefresh->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 32,
                                   QLineEdit().sizeHint().height());
    cmbPoczta = new zan::ZanCombo(page);
    cmbPoczta->setSQL(QStringLiteral("LIST 0;Outlook Express|1;Inny program pocztowy|2;Outlook|3;Outlook 2010"));
    auto* refresh = new QHBoxLayout;
    refresh->addWidget(cbAutoRefresh);
    refresh->addWidget(txtAutoRefresh);
    refresh->addWidget(new QLabel(QStringLiteral("min"), page));
    refresh->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Po uruchomieniu programu otwórz okno"), page));
    layout->addWidget(cmbOkno);
    layout->addWidget(cbInstancje);
    layout->addWidget(instancesNote);
    layout->addWidget(cbPopraw);
    layout->addWidget(cbNieZamykaj);
    layout->addLayout(refresh);
    layout->addWidget(new QLabel(QStringLiteral("Uruchom pocztę elektroniczną używając:"), page));
    layout->addWidget(cmbPoczta);
    layout->addStretch();
    return page;
}

// Each group runs under runIgnoringErrors, so a failing read leaves only that group at its
// defaults and the rest still loads.
void dlgParPakiet::load()
{
    const ProgramSettings& s = settings();
    // Defaults apply when the program key lacks the value: save-on-exit off, several instances
    // allowed.
    runIgnoringErrors([&] { cbZapiszWyjscie->setChecked(RegProgRead(QStringLiteral("Zapisz przy wyjsciu"), QStringLiteral("0")).toInt() != 0); });
    runIgnoringErrors([&] { cbInstancje->setChecked(RegProgRead(QStringLiteral("Instancje"), QStringLiteral("1")).toInt() != 0); });
    runIgnoringErrors([&] {
        cmbPoczta->Refresh();
        cmbPoczta->setValue(vb::Variant(s.MailMode));
    });
    runIgnoringErrors([&] {
        // A stored "15" enables the field, sets it to 15 and checks the box. "0", an empty value
        // or text that is not a number gives 0, which disables the field.
        const int minutes = s.AutoRefresh.toInt();
        if (minutes > 0) {
            ControlEnable(txtAutoRefresh, true);
            txtAutoRefresh->setValue(minutes);
            cbAutoRefresh->setChecked(true);
        } else {
            ControlEnable(txtAutoRefresh, false);
            txtAutoRefresh->setValue(0);
        }
    });
    runIgnoringErrors([&] {
        cmbRozmiar->Refresh();
        cmbRozmiar->setValue(s.MdiSize.isEmpty() ? vb::Variant::null() : vb::Variant(s.MdiSize));
    });
    cbPopraw->setChecked(s.EditOnDoubleClick.toInt() != 0);
    cbNieZamykaj->setChecked(s.KeepOpen.toInt() != 0);
    runIgnoringErrors([&] {
        // The second argument is the value used when "Kolor tla" is missing from the program key.
        kolTlo->setValue(static_cast<zan::OleColor>(
            RegProgRead(QStringLiteral("Kolor tla"), QStringLiteral("-2147483624")).toLongLong()));
    });
    runIgnoringErrors([&] {
        cmbKarFontSize->Refresh();
        cmbKarFontSize->setValue(vb::Variant(s.FontSizeKartoteka));
        cmbSloFontSize->Refresh();
        cmbSloFontSize->setValue(vb::Variant(s.FontSizeSlownik));
    });
    // The folders are not wrapped in runIgnoringErrors, because they come from the settings in
    // memory.
    txtFolderBaza->setText(s.FolderBaza);
    txtFolderArch->setText(s.FolderArchiwum);
    txtFolderTemp->setText(s.FolderRoboczy);
    txtFolderPomoc->setText(s.FolderPomoc);
    txtFolderDokum->setText(s.FolderDokumenty);
    txtFolderPakiet->setText(s.FolderPakiet);
    runIgnoringErrors([&] {
        // Without a connection the combo gets its SQL but no database to run it on.
        if (BaseConnected())
            cmbUzyt->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
        cmbUzyt->setSQL(UsersSql);
        cmbUzyt->Refresh();
        const QString user = RegProgRead(QStringLiteral("Uzytkownik"), QString());
        // An empty stored user selects the null entry.
        cmbUzyt->setValue(user.isEmpty() ? vb::Variant::null() : vb::Variant(user));
    });
    runIgnoringErrors([&] {
        WypelnijOknaStartowe(*cmbOkno);
        cmbOkno->setValue(vb::Variant(RegProgRead(QStringLiteral("Okno start"), QString())));
    });
    showPreview();
    // Filling the fields may have enabled Apply, so it is disabled again: a freshly loaded window
    // has nothing to apply.
    cmdZastosuj->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void dlgParPakiet::showPreview()
{
    QPalette palette = txtPole->palette();
    // The value is cast to a signed 32-bit number, so the reference text has the same form that
    // Zapisz saves.
    const QString reference = QString::number(static_cast<qint32>(kolTlo->Value()));
    // The value 1 shows the application's own base colour. Every other value is resolved as a
    // colour reference.
    palette.setColor(QPalette::Base, kolTlo->Value() == 1 ? QApplication::palette().color(QPalette::Base)
                                                          : colorFromReference(reference, QApplication::palette()));
    txtPole->setPalette(palette);
}

void dlgParPakiet::changed()
{
    cmdZastosuj->setEnabled(true);
}

void dlgParPakiet::autoRefreshClick()
{
    if (cbAutoRefresh->isChecked()) {
        ControlEnable(txtAutoRefresh, true);
    } else {
        ControlEnable(txtAutoRefresh, false);
        // Unchecking also resets the minutes to 0, so a save stores "0" and load then shows the
        // field disabled.
        txtAutoRefresh->setValue(0);
    }
}

void dlgParPakiet::browseFolder(zan::ZanClick* field)
{
    runIgnoringErrors([&] {
        // The process's current directory is saved and restored around the browser.
        const QString cwd = QDir::currentPath();
        QString title = QStringLiteral("Wybierz folder");
        // A field missing from the table keeps the generic title.
        for (const FolderRule& rule : FolderRules)
            if (this->*rule.field == field)
                title = QString::fromUtf8(rule.browseTitle);
        QString start = field->Text();
        const QString chosen = BrowseFolder(title, start);
        // A cancelled browse returns "" and leaves the text unchanged.
        if (!chosen.isEmpty())
            field->setText(chosen);
        QDir::setCurrent(cwd);
        // changed() is called even after a cancel, so Apply is enabled either way.
        changed();
    });
}

bool dlgParPakiet::Zapisz()
{
    // Folders are checked in table order. If the program folder exists but the database folder
    // does not, the message names the database folder and adds its text on a new line. The Foldery
    // tab then opens, the field gets focus and nothing is written.
    for (const FolderRule& rule : FolderRules) {
        zan::ZanClick* field = this->*rule.field;
        if (!FolderIstnieje(field->Text())) {
            ui::MsgBox(QString::fromUtf8(rule.message) + QLatin1Char('\n') + field->Text(), ui::vbExclamation,
                       QStringLiteral("Błąd zapisu folderu"));
            tabPar->setCurrentIndex(1);
            field->setFocus();
            return false;
        }
    }
    // The wait cursor covers only the save and is restored whether or not the save succeeded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Errors are reported under "Parametry programu:Zapisz". saved is the step's result as
    // returned by runReportingErrors.
    const bool saved = runReportingErrors(SettingsCaption + QStringLiteral(":Zapisz"), [&] {
        ProgramSettingsForm f;
        // The colour is saved as signed text, the form showPreview reads.
        f.kolorTla = QString::number(static_cast<qint32>(kolTlo->Value()));
        f.zapiszPrzyWyjsciu = flag(cbZapiszWyjscie);
        f.instancje = flag(cbInstancje);
        f.mailMode = keyText(cmbPoczta->Value());
        f.popraw2Click = flag(cbPopraw);
        f.nieZamykaj = flag(cbNieZamykaj);
        f.autoRefresh = txtAutoRefresh->Text();
        f.fontKartoteka = keyText(cmbKarFontSize->Value());
        f.fontSlownik = keyText(cmbSloFontSize->Value());
        f.folderPakiet = txtFolderPakiet->Text();
        f.folderBaza = txtFolderBaza->Text();
        f.folderArchiwum = txtFolderArch->Text();
        f.folderRoboczy = txtFolderTemp->Text();
        f.folderDokumenty = txtFolderDokum->Text();
        f.folderPomoc = txtFolderPomoc->Text();
        f.uzytkownik = keyText(cmbUzyt->Value());
        f.oknoStart = keyText(cmbOkno->Value());
        f.rozmiarMdi = keyText(cmbRozmiar->Value());
        saveProgramSettings(f);
    });
    QApplication::restoreOverrideCursor();
    // Apply stays enabled after a failed save, so it can be tried again.
    if (saved)
        cmdZastosuj->setEnabled(false);
    return saved;
}

} // namespace zz
