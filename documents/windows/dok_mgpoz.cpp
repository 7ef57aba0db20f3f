// The line editor: its controls and modes, the two picker callbacks, the deliveries list and
// its stock, the value, and the checked write of one line into the document editor's grid.
#include "documents/windows/dok_mgpoz.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/cardfile/kar_contract.h"
#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/database/form_data.h"
#include "app/database/record_values.h"
#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/key_codes.h"
#include "controls/zan_combo.h"
#include "controls/zan_number.h"
#include "documents/deliveries.h"
#include "documents/line_defaults.h"
#include "documents/line_grid.h"
#include "documents/line_value.h"
#include "documents/line_validation.h"
#include "documents/windows/dok_mgdok.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_table.h"
#include "platform/ui/named_widget.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/numbers.h"
#include "stock/source_text.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"
#include "stock/working_context.h"

namespace zz {

namespace {

const QString LineCaption = QStringLiteral("Pozycja dokumentu");
// Text of the null entry of the deliveries list; a line written with it chosen gets an empty
// source column.
const QString NullDelivery = QStringLiteral("... (pobierz automatycznie)");
// Markers of program 'MG' only, each shown as its name with its code in brackets, ordered by name.
const QString LineMarkersSql = QStringLiteral(
    "SELECT indwks, nazwa & ' [' & indwks & ']' FROM swwks WHERE Indprg = 'MG' ORDER BY nazwa, indwks");

using ui::named;

// A null value and an empty text both give no number, so an empty box is told apart from zero when
// the line is checked and its value computed.
std::optional<double> boxNumber(const zan::ZanNumber* box)
{
    const vb::Variant v = box->Value();
    if (!hasValue(v) || v.toString().isEmpty())
        return std::nullopt;
    return v.toDouble();
}

} // namespace

// WA_DeleteOnClose destroys the editor on every close. The window is registered before Load so it
// can be found by name from then on.
dokMGPOZ::dokMGPOZ(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dokMGPOZ"));
    setWindowTitle(LineCaption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectControls();
    registerWindow(this);
    Load();
}

dokMGPOZ::~dokMGPOZ() = default;

void dokMGPOZ::buildControls()
{
    txtPozycja = named(new QLineEdit(this), "txtPozycja");
    cmbIndwks = named(new zan::ZanCombo(this), "cmbIndwks");
    cmbIndwks->setSlownik(QStringLiteral("SWWKS"));
    cmbIndwks->setNullString(QStringLiteral("(brak)"));
    cmbIndwks->setCanBeNull(true);
    txtNazPro = named(new QPlainTextEdit(this), "txtNazPro");
    txtNazPro->setFixedHeight(48);
    cmdWpiszPro = named(new QToolButton(this), "cmdWpiszPro");
    cmdWpiszPro->setText(QStringLiteral("..."));
    cmdWpiszPro->setToolTip(QStringLiteral("Wybierz produkt"));
    txtIlosc = named(new zan::ZanNumber(this), "txtIlosc");
    txtIlosc->setMaskPicture(QStringLiteral("General Number"));
    cmbIndjed = named(new zan::ZanCombo(this), "cmbIndjed");
    cmbIndjed->setSQL(QStringLiteral("SELECT indjed, indjed FROM swjed ORDER BY indjed"));
    cmbIndjed->setSlownik(QStringLiteral("SWJED"));
    labCenanet = new QLabel(QStringLiteral("&Cena zak.netto"), this);
    txtCenanet = named(new zan::ZanNumber(this), "txtCenanet");
    labCenanet->setBuddy(txtCenanet);
    labWartNetto = new QLabel(QStringLiteral("Wartość Netto"), this);
    txtWartNetto = named(new zan::ZanNumber(this), "txtWartNetto");
    cmbDostawa = named(new zan::ZanCombo(this), "cmbDostawa");
    cmbDostawa->setNullString(NullDelivery);
    cmbDostawa->setCanBeNull(true);
    // The deliveries list stays hidden until UstawDokument sets an issue.
    cmbDostawa->hide();
    txtStan = named(new zan::ZanNumber(this), "txtStan");
    txtStan->setMaskPicture(QStringLiteral("General Number"));
    txtUwagi = named(new QLineEdit(this), "txtUwagi");
    cmdZamknij = named(new QPushButton(QStringLiteral("Z&amknij"), this), "cmdZamknij");
    cmdNowa = named(new QPushButton(QStringLiteral("&Nowa"), this), "cmdNowa");
    cmdDodaj = named(new QPushButton(QStringLiteral("&Dodaj"), this), "cmdDodaj");
    // Dodaj stays disabled until a picker callback has filled a product.
    cmdDodaj->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("L.p."), this), 0, 0);
    grid->addWidget(txtPozycja, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wyróżnik księgowy"), this), 0, 2);
    grid->addWidget(cmbIndwks, 0, 3);
    auto* nameLabel = new QLabel(QStringLiteral("Nazwa &produktu (towaru, wyrobu, materiału, surowca)"), this);
    nameLabel->setBuddy(cmdWpiszPro);
    grid->addWidget(nameLabel, 1, 0, 1, 4);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtNazPro, 1);
    nameRow->addWidget(cmdWpiszPro);
    grid->addLayout(nameRow, 2, 0, 1, 4);
    auto* qtyLabel = new QLabel(QStringLiteral("&Ilość"), this);
    qtyLabel->setBuddy(txtIlosc);
    grid->addWidget(qtyLabel, 3, 0);
    grid->addWidget(txtIlosc, 3, 1);
    auto* unitLabel = new QLabel(QStringLiteral("&J.m."), this);
    unitLabel->setBuddy(cmbIndjed);
    grid->addWidget(unitLabel, 3, 2);
    grid->addWidget(cmbIndjed, 3, 3);
    grid->addWidget(labCenanet, 4, 0);
    grid->addWidget(txtCenanet, 4, 1);
    grid->addWidget(labWartNetto, 4, 2);
    grid->addWidget(txtWartNetto, 4, 3);
    // The deliveries lie where price and value lie.
    grid->addWidget(cmbDostawa, 5, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Stan magazynu"), this), 6, 0);
    grid->addWidget(txtStan, 6, 1);
    auto* remarksLabel = new QLabel(QStringLiteral("&Uwagi"), this);
    remarksLabel->setBuddy(txtUwagi);
    grid->addWidget(remarksLabel, 7, 0);
    grid->addWidget(txtUwagi, 7, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdNowa);
    buttons->addWidget(cmdDodaj);
    buttons->addWidget(cmdZamknij);
    grid->addLayout(buttons, 8, 0, 1, 4);
}

void dokMGPOZ::connectControls()
{
    connect(cmdZamknij, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdNowa, &QPushButton::clicked, this, [this] { cmdNowa_Click(); });
    connect(cmdDodaj, &QPushButton::clicked, this, [this] { WpiszPozycje(); });
    connect(cmdWpiszPro, &QToolButton::clicked, this, [this] { cmdWpiszPro_Click(); });
    connect(txtIlosc, &zan::ZanNumber::Change, this, [this] { ObliczWartosc(); });
    connect(txtCenanet, &zan::ZanNumber::Change, this, [this] { ObliczWartosc(); });
    // A double-click sets the quantity to the shown stock.
    connect(txtIlosc, &zan::ZanNumber::DblClick, this, [this] { txtIlosc->setValue(txtStan->Value()); });
    connect(cmbDostawa, &zan::ZanListBase::Click, this, [this] { cmbDostawa_Click(); });
    // Insert in the marker list opens the marker dictionary for program MG.
    connect(cmbIndwks, &zan::ZanListBase::KeyDown, this, [this](qint16& code, qint16&) {
        if (code == zan::vbKeyInsert)
            SlownikShow(QStringLiteral("sloSWWKS"), this, QStringLiteral("MG"));
    });
    // The filter goes on every child that exists at this point, so the key handling below works
    // from any control. The quantity's inner text box is watched for its focus loss.
    txtIlosc->textBox()->installEventFilter(this);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void dokMGPOZ::Load()
{
    // These fields are filled by the pickers or computed, never typed.
    for (QWidget* w : std::initializer_list<QWidget*>{txtPozycja, txtStan, txtWartNetto, txtNazPro, cmbIndjed})
        ControlEnable(w, false);
    // Both lists share one row source. The list fill is guarded, so the editor still opens when
    // filling fails, for example with no database.
    runIgnoringErrors([this] {
        auto source = std::make_shared<DaoRowSource>(BaseDb());
        cmbIndjed->setDatabase(source);
        cmbIndjed->Refresh();
        cmbIndwks->setDatabase(source);
        cmbIndwks->setSQL(LineMarkersSql);
        cmbIndwks->Refresh();
        cmbIndwks->setText(QStringLiteral("(brak)"));
    });
    // With the customer column layout the labels drop the word net.
    if (documents::kolumnyKlienta()) {
        labCenanet->setText(QStringLiteral("&Cena zakupu"));
        labWartNetto->setText(QStringLiteral("Wartość"));
    }
}

bool dokMGPOZ::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is masked so that the keypad's Enter counts like Return; returning
        // true keeps the key from the control.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (mods == Qt::ControlModifier || mods == Qt::AltModifier)) {
            WpiszPozycje();
            return true;
        }
        if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            close();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == txtIlosc->textBox()) {
        runIgnoringErrors([this] { IloscDoTysiecznych(); });
    }
    return QWidget::eventFilter(watched, event);
}

