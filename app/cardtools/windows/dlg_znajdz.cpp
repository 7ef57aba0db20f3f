// The grid search window: its controls, the search loop over the target's rows and the
// stop requests that may reach it while the loop lets window events run.
#include "app/cardtools/windows/dlg_znajdz.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/cardtools/filter_target.h"
#include "app/cardtools/grid_search.h"
#include "app/shell/error_show.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "controls/control_beep.h"
#include "controls/zan_combo.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"

namespace zz {

namespace {
// The program setting for quick mode, read in the constructor and written only when the window
// really closes.
const QString QuickKey = QStringLiteral("Szybkie wyszukiwanie");
}

dlgZnajdz::dlgZnajdz(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("dlgZnajdz"));
    setWindowTitle(QStringLiteral("Znajdź w tablicy"));
    auto* grid = new QGridLayout(this);
    txtSzukaj = new QLineEdit(this);
    txtSzukaj->setObjectName(QStringLiteral("txtSzukaj"));
    auto* label = new QLabel(QStringLiteral("&Znajdź tekst:"), this);
    label->setBuddy(txtSzukaj);
    cmbKolumna = new zan::ZanCombo(this);
    cmbKolumna->setObjectName(QStringLiteral("cmbKolumna"));
    auto* columnLabel = new QLabel(QStringLiteral("&w kolumnie:"), this);
    columnLabel->setBuddy(cmbKolumna);
    cbUkryj = new QCheckBox(QStringLiteral("Szybkie wyszukiwanie (ukryj animację)"), this);
    cbUkryj->setObjectName(QStringLiteral("cbUkryj"));
    cmdSzukaj = new QPushButton(QStringLiteral("Znajdź"), this);
    cmdSzukaj->setObjectName(QStringLiteral("cmdSzukaj"));
    cmdSzukaj->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    cmdAnuluj->setAutoDefault(false);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtSzukaj, 0, 1);
    grid->addWidget(cmdSzukaj, 0, 2);
    grid->addWidget(columnLabel, 1, 0);
    grid->addWidget(cmbKolumna, 1, 1);
    grid->addWidget(cmdAnuluj, 1, 2);
    grid->addWidget(cbUkryj, 2, 0, 1, 2);
    // Quick mode skips stepping through the rows, so a wait cursor covers the whole search
    // instead.
    connect(cmdSzukaj, &QPushButton::clicked, this, [this] {
        const bool quick = cbUkryj->isChecked();
        if (quick)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        Szukaj();
        if (quick)
            QApplication::restoreOverrideCursor();
    });
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { reject(); });

    WypelnijKolumny();
    // A stored "1" checks the box; any other value, including the default "0", leaves it
    // unchecked.
    cbUkryj->setChecked(RegParProgRead(QuickKey, QStringLiteral("0")).toInt() == 1);
}

void dlgZnajdz::WypelnijKolumny()
{
    // The target is fixed here; the QPointer turns null if that window is destroyed.
    m_oknoKar = filterTargetWindow();
    // Value -1 stands for all columns; the value of each other entry is the grid column index,
    // hidden columns included.
    cmbKolumna->AddEntry(vb::Variant(qint32(-1)), QStringLiteral("... (wszystkie)"));
    if (KarGrid* g = targetGrid())
        for (int k = 0; k < g->columnsCount(); ++k)
            cmbKolumna->AddEntry(vb::Variant(qint32(k)), g->columnCaption(k));
    cmbKolumna->setValue(vb::Variant(qint32(-1)));
}

KarGrid* dlgZnajdz::targetGrid() const
{
    auto* list = dynamic_cast<KarListContract*>(m_oknoKar.data());
    return list ? list->grid() : nullptr;
}

void dlgZnajdz::Szukaj()
{
    // processEvents in the loop can deliver another Znajdź click, which must not start a nested
    // search.
    if (m_running)
        return;
    // A QPointer, so that a grid destroyed during processEvents is seen as null and the loop ends.
    QPointer<KarGrid> grid = targetGrid();
    // Raised and caught at once so that ErrorShow reports it as the current error under "Znajdź",
    // with nothing moved.
    try {
        if (!grid)
            throw vb::VbError(91, QStringLiteral("Zedezaz"), QStringLiteral("Brak okna z tablicą do przeszukania."));
    } catch (...) {
        ErrorShow(QStringLiteral("Znajdź"));
        return;
    }
    m_running = true;
    m_stop = false;
    KarGridModel* model = grid->gridModel();
    const QString text = txtSzukaj->text();
    const int column = cmbKolumna->Value().toLong();
    const bool quick = cbUkryj->isChecked();
    int row = gridSearchStart(*model, grid->currentRow());
    // If the current row is still where the last search left it past the end, the search starts
    // past the end, which brings the restart question: for example with 5 rows, row 4 is left
    // current and `row` becomes 5.
    if (m_pastEndRow != -2 && grid->currentRow() == m_pastEndRow)
        row = model->rowCount(); // the search before ended past the last row
    m_pastEndRow = -2;
    // The question is asked only from past the end; answering No keeps `row` past the end, so the
    // loop is skipped and the search beeps.
    if (row >= model->rowCount()
        && ui::MsgBox(QStringLiteral("Osiągnięty został ostatni wiersz tabeli. Chcesz rozpocząć przesukiwanie od "
                                     "początku tabeli?"),
                      ui::vbYesNo + ui::vbQuestion, programTitle())
            == ui::vbYes)
        row = 0;
    bool found = false;
    // The grid is checked on each pass because processEvents may have destroyed it.
    while (grid && row < model->rowCount() && !found) {
        if (gridRowContains(*model, row, column, text)) {
            found = true;
            break;
        }
        ++row;
        // Without quick mode each step shows the row and lets events run, which is how Anuluj or a
        // close can set m_stop.
        if (!quick) {
            if (row < model->rowCount())
                grid->setCurrentRow(row);
            QApplication::processEvents();
        }
        // A stop leaves `found` false, so the current row stays on the row stepped to.
        if (m_stop)
            break;
    }
    if (grid) {
        if (found) {
            grid->setCurrentRow(row);
            model->markRow(row);
        } else {
            zan::controlBeep();
            // Ran past the end: the last row becomes current and is remembered, so the next search
            // starts at the restart question.
            if (row >= model->rowCount()) {
                if (model->rowCount() > 0)
                    grid->setCurrentRow(model->rowCount() - 1);
                m_pastEndRow = grid->currentRow();
            } else {
                grid->setCurrentRow(row);
            }
        }
    }
    m_running = false;
}

void dlgZnajdz::reject()
{
    // While a search runs only the flag is set; the loop reads it after its processEvents.
    if (m_running)
        m_stop = true;
    else
        close();
}

void dlgZnajdz::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the window, and the members the running loop still uses, alive.
    if (m_running) {
        m_stop = true;
        event->ignore();
        return;
    }
    RegParProgSave(QuickKey, cbUkryj->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    event->accept();
}

} // namespace zz
