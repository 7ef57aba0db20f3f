// The document editor offscreen: its load and geometry, every kind's header layout, a
// register without kinds, the numbering and renumbering, the lines' rows and their deletion
// in a new document and in a correction, the close question, the rights test, the print box,
// the copy commands, and a register change during a correction.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/database/current_user.h"
#include "app/shell/program_settings.h"
#include "app/shell/report_print.h"
#include "app/shell/report_print_test_support.h"
#include "documents/document_layout.h"
#include "documents/document_loader.h"
#include "documents/line_grid.h"
#include "documents/windows/document_editor_test_fixture.h"
#include "stock/document_kinds.h"
#include "stock/register_record.h"

namespace documents::testing {
namespace {

class DocumentEditorTest : public DocumentWindowTest {
protected:
    void allKinds()
    {
        // The list is a series of kind codes, each ended by a semicolon. The register settings are
        // then read again, so editors opened afterwards offer every kind.
        exec(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;RW;ZW;PW;MP;MR;PL;P+;P-;' WHERE indrmg = 1"));
        zz::OdczytMgRejestr();
    }
    QString closeQuestion(const QString& kind, const QString& number)
    {
        // The question names the kind by the caption NazwaDokumentu returns and not by its code,
        // and prompts compares it whole.
        return QStringLiteral("Dokument: ") + zz::NazwaDokumentu(kind) + QStringLiteral(" Nr ") + number
               + QStringLiteral(" został zmieniony. Zapisać zmiany?");
    }
};

TEST_F(DocumentEditorTest, LoadsANewDocumentOfTheRegistersDefaultKindInASaneWindow)
{
    zz::dokMGDOK* e = openEditor();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dokument magazynowy [Nowy]"));
    EXPECT_EQ(e->Tag(), QStringLiteral("dokument"));
    QStringList kinds;
    for (const vb::Variant& k : e->cmbDok->keys())
        kinds << k.toString();
    // The fixture's register offers these six kinds in this order; ZW, PW, P+ and P- appear only
    // after allKinds.
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("PZ"), QStringLiteral("WZ"), QStringLiteral("RW"),
                                  QStringLiteral("MP"), QStringLiteral("MR"), QStringLiteral("PL")}));
    EXPECT_EQ(e->cmbDok->Text(), QStringLiteral("PZ - Przyjęcie z zewnątrz"));
    // No document is stored yet, so the first number is proposed, and the box cannot be edited in
    // a new document.
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
    EXPECT_FALSE(e->txtNumer->isEnabled());
    EXPECT_EQ(e->gridPoz->Cols(), 13);
    // Two rows: the caption row and one empty line row.
    EXPECT_EQ(e->gridPoz->Rows(), 2);
    EXPECT_FALSE(e->zmieniony());
    EXPECT_TRUE(e->cmdPozNowa->isEnabled());
    // The window: the designed size at least, every control inside it, Polish captions.
    EXPECT_GE(e->width(), 600);
    EXPECT_LE(e->width(), 1400);
    EXPECT_GE(e->height(), 380);
    EXPECT_LE(e->height(), 1000);
    for (QWidget* w : {static_cast<QWidget*>(e->cmbDok), static_cast<QWidget*>(e->tabPoz),
                       static_cast<QWidget*>(e->cmdZapisz), static_cast<QWidget*>(e->cmbIndwks),
                       static_cast<QWidget*>(e->txtRazNetto)}) {
        // Each control's origin is mapped into editor coordinates, and its whole rectangle must
        // lie inside the window.
        const QRect r(w->mapTo(e, QPoint(0, 0)), w->size());
        EXPECT_TRUE(e->rect().contains(r)) << w->objectName().toStdString();
    }
    EXPECT_EQ(e->tabPoz->tabText(0), QStringLiteral("Pozycje dokumentu "));
    EXPECT_EQ(e->tabPoz->tabText(1), QStringLiteral("Uwagi"));
    EXPECT_EQ(e->cmdZamknij->text(), QStringLiteral("Z&amknij"));
    EXPECT_EQ(e->cmdPozUsun->text(), QStringLiteral("&Usuń"));

