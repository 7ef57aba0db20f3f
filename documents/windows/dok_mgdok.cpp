// The document editor: building its controls, the load and register initialisation, the kind
// handler and layout, the numbering, the line commands and grid, the close question, the copy
// menu, and the passage between the window and the document model that the save works on.
#include "documents/windows/dok_mgdok.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "app/cardfile/kar_contract.h"
#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/database/form_data.h"
#include "app/database/record_values.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/guarded_step.h"
#include "app/shell/report_print.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/key_codes.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_number.h"
#include "documents/document_copy.h"
#include "documents/document_layout.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/line_grid.h"
#include "documents/windows/dok_mgpoz.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/named_widget.h"
#include "platform/ui/twips.h"
#include "platform/ui/flex_table.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/numbers.h"
#include "stock/document_kind.h"
#include "stock/document_kinds.h"
#include "stock/document_number.h"
#include "stock/register_record.h"
#include "stock/source_text.h"
#include "stock/working_context.h"

namespace zz {

namespace {

// This is the object name the window registers under, and the name by which the tests and the
// window factory load it.
const QString Name = QStringLiteral("dokMGDOK");
// This is the name by which the single line editor is found, loaded and unloaded.
const QString LineEditorName = QStringLiteral("dokMGPOZ");
// The accounting markers of the warehouse program: the first column is the code stored, the second
// is shown as "name [code]". They are ordered by name, then by code.
const QString DocumentMarkersSql = QStringLiteral(
    "SELECT indwks, nazwa & ' [' & indwks & ']' FROM swwks WHERE Indprg = 'MG' ORDER BY nazwa, indwks ");
// The window's designed size in twips (15 twips a pixel).
constexpr int DesignWidth = 9495 / 15;
// These sizes are a floor: the constructor enlarges the window to its size hint when the laid-out
// controls need more room.
constexpr int DesignHeight = 5820 / 15;

using ui::named;

// The pickers and the dictionary the window opens; unloaded with it.
const QStringList& pickerNames()
{
    // The line editor is not in this list, because closeEvent discards it separately.
    static const QStringList names{QStringLiteral("dajSWKON"), QStringLiteral("dajMGDOK"), QStringLiteral("dajFADOK"),
                                   QStringLiteral("dajZMDOK")};
    return names;
}

// A picker loaded (or the loaded one), given this window as its receiver and shown.
QWidget* openPicker(const QString& name, QWidget* receiver)
{
    // A picker that is already loaded is reused, so each picker name has at most one window.
    QWidget* picker = findLoadedWindow(name);
    if (!picker)
        picker = loadWindow(name);
    // This returns null when no maker is registered under that name.
    if (!picker)
        return nullptr;
    // Pickers that keep the picker contract are told which window their choice goes back to. That
    // window's Wpisz… member then receives the pick.
    if (auto* contract = dynamic_cast<KarPickerContract*>(picker))
        contract->setOknoParent(receiver);
    setWindowOwner(picker, receiver);
    showInFront(picker);
    return picker;
}

} // namespace

// The widgets are built, laid out, connected and given the key filter, in that order, and only
// then loaded against the current database. installKeyPreview reaches only the children that
// already exist at that point.
dokMGDOK::dokMGDOK(QWidget* parent) : QWidget(parent)
{
    setObjectName(Name);
    setWindowTitle(documents::CaptionNowy);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    // Closing destroys the window through a deferred delete. That is why the tests flush
    // DeferredDelete before they check that it is gone.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 0, 0);
    buildHeader();
    buildLines();
    buildButtons();

    auto* header = new QGridLayout;
    header->addWidget(labDok, 0, 0);
    header->addWidget(cmbDok, 0, 1);
    header->addWidget(labNumer, 0, 2);
    header->addWidget(txtNumer, 0, 3);
    header->addWidget(labDatawyst, 1, 0);
    header->addWidget(txtData, 1, 1);
    header->addWidget(labAutoMP, 1, 2);
    header->addWidget(labKontrahent, 2, 0, 1, 4);
    auto* counterparty = new QHBoxLayout;
    counterparty->addWidget(txtNazkon, 1);
    counterparty->addWidget(cmbKontrahent, 1);
    counterparty->addWidget(cmdWpiszKon);
    header->addLayout(counterparty, 3, 0, 1, 4);
    header->addWidget(labPodstawa, 4, 0);
    header->addWidget(txtPodstawa, 4, 1, 1, 3);
    left->addLayout(header);
    left->addWidget(tabPoz, 1);
    auto* footer = new QGridLayout;
    footer->addWidget(labUwagi, 0, 0);
    footer->addWidget(cmbIndsdm, 0, 1);
    footer->addWidget(labRazNetto, 0, 2);
    footer->addWidget(txtRazNetto, 0, 3);
    footer->addWidget(labWyroznik, 1, 0);
    footer->addWidget(cmbIndwks, 1, 1);
    left->addLayout(footer);

    auto* right = new QVBoxLayout;
    right->addWidget(cmdZamknij);
    right->addWidget(cmdZapisz);
    right->addWidget(cbDrukuj);
    right->addSpacing(12);
    right->addWidget(new QLabel(QStringLiteral("Pozycje"), this));
    right->addWidget(cmdPozNowa);
    right->addWidget(cmdPozPopraw);
    right->addWidget(cmdPozUsun);
    auto* copy = new QHBoxLayout;
    copy->setSpacing(0);
    copy->addWidget(cmdWczytaj, 1);
    copy->addWidget(cmdWczytMenu);
    right->addLayout(copy);
    right->addStretch(1);
    layout->addLayout(right, 0, 1);
    // The larger of the design size and the size hint wins in each dimension.
    resize(std::max(DesignWidth, sizeHint().width()), std::max(DesignHeight, sizeHint().height()));

    connectControls();
    installKeyPreview(this);
    registerWindow(this);
    Load();
}

dokMGDOK::~dokMGDOK() = default;

void dokMGDOK::buildHeader()
{
    // Each "&" gives a label a mnemonic, and the buddy set on the label takes the focus.
    labDok = new QLabel(QStringLiteral("Dokum&ent"), this);
    cmbDok = named(new zan::ZanCombo(this), "cmbDok");
    cmbDok->setSlownik(QStringLiteral("SWDSP"));
    labDok->setBuddy(cmbDok);
    labNumer = new QLabel(QStringLiteral("Nu&mer"), this);
    txtNumer = named(new QLineEdit(this), "txtNumer");
    txtNumer->setMaxLength(20);
    // The number box stays disabled until UstawNumer enables it, which it does for registers that
    // allow editing the number.
    txtNumer->setEnabled(false);
    labNumer->setBuddy(txtNumer);
    labDatawyst = new QLabel(QStringLiteral("&Data wystawienia"), this);
    txtData = named(new zan::ZanDate(this), "txtData");
    // A new editor starts dated today. Tests reset the date through setDate.
    txtData->setValue(vb::Variant(vb::Date::fromQDate(QDate::currentDate())));
    labDatawyst->setBuddy(txtData);
    // This label stays hidden unless the kind layout shows it for kinds that list registers or
    // departments.
    labAutoMP = named(new QLabel(QStringLiteral("Auto MP"), this), "labAutoMP");
    labAutoMP->hide();
    labKontrahent = named(new QLabel(QStringLiteral("Odbiorca (&kontrahent)"), this), "labKontrahent");
    // Read-only: it shows the counterparty's name and address as WpiszSWKON or the firm case fills
    // them. It is never typed into.
    txtNazkon = named(new QPlainTextEdit(this), "txtNazkon");
    txtNazkon->setReadOnly(true);
    txtNazkon->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNazkon->setFixedHeight(48);
    cmbKontrahent = named(new zan::ZanCombo(this), "cmbKontrahent");
    cmbKontrahent->setSlownik(QStringLiteral("SWKOM"));
    cmdWpiszKon = named(new QToolButton(this), "cmdWpiszKon");
    cmdWpiszKon->setText(QStringLiteral("..."));
    cmdWpiszKon->setToolTip(QStringLiteral("Wybierz kontrahenta"));
    labPodstawa = new QLabel(QStringLiteral("Na p&odstawie dokumentu"), this);
    txtPodstawa = named(new QLineEdit(this), "txtPodstawa");
    txtPodstawa->setMaxLength(50);
    labPodstawa->setBuddy(txtPodstawa);
}

void dokMGDOK::buildLines()
{
    tabPoz = named(new QTabWidget(this), "tabPoz");
    gridPoz = named(new ui::FlexGrid(this), "gridPoz");
    tabPoz->addTab(gridPoz, QStringLiteral("Pozycje dokumentu "));
    txtUwagi = named(new QPlainTextEdit(this), "txtUwagi");
    tabPoz->addTab(txtUwagi, QStringLiteral("Uwagi"));
    labUwagi = new QLabel(QStringLiteral("Stopka"), this);
    // The footer box may stay empty, which is shown as "(brak)". Its list comes from swsdm ordered
    // by name.
    cmbIndsdm = named(new zan::ZanCombo(this), "cmbIndsdm");
    cmbIndsdm->setSQL(QStringLiteral("SELECT indsdm, nazwa FROM swsdm ORDER BY nazwa"));
    cmbIndsdm->setSlownik(QStringLiteral("SWSDM"));
    cmbIndsdm->setNullString(QStringLiteral("(brak)"));
    cmbIndsdm->setCanBeNull(true);
    labWyroznik = new QLabel(QStringLiteral("Wyróżnik księgowy"), this);
    cmbIndwks = named(new zan::ZanCombo(this), "cmbIndwks");
    cmbIndwks->setSlownik(QStringLiteral("SWWKS"));
    cmbIndwks->setNullString(QStringLiteral("(brak lub różny dla pozycji)"));
    cmbIndwks->setCanBeNull(true);
    labRazNetto = new QLabel(QStringLiteral("Razem Netto"), this);
    txtRazNetto = named(new zan::ZanNumber(this), "txtRazNetto");
    QFont bold = txtRazNetto->font();
    bold.setBold(true);
    txtRazNetto->setFont(bold);
    // A number box shows "#" signs for a figure wider than itself: the total has room for
    // tens of millions, which a few lines of fuel or bulk goods reach.
    txtRazNetto->setMinimumWidth(
        int(txtRazNetto->fontMetrics().horizontalAdvance(QStringLiteral("99\u00a0999\u00a0999,99")) * 1.25) + 1);
}

void dokMGDOK::buildButtons()
{
    cmdZamknij = named(new QPushButton(QStringLiteral("Z&amknij"), this), "cmdZamknij");
    cmdZapisz = named(new QPushButton(QStringLiteral("&Zapisz"), this), "cmdZapisz");
    cbDrukuj = named(new QCheckBox(QStringLiteral("&Drukuj"), this), "cbDrukuj");
    cmdPozNowa = named(new QPushButton(QStringLiteral("&Nowa"), this), "cmdPozNowa");
    cmdPozPopraw = named(new QPushButton(QStringLiteral("&Popraw"), this), "cmdPozPopraw");
    cmdPozUsun = named(new QPushButton(QStringLiteral("&Usuń"), this), "cmdPozUsun");
    // On once the kind layout has a kind to lay out.
    for (QPushButton* b : {cmdPozNowa, cmdPozPopraw, cmdPozUsun})
        b->setEnabled(false);
    cmdWczytaj = named(new QPushButton(QStringLiteral("&Wczytaj"), this), "cmdWczytaj");
    cmdWczytMenu = named(new QToolButton(this), "cmdWczytMenu");
    cmdWczytMenu->setArrowType(Qt::DownArrow);
    // The menu pops up from cmdWczytMenu_Click. Its actions are enabled by updateCopyCommands.
    mnuDokWczytaj = named(new QMenu(QStringLiteral("Wczytaj"), this), "mnuDokWczytaj");
    mnuDokMagazyn = mnuDokWczytaj->addAction(QStringLiteral("Z dokumentu magazynowego..."));
    mnuDokMagazyn->setObjectName(QStringLiteral("mnuDokMagazyn"));
    mnuDokFaktura = mnuDokWczytaj->addAction(QStringLiteral("Z dokumentu sprzedaży..."));
    mnuDokFaktura->setObjectName(QStringLiteral("mnuDokFaktura"));
    mnuDokZamow = mnuDokWczytaj->addAction(QStringLiteral("Z zamówienia..."));
    mnuDokZamow->setObjectName(QStringLiteral("mnuDokZamow"));
}

void dokMGDOK::connectControls()
{
    // Choosing another kind runs the full reset of kindHandler: it empties the lines and proposes
    // a new number.
    connect(cmbDok, &zan::ZanListBase::Click, this, [this] { kindHandler(); });
    // After the kind box refills itself, it is filled again with the register's kinds, and the
    // layout follows the kind it then holds.
    connect(cmbDok, &zan::ZanListBase::Refreshed, this, [this] {
        runIgnoringErrors([this] {
            WypelnijDokumentyRejestru(workingContext().RejestrDokumenty, *cmbDok, QString(), false);
        });
        kindHandler();
    });
    // After the box has read the typed date, so that the number follows that date.
    connect(txtData, &zan::ZanControl::LostFocus, this, [this] { txtData_LostFocus(); });
    connect(cmdWpiszKon, &QToolButton::clicked, this, [this] { cmdWpiszKon_Click(); });
    connect(gridPoz, &QTableWidget::cellClicked, this, [this] { gridPoz_Click(); });
    connect(gridPoz, &QTableWidget::cellDoubleClicked, this, [this] { cmdPozPopraw_Click(); });
    // Moving onto the header row or an empty row gives a line number of 0 or less and does
    // nothing.
    connect(gridPoz, &ui::FlexGrid::EnterCell, this, [this] {
        if (documents::numerPozycji(gridPoz, gridPoz->Row()) > 0)
            gridPoz_Click();
    });
    // A marker chosen in the footer is written into every line's marker cell.
    connect(cmbIndwks, &zan::ZanListBase::Click, this, [this] { UstawWyroznikPozycji(cmbIndwks->Value()); });
    // The Insert key in the footer box opens that box's dictionary window.
    connect(cmbIndsdm, &zan::ZanListBase::KeyDown, this, [this](qint16& code, qint16&) {
        if (code == zan::vbKeyInsert)
            SlownikShow(QStringLiteral("sloSWSDM"), this, QString());
    });
    connect(cmdZapisz, &QPushButton::clicked, this, [this] { cmdZapisz_Click(); });
    // The close goes through closeEvent, so a changed document with lines is asked about first.
    connect(cmdZamknij, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPozNowa, &QPushButton::clicked, this, [this] { cmdPozNowa_Click(); });
    connect(cmdPozPopraw, &QPushButton::clicked, this, [this] { cmdPozPopraw_Click(); });
    connect(cmdPozUsun, &QPushButton::clicked, this, [this] { cmdPozUsun_Click(); });
    connect(cmdWczytaj, &QPushButton::clicked, this, [this] { cmdWczytaj_Click(); });
    // The menu's warehouse entry does what the Wczytaj button does.
    connect(mnuDokMagazyn, &QAction::triggered, this, [this] { cmdWczytaj_Click(); });
    connect(cmdWczytMenu, &QToolButton::clicked, this, [this] { cmdWczytMenu_Click(); });
    connect(mnuDokFaktura, &QAction::triggered, this, [this] { WczytajFADOK(); });
    connect(mnuDokZamow, &QAction::triggered, this, [this] { WczytajZMDOK(); });
}

// The filter sits on the window and on each child that exists now. The keys reach eventFilter
// whichever of those controls has the focus.
void dokMGDOK::installKeyPreview(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

// The keypad flag is masked out, so Ctrl plus the keypad Enter saves as Ctrl+Return does. Handled
// keys are consumed, while plain Enter and every other key pass on.
bool dokMGDOK::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::ControlModifier) {
            cmdZapisz_Click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// One row source over the current database serves all three boxes. The counterparty box gets only
// the database here, because its query is set by the kind layout.
void dokMGDOK::bindLists()
{
    auto source = std::make_shared<DaoRowSource>(BaseDb());
    cmbKontrahent->setDatabase(source);
    cmbIndsdm->setDatabase(source);
    cmbIndsdm->Refresh();
    cmbIndwks->setDatabase(source);
    cmbIndwks->setSQL(DocumentMarkersSql);
    // The refill and the "(brak)" text run with clicks blocked, so they do not run the marker
    // handler that rewrites every line's marker.
    cmbIndwks->setBlockClick(true);
    cmbIndwks->Refresh();
    cmbIndwks->setText(QStringLiteral("(brak)"));
    cmbIndwks->setBlockClick(false);
}

// The first step that fails shows one error, named by the window title and ":Load", and skips the
// steps after it.
void dokMGDOK::Load()
{
    try {
        ControlEnable(txtNazkon, false);
        ControlEnable(txtRazNetto, false);
        documents::UstawKolumnyPozycji(gridPoz);
        bindLists();
        InicjujRejestr();
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":Load"));
    }
}

