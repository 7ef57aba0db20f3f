/*
 * Builds the button row shared by the wizards: three buttons parented to the dialog, Cancel wired
 * to reject, and a row with a leading stretch. The caller places the row and drives wstecz and
 * dalej.
 */
#include "platform/ui/wizard_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace ui {

WizardButtons wizardButtons(QDialog* dialog)
{
    WizardButtons b;
    b.wstecz = new QPushButton(QStringLiteral("< &Wstecz"), dialog);
    b.wstecz->setVisible(false);
    b.dalej = new QPushButton(QStringLiteral("Dalej >"), dialog);
    b.dalej->setDefault(true);
    b.anuluj = new QPushButton(QStringLiteral("Anuluj"), dialog);
    QObject::connect(b.anuluj, &QPushButton::clicked, dialog, &QDialog::reject);
    // Made without a parent; it belongs to nothing until the caller adds it to the dialog's
    // layout.
    b.row = new QHBoxLayout;
    b.row->addStretch();
    b.row->addWidget(b.wstecz);
    b.row->addWidget(b.dalej);
    b.row->addWidget(b.anuluj);
    return b;
}

} // namespace ui
