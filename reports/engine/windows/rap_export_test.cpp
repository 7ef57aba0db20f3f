// The export dialog offscreen over a test database: the proposed file (the document's or the
// list's name, the documents folder at first), the format's extension and list, the
// recipient preselection, OK through a stand-in report run (the record it receives, the mail,
// the remembered choices, the word on where it wrote), a failing run that changes nothing,
// and the parameters window cancelled by Esc, its close box or Anuluj.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "platform/dao/database.h"
#include "platform/mail/recording_mail_client.h"
#include "reports/engine/export_file_check.h"
#include "reports/engine/windows/rap_export.h"
#include "reports/engine/windows/rap_exppar.h"

namespace zz::testing {
namespace {

// Each test starts from a private registry and an open test database, with user AD as the current
// admin and the report folder under the fixture's `dir`. There is one contractor group and two
// contractors: Alfa (1) has no email and two contact persons, only the second of whom has an
// address; Beta (2) has its own address.
class RapExportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The remembered export choices are read from this registry. They start empty in every
        // test, which is what AFailedRunRemembersNothing relies on when it checks that Format is
        // still empty.
        usePrivateRegistry();
        openDatabase();
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        // The proposed file lands in this folder. Clearing it, as the list test does, makes the
        // dialog propose the documents folder instead.
        settings().FolderRaport = dir.filePath(QStringLiteral("raporty"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Hurtownie')"));
        // Contractor 1 without an email and contractor 2 with one exercise the two branches of
        // ExpUstawEmail.
        BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko, Email) VALUES "
                                        "(1, 'A', 'Alfa', 1, NULL), (2, 'B', 'Beta', 1, 'beta@firma.pl')"));
        // Both persons belong to contractor 1. The first has a NULL email, so the recipient chosen
        // for contractor 1 must skip him.
        BaseDb().Execute(QStringLiteral("INSERT INTO swpko (Indkon, Imie, Nazwisko, Email) VALUES "
                                        "(1, 'Jan', 'Bez', NULL), (1, 'Ewa', 'Lis', 'ewa@alfa.pl')"));
    }
    report::ExportOptions record;
    // Used with group DOKMG, this caption makes exportDefaultName take the stored document number
    // rather than the caption.
    const QString Document = QStringLiteral("Drukuj - Dokument magazynowy");
};

TEST_F(RapExportTest, ProposedFileFormatExtensionAndRecipient)
{
    // The parameter is read once with its default "Raport", then the last printed document's
    // number is stored under it. Its "/" turns into "-" in the proposed name.
    BaseParRead(BaseDb(), QStringLiteral("rapADExpPlik"), QStringLiteral("Raport"));
    BaseParSave(BaseDb(), QStringLiteral("rapADExpPlik"), QStringLiteral("WZ Nr 12/2024"));
    // A remembered format of 22 makes the dialog start on that format, which shows here as the
    // ".xls" extension.
    RepReportKeySave(QStringLiteral("Eksport"), QStringLiteral("Format"), QStringLiteral("22"));
    rapExport dialog(record, [](bool) { return true; }, exportDefaultName(QStringLiteral("DOKMG"), Document));
    // The folder comes from FolderRaport and the extension from the remembered format. "WZ Nr
    // 12/2024" becomes "WZ Nr 12-2024".
    EXPECT_EQ(dialog.txtPlik->Text(), dir.filePath(QStringLiteral("raporty/WZ Nr 12-2024.xls")));
    EXPECT_EQ(dialog.defaultName(), QStringLiteral("WZ Nr 12-2024"));
    // Changing the format swaps only the extension and keeps the name: code 14 gives ".doc" and
    // leaves Parametry disabled, while code 5 enables it.
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(14)));
    EXPECT_TRUE(dialog.txtPlik->Text().endsWith(QStringLiteral("/WZ Nr 12-2024.doc")));
    EXPECT_FALSE(dialog.cmdParametry->isEnabled());
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(5)));
    EXPECT_TRUE(dialog.cmdParametry->isEnabled());

    // Index 0 picks no contractor, so the recipient stays empty.
    EXPECT_TRUE(dialog.cmbAdresat->Value().isNull());
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 0);
    EXPECT_TRUE(dialog.cmbAdresat->Value().isNull());
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 1); // no address: the second person's
    EXPECT_EQ(dialog.cmbAdresat->Value().toString(), QStringLiteral("ewa@alfa.pl"));
    // Contractor 2 has its own address, so no contact person is consulted.
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 2);
    EXPECT_EQ(dialog.cmbAdresat->Value().toString(), QStringLiteral("beta@firma.pl"));
}

