/*
 * Asks for one line of text in frmInput placed at twip coordinates, or through the installed
 * prompt service's input box when that service is not the Qt one.
 */
#include "app/shell/input_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/frm_input.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/qt_prompt_service.h"
#include "platform/ui/twips.h"

namespace zz {

QString InputText(const QString& prompt, const QString& caption, const QString& defaultText, int left, int top)
{
    if (!dynamic_cast<ui::QtPromptService*>(&ui::prompt()))
        return ui::InputBox(prompt, caption, defaultText).value_or(QString());
    frmInput window(QApplication::activeWindow());
    window.setWindowTitle(caption);
    window.labOpis->setText(prompt);
    window.txtInput->setText(defaultText);
    // Each axis is converted separately from twips to pixels.
    window.move(ui::twipsToPixelsX(left), ui::twipsToPixelsY(top));
    window.exec();
    return window.Ok ? window.txtInput->text() : QString();
}

} // namespace zz
