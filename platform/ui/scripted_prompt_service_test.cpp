// The scripted prompt service: scripted boxes get their answers, anything else fails the
// test and is declined so that the code under test goes on.
#include "platform/ui/scripted_prompt_service.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "testing/scripted_prompts.h"

namespace {

using ui::PromptExpectation;
using ui::PromptKind;

// Builds a message expectation that checks no title; the style is checked only when given.
PromptExpectation message(const QString& text, int answer, bool prefix = false,
                          std::optional<int> style = std::nullopt)
{
    PromptExpectation expected;
    expected.text = text;
    expected.answer = answer;
    expected.prefix = prefix;
    expected.style = style;
    return expected;
}

// One message box the case shows, in order.
struct Box {
    QString text;
    int style;
    int answer;      // what the service must answer
    bool fails;      // whether the box is reported
};

// One parameter set: the script, the boxes shown against it in order, and what must be left.
struct ScriptCase {
    const char* name;
    QList<PromptExpectation> script;
    QList<Box> boxes;
    int leftover;    // expectations still waiting at the end
};

class ScriptedMessages : public ::testing::TestWithParam<ScriptCase> {};

// Each failing box must add exactly one report naming its text; after the loop verifyAllShown adds
// one report per leftover, and failures() must hold the same reports in the same order.
TEST_P(ScriptedMessages, AnswersMatchingBoxesAndDeclinesTheRest)
{
    const ScriptCase& c = GetParam();
    QStringList reported;
    ui::ScriptedPromptService service([&](const QString& message) { reported << message; });
    for (const PromptExpectation& expected : c.script)
        service.expect(expected);
    int failures = 0;
    for (const Box& box : c.boxes) {
        // The title "T" is never checked, since no expectation here sets one.
        EXPECT_EQ(service.message(box.text, box.style, QStringLiteral("T")), box.answer) << box.text.toStdString();
        if (box.fails) {
            ++failures;
            // Stops the case at the first box that did not report exactly once, so reported.last()
            // below is that box's report.
            ASSERT_EQ(reported.size(), failures) << box.text.toStdString();
            EXPECT_TRUE(reported.last().contains(box.text)) << reported.last().toStdString();
        }
    }
    EXPECT_EQ(reported.size(), failures);
    EXPECT_EQ(service.verifyAllShown(), c.leftover);
    EXPECT_EQ(reported.size(), failures + c.leftover);
    // The handler and the stored list must agree report for report.
    EXPECT_EQ(service.failures(), reported);
    // Declined boxes are recorded too, so the count equals every box shown.
    EXPECT_EQ(service.shown().size(), c.boxes.size());
}

const QString Question = QStringLiteral("Nastąpi przerwanie działania programu. Kontynuować?");

// Traces of the harder cases: in "style differs" the box lacks vbDefaultButton2, so the style
// check fails and the Yes/No box is declined as No; in "a mismatch uses up its expectation" the
// box "other" fails against "first" and consumes it, so "second" meets the second expectation and
// answers vbRetry; in "leftovers" one of two expectations is met, leaving 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedMessages,
    ::testing::Values(
        ScriptCase{"exact", {message(Question, ui::vbYes)}, {{Question, ui::vbYesNo, ui::vbYes, false}}, 0},
        ScriptCase{"prefix",
                   {message(QStringLiteral("Nastąpi przerwanie"), ui::vbYes, true)},
                   {{Question, ui::vbYesNo, ui::vbYes, false}},
                   0},
        ScriptCase{"style checked",
                   {message(Question, ui::vbYes, false, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2)},
                   {{Question, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, ui::vbYes, false}},
                   0},
        ScriptCase{"style differs",
                   {message(Question, ui::vbYes, false, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2)},
                   {{Question, ui::vbYesNo + ui::vbQuestion, ui::vbNo, true}},
                   0},
        ScriptCase{"prefix is not a substring",
                   {message(QStringLiteral("przerwanie"), ui::vbYes, true)},
                   {{Question, ui::vbYesNo, ui::vbNo, true}},
                   0},
        ScriptCase{"exact text must be whole",
                   {message(QStringLiteral("Nastąpi przerwanie"), ui::vbYes)},
                   {{Question, ui::vbYesNoCancel, ui::vbCancel, true}},
                   0},
        ScriptCase{"unexpected boxes are declined",
                   {},
                   {{QStringLiteral("a"), ui::vbOKOnly, ui::vbOK, true},
                    {QStringLiteral("b"), ui::vbOKCancel, ui::vbCancel, true},
                    {QStringLiteral("c"), ui::vbAbortRetryIgnore, ui::vbAbort, true},
                    {QStringLiteral("d"), ui::vbYesNo + ui::vbDefaultButton1, ui::vbNo, true},
                    {QStringLiteral("e"), ui::vbRetryCancel, ui::vbCancel, true}},
                   0},
        ScriptCase{"a mismatch uses up its expectation",
                   {message(QStringLiteral("first"), ui::vbOK), message(QStringLiteral("second"), ui::vbRetry)},
                   {{QStringLiteral("other"), ui::vbRetryCancel, ui::vbCancel, true},
                    {QStringLiteral("second"), ui::vbRetryCancel, ui::vbRetry, false}},
                   0},
        ScriptCase{"leftovers",
                   {message(QStringLiteral("first"), ui::vbOK), message(QStringLiteral("second"), ui::vbOK)},
                   {{QStringLiteral("first"), ui::vbOKOnly, ui::vbOK, false}},
                   1}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "style differs" becomes
        // style_differs.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The colour expectation sets no text and colour() passes an empty title, so they match; the
// folder expectation matches but has no answer, so it cancels without a report.
TEST(ScriptedPromptService, DialogsAnswerByKindAndTitle)
{
    QStringList reported;
    ui::ScriptedPromptService service([&](const QString& message) { reported << message; });
    PromptExpectation open;
    open.kind = PromptKind::OpenFile;
    open.text = QStringLiteral("Wskaż bazę");
    open.textAnswer = QStringLiteral("/tmp/a.mdb");
    service.expect(open);
    PromptExpectation colour;
    colour.kind = PromptKind::Colour;
    colour.colourAnswer = QColor(Qt::red);
    service.expect(colour);
    PromptExpectation folder;
    folder.kind = PromptKind::Folder;
    folder.text = QStringLiteral("Folder");
    service.expect(folder); // cancelled

    ui::FileDialogRequest request;
    request.title = QStringLiteral("Wskaż bazę");
    request.filter = QStringLiteral("Baza danych MS Access (*.mdb)|*.mdb");
    EXPECT_EQ(service.openFile(request), QStringLiteral("/tmp/a.mdb"));
    // The file filter is recorded as given, not checked against the script.
    EXPECT_EQ(service.shown().last().file.filter, request.filter);
    EXPECT_EQ(service.colour(Qt::white, QString()), QColor(Qt::red));
    EXPECT_EQ(service.folder(QStringLiteral("Folder"), QStringLiteral("/home")), std::nullopt);
    // The folder dialog's first folder lands in initial.
    EXPECT_EQ(service.shown().last().initial, QStringLiteral("/home"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();

    // A save dialog where an open dialog was scripted is a mismatch and is cancelled.
    service.expect(open);
    EXPECT_EQ(service.saveFile(request), std::nullopt);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.first().contains(QStringLiteral("save-file dialog"))) << reported.first().toStdString();
}

TEST(ScriptedPromptService, KeepsNoPasswordAnswer)
{
    QStringList reported;
    ui::ScriptedPromptService service([&](const QString& message) { reported << message; });
    PromptExpectation secret;
    secret.kind = PromptKind::Password;
    secret.text = QStringLiteral("Hasło:");
    secret.textAnswer = QStringLiteral("tajne123");
    service.expect(secret);
    EXPECT_EQ(service.password(QStringLiteral("Hasło:"), QStringLiteral("T")), QStringLiteral("tajne123"));
    // This second copy is never used, so verifyAllShown turns it into the only report.
    service.expect(secret);
    service.verifyAllShown();
    ASSERT_EQ(reported.size(), 1);
    // The report describes the expectation but must not carry its answer.
    EXPECT_FALSE(reported.first().contains(QStringLiteral("tajne123")));
    EXPECT_FALSE(service.pending().join(QString()).contains(QStringLiteral("tajne123")));
}

TEST(PromptCalls, EmptyTitleMeansTheProgramTitle)
{
    ui::ScriptedPromptService service;
    // Routes the MsgBox and InputBox calls below to this service, as the shown() checks confirm.
    ui::ScopedPrompt installed(&service);
    ui::setDefaultTitle(QStringLiteral("Zedezaz (1)"));
    // An empty prefix matches any text, so these expectations check only the kind; the titles are
    // read back from shown() instead.
    PromptExpectation any = message(QString(), ui::vbOK, true);
    service.expect(any);
    service.expect(any);
    service.expect([] {
        PromptExpectation input;
        input.kind = PromptKind::Input;
        input.text = QStringLiteral("Nazwa:");
        input.textAnswer = QStringLiteral("x");
        return input;
    }());
    ui::MsgBox(QStringLiteral("a"));
    // An explicit title is passed through instead of the default.
    ui::MsgBox(QStringLiteral("b"), ui::vbOKOnly, QStringLiteral("Komunikat"));
    EXPECT_EQ(ui::InputBox(QStringLiteral("Nazwa:")), QStringLiteral("x"));
    // Cleared so the default title does not carry into later tests.
    ui::setDefaultTitle(QString());
    ASSERT_EQ(service.shown().size(), 3);
    EXPECT_EQ(service.shown().at(0).title, QStringLiteral("Zedezaz (1)"));
    EXPECT_EQ(service.shown().at(1).title, QStringLiteral("Komunikat"));
    EXPECT_EQ(service.shown().at(2).title, QStringLiteral("Zedezaz (1)"));
    EXPECT_TRUE(service.failures().isEmpty());
}

// The script every test gets fails the running test on a box nobody expected.
void showUnscriptedBox()
{
    // A declined Yes/No box answers No; the report is the nonfatal failure the caller expects.
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Nieoczekiwane pytanie"), ui::vbYesNo), ui::vbNo);
}

TEST(TestPromptScript, UnscriptedBoxFailsTheTest)
{
    // Passes only if the statement produces exactly one nonfatal failure containing this text.
    EXPECT_NONFATAL_FAILURE(showUnscriptedBox(), "Unexpected message box \"Nieoczekiwane pytanie\"");
}

TEST(TestPromptScript, LeftoverFailsTheTest)
{
    // The expectation outlives the temporary ScriptedPrompts object, since verifyPromptScript
    // still finds it afterwards.
    zz::testing::ScriptedPrompts().expectMessage(QStringLiteral("Nigdy nie pokazane"), ui::vbOK);
    // What the listener does at the end of every test.
    EXPECT_NONFATAL_FAILURE(zz::testing::verifyPromptScript(), "\"Nigdy nie pokazane\", which was never shown");
}

TEST(TestPromptScript, ScriptedBoxIsAnswered)
{
    zz::testing::ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Czy usunąć?"), ui::vbYes, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Czy usunąć?"), ui::vbYesNo + ui::vbQuestion), ui::vbYes);
    // The scripted box used up its expectation, so nothing is pending.
    EXPECT_TRUE(prompts.pending().isEmpty());
}

