// The document picker's body: the filter bar, the two lists, the register exclusion, the
// refresh rules and the pick that waits for the receiver's answer.
#include "documents/windows/daj_dokument.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/cardfile/quick_search_box.h"
#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/register_access.h"
#include "app/shell/band_bar.h"
#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "platform/dao/sql_quote.h"
#include "platform/ui/wait_cursor.h"

namespace zz {
namespace {

} // namespace

// A value counts as chosen only when it is not Null, Empty or Missing and its text is not empty.
// The null entry of a register box therefore counts as unchosen.
bool DajDokument::filled(const vb::Variant& v)
{
    return !v.isNull() && !v.isEmpty() && !v.isMissing() && !v.toString().isEmpty();
}

DajDokument::DajDokument(const Config& config, QWidget* parent)
    : KarPickerWindow(config.name, config.caption, config.regSection, config.entityCode, config.table,
                      config.keyField, parent),
      m_config(config)
{
    // The flag set has no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    cmbRejestr = new zan::ZanCombo(this);
    cmbRejestr->setObjectName(QStringLiteral("cmbRejestr"));
    cmbRejestr->setToolTip(config.registerLabel);
    cmbRejestr->setSlownik(config.slownik);
    // The null entry stands for no single register. registerCondition then limits the list to all
    // registers the box offers.
    if (config.allRegisters) {
        cmbRejestr->setCanBeNull(true);
        cmbRejestr->setNullString(QStringLiteral("... (wszystkie)"));
    }
    cmbDokum = new zan::ZanCombo(this);
    cmbDokum->setObjectName(QStringLiteral("cmbDokum"));
    cmbDokum->setToolTip(QStringLiteral("&Dokument"));
    cmbDokum->setCanBeNull(true);
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Na&zwa kontrahenta"));
    txtNumer = quickSearchBox(this, "txtNumer", QStringLiteral("Nu&mer dokum."));

    bandBar()->addBand(cmbRejestr, 600, 300, 2000);
    bandBar()->addBand(cmbDokum, 600, 300, 1000);
    // Each quick-search box filters the column the config names for it.
    addQuickText(txtNazwa, QStringLiteral("Nazwa kontrahenta = "), config.nameColumn);
    addQuickText(txtNumer, QStringLiteral("Numer = "), config.numberColumn);
    // The date box exists only when the config names a date column. Otherwise txtData stays null,
    // which the context conditions check.
    if (!config.dateColumn.isEmpty()) {
        txtData = new zan::ZanDate(this);
        txtData->setObjectName(config.dateBoxName);
        txtData->setToolTip(QStringLiteral("Da&ta wystaw."));
        bandBar()->addBand(txtData, 600, 300, 1200);
        // A date chosen in the calendar refreshes at once; a typed one waits for Wybierz.
        connect(txtData, &zan::ZanDate::Click, this, [this] {
            OdswiezRodzaje();
            KarRefresh(false);
        });
    }

    setColumns(config.captions, config.formats);
    setFilterFields(config.filterFields);
    setKeyField(config.keyField);
    if (!config.identity.isEmpty())
        DataSource()->setRowIdentity(config.identity);
    setDefaultOrder(config.defaultOrder);
    setResetOrder(config.resetOrder);
    setSpecialOrder(config.numberColumnIndex, config.numberOrder);
    setKartotekaFont(true);
    setContextKind(QStringLiteral("dajdok"));
    // These are rebuilt at every refresh: the register limit, the chosen kind as a quoted literal,
    // the date only when the box holds a real date, and then extraConditions.
    setContextConditions([this] {
        QString sql = registerCondition(m_config.registerColumn);
        const vb::Variant kind = cmbDokum->Value();
        if (filled(kind))
            sql += QStringLiteral(" AND ") + m_config.kindColumn + QStringLiteral(" = ") + dao::sqlQuote(kind.toString())
                   + QLatin1Char(' ');
        if (txtData) {
            const vb::Variant date = txtData->Value();
            if (date.isDate())
                sql += QStringLiteral(" AND ") + m_config.dateColumn + QStringLiteral(" = ")
                       + dao::sqlDate(date.toDate()) + QLatin1Char(' ');
        }
        sql += extraConditions();
        return sql;
    });

    // The lines list is a second data source and grid. The main grid is moved into a vertical
    // splitter inserted at the grid's old layout index, sized 3 to 2 between documents and lines.
    dataPoz = new KarDataSource(this);
    dataPoz->setObjectName(QStringLiteral("dataPoz"));
    gridPoz = new KarGrid(dataPoz, this);
    gridPoz->setObjectName(QStringLiteral("gridPoz"));
    gridPoz->gridModel()->setCaptions(config.lineCaptions);
    gridPoz->gridModel()->setNumberFormats(config.lineFormats);
    const int at = mainLayout()->indexOf(grid());
    mainLayout()->removeWidget(grid());
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("CoolOkno"));
    split->addWidget(grid());
    split->addWidget(gridPoz);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    mainLayout()->insertWidget(at, split, 1);

