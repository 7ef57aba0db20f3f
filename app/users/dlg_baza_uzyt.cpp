// The window only gathers input and shows results; the rules (who may change users, the
// last active administrator, what a deleted user leaves behind) live in the users and
// program-users routines, which check them again where they write.
#include "app/users/dlg_baza_uzyt.h"

#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/users/dlg_baza_dostep.h"
#include "app/login/dlg_baza_haslo.h"
#include "app/database/form_data.h"
#include "app/users/program_users.h"
#include "app/database/user_passwords.h"
#include "app/shell/error_show.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/functions.h"

namespace zz {

namespace {

// Used as the window title and as the prefix of every error label built by label(), so a failed
// save is reported as "Użytkownicy:DodajUzytBazy", as the tests expect.
const QString UsersCaption = QStringLiteral("Użytkownicy");
// Dictionary name set on both lists of the program tab and passed to ComboRefreshBySlownik after a
// user is saved or deleted, so every control bound to it reloads.
const QString UsersDictionary = QStringLiteral("DBOSO");


// Gives the edit an object name and caps its input, e.g. the symbol at 2 characters and first name
// at 30.
QLineEdit* lineEdit(const char* name, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Only stores the SQL; the list gets rows once UstawListy gives it a database and refreshes it.
zan::ZanList* userList(const char* name, const QString& sql, QWidget* parent)
{
    auto* list = new zan::ZanList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSQL(sql);
    return list;
}

// Sets the value with clicks blocked, then puts back the earlier blocking state rather than false,
// so a caller that had already blocked clicks stays blocked. Showing a stored value this way does
// not fire the Click handlers that would mark changes pending or store a rights level.
void setValueQuietly(zan::ZanListBase* list, const vb::Variant& value)
{
    const bool blocked = list->BlockClick();
    list->setBlockClick(true);
    list->setValue(value);
    list->setBlockClick(blocked);
}

} // namespace

// Builds both tabs and wires every control before the lists are filled, so the guards on m_filling
// and m_showing are in place when UstawListy first refreshes them.
dlgBazaUzyt::dlgBazaUzyt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBazaUzyt"));
    setWindowTitle(UsersCaption);
    setModal(true);

