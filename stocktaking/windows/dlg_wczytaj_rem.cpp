// The sheet-loading dialog: its controls and opening rules; the load is in the logic.
#include "stocktaking/windows/dlg_wczytaj_rem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/login/base_list_entry.h"
#include "app/maintenance/maintenance_hooks.h"
#include "controls/zan_combo.h"
#include "platform/vb/dates.h"
#include "stock/working_context.h"
#include "stocktaking/opening_balance.h"
#include "stocktaking/sheet_load.h"

namespace stock {

namespace {

// Only groups of kind 'Towary' are listed, ordered by name, with indgpr as the value and nazwa as
// the text; the service groups never appear in the filter.
const QString GrupySql = QStringLiteral("SELECT indgpr, nazwa FROM swgpr WHERE rodzaj = 'Towary' ORDER BY nazwa");

// A check box indented under the option it belongs to.
QHBoxLayout* indented(QCheckBox* box)
{
    // The 20-pixel spacing indents the box under the radio button above it, and the stretch keeps
    // it at the left; the caller's addLayout takes the returned row.
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addWidget(box);
    row->addStretch();
    return row;
}

zz::BasePicker* mainDatabasePicker()
{
    // Yields nullptr when no hook is registered or the hook gives none; fillSources then leaves
    // the source list empty, and cmdWczytajClick treats any chosen path as another database.
    const zz::MaintenanceHooks& hooks = zz::maintenanceHooks();
    return hooks.databasePicker ? hooks.databasePicker() : nullptr;
}

} // namespace

dlgWczytajRem::dlgWczytajRem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgWczytajRem"));
    setWindowTitle(WczytajRemCaption);

    labBaza = new QLabel(QStringLiteral("Baza danych:"), this);
    cmbzrodlo = new zan::ZanCombo(this);
    // Both frames must exist before the layout below, since it adds fraZrodlo and fraFiltr.
    buildSourceFrame();
    buildFilterFrame();
    cbUsun = new QCheckBox(QStringLiteral("Usuń pozycje arkusza przed wczytaniem"), this);
    cmdWczytaj = new QPushButton(QStringLiteral("Wczytaj"), this);
    // As the default button, "Wczytaj" is pressed by Enter.
    cmdWczytaj->setDefault(true);
    cmdZamknij = new QPushButton(QStringLiteral("Anuluj"), this);