    // A new register re-applies the VAT columns (errors ignored), reloads the kinds offered for
    // it, and only then refreshes the list.
    connect(cmbRejestr, &zan::ZanListBase::Click, this, [this] {
        runIgnoringErrors([this] { UstawKolumnyVAT(); });
        OdswiezRodzaje();
        KarRefresh(false);
    });
    connect(cmbDokum, &zan::ZanListBase::Click, this, [this] {
        OdswiezRodzaje();
        KarRefresh(false);
    });
    // A double-click on a line picks the current document with the option "pozycje".
    connect(gridPoz, &QAbstractItemView::doubleClicked, this, [this] { WpiszDokument(QStringLiteral("pozycje")); });
}

void DajDokument::load()
{
    // The register box is filled before KarLoad because the context conditions read its keys.
    // m_loading lets KarRefresh skip the first fill unless fillsAtLoad allows it.
    setBaseQuery(listSelect());
    registerWindow(this);
    fillRegisters();
    if (BaseConnected())
        cmbDokum->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
    m_loading = true;
    KarLoad();
    m_loading = false;
    // After the remembered column layout, which must not show what the rules hide.
    runIgnoringErrors([this] { UstawKolumnyVAT(); });
}

void DajDokument::fillRegisters()
{
    if (!BaseConnected())
        return;
    // Click is blocked while the SQL is set and SqlExclude runs, so filling the box triggers no
    // refresh. An error from SqlExclude is ignored and Click is still unblocked.
    cmbRejestr->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
    cmbRejestr->setBlockClick(true);
    cmbRejestr->setSQL(m_config.registerSql);
    runIgnoringErrors([this] { SqlExclude(*cmbRejestr, m_config.registerTable, m_config.registerKey); });
    cmbRejestr->setBlockClick(false);
}

// Repeats load's steps for a new database, under a wait cursor, with m_loading set around the base
// class's reload.
void DajDokument::BaseChange()
{
    ui::WaitCursor busy;
    fillRegisters();
    if (BaseConnected())
        cmbDokum->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
    m_loading = true;
    KarListWindow::BaseChange();
    m_loading = false;
    runIgnoringErrors([this] { UstawKolumnyVAT(); });
}

// Gives 0 when no register is chosen. Otherwise the value passes through a double, so 3.0 gives 3.
qint64 DajDokument::registerKey() const
{
    const vb::Variant v = cmbRejestr->Value();
    return filled(v) ? qint64(v.toDouble()) : 0;
}

// Compares keys as integer text. A chosen key the box does not offer gives " AND 1 = 0 ". With
// none chosen, offered keys 1 and 2 give " AND col IN (1, 2) ", and no offered key gives " AND 1 =
// 0 ".
QString DajDokument::registerCondition(const QString& column) const
{
    const vb::Variant chosen = cmbRejestr->Value();
    QStringList offered;
    for (const vb::Variant& key : cmbRejestr->keys())
        if (filled(key))
            offered << QString::number(qint64(key.toDouble()));
    if (filled(chosen)) {
        const QString key = QString::number(qint64(chosen.toDouble()));
        // Only a register the box offers: one hidden from the user lists nothing.
        if (offered.contains(key))
            return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + key + QLatin1Char(' ');
        return QStringLiteral(" AND 1 = 0 ");
    }
    if (offered.isEmpty())
        return QStringLiteral(" AND 1 = 0 ");
    return QStringLiteral(" AND ") + column + QStringLiteral(" IN (") + offered.join(QStringLiteral(", "))
           + QStringLiteral(") ");
}

void DajDokument::OdswiezRodzaje()
{
    runIgnoringErrors([this] {
        // The earlier block state is restored rather than cleared, so a caller that had blocked
        // Click keeps it blocked. With no register chosen, the kinds are read for key 0.
        const bool block = cmbDokum->BlockClick();
        cmbDokum->setBlockClick(true);
        cmbDokum->setSQL(kindsSql(registerKey()));
        cmbDokum->Refresh();
        cmbDokum->setBlockClick(block);
    });
}

