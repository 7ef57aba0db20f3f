// Layout and field handling of the grid page "Columns".
#include "controls/pag_zan_grid2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "controls/pag_zan_grid_subject.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace zan {
namespace {

// Positions of the type list.
constexpr int kTypeCombo = 1;
// These are positions in cmbType, 1 "ZanCombo" and 2 "ZanNumber". typeChosen shows fraCombo for
// the first, fraNumber for the second, and neither for any other position.
constexpr int kTypeNumber = 2;

// The alignment list's entries and the grid's alignment codes they stand for.
struct AlignEntry {
    const char* text;
    int code;
};
// Position 0, "General", is also what loadColumn falls back to for a code it does not know.
constexpr AlignEntry kAlignments[] = {{"General", 9}, {"Left", 1}, {"Right", 7}, {"Center", 4}};

// A check state from a setting: the number its text reads as, 0 clear, otherwise checked.
bool checkedOf(const vb::Variant& value)
{
    // Val reads the leading number of the text. "1" and "-1" count as checked, while "0" and a
    // text with no leading number count as clear.
    return vb::Val(vb::Nz(value).toString()) != 0;
}

vb::Variant stateOf(const QCheckBox* box)
{
    // Saved as a 16-bit 1 or 0, which checkedOf reads back as checked or clear.
    return vb::Variant(std::int16_t(box->isChecked() ? 1 : 0));
}

QLineEdit* named(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QCheckBox* namedCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

pagZanGrid2::pagZanGrid2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pagZanGrid2"));
    setWindowTitle(QStringLiteral("Columns"));
    txtIndex = named(this, "txtIndex");
    // Columns are numbered from 1, and stepColumn never goes below 1.
    txtIndex->setText(QStringLiteral("1"));
    cmdPrev = new QPushButton(QStringLiteral("<"), this);
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext = new QPushButton(QStringLiteral(">"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    txtTitle = named(this, "txtTitle");
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    // An item's position is the column type code saved and read back as "Type".
    cmbType->addItems({QStringLiteral("Text Box"), QStringLiteral("ZanCombo"), QStringLiteral("ZanNumber"),
                       QStringLiteral("ZanData"), QStringLiteral("Check Box"), QStringLiteral("AutoIncrement")});
    txtWidth = named(this, "txtWidth");
    cmbAlign = new QComboBox(this);
    cmbAlign->setObjectName(QStringLiteral("cmbAlign"));
    // Each alignment's grid code is stored as item data, so the code, not the position, is saved.
    for (const AlignEntry& a : kAlignments)
        cmbAlign->addItem(QLatin1String(a.text), a.code);
    cbLocked = namedCheck(this, "cbLocked", QStringLiteral("Blokada edycji (indeks)"));

    fraCombo = new QGroupBox(QStringLiteral("ZanCombo Właściwości"), this);
    fraCombo->setObjectName(QStringLiteral("fraCombo"));
    txtSQL = named(fraCombo, "txtSQL");
    txtSlownik = named(fraCombo, "txtSlownik");
    cbNull = namedCheck(fraCombo, "cbNull", QStringLiteral("Dopuść wart. puste"));
    txtNullValue = named(fraCombo, "txtNullValue");
    auto* comboForm = new QFormLayout(fraCombo);
    comboForm->addRow(QStringLiteral("Komenda SQL"), txtSQL);
    comboForm->addRow(QStringLiteral("Słownik"), txtSlownik);
    comboForm->addRow(QString(), cbNull);
    comboForm->addRow(QStringLiteral("Wartość pusta"), txtNullValue);

    fraNumber = new QGroupBox(QStringLiteral("ZanNumber - Właściwości"), this);
    fraNumber->setObjectName(QStringLiteral("fraNumber"));
    cbNumCheck = namedCheck(fraNumber, "cbNumCheck", QStringLiteral("Sprawdzaj zakres liczby"));
    txtNumMin = named(fraNumber, "txtNumMin");
    txtNumMax = named(fraNumber, "txtNumMax");
    txtNumMask = named(fraNumber, "txtNumMask");
    auto* numberForm = new QFormLayout(fraNumber);
    numberForm->addRow(QString(), cbNumCheck);
    numberForm->addRow(QStringLiteral("Od"), txtNumMin);
    numberForm->addRow(QStringLiteral("do"), txtNumMax);
    numberForm->addRow(QStringLiteral("Format liczby"), txtNumMask);

    auto* index = new QHBoxLayout;
    index->addWidget(cmdPrev);
    index->addWidget(txtIndex);
    index->addWidget(cmdNext);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Nr kolumny"), index);
    form->addRow(QStringLiteral("Tytuł"), txtTitle);
    form->addRow(QStringLiteral("Typ"), cmbType);
    form->addRow(QStringLiteral("Szerokość"), txtWidth);
    form->addRow(QStringLiteral("Wyrównanie"), cmbAlign);
    form->addRow(QString(), cbLocked);
    form->addRow(fraCombo);
    form->addRow(fraNumber);
    // Both groups start hidden; typeChosen shows the one that matches the current type.
    fraCombo->hide();
    fraNumber->hide();

    // Edits that mark the page changed; the dictionary, the null entry and the range check
    // do not, and are saved with the next apply.
    for (QLineEdit* field : {txtTitle, txtWidth, txtSQL, txtNumMin, txtNumMax, txtNumMask})
        connect(field, &QLineEdit::textChanged, this, &pagZanGrid2::markChanged);
    // currentIndexChanged also fires when loadColumn sets the index, which m_loading filters out.
    connect(cmbAlign, &QComboBox::currentIndexChanged, this, &pagZanGrid2::markChanged);
    connect(cbLocked, &QCheckBox::stateChanged, this, &pagZanGrid2::markChanged);
    // activated fires only when the user picks an item, not on setCurrentIndex, so loadColumn
    // calls typeChosen itself.
    connect(cmbType, &QComboBox::activated, this, &pagZanGrid2::typeChosen);
    // Typing a column number reloads the fields from that column without first applying the edits
    // of the column shown.
    connect(txtIndex, &QLineEdit::textChanged, this, [this] { guarded([this] { loadColumn(); }); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { guarded([this] { stepColumn(-1); }); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { guarded([this] { stepColumn(1); }); });
}

// m_loading is cleared because loadColumn may throw between setting and clearing it. Left set, it
// would stop every later edit from marking the page changed.
template <class F>
void pagZanGrid2::guarded(F&& f)
{
    try {
        f();
    } catch (const vb::VbError& error) {
        m_loading = false;
        ui::MsgBox(error.description(), ui::vbCritical);
    }
}

void pagZanGrid2::markChanged()
{
    if (!m_loading)
        m_changed = true;
}

// Val reads the leading number and toInteger makes it 16-bit, so "3a" gives 3 and "" gives 0.
qint16 pagZanGrid2::columnNumber() const
{
    return vb::toInteger(vb::Val(txtIndex->text()));
}

void pagZanGrid2::typeChosen()
{
    // Both groups are hidden first, so at most one is visible afterwards.
    fraCombo->hide();
    fraNumber->hide();
    if (cmbType->currentIndex() == kTypeCombo)
        fraCombo->show();
    else if (cmbType->currentIndex() == kTypeNumber)
        fraNumber->show();
    m_changed = true;
}

void pagZanGrid2::SelectionChanged(const QList<GridPageSubject*>& controls)
{
    // Only the first control is edited. The column shown is whatever number txtIndex already
    // holds; it is not reset to 1.
    m_control = controls.isEmpty() ? nullptr : controls.first();
    loadColumn();
}

void pagZanGrid2::loadColumn()
{
    // With no control selected, the fields keep their text.
    if (!m_control)
        return;
    const qint16 col = columnNumber();
    // Every property is read for one column number, taken once before any field is filled.
    auto read = [&](const char* name) { return m_control->ReadColProperty(col, QLatin1String(name)); };
    m_loading = true;
    txtTitle->setText(vb::Nz(read("Title")).toString());
    // The stored type code is used directly as the list position.
    cmbType->setCurrentIndex(read("Type").toLong());
    txtWidth->setText(vb::Nz(read("Width")).toString());
    const int align = read("Align").toLong();
    int alignIndex = 0; // "General" for any other code
    // Position 0 is skipped in the search, so code 9 and any unknown code both end on "General",
    // while code 7 matches position 2, "Right".
    for (int i = 0; i < cmbAlign->count(); ++i)
        if (i > 0 && cmbAlign->itemData(i).toInt() == align)
            alignIndex = i;
    cmbAlign->setCurrentIndex(alignIndex);
    txtSQL->setText(vb::Nz(read("CmbSQL")).toString());
    cbNull->setChecked(checkedOf(read("CmbNull")));
    txtNullValue->setText(vb::Nz(read("CmbNullValue")).toString());
    txtSlownik->setText(vb::Nz(read("CmbSlownik")).toString());
    cbNumCheck->setChecked(checkedOf(read("NumCheck")));
    cbLocked->setChecked(checkedOf(read("Locked")));
    txtNumMin->setText(vb::Nz(read("NumMin")).toString());
    txtNumMax->setText(vb::Nz(read("NumMax")).toString());
    txtNumMask->setText(vb::Nz(read("NumMask")).toString());
    m_loading = false;
    typeChosen(); // setting the type's position acts as choosing it
}

void pagZanGrid2::ApplyChanges()
{
    if (m_control) {
        // Values are saved under the number now in txtIndex. stepColumn applies before changing
        // that number, so edits reach the column they were made on.
        const qint16 col = columnNumber();
        auto save = [&](const char* name, const vb::Variant& value) {
            m_control->SaveColProperty(col, QLatin1String(name), value);
        };
        save("Title", txtTitle->text());
        // Type and Align are saved as 16-bit integers; every other field is saved as its text or
        // check state.
        save("Type", vb::Variant(std::int16_t(cmbType->currentIndex())));
        save("Width", txtWidth->text());
        // The alignment's grid code comes from item data: "Center" saves 4.
        save("Align", vb::Variant(std::int16_t(cmbAlign->currentData().toInt())));
        save("Locked", stateOf(cbLocked));
        save("CmbSQL", txtSQL->text());
        save("CmbNull", stateOf(cbNull));
        save("CmbNullValue", txtNullValue->text());
        save("CmbSlownik", txtSlownik->text());
        save("NumCheck", stateOf(cbNumCheck));
        save("NumMin", txtNumMin->text());
        save("NumMax", txtNumMax->text());
        save("NumMask", txtNumMask->text());
    }
    m_changed = false;
}

void pagZanGrid2::stepColumn(int delta)
{
    if (!m_control)
        return;
    const int col = columnNumber();
    // Forward moves stop at ColCount() - 1, so with ColCount 5 the last reachable column is 4;
    // backward moves stop at 1.
    const bool canMove = delta < 0 ? col > 1 : col < m_control->ColCount() - 1;
    if (!canMove)
        return;
    // The current column is saved first, because setText triggers loadColumn through textChanged
    // and overwrites every field.
    ApplyChanges();
    txtIndex->setText(QString::number(col + delta)); // loads that column
}

} // namespace zan