// The whole OK path is checked against the record the run receives: the format, the separator kept
// from the hidden parameters window, the file, the mail with the file attached, and the choices
// stored in the registry.
TEST_F(RapExportTest, OkRunsTheExportMailsAndRemembers)
{
    mail::RecordingMailClient client;
    // For this scope the mail goes to the recording client, which keeps each sent message for
    // inspection instead of delivering it.
    mail::ScopedMailClient scope(&client);
    settings().MailMode = QStringLiteral("0");
    report::ExportOptions seen;
    bool logo = true;
    rapExport dialog(
        record,
        [&](bool withoutLogo) {
            // The record is copied at call time, since the dialog fills it just before the run.
            seen = record;
            // The run receives the state of cbBezLogo, which is checked below, so withoutLogo must
            // come back true.
            logo = withoutLogo;
            return true;
        },
        exportDefaultName(QStringLiteral("DOKMG"), Document));
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(5)));
    // Pressing OK only hides the parameters window. Its ";" therefore still reaches the record
    // after the format changes to 7.
    dialog.openParameters(false);
    ASSERT_NE(dialog.parametersWindow(), nullptr);
    dialog.parametersWindow()->txtSeparator->setText(QStringLiteral(";"));
    dialog.parametersWindow()->cmdOK->click();
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(7))); // the window is still open
    dialog.cbMail->setChecked(true);
    dialog.cbBezLogo->setChecked(true);
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 2);
    const QString path = dialog.txtPlik->Text();
    // The prompt beginning "Folder: " is answered Yes. The information box must then name exactly
    // the file that was proposed.
    ScriptedPrompts prompts;
    prompts.expectMessageStartingWith(QStringLiteral("Folder: "), ui::vbYes);
    prompts.expectMessage(QStringLiteral("Raport zapisano w pliku: ") + path, ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(dialog.exportNow());
    EXPECT_EQ(seen.FormatType, 7);
    EXPECT_EQ(seen.CharFieldDelimiter, QStringLiteral(";"));
    EXPECT_EQ(seen.DiskFileName, path);
    EXPECT_EQ(seen.DestinationType, 1);
    EXPECT_TRUE(logo);
    ASSERT_EQ(client.sent().size(), 1);
    EXPECT_EQ(client.sent()[0].message.recipient, QStringLiteral("beta@firma.pl"));
    EXPECT_EQ(client.sent()[0].message.attachments, QStringList{path});
    EXPECT_EQ(client.sent()[0].message.subject, QStringLiteral("Raport"));
    // A successful run stores the format code and the logo choice.
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Format")), QStringLiteral("7"));
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Logo")), QStringLiteral("1"));
}

// A run returning false must leave the registry untouched and the dialog still shown.
TEST_F(RapExportTest, AFailedRunRemembersNothing)
{
    rapExport dialog(record, [](bool) { return false; }, QStringLiteral("Kontrahenci"));
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(5)));
    ScriptedPrompts prompts;
    prompts.expectMessageStartingWith(QStringLiteral("Folder: "), ui::vbYes);
    EXPECT_FALSE(dialog.exportNow());
    // The registry is private to the test, so an empty value proves nothing was written.
    EXPECT_TRUE(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Format")).isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
}

