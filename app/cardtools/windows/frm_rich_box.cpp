// The text-template editor window: its controls, its placement and layout in twips, and the
// wiring of the toolbar, shortcuts, menus and buttons to the editor's logic.
#include "app/cardtools/windows/frm_rich_box.h"

#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "app/cardtools/rich_text_commands.h"
#include "app/cardtools/text_limit.h"
#include "app/cardtools/windows/rich_text_box.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_registry.h"
#include "platform/richtext/char_format.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_units.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/twips.h"

namespace zz {
namespace {

// The designed places and sizes, in twips.
constexpr int BoxLeft = 150;
// The lowest top the text box takes when the toolbar shows; layoutControls moves it further down
// if the toolbar is taller.
constexpr int BoxTopUnderTools = 495;
// Both buttons are placed from the left edge at fixed twips whatever the window's width; only
// their top follows the window's height.
constexpr int ZapiszLeft = 5475;
constexpr int AnulujLeft = 6645;
constexpr int ButtonWidth = 1005;
constexpr int ButtonHeight = 345;

// Used three times: as the editor's default font, as the font box's first text, and as the name
// "MS Shell Dlg" is renamed to on save.
const QString DefaultFontName = QStringLiteral("MS Sans Serif");
// QString::number gives "8.25", which is what the size box shows at first, although the list below
// holds whole even sizes only.
constexpr double DefaultFontPoints = 8.25;

// One toolbar action; `kind` decides whether it can be checked and whether it joins the exclusive
// alignment group.
struct ButtonSpec {
    const char* key;
    const char* tooltip;
    const char* text;  // shown when the desktop theme has no picture
    const char* theme; // the theme's picture
    // Push: a plain action. Check: checkable on its own. Group: checkable and exclusive within
    // m_alignment.
    enum Kind { Push, Check, Group } kind;
};

// Placed before the font boxes.
const ButtonSpec LeadingButtons[] = {
    {"File", "Wczytaj z pliku", "Plik", "document-open", ButtonSpec::Push},
};
// Each row is one toolbar section, preceded by a separator. The keys are what RTFCommand receives
// and what m_buttons is keyed by. showSelectionState looks up "Bold", "Italic", "Underline",
// "Bullet" and the alignment key by these strings, so those keys must stay here.
const ButtonSpec FormatButtons[][3] = {
    {{"Bold", "Pogrubienie", "B", "format-text-bold", ButtonSpec::Check},
     {"Italic", "Kursywa", "I", "format-text-italic", ButtonSpec::Check},
     {"Underline", "Podkreślenie", "U", "format-text-underline", ButtonSpec::Check}},
    {{"Left", "Wyrównaj do lewej", "L", "format-justify-left", ButtonSpec::Group},
     {"Center", "Wyśrodkuj", "C", "format-justify-center", ButtonSpec::Group},
     {"Right", "Wyrównaj do prawej", "R", "format-justify-right", ButtonSpec::Group}},
    {{"Bullet", "Wypunktowanie", "•", "format-list-unordered", ButtonSpec::Check},
     {"Indent-", "Zmniejsz wcięcie", "<", "format-indent-less", ButtonSpec::Push},
     {"Indent+", "Zwiększ wcięcie", ">", "format-indent-more", ButtonSpec::Push}},
};

} // namespace

// The order matters. The toolbar is built before placeBesideMainWindow measures its width.
// buildContextMenu runs after the initializer list has made btnInsert and lstInsert, because
// rebuildFieldMenus touches them. showSelectionState runs last, since it needs every entry in
// m_buttons.
frmRichBox::frmRichBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rtfData(new RichTextBox(this)),
      toolbarRTF(new QToolBar(this)),
      cmbFontName(new QComboBox(this)),
      cmbFontSize(new QComboBox(this)),
      btnInsert(new QToolButton(this)),
      lstInsert(new QMenu(this)),
      cmdZapisz(new QPushButton(QStringLiteral("Zapisz"), this)),
      cmdAnuluj(new QPushButton(QStringLiteral("Anuluj"), this)),
      mnuWstaw(new QMenu(this)),
      mnuPola(new QMenu(QStringLiteral("Wstaw pole"), this))
{
    // These names let findChild locate each control.
    setObjectName(QStringLiteral("frmRichBox"));
    setWindowTitle(QStringLiteral("Szablon"));
    rtfData->setObjectName(QStringLiteral("rtfData"));
    toolbarRTF->setObjectName(QStringLiteral("toolbarRTF"));
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmdZapisz->setObjectName(QStringLiteral("cmdZapisz"));
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    mnuWstaw->setObjectName(QStringLiteral("mnuWstaw"));
    mnuPola->setObjectName(QStringLiteral("mnuPola"));

    QFont font(DefaultFontName);
    font.setPointSizeF(DefaultFontPoints);
    rtfData->setFont(font);
    rtfData->document()->setDefaultFont(font);
    // Indenting and bullets step by this width. setText sets it again after each read of a new
    // text.
    rtfData->document()->setIndentWidth(richtext::twipsToDocument(richtext::BulletIndentTwips));

    buildToolbar();
    buildContextMenu();
    fillFontBoxes();

    // With autoDefault off, focusing a button does not make it the dialog's default, so Return
    // does not press it.
    for (QPushButton* b : {cmdZapisz, cmdAnuluj}) {
        b->setAutoDefault(false);
        b->resize(ui::twipsToPixelsX(ButtonWidth), ui::twipsToPixelsY(ButtonHeight));
    }
    connect(cmdZapisz, &QPushButton::clicked, this, &frmRichBox::saveClicked);
    // reject leads to done(Rejected), which clears Zapisz.
    connect(cmdAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Keyboard shortcuts from the text box reach the same command path as the toolbar buttons.
    connect(rtfData, &RichTextBox::commandKey, this, &frmRichBox::RTFCommand);
    // The entries' enabled state is set just before each popup, so it reflects the current
    // selection and clipboard.
    connect(rtfData, &RichTextBox::contextMenuAt, this, [this](const QPoint& at) {
        prepareContextMenu();
        mnuWstaw->popup(at);
    });
    // The three signals cover cursor moves, selection changes and format changes; each one
    // refreshes the toolbar.
    connect(rtfData, &QTextEdit::cursorPositionChanged, this, &frmRichBox::showSelectionState);
    connect(rtfData, &QTextEdit::selectionChanged, this, &frmRichBox::showSelectionState);
    connect(rtfData, &QTextEdit::currentCharFormatChanged, this, &frmRichBox::showSelectionState);

    // Placement comes first because layoutControls reads the width and height fixed here.
    placeBesideMainWindow();
    layoutControls();
    showSelectionState();
}

void frmRichBox::buildToolbar()
{
    toolbarRTF->setMovable(false);
    toolbarRTF->setFloatable(false);
    // The exclusive group lets showSelectionState check only the matching alignment; the other two
    // uncheck themselves.
    m_alignment = new QActionGroup(this);
    m_alignment->setExclusive(true);
    // Builds one action from a spec. The theme icon is used with the text as its fallback. The key
    // is copied into the lambda, which outlives `spec`.
    auto add = [this](const ButtonSpec& spec) {
        const QString key = QString::fromUtf8(spec.key);
        QAction* a = toolbarRTF->addAction(QIcon::fromTheme(QString::fromUtf8(spec.theme)), QString::fromUtf8(spec.text));
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(spec.tooltip));
        a->setCheckable(spec.kind != ButtonSpec::Push);
        if (spec.kind == ButtonSpec::Group)
            m_alignment->addAction(a);
        connect(a, &QAction::triggered, this, [this, key] { RTFCommand(key); });
        m_buttons.insert(key, a);
    };
    for (const ButtonSpec& spec : LeadingButtons)
        add(spec);
    toolbarRTF->addSeparator();
    // The box is editable but NoInsert, so a typed name is applied without being added to the
    // list.
    cmbFontName->setEditable(true);
    cmbFontName->setInsertPolicy(QComboBox::NoInsert);
    cmbFontName->setMinimumContentsLength(16);
    cmbFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbFontSize->setEditable(true);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize->setMinimumContentsLength(3);
    cmbFontSize->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    toolbarRTF->addWidget(cmbFontName);
    toolbarRTF->addWidget(cmbFontSize);
    connect(cmbFontName, &QComboBox::textActivated, this, &frmRichBox::fontNameChosen);
    connect(cmbFontSize, &QComboBox::textActivated, this, &frmRichBox::fontSizeChosen);
    for (const auto& section : FormatButtons) {
        toolbarRTF->addSeparator();
        for (const ButtonSpec& spec : section)
            add(spec);
    }
    toolbarRTF->addSeparator();
    // This button is not in m_buttons, so RTFCommand("Insert") runs no command. It stays disabled
    // until rebuildFieldMenus enables it from the field list.
    btnInsert->setObjectName(QStringLiteral("Insert"));
    btnInsert->setText(QStringLiteral("@"));
    btnInsert->setIcon(QIcon::fromTheme(QStringLiteral("insert-text")));
    btnInsert->setToolTip(QStringLiteral("Wstaw pole"));
    // The arrow opens lstInsert. Nothing is connected to the button's main part.
    btnInsert->setPopupMode(QToolButton::MenuButtonPopup);
    btnInsert->setMenu(lstInsert);
    btnInsert->setEnabled(false);
    toolbarRTF->addWidget(btnInsert);
    // Each item's data holds the text to insert.
    connect(lstInsert, &QMenu::triggered, this, [this](QAction* a) { insertField(a->data().toString()); });
}

void frmRichBox::buildContextMenu()
{
    // The fields submenu comes first. It stays disabled until a field list enables it.
    mnuWstaw->addMenu(mnuPola);
    mnuPola->setEnabled(false);
    // There is one submenu per field group, at indexes 0 to FieldGroupCount−1, standing for groups
    // 1 to FieldGroupCount. rebuildFieldMenus gives them their titles.
    for (int g = 0; g < FieldGroupCount; ++g) {
        mnuPolaGrupa[g] = mnuPola->addMenu(QString());
        mnuPolaGrupa[g]->setObjectName(QStringLiteral("mnuPolaGrupa%1").arg(g + 1));
        connect(mnuPolaGrupa[g], &QMenu::triggered, this, [this](QAction* a) { insertField(a->data().toString()); });
    }
    // This fills the submenus from the empty field list, before the clipboard entries are added
    // below them.
    rebuildFieldMenus();
    mnuWstaw->addSeparator();
    mnuWytnij = mnuWstaw->addAction(QStringLiteral("Wy&tnij"));
    mnuKopiuj = mnuWstaw->addAction(QStringLiteral("&Kopiuj"));
    mnuWklej = mnuWstaw->addAction(QStringLiteral("Wkl&ej"));
    mnuUsun = mnuWstaw->addAction(QStringLiteral("&Usuń"));
    mnuWstaw->addSeparator();
    mnuZaznacz = mnuWstaw->addAction(QStringLiteral("Zaznacz &wszystko"));
    connect(mnuKopiuj, &QAction::triggered, this, &frmRichBox::copySelection);
    // Cut copies the selection as plain text and then removes it.
    connect(mnuWytnij, &QAction::triggered, this, [this] {
        copySelection();
        rtfData->textCursor().removeSelectedText();
    });
    // Only the clipboard's plain text is inserted, so any formatting is dropped.
    connect(mnuWklej, &QAction::triggered, this, [this] {
        rtfData->textCursor().insertText(QGuiApplication::clipboard()->text());
    });
    connect(mnuZaznacz, &QAction::triggered, rtfData, &QTextEdit::selectAll);
    // "&Usuń" has no action of its own.
}

void frmRichBox::fillFontBoxes()
{
    // Families are sorted without regard to case.
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    cmbFontName->addItems(families);
    // The edit text is set even if the family is not installed, since it need not be in the list.
    cmbFontName->setEditText(DefaultFontName);
    // Sizes run 8, 10, …, 72, which makes 33 entries.
    for (int size = 8; size <= 72; size += 2)
        cmbFontSize->addItem(QString::number(size));
    cmbFontSize->setEditText(QString::number(DefaultFontPoints));
}

void frmRichBox::placeBesideMainWindow()
{
    // A 50‑twip margin beyond the toolbar's width; the window is never narrower than this.
    const int toolsWidth = toolbarRTF->sizeHint().width() + ui::twipsToPixelsX(50);
    const QWidget* main = findLoadedWindow(MainWindowName);
    if (!main) {
        // With no main window, the size is fixed at 640×480, or wider if the toolbar needs it.
        setFixedSize(qMax(toolsWidth, 640), 480); // no main window to measure by (tests)
        return;
    }
    const QRect m = main->frameGeometry();
    // The width is the larger of the toolbar's width and half the main window's width. For a
    // 1600‑pixel main window, that is 800 unless the toolbar is wider.
    const int width = toolsWidth > m.width() / 2 ? toolsWidth : m.width() / 2;
    // The height is 90% of the main frame's height; for 800, that is 720.
    const int height = int(std::lround(0.9 * m.height()));
    // The main window's left edge is not added, as the window has always been placed.
    const int left = int(std::lround(m.width() - width - 0.05 * width));
    // For a main top of 50 and a height of 800, this gives 50 + 40 = 90.
    const int top = int(std::lround(m.top() + 0.05 * m.height()));
    // A fixed size means the frame cannot be resized.
    setFixedSize(width, height);
    move(left, top);
}

void frmRichBox::layoutControls()
{
    const int innerWidth = width();
    const int innerHeight = height();
    // The buttons' bottom edge sits 100 twips above the window's bottom.
    const int buttonTop = innerHeight - cmdZapisz->height() - ui::twipsToPixelsY(100);
    cmdZapisz->move(ui::twipsToPixelsX(ZapiszLeft), buttonTop);
    cmdAnuluj->move(ui::twipsToPixelsX(AnulujLeft), buttonTop);
    // The toolbar keeps its geometry while hidden, so its y stays 0 and the hidden‑tools branch
    // can measure from it.
    toolbarRTF->setVisible(m_tools);
    toolbarRTF->setGeometry(0, 0, innerWidth, toolbarRTF->sizeHint().height());
    const int left = ui::twipsToPixelsX(BoxLeft);
    int top = 0;
    int boxHeight = 0;
    if (m_tools) {
        // The top is at least BoxTopUnderTools, and lower if the toolbar is taller than that.
        top = qMax(ui::twipsToPixelsY(BoxTopUnderTools), toolbarRTF->height());
        // The toolbar height, the button height and 400 twips of margins are taken off the height.
        // qMax below keeps small windows from going negative.
        boxHeight = innerHeight - toolbarRTF->height() - cmdZapisz->height() - ui::twipsToPixelsY(400);
    } else {
        top = toolbarRTF->y() + ui::twipsToPixelsY(150);
        boxHeight = innerHeight - cmdZapisz->height() - ui::twipsToPixelsY(400);
    }
    // The box is inset by BoxLeft on each side.
    rtfData->setGeometry(left, top, qMax(0, innerWidth - 2 * left), qMax(0, boxHeight));
}

void frmRichBox::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void frmRichBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Each time the window is activated, the text gets the focus, so typing goes straight into it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        rtfData->setFocus();
}