    // Tab "Użytkownicy bazy".
    tabUzyt = new QTabWidget(this);
    tabUzyt->setObjectName(QStringLiteral("tabUzyt"));
    auto* basePage = new QWidget(tabUzyt);
    lstUzytBazy = userList("lstUzytBazy", DatabaseUsersSql, basePage);
    tabWlas = new QTabWidget(basePage);
    tabWlas->setObjectName(QStringLiteral("tabWlas"));
    auto* general = new QWidget(tabWlas);
    // The symbol is editable only while a new user is entered; editingNew reads exactly this
    // enabled state.
    txtIndoso = lineEdit("txtIndoso", 2, general);
    cbAktywny = new QCheckBox(QStringLiteral("Aktywny"), general);
    cbAktywny->setObjectName(QStringLiteral("cbAktywny"));
    txtImie = lineEdit("txtImie", 30, general);
    txtNazwisko = lineEdit("txtNazwisko", 20, general);
    // Label and combo are hidden by UstawListy when the users table has no department.
    labIndkom = new QLabel(QStringLiteral("Dział firmy"), general);
    cmbIndkom = new zan::ZanCombo(general);
    cmbIndkom->setObjectName(QStringLiteral("cmbIndkom"));
    cmbIndkom->setSQL(DepartmentsSql);
    cmbIndkom->setSlownik(QStringLiteral("swkom"));
    cmbIndkom->setNullString(QStringLiteral("(brak)"));
    // A null department is allowed and shown as "(brak)"; fieldsUser also sends null when the
    // table has no department.
    cmbIndkom->setCanBeNull(true);
    cbAdmin = new QCheckBox(QStringLiteral("Administrator"), general);
    cbAdmin->setObjectName(QStringLiteral("cbAdmin"));
    cmdHaslo = button("cmdHaslo", QStringLiteral("&Hasło"), general);
    auto* generalGrid = new QGridLayout(general);
    auto* labIndoso = new QLabel(QStringLiteral("&Symbol"), general);
    labIndoso->setBuddy(txtIndoso);
    generalGrid->addWidget(labIndoso, 0, 0);
    generalGrid->addWidget(txtIndoso, 0, 1);
    generalGrid->addWidget(cbAktywny, 0, 2);
    generalGrid->addWidget(new QLabel(QStringLiteral("Imię"), general), 1, 0);
    generalGrid->addWidget(txtImie, 1, 1, 1, 2);
    generalGrid->addWidget(new QLabel(QStringLiteral("Nazwisko"), general), 2, 0);
    generalGrid->addWidget(txtNazwisko, 2, 1, 1, 2);
    generalGrid->addWidget(labIndkom, 3, 0);
    generalGrid->addWidget(cmbIndkom, 3, 1, 1, 2);
    generalGrid->addWidget(cbAdmin, 4, 1);
    generalGrid->addWidget(cmdHaslo, 4, 2);
    generalGrid->setRowStretch(5, 1);
    tabWlas->addTab(general, QStringLiteral("&Ogólne"));
    auto* contact = new QWidget(tabWlas);
    txtTelefon = lineEdit("txtTelefon", 50, contact);
    txtEmail = lineEdit("txtEmail", 50, contact);
    auto* contactGrid = new QGridLayout(contact);
    auto* labTelefon = new QLabel(QStringLiteral("&Telefon"), contact);
    labTelefon->setBuddy(txtTelefon);
    contactGrid->addWidget(labTelefon, 0, 0);
    contactGrid->addWidget(txtTelefon, 1, 0);
    contactGrid->addWidget(new QLabel(QStringLiteral("Adres poczty internetowej (E-Mail)"), contact), 2, 0);
    contactGrid->addWidget(txtEmail, 3, 0);
    contactGrid->setRowStretch(4, 1);
    tabWlas->addTab(contact, QStringLiteral("&Kontakt"));
    cmdNowy = button("cmdNowy", QStringLiteral("&Nowy"), basePage);
    cmdUsun = button("cmdUsun", QStringLiteral("&Usuń"), basePage);
    cmdZapisz = button("cmdZapisz", QStringLiteral("&Zapisz"), basePage);
    auto* baseGrid = new QGridLayout(basePage);
    lstUzytBazy->setMinimumWidth(220);
    baseGrid->addWidget(lstUzytBazy, 0, 0);
    baseGrid->addWidget(tabWlas, 0, 1);
    baseGrid->setColumnStretch(1, 1);
    auto* baseButtons = new QHBoxLayout;
    baseButtons->addStretch();
    baseButtons->addWidget(cmdNowy);
    baseButtons->addWidget(cmdUsun);
    baseButtons->addWidget(cmdZapisz);
    baseGrid->addLayout(baseButtons, 1, 0, 1, 2);
    tabUzyt->addTab(basePage, QStringLiteral("Użytkownicy &bazy"));

