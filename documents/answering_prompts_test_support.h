// A prompt service for tests whose boxes depend on what happens while they run (other copies
// of the program, random operations): every message box is kept and answered by a function
// of its text and style; dialogs are cancelled. Installed for a scope with ui::ScopedPrompt.
#pragma once
#include <functional>
#include <QColor>
#include <QStringList>

#include "platform/ui/prompt_service.h"

namespace documents::testing {

class AnsweringPrompts : public ui::PromptService {
public:
    using Answer = std::function<int(const QString& text, int style)>;
    explicit AnsweringPrompts(Answer answer) : m_answer(std::move(answer)) {}

    int message(const QString& prompt, int style, const QString&) override
    {
        shown << prompt;
        return m_answer(prompt, style);
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> password(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openFile(const ui::FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const ui::FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> folder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QColor> colour(const QColor&, const QString&) override { return std::nullopt; }
    std::optional<ui::PrintDialogAnswer> printer(const ui::PrintDialogRequest&) override { return std::nullopt; }

    QStringList shown; // every message box, in order

private:
    Answer m_answer;
};

} // namespace documents::testing
