// The parameter sheet's rows, members, layout and persistence. The in-place editors and the
// keys that move between rows are in zan_param_editors.cpp.
#include "controls/zan_param.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyle>

#include "controls/bag_keys.h"
#include "controls/focus_watch.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_number.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"
#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace zan {
namespace {

// Column 0 is the narrow first column, then the caption and value columns, then 11 hidden columns
// that carry each row's settings.
constexpr int kColumns = 14;
// The grid's minimum row height; layOut also uses it as the unit that fixes the control's height.
constexpr int kRowHeight = 315;        // twips: the minimum row height
constexpr int kFirstColumnWidth = 315; // twips
constexpr int kValueColumnWidth = 2000; // twips, until the first layout
constexpr int kDefaultNameWidth = 3000;
// layOut adds this to the grid's height and takes it off the value column's width.
constexpr int kBorderPixels = 1;        // one window border, as the platform's border metrics
// Passed to the grid for the value cell of each row that has an editor.
constexpr int kLeftTopMiddle = 1;       // the grid's alignment code: left, vertically centred

const QString kDefaultParTitle = QStringLiteral("Nazwa parametru");
const QString kDefaultValTitle = QStringLiteral("Wartość");

// Titles of the hidden columns 3 to 13.
const char* const kHiddenTitles[] = {"Symbol",   "ControlType",    "TextLength", "ValueType",
                                     "FieldName", "ComboSQL",      "ComboNullValue", "MinValue",
                                     "MaxValue",  "Slownik",       "NumFormat"};

// Error 9, as raised by rowValue and storeRowValue for a row index outside the stored values.
[[noreturn]] void subscriptOutOfRange()
{
    throw vb::VbError(9, QStringLiteral("ZanDaoUC"), QStringLiteral("Subscript out of range"));
}

// The text a TEXT row shows for its value; no value, Empty and Null show nothing.
QString displayText(const vb::Variant& value)
{
    // A VbError from the conversion also leaves the cell empty instead of leaving AddParam through
    // an exception.
    try {
        return vb::Nz(value).toString();
    } catch (const vb::VbError&) {
        return QString();
    }
}

} // namespace

ZanParam::ZanParam(QWidget* parent) : ZanControl(parent)
{
    m_grid = new ui::FlexGrid(this);
    m_grid->setCols(kColumns);
    m_grid->setRowHeightMin(kRowHeight);
    m_grid->setColWidth(0, kFirstColumnWidth);
    // The names column starts at the stored default, as a sheet whose properties were loaded
    // has it; otherwise a sheet built in code shows its names cut at the grid's default width.
    m_grid->setColWidth(ColCaption, m_colNameWidth);
    m_grid->setColWidth(ColText, kValueColumnWidth);
    // The hidden columns get zero width and their titles in the header row: column c takes
    // kHiddenTitles[c - 3], so 11 titles cover columns 3 to 13.
    for (int c = ColSymbol; c < kColumns; ++c) {
        m_grid->setColWidth(c, 0);
        m_grid->setTextMatrix(0, c, QLatin1String(kHiddenTitles[c - ColSymbol]));
    }
    m_grid->setFrameShape(QFrame::NoFrame);
    setConstituent(m_grid);

    // Leaving a cell, scrolling and leaving the whole control commit the open editor; entering a
    // cell shows one. Each handler runs through quietly.
    connect(m_grid, &ui::FlexGrid::LeaveCell, this, [this] { quietly([this] { commitCellEditor(); }); });
    connect(m_grid, &ui::FlexGrid::EnterCell, this, [this] { quietly([this] { showCellEditor(); }); });
    connect(m_grid, &ui::FlexGrid::Scroll, this, [this] { quietly([this] { commitCellEditor(); }); });
    auto* focus = new FocusWatch(this, m_grid);
    focus->controlExit = [this] { quietly([this] { commitCellEditor(); }); };

    auto* keys = new KeyRouter(m_grid);
    keys->keyDown = [this](qint16& c, qint16& s) { Q_EMIT KeyDown(c, s); };
    keys->keyPress = [this](qint16& a) { Q_EMIT KeyPress(a); };
    keys->keyUp = [this](qint16& c, qint16& s) { Q_EMIT KeyUp(c, s); };
    auto* mouse = new MouseRelay(m_grid->viewport());
    mouse->mouseDown = [this](qint16& b, qint16& s, float& x, float& y) { Q_EMIT MouseDown(b, s, x, y); };
    mouse->mouseUp = [this](qint16& b, qint16& s, float& x, float& y) { Q_EMIT MouseUp(b, s, x, y); };
    mouse->dblClick = [this] { Q_EMIT DblClick(); };
    // A click opens the editor only when none is open; Click is reported to the host either way.
    mouse->click = [this] {
        if (!m_open)
            quietly([this] { showCellEditor(); });
        Q_EMIT Click();
    };

    // The editors must exist before they are connected and before the grid colours are applied.
    createEditors();
    connectEditors();
    applyGridColors();
    // The starting size is the three default columns side by side, 315 + 3000 + 2000 = 5315 twips
    // wide, and three rows, 945 twips tall.
    resize(ui::twipsToPixelsX(kFirstColumnWidth + kDefaultNameWidth + kValueColumnWidth),
           ui::twipsToPixelsY(3 * kRowHeight));
}

