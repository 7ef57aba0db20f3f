// The consistency-test window "Test spójności bazy": the findings grid, the label and progress
// bar of the running step, "Sprawdź" (the check run), "Napraw" (the repair run, offered after a
// check run that listed findings) with the box allowing changes to the opening balance, and
// "Anuluj". The runs themselves are the engine's (stocktaking/consistency_run.h); the window
// shows their findings and progress, sizes itself after a check run and refreshes the stock-card
// list after a repair. While a run is under way the window cannot be closed, its buttons are
// disabled and the main window holds its pickers and the command that opens the window.
#pragma once
#include <QDialog>

#include "stocktaking/consistency_findings.h"
#include "stocktaking/consistency_run.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
namespace ui { class FlexGrid; }

namespace stock {

class dlgNapraw : public QDialog {
    Q_OBJECT

public:
    // The window at its design size (9000 x 4485 twips with its frame), the grid's columns set,
    // "Napraw" disabled and hidden with the box below the inner area.
    explicit dlgNapraw(QWidget* parent = nullptr);
    ~dlgNapraw() override;

    // The height in twips, frame included: 4485 at load and after a check run that listed
    // nothing, 5130 after one that listed findings.
    int heightTwips() const { return m_heightTwips; }
    // True while a run is under way.
    bool isRunning() const { return m_running; }
    // The findings the grid shows.
    const ConsistencyFindings& findings() const { return m_findings; }

    // The steps the runs call (the program's own at load; tests may replace them).
    void setSteps(ConsistencySteps steps) { m_steps = std::move(steps); }

    // The check run (click on "Sprawdź") and the repair run (click on "Napraw") on the current
    // register of the current database. Nothing happens while a run is under way.
    void WykonajTest();
    void Napraw();

    ui::FlexGrid* gridNapraw = nullptr;
    QLabel* labAkcja = nullptr;
    QProgressBar* pBar = nullptr;
    QPushButton* cmdWykonaj = nullptr;
    QPushButton* cmdAnuluj = nullptr;
    QPushButton* cmdNapraw = nullptr;
    QCheckBox* cbZmienRem = nullptr;

public Q_SLOTS:
    // The register changed: the grid is emptied to its header and one blank row and "Napraw"
    // disabled; the label, the bar, the box and the height stay.
    void RejestrChange();
    // The database changed: as RejestrChange.
    void BaseChange();

protected:
    // Closing (the close box, "Anuluj", Esc) is refused while a run is under way.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class Progress;
    void UstawKolumny();
    void setHeightTwips(int twips);
    void place(QWidget* widget, int left, int top, int width, int height);
    // Writes the findings into the grid, the newest 12 rows in view.
    void showFindings();
    void run(bool repair);

    ConsistencyFindings m_findings;
    std::unique_ptr<Progress> m_progress;
    ConsistencySteps m_steps;
    int m_heightTwips = 0;
    bool m_running = false;
};

} // namespace stock