// Each step is guarded on its own, so a failing step does not stop the others. The kind box is
// emptied first, so UstawNumer refills it with nothing remembered, and the register's start kind
// is then chosen from the new list.
void dokMGDOK::InicjujRejestr()
{
    runIgnoringErrors([this] { cmbDok->Clear(); });
    runIgnoringErrors([this] { UstawNumer(); });
    runIgnoringErrors([this] { FlexClear(gridPoz); });
    runIgnoringErrors([this] { txtRazNetto->setValue(vb::Variant::null()); });
    runIgnoringErrors([this] { OdczytParRejestru(); });
    runIgnoringErrors([this] { updateCopyCommands(); });
    // A freshly initialised register counts as unchanged even though the steps above wrote into
    // the window.
    m_modified = false;
}

// The next number for this register and kind on the entered date. A box holding no date passes an
// empty date.
QString dokMGDOK::proposedNumber() const
{
    return stock::NumerNastepny(BaseDb(), QStringLiteral("mgdok"), QStringLiteral("swrmg"), QStringLiteral("data"),
                                RejestrId(), kindCode(), txtData->Value().isDate()
                                                                             ? txtData->Value().toDate()
                                                                             : vb::Date());
}

void dokMGDOK::UstawNumer()
{
    // The chosen kind is read before the refill and put back only if the refilled list still
    // offers it.
    const vb::Variant remembered = cmbDok->Value();
    WypelnijDokumentyRejestru(workingContext().RejestrDokumenty, *cmbDok, QString(), false);
    // A document under correction keeps its stored number, and only a new one gets a proposal.
    if (!trybPoprawy())
        txtNumer->setText(proposedNumber());
    ControlEnable(txtNumer, workingContext().RejestrNumEdycja);
    fitNumberBox();
    if (hasValue(remembered) && cmbDok->Exists(remembered))
        cmbDok->setValue(remembered);
    UstawRodzajDokumentu(kindCode());
}