ZanParam::~ZanParam() = default;

// --- appearance --------------------------------------------------------------------------

void ZanParam::applyGridColors()
{
    // Cells take BackColor and ForeColor; the viewport's Base colour, the area outside the cells,
    // takes BackColorBkg.
    QPalette palette = m_grid->palette();
    applyColors(palette, BackColor(), ForeColor(), QApplication::palette());
    m_grid->setPalette(palette);
    QPalette outside = m_grid->viewport()->palette();
    outside.setColor(QPalette::Base, toQColor(m_backColorBkg, QApplication::palette()));
    m_grid->viewport()->setPalette(outside);
}

void ZanParam::setBackColor(OleColor color)
{
    ZanControl::setBackColor(color);
    applyGridColors();
}

void ZanParam::setForeColor(OleColor color)
{
    ZanControl::setForeColor(color);
    applyGridColors();
}

void ZanParam::setBackColorBkg(OleColor color)
{
    m_backColorBkg = color;
    applyGridColors();
    notifyChanged(QStringLiteral("BackColorBkg"));
}

// Derived from the frame: NoFrame reads as None and any other frame as FixedSingle.
BorderStyleType ZanParam::BorderStyle() const
{
    return m_grid->frameShape() == QFrame::NoFrame ? BorderStyleType::None : BorderStyleType::FixedSingle;
}

void ZanParam::setBorderStyle(BorderStyleType style)
{
    if (style == BorderStyleType::None)
        m_grid->setFrameShape(QFrame::NoFrame);
    else
        m_grid->setFrameStyle(QFrame::Box | QFrame::Plain);
    notifyChanged(QStringLiteral("BorderStyle"));
}

void ZanParam::Refresh()
{
    m_grid->viewport()->update();
}

void ZanParam::setDatabase(std::shared_ptr<RowSource> database)
{
    m_database = std::move(database);
}

// --- layout ------------------------------------------------------------------------------

qint16 ZanParam::ColNameWidth() const
{
    requireDesignForGet();
    return m_colNameWidth;
}

void ZanParam::setColNameWidth(qint16 twips)
{
    requireDesignForSet();
    m_colNameWidth = twips;
    notifyChanged(QStringLiteral("ColNameWidth"));
    // A negative width is stored as given but shows as a zero-width caption column.
    m_grid->setColWidth(ColCaption, qMax<int>(0, twips));
    layOut();
}

void ZanParam::resizeEvent(QResizeEvent* event)
{
    ZanControl::resizeEvent(event);
    layOut();
}