// Each step runs in its own guard so one failure does not skip the rest, and the close is always
// accepted without a question. Of the pickers only dajSWPRO is unloaded here.
void dokMGPOZ::closeEvent(QCloseEvent* event)
{
    runIgnoringErrors([this] {
        if (DokParent)
            DokParent->gridPoz->setFocus();
    });
    runIgnoringErrors([] {
        if (QWidget* picker = findLoadedWindow(QStringLiteral("dajSWPRO")))
            unloadWindow(picker);
    });
    runIgnoringErrors([this] {
        if (DokParent)
            DokParent->activateWindow();
    });
    unregisterWindow(this);
    event->accept();
}

// A correction only when a document editor is set and is in correction mode.
bool dokMGPOZ::correction() const
{
    return DokParent && DokParent->trybPoprawy();
}

void dokMGPOZ::UstawDokument(qint16 par_rodzaj)
{
    // A negative kind is an issue: the deliveries list takes the place of price and value. Zero
    // counts as no issue here, yet cmdWpiszPro opens the stock-card picker for it.
    const bool issue = par_rodzaj < 0;
    labCenanet->setText(issue ? QStringLiteral("Z dostawy [Dok.,Nr,Data,Stan,Cena]")
                              : (documents::kolumnyKlienta() ? QStringLiteral("&Cena zakupu")
                                                             : QStringLiteral("&Cena zak.netto")));
    labWartNetto->setVisible(!issue);
    txtCenanet->setVisible(!issue);
    txtWartNetto->setVisible(!issue);
    cmbDostawa->setVisible(issue);
    m_direction = par_rodzaj;
}

