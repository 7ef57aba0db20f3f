// Event delivery of the program: an error a button's slot raises while the button handles
// its key reaches the error window under the window's and the button's names, the window
// stays, and the next event is delivered as usual.
#include "app/shell/program_application.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/vb/vb_error.h"

namespace {

bool deliver(QObject* receiver, QEvent* event)
{
    // The delivery ProgramApplication::notify wraps: the running application's own.
    return zz::deliverReportingErrors(receiver, [&] { return qApp->QApplication::notify(receiver, event); });
}

void pressSpace(QWidget* button, QStringList& delivered)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    delivered << (deliver(button, &press) ? QStringLiteral("press") : QStringLiteral("press failed"));
    delivered << (deliver(button, &release) ? QStringLiteral("release") : QStringLiteral("release failed"));
}

TEST(ProgramApplication, AnErrorNoHandlerCaughtIsReportedAndTheWindowStays)
{
    zz::RecordingErrorReporter recorded;
    zz::ScopedErrorReporter scope(&recorded);
    QWidget window;
    window.setObjectName(QStringLiteral("karMGDOK"));
    auto* button = new QPushButton(QStringLiteral("Drukuj"), &window);
    button->setObjectName(QStringLiteral("cmdDrukuj"));
    (new QVBoxLayout(&window))->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, &window, [&clicks] {
        if (++clicks == 1)
            throw vb::VbError(94, QStringLiteral("Zedezaz"), QStringLiteral("Invalid use of Null"));
    });
    QPointer<QWidget> alive(&window);

    QStringList delivered;
    pressSpace(button, delivered);
    EXPECT_EQ(delivered, (QStringList{QStringLiteral("press"), QStringLiteral("release failed")}));
    ASSERT_EQ(recorded.reports().size(), 1u);
    EXPECT_EQ(recorded.reports()[0].label, QStringLiteral("karMGDOK.cmdDrukuj"));
    EXPECT_EQ(recorded.reports()[0].number, 94);
    EXPECT_EQ(recorded.reports()[0].description, QStringLiteral("Invalid use of Null"));
    EXPECT_FALSE(alive.isNull());

    // The program goes on: the button's next click runs through.
    delivered.clear();
    pressSpace(button, delivered);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(recorded.reports().size(), 1u);
}

TEST(ProgramApplication, TheLabelNamesTheWindowAndTheReceiver)
{
    QWidget window;
    window.setObjectName(QStringLiteral("dokMGDOK"));
    auto* named = new QWidget(&window);
    named->setObjectName(QStringLiteral("txtData"));
    auto* unnamed = new QWidget(&window);
    QObject plain;
    EXPECT_EQ(zz::eventErrorLabel(zz::eventReceiverNames(named)), QStringLiteral("dokMGDOK.txtData"));
    EXPECT_EQ(zz::eventErrorLabel(zz::eventReceiverNames(unnamed)), QStringLiteral("dokMGDOK"));
    EXPECT_EQ(zz::eventErrorLabel(zz::eventReceiverNames(&window)), QStringLiteral("dokMGDOK"));
    EXPECT_EQ(zz::eventErrorLabel(zz::eventReceiverNames(&plain)), QStringLiteral("QObject"));
}

} // namespace