void frmRichBox::done(int result)
{
    // Every way out but an accepted save leaves Zapisz false; the window is only hidden.
    if (result != QDialog::Accepted)
        Zapisz = false;
    // The base class hides the window and ends exec. It does not delete it, so the caller can
    // still read Zapisz and Text.
    QDialog::done(result);
}

QString frmRichBox::Text() const
{
    // The whole document is written out anew, so the RTF returned is the writer's own and not the
    // string given to setText.
    return richtext::writeRtf(*rtfData->document());
}

void frmRichBox::setText(const QString& rtf)
{
    {
        // While the document is replaced the box's cursor names text that is going away: the
        // toolbar is brought in step once the new text stands.
        const QSignalBlocker quiet(rtfData);
        // When the string cannot be read as RTF, the same string is shown as plain text.
        if (!richtext::readRtf(rtf, *rtfData->document()))
            rtfData->setPlainText(rtf);
    }
    rtfData->document()->setIndentWidth(richtext::twipsToDocument(richtext::BulletIndentTwips));
    // This runs after the blocker is released, so the toolbar reflects the new text.
    showSelectionState();
}

void frmRichBox::setRTFTools(bool shown)
{
    m_tools = shown;
    layoutControls();
}

void frmRichBox::setRMenu(const QString& list)
{
    // Whether or not assign throws, the menus are rebuilt to show what it left behind. The error
    // is then passed on to the caller.
    try {
        m_fields.assign(list);
    } catch (...) {
        rebuildFieldMenus();
        throw;
    }
    rebuildFieldMenus();
}

