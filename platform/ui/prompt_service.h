// The one way the program talks to the user through standard boxes: message boxes with the
// Windows style codes, the input and password boxes, the file, folder and colour dialogs.
// Code calls the free functions below (ui::MsgBox, ...); they go to the process-wide
// current service, which is the Qt dialogs in the program and a script of expected boxes in
// tests, so that every question the program asks can be answered by a test.
#pragma once
#include <optional>
#include <QColor>
#include <QString>

#include "platform/ui/prompt_constants.h"

namespace ui {

// What an open or save dialog is set up with, in the terms of the Windows common dialog.
struct FileDialogRequest {
    QString title;         // empty: the dialog's own title
    QString initialFolder; // empty: the current folder
    QString fileName;      // proposed name, may be a pattern such as "*.mdb"
    QString filter;        // "Description (*.mdb)|*.mdb|Wszystkie pliki (*.*)|*.*"
    int filterIndex = 1;   // 1-based pair of `filter` selected at first
    bool fileMustExist = false;   // only an existing file may be chosen (open)
    bool confirmOverwrite = true; // ask before an existing file is replaced (save)
};

// What the printer dialog is set up with, in the terms of the Windows print dialog.
struct PrintDialogRequest {
    QString title;          // empty: the dialog's own title
    QString printerName;    // the printer shown first; empty: the system's default
    bool setupOnly = false; // the set-up form: only the printer is chosen
    int copies = 1;
    bool collate = false;
    int minPage = 1, maxPage = 9999; // the pages a range may name
    int fromPage = 1, toPage = 1;    // the range proposed
};

// What the user chose in the printer dialog.
struct PrintDialogAnswer {
    QString printerName;
    int copies = 1;
    bool collate = false;
    bool pageRange = false;       // a page range was chosen; false: all pages
    int fromPage = 0, toPage = 0; // the range when pageRange
    friend bool operator==(const PrintDialogAnswer&, const PrintDialogAnswer&) = default;
};

// The interface every implementation provides. Titles reach it already resolved (an empty
// message box title has become defaultTitle()). A cancelled dialog answers std::nullopt.
class PromptService {
public:
    virtual ~PromptService() = default;
    // Shows a message box; `style` = buttons + icon + default button. Answers vbOK ... vbNo.
    virtual int message(const QString& prompt, int style, const QString& title) = 0;
    // One line of text, starting with `defaultText`.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // A secret: typed without being shown. Implementations never log or keep the answer.
    virtual std::optional<QString> password(const QString& prompt, const QString& title) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> folder(const QString& title, const QString& initialFolder) = 0;
    virtual std::optional<QColor> colour(const QColor& initial, const QString& title) = 0;
    // The printer dialog: printer, copies, collation and page range (or, set up only, the
    // printer alone).
    virtual std::optional<PrintDialogAnswer> printer(const PrintDialogRequest& request) = 0;
};

// The current service: the one installed last, else the Qt dialogs.
PromptService& prompt();
// Installs `service` (not owned; nullptr restores the Qt dialogs); returns the previous one,
// nullptr when the Qt dialogs were in use.
PromptService* setPrompt(PromptService* service);

// Installs a service for a scope and restores the previous one after it.
class ScopedPrompt {
public:
    explicit ScopedPrompt(PromptService* service) : m_previous(setPrompt(service)) {}
    ~ScopedPrompt() { setPrompt(m_previous); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    PromptService* m_previous;
};

// The title of boxes that name none: the program's title, set by the program at start-up.
QString defaultTitle();
void setDefaultTitle(const QString& title);

// VB's MsgBox: an empty title means defaultTitle(). Returns the answer code.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// VB's InputBox, except that a cancel is told apart from an empty answer (std::nullopt).
std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());
// A box for a password; the answer is never shown, logged or kept.
std::optional<QString> PasswordBox(const QString& prompt, const QString& title = QString());
// The common dialog's ShowOpen, ShowSave and ShowColor, and the folder browser.
std::optional<QString> ShowOpen(const FileDialogRequest& request);
std::optional<QString> ShowSave(const FileDialogRequest& request);
std::optional<QString> ShowFolder(const QString& title, const QString& initialFolder = QString());
std::optional<QColor> ShowColor(const QColor& initial, const QString& title = QString());
// The common dialog's ShowPrinter; Cancel answers std::nullopt.
std::optional<PrintDialogAnswer> ShowPrinter(const PrintDialogRequest& request);

} // namespace ui
