// The process-wide current prompt service and the VB-style calls that reach it.
#include "platform/ui/prompt_service.h"

#include "platform/ui/qt_prompt_service.h"

namespace ui {
namespace {
// A null value means no service is installed, and prompt() then falls back to the Qt dialogs. The
// pointer does not own the service.
PromptService* g_current = nullptr;

QString& titleStore()
{
    // This function-local static is built on the first call, so the title can be read or set at
    // any point of start-up.
    static QString title;
    return title;
}

QString resolved(const QString& title)
{
    // An empty title takes the stored default, which is itself empty until setDefaultTitle is
    // called.
    return title.isEmpty() ? defaultTitle() : title;
}
} // namespace

PromptService& prompt()
{
    // The Qt service is built on the first call to prompt(), even while another service is
    // installed, and lives until the process ends.
    static QtPromptService dialogs;
    return g_current ? *g_current : dialogs;
}

PromptService* setPrompt(PromptService* service)
{
    // Returning the previous service lets ScopedPrompt restore it, so nested scopes unwind in
    // reverse order.
    PromptService* previous = g_current;
    g_current = service;
    return previous;
}

QString defaultTitle()
{
    return titleStore();
}

void setDefaultTitle(const QString& title)
{
    titleStore() = title;
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return ui::prompt().message(prompt, style, resolved(title));
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return ui::prompt().input(prompt, resolved(title), defaultText);
}

std::optional<QString> PasswordBox(const QString& prompt, const QString& title)
{
    return ui::prompt().password(prompt, resolved(title));
}

// The file, folder, colour and printer calls pass their titles through unchanged. Only MsgBox,
// InputBox and PasswordBox substitute the default title.
std::optional<QString> ShowOpen(const FileDialogRequest& request)
{
    return prompt().openFile(request);
}

std::optional<QString> ShowSave(const FileDialogRequest& request)
{
    return prompt().saveFile(request);
}

std::optional<QString> ShowFolder(const QString& title, const QString& initialFolder)
{
    return prompt().folder(title, initialFolder);
}

std::optional<QColor> ShowColor(const QColor& initial, const QString& title)
{
    return prompt().colour(initial, title);
}

std::optional<PrintDialogAnswer> ShowPrinter(const PrintDialogRequest& request)
{
    return prompt().printer(request);
}

} // namespace ui
