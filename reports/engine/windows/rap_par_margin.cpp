// The margins window: its controls, the load, the printer and width choices, the user's
// edits against the window's own filling of the fields, and OK with the margins rule.
#include "reports/engine/windows/rap_par_margin.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/database/form_data.h"
#include "app/shell/error_show.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_combo.h"
#include "controls/zan_up_down.h"
#include "platform/report/application_printer.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/twips.h"
#include "platform/vb/numbers.h"
#include "reports/engine/report_margins.h"
#include "reports/engine/windows/margins_picture.h"

namespace zz {

namespace {

// 999 is the largest value three digits allow, matching the fields' maximum length.
constexpr int MaxMargin = 999;
// The margin in millimetres used for all three fields when Standard is checked, and the starting
// value of each field.
constexpr int StandardMargin = 15;
// Room around the paper frame in its holder, for the centring and the shadow.
constexpr int FrameInset = 90;

// A margin field's value as the user sees it, in whole millimetres.
int fieldValue(const zan::ZanUpDown* box)
{
    // The field's text is rounded to whole millimetres and clamped to the qint16 range that
    // RegPrintKeySave takes. For example, a text read as 7.6 gives 8.
    const double value = std::round(vb::Val(box->Text()));
    return static_cast<int>(std::clamp(value, -32768.0, 32767.0));
}

} // namespace

QRect rapParMargin::paperFrame()
{
    // The paper frame in twips: 2115 by 1815, offset 90 from the holder's corner.
    return QRect(FrameInset, FrameInset, 2115, 1815);
}

rapParMargin::rapParMargin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rapParMargin"));
    setWindowTitle(QStringLiteral("Marginesy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    cmbPrinter = new QComboBox(this);
    cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
    cmbSzerSzab = new zan::ZanCombo(this);
    cmbSzerSzab->setObjectName(QStringLiteral("cmbSzerSzab"));
    auto* lists = new QGridLayout;
    auto* labPrinter = new QLabel(QStringLiteral("Drukarka"), this);
    labPrinter->setBuddy(cmbPrinter);
    lists->addWidget(labPrinter, 0, 0);
    lists->addWidget(cmbPrinter, 1, 0);
    lists->addWidget(new QLabel(QStringLiteral("Szerokość szablonu raporu"), this), 2, 0);
    lists->addWidget(cmbSzerSzab, 3, 0);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildPaper());
    middle->addSpacing(12);
    middle->addLayout(buildMargins());
    middle->addStretch();

    cmdZapisz = new QPushButton(QStringLiteral("OK"), this);
    cmdZapisz->setObjectName(QStringLiteral("cmdZapisz"));
    cmdZapisz->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdZapisz);
    buttons->addWidget(cmdAnuluj);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The connections come before fillLists. Selecting the current printer there then fires
    // cmbPrinter_Click, which loads that printer's page and margins.
    connectControls();
    fillLists();
    // OK starts disabled. Only the user's edits, a click on Standard, or nothing at all after a
    // load leave it enabled.
    cmdZapisz->setEnabled(false);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QWidget* rapParMargin::buildPaper()
{
    const QRect frame = paperFrame();
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("fraPapier"));
    // The holder is the frame plus the inset on each side. For example, the width is 90 + 2115 +
    // 90 = 2295 twips and the height 90 + 1815 + 90 = 1995 twips.
    holder->setFixedSize(ui::twipsToPixelsX(frame.right() + 1 + FrameInset),
                         ui::twipsToPixelsY(frame.bottom() + 1 + FrameInset));
    shCien = new QWidget(holder);
    shCien->setObjectName(QStringLiteral("shCien"));
    shCien->setAutoFillBackground(true);
    QPalette shadow = shCien->palette();
    shadow.setColor(QPalette::Window, Qt::black);
    shCien->setPalette(shadow);
    picPapier = new MarginsPicture(holder);
    picPapier->setObjectName(QStringLiteral("picPapier"));
    picPapier->setGeometry(ui::twipsToPixels(frame));
    // The shadow is the frame moved 30 twips down and right, placed behind the paper.
    shCien->setGeometry(ui::twipsToPixels(frame.translated(30, 30)));
    shCien->lower();
    return holder;
}

