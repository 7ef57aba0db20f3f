// The error window "Błąd programu": the Polish explanation of an error, its number, source
// and description on request, the choice to keep a log of errors, the report by e-mail to
// the support, and a way to end the program at once. Filled by the error window reporter
// (see error_window_reporter.h).
#pragma once
#include <functional>
#include <QDialog>
#include <QVariant>

#include "app/shell/error_show.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zz {

class dlgError : public QDialog {
    Q_OBJECT
public:
    // Reads the setting "Zapisz błędy" (writing "0" when it is missing) into the log box.
    explicit dlgError(QWidget* parent = nullptr);

    // Shows an error: number, source, description + " [" + label + "]", the explanation and
    // errFunkcja = label. Used again for a later error while the window is open.
    void showError(const ErrorReport& error);

    // Appends the shown error to "Error.log".
    void WriteErrorLog();

    // How "&Przerwij" answered Yes ends the program. The default ends the process at once,
    // running no clean-up; tests install an observer. Returns the previous action.
    using EndAction = std::function<void()>;
    static EndAction setProgramEndAction(EndAction action);

    QVariant errFunkcja; // the label of the failing procedure

    QPlainTextEdit* txtErrorPolski;
    QLabel* labErrorNumber;
    QLineEdit* txtErrorNumber;
    QLabel* labErrorSource;
    QLineEdit* txtErrorSource;
    QPlainTextEdit* txtErrorOpis;
    QCheckBox* cbrejestr;
    QPushButton* cmdOK;
    QPushButton* cmdSzczegol;
    QPushButton* cmdWyslij;
    QPushButton* cmdPrzerwij;

protected:
    // Closing by OK, the close box or Esc stores the logging choice and logs when it is on.
    void done(int result) override;

private:
    void showDetails();
    // "&Wyślij...": prepares the error report in the user's mail program; the window stays.
    void sendReport();
    void askToEnd();
};

} // namespace zz
