// Layout and field handling of ZanNumber's property page.
#include "controls/pag_zan_number.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/zan_number.h"
#include "platform/vb/numbers.h"

namespace zan {

// The widgets are children of the page, so the page deletes them; the object names let tests and
// the designer find them.
pagZanNumber::pagZanNumber(QWidget* parent)
    : QWidget(parent), txtMaska(new QLineEdit(this)), chkCheckRange(new QCheckBox(this)),
      txtMinValue(new QLineEdit(this)), txtMaxValue(new QLineEdit(this))
{
    setObjectName(QStringLiteral("pagZanNumber"));
    setWindowTitle(QStringLiteral("PropertyPage1"));
    txtMaska->setObjectName(QStringLiteral("txtMaska"));
    chkCheckRange->setObjectName(QStringLiteral("chkCheckRange"));
    chkCheckRange->setText(QStringLiteral("Sprawdzaj zakres liczby"));
    txtMinValue->setObjectName(QStringLiteral("txtMinValue"));
    txtMaxValue->setObjectName(QStringLiteral("txtMaxValue"));

    auto* layout = new QVBoxLayout(this);
    auto* mask = new QFormLayout;
    mask->addRow(new QLabel(QStringLiteral("Maska formatowania"), this), txtMaska);
    layout->addLayout(mask);
    auto* frame = new QGroupBox(this);
    auto* range = new QFormLayout(frame);
    range->addRow(chkCheckRange);
    range->addRow(new QLabel(QStringLiteral("Od"), frame), txtMinValue);
    range->addRow(new QLabel(QStringLiteral("Do"), frame), txtMaxValue);
    layout->addWidget(frame);
    layout->addStretch();

    // clicked fires only on user clicks, not on setChecked, so loading the box never marks the
    // page; the line edits emit textChanged on setText too, hence the loading guard.
    connect(chkCheckRange, &QCheckBox::clicked, this, &pagZanNumber::markChanged);
    connect(txtMaska, &QLineEdit::textChanged, this, &pagZanNumber::markChanged);
    connect(txtMinValue, &QLineEdit::textChanged, this, &pagZanNumber::markChanged);
    connect(txtMaxValue, &QLineEdit::textChanged, this, &pagZanNumber::markChanged);
}

void pagZanNumber::markChanged()
{
    // Edits made while SelectionChanged fills the fields are ignored.
    if (!m_loading)
        m_changed = true;
}

void pagZanNumber::SelectionChanged(const QList<ZanNumber*>& controls)
{
    // An empty selection leaves no control, and the fields keep whatever they last showed.
    m_control = controls.isEmpty() ? nullptr : controls.first();
    m_loading = true;
    if (m_control) {
        chkCheckRange->setChecked(m_control->CheckRange());
        txtMaska->setText(m_control->MaskPicture());
        txtMinValue->setText(m_control->MinValue().toString());
        txtMaxValue->setText(m_control->MaxValue().toString());
    }
    m_loading = false;
    // The flag is cleared even with no control, so an empty selection leaves the page unchanged.
    m_changed = false;
}

void pagZanNumber::ApplyChanges()
{
    // m_control is a QPointer, so a control destroyed since the selection reads as null and
    // applying only clears the flag.
    if (m_control) {
        m_control->setCheckRange(chkCheckRange->isChecked());
        m_control->setMaskPicture(txtMaska->text());
        // The bounds are passed as text, and the control's setters do the conversion.
        m_control->setMinValue(vb::Variant(txtMinValue->text()));
        m_control->setMaxValue(vb::Variant(txtMaxValue->text()));
    }
    m_changed = false;
}

} // namespace zan