    // The register's default kind, and the first kind when the default is not offered.
    exec(QStringLiteral("UPDATE swrmg SET StartDok = 'WZ' WHERE indrmg = 1"));
    e->RejestrChange();
    EXPECT_EQ(e->cmbDok->Value().toString(), QStringLiteral("WZ"));
    exec(QStringLiteral("UPDATE swrmg SET StartDok = 'ZW' WHERE indrmg = 1"));
    e->cmbDok->setValue(vb::Variant(QStringLiteral("MR")));
    // ZW is not offered, so the kind goes to the first offered kind, PZ, even though MR was
    // selected before.
    e->RejestrChange();
    EXPECT_EQ(e->cmbDok->Value().toString(), QStringLiteral("PZ"));
}

// Every caption of the line grid reads whole in the grid's own font ("Cena netto", not
// "Cena nett"), under the customer's shorter captions too; the hidden columns stay hidden.
TEST_F(DocumentEditorTest, TheLineGridsCaptionsReadWhole)
{
    struct CompanyGuard {
        // InstallCompany is cleared when the test ends, so later tests run with no company set.
        ~CompanyGuard() { zz::settings().InstallCompany.clear(); }
    } guard;
    // The empty company gives the standard captions, and the named one gives its own shorter
    // captions.
    for (const char* company : {"", "KELMORIN"}) {
        SCOPED_TRACE(company);
        zz::settings().InstallCompany = QString::fromLatin1(company);
        zz::dokMGDOK* e = openEditor();
        ui::FlexGrid* grid = e->gridPoz;
        const QHeaderView* header = grid->horizontalHeader();
        // The header draws a margin on each side of a caption, so the width needs twice the
        // style's margin.
        const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < grid->Cols(); ++c) {
            const QString caption = grid->TextMatrix(0, c);
            if (caption == KolIndpro || caption == KolSymbol) {
                // The Indpro and Symbol columns must be hidden or zero wide, although the copy
                // tests still read them through column().
                EXPECT_TRUE(grid->isColumnHidden(c) || grid->columnWidth(c) == 0) << caption.toStdString();
                continue;
            }
            // Column 0 ("L.p.") is the fixed band at the left.
            const int shown = c == 0 ? grid->verticalHeader()->width() : grid->columnWidth(c);
            EXPECT_GE(shown, header->fontMetrics().horizontalAdvance(caption) + margins) << caption.toStdString();
        }
        // Whatever the company, the price and value captions stay at columns 6 and 7 and match the
        // fixture's helpers.
        EXPECT_EQ(grid->TextMatrix(0, 6), kolumnaCeny());
        EXPECT_EQ(grid->TextMatrix(0, 7), kolumnaWartosci());
        // The window is discarded so the next company's captions are built by a fresh editor.
        zz::discardWindow(e);
    }
}

TEST_F(DocumentEditorTest, EveryKindIsLaidOutByTheOneTable)
{
    allKinds();
    // AutoMP is switched on so the MR kind shows its label; every other kind must hide it.
    setAutoMP(true);
    exec(QStringLiteral("DELETE FROM dbfir"));
    // One company row, whose name and address the company-sourced kinds put in the counterparty
    // box.
    exec(QStringLiteral("INSERT INTO dbfir (Nazwa, Kod, Miejscowosc, Ulica, Nrdomu) VALUES ('Żelazo', '00-950', "
                        "'Łódź', 'Długa', '7')"));
    zz::dokMGDOK* e = openEditor();
    for (const QString& kind : zz::documentKindCodes()) {
        SCOPED_TRACE(kind.toStdString());
        setKind(e, kind);
        const UkladRodzaju layout = ukladRodzaju(kind);
        EXPECT_EQ(e->labKontrahent->text(), layout.labKontrahent);
        // Kinds whose counterparty is a register or a department use the list. All others use the
        // text box and its button, which is enabled only for a contractor.
        const bool list = layout.zrodlo == ZrodloKontrahenta::Rejestry || layout.zrodlo == ZrodloKontrahenta::Dzialy;
        EXPECT_EQ(e->cmbKontrahent->isVisible(), list);
        EXPECT_EQ(e->txtNazkon->isVisible(), !list);
        EXPECT_EQ(e->cmdWpiszKon->isVisible(), !list);
        EXPECT_EQ(e->cmdWpiszKon->isEnabled(), layout.zrodlo == ZrodloKontrahenta::Kontrahent);
        EXPECT_EQ(e->labAutoMP->isVisible(), kind == QLatin1String("MR"));
        EXPECT_EQ(e->counterpartyId(), 0);
        EXPECT_TRUE(e->cmdPozNowa->isEnabled());
        QStringList entries;
        for (const vb::Variant& k : e->cmbKontrahent->keys())
            entries << k.toString();
        if (layout.zrodlo == ZrodloKontrahenta::Rejestry) {
            // The list of registers holds only Second, never the editor's own register.
            EXPECT_EQ(entries, QStringList{QString::number(Second)});
        }
        if (layout.zrodlo == ZrodloKontrahenta::Firma) {
            // A company-sourced kind fills the box with the register and company names on one line
            // and the address on the next.
            EXPECT_EQ(e->txtNazkon->toPlainText(),
                      QStringLiteral("Zedezaz: Magazyn główny - Żelazo\n00-950 Łódź Długa 7"));
        }
        if (layout.zrodlo == ZrodloKontrahenta::Kontrahent) {
            EXPECT_TRUE(e->txtNazkon->toPlainText().isEmpty());
        }
    }
}

