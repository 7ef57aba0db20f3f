/*
 * Small builders shared by the database windows: a read-only line edit, and a row pairing a
 * schedule switch with its days box and the caption "dni".
 */
#include "admin/windows/database_form_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace zz {

QLineEdit* shownOnly(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

QHBoxLayout* daysRow(QCheckBox* box, QLineEdit* days)
{
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    days->setMaximumWidth(days->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    row->addWidget(days);
    row->addWidget(new QLabel(QStringLiteral("dni")));
    row->addStretch();
    return row;
}

} // namespace zz
