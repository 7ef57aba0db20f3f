// The per-test prompt script and the handle tests use to fill it.
#include "testing/scripted_prompts.h"

#include <memory>
#include <gtest/gtest.h>

namespace zz::testing {
namespace {
// One script for the process, replaced as a whole by resetPromptScript.
std::unique_ptr<ui::ScriptedPromptService> g_script;

// Shared by the input, password, file and folder expectations: only kind, text and a text answer
// are set, and an absent answer stays nullopt.
ScriptedPrompts& add(ScriptedPrompts& self, ui::PromptKind kind, const QString& text,
                     std::optional<QString> answer)
{
    ui::PromptExpectation expected;
    expected.kind = kind;
    expected.text = text;
    expected.textAnswer = std::move(answer);
    return self.expect(expected);
}
} // namespace

void resetPromptScript()
{
    auto fresh = std::make_unique<ui::ScriptedPromptService>(
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    // The new service is installed before the move-assignment destroys the old one, so the prompt
    // layer never points at a destroyed script.
    ui::setPrompt(fresh.get());
    g_script = std::move(fresh);
}

ui::ScriptedPromptService& promptScript()
{
    // Created on first use, so a test that never resets still gets a script and an installed
    // prompt service.
    if (!g_script)
        resetPromptScript();
    return *g_script;
}

void verifyPromptScript()
{
    // Without a script nothing was ever expected, so there is nothing to verify.
    if (g_script)
        g_script->verifyAllShown();
}

// The kind is not set here and keeps PromptExpectation's default; only the button answer and an
// optional style are given.
ScriptedPrompts& ScriptedPrompts::expectMessage(const QString& text, int answer, std::optional<int> style)
{
    ui::PromptExpectation expected;
    expected.text = text;
    expected.answer = answer;
    expected.style = style;
    return expect(expected);
}

ScriptedPrompts& ScriptedPrompts::expectMessageStartingWith(const QString& prefix, int answer,
                                                            std::optional<int> style)
{
    ui::PromptExpectation expected;
    expected.text = prefix;
    // With prefix set, a shown text only has to begin with `prefix`, which lets tests match long
    // messages by their start.
    expected.prefix = true;
    expected.answer = answer;
    expected.style = style;
    return expect(expected);
}

ScriptedPrompts& ScriptedPrompts::expectInput(const QString& prompt, std::optional<QString> answer)
{
    return add(*this, ui::PromptKind::Input, prompt, std::move(answer));
}

ScriptedPrompts& ScriptedPrompts::expectPassword(const QString& prompt, std::optional<QString> answer)
{
    return add(*this, ui::PromptKind::Password, prompt, std::move(answer));
}

ScriptedPrompts& ScriptedPrompts::expectOpenFile(const QString& title, std::optional<QString> path)
{
    return add(*this, ui::PromptKind::OpenFile, title, std::move(path));
}

ScriptedPrompts& ScriptedPrompts::expectSaveFile(const QString& title, std::optional<QString> path)
{
    return add(*this, ui::PromptKind::SaveFile, title, std::move(path));
}

ScriptedPrompts& ScriptedPrompts::expectFolder(const QString& title, std::optional<QString> folder)
{
    return add(*this, ui::PromptKind::Folder, title, std::move(folder));
}

ScriptedPrompts& ScriptedPrompts::expectColour(const QString& title, std::optional<QColor> colour)
{
    ui::PromptExpectation expected;
    expected.kind = ui::PromptKind::Colour;
    expected.text = title;
    expected.colourAnswer = colour;
    return expect(expected);
}

ScriptedPrompts& ScriptedPrompts::expectPrinter(const QString& title, std::optional<ui::PrintDialogAnswer> answer)
{
    ui::PromptExpectation expected;
    expected.kind = ui::PromptKind::Printer;
    expected.text = title;
    expected.printAnswer = std::move(answer);
    return expect(expected);
}

// Every builder ends here; returning *this lets calls chain, and since the script is global, all
// handles share one queue.
ScriptedPrompts& ScriptedPrompts::expect(const ui::PromptExpectation& expectation)
{
    promptScript().expect(expectation);
    return *this;
}

const QList<ui::ShownPrompt>& ScriptedPrompts::shown() const
{
    return promptScript().shown();
}

QStringList ScriptedPrompts::pending() const
{
    return promptScript().pending();
}

} // namespace zz::testing
