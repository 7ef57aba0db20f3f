// The text-template editor window driven offscreen: its three exits, the length check, the
// save's font renaming, the toolbar, the menus, loading a file, its place beside the main
// window; and, in a child process on a real X display, Ctrl+K.
#include <gtest/gtest.h>

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/cardtools/windows/frm_rich_box.h"
#include "app/cardtools/windows/rich_text_box.h"
#include "app/shell/form_routines.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_registry.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/twips.h"
#include "platform/vb/vb_error.h"
#include "testing/child_test_process.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

// Two paragraphs with \fs20, a size in half‑points, so 10 points. The first is left‑aligned in
// font 0 with a bold word; the second is centered in Arial. The tests expect the plain text
// "zwykły gruby\nśrodek".
const QString SampleRtf = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 MS Sans Serif;}{\\f1\\fnil\\fcharset238 Arial;}}"
    "\\pard\\f0\\fs20 zwyk\\'b3y \\b gruby\\b0\\par\\pard\\qc\\f1 \\'9crodek\\par}");

// The anchor is set at `from` and the cursor moves to `to`. Installing the cursor fires the box's
// signals, so the toolbar follows.
QTextCursor selectRange(frmRichBox& box, int from, int to)
{
    QTextCursor c = box.rtfData->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box.rtfData->setTextCursor(c);
    return c;
}

// Shows the editor modally, runs `leave` once it is up, and answers whether exec returned.
void runModal(frmRichBox& box, const std::function<void()>& leave)
{
    // A zero‑delay timer runs `leave` only once exec's event loop is running, so the exit acts on
    // a shown, modal window.
    QTimer::singleShot(0, &box, leave);
    box.exec();
}

TEST(FrmRichBox, ThreeExitsAndTheCallerReadsAfterwards)
{
    // The QPointer shows whether any exit deleted the window.
    QPointer<frmRichBox> box = new frmRichBox;
    EXPECT_FALSE(box->Zapisz);
    EXPECT_EQ(box->TextLength, 0);
    EXPECT_TRUE(box->RTFTools());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Szablon"));
    box->setText(SampleRtf);

    runModal(*box, [&] { box->cmdZapisz->click(); });
    EXPECT_TRUE(box->Zapisz);
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(box->Text().contains(QLatin1String("zwyk\\'b3y")));

    runModal(*box, [&] { box->cmdAnuluj->click(); });
    EXPECT_FALSE(box->Zapisz);
    EXPECT_TRUE(box->isHidden());

    runModal(*box, [&] { box->cmdZapisz->click(); });
    ASSERT_TRUE(box->Zapisz);
    // Escape on the text box reaches the dialog as a reject.
    runModal(*box, [&] { QTest::keyClick(box->rtfData, Qt::Key_Escape); });
    EXPECT_FALSE(box->Zapisz);

    runModal(*box, [&] { box->cmdZapisz->click(); });
    ASSERT_TRUE(box->Zapisz);
    // close() takes the same path as the close box.
    runModal(*box, [&] { box->close(); });
    EXPECT_FALSE(box->Zapisz);
    // Any deferred deletion would run here, before the pointer is checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(box.isNull()) << "the close box must leave the window for the caller to read";
    EXPECT_TRUE(box->isHidden());
    delete box;
}

TEST(FrmRichBox, LengthCheckKeepsTheWindowOpenWithBothNumbers)
{
    frmRichBox box;
    box.TextLength = 5;
    // Six characters against a limit of 5; the message names both numbers.
    box.setText(QStringLiteral("abcdef")); // not RTF: shown as it stands
    box.show();
    testing::ScriptedPrompts().expectMessage(
        QStringLiteral("Przekroczony rozmiar tekstu. Do pola można wprowadzić tekst o długości do 5 znaków. "
                       "Edytowany tekst ma 6 znaków"),
        ui::vbOK, ui::vbInformation);
    box.cmdZapisz->click();
    EXPECT_FALSE(box.Zapisz);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("abcdef"));

    // Five characters fit within the limit, so the save goes through.
    box.rtfData->setPlainText(QStringLiteral("abcde"));
    box.cmdZapisz->click();
    EXPECT_TRUE(box.Zapisz);
    EXPECT_TRUE(box.isHidden());
}

// A new text while the editor is open, RTF or not, replaces the shown one whatever the
// selection was.
TEST(FrmRichBox, ANewTextWhileOpenReplacesTheShownOne)
{
    frmRichBox box;
    box.setText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 pierwszy akapit\\par drugi\\par}"));
    box.show();
    box.rtfData->selectAll();
    box.setText(QStringLiteral("zwykły tekst"));
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("zwykły tekst"));
    box.rtfData->selectAll();
    box.setText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 znowu RTF\\par}"));
    EXPECT_TRUE(box.rtfData->toPlainText().startsWith(QStringLiteral("znowu RTF")));
}