// parIloscPocz and pozIndpro are reset, so the next line is new and has no product; the product
// must be picked again before Dodaj is enabled.
void dokMGPOZ::cmdNowa_Click()
{
    parIloscPocz = 0;
    pozIndpro = 0;
    FormClear(this);
    cmbDostawa->Clear();
    ControlEnable(txtNazPro, false);
    cmdDodaj->setEnabled(false);
    cmdWpiszPro->setEnabled(true);
}

void dokMGPOZ::cmdWpiszPro_Click()
{
    ui::WaitCursor wait;
    // Receipts (positive direction) pick from the product dictionary; zero and issues pick from
    // the stock card, which also supplies the lot.
    const QString name = m_direction > 0 ? QStringLiteral("dajSWPRO") : QStringLiteral("dajMGKAR");
    QWidget* picker = findLoadedWindow(name);
    if (!picker)
        picker = loadWindow(name);
    if (!picker)
        return;
    // A loaded picker is reused and positioned on the current product (0 after Nowa), and this
    // editor is given to it as its window.
    if (auto* contract = dynamic_cast<KarPickerContract*>(picker)) {
        contract->KarSetRow(pozIndpro);
        contract->setOknoParent(this);
    }
    setWindowOwner(picker, this);
    showInFront(picker);
}

void dokMGPOZ::WpiszSWPRO(const dao::Recordset& rst)
{
    try {
        // The product id is taken first, so a failure further on can leave it set while Dodaj
        // stays as it was.
        pozIndpro = qint32(rst.value(QStringLiteral("Indpro")).toLong());
        txtNazPro->setPlainText(rstText(rst, "nazwa"));
        cmbIndjed->setValue(rst.value(QStringLiteral("indjed")));
        // The purchase price is rounded as currency before it is shown.
        txtCenanet->setValue(vb::Variant(RstToNumber(rst.Fields(QStringLiteral("Cenazak"))).toCurrency()));
        const QString marker = documents::UstawWyroznik(BaseDb(), pozIndpro);
        cmbIndwks->setValue(marker.isEmpty() ? vb::Variant::null() : vb::Variant(marker));
        txtStan->setValue(vb::Variant(stock::MagazynIlosc(BaseDb(), RejestrId(), pozIndpro).toDouble()));
        txtIlosc->setFocus();
        // Dodaj is enabled only after every field above was filled without an error.
        cmdDodaj->setEnabled(true);
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":WpiszSWPRO"));
    }
}

