/*
 * Builds a list window with a band bar of quick search fields and buttons above a KarGrid over a
 * KarDataSource. It also drives reloading, ordering and deleting, and a linked editor window.
 * KarLoad prepares the bands, the order and the quick lists, then runs the first KarRefresh. Each
 * KarRefresh rebuilds m_query's search and filter, reloads the source while keeping the column
 * layout, and makes row 0 current. A move of the current row switches an open editor to that row's
 * record through currentRowMoved, guarded by m_placingFirstRow and m_following. Keys reach
 * handleKey and handleGridKey through event() and the event filters.
 */
#include "app/cardfile/kar_list_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/cardfile/grid_context_menu.h"
#include "app/cardfile/grid_rows.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_editor_window.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/cardfile/sql_order.h"
#include "app/database/user_rights.h"
#include "app/shell/band_bar.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/layout_persistence.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_list_base.h"
#include "platform/dao/dao_error.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/twips.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

KarListWindow::KarListWindow(const QString& name, const QString& caption, const QString& regSection, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_regSection(regSection)
{
    m_query.setSection(regSection);
    setObjectName(name);
    setWindowTitle(caption);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_bar = new BandBar(this);
    m_bar->setObjectName(QStringLiteral("CoolBar"));
    m_layout->addWidget(m_bar);
    m_source = new KarDataSource(this);
    m_source->setObjectName(QStringLiteral("DataSource"));
    m_grid = new KarGrid(m_source, this);
    m_layout->addWidget(m_grid, 1);
    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(2, 2, 2, 2);

    connect(m_grid, &KarGrid::headClick, this, &KarListWindow::headerClicked);
    connect(m_grid, &KarGrid::rightButtonReleased, this, &KarListWindow::showContextMenu);
    connect(m_grid, &KarGrid::markPressed, this, [this](int y) { GridMarkRow(*m_grid, y); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { gridDoubleClicked(); });
    // Row changes made by placeFirstRow during a reload are not passed on to the editor. All other
    // moves are, including making the current row current again.
    const auto follow = [this] {
        if (!m_placingFirstRow)
            currentRowMoved();
    };
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, follow);
    connect(m_grid, &KarGrid::currentRowSetAgain, this, follow);
    // The grid's keys pass through eventFilter, so F4, Delete, F5 and Ctrl+Enter are handled
    // before the grid sees them.
    m_grid->installEventFilter(this);
}

KarListWindow::~KarListWindow()
{
    // An editor still loaded is discarded with the list.
    unloadEditor();
}

QPushButton* KarListWindow::button(const QString& name) const
{
    return m_buttons->findChild<QPushButton*>(name);
}

int KarListWindow::buttonsWidth() const
{
    return m_buttons->sizeHint().width();
}

void KarListWindow::addButton(const QString& name, const QString& caption, std::function<void()> action)
{
    auto* b = new QPushButton(caption, m_buttons);
    b->setObjectName(name);
    m_buttons->layout()->addWidget(b);
    // The action is copied into the connection and runs on each click.
    connect(b, &QPushButton::clicked, this, [action] { action(); });
}

void KarListWindow::setColumns(const QStringList& captions, const QStringList& numberFormats)
{
    m_captions = captions;
    m_grid->gridModel()->setCaptions(captions);
    m_grid->gridModel()->setNumberFormats(numberFormats);
}

void KarListWindow::setKeyField(const QString& field)
{
    m_keyField = field;
    m_source->setRowIdentity({field});
}

void KarListWindow::setFilterFields(const QList<KarField>& fields)
{
    registerSectionFields(m_regSection, fields);
}

void KarListWindow::setSpecialOrder(int column, const QString& descendingText)
{
    m_specialCol = column;
    m_specialOrder = descendingText;
}

void KarListWindow::addQuickText(QLineEdit* box, const QString& label, ColumnChoice columnFor)
{
    QuickField f;
    f.text = box;
    f.label = label;
    f.columnFor = std::move(columnFor);
    m_quick << f;
    m_bar->addBand(box, 600, 300, 1500);
    // Pressing Enter in a quick field reloads without the saved filter, with the quick search
    // alone.
    connect(box, &QLineEdit::returnPressed, this, [this] { KarRefresh(false); });
}

void KarListWindow::addQuickText(QLineEdit* box, const QString& label, const QString& column)
{
    // The fixed column and label are returned whatever was typed.
    addQuickText(box, label, [column, label](const QString&) { return std::make_pair(column, label); });
}

void KarListWindow::addQuickText(QLineEdit* box, const QString& label, const QStringList& columns)
{
    addQuickText(box, label, ColumnChoice());
    // The list of columns is stored on the entry just added. addQuickSearch searches those columns
    // whenever the list is not empty and never calls columnFor.
    m_quick.last().anyColumns = columns;
}

void KarListWindow::addQuickList(zan::ZanListBase* list, const QString& label, const QString& keyColumn)
{
    QuickField f;
    f.list = list;
    f.label = label;
    f.keyColumn = keyColumn;
    m_quick << f;
    m_bar->addBand(list, 600, 300, 1500);
    connect(list, &zan::ZanListBase::Click, this, [this] { KarRefresh(false); });
}

void KarListWindow::setEditor(const QString& editorName, std::function<KarEditorWindow*()> make)
{
    m_editorName = editorName;
    m_makeEditor = std::move(make);
}

void KarListWindow::setDelete(const QString& table, const QString& keyColumn, std::function<QString()> question,
                              bool yesByDefault)
{
    m_deleteYesByDefault = yesByDefault;
    m_deleteTable = table;
    m_deleteKey = keyColumn;
    m_deleteQuestion = std::move(question);
}

void KarListWindow::addQuickSearch()
{
    // The search is rebuilt from scratch on each call. The description gets one "label + text; "
    // part per field in use, for example "Nazwa: ab; " after typing ab into a field labelled
    // "Nazwa: ".
    m_query.clearSearch();
    for (const QuickField& f : m_quick) {
        if (f.text) {
            const QString typed = f.text->text();
            if (typed.isEmpty())
                continue;
            if (!f.anyColumns.isEmpty()) {
                m_query.addPrefixSearchAny(f.anyColumns, typed);
                m_quickDescription += f.label + typed + QStringLiteral("; ");
                continue;
            }
            // The column to search, and the label to describe it, are chosen from the typed text.
            const auto [column, label] = f.columnFor(typed);
            m_query.addPrefixSearch(column, typed);
            m_quickDescription += label + typed + QStringLiteral("; ");
        } else if (f.list) {
            const vb::Variant value = f.list->Value();
            // A list with no choice (Null, Empty or an empty text) adds no condition.
            if (value.isNull() || value.type() == vb::VarType::Empty || value.toString().isEmpty())
                continue;
            m_query.addKeySearch(f.keyColumn, value);
            m_quickDescription += f.label + f.list->Text() + QStringLiteral("; ");
        }
    }
}

bool KarListWindow::KarRefresh(bool useFilter, const KarConditions& where, const KarConditions& having,
                               const QString& opisFiltr, const QString& nazwaFiltr)
{
    ui::WaitCursor busy;
    m_quickDescription.clear();
    try {
        addQuickSearch();
        // Context conditions are asked for anew on each reload, so they follow the current state
        // of whatever supplies them.
        if (m_contextConditions)
            m_query.setContextConditions(m_contextConditions());
        // Empty conditions and empty texts leave the saved filter, having, description and name as
        // they were. Only useFilter false clears them.
        if (!where.empty())
            m_query.setFilter(where); // refused before it replaces the saved filter
        if (!having.empty())
            m_filterHaving = having;
        if (!opisFiltr.isEmpty())
            m_filterDescription = opisFiltr;
        if (!nazwaFiltr.isEmpty())
            m_filterName = nazwaFiltr;
        if (!useFilter) {
            m_query.clearFilter();
            m_filterHaving.clear();
            m_filterDescription.clear();
            m_filterName.clear();
            setWindowTitle(m_caption);
        }
        // A reload keeps the column layout and does not scroll the list sideways.
        const int left = m_grid->LeftCol();
        QHeaderView* header = m_grid->horizontalHeader();
        QList<int> widths;
        QList<bool> hidden;
        // The widths and hidden flags are saved before the reload replaces the model's columns.
        for (int i = 0; i < header->count(); ++i) {
            widths << header->sectionSize(i);
            hidden << header->isSectionHidden(i);
        }
        try {
            m_source->setRecordSource(m_query.conditionedSelect(), m_query.order(), m_query.groupBy());
            m_source->Refresh();
        } catch (const vb::VbError& e) {
            // Only an ORDER BY failure is retried, and only when m_orderFallback is set; the retry
            // uses the default order. Any other error, or a second failure, goes to the outer
            // catch.
            if (!m_orderFallback || e.number() != dao::err::OrderByError)
                throw;
            m_query.setOrder(m_query.defaultOrder());
            m_source->setRecordSource(m_query.conditionedSelect(), m_query.order(), m_query.groupBy());
            m_source->Refresh();
        }
        // A copy of the query that actually produced the rows on screen.
        m_shown = m_query;
        // The layout is put back only when the column count is unchanged; otherwise saved indexes
        // would land on different columns.
        if (header->count() == widths.size()) {
            for (int i = 0; i < header->count(); ++i) {
                header->resizeSection(i, widths[i]);
                header->setSectionHidden(i, hidden[i]);
            }
        }
        m_grid->setLeftCol(left);
        placeFirstRow();
        afterRefresh();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        ErrorShow(m_caption + QStringLiteral(":KarRefresh"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
    Q_EMIT refreshed();
    return true;
}

bool KarListWindow::reloadToFindRow()
{
    // The deferral applies only to this reload. KarRefresh returns false instead of throwing, so
    // the flag is always reset.
    m_source->setFirstPageDeferred(true);
    const bool reloaded = KarRefresh(true);
    m_source->setFirstPageDeferred(false);
    return reloaded;
}

void KarListWindow::KarRefreshRow(const QString& opcja, const QVariant& key)
{
    // Painting is held back until the row is found, so the jump to row 0 during the reload is not
    // shown.
    setUpdatesEnabled(false);
    const int line = m_grid->currentScreenLine();
    if (reloadToFindRow()) {
        // The key is compared as text against the key field's column.
        const long row = m_source->findRow(m_source->fieldIndex(m_keyField), vb::Variant(key.toString()));
        if (row >= 0) {
            m_grid->setCurrentRow(int(row));
            // For a new record only the row is selected. Any other case keeps the row on the
            // screen line it held before, as far as the list allows.
            if (opcja != TagNowy)
                m_grid->putCurrentRowOnScreenLine(line);
        }
    }
    setUpdatesEnabled(true);
}

void KarListWindow::KarSaveParam(const QString& opcja)
{
    // Option "0" goes back to the reset order and reloads. Column widths reset only when the
    // window is opened again, as the message says.
    if (opcja == QLatin1String("0")) {
        m_query.setOrder(m_resetOrder);
        KarRefresh(true);
        ui::MsgBox(QStringLiteral("Standardowa szerokość kolumn tablicy zostanie ustawiona po ponownym otwarciu okna."),
                   ui::vbInformation);
    }
    RegParProgSave(QStringLiteral("Order ") + m_caption, m_query.order());
    CoolBarSave(*m_bar, m_caption);
    ColumnsSaveWidth(*m_grid, m_caption, opcja);
}

void KarListWindow::GridRefresh()
{
    // A setting that is not a positive number leaves the grid's font unchanged.
    const QString setting = m_kartotekaFont ? settings().FontSizeKartoteka : settings().FontSizeSlownik;
    const int size = setting.toInt();
    if (size <= 0)
        return;
    QFont font = m_grid->font();
    font.setPointSize(size);
    m_grid->setFont(font);
    m_grid->horizontalHeader()->setFont(font);
    // Rows are sized to the new font's height plus 4 pixels, so a larger font does not clip rows.
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    m_grid->viewport()->update();
}

void KarListWindow::KarLoad()
{
    ui::WaitCursor busy;
    placeWindow();
    // The buttons' band is added only when it is not already the last band, so a second KarLoad
    // (BaseChange) adds no second copy.
    if (!m_bar->bandCount() || m_bar->bandChild(m_bar->bandCount() - 1) != m_buttons) {
        // The buttons' band is never narrower than its buttons: one that does not fit its row
        // goes to the next row instead of cutting the buttons' captions.
        const int buttonsTwips = ui::pixelsToTwipsX(m_buttons->sizeHint().width());
        // A buttons width of 3500 twips gives 3500 for both sizes. A width of 1000 gives 2000 and
        // 3000.
        m_bar->addBand(m_buttons, std::max(2000, buttonsTwips), 360, std::max(3000, buttonsTwips));
    }
    const bool readOnly = listReadOnly();
    // A read-only user cannot add, change or delete. Buttons that do not exist are skipped.
    for (const char* name : {"cmdNowy", "cmdPopraw", "cmdUsun"})
        if (QPushButton* b = button(QLatin1String(name)))
            b->setEnabled(!readOnly);
    const QString remembered = RegParProgRead(QStringLiteral("Order ") + m_caption, m_query.defaultOrder());
    // With no captions the order may name any of 255 columns.
    m_query.setOrderColumns(m_captions.isEmpty() ? 255 : int(m_captions.size()), m_specialOrder);
    m_query.setRememberedOrder(remembered);
    for (const QuickField& f : m_quick) {
        // Quick lists are filled only with a connection. A list that fails to load is left as it
        // was and does not stop loading.
        if (f.list && BaseConnected()) {
            try {
                f.list->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
                f.list->Refresh();
            } catch (...) {
            }
        }
    }
    // Runs before the widths are restored, so the grid already has its columns when
    // ColumnsSetWidth sets them.
    KarRefresh(false);
    CoolBarLoad(*m_bar, m_caption, m_bandRows);
    ColumnsSetWidth(*m_grid, m_caption);
    GridRefresh();
    // Runs last, so the filter reaches every quick field and button added before loading.
    previewKeys();
    QApplication::processEvents();
}

void KarListWindow::BaseChange()
{
    ui::WaitCursor busy;
    // The editor belongs to the old database's records, so it is discarded before reloading.
    unloadEditor();
    KarLoad();
}

void KarListWindow::unloadEditor()
{
    if (m_editor)
        discardWindow(m_editor);
    m_editor = nullptr;
}

vb::Variant KarListWindow::currentKey() const
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return {};
    // Empty when no row is current, that is, when the list is empty.
    return m_source->value(row, m_source->fieldIndex(m_keyField));
}

QWidget* KarListWindow::editorOwner()
{
    return findLoadedWindow(MainWindowName);
}

void KarListWindow::openEditor(const QString& mode)
{
    if (!m_makeEditor)
        return;
    // Changing a record needs a current row with a non-empty key. Otherwise nothing opens.
    if (mode == TagPopraw) {
        const vb::Variant key = currentKey();
        if (key.isNull() || key.toString().isEmpty())
            return;
    }
    ui::WaitCursor busy;
    if (!m_editor) {
        QWidget* open = nullptr;
        // An editor of the same name that is already open is reused. Only when none is found is a
        // new one made and registered.
        if (FormFind(m_editorName, open))
            m_editor = qobject_cast<KarEditorWindow*>(open);
        if (!m_editor) {
            m_editor = m_makeEditor();
            if (!m_editor)
                return;
            m_editor->setObjectName(m_editorName);
            registerWindow(m_editor);
        }
    }
    m_editor->setKarParent(this);
    m_editor->setTag(mode);
    // A new record starts with an empty key and preset values. Any other mode shows the current
    // row's record.
    m_editor->setKeyText(mode == TagNowy ? QString() : currentKey().toString());
    if (mode == TagNowy)
        presetNewRecord(m_editor);
    setWindowOwner(m_editor, editorOwner());
    showInFront(m_editor);
    if (mode == TagNowy)
        m_editor->focusFirstField();
}

bool KarListWindow::listReadOnly() const
{
    return RightsReadOnly();
}

void KarListWindow::cmdNowy_Click()
{
    if (listReadOnly())
        return;
    openEditor(TagNowy);
}

void KarListWindow::cmdPopraw_Click()
{
    openEditor(TagPopraw);
}

void KarListWindow::cmdUsun_Click()
{
    if (m_deleteTable.isEmpty() || listReadOnly())
        return;
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    try {
        const vb::Variant key = currentKey();
        // The default button follows m_deleteYesByDefault: Yes when set, otherwise No.
        if (ui::MsgBox(m_deleteQuestion(),
                       ui::vbYesNo + ui::vbQuestion + (m_deleteYesByDefault ? ui::vbDefaultButton1 : ui::vbDefaultButton2),
                       QStringLiteral("Komunikat"))
            != ui::vbYes)
            return;
        const int keyIndex = m_source->fieldIndex(m_keyField);
        vb::Variant next;
        // The row to stand on afterwards is chosen before deleting. Deleting row 2 of 5 moves to
        // the key of row 3; deleting row 4 of 5 (the last) moves to row 3's.
        if (row + 1 < m_source->RecordCount())
            next = m_source->value(row + 1, keyIndex);
        else if (row > 0)
            next = m_source->value(row - 1, keyIndex);
        BaseDb().Execute(QStringLiteral("DELETE FROM ") + m_deleteTable + QStringLiteral(" WHERE ") + m_deleteKey
                             + QStringLiteral(" = ?"),
                         dao::dbFailOnError, {key});
        // Passing "Usun" rather than TagNowy keeps the neighbour on the current row's screen line.
        KarRefreshRow(QStringLiteral("Usun"), QVariant(next.toString()));
    } catch (...) {
        ErrorShow(m_caption + QStringLiteral(":UsunClick"));
    }
}

void KarListWindow::currentRowMoved()
{
    // Nothing happens while an earlier move is still being followed, or when no editor is shown.
    if (m_following || !m_editor || !m_editor->isVisible())
        return;
    const vb::Variant key = currentKey();
    if (key.isNull() || key.toString().isEmpty())
        return;
    if (m_editor->Tag() == TagPopraw && m_editor->keyText() == key.toString())
        return; // it shows this row's record already
    // While the editor follows (its question, a save that reloads this list) the row moves
    // made meanwhile are not followed again.
    m_following = true;
    const QString tag = m_editor->Tag();
    m_editor->setTag(TagPopraw);
    // setKeyText gives false when the editor's own question is answered Cancel. The old mode is
    // then restored and the editor keeps its record.
    if (!m_editor->setKeyText(key.toString()))
        m_editor->setTag(tag); // Cancel: the record stays on screen
    // The list stands on the record the editor shows: the new row, or back on the kept one.
    // The row is looked up only when the current row is not that record's (a cancelled
    // question, a save that reloaded the list): most moves need no query.
    if (currentKey().toString() != m_editor->keyText()) {
        const long row = m_source->findRow(m_source->fieldIndex(m_keyField), vb::Variant(m_editor->keyText()));
        if (row >= 0 && row != m_grid->currentRow())
            m_grid->setCurrentRow(int(row));
    }
    m_following = false;
}

void KarListWindow::headerClicked(int column)
{
    QString order = m_query.order();
    // The clicked column and the header's selected range of columns decide the new order, which is
    // then loaded with the saved filter.
    SqlOrderToggle(order, column, m_grid->SelStartCol(), m_grid->SelEndCol(), m_specialCol, m_specialOrder);
    m_query.setOrder(order);
    KarRefresh(true);
}

bool KarListWindow::contextEditEnabled() const
{
    switch (m_contextEdit) {
    case ContextEdit::Off: return false;
    case ContextEdit::On: return true;
    case ContextEdit::FollowsNowy: break;
    }
    // In FollowsNowy, editing from the menu follows the "cmdNowy" button; no such button means
    // off.
    QPushButton* nowy = button(QStringLiteral("cmdNowy"));
    return nowy && nowy->isEnabled();
}

void KarListWindow::showContextMenu(const QPoint& pos)
{
    PokazMenuPodreczne(m_contextKind, 2, pos.x(), pos.y(), this, m_grid, sumShown(), contextEditEnabled());
}

void KarListWindow::placeFirstRow()
{
    if (m_source->RecordCount() <= 0)
        return;
    // Makes row 0 current without the editor following; an empty list is left alone.
    m_placingFirstRow = true;
    m_grid->setCurrentRow(0);
    m_placingFirstRow = false;
}

bool KarListWindow::handleKey(QKeyEvent* event)
{
    // Keypad keys count as their plain keys here.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && event->key() == Qt::Key_Right) {
        m_grid->setFocus();
        return true;
    }
    if (mods == Qt::AltModifier && event->key() == Qt::Key_Left) {
        if (!m_quick.isEmpty())
            (m_quick.first().text ? static_cast<QWidget*>(m_quick.first().text) : m_quick.first().list)->setFocus();
        return true;
    }
    return false;
}

bool KarListWindow::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::event(event);
}

void KarListWindow::previewKeys()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        bool own = true;
        for (QWidget* w = child; w && w != this; w = w->parentWidget())
            own = own && !w->isWindow();
        if (own)
            child->installEventFilter(this);
    }
}

