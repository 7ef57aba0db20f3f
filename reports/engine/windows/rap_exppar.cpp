// The export parameters window: its four tabs, the option buttons that switch the page and
// width fields, and OK (hide, values kept) and Anuluj, Esc or the close box (unload).
#include "reports/engine/windows/rap_exppar.h"

#include <algorithm>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/database/form_data.h"
#include "controls/zan_number.h"
#include "controls/zan_up_down.h"

namespace zz {

namespace {
// The page-range field accepts 1 to 99999, at most five digits, and starts at 1.
zan::ZanUpDown* pageBox(QWidget* parent, const char* name)
{
    auto* box = new zan::ZanUpDown(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMin(1);
    box->setMax(99999);
    box->setMaxLength(5);
    box->setValue(1);
    return box;
}
} // namespace

// The tabs must be added in the order of enum Tab, because UstawOkno uses the enum values as tab
// indexes.
rapExppar::rapExppar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rapExppar"));
    setWindowTitle(QStringLiteral("Parametry"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    tabParam = new QTabWidget(this);
    tabParam->setObjectName(QStringLiteral("tabParam"));
    tabParam->addTab(buildPages(), QStringLiteral("Strony"));
    tabParam->addTab(buildFormat(), QStringLiteral("Format"));
    tabParam->addTab(buildExcel(), QStringLiteral("Excel"));
    tabParam->addTab(buildHtml(), QStringLiteral("HTML"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses OK.
    cmdOK->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabParam);
    layout->addLayout(buttons);
    // The window takes the fixed size of its layout.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The option buttons were checked while the pages were built, before these connections
    // existed. The dependent fields are therefore set to match that state here: the page range and
    // the fixed width start disabled.
    ControlEnable(txtOdStrony, false);
    ControlEnable(txtDostrony, false);
    ControlEnable(txtSzerKolumn, false);
    // Only Wszystkie is connected. Checking Zakres unchecks it, because both buttons share one
    // group box, and the toggled(false) that follows enables the range fields.
    connect(obWszystkie, &QRadioButton::toggled, this, [this](bool on) {
        ControlEnable(txtOdStrony, !on);
        ControlEnable(txtDostrony, !on);
    });
    // Likewise, checking "Jak w raporcie" sends obSzerStala toggled(false), which disables the
    // width field.
    connect(obSzerStala, &QRadioButton::toggled, this, [this](bool on) { ControlEnable(txtSzerKolumn, on); });
    // OK keeps the window with its values until the export dialog closes it.
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    // Anuluj unloads it, so the export takes the defaults again.
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { reject(); });
}

// QDialog::reject hides the window and emits rejected() before the deletion is scheduled. Esc and
// the close box also end up here through QDialog. The object lives until the event loop handles
// DeferredDelete.
void rapExppar::reject()
{
    QDialog::reject();
    deleteLater();
}

QWidget* rapExppar::buildPages()
{
    // The page is created without a parent. addTab then reparents it into tabParam.
    auto* page = new QWidget;
    auto* fraStrony = new QGroupBox(QStringLiteral("Zakres stron"), page);
    fraStrony->setObjectName(QStringLiteral("fraStrony"));
    obWszystkie = new QRadioButton(QStringLiteral("Wszystkie"), fraStrony);
    obWszystkie->setObjectName(QStringLiteral("obWszystkie"));
    obZakres = new QRadioButton(QStringLiteral("Zakres"), fraStrony);
    obZakres->setObjectName(QStringLiteral("obZakres"));
    obWszystkie->setChecked(true);
    txtOdStrony = pageBox(fraStrony, "txtOdStrony");
    txtDostrony = pageBox(fraStrony, "txtDostrony");
    auto* grid = new QGridLayout(fraStrony);
    grid->addWidget(obWszystkie, 0, 0, 1, 5);
    grid->addWidget(obZakres, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("od"), fraStrony), 1, 1);
    grid->addWidget(txtOdStrony, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("do"), fraStrony), 1, 3);
    grid->addWidget(txtDostrony, 1, 4);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fraStrony);
    layout->addStretch();
    return page;
}

