// The scripted prompt service used by the tests.
#include "platform/ui/scripted_prompt_service.h"

#include "platform/ui/message_box_style.h"

namespace ui {
namespace {

// Describes a box as it was shown, for failure messages: kind name, quoted text, the style number
// for message boxes only, then the quoted title, e.g. message box "Zapisać?" (style N) titled "T".
QString describe(const ShownPrompt& shown)
{
    QString text = promptKindName(shown.kind) + QStringLiteral(" \"") + shown.text + QLatin1Char('"');
    if (shown.kind == PromptKind::Message)
        text += QStringLiteral(" (style ") + QString::number(shown.style) + QLatin1Char(')');
    return text + QStringLiteral(" titled \"") + shown.title + QLatin1Char('"');
}

// Describes an expectation with only what it checks: a prefix reads beginning "...", and style and
// title appear only when set. No answer field is ever included, so a scripted password never
// reaches a report or pending().
QString describe(const PromptExpectation& expected)
{
    QString text = promptKindName(expected.kind) + (expected.prefix ? QStringLiteral(" beginning \"")
                                                                   : QStringLiteral(" \""))
        + expected.text + QLatin1Char('"');
    if (expected.style)
        text += QStringLiteral(" (style ") + QString::number(*expected.style) + QLatin1Char(')');
    if (expected.title)
        text += QStringLiteral(" titled \"") + *expected.title + QLatin1Char('"');
    return text;
}

// Empty when `shown` matches `expected`, else what differs.
QString mismatch(const PromptExpectation& expected, const ShownPrompt& shown)
{
    // Only the first difference is named, checked in the order kind, text, style, title; the
    // caller's report already quotes both sides, so the text need not be repeated here.
    if (expected.kind != shown.kind)
        return QStringLiteral("a ") + promptKindName(shown.kind) + QStringLiteral(" instead of a ")
            + promptKindName(expected.kind);
    // A prefix is matched with startsWith, not contains: "przerwanie" does not match "Nastąpi
    // przerwanie...".
    const bool textMatches = expected.prefix ? shown.text.startsWith(expected.text) : shown.text == expected.text;
    if (!textMatches)
        return QStringLiteral("the text differs");
    // An unset style or title accepts any value.
    if (expected.style && *expected.style != shown.style)
        return QStringLiteral("the style is ") + QString::number(shown.style) + QStringLiteral(", expected ")
            + QString::number(*expected.style);
    if (expected.title && *expected.title != shown.title)
        return QStringLiteral("the title differs");
    return QString();
}

} // namespace

QString promptKindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Message: return QStringLiteral("message box");
    case PromptKind::Input: return QStringLiteral("input box");
    case PromptKind::Password: return QStringLiteral("password box");
    case PromptKind::OpenFile: return QStringLiteral("open-file dialog");
    case PromptKind::SaveFile: return QStringLiteral("save-file dialog");
    case PromptKind::Folder: return QStringLiteral("folder dialog");
    case PromptKind::Colour: return QStringLiteral("colour dialog");
    case PromptKind::Printer: return QStringLiteral("printer dialog");
    }
    return QString();
}

ScriptedPromptService::ScriptedPromptService(FailureHandler onFailure) : m_onFailure(std::move(onFailure)) {}

void ScriptedPromptService::expect(const PromptExpectation& expectation)
{
    m_expected.append(expectation);
}

QStringList ScriptedPromptService::pending() const
{
    QStringList result;
    for (const PromptExpectation& expected : m_expected)
        result << describe(expected);
    return result;
}

// The count is taken first because the list is cleared after reporting; a second call therefore
// answers 0 and reports nothing.
int ScriptedPromptService::verifyAllShown()
{
    const int count = int(m_expected.size());
    for (const PromptExpectation& expected : m_expected)
        fail(QStringLiteral("Expected ") + describe(expected) + QStringLiteral(", which was never shown"));
    m_expected.clear();
    return count;
}

// Each failure is stored before the handler runs; with no handler, the default, failures are only
// collected.
void ScriptedPromptService::fail(const QString& message)
{
    m_failures << message;
    if (m_onFailure)
        m_onFailure(message);
}

std::optional<PromptExpectation> ScriptedPromptService::take(const ShownPrompt& shown)
{
    // Recorded before any check, so shown() also lists unexpected and mismatched boxes.
    m_shown.append(shown);
    if (m_expected.isEmpty()) {
        fail(QStringLiteral("Unexpected ") + describe(shown));
        return std::nullopt;
    }
    // A box that does not match uses up the expectation, so the boxes after it are still
    // checked against the ones scripted after it.
    const PromptExpectation expected = m_expected.takeFirst();
    const QString difference = mismatch(expected, shown);
    if (!difference.isEmpty()) {
        fail(QStringLiteral("Shown ") + describe(shown) + QStringLiteral(", expected ") + describe(expected)
             + QStringLiteral(": ") + difference);
        return std::nullopt;
    }
    // Answers a copy of the matched expectation; each caller reads the answer field for its own
    // kind.
    return expected;
}

int ScriptedPromptService::message(const QString& prompt, int style, const QString& title)
{
    const auto expected = take({PromptKind::Message, prompt, title, style, {}, {}, {}});
    // An unmatched box gets the decline for its buttons, e.g. No for a Yes/No box.
    return expected ? expected->answer : declineAnswer(style);
}

std::optional<QString> ScriptedPromptService::input(const QString& prompt, const QString& title,
                                                    const QString& defaultText)
{
    const auto expected = take({PromptKind::Input, prompt, title, 0, defaultText, {}, {}});
    // A matched expectation with no textAnswer answers nullopt, the same as a cancelled dialog.
    return expected ? expected->textAnswer : std::nullopt;
}

std::optional<QString> ScriptedPromptService::password(const QString& prompt, const QString& title)
{
    const auto expected = take({PromptKind::Password, prompt, title, 0, {}, {}, {}});
    return expected ? expected->textAnswer : std::nullopt;
}

std::optional<QString> ScriptedPromptService::openFile(const FileDialogRequest& request)
{
    // A file dialog is matched by its title, which fills both text and title; the whole request is
    // recorded but not compared.
    const auto expected = take({PromptKind::OpenFile, request.title, request.title, 0, {}, request, {}});
    return expected ? expected->textAnswer : std::nullopt;
}

std::optional<QString> ScriptedPromptService::saveFile(const FileDialogRequest& request)
{
    const auto expected = take({PromptKind::SaveFile, request.title, request.title, 0, {}, request, {}});
    return expected ? expected->textAnswer : std::nullopt;
}

std::optional<QString> ScriptedPromptService::folder(const QString& title, const QString& initialFolder)
{
    const auto expected = take({PromptKind::Folder, title, title, 0, initialFolder, {}, {}});
    return expected ? expected->textAnswer : std::nullopt;
}

std::optional<QColor> ScriptedPromptService::colour(const QColor& initial, const QString& title)
{
    // Matched by its title alone, which may be empty; the initial colour is only recorded.
    const auto expected = take({PromptKind::Colour, title, title, 0, {}, {}, initial});
    return expected ? expected->colourAnswer : std::nullopt;
}

std::optional<PrintDialogAnswer> ScriptedPromptService::printer(const PrintDialogRequest& request)
{
    // Filled field by field; text and title both take the dialog's title, as for the file dialogs,
    // and the request is kept for inspection.
    ShownPrompt shown;
    shown.kind = PromptKind::Printer;
    shown.text = request.title;
    shown.title = request.title;
    shown.print = request;
    const auto expected = take(shown);
    return expected ? expected->printAnswer : std::nullopt;
}

} // namespace ui