// Relies on the tests above running first, as they do in definition order.
TEST(TestPromptScript, EachTestStartsWithAnEmptyScript)
{
    // The previous test's boxes are not seen here.
    EXPECT_TRUE(zz::testing::ScriptedPrompts().shown().isEmpty());
}

} // namespace

TEST(ScriptedPromptService, PrinterDialogAnswersTheScriptedChoiceOrCancel)
{
    QStringList reported;
    ui::ScriptedPromptService service([&](const QString& message) { reported << message; });
    PromptExpectation print;
    print.kind = PromptKind::Printer;
    print.text = QStringLiteral("Drukuj");
    ui::PrintDialogAnswer answer;
    answer.printerName = QStringLiteral("Biuro");
    answer.copies = 3;
    answer.collate = true;
    answer.pageRange = true;
    answer.fromPage = 2;
    answer.toPage = 3;
    print.printAnswer = answer;
    service.expect(print);
    // expect copies the expectation, so resetting the answer here leaves the first one intact and
    // scripts a second one that cancels.
    print.printAnswer.reset(); // Cancel
    service.expect(print);

    ui::PrintDialogRequest request;
    request.title = QStringLiteral("Drukuj");
    // maxPage is not matched; the check reads it back from the recorded request.
    request.maxPage = 9999;
    EXPECT_EQ(service.printer(request), answer);
    EXPECT_EQ(service.shown().last().print.maxPage, 9999);
    // The second, answerless expectation matches and cancels without a report.
    EXPECT_EQ(service.printer(request), std::nullopt);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
    // Nobody expected a third one: reported and cancelled.
    EXPECT_EQ(service.printer(request), std::nullopt);
    // The third call met an empty script: one report, naming the printer dialog.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.first().contains(QStringLiteral("printer dialog"))) << reported.first().toStdString();
}
