// The print preview window: its toolbar bands, the page and zoom boxes, the command routine
// and printing from the preview.
#include "reports/engine/windows/rap_view.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "app/shell/guarded_step.h"
#include "platform/report/application_printer.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/numbers.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/windows/rap_par_sheet.h"
#include "reports/engine/windows/rap_print.h"
#include "controls/zan_list.h"
#include "controls/zan_param.h"

namespace zz {

namespace {

// The design size, 12330 × 7470 twips, at 15 twips a pixel.
constexpr int DesignWidth = 822;
constexpr int DesignHeight = 498;

// The whole number a box's text starts with when it is above 0 (the text's leading number,
// halves to even); 0 otherwise.
int positiveWhole(const QString& text, bool truncate)
{
    const double value = vb::Val(text.trimmed());
    // Written as !(value > 0), the test turns away NaN as well as zero and negative values.
    if (!(value > 0))
        return 0;
    // Zoom truncates while the page box rounds: "150.9" zooms to 150, page "2.5" gives 2 and "3.5"
    // gives 4. Anything above a billion is capped at 1000000000, so the int conversion cannot
    // overflow.
    const double whole = truncate ? std::trunc(value) : vb::roundHalfEven(value);
    return whole > 1e9 ? 1000000000 : int(whole);
}

// Stops repainting for the length of a command and puts it back however the command ends.
class FrozenPainting {
public:
    // Repainting stops on construction. The destructor turns it back on unless release() already
    // did, since release clears m_w.
    explicit FrozenPainting(QWidget* w) : m_w(w) { m_w->setUpdatesEnabled(false); }
    ~FrozenPainting() { release(); }
    void release()
    {
        if (m_w)
            m_w->setUpdatesEnabled(true);
        m_w = nullptr;
    }

private:
    QWidget* m_w;
};

} // namespace

rapView::rapView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rapView"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(buildBands());
    // The viewer fills what the bands leave, so it never gets a negative height.
    CRView = new report::ReportViewer(this);
    CRView->setObjectName(QStringLiteral("CRView"));
    box->addWidget(CRView, 1);
    // Each zoom change the viewer reports writes its level into the zoom box, so the box shows the
    // current zoom whatever set it.
    connect(CRView, &report::ReportViewer::ZoomLevelChanged, this,
            [this](int level) { cmbZoom->setEditText(QString::number(level)); });
    resize(DesignWidth, DesignHeight);
    // Centres the window on the primary screen's available area; with no screen it stays where Qt
    // puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // A disabled owner (the print dialog during its run) would disable its windows too.
    setEnabled(true);
}

rapView::~rapView() = default;

