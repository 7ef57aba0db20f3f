#include "program/baza_zmien.h"

#include <QApplication>
#include <QWidget>

#include "app/database/base_connection.h"
#include "app/login/base_list_entry.h"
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

bool BazaZmien(BasePicker& picker, bool force)
{
    if (!BaseConnected())
        return false;
    const QString chosen = picker.Value();
    if (chosen.isEmpty())
        return false;
    if (!force && chosen == BaseDb().Name())
        return false;

    const QString previous = BaseDb().Name();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    runIgnoringErrors([] { BaseDisconnect(); });
    runIgnoringErrors([&] {
        const BaseListEntry entry = entryAt(picker.ListIndex());
        BaseConnect(chosen, entry.BasePwd, entry.IsReadOnly, false);
    });
    if (!BaseConnected()) {
        runIgnoringErrors([&] {
            picker.setBlockClick(true);
            picker.setValue(previous);
            picker.setBlockClick(false);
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
