// dokMGKAR: the stock-card view's pages, its product read on a change of the product
// number, and its second tab's list.
#include "documents/windows/dok_mgkar.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/form_data.h"
#include "app/shell/error_show.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "documents/stock_card_movements.h"
#include "platform/ui/wait_cursor.h"
#include "stock/working_context.h"

namespace zz {

namespace {

// Starting caption; readProduct replaces it with "Kartoteka towaru: " and the symbol once a
// product is found, and nothing sets it back.
const QString StockCardCaption = QStringLiteral("Karta magazynowa produktu");

// Each field gets an object name because the stock-card list fills the view by field name, so a
// renamed field is no longer filled.
QLineEdit* field(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// Order matters here: the pages must exist before the connections (txtIndpro and tabKarta are
// created inside them), and bindDatabase needs m_source, which the movements page creates.
dokMGKAR::dokMGKAR(QWidget* parent) : QWidget(parent, Qt::Window | Qt::Tool)
{
    setObjectName(QStringLiteral("dokMGKAR"));
    setWindowTitle(StockCardCaption);
    auto* layout = new QVBoxLayout(this);
    tabKarta = new QTabWidget(this);
    tabKarta->setObjectName(QStringLiteral("tabKarta"));
    tabKarta->addTab(buildNamePage(), QStringLiteral("&Nazwa"));
    // This page must stay at index 1, the value of TabMovements that loadMovements uses for its
    // caption and its check of the current tab.
    tabKarta->addTab(buildMovementsPage(), QStringLiteral("&Rozchody"));
    tabKarta->addTab(buildRemarksPage(), QStringLiteral("&Uwagi"));
    layout->addWidget(tabKarta, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdAnuluj);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { cmdAnuluj_Click(); });
    // Every change of the number reads the view, including the "0" that cmdOk_Click writes. The
    // tag is passed, but KarOdczyt ignores it.
    connect(txtIndpro, &QLineEdit::textChanged, this, [this] { KarOdczyt(m_tag); });
    // tabBarClicked arrives before the tab switches, and index is -1 for a click beside the tabs;
    // that case still reloads with the current tab.
    connect(tabKarta, &QTabWidget::tabBarClicked, this, [this](int index) {
        // The list follows the tab being chosen, as it is selected after the click.
        if (index >= 0)
            tabKarta->setCurrentIndex(index);
        loadMovements();
    });
    bindDatabase();
}

QWidget* dokMGKAR::buildNamePage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    txtIndpro = field(page, "txtIndpro");
    txtSymbol = field(page, "txtSymbol");
    txtSymbol->setMaxLength(24);
    cmbGrupa = new zan::ZanCombo(page);
    cmbGrupa->setObjectName(QStringLiteral("cmbGrupa"));
    // Only groups of kind 'Towary' are listed; a null value lets a product without a group show an
    // empty list.
    cmbGrupa->setSQL(QStringLiteral("SELECT Indgpr, Nazwa FROM swgpr WHERE rodzaj = 'Towary' ORDER BY Nazwa "));
    cmbGrupa->setCanBeNull(true);
    txtNazwa = new QPlainTextEdit(page);
    txtNazwa->setObjectName(QStringLiteral("txtNazwa"));
    txtIlosc = field(page, "txtIlosc");
    cmbJedn = new zan::ZanCombo(page);
    cmbJedn->setObjectName(QStringLiteral("cmbJedn"));
    cmbJedn->setSQL(QStringLiteral("SELECT indjed, indjed FROM swjed ORDER BY indjed"));
    cmbJedn->setCanBeNull(true);
    // The quantity and its unit are set in bold.
    QFont bold = txtIlosc->font();
    bold.setBold(true);
    txtIlosc->setFont(bold);
    cmbJedn->setFont(bold);
    txtCenazak = field(page, "txtCenazak");
    txtWartNetto = field(page, "txtWartNetto");
    form->addRow(QStringLiteral("Numer"), txtIndpro);
    form->addRow(QStringLiteral("&Symbol"), txtSymbol);
    form->addRow(QStringLiteral("Grupa produktów"), cmbGrupa);
    form->addRow(QStringLiteral("Nazwa"), txtNazwa);
    form->addRow(QStringLiteral("Ilość"), txtIlosc);
    form->addRow(QStringLiteral("Jedn. miary"), cmbJedn);
    form->addRow(QStringLiteral("Cena zakupu netto"), txtCenazak);
    form->addRow(QStringLiteral("Wartość netto"), txtWartNetto);

    // Inddok, Numer and Pozycja in this box identify the lot; loadMovements builds its query from
    // them and the product number.
    auto* delivery = new QGroupBox(QStringLiteral("Dane dostawy"), page);
    auto* row = new QFormLayout(delivery);
    txtIloscpocz = field(delivery, "txtIloscpocz");
    txtInddok = field(delivery, "txtInddok");
    txtNumer = field(delivery, "txtNumer");
    txtPozycja = field(delivery, "txtPozycja");
    txtData = field(delivery, "txtData");
    row->addRow(QStringLiteral("Ilość"), txtIloscpocz);
    row->addRow(QStringLiteral("Dok."), txtInddok);
    row->addRow(QStringLiteral("Numer"), txtNumer);
    row->addRow(QStringLiteral("Poz."), txtPozycja);
    row->addRow(QStringLiteral("Data"), txtData);
    form->addRow(delivery);
    return page;
}

QWidget* dokMGKAR::buildMovementsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_source = new KarDataSource(this);
    m_source->setObjectName(QStringLiteral("dataRoz"));
    gridRoz = new KarGrid(m_source, page);
    gridRoz->setObjectName(QStringLiteral("gridRoz"));
    // The nine captions and the nine formats go by column position and must match the columns of
    // movementsSelect: date at 3, quantity at 4, price and value at 6 and 7.
    gridRoz->gridModel()->setCaptions({QStringLiteral("Dok."), QStringLiteral("Numer"), QStringLiteral("Pozycja"),
                                       QStringLiteral("Data"), QStringLiteral("Ilość"), QStringLiteral("Jm."),
                                       QStringLiteral("Cena zakupu"), QStringLiteral("Wartość netto"),
                                       QStringLiteral("Kontrahent, Wydział, Oddział")});
    gridRoz->gridModel()->setNumberFormats({QString(), QString(), QString(), QStringLiteral("Short Date"),
                                            QStringLiteral("General Number"), QString(), QStringLiteral("#,##0.00"),
                                            QStringLiteral("#,##0.00"), QString()});
    layout->addWidget(gridRoz);
    return page;
}

