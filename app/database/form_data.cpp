/*
 * Marks, reads and clears the changed state of an editor window's input controls, empties them,
 * and switches one control on or off with the configured colours. controlsOf lists the window's
 * descendants but skips any widget inside a Zan control, so each Zan box counts once. setMark and
 * readMark then choose by type between the control's own flag, its document's modified flag and
 * the dynamic "DataChanged" property. Standard combo and check boxes only get that property once
 * watchDataChanges has run after the controls exist; until then their mark reads false.
 */
#include "app/database/form_data.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "app/shell/back_color.h"
#include "app/shell/error_show.h"
#include "controls/ole_color.h"
#include "controls/zan_click.h"
#include "controls/zan_color.h"
#include "controls/zan_combo.h"
#include "controls/zan_control.h"
#include "controls/zan_date.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"
#include "controls/zan_multi_text.h"
#include "controls/zan_number.h"

namespace zz {

namespace {

// The one property name shared by setMark, readMark and the handlers installed in
// watchDataChanges; they must agree for the marks to match.
const char* const ChangedProperty = "DataChanged";

// The window's controls in their order, each Zan control once (not its inner boxes).
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> result;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        bool insideZan = false;
        // Walks the ancestors up to, but not including, the window. A Zan control is kept itself,
        // and only widgets nested in one are dropped.
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<zan::ZanControl*>(p)) {
                insideZan = true;
                break;
            }
        if (!insideZan)
            result << w;
    }
    return result;
}

bool isZanInput(QWidget* w)
{
    // A ZanListCheck is left out even though it passes the ZanList cast, so check lists carry no
    // mark.
    return qobject_cast<zan::ZanNumber*>(w) || qobject_cast<zan::ZanDate*>(w) || qobject_cast<zan::ZanCombo*>(w)
        || (qobject_cast<zan::ZanList*>(w) && !qobject_cast<zan::ZanListCheck*>(w)) || qobject_cast<zan::ZanClick*>(w)
        || qobject_cast<zan::ZanMultiText*>(w);
}

// Sets or reads the mark of one data-input control; false from `read` for other controls.
bool setMark(QWidget* w, bool changed)
{
    // ZanDate and ZanMultiText are tested before isZanInput because they keep their own mark; the
    // other Zan inputs use the property.
    if (auto* d = qobject_cast<zan::ZanDate*>(w)) {
        d->setDataChanged(changed);
    } else if (auto* m = qobject_cast<zan::ZanMultiText*>(w)) {
        m->setDataChanged(changed);
    } else if (isZanInput(w)) {
        w->setProperty(ChangedProperty, changed);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setModified(changed);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->document()->setModified(changed);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->document()->setModified(changed);
    } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) {
        w->setProperty(ChangedProperty, changed);
    } else {
        return false;
    }
    return true;
}

std::optional<bool> readMark(QWidget* w)
{
    if (auto* d = qobject_cast<zan::ZanDate*>(w))
        return d->DataChanged();
    if (auto* m = qobject_cast<zan::ZanMultiText*>(w))
        return m->DataChanged();
    if (isZanInput(w)) {
        const QVariant v = w->property(ChangedProperty);
        // A Zan input whose property was never set counts as changed. An unset standard combo or
        // check box below reads false instead.
        return v.isValid() ? v.toBool() : true;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->isModified();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->document()->isModified();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->document()->isModified();
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
        return w->property(ChangedProperty).toBool();
    // nullopt marks a widget that is not an input; FormDataChanged treats it as unchanged.
    return std::nullopt;
}

} // namespace

void FormDataChangedSet(QWidget* window, bool changed)
{
    if (!window)
        return;
    for (QWidget* w : controlsOf(window)) {
        try {
            // A throwing control is skipped so the rest are still marked; whether setMark handled
            // the widget is ignored.
            setMark(w, changed);
        } catch (...) {
        }
    }
}

