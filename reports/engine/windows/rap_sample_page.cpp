// The sample page's parts, placed in twips on a page of 2550 by 3600 twips.
#include "reports/engine/windows/rap_sample_page.h"

#include <algorithm>
#include <initializer_list>

#include <QLabel>
#include <QPixmap>

#include "platform/ui/twips.h"

namespace zz {

namespace {

// The page is 2550 twips wide and 3600 high. Every position below is in twips from its top-left
// corner and becomes pixels only through px and py, so the layout scales with whatever the twips
// conversion gives.
constexpr int PageWidth = 2550;
constexpr int PageHeight = 3600;
constexpr int Border = 1; // pixels
constexpr int LabelFontTwips = 135;

// The logo and what goes with it, in twips.
constexpr int LogoTop = 150;
constexpr int LogoWidth = 810;
constexpr int LogoHeight = 600;
// The frame pads the logo by 30 twips on each side. With the logo at left 150 and top 150, the
// frame spans 120 to 990 across and 120 to 780 down.
constexpr int FrameAround = 30;
// The shadow starts 60 twips below the logo and is 60 twips wider, so a black band 60 twips wide
// shows along the logo's right and bottom edges.
constexpr int ShadowOffset = 60;
constexpr int CompanyTops[] = {180, 390, 600};

int px(int twips)
{
    return ui::twipsToPixelsX(twips);
}

int py(int twips)
{
    return ui::twipsToPixelsY(twips);
}

} // namespace

RapSamplePage::RapSamplePage(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picStrona"));
    setFrameShape(QFrame::Box);
    setLineWidth(Border);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    // Mouse input passes through the page to whatever lies beneath, and the page never takes
    // focus: it only shows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    // The label font's pixel size follows the page's scale at 135 twips, but it never drops below
    // 6 pixels, so a very small scale still leaves visible text.
    small.setPixelSize(std::max(6, py(LabelFontTwips)));
    setFont(small);

    using Form = RapSampleShape::Form;
    // Siblings created later paint over earlier ones, so each shadow is added before the shape it
    // lies under. shObraCien sits 45 twips right of and below shObra, and shLogoCien comes before
    // picLogo.
    shObraCien = addShape(Form::Box, "shObraCien", 105, 105, 2430, 780);
    shObra = addShape(Form::Box, "shObra", 60, 60, 2430, 780);
    shLogoCien = addShape(Form::Box, "shLogoCien", 150, LogoTop + ShadowOffset, LogoWidth + ShadowOffset, LogoHeight);
    // Border style 0 draws no outline, so the logo shadow is only its black fill.
    shLogoCien->setBorderStyle(0);
    shLogoCien->setFillColour(QColor(Qt::black));
    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setScaledContents(true);
    // The picture is stretched to the whole 810 by 600 twips box, whatever its own size.
    picLogo->setGeometry(ui::twipsToPixels(150, LogoTop, LogoWidth, LogoHeight));
    // The frame is added after the picture, so it paints over the picture's edges. Having no fill,
    // it leaves the picture visible inside.
    shLogoBorder = addShape(Form::Box, "shLogoBorder", 150 - FrameAround, LogoTop - FrameAround,
                            LogoWidth + 2 * FrameAround, LogoHeight + 2 * FrameAround);

    // Company labels start at 1020, just right of the logo frame's right edge at 990. placeLogo
    // moves them later.
    addLabel("labFirmaNazwa", QStringLiteral("Nazwa firmy..."), Anchor::Left, 1020, CompanyTops[0]);
    addLabel("labFirmaAdres", QStringLiteral("Adres firmy..."), Anchor::Left, 1020, CompanyTops[1]);
    addLabel("labFirmaTelefon", QStringLiteral("Telefony..."), Anchor::Left, 1020, CompanyTops[2]);
    // A Right anchor keeps the label's right edge at x, and Centre keeps its middle there; fit
    // works the left edge out from the label's width.
    addLabel("labIdent", QStringLiteral("QA-57"), Anchor::Right, 2490, 900);
    // The title and subtitle are centred on PageWidth / 2, that is 1275.
    addLabel("labTytul", QStringLiteral("Tytuł raportu"), Anchor::Centre, PageWidth / 2, 1080);
    addLabel("labPodtytul", QStringLiteral("Podtytuł raportu"), Anchor::Centre, PageWidth / 2, 1290);
    addLabel("labFiltr", QStringLiteral("Filtr - warunek wyboru"), Anchor::Left, 60, 1500);

    // The table: a box, three row lines and two column lines, three columns of three rows.
    reportLines << addShape(Form::Box, "shTabela", 60, 1740, 2430, 960);
    // Each row line is a shape 90 twips tall centred on its y, because a horizontal line is drawn
    // through the shape's middle. The first spans 1935 to 2025, with its line at 1980.
    const int rowLines[] = {1980, 2220, 2460};
    for (int i = 0; i < 3; ++i)
        reportLines << addShape(Form::HorizontalLine, QStringLiteral("liniaTab%1").arg(i + 1).toLatin1().constData(), 60,
                                rowLines[i] - 45, 2430, 90);
    // Column lines work the same way sideways: the line at 810 is a shape from 765 to 855.
    const int columnLines[] = {810, 1710};
    for (int i = 0; i < 2; ++i)
        reportLines << addShape(Form::VerticalLine, QStringLiteral("liniaTab%1").arg(i + 4).toLatin1().constData(),
                                columnLines[i] - 45, 1740, 90, 960);
    // Header labels sit 30 twips below the table's top at 1740 and 45 twips inside each column's
    // left line (60, 810) or, for the right-anchored one, inside the table's right edge at 2490.
    addLabel("labTytul1", QStringLiteral("Nagł."), Anchor::Left, 105, 1770);
    addLabel("labTytul2", QStringLiteral("Nagł.kol."), Anchor::Left, 855, 1770);
    addLabel("labTytul3", QStringLiteral("Nag."), Anchor::Right, 2445, 1770);
    for (int row = 0; row < 3; ++row) {
        // Rows start 30 twips below each row line: 2010, 2250 and 2490 for rows 0, 1 and 2.
        const int top = 2010 + 240 * row;
        addLabel(QStringLiteral("labText%1").arg(row + 1).toLatin1().constData(), QStringLiteral("Tekst..."), Anchor::Left,
                 105, top);
        addLabel(QStringLiteral("labData%1").arg(row + 1).toLatin1().constData(), QStringLiteral("01.01.2000"),
                 Anchor::Left, 855, top);
        addLabel(QStringLiteral("labLiczba%1").arg(row + 1).toLatin1().constData(), QStringLiteral("123,45"),
                 Anchor::Right, 2445, top);
    }
    // The sum box covers the third column, 1710 to 2490, starting 60 twips below the table's
    // bottom at 2700. Its label is right-anchored 45 twips inside the box's right edge.
    reportLines << addShape(Form::Box, "shSuma", 1710, 2760, 780, 270);
    addLabel("labSuma", QStringLiteral("370,35"), Anchor::Right, 2445, 2805);
    addLabel("labUwaga", QStringLiteral("Uwaga..."), Anchor::Left, 105, 3090);
    addLabel("labOpis", QStringLiteral("Opis pola:"), Anchor::Left, 105, 3330);
    addLabel("labInne", QStringLiteral("Inne pole"), Anchor::Left, 1200, 3330);

    // The page starts hidden; its owner shows it.
    hide();
}

QSize RapSamplePage::sizeHint() const
{
    // The frame's border of Border pixels lies on every side, so it is added twice to each
    // dimension.
    return {px(PageWidth) + 2 * Border, py(PageHeight) + 2 * Border};
}

// Records the label with its anchor point in m_labels, so that refit and placeLogo can place it
// again, then places it once now.
QLabel* RapSamplePage::addLabel(const char* name, const QString& text, Anchor anchor, int x, int y)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    m_labels.push_back({label, anchor, x, y});
    fit(m_labels.back());
    return label;
}