    // Tab "Użytkownicy programu".
    auto* programPage = new QWidget(tabUzyt);
    // Filled by NonAdminUsersSql, so administrators are never offered for adding to the program
    // (the test checks that AD is missing).
    lstUzytBazy2 = userList("lstUzytBazy2", NonAdminUsersSql, programPage);
    lstUzytBazy2->setSlownik(UsersDictionary);
    cmdDodajProg = button("cmdDodajProg", QStringLiteral("->"), programPage);
    cmdUsunProg = button("cmdUsunProg", QStringLiteral("<-"), programPage);
    lstUzytProg = userList("lstUzytProg", ProgramUsersSql, programPage);
    lstUzytProg->setSlownik(UsersDictionary);
    cmbUpraw = new zan::ZanCombo(programPage);
    cmbUpraw->setObjectName(QStringLiteral("cmbUpraw"));
    cbWlasne = new QCheckBox(QStringLiteral("Edycja tylko własnych dokumentów"), programPage);
    cbWlasne->setObjectName(QStringLiteral("cbWlasne"));
    cmdDostep = button("cmdDostep", QStringLiteral("Dostęp do rejestrów"), programPage);
    auto* programGrid = new QGridLayout(programPage);
    programGrid->addWidget(new QLabel(QStringLiteral("Użytkownicy bazy"), programPage), 0, 0);
    programGrid->addWidget(new QLabel(QStringLiteral("Użytkownicy programu"), programPage), 0, 2);
    lstUzytBazy2->setMinimumWidth(200);
    lstUzytProg->setMinimumWidth(220);
    programGrid->addWidget(lstUzytBazy2, 1, 0, 5, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(cmdDodajProg);
    arrows->addWidget(cmdUsunProg);
    arrows->addStretch();
    programGrid->addLayout(arrows, 1, 1, 5, 1);
    programGrid->addWidget(lstUzytProg, 1, 2);
    programGrid->addWidget(new QLabel(QStringLiteral("Uprawnienia użytkownika programu"), programPage), 2, 2);
    programGrid->addWidget(cmbUpraw, 3, 2);
    programGrid->addWidget(cbWlasne, 4, 2);
    programGrid->addWidget(cmdDostep, 5, 2);
    programGrid->setRowStretch(1, 1);
    programGrid->setColumnStretch(0, 1);
    programGrid->setColumnStretch(2, 1);
    tabUzyt->addTab(programPage, QStringLiteral("Użytkownicy &programu"));

    // Pins each combo to the height of its inner combo box so the grid's row stretch cannot make
    // it taller.
    for (zan::ZanCombo* combo : {cmbIndkom, cmbUpraw})
        combo->setFixedHeight(combo->comboBox()->sizeHint().height());

    cmdOK = button("cmdOK", QStringLiteral("OK"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabUzyt);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    layout->addLayout(bottom);
    resize(680, 380);

    // Typing marks changes pending, but not while m_showing is set, so loading a user in
    // OdczytUzytBazy or clearing the fields in nowyClick leaves "&Zapisz" as those methods set it.
    for (QLineEdit* edit : {txtIndoso, txtImie, txtNazwisko, txtTelefon, txtEmail})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!m_showing)
                setPending();
        });
    // QCheckBox::clicked is emitted on a user click or click(), not on setChecked, so loading the
    // fields never marks these boxes as changed.
    connect(cbAktywny, &QCheckBox::clicked, this, &dlgBazaUzyt::setPending);
    connect(cbAdmin, &QCheckBox::clicked, this, &dlgBazaUzyt::setPending);
    // The combo can emit Click both while it is refreshed (m_filling) and while a stored value is
    // shown (m_showing); only a choice outside both counts as a change.
    connect(cmbIndkom, &zan::ZanCombo::Click, this, [this] {
        if (!m_showing && !m_filling)
            setPending();
    });
    // Skipped during refills, because refillList's own row selection would otherwise load the user
    // halfway through the fill; the callers call OdczytUzytBazy themselves afterwards.
    connect(lstUzytBazy, &zan::ZanList::Click, this, [this] {
        if (!m_filling)
            OdczytUzytBazy();
    });
    connect(cmdNowy, &QPushButton::clicked, this, &dlgBazaUzyt::nowyClick);
    connect(cmdUsun, &QPushButton::clicked, this, &dlgBazaUzyt::UsunUzytBazy);
    connect(cmdZapisz, &QPushButton::clicked, this, &dlgBazaUzyt::DodajUzytBazy);
    connect(cmdHaslo, &QPushButton::clicked, this, &dlgBazaUzyt::hasloClick);
    connect(cmdDodajProg, &QPushButton::clicked, this, &dlgBazaUzyt::WpiszUzytProg);
    connect(lstUzytBazy2, &zan::ZanList::DblClick, this, &dlgBazaUzyt::WpiszUzytProg);
    connect(cmdUsunProg, &QPushButton::clicked, this, &dlgBazaUzyt::UsunUzytProg);
    connect(lstUzytProg, &zan::ZanList::DblClick, this, &dlgBazaUzyt::UsunUzytProg);
    connect(lstUzytProg, &zan::ZanList::Click, this, [this] {
        if (!m_filling)
            OdczytUpraw();
    });
    connect(cmbUpraw, &zan::ZanCombo::Click, this, &dlgBazaUzyt::uprawClick);
    connect(cbWlasne, &QCheckBox::clicked, this, &dlgBazaUzyt::wlasneClick);
    connect(cmdDostep, &QPushButton::clicked, this, &dlgBazaUzyt::dostepClick);
    // OK goes through the same save question as reject(), so unsaved changes are never accepted
    // silently.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (closeAllowed())
            accept();
    });

    // The users' lists are refreshed by dictionary code in every loaded window.
    registerWindow(this);
    // Nobody but an administrator sees the users; exec() refuses the others.
    if (UserLoaded() && UserAdmin())
        UstawListy();
}

