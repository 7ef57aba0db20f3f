// The stocktaking sheet window: the list's declaration, the sheet choice, editing in place
// with its checks, adding and deleting lines, and the wizard and loading commands.
#include "stocktaking/windows/kar_mgrem.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/cardfile/quick_search_box.h"
#include "app/cardfile/sum_bar.h"
#include "app/database/base_connection.h"
#include "app/database/user_rights.h"
#include "app/shell/band_bar.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "platform/dao/sql_quote.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/dates.h"
#include "platform/vb/functions.h"
#include "stock/register_record.h"
#include "stock/working_context.h"
#include "stocktaking/sheet_lines.h"
#include "stocktaking/windows/kre_arkusz.h"

namespace zz {

namespace {

// Used both as the list's two titles and as the prefix of every label passed to ErrorShow, so a
// failure reads like "Arkusze spisowe:RejestrChange".
const QString SheetsCaption = QStringLiteral("Arkusze spisowe");

// Shown when an opening-balance line is to be edited or added while its sheet has no date.
// Answering Yes opens the sheet wizard with its save option preselected.
const QString PytanieOParametry = QStringLiteral(
    "Przed wprowadzeniem bilansu otwarcia wymagane jest wprowadzenie parametrów bilansu. Chcesz wprowadzić parametry "
    "teraz?");

// Said when a line is to be added or deleted while the list shows every sheet.
const QString WybierzArkusz = QStringLiteral("Wybierz arkusz spisowy i spróbuj ponownie.");

// Applies the VB numeric test to the raw cell text. checkEdit runs it on both the quantity and the
// price of the line, so a value it rejects, such as "abc", stops the edit.
bool isNumber(const QString& text)
{
    return vb::IsNumeric(vb::Variant(text));
}

} // namespace

// Builds the sheet-lines list. A sheet picker and four quick-search boxes narrow the query, and
// only quantity, price and remarks can be edited in the grid. The constructor ends with
// BaseChange, so the sheet list, the rights and the rows are loaded before the window is first
// shown.
karMGREM::karMGREM(QWidget* parent)
    : KarSumCardFile(QStringLiteral("karMGREM"), SheetsCaption, SheetsCaption, parent)
{
    cmbArkusz = new zan::ZanCombo(this);
    cmbArkusz->setObjectName(QStringLiteral("cmbArkusz"));
    cmbArkusz->setToolTip(QStringLiteral("Nazwa arkusza"));
    cmdArkusz = new QPushButton(QStringLiteral("..."), this);
    cmdArkusz->setObjectName(QStringLiteral("cmdArkusz"));
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa towaru"));
    txtNrkatal = quickSearchBox(this, "txtNrkatal", QStringLiteral("Nr katalogowy"));
    txtUwagi = quickSearchBox(this, "txtUwagi", QStringLiteral("Uwagi"));

    // The "WHERE 1=1 " tail lets the quick conditions and the register condition each be appended
    // as " AND ...". The ten columns here, the captions, the filter fields and the sums select
    // share one order, and the Col* constants index into it, so a change to one needs the same
    // change in all of them.
    setBaseQuery(QStringLiteral("SELECT mgrem.Pozycja, mgrem.indpro, mgrem.Symbol, mgrem.Numkat, mgrem.Nazwa, "
                                "mgrem.Ilosc, mgrem.Indjed, mgrem.cenazak, mgrem.WartNetto, mgrem.uwagi FROM mgrem "
                                "WHERE 1=1 "));
    setColumns({QStringLiteral("Pozycja"), QStringLiteral("Nr produktu"), QStringLiteral("Symbol"),
                QStringLiteral("Numer katalogowy"), QStringLiteral("Nazwa towaru"), QStringLiteral("Ilość"),
                QStringLiteral("Jm."), QStringLiteral("Cena zakupu"), QStringLiteral("Wartość netto"),
                QStringLiteral("Uwagi")},
               {QString(), QString(), QString(), QString(), QString(), QStringLiteral("General Number"), QString(),
                QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00"), QString()});
    setFilterFields(sheetLineFilterFields());
    setKeyField(QStringLiteral("Pozycja"));
    // Sort numbers are 1-based column positions. "5, 7" orders by product name, then by unit, and
    // a reset goes back to the name alone.
    setDefaultOrder(QStringLiteral("5, 7"));
    setResetOrder(QStringLiteral("5"));
    setContextKind(QStringLiteral("pozycje"));
    // Mirrors the ten list columns with nulls, so each sum lands under its own column. The
    // quantity total is rounded to three places; the net value is summed as stored.
    setSumsSelect(QStringLiteral("SELECT null, null, null, null, null, Round(sum(mgrem.Ilosc),3), null, null, "
                                 "sum(mgrem.WartNetto), null FROM mgrem WHERE 1=1 "));
    // The sheet's number reaches the query as a quoted literal (its key search).
    addQuickList(cmbArkusz, QStringLiteral("Nazwa spisu = "), QStringLiteral("mgrem.Numer"));
    // Wide enough for a sheet's name ("Remanent początkowy") until the user drags it.
    bandBar()->setBandWidth(0, 3000);
    // The "..." button that opens the sheet wizard gets a fixed band of 300.
    bandBar()->addBand(cmdArkusz, 300, 300, 300);
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("mgrem.symbol"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa = "), QStringLiteral("mgrem.nazwa"));
    addQuickText(txtNrkatal, QStringLiteral("Nr katalogowy = "), QStringLiteral("mgrem.numkat"));
    addQuickText(txtUwagi, QStringLiteral("Uwagi = "), QStringLiteral("mgrem.uwagi"));
    // Evaluated on each query, so the list follows the current register; register 7, for example,
    // adds " AND mgrem.indrmg = 7 ".
    setContextConditions([]() -> QString {
        return QStringLiteral(" AND mgrem.indrmg = ") + QString::number(RejestrId()) + QLatin1Char(' ');
    });

    // The buttons: no "Popraw" (lines are edited in the list), "Wczytaj" after "Nowy".
    delete button(QStringLiteral("cmdPopraw"));
    // Wczytaj is inserted right after Nowy in the same button row. It starts disabled until
    // applyRights finds both the rights and a registered maker for its dialog.
    QPushButton* nowy = button(QStringLiteral("cmdNowy"));
    m_cmdWczytaj = new QPushButton(QStringLiteral("&Wczytaj"), nowy->parentWidget());
    m_cmdWczytaj->setObjectName(QStringLiteral("cmdWczytaj"));
    m_cmdWczytaj->setEnabled(false);
    if (auto* row = qobject_cast<QBoxLayout*>(nowy->parentWidget()->layout()))
        row->insertWidget(row->indexOf(nowy) + 1, m_cmdWczytaj);
    connect(m_cmdWczytaj, &QPushButton::clicked, this, &karMGREM::cmdWczytaj_Click);
    connect(cmdArkusz, &QPushButton::clicked, this, &karMGREM::cmdArkusz_Click);

    // Edits pass through two steps. checkEdit validates the text, builds m_pending and, on the
    // opening-balance sheet, already writes the line. writeEdit then stores the line and refreshes
    // the sums, relying on the state checkEdit left behind.
    grid()->setEditableColumns(
        {ColIlosc, ColCena, ColUwagi},
        [this](int row, int column, const QString& text) { return checkEdit(row, column, text); },
        [this](int row, int column, const QString& text) { return writeEdit(row, column, text); });
    // Keeps the cursor on editable cells: each move of the current cell is passed through
    // editColumn, and the cursor is moved again if the target is read-only.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (!current.isValid())
                    return;
                const int to = editColumn(previous.isValid() ? previous.column() : 0, current.column());
                if (to != current.column())
                    grid()->setCurrentIndex(current.sibling(current.row(), to));
            });

    registerWindow(this);
    // Loads the sheets, rows and rights for the current database as part of construction.
    BaseChange();
}

// Filter fields in the same order and with the same columns as the list query, typed so the filter
// compares numbers as numbers and text as text.
QList<KarField> sheetLineFilterFields()
{
    return {{QStringLiteral("mgrem.Pozycja"), KarFieldType::Number},
            {QStringLiteral("mgrem.indpro"), KarFieldType::Number},
            {QStringLiteral("mgrem.Symbol"), KarFieldType::Text},
            {QStringLiteral("mgrem.Numkat"), KarFieldType::Text},
            {QStringLiteral("mgrem.Nazwa"), KarFieldType::Text},
            {QStringLiteral("mgrem.Ilosc"), KarFieldType::Number},
            {QStringLiteral("mgrem.Indjed"), KarFieldType::Text},
            {QStringLiteral("mgrem.cenazak"), KarFieldType::Number},
            {QStringLiteral("mgrem.WartNetto"), KarFieldType::Number},
            {QStringLiteral("mgrem.uwagi"), KarFieldType::Text}};
}

// Maps a move from column from to column to onto the nearest editable column in the direction of
// travel. Anything left of quantity goes to quantity. The unit goes to price when coming from the
// left and back to quantity when coming from the right. The net value goes to remarks from the
// left and to price from the right. Other targets are kept.
int karMGREM::editColumn(int from, int to)
{
    if (to < ColIlosc)
        return ColIlosc;
    if (to == ColJm)
        return from < ColJm ? ColCena : ColIlosc;
    if (to == ColWartosc)
        return from < ColWartosc ? ColUwagi : ColCena;
    return to;
}

// A Null or Empty picker value gives an empty string, which every caller reads as "no sheet
// chosen", that is, the list showing every sheet.
QString karMGREM::chosenSheet() const
{
    const vb::Variant v = cmbArkusz->Value();
    return v.isNull() || v.type() == vb::VarType::Empty ? QString() : v.toString();
}

// Every write path (buttons, wizard, cell edits, lines added from the picker) checks this before
// touching the database.
bool karMGREM::listReadOnly() const
{
    // Without a register nothing may be written.
    return RightsReadOnly(QStringLiteral("swrmg"), RejestrId());
}

void karMGREM::setSheetQuery()
{
    // Offers only the current register's sheets, ordered by the numeric value of the number and
    // then by name, so "10" follows "9" rather than "1".
    cmbArkusz->setSQL(QStringLiteral("SELECT Numer, Nazwa FROM mgrea WHERE indrmg = ") + QString::number(RejestrId())
                      + QStringLiteral(" Order BY Val(Numer), Nazwa"));
}

void karMGREM::applyRights()
{
    const bool readOnly = listReadOnly();
    cmdArkusz->setEnabled(!readOnly);
    button(QStringLiteral("cmdNowy"))->setEnabled(!readOnly);
    button(QStringLiteral("cmdUsun"))->setEnabled(!readOnly);
    // The loading dialog comes alive once its maker is registered.
    m_cmdWczytaj->setEnabled(!readOnly && hasWindowMaker(QStringLiteral("dlgWczytajRem")));
    // Columns also stay locked while no sheet is chosen, because an edited line needs a sheet to
    // be written to.
    grid()->setColumnsLocked(readOnly || chosenSheet().isEmpty());
}

void karMGREM::BaseChange()
{
    ui::WaitCursor busy;
    try {
        // The picker's query is rebuilt first so it reads from the newly connected database. A
        // failure here is reported, yet the base reload and the rights below still run.
        setSheetQuery();
        if (BaseConnected()) {
            dao::Database& db = BaseDb();
            stock::AktualMGREM(db, RejestrId());
        }
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":Form_Load"));
    }
    // The base reload runs after AktualMGREM, so the rows it loads reflect that call.
    KarSumCardFile::BaseChange();
    cmbArkusz->setBlockClick(false);
    applyRights();
}

