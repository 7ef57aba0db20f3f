// The script of message boxes and dialogs a test expects. Every test runs with a fresh
// script installed as the prompt service (see installListeners): a box nobody scripted, or
// one that differs from the next scripted one, fails the test, and so does a scripted box
// that was never shown by the end of the test.
//
//   zz::testing::ScriptedPrompts prompts;
//   prompts.expectMessage("Nastąpi przerwanie działania programu. ...", ui::vbYes);
#pragma once
#include <optional>
#include <QColor>
#include <QString>

#include "platform/ui/scripted_prompt_service.h"

namespace zz::testing {

// The script of the running test, installed as ui::prompt(). Created by the listener before
// each test; also created and installed on first use when no listener runs.
ui::ScriptedPromptService& promptScript();
// Replaces the script with a fresh one that fails the running test on every mismatch.
void resetPromptScript();
// Fails the running test for every scripted box not shown, and forgets them.
void verifyPromptScript();

// A handle on the running test's script; cheap, any number may exist.
class ScriptedPrompts {
public:
    // A message box showing exactly `text`; `style` (buttons + icon + default) is checked
    // when given. Answers `answer`.
    ScriptedPrompts& expectMessage(const QString& text, int answer, std::optional<int> style = std::nullopt);
    // A message box whose text begins with `prefix`.
    ScriptedPrompts& expectMessageStartingWith(const QString& prefix, int answer,
                                               std::optional<int> style = std::nullopt);
    // Input and password boxes by their prompt; std::nullopt answers Cancel.
    ScriptedPrompts& expectInput(const QString& prompt, std::optional<QString> answer);
    ScriptedPrompts& expectPassword(const QString& prompt, std::optional<QString> answer);
    // File, folder and colour dialogs by their title; std::nullopt answers Cancel.
    ScriptedPrompts& expectOpenFile(const QString& title, std::optional<QString> path);
    ScriptedPrompts& expectSaveFile(const QString& title, std::optional<QString> path);
    ScriptedPrompts& expectFolder(const QString& title, std::optional<QString> folder);
    ScriptedPrompts& expectColour(const QString& title, std::optional<QColor> colour);
    // The printer dialog by its title; std::nullopt answers Cancel.
    ScriptedPrompts& expectPrinter(const QString& title, std::optional<ui::PrintDialogAnswer> answer);
    // Anything else (a title check, a prefix match of a dialog title).
    ScriptedPrompts& expect(const ui::PromptExpectation& expectation);

    // Every box shown in this test so far, answered or not.
    const QList<ui::ShownPrompt>& shown() const;
    // Scripted boxes not shown yet.
    QStringList pending() const;
};

} // namespace zz::testing