QWidget* dokMGKAR::buildRemarksPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    txtUwagi = new QPlainTextEdit(page);
    txtUwagi->setObjectName(QStringLiteral("txtUwagi"));
    layout->addWidget(txtUwagi);
    return page;
}

void dokMGKAR::bindDatabase()
{
    // Every field is disabled, so the view shows data but takes no edits on its first page; the
    // remarks page stays editable.
    ui::WaitCursor busy;
    // Loading goes on past a step that fails.
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtIndpro, txtSymbol, cmbGrupa, txtNazwa, txtIlosc, cmbJedn, txtCenazak, txtWartNetto, txtIloscpocz,
             txtInddok, txtNumer, txtPozycja, txtData}) {
        try {
            ControlEnable(control, false);
        } catch (...) {
        }
    }
    // Without a connection the lists and the data control stay unbound; readProduct and
    // loadMovements also check the connection, so reads are skipped.
    if (!BaseConnected())
        return;
    try {
        m_source->setDatabase(BaseDb());
    } catch (...) {
    }
    for (zan::ZanCombo* list : {cmbGrupa, cmbJedn}) {
        try {
            // Each list gets its own row source on the current database and is filled straight
            // away.
            list->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
            list->Refresh();
        } catch (...) {
        }
    }
}

// A failed read leaves whatever was already filled.
void dokMGKAR::KarOdczyt(const QString& /*opcja*/)
{
    ui::WaitCursor busy;
    try {
        readProduct();
        loadMovements();
    } catch (...) {
        // The wait cursor is lifted while the error is shown and put back before the guard goes
        // out of scope.
        QApplication::restoreOverrideCursor();
        ErrorShow(windowTitle() + QStringLiteral(":KarOdczyt"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // Only after a successful read is the form marked unchanged, so filling it from the database
    // does not count as an edit.
    QApplication::processEvents();
    FormDataChangedSet(this, false);
}

void dokMGKAR::readProduct()
{
    // An empty number or no connection reads nothing, and the fields keep what they showed.
    if (txtIndpro->text().isEmpty() || !BaseConnected())
        return;
    const std::optional<documents::StockCardProduct> product =
        documents::readStockCardProduct(BaseDb(), txtIndpro->text());
    // A number that matches no product, or is no whole number such as "1 OR 1=1", leaves every
    // field as it was.
    if (!product)
        return;
    setWindowTitle(QStringLiteral("Kartoteka towaru: ") + product->symbol);
    {
        // Showing the number read must not start another read.
        const QSignalBlocker quiet(txtIndpro);
        // The number is written back as the stored whole number.
        txtIndpro->setText(QString::number(product->indpro));
    }
    txtSymbol->setText(product->symbol);
    cmbGrupa->setValue(product->indgpr);
    // An empty unit becomes null, so the list shows no entry rather than looking up an empty text.
    cmbJedn->setValue(product->indjed.isEmpty() ? vb::Variant::null() : vb::Variant(product->indjed));
    txtNazwa->setPlainText(product->nazwa);
    txtUwagi->setPlainText(product->uwagi);
}

void dokMGKAR::loadMovements()
{
    // With kind, number and position all empty the row is a grouped one: the tab is captioned
    // "Dostawy" and lists the product's receipts.
    const documents::StockCardLot lot{txtIndpro->text(), txtInddok->text(), txtNumer->text(), txtPozycja->text()};
    // The caption is set on every call, even when the list itself is left alone below.
    tabKarta->setTabText(TabMovements, documents::movementsCaption(lot));
    // The issues of a lot are listed only while their tab is the one shown; otherwise the
    // list keeps what it had.
    if (documents::showsLotIssues(lot) && tabKarta->currentIndex() != TabMovements)
        return;
    if (!BaseConnected())
        return;
    // The query is limited to the current register.
    m_source->setRecordSource(documents::movementsSelect(RejestrId(), lot), documents::MovementsOrder);
    m_source->Refresh();
}

void dokMGKAR::cmdOk_Click()
{
    // Hiding keeps the window loaded. The "0" then triggers a read through textChanged that finds
    // nothing, so the next handover of the same number is a real change and reads it again.
    hide();
    txtIndpro->setText(QStringLiteral("0"));
}

void dokMGKAR::BaseChange()
{
    // The window is unloaded outright; nothing is asked about the remarks.
    unloadWindow(this);
}

void dokMGKAR::showEvent(QShowEvent* event)
{
    // Centres the window on the owner's frame each time it is shown, keeping the current size.
    if (QWidget* owner = parentWidget()) {
        QRect frame = geometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    }
    QWidget::showEvent(event);
}

void dokMGKAR::keyPressEvent(QKeyEvent* event)
{
    // Escape without modifiers acts like OK; with any modifier it goes to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOk_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zz
