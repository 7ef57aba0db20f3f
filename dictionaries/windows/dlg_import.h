// The dialog "Import danych słownikowych" (dlgImport): the user picks a dictionary
// (contractors or products), a text file and its separator, sets the import parameters,
// simulates the import into a grid and, once a simulation has reached the end of the file,
// imports the grid. Reading the file and writing the rows are the plain routines of
// dictionaries/; the dialog gathers the choices and shows the progress.
#pragma once
#include <functional>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}
namespace zan {
class ZanCombo;
class ZanParam;
}

namespace zz {

struct ImportGrid;

class dlgImport : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load: contractors chosen, "Przecinek" ticked, the
    // parameter sheet given the current database.
    explicit dlgImport(QWidget* parent = nullptr);

    // Sets the window up for the dictionary chosen in cmbSlownik: parameters, grid columns,
    // cbRoznice; locks "Importuj".
    void UstawSlownik();
    // Reads the file into gridSym (see the routines of dictionaries/import_simulation.h);
    // unlocks "Importuj" when the end of the file was reached and a row may be written,
    // else says that there is nothing to import and why.
    void SymulujImport();
    // cbRoznice ticked unticks and disables cbUsun; unticked enables it.
    void cbRozniceClick();
    // The file dialog: a chosen path goes into txtPlik, a cancel leaves it alone.
    void cmdPrzegladajClick();
    // Przerwij: the running simulation ends after its current line.
    void cmdStopClick();
    // The confirmation and the writer of the chosen dictionary; a successful import locks
    // "Importuj".
    void cmdImportClick();

    // The separator of the ticked option; "" for Inny with an empty txtSeparator.
    QString separator() const;
    // True while a simulation runs.
    bool simulating() const { return m_simulating; }
    // Called after each simulated row once window events have run (tests stop half way).
    std::function<void(int row)> afterRow;

    zan::ZanCombo* cmbSlownik;
    QLineEdit* txtPlik;
    QPushButton* cmdPrzegladaj;
    QRadioButton* rbPrzecinek;
    QRadioButton* rbSrednik;
    QRadioButton* rbTabulator;
    QRadioButton* rbInny;
    QLineEdit* txtSeparator;
    QTabWidget* SSTab1;
    zan::ZanParam* tabParam;
    QCheckBox* cbRoznice;
    ui::FlexGrid* gridSym;
    QLabel* labLicznik;
    QPushButton* cmdSymulacja;
    QPushButton* cmdStop;
    QCheckBox* cbUsun;
    QPushButton* cmdImport;
    QPushButton* cmdAnuluj;

    bool StopSymulacji = false;

public Q_SLOTS:
    // While a simulation runs, Esc stops it instead of closing.
    void reject() override;

protected:
    // While a simulation runs, the close box stops it instead of closing.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildNotesTab();
    QWidget* buildParametersTab();
    QWidget* buildSimulationTab();
    void buildControls();
    void connectControls();
    void addParameters(const QString& dictionary);
    // Locks the choices that must not change while a simulation runs.
    void setSimulating(bool running);
    // The simulated rows as the writers read them.
    ImportGrid gridRows() const;
    // After a simulation that reached the end of its file.
    void unlockImportWhenRowsToWrite();

    bool m_simulating = false;
    // The simulated file is no text (it holds NUL bytes): no row of it may be written.
    bool m_notText = false;
};

} // namespace zz