// The admin check runs before anything is shown; for any other user the window returns Rejected
// without opening.
int dlgBazaUzyt::exec()
{
    if (!usersAdminAllowed())
        return QDialog::Rejected;
    return QDialog::exec();
}

QString dlgBazaUzyt::label(const char* operation) const
{
    return windowTitle() + QLatin1Char(':') + QString::fromLatin1(operation);
}

// Derived from the symbol field's enabled state: nowyClick enables it and OdczytUzytBazy disables
// it, so no separate flag can drift from the screen.
bool dlgBazaUzyt::editingNew() const
{
    return txtIndoso->isEnabled();
}

// Derived from the save button: setPending enables it and OdczytUzytBazy disables it.
bool dlgBazaUzyt::pendingChanges() const
{
    return cmdZapisz->isEnabled();
}

void dlgBazaUzyt::setPending()
{
    cmdZapisz->setEnabled(true);
}

// Nz turns a null value into an empty string, so "no row selected" reaches every caller as an
// empty code.
QString dlgBazaUzyt::selectedCode(const zan::ZanList* list) const
{
    return vb::Nz(list->Value()).toString();
}

// m_filling is held true for the refresh so Click handlers ignore it; the rollback restores the
// earlier value, so nested use inside UstawListy keeps it true. With rows but no selection the
// first row is chosen; any exception is swallowed and the list stays as the refresh left it.
void dlgBazaUzyt::refillList(zan::ZanList* list)
{
    QScopedValueRollback filling(m_filling, true);
    try {
        list->Refresh();
        if (list->ListIndex() < 0 && list->ListCount() > 0)
            list->setListIndex(0);
    } catch (...) {
    }
}