void frmRichBox::rebuildFieldMenus()
{
    for (int g = 0; g < FieldGroupCount; ++g) {
        // m_fields counts groups from 1.
        const FieldGroup& group = m_fields.group(g + 1);
        QMenu* menu = mnuPolaGrupa[g];
        menu->clear();
        menu->setTitle(group.caption);
        // A group that is not visible hides its entry in mnuPola, but its actions remain.
        menu->menuAction()->setVisible(group.visible);
        int index = 0;
        for (const FieldEntry& entry : group.entries) {
            QAction* a = menu->addAction(entry.caption);
            a->setObjectName(QStringLiteral("mnuGrupa%1_%2").arg(g + 1).arg(index++));
            // The data carries the text that insertField puts in place of the selection.
            a->setData(entry.fieldText);
        }
    }
    lstInsert->clear();
    // Each drop‑down item inserts its key.
    for (const InsertEntry& entry : m_fields.insertList())
        lstInsert->addAction(entry.text)->setData(entry.key);
    btnInsert->setEnabled(m_fields.enabled());
    mnuPola->setEnabled(m_fields.enabled());
}

void frmRichBox::RTFCommand(const QString& key)
{
    // "File" is handled here. Other keys go to applyFormatCommand on a copy of the cursor, which
    // is put back only when a command was applied.
    if (key == QLatin1String("File")) {
        loadFromFile();
    } else {
        QTextCursor cursor = rtfData->textCursor();
        if (applyFormatCommand(cursor, key))
            rtfData->setTextCursor(cursor);
    }
    // The toolbar is refreshed after every key, even an unknown one.
    showSelectionState();
}

