// The consistency-test window. Places and sizes are the design's twips; the window's height
// counts its frame, as the design's does, so the inner area is the height less the frame.
#include "stocktaking/windows/dlg_napraw.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/database/base_connection.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_table.h"
#include "platform/ui/twips.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/format.h"
#include "platform/vb/functions.h"
#include "stock/working_context.h"
#include "stocktaking/windows/consistency_run_hook.h"

namespace stock {

namespace {

const QString ConsistencyCaption = QStringLiteral("Test spójności bazy");
constexpr int InnerWidth = 9000;
constexpr int FrameHeight = 375; // caption and borders: the design's 4485 less its inner 4110
constexpr int HeightAtLoad = 4485;
constexpr int HeightWithRepair = 5130;
constexpr int RowsInView = 12;

const QString LpCaption = QStringLiteral("L.p.");
const QString IndproCaption = QStringLiteral("Indpro");
const QString NazwaCaption = QStringLiteral("Nazwa towaru");
const QString KartotekaCaption = QStringLiteral("Kartoteka");
const QString IloscCaption = QStringLiteral("Ilość");
const QString JmCaption = QStringLiteral("J.m.");
const QString CenaCaption = QStringLiteral("Cena netto");
const QString ZrodloCaption = QStringLiteral("Źródło przychodu");

} // namespace

// The run's progress shown in the bar and the label; after each label text the grid shows the
// findings so far and pending window events run.
class dlgNapraw::Progress : public ConsistencyProgress {
public:
    explicit Progress(dlgNapraw& window) : m_window(window) {}
    void setMaximum(long maximum) override
    {
        ConsistencyProgress::setMaximum(maximum);
        m_window.pBar->setMaximum(int(std::min<long>(maximum, INT_MAX)));
    }
    void setValue(long value) override
    {
        ConsistencyProgress::setValue(value);
        m_window.pBar->setValue(int(std::min<long>(value, INT_MAX)));
    }
    void setAction(const QString& text, bool letEventsRun) override
    {
        ConsistencyProgress::setAction(text, letEventsRun);
        m_window.labAkcja->setText(text);
        if (letEventsRun) {
            m_window.showFindings();
            QCoreApplication::processEvents();
        }
    }

private:
    dlgNapraw& m_window;
};

dlgNapraw::dlgNapraw(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowSystemMenuHint),
      m_progress(std::make_unique<Progress>(*this)), m_steps(ConsistencySteps::standard())
{
    setObjectName(QStringLiteral("dlgNapraw"));
    setWindowTitle(ConsistencyCaption);
    setModal(false);

    gridNapraw = new ui::FlexGrid(this);
    gridNapraw->setObjectName(QStringLiteral("gridNapraw"));
    labAkcja = new QLabel(this);
    labAkcja->setObjectName(QStringLiteral("labAkcja"));
    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setRange(0, 100);
    pBar->setValue(0);
    pBar->setTextVisible(false);
    cmdWykonaj = new QPushButton(QStringLiteral("Sprawdź"), this);
    cmdWykonaj->setObjectName(QStringLiteral("cmdWykonaj"));
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    cmdNapraw = new QPushButton(QStringLiteral("Napraw"), this);
    cmdNapraw->setObjectName(QStringLiteral("cmdNapraw"));
    cmdNapraw->setEnabled(false);
    cbZmienRem = new QCheckBox(QStringLiteral("Zezwól na wprowadzenie zmian w remanencie początkowym"), this);
    cbZmienRem->setObjectName(QStringLiteral("cbZmienRem"));
    for (QPushButton* button : {cmdWykonaj, cmdAnuluj, cmdNapraw})
        button->setAutoDefault(false);

    // The grid is as wide as the inner area.
    place(gridNapraw, 0, 0, InnerWidth, 3135);
    place(labAkcja, 150, 3360, 6045, 255);
    place(pBar, 150, 3570, 6045, 315);
    place(cmdWykonaj, 6360, 3570, 1125, 345);
    place(cmdAnuluj, 7650, 3570, 1125, 345);
    place(cmdNapraw, 6360, 4200, 1125, 345);
    // as wide as the label above it: its caption is cut in this font at the design's 5325
    place(cbZmienRem, 150, 4230, 6045, 285);
    setHeightTwips(HeightAtLoad);
    UstawKolumny();

    connect(cmdWykonaj, &QPushButton::clicked, this, &dlgNapraw::WykonajTest);
    connect(cmdNapraw, &QPushButton::clicked, this, &dlgNapraw::Napraw);
    connect(cmdAnuluj, &QPushButton::clicked, this, &QWidget::close);
}

dlgNapraw::~dlgNapraw() = default;

void dlgNapraw::place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ui::twipsToPixels(left, top, width, height));
}

void dlgNapraw::setHeightTwips(int twips)
{
    m_heightTwips = twips;
    setFixedSize(ui::twipsToPixelsX(InnerWidth), ui::twipsToPixelsY(twips - FrameHeight));
}