bool DajDokument::KarRefresh(bool useFilter, const KarConditions& where, const KarConditions& having,
                             const QString& opisFiltr, const QString& nazwaFiltr)
{
    // The refresh is skipped during load unless fillsAtLoad allows it. It is also skipped for a
    // chosen register key of zero or below when stopsWithoutKey holds. Both skips return false.
    if (m_loading && !fillsAtLoad())
        return false;
    const vb::Variant chosen = cmbRejestr->Value();
    if (stopsWithoutKey() && filled(chosen) && chosen.toDouble() <= 0)
        return false;
    return KarPickerWindow::KarRefresh(useFilter, where, having, opisFiltr, nazwaFiltr);
}

void DajDokument::GridRefresh()
{
    KarPickerWindow::GridRefresh();
    // The line grid takes the card-file font size from the settings. A size of zero or below
    // leaves the grid's font as it is.
    const int size = settings().FontSizeKartoteka.toInt();
    if (size <= 0 || !gridPoz)
        return;
    QFont font = gridPoz->font();
    font.setPointSize(size);
    gridPoz->setFont(font);
    gridPoz->horizontalHeader()->setFont(font);
    gridPoz->viewport()->update();
}

vb::Variant DajDokument::rowValue(long row, const QString& name) const
{
    KarDataSource* source = DataSource();
    const int column = source->fieldIndex(name);
    // An out-of-range row or an unknown field gives an empty Variant.
    if (row < 0 || row >= source->RecordCount() || column < 0)
        return {};
    return source->value(row, column);
}

void DajDokument::afterRefresh()
{
    PozRefresh();
}

void DajDokument::currentRowMoved()
{
    PozRefresh();
}

void DajDokument::PozRefresh()
{
    if (!gridPoz)
        return;
    ui::WaitCursor busy;
    try {
        const long row = grid()->currentRow();
        // With no current row, or an empty linesSql, the lines grid is cleared.
        const QString sql = row < 0 ? QString() : linesSql(row);
        if (sql.isEmpty()) {
            dataPoz->clear();
        } else {
            const int order = sql.lastIndexOf(QStringLiteral(" ORDER BY "), -1, Qt::CaseInsensitive);
            // The SQL is split at its last " ORDER BY " (10 characters) into the record source and
            // its order.
            dataPoz->setRecordSource(sql.left(order), sql.mid(order + 10));
            dataPoz->Refresh();
        }
    } catch (...) {
        ErrorShow(caption() + QStringLiteral(":PozRefresh"));
    }
    // Runs after both outcomes, including after an error was shown.
    runIgnoringErrors([this] { afterLines(); });
}

bool DajDokument::pick(const QString& opcja)
{
    const long row = grid()->currentRow();
    // A pick needs a valid current row and a parent window to receive it.
    if (row < 0 || row >= DataSource()->RecordCount() || !oknoParent())
        return false;
    dao::Recordset header;
    dao::Recordset lines;
    bool taken = false;
    try {
        if (openDocument(row, header, lines)) {
            const QByteArray member = QByteArrayLiteral("Wpisz") + entityCode().toLatin1();
            // Calls the parent's member named "Wpisz" plus the entity code with header, lines and
            // option. The pick counts as taken only when that call's answer says so. Any exception
            // counts as not taken.
            taken = askMember(oknoParent(), member.constData(),
                              {QVariant::fromValue(header), QVariant::fromValue(lines), opcja});
        }
    } catch (...) {
        taken = false;
    }
    // Both recordsets are closed whatever the outcome, lines before header, each guarded on its
    // own so one failure does not skip the other.
    runIgnoringErrors([&] {
        if (!lines.isNothing() && lines.isOpen())
            lines.Close();
    });
    runIgnoringErrors([&] {
        if (!header.isNothing() && header.isOpen())
            header.Close();
    });
    return taken;
}

bool DajDokument::wpiszWybrany(const vb::Variant& key)
{
    // The current row is picked instead of the key, with the option "dokument".
    Q_UNUSED(key);
    return pick(QStringLiteral("dokument"));
}

void DajDokument::WpiszDokument(const QString& opcja)
{
    const long row = grid()->currentRow();
    // Without a valid row, finishPick is not called at all.
    if (row < 0 || row >= DataSource()->RecordCount())
        return;
    ui::WaitCursor busy;
    finishPick(pick(opcja));
}

bool DajDokument::handleKey(QKeyEvent* event)
{
    // The keypad modifier is dropped so keypad arrows count too. Alt+Right moves focus to the list
    // and Alt+Left to the register box; other keys go to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && event->key() == Qt::Key_Right) {
        grid()->setFocus();
        return true;
    }
    if (mods == Qt::AltModifier && event->key() == Qt::Key_Left) {
        cmbRejestr->setFocus();
        return true;
    }
    return KarPickerWindow::handleKey(event);
}

} // namespace zz
