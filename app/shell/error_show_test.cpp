// ErrorShow: the pending error of a failing routine reaches the reporter with its label,
// number, source, description and Polish explanation.
#include "app/shell/error_show.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/error_files.h"
#include "app/shell/program_settings.h"
#include "platform/vb/vb_error.h"
#include "testing/scripted_prompts.h"

namespace {

// FolderPakiet points at a temporary folder whose Errormsg.txt holds only DAO 3022 and Program
// 1004 and 91. Every explanation is therefore either one of these entries or the general text.
class ErrorShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        zz::resetSettings();
        zz::settings().FolderPakiet = folder.path();
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Errormsg.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when SetUp returns, so the text is on disk before any test looks it up.
        file.write("[DAO]\n3022=Powtórzony klucz.\n[Program]\n1004=Błąd aplikacji.\n91=Brak obiektu.\n");
    }
    void TearDown() override { zz::resetSettings(); }
    QTemporaryDir folder;
};

// A routine that traps its error the way every routine of the program does.
void failingRoutine(const std::function<void()>& body, const QString& label)
{
    // ErrorShow is called inside catch (...), so std::current_exception() still holds the thrown
    // object. The second text "A1" is accepted and ignored.
    try {
        body();
    } catch (...) {
        zz::ErrorShow(label, QStringLiteral("A1"));
    }
}

TEST_F(ErrorShowTest, ReportsThePendingError)
{
    // There is one case per branch of readPendingError. A VbError keeps its own number and source.
    // std::out_of_range gives 9. Any other std::exception, or a thrown int, gives 1004 with the
    // product name as the source.
    const struct {
        const char* name;
        std::function<void()> body;
        long number;
        QString source;
        QString description;
        QString explanation;
    } cases[] = {
        {"database",
         [] { throw vb::VbError(3022, QStringLiteral("DAO.Recordset"), QStringLiteral("Duplicate key.")); }, 3022,
         QStringLiteral("DAO.Recordset"), QStringLiteral("Duplicate key."), QStringLiteral("Powtórzony klucz.")},
        {"program", [] { throw vb::VbError(91, QStringLiteral("Zedezaz"), QStringLiteral("Object not set")); }, 91,
         QStringLiteral("Zedezaz"), QStringLiteral("Object not set"), QStringLiteral("Brak obiektu.")},
        {"standard", [] { throw std::runtime_error("bad thing"); }, 1004, QStringLiteral("Zedezaz"),
         QStringLiteral("bad thing"), QStringLiteral("Błąd aplikacji.")},
        {"range", [] { throw std::out_of_range("index 5"); }, 9, QStringLiteral("Zedezaz"),
         QStringLiteral("index 5"), QString()},
        {"other", [] { throw 42; }, 1004, QStringLiteral("Zedezaz"),
         QStringLiteral("Application-defined or object-defined error"), QStringLiteral("Błąd aplikacji.")},
    };
    // Each case installs a fresh recorder, and the previous reporter comes back at the end of the
    // iteration, so no report leaks into the next case.
    for (const auto& c : cases) {
        zz::RecordingErrorReporter recorder;
        zz::ScopedErrorReporter installed(&recorder);
        failingRoutine(c.body, QStringLiteral("dokPZ:KarZapisz"));
        ASSERT_EQ(recorder.reports().size(), 1u) << c.name;
        const zz::ErrorReport& r = recorder.reports().front();
        EXPECT_EQ(r.label, QStringLiteral("dokPZ:KarZapisz")) << c.name;
        EXPECT_EQ(r.number, c.number) << c.name;
        EXPECT_EQ(r.source, c.source) << c.name;
        EXPECT_EQ(r.description, c.description) << c.name;
        // An empty expected explanation marks the range case. [Program] has no entry for 9, so
        // only the general prefix can be checked.
        if (!c.explanation.isEmpty())
            EXPECT_EQ(r.explanation, c.explanation) << c.name;
        else
            EXPECT_TRUE(r.explanation.startsWith(QStringLiteral("Błąd programu. "))) << c.name;
    }
}

// With no pending exception readPendingError returns at once, so the report keeps its defaults:
// number 0, and an empty source and description.
TEST_F(ErrorShowTest, OutsideACatchBlockReportsErrorZero)
{
    zz::RecordingErrorReporter recorder;
    zz::ScopedErrorReporter installed(&recorder);
    zz::ErrorShow(QStringLiteral("BaseConnect"));
    ASSERT_EQ(recorder.reports().size(), 1u);
    EXPECT_EQ(recorder.reports().front().number, 0);
    EXPECT_TRUE(recorder.reports().front().description.isEmpty());
}

// Without the error window installed an error is still shown: as a critical message box,
// which in a test that did not expect it is an unexpected box.
TEST_F(ErrorShowTest, WithoutTheWindowShowsAMessageBox)
{
    // No reporter is installed here, so the fall-back message box is used. ScriptedPrompts has to
    // receive exactly the box described below.
    zz::testing::ScriptedPrompts prompts;
    ui::PromptExpectation box;
    // The fall-back builds its text in this order: explanation, a blank line, the number, the
    // source, then the description with the label in brackets.
    box.text = QStringLiteral("Powtórzony klucz.\n\nNr błędu: 3022\nŹródło błędu: DAO.Database\nDuplicate key. [BaseConnect]");
    box.style = ui::vbCritical;
    box.title = QStringLiteral("Błąd programu");
    prompts.expect(box);
    failingRoutine([] { throw vb::VbError(3022, QStringLiteral("DAO.Database"), QStringLiteral("Duplicate key.")); },
                   QStringLiteral("BaseConnect"));
}

} // namespace