void ZanParam::layOut()
{
    // Whole rows only: the grid and the control end at a row boundary plus one border.
    const int rowPixels = qMax(1, ui::twipsToPixelsY(kRowHeight));
    // Rounds the height down to whole rows plus a border: with 21-pixel rows a height of 100 gives
    // 4*21+1 = 85. The resize lays out again, and 85 then gives 85 again, so it stops.
    const int gridHeight = (height() / rowPixels) * rowPixels + kBorderPixels;
    m_grid->setGeometry(0, 0, width(), gridHeight);
    if (height() != gridHeight)
        resize(width(), gridHeight); // lays out again, at a height that stays
    // The value column takes what the other shown columns, a scroll-bar arrow and a border
    // leave.
    const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    // All in twips: the grid's width minus column 0, the caption column, one scroll-bar width and
    // the border; when nothing is left, the value column keeps its old width.
    const int rest = ui::pixelsToTwipsX(m_grid->width()) - m_grid->ColWidth(0)
                     - m_grid->ColWidth(ColCaption) - ui::pixelsToTwipsX(arrow)
                     - ui::pixelsToTwipsX(kBorderPixels);
    if (rest > 0)
        m_grid->setColWidth(ColText, rest);
}

// --- rows --------------------------------------------------------------------------------

QString ZanParam::cellText(int row, int col) const
{
    return m_grid->TextMatrix(row, col);
}

void ZanParam::setCellText(int row, int col, const QString& text)
{
    m_grid->setTextMatrix(row, col, text);
}

vb::Variant ZanParam::rowValue(int row) const
{
    if (row < 0 || row >= m_rowValues.size())
        subscriptOutOfRange();
    return m_rowValues.at(row);
}

void ZanParam::storeRowValue(int row, const vb::Variant& value)
{
    if (row < 0 || row >= m_rowValues.size())
        subscriptOutOfRange();
    m_rowValues[row] = value;
}

int ZanParam::textLength(int row) const
{
    // Val reads the stored text, rounded half to even and clamped to the int range: "12.5" gives
    // 12, "-3" gives 0.
    const double length = vb::roundHalfEven(vb::Val(cellText(row, ColTextLength)));
    return int(qBound(0.0, length, 2147483647.0));
}

// Only these exact upper-case texts choose an editor; any other text, or an empty one, means no
// editor.
ZanParam::EditorKind ZanParam::kindOfRow(int row) const
{
    const QString kind = cellText(row, ColControlType);
    if (kind == QLatin1String("TEXT"))
        return EditorKind::Text;
    if (kind == QLatin1String("NUMBER"))
        return EditorKind::Number;
    if (kind == QLatin1String("DATE"))
        return EditorKind::Date;
    if (kind == QLatin1String("COMBO"))
        return EditorKind::Combo;
    if (kind == QLatin1String("CLICK"))
        return EditorKind::Click;
    return EditorKind::None;
}

void ZanParam::moveSuppressed(int row, int col)
{
    // The guard keeps m_suppressEditors true for the move and restores its earlier value
    // afterwards; the column changes only when it must.
    QScopedValueRollback guard(m_suppressEditors, true);
    if (col != m_grid->Col())
        m_grid->setCurrentCell(row, col);
    else
        m_grid->setRow(row);
}