// A margin field holds 0 to 999 mm, at most three digits, and starts at 15.
zan::ZanUpDown* rapParMargin::marginBox(const char* name)
{
    auto* box = new zan::ZanUpDown(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMin(0);
    box->setMax(MaxMargin);
    box->setMaxLength(3);
    box->setValue(StandardMargin);
    box->setFixedWidth(ui::twipsToPixelsX(855));
    return box;
}

QLayout* rapParMargin::buildMargins()
{
    upGorny = marginBox("upGorny");
    upDolny = marginBox("upDolny");
    upLewy = marginBox("upLewy");
    upPrawy = marginBox("upPrawy");
    // The right margin is never typed. showReportArea computes it from the left margin, and it has
    // no connection to marginEdited.
    ControlEnable(upPrawy, false);
    cbStandard = new QCheckBox(QStringLiteral("Standard"), this);
    cbStandard->setObjectName(QStringLiteral("cbStandard"));

    auto* grid = new QGridLayout;
    const struct {
        const char* caption;
        zan::ZanUpDown* box;
    } rows[] = {{"Górny", upGorny}, {"Dolny", upDolny}, {"Lewy", upLewy}, {"Prawy", upPrawy}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.caption), this);
        label->setBuddy(r.box);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.box, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("mm"), this), row, 2);
        ++row;
    }
    grid->addWidget(cbStandard, row, 0, 1, 3);
    grid->setRowStretch(row + 1, 1);
    return grid;
}

void rapParMargin::connectControls()
{
    connect(cmbPrinter, &QComboBox::currentIndexChanged, this, [this] { cmbPrinter_Click(); });
    connect(cmbSzerSzab, &zan::ZanCombo::Click, this, [this] { PokazMarginesy(); });
    // Only the three editable fields report changes. Every change goes through marginEdited.
    for (zan::ZanUpDown* box : {upGorny, upDolny, upLewy})
        connect(box, &zan::ZanUpDown::Change, this, [this] { marginEdited(); });
    connect(cbStandard, &QCheckBox::clicked, this, [this] { cbStandard_Click(); });
    connect(cmdZapisz, &QPushButton::clicked, this, [this] { cmdZapisz_Click(); });
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { reject(); });
}

void rapParMargin::fillLists()
{
    // The width is chosen quietly: the printer chosen next shows its page and margins.
    try {
        // While clicks are blocked, setting the first width does not call PokazMarginesy. The
        // block is lifted on failure too, so later choices are not silenced.
        cmbSzerSzab->setBlockClick(true);
        for (const TemplateWidth& entry : templateWidths())
            cmbSzerSzab->AddEntry(vb::Variant(entry.code), entry.caption);
        cmbSzerSzab->setValue(vb::Variant(templateWidths().front().code));
        cmbSzerSzab->setBlockClick(false);
    } catch (...) {
        cmbSzerSzab->setBlockClick(false);
    }
    // The fields stay disabled until a printer is actually chosen.
    setFieldsEnabled(false);
    try {
        {
            // The list is filled and left with no selection while its signals are blocked. Only
            // the selection of the current printer below reaches cmbPrinter_Click.
            const QSignalBlocker quiet(cmbPrinter);
            // Only printers the program can print on are offered: a page without a size
            // could neither be drawn nor printed.
            for (const report::PrinterInfo& printer : report::installedPrinters())
                if (!printer.pageSize.isEmpty())
                    cmbPrinter->addItem(printer.deviceName);
            cmbPrinter->setCurrentIndex(-1);
        }
        const std::optional<report::PrinterInfo> current = report::currentPrinter();
        // A current printer that is not in the list gives findText -1. The index stays -1, no
        // signal follows, and the fields stay disabled.
        if (current)
            cmbPrinter->setCurrentIndex(cmbPrinter->findText(current->deviceName, Qt::MatchExactly));
    } catch (...) {
    }
}

QString rapParMargin::chosenPrinter() const
{
    // No selection gives an empty name. Every caller treats that as "no printer".
    return cmbPrinter->currentIndex() < 0 ? QString() : cmbPrinter->currentText();
}

QString rapParMargin::chosenWidth() const
{
    // The combo's value is mapped through templateWidth, and its code is what the registry keys
    // are built from.
    return templateWidth(cmbSzerSzab->Value().toString()).code;
}

void rapParMargin::setFieldsEnabled(bool on)
{
    for (zan::ZanUpDown* box : {upGorny, upDolny, upLewy})
        ControlEnable(box, on);
    cbStandard->setEnabled(on);
}

void rapParMargin::cmbPrinter_Click()
{
    // Every exception inside is swallowed, so the wait cursor is always restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString name = chosenPrinter();
        setFieldsEnabled(!name.isEmpty());
        // The choice holds for the rest of the program run, also after Anuluj: the print
        // dialog and the reports use that printer next.
        if (!name.isEmpty())
            report::setCurrentPrinter(name);
        PokazMarginesy();
    } catch (...) {
    }
    QApplication::restoreOverrideCursor();
}

