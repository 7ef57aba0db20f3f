// ZanGrid's in-place editing: the editor of the current cell's column laid over the cell
// when it is entered, what the user types written through into the cell (and the editor's
// value into the column's value column), the editor written back and hidden when the cell
// is left, and the grid's mouse and scroll reactions.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>

#include "controls/key_codes.h"
#include "controls/key_router.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_grid.h"
#include "controls/zan_number.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"
#include "platform/vb/vb_error.h"

namespace zan {
namespace {

constexpr int kTextInset = 45;      // twips
constexpr int kControlInset = 30;   // twips
constexpr int kComboExtraWidth = 15; // twips
constexpr int kTallDateHeight = 255; // twips, for rows higher than 315
constexpr int kTallRows = 315;       // twips
constexpr int kMaxTextLength = 32767;
constexpr int kKeepHeight = -1;

qint16 mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

void ZanGrid::connectEditors()
{
    connect(m_grid, &ui::FlexGrid::LeaveCell, this, [this] { cellLeave(); });
    connect(m_grid, &ui::FlexGrid::EnterCell, this, [this] { cellEnter(); });
    connect(m_grid, &ui::FlexGrid::Scroll, this, [this] { gridScrolled(); });
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] { Q_EMIT SelChange(); });
    m_grid->viewport()->installEventFilter(this);
    m_grid->verticalHeader()->viewport()->installEventFilter(this);

    connect(m_txt, &QLineEdit::textChanged, this, [this] { editorChanged(m_txt, true); });
    connect(m_txtM, &QPlainTextEdit::textChanged, this, [this] {
        // The multi-line box has no length limit of its own.
        const int limit = m_txtM->property("limit").toInt();
        if (limit > 0 && m_txtM->toPlainText().size() > limit) {
            const QSignalBlocker block(m_txtM);
            m_txtM->setPlainText(m_txtM->toPlainText().left(limit));
            m_txtM->moveCursor(QTextCursor::End);
        }
        editorChanged(m_txtM, true);
    });
    connect(m_num, &ZanNumber::Change, this, [this] { editorChanged(m_num, true); });
    connect(m_dat, &ZanDate::Change, this, [this] { editorChanged(m_dat, true); });
    connect(m_clk, &ZanClick::Change, this, [this] { editorChanged(m_clk, true); });
    connect(m_cmb, &ZanCombo::Click, this, [this] { editorChanged(m_cmb, true); });
    connect(m_clk, &ZanClick::Click, this, [this] {
        // The lookup button: the typed text is the cell's before the host looks it up.
        qint32 row = m_grid->Row();
        if (isDataCell(row, m_grid->Col()))
            m_grid->setTextMatrix(row, m_grid->Col(), m_clk->Text());
        Q_EMIT ClickClick(row);
    });

    for (QLineEdit* box : {m_txt}) {
        auto* keys = new KeyRouter(box);
        keys->keyDown = [this](qint16& c, qint16& s) { MoveCellByKey(c, s); };
    }
    auto* multiKeys = new KeyRouter(m_txtM);
    multiKeys->keyDown = [this](qint16& c, qint16& s) { MoveCellByKey(c, s); };
    connect(m_num, &ZanNumber::KeyDown, this, [this](qint16& c, qint16& s) { MoveCellByKey(c, s); });
    connect(m_dat, &ZanDate::KeyDown, this, [this](qint16& c, qint16& s) { MoveCellByKey(c, s); });
    connect(m_clk, &ZanClick::KeyDown, this, [this](qint16& c, qint16& s) { MoveCellByKey(c, s); });
    connect(m_cmb, &ZanCombo::KeyDown, this, [this](qint16& c, qint16& s) { MoveCellByKey(c, s); });

    // Tab and Shift+Tab in an editor go to the next or previous cell; installed last, so
    // this filter sees the keys before the editors' own handling.
    for (QWidget* box : {static_cast<QWidget*>(m_txt), static_cast<QWidget*>(m_txtM),
                         static_cast<QWidget*>(m_num->textBox()), static_cast<QWidget*>(m_dat->textBox()),
                         static_cast<QWidget*>(m_clk->textBox()), static_cast<QWidget*>(m_cmb->comboBox())})
        box->installEventFilter(this);

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { focusMoved(old, now); });
}

QWidget* ZanGrid::editorOfColumn(int col) const
{
    switch (columnType(col)) {
    case TypeNumber: return m_num;
    case TypeClick: return m_clk;
    case TypeCombo: return m_cmb;
    case TypeDate: return m_dat;
    default: return columnRecord(col).wrap ? static_cast<QWidget*>(m_txtM) : static_cast<QWidget*>(m_txt);
    }
}

QString ZanGrid::editorText(QWidget* editor) const
{
    if (editor == m_txt)
        return m_txt->text();
    if (editor == m_txtM)
        return m_txtM->toPlainText();
    if (editor == m_num)
        return m_num->Text();
    if (editor == m_clk)
        return m_clk->Text();
    if (editor == m_cmb)
        return m_cmb->Text();
    if (editor == m_dat)
        return m_dat->Text();
    return QString();
}

