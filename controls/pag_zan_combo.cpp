// Layout and field handling of the list controls' property page.
#include "controls/pag_zan_combo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/zan_list_base.h"

namespace zan {

// The five fields are created in the initializer list with the page as parent, so the page owns
// them.
pagZanCombo::pagZanCombo(QWidget* parent)
    : QWidget(parent), txtSQL(new QPlainTextEdit(this)), txtSlownik(new QLineEdit(this)),
      txtNullString(new QLineEdit(this)), chkCanBeNull(new QCheckBox(this)),
      txtToolTipText(new QLineEdit(this))
{
    setObjectName(QStringLiteral("pagZanCombo"));
    setWindowTitle(QStringLiteral("SQL"));
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    txtSlownik->setObjectName(QStringLiteral("txtSlownik"));
    txtNullString->setObjectName(QStringLiteral("txtNullString"));
    chkCanBeNull->setObjectName(QStringLiteral("chkCanBeNull"));
    chkCanBeNull->setText(QStringLiteral("Dopuść wartości puste"));
    txtToolTipText->setObjectName(QStringLiteral("txtToolTipText"));

    // Creates each label with its text and its own object name.
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto* form = new QFormLayout(this);
    form->addRow(label("labKomenda", QStringLiteral("Komenda SQL")), txtSQL);
    form->addRow(label("Label1", QStringLiteral("Słownik:")), txtSlownik);
    form->addRow(label("Label2", QStringLiteral("Opis wartości pustej:")), txtNullString);
    form->addRow(QString(), chkCanBeNull);
    form->addRow(label("labToolTip", QStringLiteral("ToolTipText")), txtToolTipText);

    // textChanged also fires for setText and setPlainText, so markChanged ignores it while
    // SelectionChanged is filling the fields.
    connect(txtSQL, &QPlainTextEdit::textChanged, this, &pagZanCombo::markChanged);
    connect(txtSlownik, &QLineEdit::textChanged, this, &pagZanCombo::markChanged);
    connect(txtNullString, &QLineEdit::textChanged, this, &pagZanCombo::markChanged);
    connect(txtToolTipText, &QLineEdit::textChanged, this, &pagZanCombo::markChanged);
    // clicked, unlike toggled, is not emitted by setChecked, so only a click on the box marks the
    // page changed.
    connect(chkCanBeNull, &QCheckBox::clicked, this, &pagZanCombo::markChanged);
}

void pagZanCombo::markChanged()
{
    if (!m_loading)
        m_changed = true;
}

void pagZanCombo::SelectionChanged(const QList<ZanListBase*>& controls)
{
    // The controls are kept as QPointer, so ApplyChanges skips any control destroyed after it was
    // selected.
    m_controls.clear();
    for (ZanListBase* c : controls)
        m_controls.append(c);
    m_loading = true;
    // With an empty selection the fields keep their previous text, but the page is still marked
    // unchanged and ApplyChanges has no controls to write to.
    if (!controls.isEmpty()) {
        const ZanListBase* first = controls.first();
        txtSQL->setPlainText(first->SQL());
        txtSlownik->setText(first->Slownik());
        txtNullString->setText(first->NullString());
        chkCanBeNull->setChecked(first->CanBeNull());
        txtToolTipText->setText(first->ToolTipText());
    }
    m_loading = false;
    m_changed = false;
}

void pagZanCombo::ApplyChanges()
{
    // Every field is written to every selected control, edited or not. Controls that differed end
    // up with the values shown, which came from the first control.
    for (const QPointer<ZanListBase>& c : m_controls) {
        if (!c)
            continue;
        c->setSQL(txtSQL->toPlainText());
        c->setToolTipText(txtToolTipText->text());
        c->setSlownik(txtSlownik->text());
        c->setNullString(txtNullString->text());
        c->setCanBeNull(chkCanBeNull->isChecked());
    }
    m_changed = false;
}

} // namespace zan