// An empty kind list leaves the kind box empty and turns every line command off.
TEST_F(DocumentEditorTest, ARegisterWithoutKindsLeavesTheLineCommandsOff)
{
    exec(QStringLiteral("UPDATE swrmg SET Dokumenty = '' WHERE indrmg = 1"));
    zz::OdczytMgRejestr();
    zz::dokMGDOK* e = openEditor();
    EXPECT_EQ(e->cmbDok->ListCount(), 0);
    EXPECT_FALSE(e->cmdPozNowa->isEnabled());
    EXPECT_FALSE(e->cmdPozPopraw->isEnabled());
    EXPECT_FALSE(e->cmdPozUsun->isEnabled());
    e->cmdPozNowa_Click();
    // Clicking the disabled commands directly still opens no line editor, so the handlers check
    // for themselves as well.
    e->cmdPozPopraw_Click();
    EXPECT_FALSE(e->lineEditor());
    // Still off after the layout runs again.
    e->UstawRodzajDokumentu(QString());
    EXPECT_FALSE(e->cmdPozNowa->isEnabled());
}

TEST_F(DocumentEditorTest, NumberProposedByKindAndDateAndKeptInACorrection)
{
    // With PZ 1/2025 stored, the next PZ becomes 2/2025. WZ has its own series and starts at
    // 1/2025, an empty date gives no number, and 2026 starts again at 1.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));
    zz::dokMGDOK* e = openEditor();
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("2/2025"));
    setKind(e, QStringLiteral("WZ"));
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
    setDate(e, QDate());
    EXPECT_TRUE(e->txtNumer->text().isEmpty());
    setDate(e, QDate(2026, 1, 2));
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2026"));

    // A correction keeps its number on leaving the date, and a kind change proposes one.
    const std::optional<DokumentMagazynowy> stored = wczytajDokument(db(), Main, QStringLiteral("PZ"), QStringLiteral("1/2025"));
    ASSERT_TRUE(stored);
    e->wpiszDokument(*stored);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dokument magazynowy [Poprawa]"));
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
    // In a correction the kind box is disabled, so setKind below goes past what a user could do.
    EXPECT_FALSE(e->cmbDok->isEnabled()) << "a stored document keeps its kind";
    setDate(e, QDate(2025, 3, 20));
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
    setKind(e, QStringLiteral("WZ"));
    // A kind change in a correction proposes a number. WZ's proposal is 1/2025 because no WZ is
    // stored, while PZ's is 2/2025 because 1/2025 is taken.
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
    EXPECT_EQ(e->gridPoz->Rows(), 2);
    setKind(e, QStringLiteral("PZ"));
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("2/2025"));
}

