// The document footers window: the template's text field with the editor's button beside it.
#include "dictionaries/windows/slo_swsdm.h"

#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>

#include "app/cardtools/windows/frm_rich_box.h"
#include "app/database/form_data.h"
#include "dictionaries/document_footers.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

// The position passed to fieldBox for the footer text; the constructor casts the widget found
// there to QTextEdit without checking its type.
constexpr std::size_t TextField = 1;

} // namespace

// Loading waits until the end of the body, so that txtTresc and cmdEdytTresc exist when load runs,
// since showMode reads both.
sloSWSDM::sloSWSDM(QWidget* parent) : DictionaryWindow(documentFootersDictionary(), parent, DeferLoad{})
{
    txtTresc = static_cast<QTextEdit*>(fieldBox(TextField));
    // Mouse events of a QTextEdit arrive at its viewport, so the filter must sit there to see the
    // double-click.
    txtTresc->viewport()->installEventFilter(this);
    cmdEdytTresc = new QPushButton(fraWlas);
    cmdEdytTresc->setObjectName(QStringLiteral("cmdEdytTresc"));
    cmdEdytTresc->setIcon(QIcon::fromTheme(QStringLiteral("accessories-text-editor")));
    if (cmdEdytTresc->icon().isNull())
        cmdEdytTresc->setText(QStringLiteral("..."));
    cmdEdytTresc->setToolTip(QStringLiteral("Edytuj szablon"));
    cmdEdytTresc->setAutoDefault(false);
    placeInFrame(cmdEdytTresc, {3105, 1770, 510, 495}, QString(), QString());
    connect(cmdEdytTresc, &QPushButton::clicked, this, &sloSWSDM::cmdEdytTrescClick);
    load();
}

void sloSWSDM::showMode()
{
    DictionaryWindow::showMode();
    // The button follows the text box, so it opens the editor exactly when the box is enabled.
    ControlEnable(cmdEdytTresc, txtTresc->isEnabled());
}

void sloSWSDM::cmdEdytTrescClick()
{
    // The wait cursor covers building the editor and handing it the RTF, and is restored before
    // the modal loop so the editor shows the normal cursor.
    ui::WaitCursor wait;
    frmRichBox editor(this);
    editor.setText(rtfOf(txtTresc));
    wait.restore();
    editor.exec();
    // Leaving the editor any other way keeps the box and the unsaved state untouched.
    if (editor.Zapisz) {
        showRtf(txtTresc, editor.Text());
        boxChanged();
    }
    activateWindow();
}

bool sloSWSDM::eventFilter(QObject* watched, QEvent* event)
{
    // A box that is not enabled lets the double-click through unhandled, so the editor never opens
    // over a closed record; returning true keeps the QTextEdit from handling the double-click
    // itself.
    if (watched == txtTresc->viewport() && event->type() == QEvent::MouseButtonDblClick && txtTresc->isEnabled()) {
        cmdEdytTrescClick();
        return true;
    }
    return DictionaryWindow::eventFilter(watched, event);
}

} // namespace zz