void karMGREM::RejestrChange()
{
    try {
        // The picker is re-queried for the new register. The list is reloaded without forcing, and
        // the rights are re-read because they depend on the register.
        setSheetQuery();
        cmbArkusz->Refresh();
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":RejestrChange"));
    }
    KarRefresh(false);
    applyRights();
}

void karMGREM::closeEvent(QCloseEvent* event)
{
    // Only once the base has accepted the close is the product picker unloaded, and only if this
    // list opened it. A picker serving another window stays open.
    KarSumCardFile::closeEvent(event);
    if (!event->isAccepted())
        return;
    QWidget* picker = findLoadedWindow(QStringLiteral("dajSWPRO"));
    auto* contract = dynamic_cast<KarPickerContract*>(picker);
    if (contract && contract->oknoParent() == this)
        unloadWindow(picker);
}

// Reads the chosen sheet's date from its header, with the register and the sheet number bound as
// parameters. Without a chosen sheet or a connection, the previous date is kept.
void karMGREM::readSheetDate()
{
    const QString sheet = chosenSheet();
    if (sheet.isEmpty() || !BaseConnected())
        return;
    try {
        dao::Recordset rs = BaseDb().OpenRecordset(
            QStringLiteral("SELECT Data FROM mgrea WHERE indrmg = ? And Numer = ?"), dao::RecordsetType::Snapshot,
            dao::dbReadOnly, {vb::Variant(RejestrId()), vb::Variant(sheet)});
        // Without a header the date read before stays.
        if (!rs.Eof()) {
            const vb::Variant date = rs.Fields(0).Value();
            // An Empty date is stored as Null, so m_sheetDate.isNull() is the single "no date"
            // test used by checkEdit and cmdNowy_Click.
            m_sheetDate = date.type() == vb::VarType::Empty ? vb::Variant::null() : date;
        }
        rs.Close();
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":DataArkusza"));
    }
}