TEST_F(DocumentEditorTest, TheNumberFollowsTheDateTypedAndAgainAfterACorrectedDate)
{
    zz::dokMGDOK* e = openEditor();
    e->activateWindow();
    // The window has to be active for the focus moves below to produce real focus-out events.
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    ASSERT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
    QLineEdit* date = e->txtData->textBox();
    // The user types a date into the box and goes on to the next box.
    const auto typeDate = [&](const QString& text) {
        // The old text is deleted, the new text typed, and focus moved on; leaving the box is what
        // commits the date and proposes the number.
        date->setFocus(Qt::TabFocusReason);
        date->selectAll();
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClicks(date, text);
        e->txtPodstawa->setFocus(Qt::TabFocusReason);
    };
    typeDate(QStringLiteral("15.01.2026"));
    EXPECT_EQ(e->txtData->Text(), QStringLiteral("15.01.2026"));
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2026")) << "the date just typed, not the one before";

    // A mistyped date is refused and the user stays in the box; once corrected, the number
    // is proposed for it.
    prompts.expectMessageStartingWith(QStringLiteral("Błędna data."), ui::vbOK);
    typeDate(QStringLiteral("32.13.2027"));
    EXPECT_TRUE(date->hasFocus());
    typeDate(QStringLiteral("02.02.2027"));
    EXPECT_TRUE(e->txtPodstawa->hasFocus());
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2027"));

    // An emptied date empties the number.
    typeDate(QString());
    EXPECT_TRUE(e->txtNumer->text().isEmpty());
}

TEST_F(DocumentEditorTest, TheNumberBoxShowsTheRegistersLongestNumber)
{
    // Monthly numbering with a four-digit year; useRegister makes the editor read the new
    // settings.
    exec(QStringLiteral("UPDATE swrmg SET NumMiesieczna = True, NumSzablon = 'Numer/Miesiąc/Rok[4]' WHERE indrmg = 1"));
    useRegister(Main);
    zz::dokMGDOK* e = openEditor();
    // The layout is run now so the number box has its final width before it is measured.
    e->layout()->activate();
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/03/2025"));
    const int needed = e->txtNumer->fontMetrics().horizontalAdvance(QStringLiteral("999999/12/2099"));
    // The box must fit the widest number the template allows: six nines, month 12 and year 2099.
    EXPECT_GT(e->txtNumer->width(), needed);
    EXPECT_LE(e->width(), e->screen()->availableGeometry().width());
    // Three cases with a limit of 20: fields (true, false, true) with the template give its widest
    // form, while (true, true, false) and all false give 20 zeros.
    EXPECT_EQ(documents::najdluzszyNumer({true, false, true, QStringLiteral("Numer/Miesiąc/Rok[2]")}, 20),
              QStringLiteral("999999/12/99"));
    EXPECT_EQ(documents::najdluzszyNumer({true, true, false, QStringLiteral("Numer/Rok[4]")}, 20), QString(20, u'0'))
        << "a number the user may type";
    EXPECT_EQ(documents::najdluzszyNumer({false, false, false, QString()}, 20), QString(20, u'0'));
}

