// The boxes are wiped when the window goes, so no typed password outlives its use.
#include "app/login/dlg_baza_haslo.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/prompt_service.h"
#include "platform/ui/title_width.h"

namespace zz {

namespace {

// Both modes cap the password box at this length, and new-password mode caps the first box at it
// too, so a longer password cannot be typed.
constexpr int PasswordLength = 14;
// In ask mode the first box holds a database name rather than a password, so it gets this longer
// cap.
constexpr int DatabaseNameLength = 255;

} // namespace

dlgBazaHaslo::dlgBazaHaslo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBazaHaslo"));
    setModal(true);
    labOpis = new QLabel(QStringLiteral("Wprowadź"), this);
    txtOpis = new QLineEdit(this);
    txtOpis->setObjectName(QStringLiteral("txtOpis"));
    labHaslo = new QLabel(QStringLiteral("Potwierdź"), this);
    txtHaslo = new QLineEdit(this);
    txtHaslo->setObjectName(QStringLiteral("txtHaslo"));
    labOpis->setBuddy(txtOpis);
    labHaslo->setBuddy(txtHaslo);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter from either box.
    cmdOK->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(labOpis, 0, 0);
    grid->addWidget(txtOpis, 0, 1);
    grid->addWidget(labHaslo, 1, 0);
    grid->addWidget(txtHaslo, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdAnuluj);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(cmdOK, &QPushButton::clicked, this, &dlgBazaHaslo::okClick);
    connect(cmdAnuluj, &QPushButton::clicked, this, &dlgBazaHaslo::anulujClick);
    // The window starts in new-password mode, so a caller that never calls NoweHaslo gets the
    // typed-twice form.
    NoweHaslo(true);
}

void dlgBazaHaslo::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only a title change resizes the window. Callers set long titles, such as "Hasło: " plus a
    // user's name, that the boxes and buttons alone would not make room for.
    if (event->type() == QEvent::WindowTitleChange)
        setMinimumWidth(std::max(ui::titleWidth(*this), minimumSizeHint().width()));
}

dlgBazaHaslo::~dlgBazaHaslo()
{
    // Clearing in the destructor, and not only on cancel, also wipes a confirmed password once the
    // caller has read it.
    txtOpis->clear();
    txtHaslo->clear();
}

void dlgBazaHaslo::NoweHaslo(bool newPassword)
{
    m_newPassword = newPassword;
    // Resetting here means a reused window reports "not confirmed" until OK is pressed again.
    m_zapisz = false;
    if (newPassword) {
        setWindowTitle(QStringLiteral("Wprowadź hasło bazy"));
        cmdOK->setText(QStringLiteral("Zapisz"));
        labOpis->setText(QStringLiteral("Wprowadź"));
        labHaslo->setText(QStringLiteral("Potwierdź"));
        txtOpis->setEnabled(true);
        txtOpis->setEchoMode(QLineEdit::Password);
        txtOpis->setMaxLength(PasswordLength);
    } else {
        setWindowTitle(QStringLiteral("Podaj hasło"));
        cmdOK->setText(QStringLiteral("OK"));
        labOpis->setText(QStringLiteral("Baza"));
        labHaslo->setText(QStringLiteral("Haslo"));
        // The name is only shown: it is disabled and in normal echo, unlike the hidden first box
        // of new-password mode.
        txtOpis->setEnabled(false);
        txtOpis->setEchoMode(QLineEdit::Normal);
        txtOpis->setMaxLength(DatabaseNameLength);
    }
    txtHaslo->setEchoMode(QLineEdit::Password);
    txtHaslo->setMaxLength(PasswordLength);
    // Override cursors stack, so a single restore could leave a caller's wait cursor showing over
    // this modal window. The loop pops every one.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void dlgBazaHaslo::okClick()
{
    if (m_newPassword) {
        // Two empty boxes compare equal and pass, which is how "no change" gets through.
        if (txtOpis->text() != txtHaslo->text()) {
            ui::MsgBox(QStringLiteral("Hasła wprowadzone w polach: 'Wprowadź' i 'Potwierdź' muszą być identyczne. "
                                      "Popraw hasło i spróbuj ponownie."),
                       ui::vbExclamation, QStringLiteral("Hasło"));
            txtHaslo->setFocus();
            // Selecting the confirmation lets the retyped text replace it at once.
            txtHaslo->selectAll();
            return;
        }
    } else if (txtHaslo->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Wprowadź haslo dostępu do bazy lub naciśnij Anuluj."), ui::vbInformation,
                   QStringLiteral("Hasło bazy"));
        return;
    }
    // The flag is set before accept() so Zapisz() is already true when the caller's exec()
    // returns.
    m_zapisz = true;
    accept();
}

void dlgBazaHaslo::anulujClick()
{
    // A cancelled window leaves nothing in the box for a caller to read.
    txtHaslo->clear();
    m_zapisz = false;
    reject();
}

} // namespace zz