void karMGREM::afterRefresh()
{
    // The date is re-read on every reload, so choosing another sheet in the picker brings that
    // sheet's date.
    readSheetDate();
    KarSumCardFile::afterRefresh();
    // applyRights dereferences the Wczytaj button; the check keeps it from running while the
    // button is still null.
    if (m_cmdWczytaj)
        applyRights();
}

// Null and Empty both become empty text, which the number test then rejects.
QString karMGREM::cellText(int row, int column) const
{
    const vb::Variant v = DataSource()->value(row, column);
    if (v.isNull() || v.type() == vb::VarType::Empty)
        return {};
    return v.toString();
}

// Runs before a cell's new text is accepted and builds the whole line from that text plus the
// row's other cells; returning false rejects the edit. Editing the price to "12,5" on a line with
// quantity "3" tests both "3" and "12,5". If the quantity were "x", the message would name "x".
bool karMGREM::checkEdit(int row, int column, const QString& text)
{
    // Cleared first, so a true left by an earlier opening-balance edit cannot make writeEdit skip
    // this line's write.
    m_written = false;
    try {
        const QString quantity = column == ColIlosc ? text : cellText(row, ColIlosc);
        const QString price = column == ColCena ? text : cellText(row, ColCena);
        // Whatever cell was edited, both numbers of the line must be numbers.
        const QString wrong = !isNumber(quantity) ? quantity : !isNumber(price) ? price : QString();
        if (!isNumber(quantity) || !isNumber(price)) {
            ui::MsgBox(QStringLiteral("Błędna wartość pola: ") + wrong
                           + QStringLiteral(" - wprowadź liczbę, znakiem separującym część dziesiętną jest przecinek."),
                       ui::vbInformation);
            grid()->setFocus();
            return false;
        }
        const QString sheet = chosenSheet();
        // Rejected without a message; the columns are locked in this state anyway.
        if (sheet.isEmpty())
            return false;
        if (listReadOnly()) {
            ui::MsgBox(stock::BrakUprawnienKomunikat, ui::vbInformation);
            return false;
        }
        stock::SheetLineEdit edit;
        edit.registerId = RejestrId();
        edit.sheet = sheet;
        edit.position = int(DataSource()->value(row, ColPozycja).toLong());
        // A line without a product number is sent with product 0.
        edit.productId = int(vb::Nz(DataSource()->value(row, ColIndpro), 0).toLong());
        // The quantity goes through CDbl into a decimal quantity, and the price through CCur into
        // currency, so the comma-decimal text checked above is what gets stored.
        edit.quantity = stock::Quantity::ofDecimal(vb::CDbl(vb::Variant(quantity)).toDouble());
        edit.price = vb::CCur(vb::Variant(price)).toCurrency();
        edit.remarks = column == ColUwagi ? text : cellText(row, ColUwagi);
        if (sheet == stock::ArkuszBO) {
            // The lot of an opening-balance line takes the sheet's date: none yet, no lot.
            if (m_sheetDate.isNull()) {
                askOpeningParameters();
                return false;
            }
            edit.date = m_sheetDate.toDate();
            dao::Database& db = BaseDb();
            dao::Workspace& ws = BaseWs();
            // The line is written with its lot in one transaction.
            if (!stock::WpiszBO(ws, db, edit))
                return false;
            // Tells writeEdit that this line is already stored.
            m_written = true;
        }
        // Kept for writeEdit, which takes no line data of its own.
        m_pending = edit;
        return true;
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":gridMGREM_BeforeColUpdate"));
        return false;
    }
}