TEST_F(DocumentEditorTest, LinesTakeTheirRowsAndADeletedLineIsRemovedOrZeroed)
{
    zz::dokMGDOK* e = openEditor();
    pickContractor(e, Supplier);
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    // Three lines add up to 20.5: 4 × 2.5 = 10, 10 × 0.35 = 3.5 and 1 × 7 = 7.
    receiptLine(l, Screw, 4, 2.5);
    EXPECT_EQ(e->gridPoz->Rows(), 2);
    receiptLine(l, Nut, 10, 0.35);
    EXPECT_EQ(e->gridPoz->Rows(), 3);
    receiptLine(l, Screw, 1, 7);
    EXPECT_EQ(column(e, QStringLiteral("L.p.")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(column(e, QStringLiteral("Korekta")), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(e->txtRazNetto->Value().toDouble(), 20.5);
    EXPECT_TRUE(e->zmieniony());

    e->gridPoz->setRow(2);
    e->cmdPozUsun_Click();
    EXPECT_EQ(column(e, QStringLiteral("L.p.")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column(e, QStringLiteral("Nazwa towaru")),
              (QStringList{QStringLiteral("Śruba M8"), QStringLiteral("Śruba M8")}));
    EXPECT_EQ(e->txtRazNetto->Value().toDouble(), 17);

    // The close question names the kind by its caption; Cancel keeps the window.
    prompts.expectMessage(closeQuestion(QStringLiteral("PZ"), QStringLiteral("1/2025")), ui::vbCancel,
                          ui::vbQuestion | ui::vbYesNoCancel);
    // Cancel keeps the window open, and close() returns false.
    EXPECT_FALSE(e->close());
    // The guard turns null once the window is deleted, which happens only after the deferred
    // delete below is run.
    QPointer<zz::dokMGDOK> guard(e);
    prompts.expectMessage(closeQuestion(QStringLiteral("PZ"), QStringLiteral("1/2025")), ui::vbNo);
    EXPECT_TRUE(e->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // No closes without saving, so mgdok stays empty.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok")), 0);
}

TEST_F(DocumentEditorTest, ACorrectionKeepsADeletedLineAtZeroAndClosesWithoutAQuestion)
{
    // The net total is 4 × 2 + 10 × 0.5 = 13.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2), line(Nut, 10, 0.5)}));
    const std::optional<DokumentMagazynowy> stored = wczytajDokument(db(), Main, QStringLiteral("PZ"), QStringLiteral("1/2025"));
    ASSERT_TRUE(stored);
    zz::dokMGDOK* e = openEditor();
    e->wpiszDokument(*stored);
    EXPECT_FALSE(e->zmieniony());
    EXPECT_EQ(e->txtNazkon->toPlainText(), QStringLiteral("Hurtownia Bolt\n00-001 Warszawa Prosta 1"));
    EXPECT_EQ(e->txtRazNetto->Value().toDouble(), 13);
    e->gridPoz->setRow(1);
    // In a correction a deleted stored line stays in place at quantity 0, so the total drops to 5.
    e->cmdPozUsun_Click();
    EXPECT_EQ(column(e, QStringLiteral("Ilość")), (QStringList{QStringLiteral("0"), QStringLiteral("10")}));
    EXPECT_EQ(e->txtRazNetto->Value().toDouble(), 5);
    // Zeroing a stored line leaves the document unchanged, so close asks nothing.
    EXPECT_FALSE(e->zmieniony());
    // Unchanged by the deletion: closing asks nothing.
    EXPECT_TRUE(e->close());

    // The contractor picker merely opened makes the document changed.
    e = openEditor();
    e->wpiszDokument(*stored);
    // The stub stands for the contractor picker, an empty widget found by its object name.
    zz::registerWindowMaker(QStringLiteral("dajSWKON"), [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("dajSWKON"));
        return w;
    });
    e->cmdWpiszKon->click();
    EXPECT_TRUE(e->zmieniony());
    prompts.expectMessage(closeQuestion(QStringLiteral("PZ"), QStringLiteral("1/2025")), ui::vbNo);
    EXPECT_TRUE(e->close());
    // Closing the editor also closes the picker it opened.
    EXPECT_FALSE(zz::findLoadedWindow(QStringLiteral("dajSWKON")));
}

TEST_F(DocumentEditorTest, ARegisterChangeDuringACorrectionStartsANewDocument)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));
    const std::optional<DokumentMagazynowy> stored = wczytajDokument(db(), Main, QStringLiteral("PZ"), QStringLiteral("1/2025"));
    zz::dokMGDOK* e = openEditor();
    e->wpiszDokument(*stored);
    useRegister(Second);
    // Changing the register during a correction drops the correction. A new document of the second
    // register starts with its first number and no lines, and it is not marked changed.
    e->RejestrChange();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dokument magazynowy [Nowy]"));
    EXPECT_TRUE(e->cmbDok->isEnabled());
    EXPECT_FALSE(e->dokument().isCorrection());
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
    EXPECT_EQ(e->gridPoz->Rows(), 2);
    EXPECT_TRUE(e->dokument().lines.empty());
    EXPECT_FALSE(e->zmieniony());
}

TEST_F(DocumentEditorTest, AReadOnlyUserAddsNoLinesAndSavesNothing)
{
    zz::dokMGDOK* e = openEditor();
    pickContractor(e, Supplier);
    receiptLine(newLine(e), Screw, 1, 1);
    // The user is switched to view-only rights while a line editor is still open.
    zz::setCurrentUser(QStringLiteral("GO"), QStringLiteral("Gość"), false, zz::RightsView);
    // The refusal is queued before the open line editor is closed.
    prompts.expectMessage(stock::BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    e->lineEditor()->close();
    e->cmdPozNowa_Click();
    EXPECT_FALSE(e->lineEditor());
    prompts.expectMessage(stock::BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    // Saving is refused with the same message, and nothing is stored.
    EXPECT_FALSE(e->ZapiszDokument());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok")), 0);
    prompts.expectMessage(closeQuestion(QStringLiteral("PZ"), QStringLiteral("1/2025")), ui::vbNo);
    e->close();
}

TEST_F(DocumentEditorTest, PrintBoxAndCopyCommandsOnlyWhenTheirWindowsAreKnown)
{
    // Only the editor known: the pickers' makers are registered with it at start-up.
    zz::resetWindowMakers();
    zz::registerWindowMaker(QStringLiteral("dokMGDOK"), [] { return new zz::dokMGDOK; });
    zz::dokMGDOK* e = openEditor();
    EXPECT_FALSE(e->cbDrukuj->isEnabled());
    EXPECT_FALSE(e->cmdWczytaj->isEnabled());
    EXPECT_FALSE(e->cmdWczytMenu->isEnabled());
    e->cmdWczytaj_Click();
    EXPECT_FALSE(zz::findLoadedWindow(QStringLiteral("dajMGDOK")));
    e->close();

    zz::testing::RecordingPrinter printer;
    // The print box needs a report printer as well; the old printer is saved to put back at the
    // end.
    zz::ReportPrinter* before = zz::setReportPrinter(&printer);
    zz::registerWindowMaker(QStringLiteral("dajMGDOK"), [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("dajMGDOK"));
        return w;
    });
    e = openEditor();
    EXPECT_TRUE(e->cbDrukuj->isEnabled());
    EXPECT_TRUE(e->cmdWczytaj->isEnabled());
    EXPECT_TRUE(e->mnuDokMagazyn->isEnabled());
    // The sale and order pickers are still unknown, so their menu entries stay off while the stock
    // one is on.
    EXPECT_FALSE(e->mnuDokFaktura->isEnabled());
    EXPECT_FALSE(e->mnuDokZamow->isEnabled());
    e->cmdWczytaj_Click();
    EXPECT_TRUE(zz::findLoadedWindow(QStringLiteral("dajMGDOK")));
    e->close();
    zz::setReportPrinter(before);
}

TEST_F(DocumentEditorTest, InsertOpensTheDictionariesAndCtrlEnterSaves)
{
    QStringList opened;
    for (const QString& name : {QStringLiteral("sloSWSDM"), QStringLiteral("sloSWWKS")})
        zz::registerWindowMaker(name, [name, &opened] {
            opened << name;
            auto* w = new QWidget;
            w->setObjectName(name);
            QTimer::singleShot(0, w, &QWidget::close);
            return w;
        });
    zz::dokMGDOK* e = openEditor();
    // Insert in the dictionary's combo box opens that dictionary's window, recorded here by name.
    QTest::keyClick(e->cmbIndsdm->comboBox(), Qt::Key_Insert);
    EXPECT_EQ(opened, QStringList{QStringLiteral("sloSWSDM")});
    pickContractor(e, Supplier);
    zz::dokMGPOZ* l = newLine(e);
    QTest::keyClick(l->cmbIndwks->comboBox(), Qt::Key_Insert);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("sloSWSDM"), QStringLiteral("sloSWWKS")}));
    receiptLine(l, Screw, 1, 2);

    // Enter with Shift, or with Shift and Ctrl, does nothing; Ctrl+Enter saves and closes.
    QTest::keyClick(e->txtPodstawa, Qt::Key_Return, Qt::ShiftModifier);
    // Shift+Enter and Shift+Ctrl+Enter leave the table empty; only Ctrl+Enter alone saves.
    QTest::keyClick(e->txtPodstawa, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok")), 0);
    QPointer<zz::dokMGDOK> guard(e);
    QTest::keyClick(e->txtPodstawa, Qt::Key_Return, Qt::ControlModifier);
    // Saving also closes the editor, which is deleted once the deferred delete is run.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok")), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(DocumentEditorTest, ADatabaseChangeStartsANewDocumentOfTheRegister)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));
    const std::optional<DokumentMagazynowy> stored = wczytajDokument(db(), Main, QStringLiteral("PZ"), QStringLiteral("1/2025"));
    zz::dokMGDOK* e = openEditor();
    e->wpiszDokument(*stored);
    // A database change drops the correction. A new document gets 2/2025 because 1/2025 is stored,
    // and the window stays open.
    e->BaseChange();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dokument magazynowy [Nowy]"));
    EXPECT_EQ(e->txtNumer->text(), QStringLiteral("2/2025"));
    EXPECT_TRUE(e->dokument().lines.empty());
    EXPECT_TRUE(e->isVisible());
}

} // namespace
} // namespace documents::testing