void dlgNapraw::UstawKolumny()
{
    zz::FlexRowSet(gridNapraw, LpCaption, 400, 7);
    zz::FlexRowSet(gridNapraw, IndproCaption, 0, 7);
    // The name gives the figures the room they need in this font: a quantity of six whole
    // digits and three places (123456,789), an amount of millions (1 234 567,89) and the
    // labels of "Kartoteka" ("Przychody"); a long text of the name wraps onto a second line.
    zz::FlexRowSet(gridNapraw, NazwaCaption, 2300, 1);
    zz::FlexRowSet(gridNapraw, KartotekaCaption, 1050, 1);
    zz::FlexRowSet(gridNapraw, IloscCaption, 1150, 7);
    zz::FlexRowSet(gridNapraw, JmCaption, 500, 1);
    zz::FlexRowSet(gridNapraw, CenaCaption, 1200, 7);
    zz::FlexRowSet(gridNapraw, ZrodloCaption, 2100, 1);
}

void dlgNapraw::showFindings()
{
    const std::vector<ConsistencyRow>& rows = m_findings.rows();
    zz::FlexClear(gridNapraw);
    if (!rows.empty())
        gridNapraw->setRows(1 + int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const ConsistencyRow& row = rows[size_t(i)];
        gridNapraw->setRow(i + 1);
        zz::FlexRowUpdate(gridNapraw, NazwaCaption, row.nazwa);
        if (row.lp.isEmpty())
            continue; // the note on the first row
        zz::FlexRowUpdate(gridNapraw, LpCaption, row.lp);
        zz::FlexRowUpdate(gridNapraw, IndproCaption, QString::number(row.indpro));
        if (row.ilosc != BrakIlosci)
            zz::FlexRowUpdate(gridNapraw, IloscCaption, vb::CStr(vb::Variant(row.ilosc)).toString());
        zz::FlexRowUpdate(gridNapraw, JmCaption, row.jm);
        zz::FlexRowUpdate(gridNapraw, CenaCaption, vb::formatText(vb::Variant(row.cena), QStringLiteral("#,##0.00")));
        zz::FlexRowUpdate(gridNapraw, KartotekaCaption, row.kartoteka);
        zz::FlexRowUpdate(gridNapraw, ZrodloCaption, row.zrodlo);
    }
    // The newest rows stay in view.
    if (gridNapraw->Rows() > RowsInView)
        gridNapraw->setTopRow(gridNapraw->Rows() - RowsInView);
}

void dlgNapraw::WykonajTest()
{
    run(false);
}

void dlgNapraw::Napraw()
{
    run(true);
}

void dlgNapraw::run(bool repair)
{
    if (m_running)
        return;
    m_running = true;
    const bool repairWasEnabled = cmdNapraw->isEnabled();
    for (QPushButton* button : {cmdWykonaj, cmdAnuluj, cmdNapraw})
        button->setEnabled(false);
    if (const zz::ConsistencyRunHook& hold = zz::consistencyRunHook())
        hold(true);

    RunOutcome outcome = RunOutcome::Failed;
    {
        ui::WaitCursor wait;
        try {
            ConsistencyContext ctx{zz::BaseWs(), zz::BaseDb(), zz::RejestrId(), m_findings, *m_progress};
            ctx.zmienRem = cbZmienRem->isChecked();
            outcome = repair ? stock::Napraw(ctx, m_steps) : stock::WykonajTest(ctx, m_steps);
        } catch (...) {
            zz::ErrorShow(ConsistencyCaption + (repair ? QStringLiteral(":Napraw") : QStringLiteral(":WykonajTest")));
        }
        showFindings();
        bool napraw = repairWasEnabled;
        switch (outcome) {
        case RunOutcome::NothingToCheck:
            // A check run on nothing leaves no list to repair; a repair run keeps the button.
            napraw = repair && repairWasEnabled;
            break;
        case RunOutcome::NoFindings:
            napraw = false;
            if (!repair)
                setHeightTwips(HeightAtLoad);
            break;
        case RunOutcome::Findings:
            napraw = true;
            if (!repair)
                setHeightTwips(HeightWithRepair);
            break;
        case RunOutcome::Failed:
        case RunOutcome::Refused:
            break;
        }
        cmdNapraw->setEnabled(napraw);
        // The stock-card list shows the repaired lots, whatever the run found.
        if (repair)
            zz::OdswiezKarMGKAR();
    }

    if (const zz::ConsistencyRunHook& hold = zz::consistencyRunHook())
        hold(false);
    cmdWykonaj->setEnabled(true);
    cmdAnuluj->setEnabled(true);
    m_running = false;
}

void dlgNapraw::RejestrChange()
{
    m_findings.clear();
    zz::FlexClear(gridNapraw);
    cmdNapraw->setEnabled(false);
}

void dlgNapraw::BaseChange()
{
    RejestrChange();
}

void dlgNapraw::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void dlgNapraw::reject()
{
    // Esc closes the window as "Anuluj" does, never during a run.
    if (!m_running)
        QDialog::reject();
}

} // namespace stock
