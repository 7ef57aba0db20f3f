// The button row every wizard of the program shares, so that its captions, default button
// and Cancel behave alike in each.
#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace ui {

struct WizardButtons {
    QPushButton* wstecz = nullptr;
    QPushButton* dalej = nullptr;
    QPushButton* anuluj = nullptr;
    QHBoxLayout* row = nullptr; // right-aligned, for the dialog's layout
};

// Makes "< &Wstecz" (hidden until a later page shows it), "Dalej >" (the default button) and
// "Anuluj" (rejects `dialog`) as children of `dialog`, in a right-aligned row.
WizardButtons wizardButtons(QDialog* dialog);

} // namespace ui