// Only a font‑table entry named exactly "MS Shell Dlg" is renamed. "MS Shell Dlg 2" and the same
// words in the body are left alone.
TEST(FrmRichBox, SaveRenamesTheShellFontInTheFontTableOnly)
{
    frmRichBox box;
    box.setText(QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset238 MS Shell Dlg;}{\\f1\\fnil MS Shell Dlg 2;}}"
                               "\\f0 MS Shell Dlg; ms shell dlg;\\f1  inny\\par}"));
    box.show();
    box.cmdZapisz->click();
    ASSERT_TRUE(box.Zapisz);
    const QString rtf = box.Text();
    // Everything before \viewkind is taken as the RTF header, where the font table lies.
    const QString table = rtf.left(rtf.indexOf(QLatin1String("\\viewkind")));
    EXPECT_FALSE(table.contains(QLatin1String("MS Shell Dlg;"))) << rtf.toStdString();
    EXPECT_TRUE(table.contains(QLatin1String("MS Sans Serif;")));
    EXPECT_TRUE(table.contains(QLatin1String("MS Shell Dlg 2;")));
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("MS Shell Dlg; ms shell dlg; inny"));
    // The body text is written unchanged.
    EXPECT_TRUE(rtf.contains(QLatin1String(" MS Shell Dlg; ms shell dlg;"))) << rtf.toStdString();
}

TEST(FrmRichBox, ToolbarFollowsTheSelectionAndShortcutsRunCommands)
{
    frmRichBox box;
    box.setText(SampleRtf);
    QAction* bold = box.toolButton(QStringLiteral("Bold"));
    // "zwykły gruby" then "środek": select "y gr" (plain and bold, one font).
    selectRange(box, 5, 9);
    box.cmbFontName->setEditText(QStringLiteral("poprzednia"));
    // Across both paragraphs the font is mixed, so the font box keeps "poprzednia" while the size,
    // the same throughout, shows 10.
    selectRange(box, 5, 15); // over both paragraphs: two fonts, two alignments
    EXPECT_FALSE(bold->isChecked());
    EXPECT_EQ(box.cmbFontName->currentText(), QStringLiteral("poprzednia"));
    EXPECT_EQ(box.cmbFontSize->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(box.toolButton(QStringLiteral("Left"))->isChecked());

    // A mixed bold state becomes bold on the first trigger.
    bold->trigger(); // mixed -> on
    EXPECT_TRUE(bold->isChecked());
    // A single toggle shows the shortcut runs the command once, not once more through the action.
    QTest::keyClick(box.rtfData, Qt::Key_B, Qt::ControlModifier); // on -> off, once
    EXPECT_FALSE(bold->isChecked());
    // Ctrl+Shift+B is bound to nothing, and the text is unchanged.
    QTest::keyClick(box.rtfData, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier); // no command
    EXPECT_FALSE(bold->isChecked());
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("zwykły gruby\nśrodek"));

    // The second paragraph starts at 13, so 14 to 15 lies inside it: centered, in Arial.
    selectRange(box, 14, 15);
    EXPECT_TRUE(box.toolButton(QStringLiteral("Center"))->isChecked());
    EXPECT_EQ(box.cmbFontName->currentText(), QStringLiteral("Arial"));
    QTest::keyClick(box.rtfData, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(box.toolButton(QStringLiteral("Bullet"))->isChecked());
    QTest::keyClick(box.rtfData, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(box.toolButton(QStringLiteral("Right"))->isChecked());
    // The bullet appears in the written RTF.
    EXPECT_TRUE(box.Text().contains(QLatin1String("\\pnlvlblt")));

    // With the tools hidden the box sits 150 twips below the toolbar's top and the
    // shortcuts still work.
    box.setRTFTools(false);
    EXPECT_FALSE(box.RTFTools());
    EXPECT_FALSE(box.toolbarRTF->isVisibleTo(&box));
    EXPECT_EQ(box.rtfData->y(), box.toolbarRTF->y() + ui::twipsToPixelsY(150));
    // The shortcuts still go through RichTextBox::commandKey when the toolbar is hidden.
    QTest::keyClick(box.rtfData, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(box.toolButton(QStringLiteral("Italic"))->isChecked());
    box.setRTFTools(true);
    EXPECT_GE(box.rtfData->y(), box.toolbarRTF->height());
}

// With the clipboard empty, no selection and no field list, every conditional entry is disabled.
TEST(FrmRichBox, ContextMenuClipboardAndPlainTextPaste)
{
    frmRichBox box;
    box.setText(SampleRtf);
    QGuiApplication::clipboard()->clear();
    selectRange(box, 0, 0);
    box.prepareContextMenu();
    EXPECT_FALSE(box.mnuWklej->isEnabled());
    EXPECT_FALSE(box.mnuWytnij->isEnabled());
    EXPECT_FALSE(box.mnuKopiuj->isEnabled());
    EXPECT_FALSE(box.mnuUsun->isEnabled());
    EXPECT_FALSE(box.mnuPola->isEnabled());

    box.mnuZaznacz->trigger();
    box.prepareContextMenu();
    EXPECT_TRUE(box.mnuKopiuj->isEnabled());
    box.mnuKopiuj->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("zwykły gruby\nśrodek"));
    // Copying sets plain text only.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());

    selectRange(box, 0, 7);
    // Cutting 0 to 7 takes "zwykły " away and puts it on the clipboard.
    box.mnuWytnij->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("zwykły "));
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("gruby\nśrodek"));

    // Rich text on the clipboard arrives as plain text, by the menu and by Ctrl+V.
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b style=\"color:red\">wklejony</b>"));
    rich->setText(QStringLiteral("wklejony"));
    QGuiApplication::clipboard()->setMimeData(rich);
    box.prepareContextMenu();
    EXPECT_TRUE(box.mnuWklej->isEnabled());
    selectRange(box, 0, 0);
    // The HTML's bold and red are lost; only the text is inserted.
    box.rtfData->paste();
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("wklejonygruby\nśrodek"));
    EXPECT_FALSE(box.Text().contains(QLatin1String("\\red255")));
}

