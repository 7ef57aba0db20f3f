// The report style window. Values the window sets by itself (opening, showing a stored or
// the standard style, showing another element kind) run none of the controls' change
// handling: only what the user changes is written into the shared record and clears
// "Standard", so an element's empty setting stays empty until the user edits that element.
#include "reports/engine/windows/rap_par_styl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/logo_file.h"
#include "controls/ole_color.h"
#include "controls/zan_color.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "platform/report/report_colors.h"
#include "platform/ui/twips.h"
#include "platform/ui/wait_cursor.h"
#include "reports/engine/rap_style_edit.h"
#include "reports/engine/windows/rap_sample_page.h"

namespace zz {

namespace {

// Window widths in twips without and with the sample page. The difference is the room the page and
// its spacing take.
constexpr int NarrowTwips = 6100;
constexpr int WideTwips = 8900;
// The two captions of the preview button, one for each state of the page.
const QString PreviewShow = QStringLiteral("Podgląd >>");
const QString PreviewHide = QStringLiteral("<< Podgląd");
// The element selected after opening and after showElements.
const QString HeaderElement = QStringLiteral("RapEleNaglowek");

// The style controls and the fields of the style record they edit: one table serves both
// showing a record and storing what the user changed.
struct NumberList {
    zan::ZanCombo* rapParStyl::*control;
    std::int16_t RapStyl::*field;
};
const NumberList NumberLists[] = {
    {&rapParStyl::cmbObraStylLini, &RapStyl::RamStyl},
    {&rapParStyl::cmbObraBrubLini, &RapStyl::RamGrub},
    {&rapParStyl::cmbLinieStyl, &RapStyl::LinieStyl},
};
struct Colour {
    zan::ZanColor* rapParStyl::*control;
    std::int32_t RapStyl::*field;
};
const Colour Colours[] = {
    {&rapParStyl::colObraKolLini, &RapStyl::RamKolLini},
    {&rapParStyl::colObraKolTla, &RapStyl::RamKolTla},
    {&rapParStyl::colLogoKolRamki, &RapStyl::LogoKolRamki},
    {&rapParStyl::colLinie, &RapStyl::LinieKolor},
};
struct Flag {
    QCheckBox* rapParStyl::*control;
    std::int16_t RapStyl::*field;
};
const Flag Flags[] = {
    {&rapParStyl::cbObraCien, &RapStyl::RamCien},
    {&rapParStyl::cbLogoRamka, &RapStyl::LogoRamka},
    {&rapParStyl::cbLogoCien, &RapStyl::LogoCien},
};

void addEntries(zan::ZanCombo& combo, std::initializer_list<std::pair<std::int16_t, const char16_t*>> entries)
{
    for (const auto& [value, text] : entries)
        combo.AddEntry(vb::Variant(value), QString::fromUtf16(text));
}

void addLineStyles(zan::ZanCombo& combo)
{
    addEntries(combo, {{0, u"(brak)"}, {1, u"Ciągła"}, {3, u"Przerywana"}, {4, u"Punktowa"}});
}

// A null value, with nothing chosen, reads as 0.
std::int16_t numberOf(const zan::ZanCombo& combo)
{
    const vb::Variant value = combo.Value();
    return value.isNull() ? 0 : static_cast<std::int16_t>(value.toLong());
}

// A null value reads as empty text, the same as the "(brak)" logo entry, whose value is an empty
// string.
QString textOf(const zan::ZanCombo& combo)
{
    const vb::Variant value = combo.Value();
    return value.isNull() ? QString() : value.toString();
}

// Converts the control's colour to the form stored in the record for lines. drawSample paints from
// the same conversion, so the sample shows what would be saved.
std::int32_t lineColour(const zan::ZanColor& control)
{
    return rapStoredColour(control.Value(), RapColourUse::Line);
}

zan::ZanColor* colourControl(QWidget* parent, const char* name)
{
    auto* control = new zan::ZanColor(parent);
    control->setObjectName(QString::fromLatin1(name));
    // The minimum width is the inner list's size hint plus 40 pixels, and the height is the hint's
    // height.
    control->setMinimumSize(40 + control->list()->sizeHint().width(), control->list()->sizeHint().height());
    return control;
}

zan::ZanCombo* comboControl(QWidget* parent, const char* name)
{
    auto* control = new zan::ZanCombo(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QToolButton* emphasisButton(QWidget* parent, const char* name, const QString& letter, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setText(letter);
    button->setToolTip(tip);
    // Square buttons, 4 pixels larger than the text height.
    button->setFixedSize(button->sizeHint().height() + 4, button->sizeHint().height() + 4);
    return button;
}

} // namespace

// Order matters here. layOut creates the controls that fillLists and connectControls use.
// showFirstValues runs under m_showing, so nothing is written. m_asRead keeps the record as read,
// for Anuluj. When the record is marked standard, only the box is ticked: setChecked does not pass
// through the event filter, so the controls keep their first values.
rapParStyl::rapParStyl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rapParStyl"));
    setWindowTitle(QStringLiteral("Styl raportów"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    layOut();
    fillLists();
    connectControls();
    showFirstValues();

    QString logo;
    LogoRead(BaseDb(), logo);
    picStrona->setLogo(logo);

    RapStyleRead(rapStyl());
    m_asRead = rapStyl();
    if (rapStyl().Standard != QLatin1String("0"))
        cbStandard->setChecked(true);
    else
        PokazStyl(rapStyl());
    drawSample();
    fixSize();

    // Pops every override cursor on the stack, including any set before the window opened.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void rapParStyl::layOut()
{
    tabPar = new QTabWidget(this);
    tabPar->setObjectName(QStringLiteral("tabPar"));
    tabPar->addTab(buildHeaderTab(), QStringLiteral("&Nagłówek"));
    tabPar->addTab(buildElementsTab(), QStringLiteral("&Elementy"));
    picStrona = new RapSamplePage(this);

    auto* left = new QWidget(this);
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(0, 0, 0, 0);
    leftBox->addWidget(tabPar);
    leftBox->addWidget(buildButtons());
    auto* layout = new QHBoxLayout(this);
    // SetNoConstraint stops the layout from fixing the dialog's size; fixSize sets it instead.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins margins = layout->contentsMargins();
    // The left column is NarrowTwips minus the layout margins, so the window without the page is
    // exactly NarrowTwips wide.
    left->setFixedWidth(ui::twipsToPixelsX(NarrowTwips) - margins.left() - margins.right());
    layout->addWidget(left, 0, Qt::AlignTop);
    layout->addWidget(picStrona, 0, Qt::AlignTop);
    picStrona->setFixedSize(picStrona->sizeHint());
    // Shown, the page fills what the wider window adds.
    layout->setSpacing(ui::twipsToPixelsX(WideTwips) - ui::twipsToPixelsX(NarrowTwips) - picStrona->width());
}

void rapParStyl::showFirstValues()
{
    // The controls' first values are the window's own: nothing is written or cleared.
    QScopedValueRollback showing(m_showing, true);
    cmbObraBrubLini->setValue(vb::Variant(std::int16_t(0)));
    cmbObraStylLini->setValue(vb::Variant(std::int16_t(0)));
    cmbLinieStyl->setValue(vb::Variant(std::int16_t(1)));
    listElementy->setValue(vb::Variant(HeaderElement));
    cmbLogoMiejsce->setValue(vb::Variant(QStringLiteral("Lewy")));
    colLogoKolRamki->setValue(0);
    colLinie->setValue(0);
    colObraKolLini->setValue(0);
    colObraKolTla->setValue(16777215);
}

QWidget* rapParStyl::buildHeaderTab()
{
    auto* page = new QWidget;
    fraObramow = new QGroupBox(QStringLiteral("Obramowanie"), page);
    fraObramow->setObjectName(QStringLiteral("fraObramow"));
    cmbObraStylLini = comboControl(fraObramow, "cmbObraStylLini");
    colObraKolLini = colourControl(fraObramow, "colObraKolLini");
    cmbObraBrubLini = comboControl(fraObramow, "cmbObraBrubLini");
    colObraKolTla = colourControl(fraObramow, "colObraKolTla");
    cbObraCien = checkBox(fraObramow, "cbObraCien", QStringLiteral("Cień"));
    auto* frame = new QGridLayout(fraObramow);
    frame->addWidget(new QLabel(QStringLiteral("Styl linii"), fraObramow), 0, 0);
    frame->addWidget(cmbObraStylLini, 0, 1);
    frame->addWidget(new QLabel(QStringLiteral("Kolor linii"), fraObramow), 1, 0);
    frame->addWidget(colObraKolLini, 1, 1);
    frame->addWidget(new QLabel(QStringLiteral("Grubość linii"), fraObramow), 2, 0);
    frame->addWidget(cmbObraBrubLini, 2, 1);
    frame->addWidget(new QLabel(QStringLiteral("Kolor tła"), fraObramow), 3, 0);
    frame->addWidget(colObraKolTla, 3, 1);
    frame->addWidget(cbObraCien, 4, 1);
    frame->setColumnStretch(1, 1);

    fraLogo = new QGroupBox(QStringLiteral("Logo firmy"), page);
    fraLogo->setObjectName(QStringLiteral("fraLogo"));
    cmbLogoMiejsce = comboControl(fraLogo, "cmbLogoMiejsce");
    cbLogoRamka = checkBox(fraLogo, "cbLogoRamka", QStringLiteral("Dodaj ramkę"));
    cbLogoCien = checkBox(fraLogo, "cbLogoCien", QStringLiteral("Cień"));
    colLogoKolRamki = colourControl(fraLogo, "colLogoKolRamki");
    auto* logo = new QGridLayout(fraLogo);
    logo->addWidget(new QLabel(QStringLiteral("Lokalizacja"), fraLogo), 0, 0);
    logo->addWidget(cmbLogoMiejsce, 0, 1);
    auto* flags = new QHBoxLayout;
    flags->addWidget(cbLogoRamka);
    flags->addWidget(cbLogoCien);
    flags->addStretch();
    logo->addLayout(flags, 1, 1);
    logo->addWidget(new QLabel(QStringLiteral("Kolor ramki"), fraLogo), 2, 0);
    logo->addWidget(colLogoKolRamki, 2, 1);
    logo->setColumnStretch(1, 1);

    // The labels of both frames line up in one column.
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("Grubość linii")) + 12;
    frame->setColumnMinimumWidth(0, labelWidth);
    logo->setColumnMinimumWidth(0, labelWidth);

    auto* box = new QVBoxLayout(page);
    box->addWidget(fraObramow);
    box->addWidget(fraLogo);
    box->addStretch();
    return page;
}

QWidget* rapParStyl::buildElementsTab()
{
    auto* page = new QWidget;
    listElementy = new zan::ZanList(page);
    listElementy->setObjectName(QStringLiteral("listElementy"));

    fraWlas = new QGroupBox(QStringLiteral("Właściwości"), page);
    fraWlas->setObjectName(QStringLiteral("fraWlas"));
    txtWlasWidok = new QLineEdit(fraWlas);
    txtWlasWidok->setObjectName(QStringLiteral("txtWlasWidok"));
    txtWlasWidok->setReadOnly(true);
    txtWlasWidok->setFocusPolicy(Qt::NoFocus);
    cbWlasBold = emphasisButton(fraWlas, "cbWlasBold", QStringLiteral("B"), QStringLiteral("Tekst pogrubiony"));
    cbWlasItalic = emphasisButton(fraWlas, "cbWlasItalic", QStringLiteral("I"), QStringLiteral("Kursywa"));
    cbWlasUnder = emphasisButton(fraWlas, "cbWlasUnder", QStringLiteral("U"), QStringLiteral("Tekst podkreślony"));
    QFont f = cbWlasBold->font();
    f.setBold(true);
    cbWlasBold->setFont(f);
    f = cbWlasItalic->font();
    f.setItalic(true);
    cbWlasItalic->setFont(f);
    f = cbWlasUnder->font();
    f.setUnderline(true);
    cbWlasUnder->setFont(f);
    colWlasKolor = colourControl(fraWlas, "colWlasKolor");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbWlasBold);
    buttons->addWidget(cbWlasItalic);
    buttons->addWidget(cbWlasUnder);
    buttons->addStretch();
    auto* wlas = new QVBoxLayout(fraWlas);
    wlas->addWidget(txtWlasWidok);
    wlas->addLayout(buttons);
    wlas->addWidget(new QLabel(QStringLiteral("Kolor tekstu"), fraWlas));
    wlas->addWidget(colWlasKolor);

    fraLinieRap = new QGroupBox(QStringLiteral("Linie raportu"), page);
    fraLinieRap->setObjectName(QStringLiteral("fraLinieRap"));
    cmbLinieStyl = comboControl(fraLinieRap, "cmbLinieStyl");
    colLinie = colourControl(fraLinieRap, "colLinie");
    auto* lines = new QGridLayout(fraLinieRap);
    lines->addWidget(new QLabel(QStringLiteral("Styl linii"), fraLinieRap), 0, 0);
    lines->addWidget(cmbLinieStyl, 0, 1);
    lines->addWidget(new QLabel(QStringLiteral("Kolor linii"), fraLinieRap), 1, 0);
    lines->addWidget(colLinie, 1, 1);
    lines->setColumnStretch(1, 1);

    auto* grid = new QGridLayout(page);
    // The list takes the tab's height so that all thirteen kinds show at once.
    grid->addWidget(listElementy, 0, 0);
    grid->addWidget(fraWlas, 0, 1, Qt::AlignTop);
    grid->addWidget(fraLinieRap, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    return page;
}

QWidget* rapParStyl::buildButtons()
{
    auto* row = new QWidget(this);
    cbStandard = checkBox(row, "cbStandard", QStringLiteral("Standard"));
    cbStandard->installEventFilter(this);
    cmdZapisz = new QPushButton(QStringLiteral("OK"), row);
    cmdZapisz->setObjectName(QStringLiteral("cmdZapisz"));
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), row);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    cmdPodglad = new QPushButton(PreviewShow, row);
    cmdPodglad->setObjectName(QStringLiteral("cmdPodglad"));
    // Wide enough for either caption, so that the row does not move when it switches.
    cmdPodglad->setMinimumWidth(std::max(cmdPodglad->sizeHint().width(),
                                         cmdPodglad->fontMetrics().horizontalAdvance(PreviewHide) + 24));
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(cbStandard);
    box->addStretch();
    box->addWidget(cmdZapisz);
    box->addWidget(cmdAnuluj);
    box->addWidget(cmdPodglad);
    return row;
}

void rapParStyl::fillLists()
{
    addLineStyles(*cmbObraStylLini);
    // The values are twenty times the point size: "1.5 pkt" is 30. drawSample divides by 10, so it
    // draws a border 3 wide.
    addEntries(*cmbObraBrubLini, {{0, u"Włos"},
                                  {10, u"0.5 pkt"},
                                  {20, u"1.0 pkt"},
                                  {30, u"1.5 pkt"},
                                  {40, u"2 pkt"},
                                  {50, u"2.5 pkt"},
                                  {60, u"3.0 pkt"},
                                  {70, u"3.5 pkt"}});
    // "(brak)" carries an empty string, so textOf gives empty text and placeLogo receives an empty
    // place.
    cmbLogoMiejsce->AddEntry(vb::Variant(QString()), QStringLiteral("(brak)"));
    cmbLogoMiejsce->AddEntry(vb::Variant(QStringLiteral("Lewy")), QStringLiteral("W lewym rogu"));
    cmbLogoMiejsce->AddEntry(vb::Variant(QStringLiteral("Prawy")), QStringLiteral("W prawym rogu"));
    addLineStyles(*cmbLinieStyl);
    for (const RapElement& e : rapElements())
        listElementy->AddEntry(vb::Variant(e.key), e.caption);
}

void rapParStyl::connectControls()
{
    // Every record-bound control reports itself to styleControlChanged, which finds its field in
    // the same tables.
    for (const NumberList& n : NumberLists) {
        zan::ZanCombo* combo = this->*n.control;
        connect(combo, &zan::ZanListBase::Click, this, [this, combo] { styleControlChanged(combo); });
    }
    connect(cmbLogoMiejsce, &zan::ZanListBase::Click, this, [this] { styleControlChanged(cmbLogoMiejsce); });
    for (const Colour& c : Colours) {
        zan::ZanColor* colour = this->*c.control;
        connect(colour, &zan::ZanColor::Click, this, [this, colour] { styleControlChanged(colour); });
    }
    for (const Flag& f : Flags) {
        QCheckBox* box = this->*f.control;
        connect(box, &QCheckBox::clicked, this, [this, box] { styleControlChanged(box); });
    }

    // Shows the selected element's stored font. The caption in txtWlasWidok changes only for a key
    // rapElement knows.
    connect(listElementy, &zan::ZanListBase::Click, this, [this] {
        const QString key = selectedElement();
        PokazElement(key);
        if (const RapElement* e = rapElement(key))
            txtWlasWidok->setText(e->caption);
    });
    // showSampleText must run before ZapiszElement, because KopiujCzcionke copies the sample's
    // font and colour onto the page labels. The buttons need no m_showing check, since setChecked
    // in PokazElement does not emit clicked.
    for (QToolButton* button : {cbWlasBold, cbWlasItalic, cbWlasUnder})
        connect(button, &QToolButton::clicked, this, [this] {
            showSampleText();
            ZapiszElement(selectedElement());
        });
    // The check keeps a colour set by the window, in PokazElement or showFirstValues, from being
    // stored as the user's edit and clearing "Standard".
    connect(colWlasKolor, &zan::ZanColor::Click, this, [this] {
        if (m_showing)
            return;
        showSampleText();
        ZapiszElement(selectedElement());
    });

    // The box's state goes into the record as "1" or "0" before the whole record is saved.
    connect(cmdZapisz, &QPushButton::clicked, this, [this] {
        rapStyl().Standard = cbStandard->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        RapStyleSave(rapStyl());
        cmdZapisz->setEnabled(false);
        accept();
    });
    connect(cmdAnuluj, &QPushButton::clicked, this, &rapParStyl::reject);
    connect(cmdPodglad, &QPushButton::clicked, this, &rapParStyl::togglePreview);
}

void rapParStyl::fixSize()
{
    // The page's height counts even while it is hidden, so the window keeps the same height
    // whether the preview is shown or not.
    const int height = std::max(layout()->sizeHint().height(), picStrona->height() + layout()->contentsMargins().top() +
                                                                     layout()->contentsMargins().bottom());
    const int width = ui::twipsToPixelsX(picStrona->isHidden() ? NarrowTwips : WideTwips);
    setFixedSize(width, height);
}

// Runs only for the user's changes. The matching record field is written from the control. A logo
// place change also moves the logo and stores the place. Unticking "Standard" with setChecked does
// not reach the event filter, so no record is reloaded.
void rapParStyl::styleControlChanged(QWidget* control)
{
    if (m_showing)
        return;
    RapStyl& styl = rapStyl();
    for (const NumberList& n : NumberLists)
        if (this->*n.control == control)
            styl.*n.field = numberOf(*(this->*n.control));
    for (const Colour& c : Colours)
        if (this->*c.control == control)
            styl.*c.field = lineColour(*(this->*c.control));
    for (const Flag& f : Flags)
        if (this->*f.control == control)
            styl.*f.field = (this->*f.control)->isChecked() ? 1 : 0;
    if (control == cmbLogoMiejsce)
        UstawMiejsceLogo();
    drawSample();
    cbStandard->setChecked(false);
}

void rapParStyl::UstawMiejsceLogo()
{
    const QString place = textOf(*cmbLogoMiejsce);
    picStrona->placeLogo(place);
    rapStyl().LogoMiejsce = place;
}

void rapParStyl::showControls(const RapStyl& styl)
{
    // m_showing makes every change handler return early while the record's values are put into the
    // controls.
    QScopedValueRollback showing(m_showing, true);
    for (const NumberList& n : NumberLists)
        (this->*n.control)->setValue(vb::Variant(styl.*n.field));
    for (const Colour& c : Colours)
        (this->*c.control)->setValue(static_cast<zan::OleColor>(styl.*c.field));
    for (const Flag& f : Flags)
        (this->*f.control)->setChecked(styl.*f.field == 1);
    cmbLogoMiejsce->setValue(vb::Variant(styl.LogoMiejsce));
}

void rapParStyl::showElements()
{
    // Each element is selected in turn, and its page labels take whatever font and colour
    // txtWlasWidok holds at that moment. The header element is selected again at the end.
    for (const RapElement& e : rapElements()) {
        listElementy->setValue(vb::Variant(e.key));
        for (QLabel* label : picStrona->labelsOf(e.key))
            KopiujCzcionke(label);
    }
    listElementy->setValue(vb::Variant(HeaderElement));
    picStrona->refit();
}

void rapParStyl::PokazStyl(const RapStyl& styl)
{
    // Marks the shared record as not standard before its values are shown.
    rapStyl().Standard = QStringLiteral("0");
    showControls(styl);
    showElements();
    drawSample();
}

void rapParStyl::UstawStylStandard()
{
    // Overwrites the shared record with the standard style, then shows it like any stored one.
    rapStandardStyle(rapStyl());
    showControls(rapStyl());
    showElements();
    drawSample();
}

void rapParStyl::PokazElement(const QString& key)
{
    // An unknown key unpacks an empty setting, so the buttons and colour show whatever
    // RozbierzCzcionke gives for empty text.
    const RapElement* e = rapElement(key);
    const PackedFont font = RozbierzCzcionke(e ? rapStyl().*(e->setting) : QString());
    QScopedValueRollback showing(m_showing, true);
    cbWlasBold->setChecked(font.bold);
    cbWlasItalic->setChecked(font.italic);
    cbWlasUnder->setChecked(font.underline);
    colWlasKolor->setValue(static_cast<zan::OleColor>(font.colour));
    showSampleText();
}

void rapParStyl::showSampleText()
{
    QFont f = txtWlasWidok->font();
    f.setBold(cbWlasBold->isChecked());
    f.setItalic(cbWlasItalic->isChecked());
    f.setUnderline(cbWlasUnder->isChecked());
    txtWlasWidok->setFont(f);
    // The RapKeepColour marker is shown in the system window-text colour, not as a literal colour.
    const zan::OleColor colour = colWlasKolor->Value() == zan::OleColor(RapKeepColour) ? zan::SysWindowText
                                                                                        : colWlasKolor->Value();
    QPalette palette = txtWlasWidok->palette();
    palette.setColor(QPalette::Text, zan::toQColor(colour, QApplication::palette()));
    txtWlasWidok->setPalette(palette);
}

void rapParStyl::ZapiszElement(const QString& key)
{
    // Only a known element is written, but "Standard" is cleared either way.
    if (const RapElement* e = rapElement(key)) {
        PackedFont font;
        font.bold = cbWlasBold->isChecked();
        font.italic = cbWlasItalic->isChecked();
        font.underline = cbWlasUnder->isChecked();
        font.colour = rapStoredColour(colWlasKolor->Value(), RapColourUse::ElementText);
        rapStyl().*(e->setting) = packFont(font);
        for (QLabel* label : picStrona->labelsOf(key))
            KopiujCzcionke(label);
        picStrona->refit();
    }
    cbStandard->setChecked(false);
}

// Copies only bold, italic, underline and the text colour, keeping each label's own family and
// size.
void rapParStyl::KopiujCzcionke(QLabel* label)
{
    QFont f = label->font();
    f.setBold(txtWlasWidok->font().bold());
    f.setItalic(txtWlasWidok->font().italic());
    f.setUnderline(txtWlasWidok->font().underline());
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, txtWlasWidok->palette().color(QPalette::Text));
    label->setPalette(palette);
}

void rapParStyl::drawSample()
{
    // The page is a miniature report: colours paint as a report prints them.
    const auto colour = [](std::int32_t stored) { return report::paintColour(stored); };

    const QColor frameLine = colour(lineColour(*colObraKolLini));
    picStrona->shObra->setBorderStyle(numberOf(*cmbObraStylLini));
    // The thickness value is divided by 10, so 30 ("1.5 pkt") draws a border 3 wide.
    picStrona->shObra->setBorderWidth(numberOf(*cmbObraBrubLini) / 10);
    picStrona->shObra->setBorderColour(frameLine);
    picStrona->shObra->setFillColour(colour(lineColour(*colObraKolTla)));
    picStrona->shObraCien->setBorderColour(frameLine);
    picStrona->shObraCien->setFillColour(frameLine);
    picStrona->shObraCien->setVisible(cbObraCien->isChecked());

    const QString place = textOf(*cmbLogoMiejsce);
    picStrona->placeLogo(place);
    picStrona->shLogoBorder->setBorderStyle(cbLogoRamka->isChecked() ? 1 : 0);
    picStrona->shLogoBorder->setBorderColour(colour(lineColour(*colLogoKolRamki)));
    // The logo's shadow shows only while the logo itself is shown.
    picStrona->shLogoCien->setVisible(!picStrona->picLogo->isHidden() && cbLogoCien->isChecked());

    const QColor lines = colour(lineColour(*colLinie));
    for (RapSampleShape* shape : picStrona->reportLines) {
        shape->setBorderStyle(numberOf(*cmbLinieStyl));
        shape->setBorderColour(lines);
    }
}

// The filter sees the press before the box toggles, so isChecked still holds the old state.
// Unticked means it is about to be ticked, and the standard style is shown; ticked means the
// stored record is read again. An auto-repeated space is ignored, and the event is passed on, so
// the box still toggles.
bool rapParStyl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cbStandard) {
        const bool mouse = event->type() == QEvent::MouseButtonPress &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
                           !static_cast<QKeyEvent*>(event)->isAutoRepeat();
        if (mouse || space)
            standardPressed();
    }
    return QDialog::eventFilter(watched, event);
}

void rapParStyl::standardPressed()
{
    ui::WaitCursor busy;
    // Repainting is off while all controls and page labels are reset, and comes back on at the
    // end.
    setUpdatesEnabled(false);
    if (cbStandard->isChecked()) {
        RapStyleRead(rapStyl());
        PokazStyl(rapStyl());
    } else {
        UstawStylStandard();
    }
    setUpdatesEnabled(true);
}

void rapParStyl::togglePreview()
{
    ui::WaitCursor busy;
    const bool show = picStrona->isHidden();
    picStrona->setVisible(show);
    cmdPodglad->setText(show ? PreviewHide : PreviewShow);
    // The width depends on whether the page is visible, so the size is fixed again after each
    // toggle.
    fixSize();
}

QString rapParStyl::selectedElement() const
{
    const vb::Variant value = listElementy->Value();
    return value.isNull() ? QString() : value.toString();
}

void rapParStyl::reject()
{
    // The change handlers write straight into the shared record, so leaving without OK puts back
    // the copy taken on opening.
    rapStyl() = m_asRead;
    QDialog::reject();
}

} // namespace zz
