// Test support for the login and rights tests: a database with the users tables and a
// script that drives the modal login windows offscreen, one window after another. Included
// by the *_test.cpp files only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/routines_test_support.h"
#include "app/database/user_shell_hooks.h"

namespace zz::testing {

// Runs one action per modal window, in order: each step waits until its window (by object
// name) is the active modal window. The next step is armed before an action runs, since
// the action may itself open a modal window and wait in it.
class ModalScript {
public:
    using Action = std::function<void(QWidget*)>;

    ModalScript& then(const QString& windowName, Action action)
    {
        m_steps->push_back({windowName, std::move(action), false});
        return *this;
    }
    // Arms the first step; call before the code under test opens its first window.
    void start() { arm(m_steps, 0); }
    // True when every step ran.
    bool done() const
    {
        for (const Step& s : *m_steps)
            if (!s.ran)
                return false;
        return true;
    }

private:
    struct Step {
        QString window;
        Action action;
        bool ran;
    };
    using Steps = std::shared_ptr<std::vector<Step>>;

    static void arm(Steps steps, std::size_t index, int tries = 0)
    {
        if (index >= steps->size())
            return;
        QTimer::singleShot(tries == 0 ? 0 : 2, [steps, index, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != (*steps)[index].window) {
                if (tries < 5000)
                    arm(steps, index, tries + 1);
                else
                    ADD_FAILURE() << "window never shown: " << (*steps)[index].window.toStdString();
                return;
            }
            (*steps)[index].ran = true;
            arm(steps, index + 1);
            (*steps)[index].action(modal);
        });
    }

    Steps m_steps = std::make_shared<std::vector<Step>>();
};

// A database with the users, rights and parameter tables, and the shell hooks reset around
// each test.
class UsersTest : public RoutinesTest {
protected:
    void SetUp() override
    {
        RoutinesTest::SetUp();
        m_previousHooks = setUserShellHooks({});
        makeDatabase({QStringLiteral("dboso"), QStringLiteral("dbupr"), QStringLiteral("dbpar")});
    }
    void TearDown() override
    {
        setUserShellHooks(m_previousHooks);
        RoutinesTest::TearDown();
    }

    // Adds a user; `level` adds his dbupr row for "MG" (Null when it holds nullopt-like
    // "<Null>").
    void addUser(const QString& code, const QString& surname, const QString& firstName, bool active, bool admin,
                 const vb::Variant& stored = vb::Variant::null())
    {
        exec(QStringLiteral("INSERT INTO dboso (Indoso, Nazwisko, Imie, Aktywny, Admin, Haslo) VALUES (?, ?, ?, ?, ?, ?)"),
             {code, surname, firstName, active, admin, stored});
    }
    void addLevel(const QString& code, const vb::Variant& level)
    {
        exec(QStringLiteral("INSERT INTO dbupr (Indoso, Indprg, Poziom) VALUES (?, 'MG', ?)"), {code, level});
    }
    void setParameter(const QString& key, const QString& value)
    {
        exec(QStringLiteral("INSERT INTO dbpar (Indpar, Wartosc) VALUES (?, ?)"), {key, value});
    }
    // A column of one user's row.
    vb::Variant userColumn(const QString& code, const QString& column)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dboso WHERE Indoso = ?"),
                                             dao::RecordsetType::Snapshot, 0, {code});
        const vb::Variant v = rs.Eof() ? vb::Variant() : rs.Fields(column).Value();
        rs.Close();
        return v;
    }
    // Makes the test's database the current one (BaseDb).
    void connectAsCurrent(bool readOnly = false)
    {
        db.Close();
        ASSERT_TRUE(BaseConnect(path(), QString(), readOnly, false));
    }

private:
    UserShellHooks m_previousHooks;
};

} // namespace zz::testing
