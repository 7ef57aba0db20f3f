// Test support for the registered-database and database-check tests: suite databases made
// by the creator with a known administrator password, registry entries for them, and a
// driver that answers the modal windows (password, login list, user password) in order.
// Included by the *_test.cpp files only.
#pragma once
#include <deque>
#include <functional>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "app/login/base_list.h"
#include "app/login/base_list_entry.h"
#include "app/login/base_list_hooks.h"
#include "app/login/dlg_baza_haslo.h"
#include "app/login/dlg_user_haslo.h"
#include "app/login/dlg_user_lista.h"
#include "app/login/login_users.h"
#include "app/database/user_passwords.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/db_engine.h"

namespace zz::testing {

inline const QString AdminPassword = QStringLiteral("Admin-1");

// A database of this program made by the creator as `fileName`, whose administrator "AD" has
// `adminPassword`; `prepare` runs on it (opened exclusively) before it is closed.
inline QString makeDatabaseWithAdministrator(const QString& fileName, const QString& adminPassword,
                                             const std::function<void(dao::Database&)>& prepare = {})
{
    const QString path = makeTestDatabase({QStringLiteral("MG")}, fileName);
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    dao::Database db = ws.OpenDatabase(path, true);
    ensureAdministrator(db);
    db.Execute(QStringLiteral("UPDATE dboso SET Haslo = ? WHERE Indoso = 'AD'"), dao::dbFailOnError,
               {hashUserPassword(adminPassword)});
    if (prepare)
        prepare(db);
    db.Close();
    ws.Close();
    return path;
}

// Answers modal windows in the order they are scripted, whenever they come (also inside
// nested event loops such as the wait for the creator). A modal window nobody scripted, or
// one of another name, fails the test and is closed.
class ModalDriver {
public:
    using Action = std::function<void(QWidget*)>;

    ModalDriver()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ~ModalDriver()
    {
        for (const Step& s : m_steps)
            ADD_FAILURE() << "modal window never shown: " << s.window.toStdString();
    }

    ModalDriver& then(const QString& window, Action action)
    {
        m_steps.push_back({window, std::move(action)});
        return *this;
    }
    // The database password window in its ask mode, answered with `password` (empty:
    // Anuluj).
    ModalDriver& databasePassword(const QString& password, const QString& baseName = {})
    {
        return then(QStringLiteral("dlgBazaHaslo"), [password, baseName](QWidget* w) {
            auto* dlg = qobject_cast<dlgBazaHaslo*>(w);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Podaj hasło"));
            if (!baseName.isEmpty()) {
                EXPECT_EQ(dlg->txtOpis->text(), baseName);
            }
            if (password.isEmpty()) {
                dlg->cmdAnuluj->click();
                return;
            }
            dlg->txtHaslo->setText(password);
            dlg->cmdOK->click();
        });
    }
    // The login list confirmed on its selected user, then his password.
    ModalDriver& login(const QString& password = AdminPassword)
    {
        then(QStringLiteral("dlgUserLista"), [](QWidget* w) {
            auto* list = qobject_cast<dlgUserLista*>(w);
            ASSERT_NE(list, nullptr);
            list->cmdOK->click();
        });
        return then(QStringLiteral("dlgUserHaslo"), [password](QWidget* w) {
            auto* dlg = qobject_cast<dlgUserHaslo*>(w);
            ASSERT_NE(dlg, nullptr);
            dlg->txtHaslo->setText(password);
            dlg->cmdOK->click();
        });
    }
    bool done() const { return m_steps.empty(); }

private:
    struct Step {
        QString window;
        Action action;
    };

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("zzAnswered").toBool())
            return;
        modal->setProperty("zzAnswered", true);
        if (m_steps.empty() || m_steps.front().window != modal->objectName()) {
            ADD_FAILURE() << "unexpected modal window: " << modal->objectName().toStdString();
            modal->close();
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // Run outside this timer's slot: the action may open the next modal window, and a
        // timer is not fired again while its own slot still runs.
        QTimer::singleShot(0, modal, [action = std::move(step.action), modal] { action(modal); });
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
};

// Registry entries, databases and the process-wide state of the list, reset around each
// test. The registry stays the process's own, which the creator started by a test writes
// to.
class BaseListTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        resetBaseList();
        RegKeyDeleteTree(SuiteKey(), QStringLiteral("Bazy danych"));
        RegPakietKeyCreate(); // also forgets the remembered values
        m_previousHooks = setBaseListHooks({});
    }
    void TearDown() override
    {
        setBaseListHooks(m_previousHooks);
        resetBaseList();
        DatabaseTest::TearDown();
    }

    // A database of this program whose administrator "AD" has AdminPassword; `prepare`
    // runs on it (opened exclusively) before it is closed.
    static QString makeDatabase(const QString& fileName,
                                const std::function<void(dao::Database&)>& prepare = {})
    {
        return makeDatabaseWithAdministrator(fileName, AdminPassword, prepare);
    }
    static void setVersion(dao::Database& db, const vb::Variant& major, const vb::Variant& minor)
    {
        db.Execute(QStringLiteral("UPDATE dbprg SET VerMajor = ?, VerMinor = ? WHERE Indprg = 'MG'"),
                   dao::dbFailOnError, {major, minor});
    }
    static void registerBase(const QString& name, const QStringList& values)
    {
        const QString key = baseListKey() + QLatin1Char('\\') + name;
        RegKeyCreate(key);
        for (int i = 0; i + 1 < values.size(); i += 2)
            RegSaveString(key, values[i], values[i + 1]);
    }
    static QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

    // Answers the modal windows of every test; one that no test scripted fails it and is
    // closed, so nothing waits for ever.
    ModalDriver modal;

private:
    BaseListHooks m_previousHooks;
};

} // namespace zz::testing