QWidget* rapView::buildBands()
{
    auto* coolMenu = new QWidget(this);
    coolMenu->setObjectName(QStringLiteral("coolMenu"));
    auto* row = new QHBoxLayout(coolMenu);
    row->setContentsMargins(2, 2, 2, 2);
    // Every toolbar routes clicks by each action's Tag property: "Zamknij" closes the window, and
    // any other tag goes to WykonajPrzyciskPodgladu.
    auto bar = [this](const char* name) {
        auto* b = new QToolBar(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIconSize(QSize(16, 16));
        connect(b, &QToolBar::actionTriggered, this, [this](QAction* a) {
            const QString tag = a->property("Tag").toString();
            if (tag == QLatin1String("Zamknij"))
                close();
            else
                WykonajPrzyciskPodgladu(tag);
        });
        return b;
    };
    // Uses the desktop theme's icon when there is one, and the style's standard picture otherwise.
    auto icon = [this](const char* theme, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QString::fromLatin1(theme), style()->standardIcon(fallback));
    };
    butLeft = bar("butLeft");
    // The style has no printer of its own (its nearest is a floppy disk): the program's
    // printer picture, unless the desktop's icon theme has one.
    addButton(butLeft, QStringLiteral("Print"), QStringLiteral("Drukuj..."),
              QIcon::fromTheme(QStringLiteral("document-print"), QIcon(QStringLiteral(":/icons/print.svg"))));
    butLeft->addSeparator();
    addButton(butLeft, QStringLiteral("First"), QStringLiteral("Pierwsza strona"), icon("go-first", QStyle::SP_MediaSkipBackward));
    addButton(butLeft, QStringLiteral("Prev"), QStringLiteral("Poprzednia strona"), icon("go-previous", QStyle::SP_MediaSeekBackward));

    txtStrona = new QLineEdit(QStringLiteral("1"), this);
    txtStrona->setObjectName(QStringLiteral("txtStrona"));
    txtStrona->setFixedWidth(40);
    connect(txtStrona, &QLineEdit::returnPressed, this, [this] { txtStrona_Enter(); });

    butRight = bar("butRight");
    addButton(butRight, QStringLiteral("Next"), QStringLiteral("Następna strona"), icon("go-next", QStyle::SP_MediaSeekForward));
    addButton(butRight, QStringLiteral("Last"), QStringLiteral("Ostatnia strona"), icon("go-last", QStyle::SP_MediaSkipForward));
    butRight->addSeparator();
    m_fitGroup = new QActionGroup(this);
    // Page and Width exclude each other, but both may be off at once, which cmbZoom_Enter relies
    // on when a number zoom takes over.
    m_fitGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& [tag, tip, theme, fallback] :
         {std::tuple{"Page", "Podgląd całej strony", "zoom-fit-best", QStyle::SP_TitleBarNormalButton},
          std::tuple{"Width", "Podgląd szerokości strony", "zoom-fit-width", QStyle::SP_TitleBarMaxButton}}) {
        QAction* a = addButton(butRight, QString::fromLatin1(tag), QString::fromUtf8(tip), icon(theme, fallback));
        a->setCheckable(true);
        m_fitGroup->addAction(a);
    }

    cmbZoom = new QComboBox(this);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    cmbZoom->setEditable(true);
    // NoInsert keeps typed numbers out of the list; the box starts with empty text.
    cmbZoom->setInsertPolicy(QComboBox::NoInsert);
    cmbZoom->addItems({QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100"),
                       QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400")});
    cmbZoom->setEditText(QString());
    // Both a pick from the list and Enter in the box run cmbZoom_Enter.
    connect(cmbZoom, &QComboBox::activated, this, [this] { cmbZoom_Enter(); });
    connect(cmbZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { cmbZoom_Enter(); });

    butZamknij = bar("butZamknij");
    // The close button has no icon, so it shows its text.
    QAction* close = butZamknij->addAction(QStringLiteral("Zamknij"));
    close->setProperty("Tag", QStringLiteral("Zamknij"));

    row->addWidget(butLeft);
    row->addWidget(txtStrona);
    row->addWidget(butRight);
    row->addWidget(cmbZoom);
    row->addWidget(butZamknij);
    row->addStretch();
    return coolMenu;
}

QAction* rapView::addButton(QToolBar* bar, const QString& tag, const QString& tip, const QIcon& icon)
{
    QAction* a = bar->addAction(icon, tip);
    a->setToolTip(tip);
    a->setProperty("Tag", tag);
    return a;
}

QAction* rapView::button(const QString& tag) const
{
    // Searches the three bars in order and returns the first action whose Tag matches.
    for (QToolBar* bar : {butLeft, butRight, butZamknij})
        for (QAction* a : bar->actions())
            if (a->property("Tag").toString() == tag)
                return a;
    return nullptr;
}

void rapView::showCurrentPage()
{
    // Spins the event loop until the viewer is idle, so the page number read afterwards is the one
    // it settled on.
    while (CRView->IsBusy())
        QCoreApplication::processEvents();
    txtStrona->setText(QString::number(CRView->GetCurrentPageNumber()));
}

void rapView::txtStrona_Enter()
{
    const int page = positiveWhole(txtStrona->text(), false);
    // Only a positive number reaches the viewer. Text such as "abc" or "0" leaves the box
    // unchanged.
    if (page <= 0)
        return;
    // Painting stays frozen and the wait cursor stays up only while the page changes; both end
    // when the method returns.
    FrozenPainting frozen(this);
    ui::WaitCursor busy;
    CRView->ShowNthPage(page);
    showCurrentPage();
    // Selecting the text lets the next typed number replace it.
    txtStrona->selectAll();
}

void rapView::cmbZoom_Enter()
{
    const int level = positiveWhole(cmbZoom->currentText(), true);
    if (level <= 0)
        return;
    // A number zoom replaces fitting, so both fit buttons are unchecked first.
    for (QAction* a : m_fitGroup->actions())
        a->setChecked(false);
    CRView->Zoom(level);
}

void rapView::WykonajPrzyciskPodgladu(const QString& command)
{
    FrozenPainting frozen(this);
    ui::WaitCursor busy;
    if (command == QLatin1String("Page") || command == QLatin1String("Width")) {
        // A fit mode has no fixed number, so the zoom box is emptied.
        cmbZoom->setEditText(QString());
        CRView->Zoom(command == QLatin1String("Page") ? report::zoomWholePage : report::zoomPageWidth);
    } else if (command == QLatin1String("Prev")) {
        CRView->ShowPreviousPage();
    } else if (command == QLatin1String("First")) {
        CRView->ShowFirstPage();
    } else if (command == QLatin1String("Next")) {
        CRView->ShowNextPage();
    } else if (command == QLatin1String("Last")) {
        CRView->ShowLastPage();
    } else if (command == QLatin1String("Print")) {
        // The freeze and the wait cursor are lifted before printing, so the printer dialog and the
        // print run repaint and show the normal cursor.
        frozen.release();
        busy.restore();
        printSequence();
    }
    // Runs after every command, unknown ones included, so the page box matches the viewer.
    showCurrentPage();
}

void rapView::printSequence()
{
    ui::PrintDialogRequest request;
    // The dialog offers pages 1 to 9999, with 1 to 1 preset.
    request.minPage = 1;
    request.maxPage = 9999;
    request.fromPage = 1;
    request.toPage = 1;
    bool toFile = false;
    // If reading the current printer fails, the name stays empty and toFile stays false, so the
    // printer dialog is shown.
    runIgnoringErrors([&] {
        if (const std::optional<report::PrinterInfo> current = report::currentPrinter()) {
            request.printerName = current->deviceName;
            toFile = report::isPdfFilePrinter(*current);
        }
    });
    std::optional<ui::PrintDialogAnswer> answer;
    if (toFile) {
        // No print queue to choose from: the job asks for its PDF file alone.
        answer.emplace();
        answer->printerName = request.printerName;
    } else {
        runIgnoringErrors([&] { answer = ui::ShowPrinter(request); });
    }
    // Without an answer nothing prints.
    if (!answer)
        return;
    // oknoParent is a QPointer, so it reads null once the print dialog is destroyed, or after
    // closeEvent has cleared it.
    rapPrint* dialog = oknoParent.data();
    if (!dialog)
        return;
    // The printer chosen here prints until the print dialog closes, which puts back the one
    // it found.
    runIgnoringErrors([&] { report::setCurrentPrinter(answer->printerName); });
    runIgnoringErrors([&] { RapParRead(*dialog->parParam); });
    const ReportCatalogueHooks& hooks = reportCatalogueHooks();
    runIgnoringErrors([&] {
        if (hooks.printRunCount)
            hooks.printRunCount(*dialog, QStringLiteral("drukuj"));
    });
    // selected starts true, so without a printRunSelect hook the print goes ahead; a hook
    // answering false stops it here.
    bool selected = true;
    runIgnoringErrors([&] {
        if (hooks.printRunSelect)
            selected = hooks.printRunSelect(*dialog, 1);
    });
    if (!selected)
        return;
    runIgnoringErrors([&] {
        // One pass: a second pass the texts ask for (the copy after the original) is not run
        // from the preview.
        bool again = false;
        const QString name = dialog->lstSzablon->Value().toString();
        // Without a page range, the pages are passed as 0 and 0.
        if (answer->pageRange)
            dialog->RepPrint(QStringLiteral("Drukuj"), name, again, false, answer->copies, answer->collate,
                             answer->fromPage, answer->toPage);
        else
            dialog->RepPrint(QStringLiteral("Drukuj"), name, again, false, answer->copies, answer->collate, 0, 0);
    });
}

void rapView::closeEvent(QCloseEvent* event)
{
    // m_closed makes the clean-up run only once, however many close events arrive.
    if (!m_closed) {
        m_closed = true;
        // Hiding first matters: QDialog::closeEvent calls reject() on a dialog that is still
        // visible, and reject() here calls close() again.
        hide();
        if (QWidget* parent = oknoParent.data()) {
            parent->setEnabled(true);
            parent->setFocus();
        }
        // Clearing the pointer makes a later printSequence stop early.
        oknoParent = nullptr;
        // Pops every override cursor on the application's stack, not just one, so no wait cursor
        // outlives the preview.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    QDialog::closeEvent(event);
}

void rapView::reject()
{
    // Going through close() makes Escape run closeEvent's clean-up as well.
    close();
}

} // namespace zz