TEST(FrmRichBox, FieldMenusInsertInPlaceOfTheSelection)
{
    frmRichBox box;
    box.rtfData->setPlainText(QStringLiteral("Pan XX, witamy"));
    EXPECT_FALSE(box.btnInsert->isEnabled());
    // After this list, group 0's title is "Osoba", group 1 is hidden, and action 1 of group 0
    // inserts "@Imię", as checked below.
    box.setRMenu(QStringLiteral("0 Osoba;1 Nazwisko;1 Imię;2 Kod"));
    EXPECT_TRUE(box.btnInsert->isEnabled());
    EXPECT_TRUE(box.mnuPola->isEnabled());
    EXPECT_EQ(box.mnuPolaGrupa[0]->title(), QStringLiteral("Osoba"));
    EXPECT_FALSE(box.mnuPolaGrupa[1]->menuAction()->isVisible());

    // Positions 4 to 6 select "XX".
    selectRange(box, 4, 6);
    box.mnuPolaGrupa[0]->actions().at(1)->trigger();
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("Pan @Imię, witamy"));

    // The drop-down list holds every item, the group caption too.
    const QList<QAction*> list = box.lstInsert->actions();
    // There are four items: the group caption and the three fields.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.at(0)->text(), QStringLiteral("Osoba"));
    selectRange(box, 0, 3);
    list.at(0)->trigger();
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("@Osoba @Imię, witamy"));

    // The placeholder of a group without fields inserts nothing: the selection goes.
    ASSERT_EQ(box.mnuPolaGrupa[2]->actions().at(0)->text(), QStringLiteral("(brak)"));
    selectRange(box, 0, 7);
    box.mnuPolaGrupa[2]->actions().at(0)->trigger();
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("@Imię, witamy"));

    // On a fresh window, a duplicate entry throws. The menus keep the two actions added before the
    // error, and both field controls stay disabled.
    frmRichBox bad;
    EXPECT_THROW(bad.setRMenu(QStringLiteral("1 A;1 A")), vb::VbError);
    EXPECT_EQ(bad.mnuPolaGrupa[0]->actions().size(), 2);
    EXPECT_FALSE(bad.btnInsert->isEnabled());
    EXPECT_FALSE(bad.mnuPola->isEnabled());
}

TEST(FrmRichBox, LoadsAFileChosenInTheDocumentsFolder)
{
    QTemporaryDir folder;
    // A temporary folder serves as the documents folder, so the dialog's starting folder can be
    // checked.
    settings().FolderDokumenty = folder.path();
    const QString path = folder.filePath(QStringLiteral("stopka.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is written as raw bytes and read through readRtfBytes; the expected text is "café
    // œ".
    file.write("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\f0 caf\\'e9 \x9c\\par}");
    file.close();

    frmRichBox box;
    box.setText(SampleRtf);
    testing::ScriptedPrompts prompts;
    // A cancelled dialog changes nothing, but its request is still checked.
    prompts.expectOpenFile(QString(), std::nullopt);
    box.RTFCommand(QStringLiteral("File"));
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("zwykły gruby\nśrodek"));
    EXPECT_EQ(prompts.shown().last().file.initialFolder, folder.path());
    EXPECT_EQ(prompts.shown().last().file.filter, QStringLiteral("Rich Text Format (*.rtf)|*.rtf"));
    EXPECT_TRUE(prompts.shown().last().file.fileName.isEmpty());

    prompts.expectOpenFile(QString(), path);
    box.toolButton(QStringLiteral("File"))->trigger();
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("café œ"));

    // An unterminated RTF text replaces the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\\rtf1 niedokończony");
    file.close();
    prompts.expectOpenFile(QString(), path);
    box.RTFCommand(QStringLiteral("File"));
    EXPECT_EQ(box.rtfData->toPlainText(), QStringLiteral("café œ")) << "a file that is not RTF is not loaded";
    // The settings are reset so later tests do not see this folder.
    resetSettings();
}