void dokMGPOZ::WpiszMGKAR(const dao::Recordset& rst, const QString& par_ZInddok)
{
    try {
        pozIndpro = qint32(rst.value(QStringLiteral("indpro")).toLong());
        // The lot reference is built from the current register and the row's document kind, number
        // and position, in the form the deliveries list uses as its values.
        const QString reference = stock::sourceText(stock::LotKey{
            RejestrId(), rstText(rst, "Inddok"), rstText(rst, "numer"), int(rst.value(QStringLiteral("pozycja")).toLong())});
        txtNazPro->setPlainText(rstText(rst, "Nazwa"));
        cmbIndjed->setValue(rst.value(QStringLiteral("indjed")));
        const QString marker = documents::UstawWyroznik(BaseDb(), pozIndpro);
        cmbIndwks->setValue(marker.isEmpty() ? vb::Variant::null() : vb::Variant(marker));
        txtIlosc->setFocus();
        txtStan->setValue(vb::Variant(stock::MagazynIlosc(BaseDb(), RejestrId(), pozIndpro).toDouble()));
        // The deliveries list is filled only for an issue; a non-empty par_ZInddok then selects
        // the row's own lot in it.
        if (m_direction < 0)
            MagazynDostawy(pozIndpro, cmbDostawa);
        if (!par_ZInddok.isEmpty())
            cmbDostawa->setValue(vb::Variant(reference));
        cmdDodaj->setEnabled(true);
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":WpiszMGKAR"));
    }
}

void dokMGPOZ::MagazynDostawy(qint32 par_indpro, zan::ZanListBase* cmbdos)
{
    try {
        // The working context's valuation method decides whether FIFO is passed to the delivery
        // query.
        const std::vector<documents::Dostawa> deliveries = documents::dostawyProduktu(
            BaseDb(), RejestrId(), par_indpro, workingContext().RejestrMetoda == stock::MetodaWyceny::FIFO);
        cmbdos->Clear();
        // The null entry always comes first, and index 0 selects it, so a freshly filled list
        // means no lot chosen.
        cmbdos->AddEntry(vb::Variant::null(), NullDelivery);
        for (const documents::Dostawa& d : deliveries)
            cmbdos->AddEntry(vb::Variant(d.reference), d.description);
        cmbdos->setListIndex(0);
    } catch (...) {
        ErrorShow(QStringLiteral("MagazynDostawy"));
    }
}

void dokMGPOZ::cmbDostawa_Click()
{
    // Only issues show the stock of one lot.
    if (m_direction >= 0)
        return;
    runIgnoringErrors([this] {
        const vb::Variant chosen = cmbDostawa->Value();
        // A null choice passes an empty reference. The correction flag and the line's loaded
        // quantity are passed so the stock can account for this line in a corrected document.
        txtStan->setValue(vb::Variant(documents::stanDostawy(BaseDb(), RejestrId(), pozIndpro,
                                                             hasValue(chosen) ? chosen.toString() : QString(),
                                                             correction(), m_direction, parIloscPocz)));
    });
}

void dokMGPOZ::IloscDoTysiecznych()
{
    if (const std::optional<double> q = boxNumber(txtIlosc)) {
        // The quantity is turned into a stored quantity and back, and the box is rewritten only
        // when that changes the number.
        const double stored = stock::Quantity::ofDecimal(*q).toDouble();
        if (stored != *q)
            txtIlosc->setValue(vb::Variant(stored));
    }
    // The value is recomputed even when the quantity was already exact or empty.
    ObliczWartosc();
}

void dokMGPOZ::ObliczWartosc()
{
    const std::optional<double> quantity = boxNumber(txtIlosc);
    const std::optional<double> price = boxNumber(txtCenanet);
    // Either number missing gives a null value rather than zero.
    if (!quantity || !price) {
        txtWartNetto->setValue(vb::Variant::null());
        return;
    }
    txtWartNetto->setValue(documents::wartoscPozycji(*quantity, *price));
}

void dokMGPOZ::RejestrChange()
{
    close();
}

