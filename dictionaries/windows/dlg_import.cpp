// dlgImport: its controls, the dictionary choice, the simulation into the flex grid and the
// hand-over of the grid to the writers.
#include "dictionaries/windows/dlg_import.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/shell/error_show.h"
#include "controls/zan_combo.h"
#include "controls/zan_param.h"
#include "dictionaries/import_definitions.h"
#include "dictionaries/import_file.h"
#include "dictionaries/import_row_check.h"
#include "dictionaries/import_simulation.h"
#include "dictionaries/import_writers.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_table.h"
#include "platform/ui/prompt_service.h"

namespace zz {
namespace {

// Every grid column is aligned left, centred vertically.
constexpr std::int16_t LeftCenter = 1;

// The simulation's cells in the dialog's flex grid.
class FlexCells : public ImportCells {
public:
    // Holds references, not copies, so each write of the simulation lands straight in the dialog's
    // grid and in its m_notText flag; it must not outlive either, and in SymulujImport it lives
    // only for the one call.
    FlexCells(ui::FlexGrid& grid, bool& notText) : m_grid(grid), m_notText(notText) {}
    int columnCount() const override { return m_grid.Cols(); }
    // Row 0 is the header row, so a column's caption is whatever UstawSlownik placed there for the
    // chosen dictionary.
    QString caption(int column) const override { return m_grid.TextMatrix(0, column); }
    // Appends one grid row after the current last one and returns its index for setCell. For
    // example, a grid holding only its header has Rows() == 1, so the first added row is row 1 and
    // its column 0 shows the file's row number.
    int addRow(int rowNumber) override
    {
        const int row = m_grid.Rows();
        m_grid.setRows(row + 1);
        m_grid.setTextMatrix(row, 0, QString::number(rowNumber));
        return row;
    }
    void setCell(int row, int column, const QString& text) override { m_grid.setTextMatrix(row, column, text); }
    // Writes through to the dialog's m_notText, which gridRows later copies into
    // ImportGrid.notText for the writers.
    void setNotText(bool notText) override { m_notText = notText; }

private:
    ui::FlexGrid& m_grid;
    bool& m_notText;
};

// Plain-text format shows the label's text literally, whatever characters it holds; word wrap lets
// the long notes fit the tab's width.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The controls must exist before connectControls runs, since it connects their pointers, and
// tabParam must exist before it is given its row source below.
dlgImport::dlgImport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgImport"));
    setWindowTitle(QStringLiteral("Import danych słownikowych"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    connectControls();
    // The load: contractors first (their choice sets the window up), then products.
    cmbSlownik->AddEntry(ImportContractors, QStringLiteral("Kontrahenci"));
    cmbSlownik->setListIndex(0);
    cmbSlownik->AddEntry(ImportProducts, QStringLiteral("Produkty"));
    // A comma is chosen at start, so separator() is never empty until the user picks "Inny" with
    // an empty field.
    rbPrzecinek->setChecked(true);
    // The parameter sheet is given a row source over the base connection for reading its data.
    tabParam->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
}

// The tab pages are built between the top controls and the buttons; buildParametersTab and
// buildSimulationTab create tabParam, cbRoznice, gridSym, labLicznik, cmdSymulacja and cmdStop,
// which later code uses.
void dlgImport::buildControls()
{
    cmbSlownik = new zan::ZanCombo(this);
    cmbSlownik->setObjectName(QStringLiteral("cmbSlownik"));
    cmbSlownik->setNullString(QStringLiteral("(brak)"));
    txtPlik = new QLineEdit(this);
    txtPlik->setObjectName(QStringLiteral("txtPlik"));
    cmdPrzegladaj = new QPushButton(QStringLiteral("Przeglądaj..."), this);
    rbPrzecinek = new QRadioButton(QStringLiteral("Przecinek"), this);
    rbSrednik = new QRadioButton(QStringLiteral("Średnik"), this);
    rbTabulator = new QRadioButton(QStringLiteral("Tabulator"), this);
    rbInny = new QRadioButton(QStringLiteral("Inny:"), this);
    txtSeparator = new QLineEdit(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(buildNotesTab(), QStringLiteral("Uwagi - Przygotowanie pliku"));
    SSTab1->addTab(buildParametersTab(), QStringLiteral("Parametry importu"));
    SSTab1->addTab(buildSimulationTab(), QStringLiteral("Symulacja - Import"));
    cbUsun = new QCheckBox(QStringLiteral("Usuń dane ze słownika przed importem"), this);
    // Starts locked because cbRoznice starts checked, and cbRozniceClick keeps the two options
    // from being on together.
    cbUsun->setEnabled(false);
    cmdImport = new QPushButton(QStringLiteral("Importuj"), this);
    // Enabled only by unlockImportWhenRowsToWrite, after a simulation that read to the end of the
    // file and found a row to write.
    cmdImport->setEnabled(false);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    // These buttons are not auto-default, so Enter does not start a browse or an import; cmdStop
    // is the default button instead.
    cmdAnuluj->setAutoDefault(false);
    cmdImport->setAutoDefault(false);
    cmdPrzegladaj->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(plainLabel(QStringLiteral("Słownik"), this), 0, 0);
    top->addWidget(cmbSlownik, 0, 1);
    top->addWidget(plainLabel(QStringLiteral("Plik tekstowy (txt, csv)"), this), 1, 0);
    top->addWidget(txtPlik, 1, 1);
    top->addWidget(cmdPrzegladaj, 1, 2);
    layout->addLayout(top);
    auto* separators = new QHBoxLayout;
    separators->addWidget(plainLabel(QStringLiteral("Separator:"), this));
    for (QWidget* w : {static_cast<QWidget*>(rbPrzecinek), static_cast<QWidget*>(rbSrednik),
                       static_cast<QWidget*>(rbTabulator), static_cast<QWidget*>(rbInny),
                       static_cast<QWidget*>(txtSeparator)})
        separators->addWidget(w);
    layout->addLayout(separators);
    layout->addWidget(SSTab1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbUsun);
    bottom->addStretch();
    bottom->addWidget(cmdImport);
    bottom->addWidget(cmdAnuluj);
    layout->addLayout(bottom);
    resize(760, 520);
}

QWidget* dlgImport::buildNotesTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const QString notes[] = {
        QStringLiteral("1. Program importuje dane wyłącznie z plików tekstowych. Jedna linia (wiersz) w pliku tekstowym "
                       "odpowiada jednemu rekordowi importowanych danych. Dane w wierszu oddzielone są dowolnum znakiem "
                       "(separatorem). Znakiem separującym cześć dziesiętną w danych liczbowych jest kropka, można "
                       "stosować również przecinek, ale wtedy separatorem danych nie może być przecinek. Daty należy "
                       "umieszczać w formacie rrrr-mm-dd."),
        QStringLiteral("2. Karta Parametry, zawiera dane powiązane relacją z danymi słownikowymi. Dane te muszą być "
                       "wprowadzone do odpowiednich słownikow przed importem. Jeżeli importowane dane wymagają różnych "
                       "ustawień parametrów to import należy przeprowadzić porcjami, ustawiając parametry oddzielnie "
                       "dla każdej porcji danych."),
        QStringLiteral("3. Kolejność kolumn w importowanym pliku musi odpowiadać kolejności kolumn w tablicy symulacji "
                       "(karta: Symulacja - Import). W nawiasach kwadratowych, w nagłówkach kolumn podana została "
                       "maksymalna długość danych. Dane o większej długości zostaną obcięte. Kolumny oznaczone "
                       "gwiazdką muszą zawierać dane. "),
        QStringLiteral("4. Przed importem danych musi zostać przeprowadzona symulacja. Tablica symulacji zawiera dane, "
                       "które zostaną umieszczone w słowniku. Przejście symulacji bez błędów odblokowuje przycisk "
                       "Importuj."),
    };
    for (const QString& note : notes)
        layout->addWidget(plainLabel(note, page));
    layout->addStretch();
    return page;
}

// cbRoznice starts checked, so by default only records whose external numbers are missing from the
// dictionary are imported.
QWidget* dlgImport::buildParametersTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(plainLabel(QStringLiteral("Powiązane dane z innych słowników lub inne wymagane"), page));
    tabParam = new zan::ZanParam(page);
    tabParam->setObjectName(QStringLiteral("tabParam"));
    tabParam->setBackColorBkg(zan::SysButtonFace);
    layout->addWidget(tabParam, 1);
    cbRoznice = new QCheckBox(
        QStringLiteral("Importuj tylko różnice (rekordy o numerach zewnętrznych nie występujących w słowniku)"), page);
    cbRoznice->setChecked(true);
    layout->addWidget(cbRoznice);
    return page;
}

QWidget* dlgImport::buildSimulationTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    gridSym = new ui::FlexGrid(page);
    gridSym->setObjectName(QStringLiteral("gridSym"));
    layout->addWidget(gridSym, 1);
    auto* row = new QHBoxLayout;
    labLicznik = plainLabel(QString(), page);
    row->addWidget(labLicznik, 1);
    cmdSymulacja = new QPushButton(QStringLiteral("Symuluj import danych"), page);
    cmdSymulacja->setAutoDefault(false);
    cmdStop = new QPushButton(QStringLiteral("Przerwij"), page);
    // Locked until setSimulating(true); while it is the only enabled push button, Enter presses
    // it.
    cmdStop->setEnabled(false);
    cmdStop->setDefault(true);
    row->addWidget(cmdSymulacja);
    row->addWidget(cmdStop);
    layout->addLayout(row);
    return page;
}

void dlgImport::connectControls()
{
    // Every choice in the dictionary combo rebuilds the parameter sheet and the grid through
    // UstawSlownik.
    connect(cmbSlownik, &zan::ZanCombo::Click, this, &dlgImport::UstawSlownik);
    connect(cbRoznice, &QCheckBox::clicked, this, &dlgImport::cbRozniceClick);
    connect(cmdPrzegladaj, &QPushButton::clicked, this, &dlgImport::cmdPrzegladajClick);
    connect(cmdSymulacja, &QPushButton::clicked, this, &dlgImport::SymulujImport);
    connect(cmdStop, &QPushButton::clicked, this, &dlgImport::cmdStopClick);
    connect(cmdImport, &QPushButton::clicked, this, &dlgImport::cmdImportClick);
    // Anuluj goes through the overridden reject, which stops a running simulation instead of
    // closing.
    connect(cmdAnuluj, &QPushButton::clicked, this, &dlgImport::reject);
}

// Resets the window for the chosen dictionary: import locked, the parameter sheet cleared to two
// rows, the grid emptied and cut to two columns. Only the two known dictionaries then get
// parameters and columns; any other value leaves the window in this empty state.
void dlgImport::UstawSlownik()
{
    cmdImport->setEnabled(false);
    tabParam->Clear();
    tabParam->setRows(2);
    FlexClear(gridSym);
    // Cleared so a flag set by an earlier simulation does not reach gridRows for the new
    // dictionary.
    m_notText = false;
    for (int row = 0; row < gridSym->Rows(); ++row)
        for (int col = 0; col < gridSym->Cols(); ++col)
            gridSym->setTextMatrix(row, col, QString());
    gridSym->setCols(2);
    const vb::Variant value = cmbSlownik->Value();
    // A non-string value, such as the "(brak)" entry, becomes an empty string, which matches
    // neither dictionary and ends the setup early.
    const QString dictionary = value.isString() ? value.toString() : QString();
    if (dictionary != ImportContractors && dictionary != ImportProducts)
        return;
    addParameters(dictionary);
    // The row-number column is set first, so column 0 holds the row number that FlexCells::addRow
    // writes; the dictionary's columns follow in the order the file must have.
    FlexRowSet(gridSym, ImportRowNumberCaption, ImportRowNumberWidth, LeftCenter);
    for (const ImportColumn& column : importColumns(dictionary))
        FlexRowSet(gridSym, column.caption, column.width, LeftCenter);
    // The designed widths fit the data, not always the caption with its length in brackets.
    FlexWidenToCaptions(gridSym);
    if (dictionary == ImportContractors) {
        cbRoznice->setVisible(true);
    } else {
        // The difference check is not offered for products. setChecked does not emit clicked, so
        // cbRozniceClick is called directly to unlock cbUsun.
        cbRoznice->setChecked(false);
        cbRozniceClick();
        cbRoznice->setVisible(false);
    }
}

void dlgImport::addParameters(const QString& dictionary)
{
    // Each parameter is added to the sheet with the "COMBO" type, its list read from its
    // listSource.
    for (const ImportParameter& p : importParameters(dictionary))
        tabParam->AddParam(p.name, p.symbol, QStringLiteral("COMBO"), p.startValue, p.valueType, 0, p.fieldName,
                           p.listSource, p.nullEntry);
}

// The two options exclude each other: with only differences imported, deleting the dictionary
// first is unchecked and locked; otherwise it can be chosen.
void dlgImport::cbRozniceClick()
{
    if (cbRoznice->isChecked()) {
        cbUsun->setChecked(false);
        cbUsun->setEnabled(false);
    } else {
        cbUsun->setEnabled(true);
    }
}

void dlgImport::cmdPrzegladajClick()
{
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Wskaż plik importowanych danych");
    request.fileName = QStringLiteral("*.csv");
    request.filter = QStringLiteral("Pliki csv (*.csv)|*.csv|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki(*.*)|*.*");
    const std::optional<QString> path = ui::ShowOpen(request);
    // A cancelled or empty choice leaves the path already typed unchanged.
    if (path && !path->isEmpty())
        txtPlik->setText(*path);
}

// Only sets the flag; the simulation reads it through hooks.stopRequested, and this click is
// handled mid-run thanks to the processEvents call in hooks.rowDone.
void dlgImport::cmdStopClick()
{
    StopSymulacji = true;
}

// The first checked button wins; "Inny" returns the typed text as it stands, which may be empty or
// longer than one character. An empty result makes SymulujImport refuse to run.
QString dlgImport::separator() const
{
    if (rbPrzecinek->isChecked())
        return QStringLiteral(",");
    if (rbSrednik->isChecked())
        return QStringLiteral(";");
    if (rbTabulator->isChecked())
        return QStringLiteral("\t");
    if (rbInny->isChecked())
        return txtSeparator->text();
    return QString();
}

// m_simulating also changes what reject and closeEvent do. While running, only Przerwij stays
// usable among these controls.
void dlgImport::setSimulating(bool running)
{
    m_simulating = running;
    cmdStop->setEnabled(running);
    for (QWidget* w : {static_cast<QWidget*>(cmbSlownik), static_cast<QWidget*>(cmdPrzegladaj),
                       static_cast<QWidget*>(cmdSymulacja), static_cast<QWidget*>(cmdAnuluj)})
        w->setEnabled(!running);
}

void dlgImport::SymulujImport()
{
    // Guards against a second run starting from events processed inside the first one.
    if (m_simulating)
        return;
    // Checks run in order (separator, existing file, readable file); each failure shows a message
    // and leaves the grid from the last simulation untouched.
    const QString sep = separator();
    if (sep.isEmpty()) {
        ui::MsgBox(QStringLiteral("Nieokreślany separator danych pliku importu. Wskaż separator i spróbuj ponownie"),
                   ui::vbInformation);
        return;
    }
    const QString path = txtPlik->text();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ui::MsgBox(QStringLiteral("Brak pliku importu. Wskaż plik z danymi do importu i spróbuj ponownie"),
                   ui::vbInformation);
        txtPlik->setFocus();
        return;
    }
    ImportFileReader reader;
    if (!reader.open(path)) {
        ui::MsgBox(QStringLiteral("Nie można odczytać pliku importu. ") + reader.error(), ui::vbInformation);
        return;
    }
    // Keeps only the header row, dropping the rows of any earlier simulation.
    gridSym->setRows(1);
    cmdImport->setEnabled(false);
    // Reset before the run, or a stop requested during the previous one would end this one at
    // once.
    StopSymulacji = false;
    setSimulating(true);