bool FormDataChanged(QWidget* window)
{
    if (!window)
        return false;
    for (QWidget* w : controlsOf(window)) {
        try {
            // The first changed control ends the walk, and a control whose mark throws also counts
            // as changed.
            if (readMark(w).value_or(false))
                return true;
        } catch (...) {
            return true;
        }
    }
    return false;
}

void watchDataChanges(QWidget* window)
{
    for (QWidget* w : controlsOf(window)) {
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // activated fires only on a user's choice, not on setCurrentIndex, so code that fills
            // the box does not mark it. editTextChanged is connected only if the box is editable
            // at this call.
            QObject::connect(c, &QComboBox::activated, c, [c] { c->setProperty(ChangedProperty, true); });
            if (c->isEditable())
                QObject::connect(c, &QComboBox::editTextChanged, c, [c] { c->setProperty(ChangedProperty, true); });
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            // clicked fires on a click but not on setChecked, so setting the box from code leaves
            // the mark alone.
            QObject::connect(b, &QAbstractButton::clicked, b, [b] { b->setProperty(ChangedProperty, true); });
        }
    }
}

void FormClear(QWidget* window)
{
    if (!window)
        return;
    try {
        for (QWidget* w : controlsOf(window)) {
            if (w->objectName() == QLatin1String("txtKey"))
                continue; // the editor's own key box is not an input
            // Zan date and multi-line boxes are emptied through their text. Number, combo and
            // click boxes are set to Null, and a click box also loses its shown text.
            if (auto* d = qobject_cast<zan::ZanDate*>(w))
                d->setText(QString());
            else if (auto* m = qobject_cast<zan::ZanMultiText*>(w))
                m->setText(QString());
            else if (auto* n = qobject_cast<zan::ZanNumber*>(w))
                n->setValue(vb::Variant::null());
            else if (auto* c = qobject_cast<zan::ZanCombo*>(w))
                c->setValue(vb::Variant::null());
            else if (auto* k = qobject_cast<zan::ZanClick*>(w)) {
                k->setValue(vb::Variant::null());
                k->setText(QString());
            } else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(QString());
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                t->setPlainText(QString());
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                p->setPlainText(QString());
            else if (auto* cb = qobject_cast<QComboBox*>(w))
                cb->setCurrentText(QString());
            else if (auto* ch = qobject_cast<QCheckBox*>(w))
                ch->setChecked(false);
            else if (auto* l = qobject_cast<QListWidget*>(w))
                l->clearSelection();
        }
    } catch (...) {
        // An exception stops the walk, so the controls after the failing one keep their contents.
        ErrorShow(QStringLiteral("FormClear"));
    }
}

void ControlEnable(QWidget* control, bool enabled)
{
    if (!control)
        return;
    control->setEnabled(enabled);
    // A check box changes only its enabled state; palette and focus policy stay as they were.
    if (qobject_cast<QCheckBox*>(control))
        return;
    const QPalette system = QApplication::palette();
    QColor back = system.color(QPalette::Base);
    if (!enabled) {
        bool isNumber = false;
        // "1" or a text that is not a number keeps the system Base colour. Any other number, such
        // as "255", is turned into a colour by colorFromReference.
        const long long reference = KolorTla().trimmed().toLongLong(&isNumber);
        if (isNumber && reference != 1)
            back = colorFromReference(KolorTla(), system);
    }
    QPalette palette = control->palette();
    // All three groups get the same background, so the colour does not change when the window
    // loses activation or the control is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Window, back);
        // A switched-off box keeps the system's greyed text, so that it looks switched off
        // whatever background "Kolor tla" gives it.
        const QPalette::ColorGroup text = group == QPalette::Disabled ? QPalette::Disabled : QPalette::Active;
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, system.color(text, role));
    }
    control->setPalette(palette);
    // Switching on always sets StrongFocus, whatever policy the control had before; NoFocus takes
    // a switched-off control out of the Tab order.
    control->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace zz