// The widest number the register's numbering can produce within the box's maximum length, plus one
// average character, is converted into a minimum width that includes the style's frame.
void dokMGDOK::fitNumberBox()
{
    const QString longest = documents::najdluzszyNumer(workingContext().RejestrNumeracja, txtNumer->maxLength());
    QStyleOptionFrame frame;
    frame.initFrom(txtNumer);
    const int text = txtNumer->fontMetrics().horizontalAdvance(longest) + txtNumer->fontMetrics().averageCharWidth();
    const QSize box = style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(text, txtNumer->sizeHint().height()),
                                                txtNumer);
    txtNumer->setMinimumWidth(box.width());
}

void dokMGDOK::OdczytParRejestru()
{
    // When there is no register record, the start kind and the marker kinds stay as they were.
    const std::optional<stock::RejestrMg> reg = stock::rejestrOdczyt(BaseDb(), RejestrId());
    if (!reg)
        return;
    const vb::Variant start(reg->StartDok);
    if (cmbDok->Exists(start))
        cmbDok->setValue(start);
    m_markerKinds = reg->Wyrozniki;
}

// The kind just chosen empties the grid, re-proposes the number (also under correction), lays out
// the header, and brings the total back to match the empty grid. The open line editor is unloaded
// last.
void dokMGDOK::kindHandler()
{
    runIgnoringErrors([this] { FlexClear(gridPoz); });
    runIgnoringErrors([this] { txtNumer->setText(proposedNumber()); });
    runIgnoringErrors([this] { UstawRodzajDokumentu(kindCode()); });
    runIgnoringErrors([this] { SumujWartosc(); });
    runIgnoringErrors([this] {
        // No line of the previous kind may be written into the emptied grid.
        if (QWidget* editor = findLoadedWindow(LineEditorName))
            unloadWindow(editor);
    });
}