    const vb::Variant value = cmbSlownik->Value();
    const QString dictionary = value.isString() ? value.toString() : QString();
    const bool onlyDifferences = cbRoznice->isChecked();
    SimulationHooks hooks;
    // Captures the locals by reference, which is sound because they outlive simulateImport;
    // SprawdzRoznice decides from the external number whether the line is taken.
    hooks.takeLine = [&](const QString& numZew) { return SprawdzRoznice(BaseDb(), onlyDifferences, dictionary, numZew); };
    hooks.progress = [this](int row, int field) {
        labLicznik->setText(QStringLiteral("Symulacja importu, wiersz: ") + QString::number(row)
                            + QStringLiteral(", kolumna: ") + QString::number(field));
    };
    hooks.rowDone = [this](int row) {
        // Scrolls to the new row, then lets pending events run so Przerwij, Esc and the close
        // button are handled between rows; afterRow is called only when set.
        gridSym->setTopRow(row);
        QCoreApplication::processEvents();
        if (afterRow)
            afterRow(row);
    };
    hooks.stopRequested = [this] { return StopSymulacji; };
    FlexCells cells(*gridSym, m_notText);
    // Preset so that if simulateImport throws, the end is neither ReadFailed nor EndOfFile: no
    // read message appears and import stays locked.
    SimulationEnd end = SimulationEnd::CellFailed;
    try {
        end = simulateImport(reader, sep, cells, dictionary == ImportContractors, hooks);
    } catch (...) {
        ErrorShow(QStringLiteral("SymulujImport"));
    }
    if (end == SimulationEnd::ReadFailed)
        ui::MsgBox(QStringLiteral("Nie można odczytać pliku importu. ") + reader.error(), ui::vbInformation);
    reader.close();
    setSimulating(false);
    // Re-applies the link between cbRoznice and cbUsun after the run.
    cbRozniceClick();
    // Said, when there is nothing to import, once the window is out of its simulation.
    if (end == SimulationEnd::EndOfFile)
        unlockImportWhenRowsToWrite();
}

