/*
 * Builds the fixed-size "O programie" dialog: an icon, the bold program title, the running build's
 * version and an underlined maker line. The dialog filters events on that maker line itself, and a
 * left-button release there opens makerPage through the mail launcher. showAbout creates the
 * dialog on the stack and runs it modally.
 */
#include "app/shell/frm_about.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "app/shell/program_info.h"
#include "platform/ui/title_width.h"
#include "platform/mail/launcher.h"

namespace zz {

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picIcon(new QLabel(this)),
      labTitle(new QLabel(this)),
      Label2(new QLabel(QStringLiteral("program pakietu Brenvo"), this)),
      lblVersion(new QLabel(QStringLiteral("Wersja: "), this)),
      lblMaker(new QLabel(QStringLiteral("Brenvo"), this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("O programie"));
    picIcon->setObjectName(QStringLiteral("picIcon"));
    labTitle->setObjectName(QStringLiteral("labTitle"));
    Label2->setObjectName(QStringLiteral("Label2"));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblMaker->setObjectName(QStringLiteral("lblMaker"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Plain text, so a title or version containing markup characters is shown literally.
    for (QLabel* label : {labTitle, Label2, lblVersion, lblMaker})
        label->setTextFormat(Qt::PlainText);

    QFont bold = labTitle->font();
    bold.setBold(true);
    labTitle->setFont(bold);
    QFont underlined = lblMaker->font();
    underlined.setUnderline(true);
    lblMaker->setFont(underlined);
    lblMaker->setCursor(Qt::PointingHandCursor);
    lblMaker->setToolTip(makerPage().toString());
    // A QLabel has no click signal, so this dialog's eventFilter watches the label for clicks.
    lblMaker->installEventFilter(this);

    labTitle->setText(QStringLiteral("BRV ") + programTitle());
    const QIcon icon = QApplication::windowIcon();
    // Without an application icon the picture label stays empty.
    if (!icon.isNull())
        picIcon->setPixmap(icon.pixmap(32, 32));
    // Always the running build's version, never a text fixed at design time.
    lblVersion->setText(QStringLiteral("Wersja: ") + versionText());

    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: OK is the cancel button too

    auto* layout = new QGridLayout(this);
    // The icon spans the four text rows in column 0; the OK button sits below them on the right.
    layout->addWidget(picIcon, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(labTitle, 0, 1);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(lblVersion, 2, 1);
    layout->addWidget(lblMaker, 3, 1);
    layout->addWidget(cmdOK, 4, 1, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The fixed size leaves room for the title bar to show its text whole.
    layout->setColumnMinimumWidth(1, ui::titleWidth(*this));
}

QUrl frmAbout::makerPage()
{
    return QUrl(QStringLiteral("https://www.brenvo.pl/"));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblMaker && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        mail::launcher().openUrl(makerPage());
        // Returning true consumes the release, so the label never sees it.
        return true;
    }
    // Every other event, and every other watched object, goes through the base filter.
    return QDialog::eventFilter(watched, event);
}

void showAbout(QWidget* owner)
{
    // Lives on the stack, so it is destroyed as soon as exec returns.
    frmAbout window(owner);
    window.exec();
}

} // namespace zz
