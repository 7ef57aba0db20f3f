// The stock-lot picker: its filter band, its two views and its pick.
#include "documents/windows/daj_mgkar.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/quick_search_box.h"
#include "app/database/base_connection.h"
#include "app/shell/band_bar.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "documents/stock_lot_list.h"
#include "stock/working_context.h"

namespace zz {

namespace {

} // namespace

// Each entry pairs a table-qualified column or SQL expression with the type that decides how a
// filter value is compared; the constructor hands this same list to setFilterFields.
QList<KarField> dajMGKAR::filterFields()
{
    return {{QStringLiteral("mgkar.indpro"), KarFieldType::Number},  {QStringLiteral("swpro.Symbol"), KarFieldType::Text},
            {QStringLiteral("swpro.Nazwa"), KarFieldType::Text},     {QStringLiteral("swpro.Numkat"), KarFieldType::Text},
            {QStringLiteral("swgpr.nazwa"), KarFieldType::Text},     {QStringLiteral("mgkar.Ilosc"), KarFieldType::Number},
            {QStringLiteral("mgkar.cenazak"), KarFieldType::Number}, {QStringLiteral("mgkar.inddok"), KarFieldType::Text},
            {QStringLiteral("mgkar.Numer"), KarFieldType::Text},     {QStringLiteral("mgkar.Data"), KarFieldType::Date},
            // the quantities as the list's select rounds them
            {QStringLiteral("Round(mgkar.Ilosc*1000,0)/1000"), KarFieldType::Number},
            {QStringLiteral("Round(mgkar.Iloscpocz*1000,0)/1000"), KarFieldType::Number}};
}

dajMGKAR::dajMGKAR(QWidget* parent)
    : KarPickerWindow(QStringLiteral("dajMGKAR"), QStringLiteral("Wpisz z kartoteki magazynowej"),
                      QStringLiteral("Kartoteka magazynowa"), QStringLiteral("MGKAR"), QStringLiteral("mgkar"),
                      documents::StockLotKeyField, parent)
{
    // The flags leave out a maximize button, so the window shows only its title, system menu,
    // minimize and close.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    cmbGrupa = new zan::ZanCombo(this);
    cmbGrupa->setObjectName(QStringLiteral("cmbGrupa"));
    // Only groups of kind 'Towary' are offered, sorted by name, and setCanBeNull allows the box to
    // stay empty.
    cmbGrupa->setSQL(QStringLiteral("SELECT indgpr, nazwa FROM swgpr WHERE rodzaj = 'Towary' ORDER BY nazwa"));
    cmbGrupa->setSlownik(QStringLiteral("SWGPR"));
    cmbGrupa->setCanBeNull(true);
    cmbGrupa->setToolTip(QStringLiteral("Grupa"));
    // Each box is bound further down by addQuickText to the swpro column it searches.
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa towaru"));
    txtNrkatal = quickSearchBox(this, "txtNrkatal", QStringLiteral("Nr katalogowy"));
    cbgrupuj = new QCheckBox(QStringLiteral("&Grupuj"), this);
    cbgrupuj->setObjectName(QStringLiteral("cbgrupuj"));

    setColumns(documents::stockLotCaptions(), documents::stockLotFormats());
    setFilterFields(filterFields());
    setKeyField(documents::StockLotKeyField);
    // The list opens sorted by the first column, and a layout reset sorts it descending; the test
    // sees "1" at start and "1 DESC" after KarSaveParam("0").
    setResetOrder(QStringLiteral("1 DESC"));
    setKartotekaFont(true);
    // Its "Z&amknij" is no cancel button; a pick that fails is passed over.
    setEscapeCloses(false);
    setPickErrorsIgnored(true);
    // The lambda reads RejestrId() each time it runs, so the condition follows the register that
    // is current at refresh time, not the one at construction.
    setContextConditions([] { return documents::stockLotContext(RejestrId()); });
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("swpro.Symbol"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa = "), QStringLiteral("swpro.Nazwa"));
    addQuickText(txtNrkatal, QStringLiteral("Nr katalogowy = "), QStringLiteral("swpro.Numkat"));
    addQuickList(cmbGrupa, QStringLiteral("Grupa = "), QStringLiteral("swpro.indgpr"));
    bandBar()->addBand(cbgrupuj, 600, 300, 1000);
    // This must come before KarLoad so that the first read uses the query and row identity that
    // match the box's unchecked state.
    applyView();
    // Toggling rebuilds the select and group-by first, then re-reads the list with them.
    connect(cbgrupuj, &QCheckBox::toggled, this, [this] {
        applyView();
        KarRefresh(false);
    });
    registerWindow(this);
    KarLoad();
}

void dajMGKAR::applyView()
{
    // The base query, the group-by and the row identity all come from this one flag, so they
    // cannot disagree.
    const bool grouped = cbgrupuj->isChecked();
    setBaseQuery(documents::stockLotSelect(grouped));
    setGroupBy(documents::stockLotGroupBy(grouped));
    // A lot is its receipt's kind, number and position; a grouped row its product.
    DataSource()->setRowIdentity(grouped ? QStringList{documents::StockLotKeyField}
                                         : QStringList{QStringLiteral("inddok"), QStringLiteral("Numer"),
                                                       QStringLiteral("Pozycja")});
}

bool dajMGKAR::handleKey(QKeyEvent* event)
{
    // The keypad flag is masked off so that Alt with the keypad arrows matches the same way as Alt
    // with the main arrows.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && event->key() == Qt::Key_Right) {
        grid()->setFocus();
        return true;
    }
    if (mods == Qt::AltModifier && event->key() == Qt::Key_Left) {
        cmbGrupa->setFocus();
        return true;
    }
    return KarPickerWindow::handleKey(event);
}

// The row fields come from the grid's current row, and the key comes from the caller.
bool dajMGKAR::wpiszWybrany(const vb::Variant& key)
{
    KarDataSource* source = DataSource();
    const long row = grid()->currentRow();
    // A column missing from the current view yields null instead of failing.
    const auto field = [&](const char* name) {
        const int column = source->fieldIndex(QLatin1String(name));
        return column < 0 ? vb::Variant::null() : source->value(row, column);
    };
    const vb::Variant kindValue = field("inddok");
    // A null or empty kind becomes an empty string; the test's grouped pick ends in "|" for this
    // reason, while a flat pick of lot 2/2025 passes "PZ".
    const QString kind = kindValue.isNull() || kindValue.isEmpty() ? QString() : kindValue.toString();
    // Within the current register: the list shows only its lots, and so does the re-read.
    dao::Recordset rs = documents::stockLotRead(BaseDb(), RejestrId(), key, kind, field("Numer"), field("Pozycja"));
    // The call goes by name, so the parent must expose an invokable WpiszMGKAR that takes a
    // recordset and a string; nothing is handed over when the read finds no row.
    if (!rs.Eof() && oknoParent())
        callMember(oknoParent(), "WpiszMGKAR", {QVariant::fromValue(rs), kind});
    if (rs.isOpen())
        rs.Close();
    // True is returned on every path that reaches here, whether or not a row was handed over.
    return true;
}

} // namespace zz