vb::Variant ZanGrid::editorValue(QWidget* editor) const
{
    if (editor == m_num)
        return m_num->Value();
    if (editor == m_clk)
        return m_clk->Value();
    if (editor == m_cmb)
        return m_cmb->Value();
    if (editor == m_dat)
        return m_dat->Value();
    return vb::Variant(editorText(editor));
}

void ZanGrid::loadEditor(QWidget* editor, int col, const QString& text)
{
    const ColumnRecord record = columnRecord(col);
    if (editor == m_txt) {
        // A text loaded longer than the limit is kept whole; the limit stops typing beyond.
        m_txt->setMaxLength(record.mlen > 0 ? qMax<int>(record.mlen, text.size()) : kMaxTextLength);
        m_txt->setText(text);
    } else if (editor == m_txtM) {
        m_txtM->setProperty("limit", record.mlen > 0 ? qMax<int>(record.mlen, text.size()) : 0);
        m_txtM->setPlainText(text);
    } else if (editor == m_num) {
        m_num->setMaskPicture(record.format);
        m_num->setText(text);
    } else if (editor == m_clk) {
        m_clk->setValue(vb::Variant::null()); // a value the host gave another cell is not this one's
        m_clk->setText(text);
    } else if (editor == m_cmb) {
        m_cmb->setBlockClick(true);
        m_cmb->setSQL(record.sql);
        m_cmb->setSlownik(record.slownik);
        m_cmb->Refresh(); // every entry into a combo cell reloads the list
        m_cmb->setText(text);
    } else if (editor == m_dat) {
        m_dat->setText(text);
    }
}

void ZanGrid::placeEditor(QWidget* editor, int insetTwips, int widthExtraTwips, int heightTwips)
{
    const QRect cell = m_grid->visualRect(m_grid->model()->index(m_grid->Row(), m_grid->Col()));
    const QPoint topLeft = m_grid->viewport()->mapTo(this, cell.topLeft());
    const int inset = ui::twipsToPixelsX(insetTwips);
    const int insetY = ui::twipsToPixelsY(insetTwips);
    const int width = cell.width() - inset + ui::twipsToPixelsX(widthExtraTwips);
    const int height = heightTwips == kKeepHeight ? editor->height()
                       : heightTwips > 0         ? ui::twipsToPixelsY(heightTwips)
                                                 : cell.height() - insetY;
    const QSize old = editor->size();
    editor->setGeometry(topLeft.x() + inset, topLeft.y() + insetY, width, height);
    // A hidden editor is laid out only when shown; what it is fed must fit its width now.
    if (!editor->isVisible() && editor->size() != old) {
        QResizeEvent event(editor->size(), old);
        QCoreApplication::sendEvent(editor, &event);
    }
}

void ZanGrid::cellEnter()
{
    if (m_suppressEditors)
        return;
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    if (columnLocked(col))
        return;
    m_movingCell = true;
    // The row must be shown whole (at the end of its scroll range the grid shows the last
    // row whole and the top one cut, so the first row in view does not tell); the column
    // at least in part.
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, col));
    const QRect view = m_grid->viewport()->rect();
    const bool shown = cell.isValid() && view.intersects(cell) && !m_grid->isColumnHidden(col)
                       && cell.top() >= view.top() && cell.bottom() <= view.bottom();
    if (row > 0 && col > 0 && shown) {
        QWidget* editor = editorOfColumn(col);
        if (m_open && m_open != editor)
            hideEditors();
        const int type = columnType(col);
        switch (type) {
        case TypeText: placeEditor(editor, kTextInset, 0, 0); break;
        case TypeCombo: placeEditor(editor, 0, kComboExtraWidth, kKeepHeight); break;
        case TypeDate:
            placeEditor(editor, kControlInset, 0, RowHeightMin() <= kTallRows ? 0 : kTallDateHeight);
            break;
        default: placeEditor(editor, kControlInset, 0, 0); break;
        }
        m_open = editor;
        m_openRow = row;
        m_openCol = col;
        const QString text = m_grid->TextMatrix(row, col);
        m_loading = true;
        try {
            loadEditor(editor, col, text);
        } catch (const vb::VbError&) {
        }
        m_loading = false;
        // A typed editor that shows something else than the cell (a list without that
        // entry, a number in its mask) has changed the cell.
        const bool differs = type != TypeText && editorText(editor) != text;
        if (differs)
            writeBack(editor, row, col);
        editor->show();
        editor->raise();
        editor->setFocus(Qt::OtherFocusReason);
        if (type == TypeCombo)
            m_cmb->setBlockClick(false);
        if (differs) {
            m_movingCell = false;
            qint32 r = row;
            qint32 c = col;
            Q_EMIT Change(r, c);
        }
    }
    m_movingCell = false;
    Q_EMIT SelChange();
}