// A list or a menu report proposes its own name, not the document printed last, and the
// first export of a user proposes the documents folder, not the program's hidden working
// folder.
TEST_F(RapExportTest, AListProposesItsCaptionInTheDocumentsFolderAtFirst)
{
    // Group DOKMG takes the stored document number even with a list caption. The cases below show
    // other groups taking their own caption instead.
    BaseParRead(BaseDb(), QStringLiteral("rapADExpPlik"), QStringLiteral("Raport"));
    BaseParSave(BaseDb(), QStringLiteral("rapADExpPlik"), QStringLiteral("PZ Nr 3/2025"));
    EXPECT_EQ(exportDefaultName(QStringLiteral("DOKMG"), QStringLiteral("Wydruk - Kartoteka dokumentów magazynowych")),
              QStringLiteral("PZ Nr 3-2025"));
    // Only the first "X - " prefix of the caption is dropped. For example, "Raport - Obroty wg
    // towarów - analitycznie" keeps "Obroty wg towarów - analitycznie". A "/" becomes "-", and an
    // empty caption gives "Raport".
    const struct {
        const char* group;
        const char* caption;
        const char* name;
    } cases[] = {
        {"MGDOK", "Wydruk - Kartoteka dokumentów magazynowych", "Kartoteka dokumentów magazynowych"},
        {"WIKON", "Wydruk - Kontrahenci", "Kontrahenci"},
        {"MGPOZ", "Drukuj - Pozycje dokumentów magazynowych", "Pozycje dokumentów magazynowych"},
        {"MGPRO", "Raport - Obroty wg towarów - analitycznie", "Obroty wg towarów - analitycznie"},
        {"MGASP", "Wydruk - Arkusz spisowy 1/2025", "Arkusz spisowy 1-2025"},
        {"SWKON", "", "Raport"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportDefaultName(QString::fromLatin1(c.group), QString::fromUtf8(c.caption)), QString::fromUtf8(c.name))
            << c.caption;

    // With no report folder set, the documents location is proposed. The fresh registry has no
    // remembered format, so the extension is ".pdf".
    settings().FolderRaport.clear();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    rapExport dialog(record, [](bool) { return true; }, QStringLiteral("Kontrahenci"));
    EXPECT_EQ(dialog.txtPlik->Text(), documents + QStringLiteral("/Kontrahenci.pdf"));
    EXPECT_EQ(dialog.defaultName(), QStringLiteral("Kontrahenci"));
}

// The format list drops below its box, so the click that opens it cannot already pick the
// entry under the pointer.
TEST_F(RapExportTest, TheFormatListOpensBelowItsBox)
{
    // Index 6 lies well down the list, so a popup centred on the current entry would start above
    // the box and fail the check.
    rapExport dialog(record, [](bool) { return true; }, QStringLiteral("Raport"));
    dialog.show();
    QComboBox* box = dialog.cmbFormat->comboBox();
    box->setCurrentIndex(6);
    QStyleOptionComboBox option;
    option.initFrom(box);
    // SH_ComboBox_Popup being 0 means the style does not place the popup over the current item.
    // The popup therefore drops below the box.
    EXPECT_EQ(box->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, box), 0);
    box->showPopup();
    QWidget* popup = box->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // One pixel of slack is allowed for the boundary between the box and the popup.
    EXPECT_GE(popup->geometry().top(), box->mapToGlobal(QPoint(0, box->height())).y() - 1)
        << "the list opens under the box";
    box->hidePopup();
}

// Esc and the close box of the parameters window act as its Anuluj: the window goes and the
// export takes the defaults, not the values left in it.
TEST_F(RapExportTest, EscAndTheCloseBoxOfTheParametersCancelThem)
{
    // Each way uses a fresh dialog, so a window left over from one way cannot affect the next.
    for (const char* way : {"Esc", "close box", "Anuluj"}) {
        SCOPED_TRACE(way);
        rapExport dialog(record, [](bool) { return true; }, QStringLiteral("Raport"));
        dialog.cmbFormat->setValue(vb::Variant(std::int32_t(5)));
        dialog.openParameters(false);
        // QPointer turns null once the deferred deletion has run, which is what the check at the
        // end of each way looks for.
        QPointer<rapExppar> window = dialog.parametersWindow();
        ASSERT_NE(window, nullptr);
        window->txtSeparator->setText(QStringLiteral(";"));
        if (QByteArray(way) == "Esc")
            QTest::keyClick(window, Qt::Key_Escape);
        else if (QByteArray(way) == "close box")
            window->close();
        else
            window->cmdAnuluj->click();
        // The dialog must drop the window at once. The window raises rejected() before its
        // deletion is carried out.
        EXPECT_EQ(dialog.parametersWindow(), nullptr);
        // With no parameters window, format 5 takes the default separator "," rather than the ";"
        // typed into the cancelled window.
        dialog.UstawOpcjeEksportu(5);
        EXPECT_EQ(record.CharFieldDelimiter, QStringLiteral(","));
        // reject() only schedules the deletion. The pending deferred deletes are run here so that
        // the window is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "unloaded";
    }
}

} // namespace
} // namespace zz::testing