// Stores the line checkEdit prepared unless it was already written there. The sums are re-run only
// while the bar is shown, then OdswiezKarMGKAR is called so the stock-card list is refreshed as
// well.
bool karMGREM::writeEdit(int, int, const QString&)
{
    try {
        if (!m_written) {
            dao::Database& db = BaseDb();
            stock::ZapiszPozycjeRem(db, m_pending);
        }
        if (sumShown())
            GridSumExecute(sumsQuery(), *grid(), *sumBar());
        OdswiezKarMGKAR();
        return true;
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":gridMGREM_AfterColUpdate"));
        return false;
    }
}

void karMGREM::askOpeningParameters()
{
    // Declining just returns; the caller has already refused the edit or the new line.
    if (ui::MsgBox(PytanieOParametry, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    showWizard(true);
}

// With modify set, the wizard opens with its save option preselected.
void karMGREM::showWizard(bool modify)
{
    try {
        QWidget* w = loadWindow(QStringLiteral("kreArkusz"));
        auto* wizard = qobject_cast<kreArkusz*>(w);
        // A loaded window that is not the wizard is discarded rather than left loaded.
        if (!wizard) {
            if (w)
                discardWindow(w);
            return;
        }
        if (modify)
            wizard->opZapisz->setChecked(true);
        // Re-parented as a dialog of the main window so it stays in front of it while exec runs.
        if (QWidget* main = findLoadedWindow(MainWindowName))
            wizard->setParent(main, wizard->windowFlags() | Qt::Dialog);
        // The wizard may be destroyed during exec; the guard stops a dangling pointer from being
        // unloaded.
        QPointer<kreArkusz> guard(wizard);
        wizard->exec();
        if (guard)
            unloadWindow(guard);
        // The sheet's date is read again after the wizard closes, so the next edit or new line
        // sees the current header.
        readSheetDate();
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":cmdArkusz_Click"));
    }
}