void frmRichBox::insertField(const QString& fieldText)
{
    // The focus returns to the text first, since a menu held it. Inserting an empty string only
    // removes the selection.
    rtfData->setFocus();
    rtfData->textCursor().insertText(fieldText);
}

void frmRichBox::prepareContextMenu()
{
    const bool selected = rtfData->textCursor().hasSelection();
    // Paste is enabled whenever the clipboard holds any plain text.
    mnuWklej->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    mnuWytnij->setEnabled(selected);
    mnuKopiuj->setEnabled(selected);
    mnuUsun->setEnabled(selected);
    mnuPola->setEnabled(m_fields.enabled());
}

void frmRichBox::copySelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clearing first means no earlier format, such as HTML, stays beside the plain text set next.
    clipboard->clear();
    clipboard->setText(rtfData->textCursor().selection().toPlainText());
}

void frmRichBox::saveClicked()
{
    try {
        // The limit is measured on the plain text, not on the RTF.
        const int length = plainTextLength(*rtfData->document());
        // With a limit of 5 and a text of 6 characters, the user gets the message, Zapisz stays
        // false, and the window stays open.
        if (const auto refusal = textLengthRefusal(TextLength, length)) {
            Zapisz = false;
            ui::MsgBox(*refusal, ui::vbInformation);
            return;
        }
        // The font table's "MS Shell Dlg" becomes "MS Sans Serif"; the user's text stays.
        richtext::renameFontFamily(*rtfData->document(), QStringLiteral("MS Shell Dlg"), DefaultFontName);
        // Zapisz is set before accept, because done clears it only for results other than
        // Accepted.
        Zapisz = true;
        accept();
    } catch (...) {
        ErrorShow(QStringLiteral("frmRichBox:cmdZapisz_Click"));
    }
}

