// A prompt service that answers from a script, for tests: each box the code under test
// shows must match the next expectation (kind, text exactly or by prefix, and optionally
// the style and title) and gets its scripted answer. A box nobody expected, or one that
// does not match, is reported through the failure handler and declined (Cancel, No, Abort,
// or OK for a lone OK; a cancelled dialog), so the code under test goes on.
#pragma once
#include <functional>
#include <optional>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/ui/prompt_service.h"

namespace ui {

enum class PromptKind { Message, Input, Password, OpenFile, SaveFile, Folder, Colour, Printer };

// "message box", "input box", ... for diagnostics.
QString promptKindName(PromptKind kind);

// One box the script waits for. `text` is the prompt of a message, input or password box and
// the title of a file, folder or colour dialog.
struct PromptExpectation {
    PromptKind kind = PromptKind::Message;
    QString text;
    bool prefix = false;                 // `text` need only begin the shown text
    std::optional<int> style;            // message boxes: buttons + icon + default, exactly
    std::optional<QString> title;        // the resolved title, exactly
    int answer = vbOK;                   // message boxes
    std::optional<QString> textAnswer;   // input, password, file and folder dialogs; nullopt cancels
    std::optional<QColor> colourAnswer;  // colour dialog; nullopt cancels
    std::optional<PrintDialogAnswer> printAnswer{}; // printer dialog; nullopt cancels
};

// A box as it was shown (never the answer, so no password is kept).
struct ShownPrompt {
    PromptKind kind = PromptKind::Message;
    QString text;
    QString title;
    int style = 0;
    QString initial;           // input box: the proposed text; folder dialog: the first folder
    FileDialogRequest file;    // file dialogs: how the dialog was set up
    QColor initialColour;      // colour dialog
    PrintDialogRequest print{}; // printer dialog: how it was set up
};

class ScriptedPromptService : public PromptService {
public:
    using FailureHandler = std::function<void(const QString& message)>;

    // `onFailure` receives each failure as a readable message (a test fails there); every
    // failure is also kept in failures().
    explicit ScriptedPromptService(FailureHandler onFailure = {});

    void expect(const PromptExpectation& expectation);

    // Expectations not met yet, described one per entry.
    QStringList pending() const;
    // Reports every expectation still waiting as a failure and forgets them; answers how many.
    int verifyAllShown();
    // Every box shown so far, in order.
    const QList<ShownPrompt>& shown() const { return m_shown; }
    const QStringList& failures() const { return m_failures; }

    int message(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> password(const QString& prompt, const QString& title) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> folder(const QString& title, const QString& initialFolder) override;
    std::optional<QColor> colour(const QColor& initial, const QString& title) override;
    // The printer dialog by its title.
    std::optional<PrintDialogAnswer> printer(const PrintDialogRequest& request) override;

private:
    // Records the box and takes the next expectation when it matches; reports and answers
    // nullopt when it does not.
    std::optional<PromptExpectation> take(const ShownPrompt& shown);
    void fail(const QString& message);

    FailureHandler m_onFailure;
    QList<PromptExpectation> m_expected;
    QList<ShownPrompt> m_shown;
    QStringList m_failures;
};

} // namespace ui
