// The prompt service of the running program: Qt's dialogs with Polish buttons, owned by
// the active window.
#pragma once
#include "platform/ui/prompt_service.h"

namespace ui {

class QtPromptService : public PromptService {
public:
    int message(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> password(const QString& prompt, const QString& title) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> folder(const QString& title, const QString& initialFolder) override;
    std::optional<QColor> colour(const QColor& initial, const QString& title) override;
    std::optional<PrintDialogAnswer> printer(const PrintDialogRequest& request) override;
};

} // namespace ui