void ZanGrid::hideEditors()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != m_grid && isAncestorOf(focus) && !m_grid->isAncestorOf(focus))
        m_grid->setFocus(Qt::OtherFocusReason); // the editor finishes its text on losing it
    for (QWidget* editor : {static_cast<QWidget*>(m_txt), static_cast<QWidget*>(m_txtM),
                            static_cast<QWidget*>(m_num), static_cast<QWidget*>(m_clk),
                            static_cast<QWidget*>(m_cmb), static_cast<QWidget*>(m_dat)})
        editor->hide();
}

void ZanGrid::cellLeave()
{
    if (m_suppressEditors || columnLocked(m_grid->Col()))
        return;
    m_movingCell = true;
    QWidget* open = m_open;
    const int row = m_openRow;
    const int col = m_openCol;
    hideEditors();
    m_open = nullptr;
    m_openRow = m_openCol = -1;
    // The open editor goes back into the cell it was opened on (also when the grid moved
    // without opening editors meanwhile); with no editor open nothing is written, as a
    // hidden editor still holds the text of another cell.
    if (open)
        writeBack(open, row, col);
    m_movingCell = false;
}

void ZanGrid::writeBack(QWidget* editor, int row, int col)
{
    if (!isDataCell(row, col))
        return;
    m_grid->setTextMatrix(row, col, editorText(editor));
    if (editor == m_txt || editor == m_txtM)
        return;
    const int valueCol = columnRecord(col).valueCol;
    if (valueCol < 1 || valueCol >= m_grid->Cols())
        return;
    const vb::Variant value = editorValue(editor);
    if (value.isNull())
        return; // an empty value leaves the value column as it was
    try {
        m_grid->setTextMatrix(row, valueCol, value.toString());
    } catch (const vb::VbError&) {
    }
}

void ZanGrid::editorChanged(QWidget* editor, bool raiseChange)
{
    if (m_loading || editor != m_open)
        return;
    qint32 row = m_grid->Row();
    qint32 col = m_grid->Col();
    if (row != m_openRow || col != m_openCol)
        return; // the grid has moved on; a late change belongs to no cell
    writeBack(editor, row, col);
    if (raiseChange && !m_suppressEditors && !m_movingCell)
        Q_EMIT Change(row, col);
}

void ZanGrid::focusMoved(QWidget* old, QWidget* now)
{
    auto inside = [](QWidget* w, QWidget* container) {
        return w && container && (w == container || container->isAncestorOf(w));
    };
    if (inside(now, m_open) && !inside(old, m_open)) {
        if (m_open == m_txt)
            m_txt->selectAll();
        else if (m_open == m_txtM)
            m_txtM->selectAll();
    }
    if (inside(old, m_open) && !inside(now, m_open))
        editorChanged(m_open, false); // the editor's last word, without an event
    if (inside(old, this) && !inside(now, this)) {
        m_txt->setCursorPosition(0);
        QTextCursor cursor = m_txtM->textCursor();
        cursor.movePosition(QTextCursor::Start);
        m_txtM->setTextCursor(cursor);
    }
}

void ZanGrid::gridScrolled()
{
    m_movingCell = true;
    if (!m_rowMode)
        cellLeave();
    m_movingCell = false;
}

void ZanGrid::gridMouseDown(QMouseEvent* event, bool overRowHeader)
{
    qint16 button = mouseButton(event->button());
    qint16 shift = shiftFromQt(event->modifiers());
    const QWidget* source = overRowHeader ? m_grid->verticalHeader()->viewport() : m_grid->viewport();
    const QPoint inGrid = source->mapTo(m_grid, event->position().toPoint());
    float x = float(inGrid.x() * ui::twipsPerPixelX());
    float y = float(inGrid.y() * ui::twipsPerPixelY());
    if (overRowHeader) {
        cellLeave();
        const int row = m_grid->verticalHeader()->logicalIndexAt(event->position().toPoint());
        if (row >= 1) {
            // Selecting the row moves the current cell too; no editor opens in row mode.
            const bool kept = m_suppressEditors;
            m_suppressEditors = true;
            m_grid->setCurrentCell(row, qMax(1, m_grid->Col()));
            setRowMode(row);
            m_suppressEditors = kept;
        }
        qint32 current = m_grid->Row();
        Q_EMIT MouseDownRow(button, shift, current);
        m_grid->setFocus(Qt::MouseFocusReason);
    } else {
        setCellMode();
        const QModelIndex index = m_grid->indexAt(event->position().toPoint());
        if (index.isValid()) {
            if (index.row() == m_grid->Row() && index.column() == m_grid->Col())
                cellEnter(); // the cell is current already: open its editor again
            else
                m_grid->setCurrentCell(index.row(), index.column());
        }
    }
    Q_EMIT MouseDown(button, shift, x, y);
}

bool ZanGrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool rowHeader = watched == m_grid->verticalHeader()->viewport();
    if ((watched == m_grid->viewport() || rowHeader)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        gridMouseDown(static_cast<QMouseEvent*>(event), rowHeader);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched != m_grid->viewport() && !rowHeader) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
            TabToNextCell(true);
            return true;
        }
        if (key->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
            TabToNextCell(false);
            return true;
        }
    }
    return ZanControl::eventFilter(watched, event);
}

} // namespace zan
