// The working register across a maintenance command of the main window that closes the
// database and opens it again: the register the user picked stays current when it is still
// there and visible to him; otherwise the program says which register it now works in,
// instead of falling back without a word to the register remembered at start-up.
#include <gtest/gtest.h>
#include <QDir>
#include <QPointer>
#include <functional>

#include "admin/base_properties.h"
#include "app/database/register_access.h"
#include "app/login/base_list.h"
#include "controls/zan_combo.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "program/main_window_test_support.h"
#include "platform/ui/prompt_constants.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

class MaintenanceReopenTest : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        useMaintenanceFolders();
        path = openDatabase(QStringLiteral("firma.mdb"));
        addAdministrator();
        addPeriod(3, 2025);
        openMainWindow();
        // The register remembered at start-up.
        RegParProgSave(QStringLiteral("Rejestr"), QStringLiteral("1"));
    }
    // Registers 1 "Jeden" and 2 "Dwa", both visible; the user works in Dwa, picked in the
    // main window's register picker.
    void workInDwa()
    {
        exec(QStringLiteral("DELETE FROM swrmg"));
        addRegister(1, QStringLiteral("Jeden"), QStringLiteral("PZ"), QString());
        addRegister(2, QStringLiteral("Dwa"), QStringLiteral("PZ"), QString());
        ASSERT_TRUE(BaseParSave(BaseDb(), wykKey(BuiltInAdmin, QStringLiteral("swrmg")), QString()));
        UstawKontekstBazy();
        window->MenuBaseEnable(true);
        ASSERT_EQ(RejestrId(), 1);
        window->cmbMgRejestr()->setValue(vb::Variant(2)); // the user's click
        ASSERT_EQ(RejestrId(), 2);
    }
};

TEST_F(MaintenanceReopenTest, TheRegisterWorkedInIsKeptOrTheNewOneIsNamed)
{
    const QString gone = QStringLiteral("Rejestr magazynowy: Dwa nie jest już dostępny. ");
    const auto compaction = [&] {
        prompts.expectMessageStartingWith(QStringLiteral("Wykonana zostanie defragmentacja bazy: firma."), ui::vbYes)
            .expectMessage(QStringLiteral("Defragmentacja bazy: firma została wykonana pomyślnie."), ui::vbOK);
    };
    const auto compact = [&] { window->runCommand(QStringLiteral("mnuNarzDefrag")); };
    struct Case {
        const char* name;
        std::function<void()> meanwhile; // what changed while the user worked
        std::function<void()> script;    // the operation's own boxes before the reopening
        std::function<void()> run;
        qint32 register_;
        QString picker;
        QString message; // empty: none
    };
    const Case cases[] = {
        {"compaction", [] {}, compaction, compact, 2, QStringLiteral("Dwa"), QString()},
        {"compaction, register hidden from the user",
         [&] { ASSERT_TRUE(BaseParSave(BaseDb(), wykKey(BuiltInAdmin, QStringLiteral("swrmg")), QStringLiteral("2,"))); },
         compaction, compact, 1, QStringLiteral("Jeden"),
         gone + QStringLiteral("Program pracuje w rejestrze magazynowym: Jeden.")},
        {"compaction, register deleted", [&] { exec(QStringLiteral("DELETE FROM swrmg WHERE Indrmg = 2")); },
         compaction, compact, 1, QStringLiteral("Jeden"),
         gone + QStringLiteral("Program pracuje w rejestrze magazynowym: Jeden.")},
        {"compaction, no register left", [&] { exec(QStringLiteral("DELETE FROM swrmg")); }, compaction, compact, 0,
         QString(), gone + QStringLiteral("Nie wybrano żadnego rejestru magazynowego.")},
        {"read-only mode", [] {}, [] {}, [&] { changeAccessMode(path, true, nullptr); }, 2, QStringLiteral("Dwa"),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        workInDwa();
        c.meanwhile();
        c.script();
        if (!c.message.isEmpty())
            prompts.expectMessage(c.message, ui::vbOK, ui::vbInformation);
        c.run();
        EXPECT_TRUE(prompts.pending().isEmpty()) << prompts.pending().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(BaseConnected());
        EXPECT_EQ(RejestrId(), c.register_);
        EXPECT_EQ(window->cmbMgRejestr()->Text().toStdString(), c.picker.toStdString());
        EXPECT_TRUE(errors.reports().empty()) << reportedLabels().join(u',').toStdString();
    }
}

} // namespace
} // namespace zz