// The counterparty is forgotten before every layout, so no contractor picked for one kind is saved
// under another.
void dokMGDOK::UstawRodzajDokumentu(const QString& kind)
{
    m_indkon = 0;
    m_nazkon.clear();
    m_adrkon.clear();
    runIgnoringErrors([this] { txtNazkon->setPlainText(QString()); });
    labAutoMP->hide();
    // The layout's source decides how the counterparty is chosen: a contractor from the picker, an
    // entry in the list box, or the firm's own data filled in here.
    const documents::UkladRodzaju layout = documents::ukladRodzaju(kind);
    runIgnoringErrors([&] {
        labKontrahent->setText(layout.labKontrahent);
        switch (layout.zrodlo) {
        case documents::ZrodloKontrahenta::Kontrahent:
            cmbKontrahent->setValue(vb::Variant::null());
            cmbKontrahent->hide();
            txtNazkon->show();
            cmdWpiszKon->show();
            cmdWpiszKon->setEnabled(true);
            break;
        case documents::ZrodloKontrahenta::Rejestry:
        case documents::ZrodloKontrahenta::Dzialy:
            labAutoMP->setVisible(documents::pokazAutoMP(kind, workingContext().AutoMP));
            txtNazkon->hide();
            cmdWpiszKon->hide();
            cmdWpiszKon->setEnabled(false);
            cmbKontrahent->show();
            // The list's query depends on the source and on the current register.
            cmbKontrahent->setSQL(documents::listaKontrahentowSql(layout.zrodlo, RejestrId()));
            cmbKontrahent->Refresh();
            break;
        case documents::ZrodloKontrahenta::Firma:
            cmdWpiszKon->setEnabled(false);
            runIgnoringErrors([this] {
                // Without firm data the name box stays empty and the counterparty stays unset.
                if (const auto firm = documents::firmaKontrahent(BaseDb(), workingContext().RejestrNazwa)) {
                    m_nazkon = firm->nazwa;
                    m_adrkon = firm->adres;
                    txtNazkon->setPlainText(m_nazkon + QStringLiteral("\r\n") + m_adrkon);
                }
            });
            cmbKontrahent->setValue(vb::Variant::null());
            cmbKontrahent->hide();
            txtNazkon->show();
            cmdWpiszKon->show();
            break;
        }
    });
    // Without a kind (a register that allows none) no line can be entered.
    const bool lines = !kind.isEmpty();
    cmdPozNowa->setEnabled(lines);
    cmdPozPopraw->setEnabled(lines);
    cmdPozUsun->setEnabled(lines);
}

// The title goes back to the new-document caption, which ends correction mode (see trybPoprawy).
// Clearing the stored kind and number makes the save treat the document as new.
void dokMGDOK::NowyDokument()
{
    runIgnoringErrors([this] { setWindowTitle(documents::CaptionNowy); });
    m_storedNumber.clear();
    m_storedKind.clear();
    // FormClear empties every control, so the date is read first and put back afterwards.
    runIgnoringErrors([this] {
        const vb::Variant date = txtData->Value();
        FormClear(this);
        FlexClear(gridPoz);
        txtData->setValue(date);
    });
    runIgnoringErrors([this] { cmdPozUsun->setEnabled(!kindCode().isEmpty()); });
    // The kind box is enabled again, because a correction locks it.
    runIgnoringErrors([this] { ControlEnable(cmbDok, true); });
    runIgnoringErrors([this] { txtNumer->setText(proposedNumber()); });
    m_modified = false;
}

// A correction keeps its number, and so does a register without automatic numbering. Otherwise an
// empty date clears the number and a valid date proposes the next one for it.
void dokMGDOK::txtData_LostFocus()
{
    if (trybPoprawy() || !workingContext().RejestrNumAuto)
        return;
    runIgnoringErrors([this] {
        if (!txtData->Value().isDate())
            txtNumer->clear();
        else
            txtNumer->setText(proposedNumber());
    });
}

// Only a row that was actually inserted marks the document changed.
bool dokMGDOK::WstawWiersz(ui::FlexGrid* grid, const QString& lp, int& row)
{
    if (!documents::WstawWiersz(grid, lp, row))
        return false;
    m_modified = true;
    return true;
}

// The total is the sum of the grid's value column. On an error the box keeps its previous figure
// and the error is shown.
void dokMGDOK::SumujWartosc()
{
    try {
        txtRazNetto->setValue(vb::Variant(FlexRowSum(gridPoz, documents::kolumnaWartosci())));
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":SumujWartosc"));
    }
}

// A user with read-only rights on the register is told so, and the action that asked is refused.
bool dokMGDOK::mayWrite() const
{
    if (!RightsReadOnly(QStringLiteral("swrmg"), RejestrId()))
        return true;
    ui::MsgBox(stock::BrakUprawnienKomunikat, ui::vbInformation);
    return false;
}

// The direction is 0 when there is no kind. Otherwise its sign comes from the kind: below zero the
// line editor offers deliveries, and above zero a corrected line can be a receipt line.
int dokMGDOK::kierunek() const
{
    const QString kind = kindCode();
    return kind.isEmpty() ? 0 : stock::KierunekDok(kind);
}

dokMGPOZ* dokMGDOK::lineEditor() const
{
    return qobject_cast<dokMGPOZ*>(findLoadedWindow(LineEditorName));
}