    auto* base = new QHBoxLayout;
    base->addWidget(labBaza);
    base->addWidget(cmbzrodlo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdWczytaj);
    buttons->addWidget(cmdZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(base);
    layout->addWidget(fraZrodlo);
    layout->addWidget(fraFiltr);
    layout->addWidget(cbUsun);
    layout->addLayout(buttons);
    // Together with the fixed-size window hint, this keeps the dialog at its layout's size hint,
    // so it can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdWczytaj, &QPushButton::clicked, this, &dlgWczytajRem::cmdWczytajClick);
    // Cancel rejects at once, while "Wczytaj" closes only through accept() after a completed load.
    connect(cmdZamknij, &QPushButton::clicked, this, &QDialog::reject);

    fillGroups();
    fillSources();
    // Passing an empty sheet applies the sheet "0" rules, so the per-delivery options start
    // disabled until the opener sets the real sheet.
    setAktArkusz(QString());
}

void dlgWczytajRem::buildSourceFrame()
{
    fraZrodlo = new QGroupBox(QStringLiteral("Źródło (wczytaj z)"), this);
    rbIndeks = new QRadioButton(QStringLiteral("Indeks towarów (słownik produktów)"), fraZrodlo);
    rbIndeks->setChecked(true);
    rbMagazyn = new QRadioButton(QStringLiteral("Kartoteka magazynowa (stan aktualny) - pogrupowane"), fraZrodlo);
    cbWpiszIlosc = new QCheckBox(QStringLiteral("Wpisz ilość towaru"), fraZrodlo);
    rbDostawy = new QRadioButton(QStringLiteral("Kartoteka magazynowa (stan aktualny) - dostawy"), fraZrodlo);
    cbWpiszIlosc2 = new QCheckBox(QStringLiteral("Wpisz ilość towaru"), fraZrodlo);
    auto* layout = new QVBoxLayout(fraZrodlo);
    layout->addWidget(rbIndeks);
    layout->addWidget(rbMagazyn);
    layout->addLayout(indented(cbWpiszIlosc));
    layout->addWidget(rbDostawy);
    layout->addLayout(indented(cbWpiszIlosc2));
}

void dlgWczytajRem::buildFilterFrame()
{
    fraFiltr = new QGroupBox(QStringLiteral("Filtruj"), this);
    cmbGrupa = new zan::ZanCombo(fraFiltr);
    cmbGrupa->setSQL(GrupySql);
    cmbGrupa->setSlownik(QStringLiteral("SWGPR"));
    cmbGrupa->setNullString(QStringLiteral("... (wszystkie)"));
    // The null entry is what the combo starts on, and its Value goes to the load as the group.
    cmbGrupa->setCanBeNull(true);
    auto* layout = new QHBoxLayout(fraFiltr);
    layout->addWidget(new QLabel(QStringLiteral("Grupa produktów"), fraFiltr));
    layout->addWidget(cmbGrupa, 1);
}

void dlgWczytajRem::fillGroups()
{
    // Any exception from binding or reading is swallowed, so the dialog still opens, with an empty
    // group list. When there is no connection, Refresh runs without a database being set.
    try {
        if (zz::BaseConnected())
            cmbGrupa->setDatabase(std::make_shared<zz::DaoRowSource>(zz::BaseDb()));
        cmbGrupa->setBlockClick(true);
        cmbGrupa->Refresh();
    } catch (...) {
    }
}

// The rows are read from the main window's picker by index, so its selection never moves
// and no database is switched; the rows stand in the order of the picker and of BaseList.
void dlgWczytajRem::fillSources()
{
    zz::BasePicker* picker = mainDatabasePicker();
    if (!picker)
        return;
    // Row i takes the picker's value (the database path) as its key and the picker's text;
    // cmdWczytajClick uses the same row index to look up the password in BaseList.
    for (int i = 0; i < picker->ListCount(); ++i)
        cmbzrodlo->AddEntry(vb::Variant(picker->ItemValue(i)), picker->ItemText(i));
    // With no selection in the picker (-1), the source list is left without a selection too.
    if (picker->ListIndex() >= 0)
        cmbzrodlo->setListIndex(qint16(picker->ListIndex()));
}

void dlgWczytajRem::setAktArkusz(const QString& sheet)
{
    // For example, "" becomes ArkuszBO and perDelivery is false, while "3" stays "3" and enables
    // the per-delivery source and its box.
    m_aktArkusz = sheet.isEmpty() ? ArkuszBO : sheet;
    const bool perDelivery = m_aktArkusz != ArkuszBO;
    rbDostawy->setEnabled(perDelivery);
    cbWpiszIlosc2->setEnabled(perDelivery);
}

void dlgWczytajRem::cmdWczytajClick()
{
    // Without a connection the click does nothing and the dialog stays open.
    if (!zz::BaseConnected())
        return;
    WczytanieRem w;
    w.registerId = zz::RejestrId();
    w.sheet = m_aktArkusz;
    // When neither of the first two options is checked, the per-delivery source is taken.
    w.source = rbIndeks->isChecked()   ? ZrodloPozycji::Indeks
               : rbMagazyn->isChecked() ? ZrodloPozycji::Magazyn
                                        : ZrodloPozycji::Dostawy;
    w.group = cmbGrupa->Value();
    // The two quantity boxes feed one flag: either being checked sets it.
    w.wpiszIlosc = cbWpiszIlosc->isChecked() || cbWpiszIlosc2->isChecked();
    w.usunPrzed = cbUsun->isChecked();
    w.today = vb::today();
    const vb::Variant chosen = cmbzrodlo->Value();
    // A null choice becomes an empty path, which leaves sourcePath unset.
    const QString path = chosen.isNull() ? QString() : chosen.toString();
    zz::BasePicker* picker = mainDatabasePicker();
    // A path equal to the picker's current value is the open database, so sourcePath stays empty.
    // In the tests, row 0 ("biezaca") equals the picker's value, while row 1 ("zeszly") gives
    // sourcePath = other and the password "tajne".
    if (!path.isEmpty() && !(picker && path == picker->Value())) {
        w.sourcePath = path;
        const int row = cmbzrodlo->ListIndex();
        // The bounds check guards the BaseList lookup; a row outside it leaves the password empty.
        if (row >= 0 && row < zz::BaseList().size())
            w.sourcePassword = zz::BaseList().at(row).BasePwd;
    }
    // On a false result the dialog stays open, with the choices kept for another try.
    if (WczytajPozycjeRem(zz::BaseWs(), zz::BaseDb(), w))
        accept();
}

} // namespace stock
