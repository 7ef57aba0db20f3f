// Windows are built in code and found by their controls' names (tests, calls by name), so each
// control is made with its name in one step.
#pragma once
#include <QLineEdit>
#include <QString>

namespace ui {

// Gives `widget` the object name `name` and returns it.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A named one-line text box of `parent`, limited to `maxLength` characters when above 0.
inline QLineEdit* namedLineEdit(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* e = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

} // namespace ui