void karMGREM::cmdArkusz_Click()
{
    if (listReadOnly())
        return;
    showWizard(false);
}

void karMGREM::cmdWczytaj_Click()
{
    // Without a registered maker for the dialog, the click does nothing, matching the disabled
    // button.
    if (listReadOnly() || !hasWindowMaker(QStringLiteral("dlgWczytajRem")))
        return;
    try {
        QWidget* w = loadWindow(QStringLiteral("dlgWczytajRem"));
        if (!w)
            return;
        // The dialog receives the chosen sheet number, or an empty string when every sheet is
        // shown.
        w->setProperty("aktArkusz", chosenSheet());
        showWindowModal(w, findLoadedWindow(MainWindowName));
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":cmdWczytaj_Click"));
    }
}

void karMGREM::cmdNowy_Click()
{
    if (listReadOnly())
        return;
    ui::WaitCursor busy;
    if (chosenSheet().isEmpty()) {
        ui::MsgBox(WybierzArkusz, ui::vbInformation);
        return;
    }
    // An opening-balance sheet without a date cannot give its lines a lot, so parameters are asked
    // for instead of opening the picker.
    if (chosenSheet() == stock::ArkuszBO && m_sheetDate.isNull()) {
        askOpeningParameters();
        return;
    }
    try {
        QWidget* picker = nullptr;
        // An already loaded picker is reused rather than opened a second time.
        if (!FormFind(QStringLiteral("dajSWPRO"), picker))
            picker = loadWindow(QStringLiteral("dajSWPRO"));
        auto* contract = dynamic_cast<KarPickerContract*>(picker);
        if (!contract)
            return;
        // Records this list as the picker's owner, which closeEvent later checks before unloading
        // the picker.
        contract->setOknoParent(this);
        setWindowOwner(picker, findLoadedWindow(MainWindowName));
        showInFront(picker);
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":cmdNowy_Click"));
    }
}

