// The document footers window driven offscreen: a footer written in the text-template
// editor (opened by the button or a double-click) and stored as RTF that survives save and
// reload byte for byte, the editor's Anuluj, a change of the name alone keeping the stored
// RTF as read, and a reader who may open the editor but never save.
#include <gtest/gtest.h>
#include "dictionaries/windows/slo_swsdm.h"

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>

#include "app/cardtools/windows/frm_rich_box.h"
#include "controls/zan_list.h"
#include "dictionaries/dictionary_test_fixture.h"
#include "platform/richtext/rtf_writer.h"

namespace zz {
namespace {

// A footer with bold text, a bullet and Polish letters, as the editor writes it.
QString sampleFooter()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Wystawił: "), plain);
    c.insertText(QStringLiteral("Zażółć gęślą jaźń"), bold);
    c.insertBlock();
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("Odbiór własny, ŁÓDŹ"), plain);
    return richtext::writeRtf(doc);
}

class SloSwsdmTest : public testing::DictionaryTest {
protected:
    void TearDown() override
    {
        delete w;
        DictionaryTest::TearDown();
    }
    void open()
    {
        w = new sloSWSDM;
        w->show();
    }
    QLineEdit* nazwa() const { return w->findChild<QLineEdit*>(QStringLiteral("txtNazwa")); }
    // Runs `act` on the editor once it is shown modally by `open` (a click or a double-click).
    void inEditor(const std::function<void()>& openEditor, const std::function<void(frmRichBox&)>& act)
    {
        bool ran = false;
        QTimer::singleShot(0, w, [&] {
            auto* editor = w->findChild<frmRichBox*>();
            ASSERT_TRUE(editor);
            ran = true;
            act(*editor);
        });
        openEditor();
        EXPECT_TRUE(ran);
    }
    void clickEditor(const std::function<void(frmRichBox&)>& act)
    {
        inEditor([&] { w->cmdEdytTresc->click(); }, act);
    }
    vb::Variant storedText(const QString& name)
    {
        return value(QStringLiteral("SELECT Tresc FROM swsdm WHERE Nazwa = ?"), {vb::Variant(name)});
    }

    QPointer<sloSWSDM> w;
};

TEST_F(SloSwsdmTest, AFooterWrittenInTheEditorSurvivesSaveAndReloadByteForByte)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stopki dokumentów magazynowych"));
    EXPECT_EQ(w->cmdEdytTresc->toolTip(), QStringLiteral("Edytuj szablon"));
    // Empty: the name, the text and the button are closed until Nowy.
    EXPECT_FALSE(w->txtTresc->isEnabled());
    EXPECT_FALSE(w->cmdEdytTresc->isEnabled());
    w->cmdNowy->click();
    EXPECT_TRUE(w->cmdEdytTresc->isEnabled());
    nazwa()->setText(QStringLiteral("Stopka główna"));

    const QString footer = sampleFooter();
    QString written;
    clickEditor([&](frmRichBox& editor) {
        EXPECT_TRUE(editor.Text().isEmpty() || !editor.Text().contains(QLatin1String("Wystawi")));
        editor.setText(footer);
        written = editor.Text();
        editor.cmdZapisz->click();
    });
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(w->txtTresc->toPlainText().contains(QStringLiteral("Zażółć gęślą jaźń")));
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    w->cmdZapisz->click();
    EXPECT_EQ(storedText(QStringLiteral("Stopka główna")), vb::Variant(written));
    EXPECT_EQ(w->lst->Text(), QStringLiteral("Stopka główna"));

    // Reloaded in a fresh window, the editor gets back exactly what was stored.
    delete w;
    open();
    EXPECT_TRUE(w->txtTresc->toPlainText().contains(QStringLiteral("Odbiór własny, ŁÓDŹ")));
    clickEditor([&](frmRichBox& editor) {
        EXPECT_EQ(editor.Text(), written);
        editor.cmdZapisz->click();
    });
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(storedText(QStringLiteral("Stopka główna")), vb::Variant(written));
    EXPECT_TRUE(errors.reports().empty()) << reported().join(u',').toStdString();
}

TEST_F(SloSwsdmTest, ANameChangeKeepsTheStoredTextAndAnulujChangesNothing)
{
    // A text from elsewhere, in a form the editor would write differently.
    const QString foreign = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title x}}\\f0 Stopka \\b obca\\b0\\par }");
    exec(QStringLiteral("INSERT INTO swsdm (Nazwa, Tresc) VALUES ('Obca', ?)"), {vb::Variant(foreign)});
    open();
    EXPECT_TRUE(w->txtTresc->toPlainText().contains(QStringLiteral("Stopka obca")));

    // Anuluj in the editor: nothing changes, nothing is enabled.
    clickEditor([](frmRichBox& editor) {
        editor.setText(QStringLiteral("{\\rtf1\\ansi inny\\par }"));
        editor.cmdAnuluj->click();
    });
    EXPECT_FALSE(w->cmdZapisz->isEnabled());

    nazwa()->setText(QStringLiteral("Obca druga"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(storedText(QStringLiteral("Obca druga")), vb::Variant(foreign));

    // A double-click opens the editor as the button does.
    const QPoint centre = w->txtTresc->viewport()->rect().center();
    inEditor(
        [&] {
            QMouseEvent dbl(QEvent::MouseButtonDblClick, centre, w->txtTresc->viewport()->mapToGlobal(centre),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w->txtTresc->viewport(), &dbl);
        },
        [](frmRichBox& editor) {
            editor.setText(QStringLiteral("{\\rtf1\\ansi nowa\\par }"));
            editor.cmdZapisz->click();
        });
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    EXPECT_TRUE(w->Zapisz());
    EXPECT_TRUE(storedText(QStringLiteral("Obca druga")).toString().contains(QLatin1String("nowa")));
}

TEST_F(SloSwsdmTest, AStoredTextThatIsNoRtfOpensAsItStands)
{
    exec(QStringLiteral("INSERT INTO swsdm (Nazwa, Tresc) VALUES ('Zwykła', 'zwykły tekst')"));
    open();
    EXPECT_EQ(w->txtTresc->toPlainText(), QStringLiteral("zwykły tekst"));
    clickEditor([](frmRichBox& editor) { editor.cmdAnuluj->click(); });
    nazwa()->setText(QStringLiteral("Zwykła stopka"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(storedText(QStringLiteral("Zwykła stopka")), vb::Variant(QStringLiteral("zwykły tekst")));
}

TEST_F(SloSwsdmTest, AReaderMayOpenTheEditorButNeverSave)
{
    exec(QStringLiteral("INSERT INTO swsdm (Nazwa, Tresc) VALUES ('Stopka', ?)"), {vb::Variant(sampleFooter())});
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, RightsView);
    open();
    EXPECT_FALSE(w->cmdNowy->isEnabled());
    clickEditor([](frmRichBox& editor) {
        editor.setText(QStringLiteral("{\\rtf1\\ansi zmieniona\\par }"));
        editor.cmdZapisz->click();
    });
    EXPECT_TRUE(w->txtTresc->toPlainText().contains(QStringLiteral("zmieniona")));
    EXPECT_FALSE(w->cmdZapisz->isEnabled());
    EXPECT_FALSE(w->Zapisz());
    EXPECT_EQ(storedText(QStringLiteral("Stopka")), vb::Variant(sampleFooter()));
}

} // namespace
} // namespace zz