bool KarListWindow::handleGridKey(QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Enter opens the editor only when m_ctrlEnterEdits is set.
    if (m_ctrlEnterEdits && mods == Qt::ControlModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        cmdPopraw_Click();
        return true;
    }
    // From here the full modifiers are tested, so a key with any modifier, the keypad's included,
    // goes to the grid.
    if (key->modifiers() != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_F4:
        // In a picker, F4 and Delete go to the grid instead of editing or deleting.
        if (isPicker())
            return false;
        cmdPopraw_Click();
        return true;
    case Qt::Key_Delete:
        if (isPicker())
            return false;
        cmdUsun_Click();
        return true;
    case Qt::Key_F5:
        KarRefresh(false);
        return true;
    default:
        return false;
    }
}

bool KarListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses on this window itself are left to event(), so handleKey does not run twice for
    // them.
    if (event->type() == QEvent::KeyPress && watched != this && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handleKey(key))
            return true;
        if (watched == m_grid && handleGridKey(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void KarListWindow::closeEvent(QCloseEvent* event)
{
    // The editor closes with the list; when it refuses (its unsaved-changes question was
    // answered Cancel) the list stays open too.
    if (m_editor && !unloadWindow(m_editor)) {
        event->ignore();
        return;
    }
    // The editor is already unloaded, so the destructor has nothing left to discard.
    m_editor = nullptr;
    QWidget::closeEvent(event);
}

} // namespace zz