// Nothing happens without a kind or without write rights. An open line editor is reused, so there
// is only ever one.
void dokMGDOK::cmdPozNowa_Click()
{
    if (kierunek() == 0 || !mayWrite())
        return;
    ui::WaitCursor wait;
    dokMGPOZ* editor = lineEditor();
    if (!editor) {
        editor = qobject_cast<dokMGPOZ*>(loadWindow(LineEditorName));
        if (!editor)
            return;
    }
    // Owned by this editor: it stays over it and goes with it.
    setWindowOwner(editor, this);
    editor->DokParent = this;
    // The direction tells the line editor whether to show the delivery box or the price.
    editor->UstawDokument(qint16(kierunek()));
    editor->setWindowState(Qt::WindowNoState);
    // Over the editor's right side, a little above it (the offsets are twips), with its own
    // title bar kept on the screen.
    editor->show();
    const QRect own = frameGeometry();
    // own.right() + 1 − width lines up the two right edges, and the small twip offsets shift the
    // editor from there. The top is clamped at 0.
    const QPoint place(own.right() + 1 - editor->frameGeometry().width() + ui::twipsToPixelsX(7),
                       std::max(0, own.top() - ui::twipsToPixelsY(40)));
    // setFramePosition places the frame including the title bar. move is used when there is no
    // native window yet.
    if (QWindow* handle = editor->windowHandle())
        handle->setFramePosition(place);
    else
        editor->move(place);
    showInFront(editor);
    // The editor starts empty, ready for a new line.
    editor->cmdNowa_Click();
}

void dokMGDOK::cmdPozPopraw_Click()
{
    if (kierunek() == 0)
        return;
    // Popraw first opens or resets the line editor as Nowa does, with the same rights and kind
    // checks, and then fills it from the current row.
    runIgnoringErrors([this] { cmdPozNowa_Click(); });
    dokMGPOZ* editor = lineEditor();
    if (!editor)
        return;
    runIgnoringErrors([this] {
        activateWindow();
        setFocus();
    });
    runIgnoringErrors([this, editor] {
        // Only a row that has a line number is copied. Otherwise the editor stays empty for a new
        // line.
        if (documents::numerPozycji(gridPoz, gridPoz->Row()) > 0)
            WpiszPozycjeOkno(editor);
    });
    // The line to correct is the user's to work on: its window comes to the front.
    runIgnoringErrors([editor] {
        showInFront(editor);
        editor->txtIlosc->setFocus();
    });
}

void dokMGDOK::cmdPozUsun_Click()
{
    // The deletion is done by the line helper, which is told whether the document is under
    // correction. The total and the line editor then follow the row that is now current.
    runIgnoringErrors([this] { documents::UsunPozycje(gridPoz, trybPoprawy()); });
    SumujWartosc();
    gridPoz_Click();
}

void dokMGDOK::gridPoz_Click()
{
    // Rows made current while another window works (the line editor writing a line) do
    // not reload the line editor.
    if (QApplication::activeWindow() != this)
        return;
    if (documents::numerPozycji(gridPoz, gridPoz->Row()) <= 0)
        return;
    // The line editor is only refilled when it is already open; a click never opens it.
    if (dokMGPOZ* editor = lineEditor())
        WpiszPozycjeOkno(editor);
}

// Each cell is read by its column caption, so the copy does not depend on the column order.
void dokMGDOK::WpiszPozycjeOkno(dokMGPOZ* editor)
{
    try {
        editor->txtPozycja->setText(FlexCellGet(gridPoz, documents::KolLp));
        editor->pozIndpro = FlexCellGet(gridPoz, documents::KolIndpro).toInt();
        editor->txtNazPro->setPlainText(FlexCellGet(gridPoz, documents::KolNazwa));
        editor->txtIlosc->setText(FlexCellGet(gridPoz, documents::KolIlosc));
        const QString korekta = FlexCellGet(gridPoz, documents::KolKorekta);
        double stored = 0;
        // An empty or unreadable correction cell counts as 0, which means the line is not a stored
        // line.
        editor->parIloscPocz = korekta.isEmpty() || !vb::parseNumber(korekta, &stored) ? 0.0 : stored;
        editor->cmbIndjed->setValue(vb::Variant(FlexCellGet(gridPoz, documents::KolJm)));
        editor->txtCenanet->setText(FlexCellGet(gridPoz, documents::kolumnaCeny()));
        editor->txtWartNetto->setText(FlexCellGet(gridPoz, documents::kolumnaWartosci()));
        editor->txtStan->setText(FlexCellGet(gridPoz, documents::KolStan));
        editor->txtUwagi->setText(FlexCellGet(gridPoz, documents::KolUwagi));
        const QString marker = FlexCellGet(gridPoz, documents::KolWyroznik);
        editor->cmbIndwks->setValue(marker.isEmpty() ? vb::Variant::null() : vb::Variant(marker));
        if (kierunek() < 0) {
            // For an issue line, the product's lots are listed before the line's own source is
            // chosen among them.
            editor->MagazynDostawy(editor->pozIndpro, editor->cmbDostawa);
            const QString source = FlexCellGet(gridPoz, documents::KolZrodlo);
            // A delivery the stored line emptied is no longer among the lots; it stays the
            // line's delivery, or an unchanged line would be drawn from other lots.
            if (!source.isEmpty() && !editor->cmbDostawa->Exists(vb::Variant(source)))
                editor->cmbDostawa->AddEntry(vb::Variant(source), stock::ZrodloCzesc(source, 2) + QStringLiteral(" nr ")
                                                                      + stock::ZrodloCzesc(source, 3));
            editor->cmbDostawa->setValue(source.isEmpty() ? vb::Variant::null() : vb::Variant(source));
        }
        // The unit comes with the product, so it cannot be changed here.
        ControlEnable(editor->cmbIndjed, false);
        editor->cmdDodaj->setEnabled(true);
        // A receipt line stored in the corrected document keeps its product.
        editor->cmdWpiszPro->setEnabled(!(trybPoprawy() && kierunek() > 0 && editor->parIloscPocz > 0));
        // Only looking at a line changes nothing: the document is changed when the line
        // editor writes a line back ("Dodaj", through WstawWiersz).
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":WpiszPozycjeOkno"));
    }
}

// A null marker writes empty cells. When the grid has no marker column, nothing is written.
void dokMGDOK::UstawWyroznikPozycji(const vb::Variant& marker)
{
    const QString code = hasValue(marker) ? marker.toString() : QString();
    const int col = [this] {
        for (int c = 0; c < gridPoz->Cols(); ++c)
            if (gridPoz->TextMatrix(0, c) == documents::KolWyroznik)
                return c;
        return -1;
    }();
    if (col < 0)
        return;
    for (int r = 1; r < gridPoz->Rows(); ++r)
        runIgnoringErrors([&] { gridPoz->setTextMatrix(r, col, code); });
}