QWidget* rapExppar::buildFormat()
{
    auto* page = new QWidget;
    // These are the separator and text delimiter shown when the window opens. parameters() passes
    // on whatever the fields hold.
    txtSeparator = new QLineEdit(QStringLiteral(","), page);
    txtSeparator->setObjectName(QStringLiteral("txtSeparator"));
    txtDelimiter = new QLineEdit(QStringLiteral("\""), page);
    txtDelimiter->setObjectName(QStringLiteral("txtDelimiter"));
    cbFormatLiczbe = new QCheckBox(QStringLiteral("Formatuj liczby jak w raporcie"), page);
    cbFormatLiczbe->setObjectName(QStringLiteral("cbFormatLiczbe"));
    cbFormatDate = new QCheckBox(QStringLiteral("Formatuj daty jak w raporcie"), page);
    cbFormatDate->setObjectName(QStringLiteral("cbFormatDate"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Separator danych"), page), 0, 0);
    grid->addWidget(txtSeparator, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ogranicznik tekstu"), page), 1, 0);
    grid->addWidget(txtDelimiter, 1, 1);
    grid->addWidget(cbFormatLiczbe, 2, 0, 1, 2);
    grid->addWidget(cbFormatDate, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* rapExppar::buildExcel()
{
    auto* page = new QWidget;
    cbNaglowki = new QCheckBox(QStringLiteral("Nagłówki kolumn"), page);
    cbNaglowki->setObjectName(QStringLiteral("cbNaglowki"));
    cbFunkcje = new QCheckBox(QStringLiteral("Użyj funkcji arkusza dla obliczania sum częściowych"), page);
    cbFunkcje->setObjectName(QStringLiteral("cbFunkcje"));
    auto* fraSzerKolumn = new QGroupBox(QStringLiteral("Szerokośc kolumn"), page);
    fraSzerKolumn->setObjectName(QStringLiteral("fraSzerKolumn"));
    obSzerRaport = new QRadioButton(QStringLiteral("Jak w raporcie"), fraSzerKolumn);
    obSzerRaport->setObjectName(QStringLiteral("obSzerRaport"));
    obSzerStala = new QRadioButton(QStringLiteral("Stała"), fraSzerKolumn);
    obSzerStala->setObjectName(QStringLiteral("obSzerStala"));
    obSzerRaport->setChecked(true);
    // The width field is masked to two decimals and starts at 10. The parameters test expects it
    // to show "10,00".
    txtSzerKolumn = new zan::ZanNumber(fraSzerKolumn);
    txtSzerKolumn->setObjectName(QStringLiteral("txtSzerKolumn"));
    txtSzerKolumn->setMaskPicture(QStringLiteral("0.00"));
    txtSzerKolumn->setValue(vb::Variant(10.0));
    auto* width = new QGridLayout(fraSzerKolumn);
    width->addWidget(obSzerRaport, 0, 0, 1, 2);
    width->addWidget(obSzerStala, 1, 0);
    width->addWidget(txtSzerKolumn, 1, 1);
    auto* fraWiersz = new QGroupBox(QStringLiteral("Format wiersza"), page);
    fraWiersz->setObjectName(QStringLiteral("fraWiersz"));
    obWierszRaport = new QRadioButton(QStringLiteral("Jak w raporcie"), fraWiersz);
    obWierszRaport->setObjectName(QStringLiteral("obWierszRaport"));
    obWierszTabular = new QRadioButton(QStringLiteral("Tabularyczny (wszystkie kolumny w jednym wierszu)"), fraWiersz);
    obWierszTabular->setObjectName(QStringLiteral("obWierszTabular"));
    // The tabular row format is preselected.
    obWierszTabular->setChecked(true);
    auto* rows = new QVBoxLayout(fraWiersz);
    rows->addWidget(obWierszRaport);
    rows->addWidget(obWierszTabular);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(cbNaglowki);
    layout->addWidget(cbFunkcje);
    layout->addWidget(fraSzerKolumn);
    layout->addWidget(fraWiersz);
    layout->addStretch();
    return page;
}

QWidget* rapExppar::buildHtml()
{
    auto* page = new QWidget;
    cbHLMLStrony = new QCheckBox(QStringLiteral("Podziel tekst na strony"), page);
    cbHLMLStrony->setObjectName(QStringLiteral("cbHLMLStrony"));
    cbHTMLNawigator = new QCheckBox(QStringLiteral("Na końcu strony dodaj nawigator stron"), page);
    cbHTMLNawigator->setObjectName(QStringLiteral("cbHTMLNawigator"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(cbHLMLStrony);
    layout->addWidget(cbHTMLNawigator);
    layout->addStretch();
    return page;
}

// Format codes fall into four groups: separators, page range, Excel, and page range with HTML. For
// example, code 32 leaves tabs 0 and 3 visible, hides 1 and 2, and selects tab 0. Any code not
// listed returns before any tab is touched.
void rapExppar::UstawOkno(int par_index)
{
    std::vector<int> visible;
    switch (par_index) {
    case 2: case 5: case 6: case 7: case 9:
        visible = {tabFormat};
        break;
    case 14: case 31: case 35:
        visible = {tabStrony};
        break;
    case 22: case 28: case 30:
        visible = {tabExcel};
        break;
    case 24: case 25: case 32:
        visible = {tabStrony, tabHtml};
        break;
    default:
        return;
    }
    // A tab is visible only if its index is in the list.
    for (int t = 0; t < tabParam->count(); ++t)
        tabParam->setTabVisible(t, std::find(visible.begin(), visible.end(), t) != visible.end());
    // Each list is written in ascending order, so the first shown tab is selected.
    tabParam->setCurrentIndex(visible.front());
}

// Takes a snapshot of the current controls. It works whether the window is shown or hidden after
// OK.
ExportParameters rapExppar::parameters() const
{
    ExportParameters p;
    p.allPages = obWszystkie->isChecked();
    p.firstPage = txtOdStrony->Value();
    p.lastPage = txtDostrony->Value();
    p.separator = txtSeparator->text();
    p.delimiter = txtDelimiter->text();
    p.numbersAsInReport = cbFormatLiczbe->isChecked();
    p.datesAsInReport = cbFormatDate->isChecked();
    p.headings = cbNaglowki->isChecked();
    p.worksheetFunctions = cbFunkcje->isChecked();
    p.constantWidth = obSzerStala->isChecked();
    const vb::Variant width = txtSzerKolumn->Value();
    // A width that does not read as a number, such as an emptied field, is passed on as 0.
    p.width = width.isNumeric() ? width.toDouble() : 0;
    p.tabular = obWierszTabular->isChecked();
    p.htmlPages = cbHLMLStrony->isChecked();
    p.htmlNavigator = cbHTMLNawigator->isChecked();
    return p;
}

} // namespace zz