void frmRichBox::loadFromFile()
{
    // Errors are passed over: a file that cannot be read (or read as RTF) is not loaded.
    ui::FileDialogRequest request;
    // The dialog opens in the documents folder from the settings.
    request.initialFolder = settings().FolderDokumenty;
    request.filter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf");
    const std::optional<QString> path = ui::ShowOpen(request);
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The read's result is not checked.
    richtext::readRtfBytes(file.readAll(), *rtfData->document());
}

void frmRichBox::fontNameChosen(const QString& family)
{
    QTextCursor cursor = rtfData->textCursor();
    // The font is applied to a copy of the cursor, which is then put back so the box takes the
    // changed formatting.
    applyFontName(cursor, family);
    rtfData->setTextCursor(cursor);
    showSelectionState();
}

void frmRichBox::fontSizeChosen(const QString& size)
{
    QTextCursor cursor = rtfData->textCursor();
    applyFontSize(cursor, size);
    rtfData->setTextCursor(cursor);
    showSelectionState();
}

void frmRichBox::showSelectionState()
{
    const SelectionFormat s = selectionFormat(rtfData->textCursor());
    // The name and size are shown only when selectionFormat gives one. Otherwise the boxes keep
    // their last text.
    if (s.fontName)
        cmbFontName->setEditText(*s.fontName);
    if (s.pointSize)
        cmbFontSize->setEditText(QString::number(*s.pointSize));
    // m_buttons.value returns nullptr for a missing key, which is why every key looked up here
    // must be in the button tables.
    m_buttons.value(QStringLiteral("Bold"))->setChecked(s.bold);
    m_buttons.value(QStringLiteral("Italic"))->setChecked(s.italic);
    m_buttons.value(QStringLiteral("Underline"))->setChecked(s.underline);
    m_buttons.value(QStringLiteral("Bullet"))->setChecked(s.bullet);
    m_buttons.value(s.alignment)->setChecked(true);
}

} // namespace zz
