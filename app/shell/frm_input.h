// The one-line text input window (used to enter a database's new name): a prompt, a text
// box, "OK" and "Anuluj". It only gathers the text; InputText (input_text.h) shows it.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zz {

class frmInput : public QDialog {
    Q_OBJECT
public:
    explicit frmInput(QWidget* owner = nullptr);

    // True once "OK" confirmed the text; "Anuluj", Esc and the close box leave it false.
    bool Ok = false;

    QLabel* labOpis;     // the prompt; "Wprowadź dane..." until it is set
    QLineEdit* txtInput;
    QPushButton* cmdOk;     // the default button
    QPushButton* cmdAnuluj; // the cancel button

protected:
    void done(int result) override;
};

} // namespace zz