// Import is unlocked as soon as one row can be written; otherwise the message lists the rows'
// refusals, or the general no-data text when there are none.
void dlgImport::unlockImportWhenRowsToWrite()
{
    const ImportGrid grid = gridRows();
    if (importHasRowToWrite(grid)) {
        cmdImport->setEnabled(true);
        return;
    }
    const ImportRefusals refusals = importRowRefusals(grid);
    ui::MsgBox(QStringLiteral("Symulacja nie znalazła danych do zaimportowania.\n")
                   + (refusals.count() > 0 ? refusals.text() : importNoDataText()),
               ui::vbInformation);
}

// Column captions come from row 0 and data rows from row 1 on, each holding every column, the row
// number included. For example, a header plus 3 rows over 4 columns gives 4 captions and 3 rows of
// 4 cells.
ImportGrid dlgImport::gridRows() const
{
    ImportGrid grid;
    grid.notText = m_notText;
    for (int col = 0; col < gridSym->Cols(); ++col)
        grid.captions << gridSym->TextMatrix(0, col);
    for (int row = 1; row < gridSym->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < gridSym->Cols(); ++col)
            cells << gridSym->TextMatrix(row, col);
        grid.rows.push_back(cells);
    }
    return grid;
}

void dlgImport::cmdImportClick()
{
    // No is the default button, so a stray Enter does not write to the dictionary.
    if (ui::MsgBox(QStringLiteral("Dane z tablicy symulacji zostaną wczytane do słownika: ") + cmbSlownik->Text()
                       + QStringLiteral(". Wczytać dane?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2)
        != ui::vbYes)
        return;
    ImportChoices choices;
    // Sheet rows 1 to 3 fill parameters[0] to [2]; a row that throws leaves its slot as the
    // default-constructed ImportChoices gave it.
    for (int row = 1; row <= 3; ++row) {
        try {
            tabParam->setRow(row);
            choices.parameters[size_t(row - 1)] = tabParam->ParValue();
        } catch (const std::exception&) {
            // A row the sheet lacks counts as not chosen.
        }
    }
    choices.deleteFirst = cbUsun->isChecked();
    choices.dictionaryText = cmbSlownik->Text();
    bool done = false;
    // Contractors are matched by the displayed text, products by the entry's value; any other
    // choice writes nothing and leaves import unlocked.
    if (cmbSlownik->Text() == QLatin1String("Kontrahenci"))
        done = ImportujKontrahentow(gridRows(), choices);
    else if (cmbSlownik->Value().isString() && cmbSlownik->Value().toString() == ImportProducts)
        done = ImportujProdukty(gridRows(), choices);
    // Locked only after a successful write; after a failed one the button stays enabled so the
    // same grid can be sent again.
    if (done)
        cmdImport->setEnabled(false);
}

void dlgImport::reject()
{
    // During a simulation, Esc asks for a stop and keeps the dialog open; a later attempt, after
    // the run ends, closes it.
    if (m_simulating) {
        StopSymulacji = true;
        return;
    }
    QDialog::reject();
}

void dlgImport::closeEvent(QCloseEvent* event)
{
    // Same rule for the title-bar close: the event is ignored and only a stop is requested.
    if (m_simulating) {
        StopSymulacji = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace zz