void karMGREM::WpiszSWPRO(const dao::Recordset& product)
{
    const QString sheet = chosenSheet();
    // Checked again because the sheet or the rights may have changed while the picker was open.
    if (sheet.isEmpty() || listReadOnly())
        return;
    int position = 0;
    try {
        dao::Recordset rs = product;
        dao::Database& db = BaseDb();
        // Taken before the insert so the same number can be used to find the new row in the grid.
        position = stock::NastepnaPozycjaRem(db, RejestrId(), sheet);
        // A new line counts nothing yet: quantity, price and value 0, so that its first
        // edit passes the number check.
        db.Execute(QStringLiteral("INSERT INTO mgrem (Indrmg, Pozycja, Numer, Inddok, Data, Indpro, Symbol, Numkat, "
                                  "Nazwa, Indjed, Ilosc, Cenazak, WartNetto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, "
                                  "0, 0)"),
                   dao::dbFailOnError,
                   {vb::Variant(RejestrId()), vb::Variant(position), vb::Variant(sheet),
                    vb::Variant(sheet == stock::ArkuszBO ? QStringLiteral("BO") : QStringLiteral("AS")),
                    vb::Variant(vb::today()), rs.value(QStringLiteral("Indpro")), rs.value(QStringLiteral("Symbol")),
                    rs.value(QStringLiteral("Numkat")), rs.value(QStringLiteral("Nazwa")),
                    rs.value(QStringLiteral("Indjed"))});
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":WpiszSWPRO"));
        return;
    }
    // On failure the function has already returned, so a refresh never looks for a row that was
    // not inserted.
    KarRefreshRow(QStringLiteral("Nowy"), QVariant(position));
    activateWindow();
    grid()->setFocus();
    // The cursor is put on the quantity of the new row, the first value the user types.
    const int row = grid()->currentRow();
    if (row >= 0)
        grid()->setCurrentIndex(grid()->gridModel()->index(row, ColIlosc));
}

void karMGREM::cmdUsun_Click()
{
    if (listReadOnly())
        return;
    const QString sheet = chosenSheet();
    if (sheet.isEmpty()) {
        ui::MsgBox(WybierzArkusz, ui::vbInformation);
        return;
    }
    // With no current row there is nothing to delete.
    const int row = grid()->currentRow();
    if (row < 0)
        return;
    try {
        const int position = int(DataSource()->value(row, ColPozycja).toLong());
        dao::Database& db = BaseDb();
        if (!stock::MoznaUsunacPozRem(db, RejestrId(), sheet, position, SheetsCaption))
            return;
        if (ui::MsgBox(QStringLiteral("Pozycja: ") + cellText(row, ColNazwa)
                           + QStringLiteral(" zostanie usunięta z arkusza spisowego. Usunąć pozycje arkusza "
                                            "spisowego?"),
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Komunikat"))
            != ui::vbYes)
            return;
        // The row to land on is taken before deleting, since the deleted row's neighbours are read
        // from the current data. The row below is preferred, then the row above. Deleting row 4 of
        // 5 lands on row 3, and deleting the only row leaves next empty.
        vb::Variant next;
        if (row + 1 < DataSource()->RecordCount())
            next = DataSource()->value(row + 1, ColPozycja);
        else if (row > 0)
            next = DataSource()->value(row - 1, ColPozycja);
        dao::Workspace& ws = BaseWs();
        // Deletion may still refuse here; the list is refreshed only after it succeeds.
        if (!stock::UsunPozycjeRem(ws, db, RejestrId(), sheet, position, SheetsCaption))
            return;
        KarRefreshRow(QStringLiteral("Usun"), QVariant(next.toString()));
    } catch (...) {
        ErrorShow(SheetsCaption + QStringLiteral(":UsunClick"));
    }
}

} // namespace zz