bool ZanParam::AddParam(const QString& nazwa, const QString& Symbol, const QString& ControlType,
                        const vb::Variant& Value, const QString& ValueType, qint16 TextLength,
                        const QString& FieldName, const QString& ComboSQL,
                        const QString& ComboNullValue, float MinValue, float MaxValue,
                        const QString& ClickText, const QString& Slownik, const QString& NumFormat)
{
    // A number being typed reaches its row before the current cell moves.
    commitCellEditor();
    QScopedValueRollback guard(m_suppressEditors, true);

    int r = m_grid->Rows() - 1;
    // The last row is reused while its caption is empty, otherwise a row is added: a grid of 2
    // rows fills row 1 first, and the next call makes 3 rows.
    if (!cellText(r, ColCaption).isEmpty()) {
        m_grid->setRows(r + 2);
        ++r;
    }
    setCellText(r, ColCaption, nazwa);
    setCellText(r, ColSymbol, Symbol);
    setCellText(r, ColControlType, ControlType);
    setCellText(r, ColTextLength, QString::number(TextLength));
    setCellText(r, ColValueType, ValueType);
    setCellText(r, ColFieldName, FieldName);

    // The stored values are indexed like grid rows, so their size is set to reach this row; the
    // Value is stored as given, and the editor only formats the text shown.
    m_rowValues.resize(r + 1);
    m_rowValues[r] = Value;

    setCellText(r, ColComboSQL, ComboSQL);
    setCellText(r, ColComboNull, ComboNullValue);
    setCellText(r, ColMinValue, vb::singleToString(MinValue));
    setCellText(r, ColMaxValue, vb::singleToString(MaxValue));
    setCellText(r, ColSlownik, Slownik);
    setCellText(r, ColNumFormat, NumFormat);

    moveSuppressed(r, ColText);

    const EditorKind kind = kindOfRow(r);
    switch (kind) {
    case EditorKind::Text:
        setCellText(r, ColText, displayText(Value));
        break;
    case EditorKind::Number: {
        const QString mask = cellText(r, ColNumFormat);
        m_num->setMaskPicture(mask.isEmpty() ? QStringLiteral("General Number") : mask);
        // The number editor gets the value column's width before the value, since whether the
        // number or "#" marks are shown depends on that width.
        sizeEditor(m_num, m_num->x(), m_num->y(), m_grid->columnWidth(ColText));
        m_num->setValue(Value);
        setCellText(r, ColText, m_num->Text());
        break;
    }
    case EditorKind::Date:
        // m_feeding names the editor being fed only while its value is set, and is cleared before
        // the text is read back.
        m_feeding = m_dat;
        m_dat->setValue(Value);
        m_feeding = nullptr;
        setCellText(r, ColText, m_dat->Text());
        break;
    case EditorKind::Combo:
        // BlockClick stays on while the combo is set up and given its value, and is turned off
        // after its text has been copied.
        m_cmb->setBlockClick(true);
        setupComboEditor(r);
        m_cmb->setValue(Value);
        setCellText(r, ColText, m_cmb->Text());
        m_cmb->setBlockClick(false);
        break;
    case EditorKind::Click:
        m_feeding = m_clk;
        m_clk->setValue(Value);
        m_clk->setText(ClickText);
        m_feeding = nullptr;
        setCellText(r, ColText, m_clk->Text());
        break;
    case EditorKind::None:
        break;
    }
    if (kind != EditorKind::None)
        m_grid->setCellAlignment(kLeftTopMiddle);

    // Still under the guard, so returning to the header row opens no editor; the result is always
    // false.
    m_grid->setRow(0);
    return false;
}

qint32 ZanParam::Rows() const
{
    return m_grid->Rows();
}

void ZanParam::setRows(qint32 rows)
{
    m_grid->setRows(rows);
    notifyChanged(QStringLiteral("Rows"));
}

qint32 ZanParam::Row() const
{
    return m_grid->Row();
}

void ZanParam::setRow(qint32 row)
{
    // Unlike a move by the user this opens no editor, but a number being typed is kept.
    commitCellEditor();
    moveSuppressed(row, m_grid->Col());
    notifyChanged(QStringLiteral("Row"));
}

QString ZanParam::ParText() const { return cellText(Row(), ColText); }
QString ZanParam::ParName() const { return cellText(Row(), ColCaption); }
QString ZanParam::ParSymbol() const { return cellText(Row(), ColSymbol); }
QString ZanParam::ParField() const { return cellText(Row(), ColFieldName); }
QString ZanParam::ParType() const { return cellText(Row(), ColValueType); }

vb::Variant ZanParam::ParValue() const
{
    return rowValue(Row());
}

// Runtime only; it writes the stored value of the current row, so a row beyond the last added one
// raises error 9.
void ZanParam::setParValue(const vb::Variant& value)
{
    requireRuntimeForSet();
    storeRowValue(Row(), value);
    notifyChanged(QStringLiteral("ParValue"));
}