RapSampleShape* RapSamplePage::addShape(RapSampleShape::Form form, const char* name, int left, int top, int width,
                                        int height)
{
    auto* shape = new RapSampleShape(form, QString::fromLatin1(name), this);
    shape->setGeometry(ui::twipsToPixels(left, top, width, height));
    return shape;
}

void RapSamplePage::fit(const Placed& p)
{
    // adjustSize comes first so that width() is the text's width in the current font. This is why
    // fit must run again after a font change, which refit does.
    p.label->adjustSize();
    const int w = p.label->width();
    int left = px(p.x);
    // Example: with px(x) at 166, a Right-anchored label 40 pixels wide gets left 126, a Centre
    // one gets 146, and a Left one keeps 166.
    if (p.anchor == Anchor::Centre)
        left -= w / 2;
    else if (p.anchor == Anchor::Right)
        left -= w;
    // Only the left edge depends on the anchor; the top is always py(y).
    p.label->move(left, py(p.y));
}

void RapSamplePage::refit()
{
    for (const Placed& p : m_labels)
        fit(p);
}

// Finds a label's record so its anchor point can be changed; a label not made by addLabel gives
// nullptr.
RapSamplePage::Placed* RapSamplePage::placed(const QLabel* label)
{
    for (Placed& p : m_labels)
        if (p.label == label)
            return &p;
    return nullptr;
}