void dokMGDOK::cmdWpiszKon_Click()
{
    runIgnoringErrors([this] {
        ui::WaitCursor wait;
        // The picker opens on the current counterparty's row.
        if (QWidget* picker = openPicker(QStringLiteral("dajSWKON"), this))
            callMember(picker, "KarSetRow", {m_indkon});
    });
    // The document counts as changed even when the picker fails to open or nothing is picked.
    m_modified = true;
}

void dokMGDOK::WpiszSWKON(const dao::Recordset& rst)
{
    try {
        ui::WaitCursor wait;
        // Indkon is read as text and then converted to a number. Text that is not a number yields
        // 0.
        m_indkon = qint32(RstToText(rst.Fields(QStringLiteral("Indkon"))).toString().toLong());
        m_nazkon = rstText(rst, "Nazwa");
        // The address parts are joined by single spaces, so "00-001", "Warszawa", "Prosta" and "1"
        // give "00-001 Warszawa Prosta 1". Empty parts leave extra spaces, which are trimmed only
        // in the stored address.
        const QString address = rstText(rst, "Kod") + QLatin1Char(' ') + rstText(rst, "Miejscowosc") + QLatin1Char(' ')
                                + rstText(rst, "Ulica") + QLatin1Char(' ') + rstText(rst, "Nrdomu");
        m_adrkon = address.trimmed();
        txtNazkon->setPlainText(m_nazkon + QStringLiteral("\r\n") + address);
        m_modified = true;
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":WpiszSWKON"));
    }
}

// The copy commands are enabled by the picker makers that are registered and by the programs
// present in the database. The arrow needs any one of the three pickers.
void dokMGDOK::updateCopyCommands()
{
    const bool warehouse = hasWindowMaker(QStringLiteral("dajMGDOK"));
    const bool sales = hasWindowMaker(QStringLiteral("dajFADOK"));
    const bool orders = hasWindowMaker(QStringLiteral("dajZMDOK"));
    cmdWczytaj->setEnabled(warehouse);
    cmdWczytMenu->setEnabled(warehouse || sales || orders);
    mnuDokMagazyn->setEnabled(warehouse);
    mnuDokFaktura->setEnabled(sales && (workingContext().JestProgramFA || workingContext().JestProgramSP));
    mnuDokZamow->setEnabled(orders && workingContext().JestProgramZM);
    // Without a report printer the Drukuj box is disabled, and dokument() then never asks for a
    // print.
    cbDrukuj->setEnabled(reportPrinter() != nullptr);
}

void dokMGDOK::cmdWczytaj_Click()
{
    if (!hasWindowMaker(QStringLiteral("dajMGDOK")) || !mayWrite())
        return;
    runIgnoringErrors([this] {
        ui::WaitCursor wait;
        QWidget* picker = openPicker(QStringLiteral("dajMGDOK"), this);
        // The warehouse picker opens on this editor's register.
        if (picker)
            if (auto* registers = picker->findChild<zan::ZanListBase*>(QStringLiteral("cmbRejestr")))
                registers->setValue(vb::Variant(RejestrId()));
    });
}

void dokMGDOK::cmdWczytMenu_Click()
{
    runIgnoringErrors([this] {
        updateCopyCommands();
        mnuDokWczytaj->popup(QCursor::pos());
    });
}

void dokMGDOK::WczytajFADOK()
{
    if (!hasWindowMaker(QStringLiteral("dajFADOK")) || !mayWrite())
        return;
    runIgnoringErrors([this] {
        ui::WaitCursor wait;
        openPicker(QStringLiteral("dajFADOK"), this);
    });
}

void dokMGDOK::WczytajZMDOK()
{
    if (!hasWindowMaker(QStringLiteral("dajZMDOK")) || !mayWrite())
        return;
    runIgnoringErrors([this] {
        ui::WaitCursor wait;
        if (QWidget* picker = openPicker(QStringLiteral("dajZMDOK"), this)) {
            // The order picker is opened with its Dotyczy column hidden and the kind code "O"
            // passed to UstawRodzaj.
            callMember(picker, "UkryjDotyczy");
            callMember(picker, "UstawRodzaj", {QStringLiteral("O")});
        }
    });
}

QString dokMGDOK::kindCode() const
{
    // A box with no value gives an empty kind. Every caller treats an empty kind as "no kind".
    const vb::Variant kind = cmbDok->Value();
    return hasValue(kind) ? kind.toString() : QString();
}

bool dokMGDOK::trybPoprawy() const
{
    // Correction mode is carried only by the title: wpiszDokument sets the correction caption and
    // NowyDokument sets the new caption. Any other title change would alter this.
    return windowTitle().contains(QStringLiteral("Poprawa"));
}

documents::DokumentMagazynowy dokMGDOK::dokument()
{
    const QString kind = kindCode();
    const vb::Variant date = txtData->Value();
    // A box that holds no date gives the model no date.
    documents::DokumentMagazynowy doc = documents::nowyDokument(
        RejestrId(), BaseDb().Name(), kind,
        date.isDate() ? std::optional<QDate>(date.toDate().toQDate()) : std::nullopt);
    doc.number = txtNumer->text();
    // For kinds that take the counterparty from the list box, its id and its shown name are saved
    // with no address, and an empty choice gives id 0. All other kinds use the picked contractor
    // or the firm's data.
    switch (documents::ukladRodzaju(kind).zrodlo) {
    case documents::ZrodloKontrahenta::Rejestry:
    case documents::ZrodloKontrahenta::Dzialy: {
        const vb::Variant id = cmbKontrahent->Value();
        doc.counterpartyId = hasValue(id) ? qint32(id.toLong()) : 0;
        doc.counterpartyName = hasValue(id) ? cmbKontrahent->Text() : QString();
        break;
    }
    default:
        doc.counterpartyId = m_indkon;
        doc.counterpartyName = m_nazkon;
        doc.counterpartyAddress = m_adrkon;
        break;
    }
    doc.podstawa = txtPodstawa->text();
    doc.uwagi = txtUwagi->toPlainText();
    doc.indsdm = hasValue(cmbIndsdm->Value()) ? cmbIndsdm->Value() : vb::Variant::null();
    // The stored kind and number are empty for a new document. For a correction they tell the save
    // which stored document to replace.
    doc.storedKind = m_storedKind;
    doc.storedNumber = m_storedNumber;
    doc.autoMP = !labAutoMP->isHidden();
    doc.drukuj = cbDrukuj->isEnabled() && cbDrukuj->isChecked();
    doc.lines = documents::pozycjeZSiatki(gridPoz);
    return doc;
}