void ZanParam::setColParTitle(const QString& title)
{
    m_colParTitle = title;
    // The titles live in header row 0 of the caption and value columns.
    setCellText(0, ColCaption, title);
    notifyChanged(QStringLiteral("ColParTitle"));
}

void ZanParam::setColValTitle(const QString& title)
{
    m_colValTitle = title;
    setCellText(0, ColText, title);
    notifyChanged(QStringLiteral("ColValTitle"));
}

void ZanParam::Clear()
{
    // Empties every cell, header titles and hidden column titles included; the row count and the
    // stored row values stay.
    for (int r = 0; r < m_grid->Rows(); ++r)
        for (int c = 0; c < m_grid->Cols(); ++c)
            setCellText(r, c, QString());
}

// --- persistence -------------------------------------------------------------------------

namespace {

using P = ZanParam;

// The keys after "BorderStyle"; the caption width is the field, not the design-only member.
const BagKeys<P>& paramBagKeys()
{
    // BackColorBkg's stored default is the system window colour; the remaining keys are handled by
    // Read/WriteProperties themselves.
    static const BagKeys<P> keys{
        backColorKey<P>(),
        {QStringLiteral("BackColorBkg"), fixedDefault<P>(uint(SysWindow)),
         [](const P& c) { return QVariant(uint(c.BackColorBkg())); },
         [](P& c, const QVariant& v) { c.setBackColorBkg(v.toUInt()); }},
        foreColorKey<P>(),
        enabledKey<P>(),
        fontKey<P>(),
        {QStringLiteral("BorderStyle"), fixedDefault<P>(0),
         [](const P& c) { return QVariant(int(c.BorderStyle())); },
         [](P& c, const QVariant& v) { c.setBorderStyle(BorderStyleType(v.toInt())); }},
    };
    return keys;
}

} // namespace

void ZanParam::InitProperties()
{
    // Resets the fields only; the grid's caption width and header texts are not touched here.
    m_colNameWidth = kDefaultNameWidth;
    m_colParTitle = kDefaultParTitle;
    m_colValTitle = kDefaultValTitle;
    // Up and Down are blocked in the date, combo and click editors.
    m_dat->setBlockUpDown(true);
    m_cmb->setBlockUpDown(true);
    m_clk->setBlockUpDown(true);
}

void ZanParam::ReadProperties(const PropertyBag& bag)
{
    readBagKeys(bag, *this, paramBagKeys());
    // Read into the field directly, so the design-only check in setColNameWidth does not run; the
    // grid width is applied before layOut so the value column takes the rest.
    m_colNameWidth = qint16(bag.read(QStringLiteral("ColNameWidth"), kDefaultNameWidth).toInt());
    m_grid->setColWidth(ColCaption, qMax<int>(0, m_colNameWidth));
    layOut();
    m_grid->setRows(bag.read(QStringLiteral("Rows"), 2).toInt());
    // The titles go through their setters, which also write them into header row 0 and notify.
    setColParTitle(bag.read(QStringLiteral("ColParTitle"), kDefaultParTitle).toString());
    setColValTitle(bag.read(QStringLiteral("ColValTitle"), kDefaultValTitle).toString());
    m_clk->setEnabledClick(bag.read(QStringLiteral("EnabledClick"), true).toBool());
}

void ZanParam::WriteProperties(PropertyBag& bag) const
{
    writeBagKeys(bag, *this, paramBagKeys());
    // Each value is written with the same default that ReadProperties uses for that key.
    bag.write(QStringLiteral("ColNameWidth"), int(m_colNameWidth), kDefaultNameWidth);
    bag.write(QStringLiteral("Rows"), m_grid->Rows(), 2);
    bag.write(QStringLiteral("ColParTitle"), m_colParTitle, kDefaultParTitle);
    bag.write(QStringLiteral("ColValTitle"), m_colValTitle, kDefaultValTitle);
    bag.write(QStringLiteral("EnabledClick"), m_clk->EnabledClick(), true);
}

} // namespace zan
