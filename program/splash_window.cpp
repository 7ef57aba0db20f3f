// A fixed frame without caption or task-bar entry, centred on the screen and painted at
// once, so it is seen before the slow start-up steps begin.
#include "program/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/shell/program_info.h"

namespace zz {

// Qt::SplashScreen with FramelessWindowHint gives no caption bar, and WA_DeleteOnClose makes
// close() delete the frame, so holders must not keep a raw pointer past closing.
frmSplash::frmSplash(QWidget* parent) : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    lblWersja = new QLabel(QStringLiteral("Wersja ") + versionText(), this);
    lblWersja->setObjectName(QStringLiteral("lblWersja"));
    lblWersja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblWersja->font();
    bold.setBold(true);
    lblWersja->setFont(bold);

    auto* suite = new QLabel(QStringLiteral("Brenvo"), this);
    auto* program = new QLabel(productName(), this);
    QFont large = program->font();
    // The program name is 2.5 times the default size and bold; a 9 pt default gives 22.5 pt.
    large.setPointSizeF(large.pointSizeF() * 2.5);
    large.setBold(true);
    program->setFont(large);
    suite->setAlignment(Qt::AlignLeft);
    program->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 24);
    layout->addWidget(lblWersja);
    layout->addWidget(suite);
    // The two stretches split the height left below the version and suite lines, centring the
    // program name vertically.
    layout->addStretch();
    layout->addWidget(program);
    layout->addStretch();
    setFixedSize(420, 240);

    // setFixedSize must come first because rect() depends on it: for 420×240, rect().center() is
    // (209, 119), so a screen centred on (960, 540) puts the top left at (751, 421).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::mousePressEvent(QMouseEvent*)
{
    close();
}

} // namespace zz