// Writing into the grid stops at the first row that cannot be inserted, and the total is
// recomputed afterwards.
void dokMGDOK::wpiszPozycje(const std::vector<documents::LiniaDokumentu>& lines, bool takeMarker)
{
    FlexClear(gridPoz);
    for (const documents::LiniaDokumentu& line : lines) {
        int row = 0;
        if (!WstawWiersz(gridPoz, QString(), row))
            break;
        documents::wpiszWiersz(gridPoz, line);
    }
    // The footer marker is taken only when every line either has no marker or has the first line's
    // marker. Markers "A", "", "A" give A. Markers "A", "B" or "", "A" leave the box as it was.
    if (takeMarker && !lines.empty()) {
        const QString first = lines.front().marker;
        const bool same = std::all_of(lines.begin(), lines.end(), [&](const documents::LiniaDokumentu& l) {
            return l.marker.isEmpty() || l.marker == first;
        });
        if (same)
            cmbIndwks->setValue(first.isEmpty() ? vb::Variant::null() : vb::Variant(first));
    }
    SumujWartosc();
}

// If the loader cannot read the document, the editor is left holding an empty new document.
void dokMGDOK::PoprawMGDOK(const dao::Recordset& header, const dao::Recordset& lines)
{
    // The recordsets are handles on the caller's snapshots; the loader moves their cursors.
    dao::Recordset h = header;
    dao::Recordset l = lines;
    documents::DokumentMagazynowy doc;
    if (!documents::PoprawMGDOK(BaseDb(), doc, h, l)) {
        NowyDokument();
        m_modified = false;
        return;
    }
    wpiszDokument(doc);
}

void dokMGDOK::wpiszDokument(const documents::DokumentMagazynowy& doc)
{
    // The reset comes first, so nothing of the previous document survives. The correction caption
    // set next is what turns on correction mode.
    NowyDokument();
    if (doc.isCorrection())
        setWindowTitle(documents::CaptionPoprawa);
    cmbDok->setValue(vb::Variant(doc.kind));
    const QString kind = kindCode();
    switch (documents::ukladRodzaju(kind).zrodlo) {
    case documents::ZrodloKontrahenta::Kontrahent:
        runIgnoringErrors([&] {
            dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE indkon = ?"),
                                                       dao::RecordsetType::Snapshot, 0, {doc.counterpartyId});
            if (!rs.Eof())
                WpiszSWKON(rs);
        });
        break;
    case documents::ZrodloKontrahenta::Rejestry:
    case documents::ZrodloKontrahenta::Dzialy:
        // The list-box kinds show the stored counterparty by its id.
        cmbKontrahent->setValue(vb::Variant(std::int32_t(doc.counterpartyId)));
        break;
    case documents::ZrodloKontrahenta::Firma:
        break;
    }
    if (doc.isCorrection()) {
        // A stored document keeps its kind (the save refuses another).
        ControlEnable(cmbDok, false);
        txtNumer->setText(doc.number);
        m_storedKind = kind;
        m_storedNumber = doc.number;
    }
    if (doc.date)
        txtData->setValue(vb::Variant(vb::Date::fromQDate(*doc.date)));
    txtPodstawa->setText(doc.podstawa);
    txtUwagi->setPlainText(doc.uwagi);
    cmbIndsdm->setValue(doc.indsdm);
    // Lines written into the grid mark the document changed, so it is set back to unchanged below:
    // a loaded document has no edits.
    wpiszPozycje(doc.lines);
    m_modified = false;
}

void dokMGDOK::kontrahentKopii(const QString& sourceKind, qint32 indkon)
{
    const QString kind = kindCode();
    // A fresh layout of the kind: no counterparty left from what the editor held before.
    UstawRodzajDokumentu(kind);
    // The counterparty carries over only between the kinds that rule allows. Otherwise the list
    // choice is cleared as well.
    if (!documents::kontrahentPrzechodzi(sourceKind, kind)) {
        cmbKontrahent->setValue(vb::Variant::null());
        return;
    }
    switch (documents::ukladRodzaju(kind).zrodlo) {
    case documents::ZrodloKontrahenta::Kontrahent: {
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE indkon = ?"),
                                                   dao::RecordsetType::Snapshot, 0, {indkon});
        if (!rs.Eof())
            WpiszSWKON(rs);
        break;
    }
    case documents::ZrodloKontrahenta::Rejestry:
    case documents::ZrodloKontrahenta::Dzialy: {
        // Only a choice the list offers: another value would be saved without a name.
        const vb::Variant id{std::int32_t(indkon)};
        cmbKontrahent->setValue(cmbKontrahent->Exists(id) ? id : vb::Variant::null());
        break;
    }
    case documents::ZrodloKontrahenta::Firma:
        break;
    }
}

// This is the kind's shown text followed by " Nr " and the number, as the questions put it.
QString dokMGDOK::opisDokumentu() const
{
    return cmbDok->Text() + QStringLiteral(" Nr ") + txtNumer->text();
}

// A new document is always given up without asking. A correction asks, with No as the default
// answer.
bool dokMGDOK::porzucicPoprawe()
{
    if (!trybPoprawy())
        return true;
    return ui::MsgBox(QStringLiteral("Wczytanie pozycji utworzy nowy dokument, a poprawa dokumentu ") + opisDokumentu()
                          + QStringLiteral(" zostanie porzucona. Kontynuować?"),
                      ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2)
        == ui::vbYes;
}

// The answer tells the picker whether the pick was taken: false only when the user keeps the
// correction. The grid is emptied before the copied lines are written, so even without "dokument"
// they replace the lines rather than add to them.
bool dokMGDOK::WpiszMGDOK(const dao::Recordset& rstDok, const dao::Recordset& rstPoz, const QString& opcja)
{
    dao::Recordset lines = rstPoz;
    if (opcja == QLatin1String("dokument")) {
        if (!porzucicPoprawe())
            return false;
        runIgnoringErrors([this] { NowyDokument(); });
        // With "dokument" the new document takes the source's kind, and its counterparty is
        // carried over when the rule allows.
        runIgnoringErrors([&] { cmbDok->setValue(vb::Variant(rstText(rstDok, "Inddok"))); });
        runIgnoringErrors([&] {
            kontrahentKopii(rstText(rstDok, "Inddok"), qint32(rstDok.value(QStringLiteral("Indkon")).toLong()));
        });
    }
    // Pending events are processed before the lines are copied.
    runIgnoringErrors([] { QApplication::processEvents(); });
    runIgnoringErrors([&] { WpiszMGPOZ(QStringLiteral("Wpisz"), lines); });
    // The document counts as changed even if one of the guarded steps failed.
    m_modified = true;
    return true;
}

