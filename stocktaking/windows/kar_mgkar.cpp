// karMGKAR: the declaration of the stock-card list over the card-file framework, its
// "&Grupuj" switch, and the hand-over of the current row to the stock-card view by name.
#include "stocktaking/windows/kar_mgkar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/menu_card.h"
#include "app/cardfile/quick_search_box.h"
#include "app/cardfile/sum_bar.h"
#include "app/database/user_rights.h"
#include "app/shell/band_bar.h"
#include "app/shell/form_routines.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/functions.h"
#include "stock/working_context.h"
#include "stocktaking/stock_card_list.h"

namespace zz {

namespace {

const QString ViewName = QStringLiteral("dokMGKAR");

// The view's fields in the order the list fills them, with the list column each takes;
// the product number comes last, since writing it makes the view read.
struct ViewField {
    const char* name;
    int column;
};
constexpr ViewField ViewFields[] = {
    {"txtIlosc", stock::ColIlosc},         {"txtCenazak", stock::ColCenazak}, {"txtWartNetto", stock::ColWartNetto},
    {"txtIloscpocz", stock::ColIloscpocz}, {"txtInddok", stock::ColInddok},   {"txtNumer", stock::ColNumer},
    {"txtPozycja", stock::ColPozycja},     {"txtData", stock::ColData},       {"txtIndpro", stock::ColIndpro},
};

zan::ZanCombo* dictionaryBox(QWidget* parent, const char* name, const QString& sql, const QString& slownik,
                             const QString& label)
{
    auto* box = new zan::ZanCombo(parent);
    box->setObjectName(QLatin1String(name));
    box->setSQL(sql);
    box->setSlownik(slownik);
    box->setCanBeNull(true);
    box->setToolTip(label);
    return box;
}

// A value as the view's text box takes it: Null as empty text.
QString viewText(const vb::Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return QString();
    return vb::CStr(value).toString();
}

QLineEdit* viewField(QWidget* view, const char* name)
{
    return view->findChild<QLineEdit*>(QLatin1String(name));
}

} // namespace

karMGKAR::karMGKAR(QWidget* parent)
    : KarSumCardFile(QStringLiteral("karMGKAR"), stock::StockCardListCaption, stock::StockCardListCaption, parent)
{
    setContextKind(QStringLiteral("pozycje"));
    setContextEdit(ContextEdit::Off);
    setCtrlEnterEdits(true);
    buildQuickFilters();
    buildButtons();
    setFilterFields(stock::stockCardFilterFields());
    setKeyField(QStringLiteral("indpro"));
    setDefaultOrder(stock::StockCardDefaultOrder);
    setResetOrder(stock::StockCardDefaultOrder);
    setSumsSelect(stock::stockCardSumsSelect());
    setContextConditions([] { return stock::stockCardRegisterCondition(RejestrId()); });
    applyGrouping();
    registerWindow(this);
    load();
}

void karMGKAR::buildQuickFilters()
{
    cmbGrupa = dictionaryBox(this, "cmbGrupa",
                             QStringLiteral("SELECT indgpr, nazwa FROM swgpr WHERE rodzaj = 'Towary' ORDER BY nazwa"),
                             QStringLiteral("SWGPR"), QStringLiteral("Grupa"));
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa"));
    txtNrkatal = quickSearchBox(this, "txtNrkatal", QStringLiteral("Nr katalogowy"));
    cmbIndjed = dictionaryBox(this, "cmbIndjed", QStringLiteral("SELECT indjed, indjed FROM swjed"),
                              QStringLiteral("SWJED"), QStringLiteral("Jedn.miary"));
    txtUwagi = quickSearchBox(this, "txtUwagi", QStringLiteral("Uwagi"));

    addQuickList(cmbGrupa, QStringLiteral("Grupa = "), QStringLiteral("swpro.indgpr"));
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("swpro.symbol"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa = "), QStringLiteral("swpro.nazwa"));
    addQuickText(txtNrkatal, QStringLiteral("Nr katalogowy = "), QStringLiteral("swpro.numkat"));
    addQuickList(cmbIndjed, QStringLiteral("Jedn.miary = "), QStringLiteral("swpro.indjed"));
    // The remarks box has a band of its own and takes part in no condition.
    bandBar()->addBand(txtUwagi, 600, 300, 1500);
}

void karMGKAR::buildButtons()
{
    // The list neither creates nor deletes lots; its one record command is the preview.
    for (const char* name : {"cmdNowy", "cmdUsun"})
        if (QPushButton* b = button(QLatin1String(name)))
            b->hide();
    QPushButton* preview = button(QStringLiteral("cmdPopraw"));
    preview->setText(QStringLiteral("&Podgląd"));
    preview->disconnect(this);
    connect(preview, &QPushButton::clicked, this, [this] { cmdPopraw_Click(); });

    cbgrupuj = new QCheckBox(QStringLiteral("&Grupuj"), preview->parentWidget());
    cbgrupuj->setObjectName(QStringLiteral("cbgrupuj"));
    if (auto* row = qobject_cast<QHBoxLayout*>(preview->parentWidget()->layout()))
        row->insertWidget(0, cbgrupuj);
    connect(cbgrupuj, &QCheckBox::clicked, this, [this] {
        applyGrouping();
        KarRefresh(false);
    });
}

bool karMGKAR::grouped() const
{
    return cbgrupuj->isChecked();
}

void karMGKAR::applyGrouping()
{
    // A lot is its receipt's kind, number and position; a grouped row its product.
    if (grouped()) {
        setBaseQuery(stock::stockCardProductSelect());
        setGroupBy(stock::stockCardGroupBy());
        DataSource()->setRowIdentity({QStringLiteral("indpro")});
    } else {
        setBaseQuery(stock::stockCardLotSelect());
        setGroupBy(QString());
        DataSource()->setRowIdentity({QStringLiteral("inddok"), QStringLiteral("Numer"), QStringLiteral("Pozycja")});
    }
}

void karMGKAR::load()
{
    // The customer's caption of the value column; the price column keeps its own.
    const bool kelmorin = settings().InstallCompany == QLatin1String("KELMORIN");
    setColumns(stock::stockCardCaptions(kelmorin), stock::stockCardNumberFormats());
    KarLoad();
    // The list's record commands: only the preview, for every user, since it only shows; the
    // context menu then offers none of new, edit and delete.
    if (QPushButton* preview = button(QStringLiteral("cmdPopraw")))
        preview->setEnabled(true);
    for (const char* name : {"cmdNowy", "cmdUsun"})
        if (QPushButton* b = button(QLatin1String(name)))
            b->setEnabled(false);
}

void karMGKAR::RejestrChange()
{
    KarRefresh(false);
    // The view shows a lot of the register just left, and its issues: it closes, as the
    // stock-lot picker does, rather than show them beside the new register's list.
    unloadView();
}

void karMGKAR::BaseChange()
{
    ui::WaitCursor busy;
    load();
    unloadView();
}

void karMGKAR::GridRefresh()
{
    KarSumCardFile::GridRefresh();
    const int size = settings().FontSizeKartoteka.toInt();
    if (size <= 0)
        return;
    QTableWidget* sums = sumBar()->sumGrid();
    QFont font = sums->font();
    font.setPointSize(size);
    sums->setFont(font);
    sums->viewport()->update();
}

void karMGKAR::setActive(bool active)
{
    if (active) {
        if (!RightsReadOnly())
            MenuPrintEnable(true);
        MenuFilterEnable(true);
    }
    KarSumCardFile::setActive(active);
}

void karMGKAR::cmdPopraw_Click()
{
    const int row = grid()->currentRow();
    if (row < 0)
        return;
    const vb::Variant product = DataSource()->value(row, stock::ColIndpro);
    if (product.isNull() || product.isEmpty() || viewText(product).isEmpty())
        return;
    ui::WaitCursor busy;
    if (!m_view) {
        QWidget* open = nullptr;
        if (FormFind(ViewName, open))
            m_view = open;
        else
            m_view = loadWindow(ViewName);
        if (!m_view)
            return;
    }
    pushRowToView();
    setWindowOwner(m_view, findLoadedWindow(MainWindowName));
    showInFront(m_view);
}

void karMGKAR::pushRowToView()
{
    const int row = grid()->currentRow();
    if (!m_view || row < 0)
        return;
    m_view->setProperty("KarParent", QVariant::fromValue<QObject*>(this));
    m_view->setProperty("Tag", TagPopraw);
    // The lot the view shows before: a change of it under the same product number would not
    // make the view read, so it is asked to read then.
    auto lotShown = [this] {
        QStringList key;
        for (const char* name : {"txtInddok", "txtNumer", "txtPozycja", "txtIndpro"})
            if (QLineEdit* box = viewField(m_view, name))
                key << box->text();
        return key;
    };
    const QStringList before = lotShown();
    for (const ViewField& f : ViewFields)
        if (QLineEdit* box = viewField(m_view, f.name))
            box->setText(viewText(DataSource()->value(row, f.column)));
    const QStringList after = lotShown();
    if (before != after && !before.isEmpty() && before.last() == after.last())
        callMember(m_view, "KarOdczyt", {TagPopraw});
}

void karMGKAR::currentRowMoved()
{
    if (m_view && m_view->isVisible())
        pushRowToView();
}

void karMGKAR::unloadView()
{
    if (m_view)
        discardWindow(m_view);
    m_view = nullptr;
}

void karMGKAR::closeEvent(QCloseEvent* event)
{
    unloadView();
    KarSumCardFile::closeEvent(event);
}

} // namespace zz
