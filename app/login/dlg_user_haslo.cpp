// The password check compares the typed text with the stored verifier as a whole; an
// account without a password is never let in until it has one.
#include "app/login/dlg_user_haslo.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/login/dlg_baza_haslo.h"
#include "app/database/user_passwords.h"
#include "app/shell/error_show.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

// Both boxes show the chosen user and take no typing.
QLineEdit* boldReadOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

// The same text fills the label, is told by OK, and sets the window's minimum width.
const QString NoPasswordYet = QStringLiteral("Konto nie ma jeszcze hasła. Ustal hasło, aby się zalogować.");

} // namespace

dlgUserHaslo::dlgUserHaslo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgUserHaslo"));
    setWindowTitle(QStringLiteral("Podaj hasło"));
    setModal(true);
    labIndoso = new QLabel(QStringLiteral("Użytkownik"), this);
    txtIndoso = boldReadOnlyBox(this, QStringLiteral("txtIndoso"));
    txtNazwisko = boldReadOnlyBox(this, QStringLiteral("txtNazwisko"));
    labHaslo = new QLabel(QStringLiteral("Hasło"), this);
    txtHaslo = new QLineEdit(this);
    txtHaslo->setObjectName(QStringLiteral("txtHaslo"));
    txtHaslo->setEchoMode(QLineEdit::Password);
    labHaslo->setBuddy(txtHaslo);
    labBrakHasla = new QLabel(NoPasswordYet, this);
    labBrakHasla->setObjectName(QStringLiteral("labBrakHasla"));
    labBrakHasla->setWordWrap(true);
    // The label stays hidden until Odczyt finds an account whose stored verifier is empty.
    labBrakHasla->hide();
    cmdZmien = new QPushButton(QStringLiteral("Zmień"), this);
    cmdZmien->setObjectName(QStringLiteral("cmdZmien"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(labIndoso, 0, 0);
    grid->addWidget(txtIndoso, 0, 1);
    grid->addWidget(txtNazwisko, 0, 2);
    grid->addWidget(labHaslo, 1, 0);
    grid->addWidget(txtHaslo, 1, 1, 1, 2);
    grid->addWidget(labBrakHasla, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdZmien);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdAnuluj);
    grid->addLayout(buttons, 3, 0, 1, 3);
    // The name column takes the extra width, so long names widen it and not the code box.
    grid->setColumnStretch(2, 1);
    // Half the message's width plus 60 pixels lets the wrapped label take about two lines. For
    // example, a 600-pixel message gives a minimum width of 360.
    setMinimumWidth(fontMetrics().horizontalAdvance(NoPasswordYet) / 2 + 60);

    // Setting the code is what reads the user, through this connection.
    connect(txtIndoso, &QLineEdit::textChanged, this, &dlgUserHaslo::Odczyt);
    connect(cmdOK, &QPushButton::clicked, this, &dlgUserHaslo::okClick);
    connect(cmdAnuluj, &QPushButton::clicked, this, &dlgUserHaslo::anulujClick);
    connect(cmdZmien, &QPushButton::clicked, this, &dlgUserHaslo::zmienClick);
}

dlgUserHaslo::~dlgUserHaslo()
{
    txtHaslo->clear();
}

void dlgUserHaslo::setIndoso(const QString& code)
{
    // setText with the same text emits no textChanged. Calling Odczyt directly makes a repeated
    // code still re-read the user instead of keeping the previous read.
    if (txtIndoso->text() == code)
        Odczyt();
    else
        txtIndoso->setText(code);
}

QString dlgUserHaslo::label(const char* procedure) const
{
    // For example, "Podaj hasło:Odczyt" is what ErrorShow receives while the caption is unchanged.
    return windowTitle() + QLatin1Char(':') + QLatin1String(procedure);
}

void dlgUserHaslo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base class has shown the window, so it lands on the password box.
    txtHaslo->setFocus(); // the user and his name are only shown: the password is typed
}

void dlgUserHaslo::Odczyt()
{
    // The previous user is cleared first, so a missing database, an unknown code or a failed read
    // leaves no earlier name or verifier behind.
    m_user.reset();
    txtNazwisko->clear();
    labBrakHasla->hide();
    if (!m_db)
        return;
    try {
        m_user = readLoginUser(*m_db, txtIndoso->text());
        if (m_user) {
            txtNazwisko->setText(m_user->displayName());
            // The whole name is readable, however long.
            txtNazwisko->setMinimumWidth(txtNazwisko->fontMetrics().horizontalAdvance(m_user->displayName())
                                         + 2 * txtNazwisko->fontMetrics().averageCharWidth() + 8);
            // Whether the label shows follows the account's verifier on every read.
            labBrakHasla->setVisible(m_user->stored.isEmpty());
        }
    } catch (...) {
        // m_user is cleared after a throw, so OK then refuses as for an unknown user.
        m_user.reset();
        ErrorShow(label("Odczyt"));
    }
}

