// The error window.
#include "app/shell/dlg_error.h"

#include <cstdlib>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/error_log.h"
#include "app/shell/mail_error_report.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"

namespace zz {
namespace {

// Registry value holding the logging choice as "1" or "0". It is read in the constructor and
// written in done.
const QString LogSetting = QStringLiteral("Zapisz błędy");

// A function-local static, created on first use, so that setProgramEndAction can swap it and
// askToEnd can call whatever is installed.
dlgError::EndAction& endAction()
{
    // Ends now: no window closes, nothing is logged or stored, the database is left to
    // the engine's own recovery.
    static dlgError::EndAction action = [] { std::_Exit(EXIT_FAILURE); };
    return action;
}

// A wrapped, read-only box about five lines high.
QPlainTextEdit* readOnlyText(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width fits about 60 average characters. The height is five lines plus both frame edges
    // and 8 pixels, fixed so the box does not grow with its text.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 60);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 5 + 2 * box->frameWidth() + 8);
    return box;
}

QLineEdit* readOnlyLine(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

} // namespace

// Every control is created in the initializer list with the dialog as parent, so Qt's parent
// ownership deletes them with it.
dlgError::dlgError(QWidget* parent)
    : QDialog(parent),
      txtErrorPolski(readOnlyText(this)),
      labErrorNumber(new QLabel(QStringLiteral("Nr błędu"), this)),
      txtErrorNumber(readOnlyLine(this)),
      labErrorSource(new QLabel(QStringLiteral("Źródło błędu"), this)),
      txtErrorSource(readOnlyLine(this)),
      txtErrorOpis(readOnlyText(this)),
      cbrejestr(new QCheckBox(QStringLiteral("Zapisuj błędy do pliku"), this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdSzczegol(new QPushButton(QStringLiteral("&Szczegóły"), this)),
      cmdWyslij(new QPushButton(QStringLiteral("&Wyślij..."), this)),
      cmdPrzerwij(new QPushButton(QStringLiteral("&Przerwij"), this))
{
    // The object names let code find the window and its controls by name, as the tests do with
    // "dlgError".
    setObjectName(QStringLiteral("dlgError"));
    setWindowTitle(QStringLiteral("Błąd programu"));
    txtErrorPolski->setObjectName(QStringLiteral("txtErrorPolski"));
    labErrorNumber->setObjectName(QStringLiteral("labErrorNumber"));
    txtErrorNumber->setObjectName(QStringLiteral("txtErrorNumber"));
    labErrorSource->setObjectName(QStringLiteral("labErrorSource"));
    txtErrorSource->setObjectName(QStringLiteral("txtErrorSource"));
    txtErrorOpis->setObjectName(QStringLiteral("txtErrorOpis"));
    cbrejestr->setObjectName(QStringLiteral("cbrejestr"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSzczegol->setObjectName(QStringLiteral("cmdSzczegol"));
    cmdWyslij->setObjectName(QStringLiteral("cmdWyslij"));
    cmdPrzerwij->setObjectName(QStringLiteral("cmdPrzerwij"));

    // Number and source each sit in a labelled row, and the description spans both columns below
    // them.
    auto* details = new QGridLayout;
    details->addWidget(labErrorNumber, 0, 0);
    details->addWidget(txtErrorNumber, 0, 1);
    details->addWidget(labErrorSource, 1, 0);
    details->addWidget(txtErrorSource, 1, 1);
    details->addWidget(txtErrorOpis, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdOK, cmdSzczegol, cmdWyslij, cmdPrzerwij})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtErrorPolski);
    layout->addLayout(details);
    layout->addWidget(cbrejestr);
    layout->addLayout(buttons);

    // The details start hidden; only showDetails reveals them.
    for (QWidget* detail : std::initializer_list<QWidget*>{labErrorNumber, txtErrorNumber, labErrorSource,
                                                           txtErrorSource, txtErrorOpis})
        detail->setVisible(false);
    // As the default button, OK answers Enter, and it closes through accept and so through done.
    cmdOK->setDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSzczegol, &QPushButton::clicked, this, &dlgError::showDetails);
    connect(cmdWyslij, &QPushButton::clicked, this, &dlgError::sendReport);
    connect(cmdPrzerwij, &QPushButton::clicked, this, &dlgError::askToEnd);

    // The box is ticked only when the stored text is exactly "1"; any other value leaves it clear.
    cbrejestr->setChecked(RegReadString(ProgKey(), LogSetting, QStringLiteral("0")) == QLatin1String("1"));
}

void dlgError::showError(const ErrorReport& error)
{
    // For example, description "Not a valid password." with label "BaseConnect" shows "Not a valid
    // password. [BaseConnect]".
    txtErrorOpis->setPlainText(error.description + QStringLiteral(" [") + error.label + QLatin1Char(']'));
    txtErrorNumber->setText(QString::number(error.number));
    txtErrorSource->setText(error.source);
    setWindowTitle(QStringLiteral("Błąd programu"));
    // The label is also kept on its own so WriteErrorLog can pass it as a separate field.
    errFunkcja = error.label;
    txtErrorPolski->setPlainText(error.explanation);
}

void dlgError::WriteErrorLog()
{
    // Fields in the order source, number, label, description, all read back from the window. The
    // log therefore holds whatever error is on display when it is written.
    appendErrorLog({txtErrorSource->text(), txtErrorNumber->text(), errFunkcja.toString(),
                    txtErrorOpis->toPlainText()});
}

dlgError::EndAction dlgError::setProgramEndAction(EndAction action)
{
    // The current action is moved out before the new one moves in, so the caller gets it back and
    // can restore it later.
    EndAction previous = std::move(endAction());
    endAction() = std::move(action);
    return previous;
}

void dlgError::done(int result)
{
    // Every close through done, whether by OK, Esc or the close box, stores the choice first. The
    // log entry then holds the error shown at that moment.
    const bool log = cbrejestr->isChecked();
    RegSaveString(ProgKey(), LogSetting, log ? QStringLiteral("1") : QStringLiteral("0"));
    if (log)
        WriteErrorLog();
    QDialog::done(result);
}

void dlgError::showDetails()
{
    for (QWidget* detail : std::initializer_list<QWidget*>{labErrorNumber, labErrorSource, txtErrorNumber,
                                                           txtErrorOpis, txtErrorSource})
        detail->setVisible(true);
    // 4740 twips: the height the details were laid out for.
    const int height = 4740 * logicalDpiY() / 1440;
    // At 96 dpi this is 4740 × 96 / 1440 = 316 pixels. The layout's own size hint wins when it is
    // taller.
    resize(width(), qMax(height, sizeHint().height()));
    // The details stay shown, so the button has nothing more to do.
    cmdSzczegol->setEnabled(false);
}

void dlgError::sendReport()
{
    // The report is built from number, source, explanation and description in that order, and the
    // window stays open.
    SendErrorMail({txtErrorNumber->text(), txtErrorSource->text(), txtErrorPolski->toPlainText(),
                   txtErrorOpis->toPlainText()});
}

void dlgError::askToEnd()
{
    const int answer = ui::MsgBox(QStringLiteral("Nastąpi przerwanie działania programu. Wszystkie niezapisane dane "
                                                 "zostaną utracone. Kontynuować?"),
                                  ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, programTitle());
    // With No the window stays open and nothing else happens.
    if (answer != ui::vbYes)
        return;
    // The default action never returns. An observer does; then the dialog closes through
    // QDialog::done directly, skipping this class's done, so nothing is stored or logged.
    endAction()();
    // Only an observing end action comes back here: leave without the closing steps.
    QDialog::done(QDialog::Rejected);
}

} // namespace zz
