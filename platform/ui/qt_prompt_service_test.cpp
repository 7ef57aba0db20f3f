// The Qt message box behind the program's questions, driven offscreen: Polish captions,
// the default button, and Esc that only dismisses a box with a Cancel or a lone OK.
#include "platform/ui/qt_prompt_service.h"

#include <functional>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `action` on the message box once it is shown modally.
void whenShown(std::function<void(QMessageBox*)> action)
{
    QTimer::singleShot(0, [action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        action(box);
    });
}

QPushButton* buttonCaptioned(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text() == caption)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

TEST(QtPromptService, YesNoWithNoAsDefaultIgnoresEscape)
{
    ui::QtPromptService service;
    QStringList captions;
    QString defaultCaption;
    bool openAfterEscape = false;
    whenShown([&](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box->isVisible();
        buttonCaptioned(box, QStringLiteral("Tak"))->click();
    });
    const int answer = service.message(QStringLiteral("Kontynuować?"),
                                       ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("T"));
    EXPECT_EQ(answer, ui::vbYes);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Nie"), QStringLiteral("Tak")}));
    EXPECT_EQ(defaultCaption, QStringLiteral("Nie"));
    EXPECT_TRUE(openAfterEscape);
}

// An address or a path in a box can be selected and copied, whatever the style would allow
// (Windows allows no selection); Enter still answers the default.
TEST(QtPromptService, TheTextCanBeSelectedAndEnterAnswersTheDefault)
{
    const QString style = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Windows"));
    const auto restoreStyle = qScopeGuard([&style] { QApplication::setStyle(style); });
    ui::QtPromptService service;
    Qt::TextInteractionFlags flags;
    QString text;
    whenShown([&](QMessageBox* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        flags = label->textInteractionFlags();
        text = label->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const QString prompt = QStringLiteral("Nie można otworzyć strony https://www.brenvo.pl/: brak przeglądarki internetowej.");
    EXPECT_EQ(service.message(prompt, ui::vbOKCancel + ui::vbInformation, QStringLiteral("Zedezaz")), ui::vbOK);
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_EQ(text, prompt);
}

// A box shown right after a file dialog, before the focus has come back to the window, still
// belongs to that window: the window manager keeps it over the window and gives the window
// the focus back, instead of treating a lone box as a window of its own.
TEST(QtPromptService, ABoxRightAfterAFileDialogBelongsToTheDialogsWindow)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Daroduv bazy"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ui::QtPromptService service;
    QWidget* dialogParent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogParent = dialog->parentWidget();
        dialog->reject();
    });
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Utwórz bazę");
    EXPECT_FALSE(service.saveFile(request));
    // No event has run since: the window has not been told it is active again.
    QWidget* boxParent = nullptr;
    whenShown([&](QMessageBox* box) {
        boxParent = box->parentWidget();
        box->buttons().constFirst()->click();
    });
    service.message(QStringLiteral("Baza nowa.mdb została utworzona."), ui::vbInformation, QStringLiteral("Daroduv bazy"));
    EXPECT_EQ(dialogParent, &window);
    EXPECT_EQ(boxParent, &window);
}

// A dialog closed over another dialog of the program (a password set from the login): the
// box that follows belongs to the dialog still open under it.
TEST(QtPromptService, ABoxRightAfterADialogOverADialogBelongsToTheOneStillOpen)
{
    QDialog outer;
    outer.setWindowTitle(QStringLiteral("Podaj hasło"));
    outer.setModal(true);
    outer.show();
    outer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outer));
    {
        QDialog inner(&outer);
        QTimer::singleShot(0, &inner, &QDialog::reject);
        inner.exec();
    }
    // No event has run since: the outer dialog has not been told it is active again.
    QWidget* boxParent = nullptr;
    whenShown([&](QMessageBox* box) {
        boxParent = box->parentWidget();
        box->buttons().constFirst()->click();
    });
    ui::QtPromptService service;
    service.message(QStringLiteral("Hasło zostało ustawione."), ui::vbInformation, QStringLiteral("Hasło"));
    EXPECT_EQ(boxParent, &outer);
}

TEST(QtPromptService, EscapeAnswersCancel)
{
    ui::QtPromptService service;
    QString title;
    whenShown([&](QMessageBox* box) {
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(service.message(QStringLiteral("Zapisać?"), ui::vbYesNoCancel, QStringLiteral("Zedezaz")), ui::vbCancel);
    EXPECT_EQ(title, QStringLiteral("Zedezaz"));
}

TEST(QtPromptService, PasswordBoxHidesWhatIsTyped)
{
    ui::QtPromptService service;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* line = dialog->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        echo = line->echoMode();
        line->setText(QStringLiteral("Zażółć1"));
        dialog->accept();
    });
    EXPECT_EQ(service.password(QStringLiteral("Hasło:"), QStringLiteral("T")), QStringLiteral("Zażółć1"));
    EXPECT_EQ(echo, QLineEdit::Password);

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(service.password(QStringLiteral("Hasło:"), QStringLiteral("T")), std::nullopt);
}

} // namespace