void dokMGDOK::WpiszMGPOZ(const QString& opcja, const dao::Recordset& rstPoz)
{
    Q_UNUSED(opcja);
    dao::Recordset lines = rstPoz;
    std::vector<documents::LiniaDokumentu> copied;
    // When the copy returns a marker, it goes into the footer box, and an empty marker clears it.
    // Without one the box is left as it was.
    const std::optional<QString> marker = documents::kopiujPozycjeMG(BaseDb(), copied, lines, RejestrId());
    wpiszPozycje(copied, false);
    if (marker)
        cmbIndwks->setValue(marker->isEmpty() ? vb::Variant::null() : vb::Variant(*marker));
}

void dokMGDOK::nowyZKopii(const dao::Recordset& header)
{
    // Unlike the warehouse copy, the document keeps the kind the user had chosen. It is put back
    // with clicks blocked and then laid out once through kindHandler.
    const vb::Variant kind = cmbDok->Value();
    runIgnoringErrors([this] { NowyDokument(); });
    runIgnoringErrors([&] {
        // The chosen kind comes back with its own number and header layout.
        cmbDok->setBlockClick(true);
        cmbDok->setValue(kind);
        cmbDok->setBlockClick(false);
        kindHandler();
    });
    runIgnoringErrors([&] {
        // The counterparty rule is applied as if the source were a PZ.
        kontrahentKopii(QStringLiteral("PZ"), qint32(header.value(QStringLiteral("Indkon")).toLong()));
    });
}

bool dokMGDOK::WpiszFADOK(const dao::Recordset& rstDok, const dao::Recordset& rstPoz, const QString& opcja)
{
    if (opcja == QLatin1String("dokument")) {
        if (!porzucicPoprawe())
            return false;
        nowyZKopii(rstDok);
    }
    runIgnoringErrors([] { QApplication::processEvents(); });
    runIgnoringErrors([&] { WpiszFAPOZ(QStringLiteral("Wpisz"), rstPoz); });
    // The "based on" text is built from the source header after the lines are in.
    runIgnoringErrors([&] { txtPodstawa->setText(documents::podstawaFA(rstDok)); });
    m_modified = true;
    return true;
}

bool dokMGDOK::WpiszZMDOK(const dao::Recordset& rstDok, const dao::Recordset& rstPoz, const QString& opcja)
{
    if (opcja == QLatin1String("dokument")) {
        if (!porzucicPoprawe())
            return false;
        nowyZKopii(rstDok);
    }
    // Unlike WpiszFADOK, these steps are not guarded, so an error from copying the order's lines
    // reaches the picker that called.
    QApplication::processEvents();
    WpiszZMPOZ(QStringLiteral("Wpisz"), rstPoz);
    txtPodstawa->setText(documents::podstawaZM(rstDok));
    m_modified = true;
    return true;
}

void dokMGDOK::WpiszFAPOZ(const QString& opcja, const dao::Recordset& rstPoz)
{
    Q_UNUSED(opcja);
    dao::Recordset lines = rstPoz;
    std::vector<documents::LiniaDokumentu> copied;
    // Lines copied before a failure are still shown, and the error is then passed on to the
    // caller.
    try {
        documents::WpiszFAPOZ(BaseDb(), copied, lines, RejestrId());
    } catch (...) {
        wpiszPozycje(copied, false);
        throw;
    }
    wpiszPozycje(copied, false);
}

void dokMGDOK::WpiszZMPOZ(const QString& opcja, const dao::Recordset& rstPoz)
{
    Q_UNUSED(opcja);
    dao::Recordset lines = rstPoz;
    std::vector<documents::LiniaDokumentu> copied;
    try {
        documents::WpiszZMPOZ(BaseDb(), copied, lines, RejestrId());
    } catch (...) {
        wpiszPozycje(copied, false);
        throw;
    }
    wpiszPozycje(copied, false);
}

// When the save fails, the window keeps the document. It also shows the number the save proposed
// again.
bool dokMGDOK::ZapiszDokument()
{
    documents::DokumentMagazynowy doc = dokument();
    if (!documents::ZapiszDokument(doc)) {
        // A number the save proposed again stays shown.
        txtNumer->setText(doc.number);
        return false;
    }
    // This is the loaded document list, or null when none is open.
    KarParent = findLoadedWindow(QStringLiteral("karMGDOK"));
    // After a save the window holds an unchanged new document, so the close that follows asks
    // nothing.
    NowyDokument();
    return true;
}

void dokMGDOK::cmdZapisz_Click()
{
    if (ZapiszDokument())
        close();
}

void dokMGDOK::RejestrChange()
{
    // The document under correction belongs to the register just left.
    if (trybPoprawy())
        NowyDokument();
    InicjujRejestr();
}

void dokMGDOK::BaseChange()
{
    // The lists are rebound first, so that everything after reads the new database. Each step is
    // guarded, so a failure does not stop the checks that follow.
    runIgnoringErrors([this] { bindLists(); });
    runIgnoringErrors([this] {
        if (trybPoprawy())
            NowyDokument();
    });
    runIgnoringErrors([this] { InicjujRejestr(); });
    runIgnoringErrors([] { SprawdzRejestrIstnieje(); });
}

void dokMGDOK::closeEvent(QCloseEvent* event)
{
    // A grid with no data row, or whose first data row is empty in its first cell, counts as
    // having no lines. Such a document closes without a question.
    const bool noLines = gridPoz->Rows() < 2 || gridPoz->TextMatrix(1, 0).isEmpty();
    if (!noLines && m_modified) {
        const int answer = ui::MsgBox(QStringLiteral("Dokument: ") + opisDokumentu()
                                          + QStringLiteral(" został zmieniony. Zapisać zmiany?"),
                                      ui::vbQuestion | ui::vbYesNoCancel);
        // Cancel, or a Yes whose save fails, keeps the window open with its document.
        if (answer == ui::vbCancel || (answer == ui::vbYes && !ZapiszDokument())) {
            event->ignore();
            return;
        }
    }
    // The pickers are unloaded with the editor, and so is its line editor, so no pick or line can
    // reach a window that is gone.
    for (const QString& name : pickerNames())
        runIgnoringErrors([&] {
            if (QWidget* picker = findLoadedWindow(name))
                unloadWindow(picker);
        });
    runIgnoringErrors([] {
        if (QWidget* editor = findLoadedWindow(LineEditorName))
            discardWindow(editor);
    });
    // The main window is shown again after the editor closes.
    runIgnoringErrors([] {
        if (QWidget* main = findLoadedWindow(MainWindowName))
            main->show();
    });
    // Gone for the other windows at once, not only when it is destroyed.
    unregisterWindow(this);
    event->accept();
}

} // namespace zz
