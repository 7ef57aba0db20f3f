// Qt dialogs behind the prompt service. Buttons get the Polish captions and the Windows
// behaviour: Esc and the close box answer Cancel (or the lone OK) and do nothing where the
// button set has no such answer.
#include "platform/ui/qt_prompt_service.h"

#include <QApplication>
#include <QColorDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/file_filter.h"
#include "platform/ui/message_box_style.h"

namespace ui {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The window a dialog belongs to: the active window. Between two windows (a dialog has just
// closed and the focus has not come back yet) none is active; the dialog then belongs to the
// modal window still open under the one that closed (a dialog over a dialog), or else to the
// window the previous dialog belonged to, while that is shown, rather than standing alone:
// a window manager keeps a dialog over its window and gives that window the focus back when
// it closes, but hands the focus of a lone one to whichever window it likes (another
// program's, even).
QWidget* dialogOwner()
{
    static QPointer<QWidget> lastOwner;
    QWidget* owner = QApplication::activeWindow();
    if (!owner)
        owner = QApplication::activeModalWidget();
    if (owner) {
        lastOwner = owner;
        return owner;
    }
    return lastOwner && lastOwner->isVisible() ? lastOwner.data() : nullptr;
}

std::optional<QString> textDialog(const QString& prompt, const QString& title, const QString& text,
                                  QLineEdit::EchoMode echo)
{
    QInputDialog dialog(dialogOwner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(echo);
    dialog.setTextValue(text);
    dialog.setOkButtonText(answerCaption(vbOK));
    dialog.setCancelButtonText(answerCaption(vbCancel));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> fileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogOwner(), request.title, request.initialFolder);
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    else
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex - 1;
        dialog.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
    }
    // A pattern in the name field (as "*.mdb") is what the filter already shows.
    if (!request.fileName.isEmpty() && !request.fileName.contains(QLatin1Char('*')))
        dialog.selectFile(request.fileName);
    dialog.setLabelText(QFileDialog::Accept, mode == QFileDialog::AcceptOpen ? QStringLiteral("Otwórz")
                                                                            : QStringLiteral("Zapisz"));
    dialog.setLabelText(QFileDialog::Reject, answerCaption(vbCancel));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

int QtPromptService::message(const QString& prompt, int style, const QString& title)
{
    QMessageBox box(dialogOwner());
    box.setWindowTitle(title);
    box.setText(prompt);
    // What a box says (a path, an address) can be selected and copied, as on Windows.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setIcon(qtIcon(messageIcon(style)));
    QHash<QAbstractButton*, int> answers;
    const int escape = escapeAnswer(style);
    const int preferred = defaultAnswer(style);
    for (int answer : messageAnswers(style)) {
        // Only the escape answer gets a role QMessageBox binds to Esc; the others stay
        // plain so that a set without one cannot be dismissed, as on Windows.
        const QMessageBox::ButtonRole role = answer == escape ? QMessageBox::RejectRole : QMessageBox::ActionRole;
        QPushButton* button = box.addButton(answerCaption(answer), role);
        answers.insert(button, answer);
        if (answer == preferred)
            box.setDefaultButton(button);
        if (answer == escape)
            box.setEscapeButton(button);
    }
    box.exec();
    return answers.value(box.clickedButton(), escape != 0 ? escape : declineAnswer(style));
}

std::optional<QString> QtPromptService::input(const QString& prompt, const QString& title,
                                              const QString& defaultText)
{
    return textDialog(prompt, title, defaultText, QLineEdit::Normal);
}

std::optional<QString> QtPromptService::password(const QString& prompt, const QString& title)
{
    return textDialog(prompt, title, QString(), QLineEdit::Password);
}

std::optional<QString> QtPromptService::openFile(const FileDialogRequest& request)
{
    return fileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPromptService::saveFile(const FileDialogRequest& request)
{
    return fileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QString> QtPromptService::folder(const QString& title, const QString& initialFolder)
{
    const QString chosen = QFileDialog::getExistingDirectory(dialogOwner(), title, initialFolder);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<PrintDialogAnswer> QtPromptService::printer(const PrintDialogRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!request.printerName.isEmpty())
        printer.setPrinterName(request.printerName);
    printer.setCopyCount(std::max(1, request.copies));
    printer.setCollateCopies(request.collate);
    printer.setFromTo(request.fromPage, request.toPage);
    QPrintDialog dialog(&printer, dialogOwner());
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    dialog.setMinMax(request.minPage, request.maxPage);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (!request.setupOnly)
        options |= QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintDialogAnswer answer;
    answer.printerName = printer.printerName();
    answer.copies = printer.copyCount();
    answer.collate = printer.collateCopies();
    answer.pageRange = printer.printRange() == QPrinter::PageRange;
    if (answer.pageRange) {
        answer.fromPage = printer.fromPage();
        answer.toPage = printer.toPage();
    }
    return answer;
}

std::optional<QColor> QtPromptService::colour(const QColor& initial, const QString& title)
{
    const QColor chosen = QColorDialog::getColor(initial, dialogOwner(), title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace ui
