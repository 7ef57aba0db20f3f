// ZanGrid's surface: construction and the editors' one-time settings, the appearance
// members, the layout that always shows whole rows, the events of the surface itself and
// the property bag.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include "controls/bag_keys.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "controls/variant_bag.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_grid.h"
#include "controls/zan_number.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"

namespace zan {
namespace {

// The width of column 0, the row-header column, set in the constructor.
constexpr int kHeaderColumnWidth = 315; // twips
// Also the persisted RowHeightMin default and the row unit of the constructor's default height.
constexpr int kDefaultRowHeightMin = 285; // twips
// layOut adds these 15 twips to the height of the whole rows.
constexpr int kGridExtraHeight = 15;    // twips below the last whole row
constexpr int kCentreCentre = 4;        // the grid's alignment code

// Takes the palette by value and returns the changed copy. System colours in color are resolved
// through the application palette.
QPalette withColor(QPalette palette, std::initializer_list<QPalette::ColorRole> roles, OleColor color)
{
    const QColor c = toQColor(color, QApplication::palette());
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, c);
    return palette;
}

} // namespace

// Builds the inner FlexGrid and the six hidden editors, applies the initial settings, then routes
// keys and mouse to the control's events. The final resize runs layOut.
ZanGrid::ZanGrid(QWidget* parent) : ZanControl(parent)
{
    m_grid = new ui::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setWordWrap(false);
    m_grid->setRowHeightMin(kDefaultRowHeightMin);
    m_grid->setAutoScroll(true);
    // Focus given to the control passes on to the inner grid.
    setFocusProxy(m_grid);
    // The editors must exist before the settings below use m_cmb, m_dat and the others.
    createEditors();

    // Initialisation, each step on its own.
    m_regional = RegionalValues::current();
    m_cmb->setBlockUpDown(true);
    m_dat->setBlockUpDown(true);
    // Both flags are true only around the move to cell (0, 0) below and are cleared right after
    // it.
    m_suppressEditors = true;
    m_movingCell = true;
    m_grid->setColWidth(0, kHeaderColumnWidth);
    m_num->setBorderStyle(BorderStyleType::None);
    m_clk->setBorderStyle(BorderStyleType::None);
    m_dat->setBorderStyle(BorderStyleType::None);
    m_txt->setFrame(false);
    m_txtM->setFrameShape(QFrame::NoFrame);
    m_grid->setCurrentCell(0, 0);
    m_suppressEditors = false;
    m_movingCell = false;
    m_grid->setColAlignment(0, kCentreCentre);

    // The base-class setters store the colours without the palette work of ZanGrid's overrides.
    // applyCellPalette reads BackColor(), so it must come after.
    ZanControl::setBackColor(SysButtonFace);
    ZanControl::setForeColor(SysButtonText);
    applyCellPalette();
    applyFixedForeColor(SysButtonText);
    setAutoFillBackground(true);
    setCellMode();

    // Runs only once the editors and palettes are set up.
    connectEditors();

    // Key events come back as the KeyDown, KeyPress and KeyUp signals, with their arguments by
    // reference.
    auto* keys = new KeyRouter(this);
    keys->keyDown = [this](qint16& c, qint16& s) { Q_EMIT KeyDown(c, s); };
    keys->keyPress = [this](qint16& a) { Q_EMIT KeyPress(a); };
    keys->keyUp = [this](qint16& c, qint16& s) { Q_EMIT KeyUp(c, s); };
    auto* mouse = new MouseRelay(this);
    relayMouseButtons(mouse, this);
    mouse->click = [this] { Q_EMIT Click(); };
    mouse->dblClick = [this] { Q_EMIT DblClick(); };

    // 4800 twips wide and six default rows plus 15 twips high. The resize goes through resizeEvent
    // to layOut.
    resize(ui::twipsToPixelsX(4800), ui::twipsToPixelsY(6 * kDefaultRowHeightMin + kGridExtraHeight));
}

void ZanGrid::createEditors()
{
    m_txt = new QLineEdit(this);
    m_txt->setObjectName(QStringLiteral("TxtBox"));
    m_txtM = new QPlainTextEdit(this);
    m_txtM->setObjectName(QStringLiteral("TxtMBox"));
    // Tab moves the focus instead of inserting a tab character, so the Tab case can leave a
    // wrapped cell.
    m_txtM->setTabChangesFocus(true);
    m_num = new ZanNumber(this);
    m_num->setObjectName(QStringLiteral("ZanNum"));
    m_clk = new ZanClick(this);
    m_clk->setObjectName(QStringLiteral("ZanClick"));
    m_cmb = new ZanCombo(this);
    m_cmb->setObjectName(QStringLiteral("ZanCmb"));
    m_dat = new ZanDate(this);
    m_dat->setObjectName(QStringLiteral("ZanDate"));
    // All six editors start hidden.
    for (QWidget* editor : {static_cast<QWidget*>(m_txt), static_cast<QWidget*>(m_txtM),
                            static_cast<QWidget*>(m_num), static_cast<QWidget*>(m_clk),
                            static_cast<QWidget*>(m_cmb), static_cast<QWidget*>(m_dat)})
        editor->hide();
}

