/*
 * Builds a named line edit whose placeholder and tooltip show the caption without its access-key
 * marker.
 */
#include "app/cardfile/quick_search_box.h"

#include <QLineEdit>

namespace zz {

QLineEdit* quickSearchBox(QWidget* parent, const char* name, const QString& label)
{
    QString shown = label;
    // For example, "Nu&mer && data" becomes "Nu&mer \x01 data", then "Numer \x01 data", then
    // "Numer & data".
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setPlaceholderText(shown);
    box->setToolTip(shown);
    return box;
}

} // namespace zz