TEST(FrmRichBox, PlacedAtTheMainWindowsRightEdge)
{
    QWidget main;
    main.setObjectName(MainWindowName);
    // The main window is 1600×800 at (100, 50), so the editor should be 800 or more wide and 720
    // high, at y = 90.
    main.setGeometry(100, 50, 1600, 800);
    registerWindow(&main);
    frmRichBox box;
    const int width = box.width();
    EXPECT_GE(width, 800);
    // The main window's left edge of 100 is not part of the expected x.
    EXPECT_NEAR(box.x(), 1600 - width - 0.05 * width, 1.0);
    EXPECT_NEAR(box.y(), 50 + 40, 1.0);
    EXPECT_NEAR(box.height(), 720, 1.0);
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the frame is fixed";
    EXPECT_EQ(box.rtfData->x(), ui::twipsToPixelsX(150));
    EXPECT_EQ(box.rtfData->width(), box.width() - 2 * ui::twipsToPixelsX(150));
    EXPECT_EQ(box.cmdZapisz->x(), ui::twipsToPixelsX(5475));
    EXPECT_EQ(box.cmdAnuluj->x(), ui::twipsToPixelsX(6645));
    // The buttons' bottom edge lies 100 twips above the window's bottom.
    EXPECT_EQ(box.cmdZapisz->y() + box.cmdZapisz->height() + ui::twipsToPixelsY(100), box.height());
    unregisterWindow(&main);
}

// Qt binds Ctrl+K to "delete to the end of the line" only under the X11 key bindings, so
// this runs in a child process on the xcb platform with a display of its own.
const char* const XcbChildVariable = "QT_QPA_PLATFORM";

TEST(FrmRichBoxOnX11, CtrlKIsItalicNeverDeleteToEndOfLine)
{
    // The xcb platform means this run is the child process started further below.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The child: a plain text box as the control, then the editor.
        QTextEdit control;
        control.setPlainText(QStringLiteral("abc def"));
        QTextCursor c = control.textCursor();
        c.setPosition(3);
        control.setTextCursor(c);
        // A plain QTextEdit shows the platform's own Ctrl+K binding: from position 3 it deletes "
        // def".
        QTest::keyClick(&control, Qt::Key_K, Qt::ControlModifier);

        frmRichBox box;
        box.rtfData->setPlainText(QStringLiteral("abc def"));
        selectRange(box, 3, 3);
        QTest::keyClick(box.rtfData, Qt::Key_K, Qt::ControlModifier);
        // The parent reads back this single line as the report.
        std::printf("CHILD %s|%s|%d\n", qPrintable(control.toPlainText()), qPrintable(box.rtfData->toPlainText()),
                    box.toolButton(QStringLiteral("Italic"))->isChecked() ? 1 : 0);
        std::fflush(stdout);
        return;
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb to run the X11 check on";
    QProcess server;
    // -displayfd 1 makes Xvfb print its display number on standard output once it is ready.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24")});
    QByteArray display;
    // Output is read until a newline arrives, or until 10 seconds pass with nothing more.
    while (!display.contains('\n') && server.waitForReadyRead(10000))
        display += server.readAllStandardOutput();
    if (!display.contains('\n')) {
        server.kill();
        server.waitForFinished();
        GTEST_SKIP() << "Xvfb did not start";
    }
    // DISPLAY is saved so it can be restored once the child is done.
    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":" + display.trimmed());
    QString report;
    {
        // The scope ends the child before DISPLAY is restored and the server stopped.
        testing::ChildTestProcess child(QStringLiteral("FrmRichBoxOnX11.CtrlKIsItalicNeverDeleteToEndOfLine"),
                                        QString::fromLatin1(XcbChildVariable), QStringLiteral("xcb"));
        report = child.report();
    }
    if (previous.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", previous);
    server.terminate();
    // If terminate does not end the server within 5 seconds, it is killed.
    if (!server.waitForFinished(5000))
        server.kill();
    // The control shows the deletion; the editor keeps the text and turns italic on.
    EXPECT_EQ(report, QStringLiteral("abc|abc def|1"))
        << "the first part shows Qt's own binding on this platform; the second, the editor";
}

} // namespace
} // namespace zz