// --- appearance ----------------------------------------------------------------------------

void ZanGrid::applyCellPalette()
{
    // The cells keep the window colours; the area beyond them shows the control's BackColor.
    QPalette cells = m_grid->palette();
    cells.setColor(QPalette::Base, toQColor(SysWindow, QApplication::palette()));
    m_grid->setPalette(cells);
    m_grid->viewport()->setPalette(withColor(m_grid->viewport()->palette(), {QPalette::Base}, BackColor()));
}

void ZanGrid::applyFixedForeColor(OleColor color)
{
    // Both header bands get the colour in both text roles.
    for (QHeaderView* band : {m_grid->horizontalHeader(), m_grid->verticalHeader()})
        band->setPalette(withColor(band->palette(), {QPalette::ButtonText, QPalette::WindowText}, color));
}

void ZanGrid::setBackColor(OleColor color)
{
    // Window is the control's own filled background, and the viewport's Base is the area beyond
    // the cells. The base setter then stores the value that BackColor() returns.
    setPalette(withColor(palette(), {QPalette::Window}, color));
    m_grid->viewport()->setPalette(withColor(m_grid->viewport()->palette(), {QPalette::Base}, color));
    ZanControl::setBackColor(color);
}

void ZanGrid::setForeColor(OleColor color)
{
    // Only the titles and row headers: the data cells keep the text colour they were
    // loaded with.
    setPalette(withColor(palette(), {QPalette::WindowText}, color));
    applyFixedForeColor(color);
    ZanControl::setForeColor(color);
}

bool ZanGrid::ControlEnabled() const
{
    return isEnabled();
}

void ZanGrid::setControlEnabled(bool enabled)
{
    setEnabled(enabled);
    // The property name given to notifyChanged matches the bag key.
    notifyChanged(QStringLiteral("Enabled"));
}

QFont ZanGrid::ControlFont() const
{
    return font();
}

void ZanGrid::setControlFont(const QFont& font)
{
    setFont(font);
    notifyChanged(QStringLiteral("Font"));
}

void ZanGrid::setBackStyle(qint16 style)
{
    m_backStyle = style;
    // Style 0 turns off autofill, so the Window colour is not painted; any other value paints it.
    setAutoFillBackground(style != 0);
    update();
    notifyChanged(QStringLiteral("BackStyle"));
}

void ZanGrid::setBorderStyle(qint16 style)
{
    m_borderStyle = style;
    // Any non-zero style gives a one-pixel margin for the frame drawn in paintEvent, and layOut
    // then fits the grid inside the new contentsRect.
    const int margin = style == 0 ? 0 : 1;
    setContentsMargins(margin, margin, margin, margin);
    layOut();
    update();
    notifyChanged(QStringLiteral("BorderStyle"));
}

qint32 ZanGrid::RowHeightMin() const
{
    return m_grid->RowHeightMin();
}

void ZanGrid::setRowHeightMin(qint32 twips)
{
    m_grid->setRowHeightMin(twips);
    // A new row height changes how many whole rows fit, so the layout is redone.
    layOut();
    notifyChanged(QStringLiteral("RowHeightMin"));
}

bool ZanGrid::WordWrap() const
{
    return m_grid->wordWrap();
}

void ZanGrid::setWordWrap(bool wrap)
{
    m_grid->setWordWrap(wrap);
    notifyChanged(QStringLiteral("WordWrap"));
}