void dokMGPOZ::WpiszPozycje()
{
    // Written from the keyboard, the line has not left the quantity box: it is rounded here.
    runIgnoringErrors([this] { IloscDoTysiecznych(); });
    documents::PozycjaDoSprawdzenia line;
    // A '#' in the value box's text is handed to the check as an overflow.
    line.valueOverflow = txtWartNetto->Text().contains(QLatin1Char('#'));
    line.productId = pozIndpro;
    line.quantity = boxNumber(txtIlosc);
    line.direction = m_direction;
    line.price = boxNumber(txtCenanet);
    // An empty stock box is checked as stock 0.
    line.stock = boxNumber(txtStan).value_or(0);
    line.name = txtNazPro->toPlainText();
    // On a fault the message is shown, focus goes to the faulty field and nothing is written; a
    // price fault focuses the price box only when it is visible, which it is not for an issue.
    if (const std::optional<documents::BladPozycji> fault = documents::sprawdzPozycje(line)) {
        ui::MsgBox(fault->text, ui::vbOKOnly | fault->icon);
        switch (fault->field) {
        case documents::PoleBledu::Ilosc:
            txtIlosc->setFocus();
            break;
        case documents::PoleBledu::Cena:
            if (txtCenanet->isVisible())
                txtCenanet->setFocus();
            break;
        case documents::PoleBledu::Nazwa:
            txtNazPro->setFocus();
            break;
        case documents::PoleBledu::Brak:
            break;
        }
        return;
    }
    // Without a document editor the line is neither written nor cleared.
    if (!DokParent)
        return;
    int row = 0;
    // A line that names no row of the grid is not written anywhere else.
    if (!DokParent->WstawWiersz(DokParent->gridPoz, txtPozycja->text(), row))
        return;
    // Each step after the row is known runs in its own guard, so the document's sum and the
    // clearing still happen when one step fails.
    runIgnoringErrors([&] { ZapiszWiersz(row); });
    runIgnoringErrors([this] {
        // In a correction of a receipt, Usun stays enabled only for a line whose loaded quantity
        // is not above zero.
        if (correction() && m_direction > 0)
            DokParent->cmdPozUsun->setEnabled(!(parIloscPocz > 0));
    });
    runIgnoringErrors([this] { DokParent->SumujWartosc(); });
    runIgnoringErrors([this] { cmdNowa_Click(); });
}

void dokMGPOZ::ZapiszWiersz(int row)
{
    ui::FlexGrid* grid = DokParent->gridPoz;
    // Null values become empty cells.
    const auto cellText = [](const vb::Variant& v) { return hasValue(v) ? v.toString() : QString(); };
    FlexRowUpdate(grid, documents::KolLp, QString::number(row - 1));
    FlexRowUpdate(grid, documents::KolIndpro, QString::number(pozIndpro));
    FlexRowUpdate(grid, documents::KolNazwa, txtNazPro->toPlainText());
    FlexRowUpdate(grid, documents::KolIlosc, cellText(txtIlosc->Value()));
    FlexRowUpdate(grid, documents::KolJm, cellText(cmbIndjed->Value()));
    // An issue line keeps the price its row was loaded with; the save prices it from its lots.
    FlexRowUpdate(grid, documents::kolumnaCeny(), txtCenanet->Text());
    FlexRowUpdate(grid, documents::kolumnaWartosci(), txtWartNetto->Text());
    FlexRowUpdate(grid, documents::KolStan, txtStan->Text());
    FlexRowUpdate(grid, documents::KolUwagi, txtUwagi->text());
    const QString marker = cellText(cmbIndwks->Value());
    FlexRowUpdate(grid, documents::KolWyroznik, marker);
    // Only issues record the chosen lot; other lines clear the source column.
    FlexRowUpdate(grid, documents::KolZrodlo, m_direction < 0 ? cellText(cmbDostawa->Value()) : QString());
    // For a new line parIloscPocz is 0, so the correction column holds the text of quantity 0.
    FlexRowUpdate(grid, documents::KolKorekta, stock::Quantity::ofDecimal(parIloscPocz).text());
    syncDocumentMarker(marker);
}

// The marker column is found by its header text in row 0; with duplicates the last match wins. If
// any data row holds another marker the document's list shows null, for example "A","B" with
// marker "A"; rows "A","A" show "A". Without such a column the marker itself is shown.
void dokMGPOZ::syncDocumentMarker(const QString& marker)
{
    ui::FlexGrid* grid = DokParent->gridPoz;
    int col = -1;
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->TextMatrix(0, c) == documents::KolWyroznik)
            col = c;
    bool differs = false;
    for (int r = 1; r < grid->Rows() && col >= 0; ++r)
        differs = differs || grid->TextMatrix(r, col) != marker;
    zan::ZanCombo* list = DokParent->cmbIndwks;
    // Click handling is blocked around the change, so setting the document's list does not run its
    // click reaction.
    list->setBlockClick(true);
    list->setValue(differs || marker.isEmpty() ? vb::Variant::null() : vb::Variant(marker));
    list->setBlockClick(false);
}

} // namespace zz