// Connects every list to the database, shows or hides the department, fills the lists and shows
// the first user and program user. Everything up to the program list runs with m_filling raised.
void dlgBazaUzyt::UstawListy()
{
    {
        QScopedValueRollback filling(m_filling, true);
        if (BaseConnected()) {
            // One row source is shared by the three lists and the department combo.
            const auto source = std::make_shared<DaoRowSource>(BaseDb());
            for (zan::ZanListBase* list : std::initializer_list<zan::ZanListBase*>{lstUzytBazy, lstUzytBazy2, lstUzytProg,
                                                                                  cmbIndkom})
                list->setDatabase(source);
            try {
                // m_hasDepartment starts true; a failed query counts as no department, which hides
                // the combo.
                m_hasDepartment = usersHaveDepartment(BaseDb());
            } catch (...) {
                m_hasDepartment = false;
            }
        }
        labIndkom->setVisible(m_hasDepartment);
        cmbIndkom->setVisible(m_hasDepartment);
        if (m_hasDepartment)
            try {
                cmbIndkom->Refresh();
            } catch (...) {
            }
        // The base list is filled before OdczytUzytBazy so that the user shown is the row
        // refillList has just selected.
        refillList(lstUzytBazy);
        OdczytUzytBazy();
        refillList(lstUzytBazy2);
        // Cleared first so that a second call does not add each rights level twice.
        cmbUpraw->Clear();
        for (const auto& [value, text] : rightsLevelChoices())
            cmbUpraw->AddEntry(value, text);
    }
    // Runs after the block closes, so m_filling is back to false when it calls OdczytUpraw.
    refillProgramUsers();
    // restoreOverrideCursor pops one cursor per call, so the loop clears every wait cursor stacked
    // up by the refreshes.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void dlgBazaUzyt::OdczytUzytBazy()
{
    {
        QScopedValueRollback showing(m_showing, true);
        const QString code = selectedCode(lstUzytBazy);
        try {
            // Nothing is read when there is no connection or no selection; in that case only
            // delete is disabled and the fields keep their earlier text.
            const std::optional<DatabaseUser> user =
                BaseConnected() && !code.isEmpty() ? readDatabaseUser(BaseDb(), code) : std::nullopt;
            if (!user) {
                cmdUsun->setEnabled(false);
            } else {
                txtIndoso->setText(user->code);
                txtNazwisko->setText(user->surname);
                txtImie->setText(user->firstName);
                txtTelefon->setText(user->phone);
                txtEmail->setText(user->email);
                cbAktywny->setChecked(user->active);
                cbAdmin->setChecked(user->admin);
                if (m_hasDepartment)
                    setValueQuietly(cmbIndkom, user->department);
                cmdUsun->setEnabled(true);
            }
        } catch (...) {
            ErrorShow(label("OdczytUzytBazy"));
        }
    }
    // Runs whatever the outcome, even after an error: no pending changes, the symbol is locked
    // (editingNew becomes false) and a password can be set.
    cmdZapisz->setEnabled(false);
    ControlEnable(txtIndoso, false);
    cmdHaslo->setEnabled(true);
}

DatabaseUser dlgBazaUzyt::fieldsUser() const
{
    DatabaseUser user;
    // A new user's code comes from the symbol field; an existing user's code comes from the list
    // selection, because the symbol field is locked then.
    user.code = editingNew() ? txtIndoso->text() : selectedCode(lstUzytBazy);
    user.firstName = txtImie->text();
    user.surname = txtNazwisko->text();
    user.phone = txtTelefon->text();
    user.email = txtEmail->text();
    user.active = cbAktywny->isChecked();
    user.admin = cbAdmin->isChecked();
    user.department = m_hasDepartment ? cmbIndkom->Value() : vb::Variant::null();
    return user;
}

// Pending changes are saved first. If that save fails, the new entry is not started and the fields
// keep the unsaved data. In the tests, a first-name edit of KW is stored this way.
void dlgBazaUzyt::nowyClick()
{
    if (pendingChanges() && !DodajUzytBazy())
        return;
    {
        // m_showing keeps the clearing from marking changes, so setPending at the end is the
        // single place that marks the new entry pending.
        QScopedValueRollback showing(m_showing, true);
        ControlEnable(txtIndoso, true);
        for (QLineEdit* edit : {txtIndoso, txtImie, txtNazwisko, txtTelefon, txtEmail})
            edit->clear();
        if (m_hasDepartment)
            setValueQuietly(cmbIndkom, vb::Variant::null());
        cbAktywny->setChecked(true);
        cbAdmin->setChecked(false);
    }
    txtIndoso->setFocus();
    // Disabled because hasloClick works on the list selection, which is not the user being
    // entered.
    cmdHaslo->setEnabled(false);
    setPending();
}

bool dlgBazaUzyt::DodajUzytBazy()
{
    if (!BaseConnected())
        return false;
    const bool isNew = editingNew();
    const DatabaseUser user = fieldsUser();
    UserSaveResult result = UserSaveResult::NotAllowed;
    {
        // The wait cursor covers only the save call; it is gone before any message or reload
        // below.
        ui::WaitCursor wait;
        try {
            // Per the file's opening comment, the save routine enforces the rules itself. An
            // exception, such as the table refusing the duplicate symbol "kw", is reported and
            // returns false, leaving the fields and the pending state untouched.
            result = saveDatabaseUser(BaseDb(), user, isNew);
        } catch (...) {
            ErrorShow(label("DodajUzytBazy"));
            return false;
        }
    }
    switch (result) {
    case UserSaveResult::Saved: break;
    // The last administrator is reloaded so the screen shows the stored flags and nothing stays
    // pending. An incomplete entry moves focus to the first name. Not allowed changes nothing.
    case UserSaveResult::LastAdministrator: OdczytUzytBazy(); return false;
    case UserSaveResult::Incomplete: txtImie->setFocus(); return false;
    case UserSaveResult::NotAllowed: return false;
    }
    refillList(lstUzytBazy);
    // The new user is selected with m_filling raised so the list's Click does not load it; the
    // OdczytUzytBazy below does that and locks the symbol.
    if (isNew) {
        QScopedValueRollback filling(m_filling, true);
        lstUzytBazy->setValue(user.code);
    }
    OdczytUzytBazy();
    ComboRefreshBySlownik(UsersDictionary);
    refillList(lstUzytBazy2);
    // The program list is refilled by code, so its current selection survives if that user is
    // still listed.
    refillProgramUsers(selectedCode(lstUzytProg));
    return true;
}

void dlgBazaUzyt::UsunUzytBazy()
{
    // "&Usuń" during a new entry discards it by showing the selected stored user again.
    if (editingNew()) {
        OdczytUzytBazy();
        return;
    }
    const QString code = selectedCode(lstUzytBazy);
    if (code.isEmpty() || !BaseConnected())
        return;
    try {
        // Any result other than Deleted (a refused deletion, or the last administrator as the
        // tests show) leaves the lists as they are.
        if (deleteDatabaseUser(BaseWs(), BaseDb(), code) != UserDeleteResult::Deleted)
            return;
    } catch (...) {
        ErrorShow(label("UsunUzytBazy"));
        return;
    }
    refillList(lstUzytBazy);
    OdczytUzytBazy();
    ComboRefreshBySlownik(UsersDictionary);
    refillList(lstUzytBazy2);
    refillProgramUsers(selectedCode(lstUzytProg));
}

void dlgBazaUzyt::hasloClick()
{
    const QString code = selectedCode(lstUzytBazy);
    // The administrator check is repeated here, beside the one in exec().
    if (code.isEmpty() || !BaseConnected() || !usersAdminAllowed())
        return;
    QString name;
    try {
        // The title shows surname then first name, e.g. "Hasło: Kowal Jan". If the read fails the
        // name stays empty but the dialog still opens.
        if (const std::optional<DatabaseUser> user = readDatabaseUser(BaseDb(), code))
            name = user->surname + QLatin1Char(' ') + user->firstName;
    } catch (...) {
    }
    dlgBazaHaslo window(this);
    window.NoweHaslo(true);
    window.setWindowTitle(QStringLiteral("Hasło: ") + name);
    window.exec();
    // Two empty boxes keep the password as it is: the stored form cannot be shown.
    if (!window.Zapisz() || window.txtHaslo->text().isEmpty())
        return;
    try {
        // The tests show that the stored value differs from the typed text yet still passes
        // userPasswordMatches.
        storeUserPassword(BaseDb(), code, window.txtHaslo->text());
    } catch (...) {
        ErrorShow(label("ZapiszHaslo"));
    }
}

// Keeps the requested code if it is still listed, otherwise any current row, otherwise the first
// row. It shows the rights only after m_filling drops.
void dlgBazaUzyt::refillProgramUsers(const QString& select)
{
    {
        QScopedValueRollback filling(m_filling, true);
        try {
            lstUzytProg->Refresh();
            if (!select.isEmpty() && lstUzytProg->Exists(select))
                lstUzytProg->setValue(select);
            if (lstUzytProg->ListIndex() < 0 && lstUzytProg->ListCount() > 0)
                lstUzytProg->setListIndex(0);
        } catch (...) {
        }
    }
    OdczytUpraw();
}

void dlgBazaUzyt::WpiszUzytProg()
{
    const QString code = selectedCode(lstUzytBazy2);
    if (code.isEmpty() || !BaseConnected())
        return;
    try {
        // A false result from addProgramUser leaves the list and selection untouched.
        if (!addProgramUser(BaseDb(), code))
            return;
    } catch (...) {
        ErrorShow(label("WpiszUzytProg"));
        return;
    }
    // The added user is selected so that its level is shown at once.
    refillProgramUsers(code);
}

void dlgBazaUzyt::UsunUzytProg()
{
    const QString code = selectedCode(lstUzytProg);
    if (code.isEmpty() || !BaseConnected())
        return;
    try {
        if (!removeProgramUser(BaseDb(), code))
            return;
    } catch (...) {
        ErrorShow(label("UsunUzytProg"));
        return;
    }
    // No code is passed, so the selection falls back to the first program user.
    refillProgramUsers();
}

void dlgBazaUzyt::OdczytUpraw()
{
    const QString code = selectedCode(lstUzytProg);
    // An administrator is recognised from the row text. For an administrator no level is read and
    // RightsEdit is shown. If a read fails, the defaults RightsEdit and an unchecked flag remain.
    const bool admin = listTextIsAdmin(lstUzytProg->Text());
    QString level = RightsEdit;
    bool flag = false;
    if (!code.isEmpty() && BaseConnected()) {
        try {
            if (!admin)
                level = programUserLevel(BaseDb(), code);
            flag = ownDocumentsFlag(BaseDb(), code);
        } catch (...) {
        }
    }
    // Shown quietly so that displaying the level does not run uprawClick and store it again.
    setValueQuietly(cmbUpraw, level);
    cmdUsunProg->setEnabled(!admin && !code.isEmpty());
    ControlEnable(cmbUpraw, !admin && !code.isEmpty());
    // setChecked emits no clicked, so this alone stores nothing; UstawWlasne may then clear the
    // box and store that.
    cbWlasne->setChecked(flag);
    UstawWlasne(level);
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// If the level allows own documents, the box is enabled when a program user is selected. Otherwise
// a checked box is unchecked and stored through wlasneClick before the box is disabled. In the
// tests, lowering KW to view writes "0" to USEREDKW.
void dlgBazaUzyt::UstawWlasne(const QString& level)
{
    if (levelAllowsOwnDocuments(level)) {
        ControlEnable(cbWlasne, !selectedCode(lstUzytProg).isEmpty());
        return;
    }
    if (cbWlasne->isChecked()) {
        cbWlasne->setChecked(false);
        wlasneClick();
    }
    ControlEnable(cbWlasne, false);
}

void dlgBazaUzyt::uprawClick()
{
    const vb::Variant value = cmbUpraw->Value();
    // A null choice becomes an empty level. The own-documents box is adjusted before the level is
    // stored.
    const QString level = value.isNull() ? QString() : value.toString();
    UstawWlasne(level);
    ZapiszUpraw(level);
}

void dlgBazaUzyt::ZapiszUpraw(const QString& level)
{
    const QString code = selectedCode(lstUzytProg);
    // Nothing is stored during refills, with no selection, for an administrator or without a
    // connection.
    if (m_filling || code.isEmpty() || listTextIsAdmin(lstUzytProg->Text()) || !BaseConnected())
        return;
    try {
        // Success returns at once. A refusal or an exception falls through to reload the stored
        // level and flag.
        if (saveProgramUserLevel(BaseDb(), code, level))
            return;
    } catch (...) {
        ErrorShow(label("ZapiszUpraw"));
    }
    OdczytUpraw(); // the level stays as stored
}

void dlgBazaUzyt::wlasneClick()
{
    const QString code = selectedCode(lstUzytProg);
    if (code.isEmpty() || !BaseConnected())
        return;
    // If the flag is refused, the box is reset to the stored value.
    if (!saveOwnDocumentsFlag(BaseDb(), code, cbWlasne->isChecked()))
        cbWlasne->setChecked(ownDocumentsFlag(BaseDb(), code));
}

void dlgBazaUzyt::dostepClick()
{
    const QString code = selectedCode(lstUzytProg);
    if (code.isEmpty())
        return;
    dlgBazaDostep window(this);
    // The row text is passed on; the access window shows the name after the tab, e.g. "Kowal Jan"
    // from "KW\tKowal Jan".
    window.Odczyt(RightsProgramCode, code, lstUzytProg->Text());
    window.exec();
}

// With nothing pending, closing is allowed. No discards the changes. Yes closes only if the save
// succeeds. Cancel or a failed save keeps the window open and un-minimises it so the question
// stays visible.
bool dlgBazaUzyt::closeAllowed()
{
    if (!pendingChanges())
        return true;
    const int answer = ui::MsgBox(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"),
                                  ui::vbYesNoCancel | ui::vbQuestion, windowTitle());
    if (answer == ui::vbNo)
        return true;
    if (answer == ui::vbYes && DodajUzytBazy())
        return true;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    return false;
}

// Esc and the close box go through the same save question as OK.
void dlgBazaUzyt::reject()
{
    if (closeAllowed())
        QDialog::reject();
}

} // namespace zz
