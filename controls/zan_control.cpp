// Shared behaviour of the ZanDaoUC controls.
#include "controls/zan_control.h"

#include <QApplication>

#include "controls/control_error.h"
#include "controls/focus_watch.h"

namespace zan {

ZanControl::ZanControl(QWidget* parent) : QWidget(parent) {}

ZanControl::~ZanControl()
{
    // The inner boxes are deleted after this, and deleting a box that holds the focus moves
    // the focus: the derived control is gone by then, so its focus handlers must not run.
    for (FocusWatch* watch : findChildren<FocusWatch*>())
        watch->stop();
}

void ZanControl::setConstituent(QWidget* widget)
{
    m_constituent = widget;
    // The constituent becomes the focus proxy, so focusing the control puts the focus into the
    // constituent.
    setFocusProxy(widget);
    // Colours set before any constituent existed are applied now.
    applyColorsToConstituent();
}

void ZanControl::applyColorsToConstituent()
{
    // Does nothing until a constituent is set, or once it was deleted, since the QPointer then
    // reads null.
    if (!m_constituent)
        return;
    QPalette palette = m_constituent->palette();
    // Both OLE colours are resolved against the application palette.
    applyColors(palette, m_backColor, m_foreColor, QApplication::palette());
    m_constituent->setPalette(palette);
}

void ZanControl::setBackColor(OleColor color)
{
    m_backColor = color;
    applyColorsToConstituent();
    notifyChanged(QStringLiteral("BackColor"));
}

void ZanControl::setForeColor(OleColor color)
{
    m_foreColor = color;
    applyColorsToConstituent();
    notifyChanged(QStringLiteral("ForeColor"));
}

bool ZanControl::ControlEnabled() const
{
    // Without a constituent the getters fall back on the surface itself, and the setters only
    // notify.
    return m_constituent ? m_constituent->isEnabled() : isEnabled();
}

void ZanControl::setControlEnabled(bool enabled)
{
    if (m_constituent)
        m_constituent->setEnabled(enabled);
    notifyChanged(QStringLiteral("Enabled"));
}

QFont ZanControl::ControlFont() const
{
    return m_constituent ? m_constituent->font() : font();
}

void ZanControl::setControlFont(const QFont& font)
{
    if (m_constituent)
        m_constituent->setFont(font);
    notifyChanged(QStringLiteral("Font"));
}

QString ZanControl::ToolTipText() const
{
    return m_constituent ? m_constituent->toolTip() : toolTip();
}

void ZanControl::setToolTipText(const QString& text)
{
    if (m_constituent)
        m_constituent->setToolTip(text);
    notifyChanged(QStringLiteral("ToolTipText"));
}

QFont ZanControl::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void ZanControl::requireDesignForGet() const
{
    // Thrown rather than returned: a caller in run mode gets ControlError
    // GetNotSupportedAtRuntime.
    if (!m_designMode)
        throw ControlError(GetNotSupportedAtRuntime);
}

void ZanControl::requireDesignForSet() const
{
    if (!m_designMode)
        throw ControlError(SetNotSupportedAtRuntime);
}

void ZanControl::requireRuntimeForSet() const
{
    // The reverse check: only run mode may set.
    if (m_designMode)
        throw ControlError(SetNotPermitted);
}

} // namespace zan
