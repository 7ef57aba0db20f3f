// The base of every ZanDaoUC control: a surface carrying one main constituent widget, the
// appearance members relayed to it, the change notification a designer listens to, the
// property-bag contract and the design-mode flag with its errors.
#pragma once
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "controls/ole_color.h"
#include "controls/property_bag.h"

namespace zan {

class ZanControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ ControlEnabled WRITE setControlEnabled)
    Q_PROPERTY(QFont Font READ ControlFont WRITE setControlFont)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

public:
    explicit ZanControl(QWidget* parent = nullptr);
    ~ZanControl() override;

    // False while the control runs in a program (the default); true inside a designer.
    // Design-only members check it and raise their errors from it.
    bool designMode() const { return m_designMode; }
    void setDesignMode(bool design) { m_designMode = design; }

    // Appearance members relayed to the main constituent; each let notifies its name.
    virtual OleColor BackColor() const { return m_backColor; }
    virtual void setBackColor(OleColor color);
    virtual OleColor ForeColor() const { return m_foreColor; }
    virtual void setForeColor(OleColor color);
    // `Enabled` and `Font` of the host's interface, named so that QWidget's own setters
    // stay reachable.
    virtual bool ControlEnabled() const;
    virtual void setControlEnabled(bool enabled);
    virtual QFont ControlFont() const;
    virtual void setControlFont(const QFont& font);
    virtual QString ToolTipText() const;
    virtual void setToolTipText(const QString& text);

    // Reloads (lists) or repaints (the others) the control.
    virtual void Refresh() = 0;

    // A newly placed instance: fields to their defaults.
    virtual void InitProperties() = 0;
    // A loaded instance: every persisted property from `bag`, in the control's own order.
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    // A saved instance: every persisted property into `bag`, defaults left out.
    virtual void WriteProperties(PropertyBag& bag) const = 0;

    // The container's font: the parent's, else the application's.
    QFont ambientFont() const;

Q_SIGNALS:
    // The container's LostFocus: the focus went from the control to a widget outside it (not
    // to a message box or a menu over it), raised after the control's own handling of the
    // focus loss (a date box has read and shown its date), so the host sees the final value.
    void LostFocus();
    // The property named `name` changed (the designer must save the instance again).
    void PropertyChanged(const QString& name);

protected:
    // The widget the appearance members are relayed to; it takes the focus for the control.
    void setConstituent(QWidget* widget);
    QWidget* constituent() const { return m_constituent; }

    void notifyChanged(const QString& name) { Q_EMIT PropertyChanged(name); }

    // Raise ControlError 393 / 382 at run time, 387 in a designer.
    void requireDesignForGet() const;
    void requireDesignForSet() const;
    void requireRuntimeForSet() const;

    // Paints the constituent with the current OLE colours.
    void applyColorsToConstituent();

private:
    QPointer<QWidget> m_constituent;
    OleColor m_backColor = SysWindow;
    OleColor m_foreColor = SysWindowText;
    bool m_designMode = false;
};

} // namespace zan