void rapParMargin::PokazMarginesy()
{
    const QString name = chosenPrinter();
    if (name.isEmpty())
        return;
    // While m_windowSets is true, the field changes made here do not count as user edits. The
    // previous value is restored on every exit, because setMargins and showReportArea nest the
    // same flag.
    const bool wasSetting = m_windowSets;
    m_windowSets = true;
    try {
        const std::optional<report::PrinterInfo> printer = report::printerInfo(name);
        if (!printer)
            throw std::runtime_error("The chosen printer is no longer installed");
        // The old page is dropped first. If the new one fails to build, showReportArea finds no
        // page and draws nothing.
        m_page.reset();
        m_page.emplace(paperFrame(), *printer, templateWidth(chosenWidth()));
        picPapier->setGeometry(ui::twipsToPixels(m_page->outline()));
        shCien->setGeometry(ui::twipsToPixels(m_page->shadow()));
        picPapier->setEdgeLines(m_page->leftLine(), m_page->rightLine(), m_page->topLine(), m_page->bottomLine());

        // These values stand when nothing is stored for this printer and width: Standard, 15, 15,
        // and a left margin of 20.
        qint16 standard = 1, top = StandardMargin, bottom = StandardMargin, left = 20;
        RegPrintKeyRead(name, chosenWidth(), standard, top, bottom, left);
        // Only 0 gives reports the stored margins; the box shows what the reports will do.
        cbStandard->setChecked(standard != 0);
        if (standard != 0)
            UstawStandardMarginesy();
        else
            setMargins(top, bottom, left);
        showReportArea();
    } catch (...) {
        m_windowSets = wasSetting;
        // A failure leaves the previous drawing in place and reports the error.
        ErrorShow(QString());
        return;
    }
    m_windowSets = wasSetting;
}

void rapParMargin::UstawStandardMarginesy()
{
    setMargins(StandardMargin, StandardMargin, StandardMargin);
}

void rapParMargin::setMargins(int top, int bottom, int left)
{
    // The flag is restored before an exception is passed on, so a failed load does not leave later
    // user edits ignored.
    const bool wasSetting = m_windowSets;
    m_windowSets = true;
    try {
        upGorny->setValue(top);
        upDolny->setValue(bottom);
        upLewy->setValue(left);
    } catch (...) {
        m_windowSets = wasSetting;
        throw;
    }
    m_windowSets = wasSetting;
    showReportArea();
}

void rapParMargin::showReportArea()
{
    // With no page loaded, that is before any printer, there is nothing to draw and the right
    // margin is left as it is.
    if (!m_page)
        return;
    const int left = fieldValue(upLewy);
    picPapier->setReportArea(m_page->reportArea(fieldValue(upGorny), fieldValue(upDolny), left));
    const bool wasSetting = m_windowSets;
    m_windowSets = true;
    // A left margin that leaves the template no room shows 0 on the right.
    upPrawy->setValue(std::clamp(m_page->rightMargin(left), 0, MaxMargin));
    m_windowSets = wasSetting;
}

void rapParMargin::marginEdited()
{
    // The report area follows every change, including the window's own fills.
    showReportArea();
    // Only a user's edit enables OK and clears Standard. Typed margins mean stored margins.
    if (m_windowSets)
        return;
    cmdZapisz->setEnabled(true);
    cbStandard->setChecked(false);
}

// clicked fires only for the user's click. Checking and unchecking both reset the fields to 15,
// under the flag, so Standard is not cleared again by marginEdited.
void rapParMargin::cbStandard_Click()
{
    try {
        UstawStandardMarginesy();
    } catch (...) {
    }
    cmdZapisz->setEnabled(true);
}

void rapParMargin::cmdZapisz_Click()
{
    // With no printer, OK does nothing.
    const QString name = chosenPrinter();
    if (name.isEmpty())
        return;
    const int top = fieldValue(upGorny);
    const int bottom = fieldValue(upDolny);
    const int left = fieldValue(upLewy);
    // With Standard checked, the rule is skipped and 1 is stored along with whatever the fields
    // show.
    const bool standard = cbStandard->isChecked();
    if (!standard) {
        // The reports use stored margins only under this rule, so none other is stored.
        const double pageHeight = m_page ? m_page->page().height() : 0;
        switch (marginsFault(top, bottom, left, pageHeight)) {
        case MarginsFault::Left:
            // The window stays open, with the focus on the field to correct.
            ui::MsgBox(QStringLiteral("Margines lewy może wynosić od 0 do 25 mm."), ui::vbExclamation);
            upLewy->setFocus();
            return;
        case MarginsFault::TopBottom:
            ui::MsgBox(QStringLiteral("Marginesy górny i dolny nie mieszczą się na stronie."), ui::vbExclamation);
            upGorny->setFocus();
            return;
        case MarginsFault::None:
            break;
        }
    }
    // Once stored, OK is disabled again and the window closes accepted.
    RegPrintKeySave(name, chosenWidth(), standard ? 1 : 0, qint16(top), qint16(bottom), qint16(left));
    cmdZapisz->setEnabled(false);
    accept();
}

} // namespace zz