void dlgUserHaslo::refuse(const QString& message, const QString& title)
{
    ui::MsgBox(message, ui::vbInformation, title);
    // Each refusal empties the box for a fresh attempt.
    txtHaslo->clear();
    txtHaslo->setFocus();
}

bool dlgUserHaslo::ZapiszHaslo(const QString& code, const QString& password)
{
    // Without a database the call returns false and shows no message.
    if (!m_db)
        return false;
    try {
        storeUserPassword(*m_db, code, password);
        return true;
    } catch (...) {
        ErrorShow(label("ZapiszHaslo"));
        return false;
    }
}

bool dlgUserHaslo::askNewPassword()
{
    // The window lives on the stack, so its destructor wipes both boxes when this method returns.
    dlgBazaHaslo window(this);
    window.NoweHaslo(true);
    window.setWindowTitle(QStringLiteral("Hasło: ") + txtNazwisko->text());
    window.exec();
    if (!window.Zapisz())
        return false;
    // The text is read while the window still exists, before its destructor clears it.
    const QString password = window.txtHaslo->text();
    if (password.isEmpty()) {
        // Two empty boxes change nothing; the user is told so rather than left guessing.
        ui::MsgBox(QStringLiteral("Hasło nie zostało zmienione."), ui::vbInformation, QStringLiteral("Hasło"));
        return false;
    }
    // m_user must be set here. Both callers check it before calling.
    if (!ZapiszHaslo(m_user->code, password))
        return false;
    // Later checks in this window compare with what was stored, read back as stored.
    Odczyt();
    // Success is judged from the re-read row, so a store that left the verifier empty counts as
    // failure.
    return m_user && !m_user->stored.isEmpty();
}

void dlgUserHaslo::okClick()
{
    try {
        // A user who could not be read gets the same refusal as a wrong password.
        if (!m_user) {
            refuse(QStringLiteral("Błędne hasło, brak dostępu."), QString());
            return;
        }
        if (m_user->stored.isEmpty()) {
            // An account without a password sets one before its first login completes.
            ui::MsgBox(NoPasswordYet, ui::vbInformation, QStringLiteral("Hasło"));
            // If no new password is stored, the window stays open and the tag is unchanged.
            if (!askNewPassword())
                return;
        } else if (!userPasswordMatches(m_user->stored, txtHaslo->text())) {
            refuse(QStringLiteral("Błędne hasło, brak dostępu."), QString());
            return;
        }
        // The typed password is cleared before accept. The "Ok" tag is what dlgUserLista checks
        // after exec().
        txtHaslo->clear();
        m_tag = QStringLiteral("Ok");
        accept();
    } catch (...) {
        ErrorShow(label("HasloOkClick"));
    }
}

void dlgUserHaslo::anulujClick()
{
    txtHaslo->clear();
    m_tag = QStringLiteral("Anuluj");
    reject();
}

void dlgUserHaslo::zmienClick()
{
    try {
        if (!m_user)
            return;
        // A change needs the current password when one exists. An account without one goes
        // straight to choosing a password.
        if (!m_user->stored.isEmpty() && !userPasswordMatches(m_user->stored, txtHaslo->text())) {
            refuse(QStringLiteral("Aby zmienić hasło należy podać aktualnie obowiązujące hasło."),
                   QStringLiteral("Błędne hasło"));
            return;
        }
        // This is taken before askNewPassword, whose Odczyt replaces m_user with the re-read row.
        const bool first = m_user->stored.isEmpty();
        // The tag is set even if the user then cancels the new-password window. Only "Ok" closes
        // the login.
        m_tag = QStringLiteral("Zmien");
        // The new password is not put into the box: the user types it to finish with OK, and
        // is told so, since the window otherwise just asks again.
        txtHaslo->clear();
        if (askNewPassword()) {
            ui::MsgBox(first ? QStringLiteral("Hasło zostało ustawione. Zaloguj się nowym hasłem.")
                             : QStringLiteral("Hasło zostało zmienione. Zaloguj się nowym hasłem."),
                       ui::vbInformation, QStringLiteral("Hasło"));
            txtHaslo->setFocus();
        }
    } catch (...) {
        ErrorShow(label("HasloZmienClick"));
    }
}

} // namespace zz
