#include "program/baza_zmien.h"

#include <QApplication>
#include <QWidget>

#include "app/database/base_connection.h"
#include "app/login/base_list_entry.h"
#include "app/login/base_login.h"
#include "app/login/base_picker.h"
#include "app/login/base_set_user.h"
#include "app/shell/guarded_step.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_registry.h"
#include "stock/working_context.h"

namespace zz {

namespace {

BaseListEntry entryAt(int index)
{
    return BaseList().value(index);
}

// Selects `path`'s row again without starting another switch.
void selectWithoutSwitch(BasePicker& picker, const QString& path)
{
    picker.setBlockClick(true);
    picker.setValue(path);
    picker.setBlockClick(false);
}

bool receivesBaseChange(const QString& name)
{
    static const char* const Prefixes[] = {"kar", "slo", "dok", "daj"};
    if (name == QLatin1String("dlgParRejMg") || name == QLatin1String("dlgNapraw"))
        return true;
    for (const char* p : Prefixes)
        if (name.startsWith(QLatin1String(p)))
            return true;
    return false;
}

} // namespace

void baseChangeBroadcast()
{
    for (QWidget* w : loadedWindows()) {
        const QString name = w->objectName();
        if (!receivesBaseChange(name))
            continue;
        runIgnoringErrors([&] {
            if (name == QLatin1String("dlgParRejMg"))
                w->setProperty("NumRejestr", RejestrId());
            if (hasMember(w, "BaseChange"))
                callMember(w, "BaseChange");
            else if (name == QLatin1String("dokMGPOZ"))
                // The line editor's lines belong to a document of the database just closed.
                discardWindow(w);
        });
    }
}

bool BazaZmien(BasePicker& picker, bool force, bool loggedIn)
{
    if (!BaseConnected())
        return false;
    const QString chosen = picker.Value();
    if (chosen.isEmpty())
        return false;
    if (!force && chosen == BaseDb().Name())
        return false;

    const QString previous = BaseDb().Name();
    const int index = picker.ListIndex();
    // The chosen database's rights are had only through its own login, proposing its last
    // user as "Otwórz..." does; given while the open database and its windows still stand,
    // a refused login leaves them as they are.
    QString user = entryAt(index).LastUser;
    if (!loggedIn) {
        FileLogin login = FileLogin::NotOpened;
        runIgnoringErrors([&] { login = BaseLoginToFile(chosen, entryAt(index).BasePwd, user, false); });
        if (login == FileLogin::Refused) {
            runIgnoringErrors([&] { selectWithoutSwitch(picker, previous); });
            return false;
        }
        // A file that did not open is opened below, which says why and goes back.
        loggedIn = login == FileLogin::LoggedIn;
    }

    QApplication::setOverrideCursor(Qt::BusyCursor);
    runIgnoringErrors([] { BaseDisconnect(); });
    runIgnoringErrors([&] {
        const BaseListEntry entry = entryAt(index);
        if (BaseConnect(chosen, entry.BasePwd, entry.IsReadOnly, false) && !loggedIn)
            BaseDisconnect(); // never the chosen database without its login
    });
    if (BaseConnected()) {
        if (index >= 0 && index < BaseList().size())
            BaseList()[index].LastUser = user;
    } else {
        runIgnoringErrors([&] {
            selectWithoutSwitch(picker, previous);
            const BaseListEntry entry = entryAt(picker.ListIndex());
            BaseConnect(previous, entry.BasePwd, entry.IsReadOnly, false);
        });
    }
    runIgnoringErrors([] { UstawKontekstBazy(); });
    baseChangeBroadcast();
    runIgnoringErrors([&] {
        if (BaseConnected())
            BaseSetUser(BaseDb(), entryAt(picker.ListIndex()).LastUser);
    });
    QApplication::restoreOverrideCursor();
    return true;
}

void monthChangeBroadcast()
{
    runIgnoringErrors([] { MiesiacZmiana(); });
    for (QWidget* w : loadedWindows())
        if (windowTag(w) == QLatin1String("kartoteka"))
            runIgnoringErrors([&] { callMember(w, "MonthChange"); });
}

void saveRememberedValues(const QString& databaseText)
{
    RegParProgSave(QStringLiteral("Baza"), databaseText);
    RegParProgSave(QStringLiteral("Rejestr"), QString::number(RejestrId()));
    RegParProgSave(QStringLiteral("Miesiac"), QString::number(AktMiesiac()));
    RegParProgSave(QStringLiteral("Rok"), QString::number(AktRok()));
    RegParProgSaveAll();
}

} // namespace zz