void ZanGrid::paintEvent(QPaintEvent* event)
{
    ZanControl::paintEvent(event);
    if (m_borderStyle == 0)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Shrunk by one pixel on the right and bottom so the one-pixel pen stays inside the widget.
    // The colour is the WindowText that setForeColor sets.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- layout --------------------------------------------------------------------------------

void ZanGrid::resizeEvent(QResizeEvent* event)
{
    ZanControl::resizeEvent(event);
    layOut();
}

void ZanGrid::layOut()
{
    // resize() below can raise resizeEvent, which calls layOut again; the flag turns that nested
    // call into a no-op.
    if (m_layingOut)
        return;
    m_layingOut = true;
    // Whole rows only. A minimal row height of 0 counts as one pixel rather than dividing
    // by nothing.
    const QRect area = contentsRect();
    const int rowPixels = qMax(1, ui::twipsToPixelsY(RowHeightMin()));
    // At 15 twips a pixel, 285 twips is 19 pixels. A contents height of 130 then gives 6 rows and
    // a grid 6 * 19 + 1 = 115 pixels high, and the control shrinks to 115 plus its margins.
    m_visibleRows = qMax(0, area.height()) / rowPixels;
    const int gridHeight = rowPixels * m_visibleRows + ui::twipsToPixelsY(kGridExtraHeight);
    m_grid->setGeometry(area.x(), area.y(), area.width(), gridHeight);
    // The margins, height() - area.height(), are added back so the contents rect holds exactly the
    // grid.
    const int wanted = gridHeight + (height() - area.height());
    if (height() != wanted)
        resize(width(), wanted);
    m_layingOut = false;
}

// --- persistence ---------------------------------------------------------------------------

namespace {

using G = ZanGrid;

// One static table that ReadProperties and WriteProperties both walk in this order, so Cols and
// Rows are set before the corner cell's text.
const BagKeys<G>& gridBagKeys()
{
    static const BagKeys<G> keys{
        backColorKey<G>(SysButtonFace),
        {QStringLiteral("ForeColor"), fixedDefault<G>(uint(SysButtonText)),
         [](const G& c) { return QVariant(uint(c.ForeColor())); },
         [](G& c, const QVariant& v) {
             c.setForeColor(v.toUInt());
             // A loaded colour reaches the data cells too.
             QPalette cells = c.grid()->palette();
             cells.setColor(QPalette::Text, toQColor(v.toUInt(), QApplication::palette()));
             c.grid()->setPalette(cells);
         }},
        enabledKey<G>(),
        {QStringLiteral("Font"), [](const G& c) { return QVariant::fromValue(c.ambientFont()); },
         [](const G& c) { return QVariant::fromValue(c.ControlFont()); },
         [](G& c, const QVariant& v) {
             // The font goes to the control and, separately, to the inner grid. Its default comes
             // from ambientFont().
             c.setControlFont(v.value<QFont>());
             c.grid()->setFont(v.value<QFont>());
         }},
        {QStringLiteral("BackStyle"), fixedDefault<G>(1),
         [](const G& c) { return QVariant(int(c.BackStyle())); },
         [](G& c, const QVariant& v) { c.setBackStyle(qint16(v.toInt())); }},
        {QStringLiteral("BorderStyle"), fixedDefault<G>(0),
         [](const G& c) { return QVariant(int(c.BorderStyle())); },
         [](G& c, const QVariant& v) { c.setBorderStyle(qint16(v.toInt())); }},
        {QStringLiteral("Cols"), fixedDefault<G>(2),
         [](const G& c) { return QVariant(c.Cols()); },
         [](G& c, const QVariant& v) { c.setCols(v.toInt()); }},
        {QStringLiteral("Rows"), fixedDefault<G>(2),
         [](const G& c) { return QVariant(c.Rows()); },
         [](G& c, const QVariant& v) { c.setRows(v.toInt()); }},
        // The corner cell, which a loaded grid has current; the member TextMatrix would
        // refuse row 0.
        {QStringLiteral("TextMatrix0"), fixedDefault<G>(QString()),
         [](const G& c) { return QVariant(c.grid()->TextMatrix(0, 0)); },
         [](G& c, const QVariant& v) { c.grid()->setTextMatrix(0, 0, v.toString()); }},
        {QStringLiteral("Value"), fixedDefault<G>(toBagValue(vb::Variant::null())),
         [](const G& c) { return toBagValue(c.LastValue()); }, nullptr},
        {QStringLiteral("RowHeightMin"), fixedDefault<G>(kDefaultRowHeightMin),
         [](const G& c) { return QVariant(c.RowHeightMin()); },
         [](G& c, const QVariant& v) { c.setRowHeightMin(v.toInt()); }},
        {QStringLiteral("WordWrap"), fixedDefault<G>(false),
         [](const G& c) { return QVariant(c.WordWrap()); },
         [](G& c, const QVariant& v) { c.setWordWrap(v.toBool()); }},
    };
    return keys;
}

} // namespace

void ZanGrid::InitProperties()
{
    // Sets the font and the last value directly, not through the table.
    setFont(ambientFont());
    m_lastValue = vb::Variant::null();
}

void ZanGrid::ReadProperties(const PropertyBag& bag)
{
    for (const auto& k : gridBagKeys()) {
        // Each default is computed from this control, so the Font key falls back to the ambient
        // font.
        const QVariant v = bag.read(k.key, k.defaultValue(*this));
        if (k.set)
            k.set(*this, v);
        else
            m_lastValue = fromBagValue(v); // "Value"
    }
}

void ZanGrid::WriteProperties(PropertyBag& bag) const
{
    // Writes every key of the same table.
    writeBagKeys(bag, *this, gridBagKeys());
}

} // namespace zan