void RapSamplePage::setLogo(const QString& path)
{
    // A default QPixmap is null, so an empty path, or a load that fails, sets an empty picture and
    // clears any logo shown before.
    QPixmap picture;
    if (!path.isEmpty())
        picture.load(path);
    picLogo->setPixmap(picture);
}

void RapSamplePage::placeLogo(const QString& place)
{
    // Any place other than "Prawy" or "Lewy" hides the logo parts and leaves them at the left
    // position.
    const bool right = place == QLatin1String("Prawy");
    const bool shown = right || place == QLatin1String("Lewy");
    const int logoLeft = right ? 1500 : 150;
    // Only the horizontal position changes; each part keeps its y.
    picLogo->move(px(logoLeft), picLogo->y());
    shLogoCien->move(px(logoLeft), shLogoCien->y());
    // With "Prawy" the logo moves to 1500, and its frame to 1470, spanning to 2340.
    shLogoBorder->move(px(logoLeft - FrameAround), shLogoBorder->y());
    for (QWidget* w : {static_cast<QWidget*>(picLogo), static_cast<QWidget*>(shLogoBorder), static_cast<QWidget*>(shLogoCien)})
        w->setVisible(shown);
    // With the logo at the left, the company labels stay right of it at 1020. With the logo at the
    // right, or hidden, they move to 150. Each label is re-fitted from its new anchor x.
    const int labelsLeft = place == QLatin1String("Lewy") ? 1020 : 150;
    for (QLabel* label : labelsOf(QStringLiteral("RapEleNaglowek")))
        if (Placed* p = placed(label)) {
            p->x = labelsLeft;
            fit(*p);
        }
}

QList<QLabel*> RapSamplePage::labelsOf(const QString& key) const
{
    // A fixed table from each key to the object names of the labels that show that element. The
    // names match those given in the constructor.
    static const struct {
        const char* key;
        std::initializer_list<const char*> labels;
    } groups[] = {
        {"RapEleNaglowek", {"labFirmaNazwa", "labFirmaAdres", "labFirmaTelefon"}},
        {"RapEleIdentRap", {"labIdent"}},
        {"RapEleTytulRap", {"labTytul"}},
        {"RapElePodtytul", {"labPodtytul"}},
        {"RapEleFiltrRap", {"labFiltr"}},
        {"RapEleNagKolum", {"labTytul1", "labTytul2", "labTytul3"}},
        {"RapElePoleText", {"labText1", "labText2", "labText3"}},
        {"RapElePoleNume", {"labLiczba1", "labLiczba2", "labLiczba3"}},
        {"RapElePoleData", {"labData1", "labData2", "labData3"}},
        {"RapElePoleSuma", {"labSuma"}},
        {"RapElePoleUwag", {"labUwaga"}},
        {"RapElePoleOpis", {"labOpis"}},
        {"RapElePoleInne", {"labInne"}},
    };
    QList<QLabel*> labels;
    // Every group is scanned, so a key matched by none gives an empty list. Labels come back in
    // the table's order, looked up among direct children only.
    for (const auto& g : groups)
        if (key == QLatin1String(g.key))
            for (const char* name : g.labels)
                labels << findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return labels;
}

} // namespace zz
