// The export dialog offscreen over a test database: the proposed file, the format's
// extension, the recipient preselection, OK through a stand-in report run (the record it
// receives, the mail, the remembered choices) and a failing run that changes nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "platform/dao/database.h"
#include "platform/mail/recording_mail_client.h"
#include "reports/engine/windows/rap_export.h"
#include "reports/engine/windows/rap_exppar.h"

namespace zz::testing {
namespace {

class RapExportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usePrivateRegistry();
        openDatabase();
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        settings().FolderRaport = dir.filePath(QStringLiteral("raporty"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Hurtownie')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko, Email) VALUES "
                                        "(1, 'A', 'Alfa', 1, NULL), (2, 'B', 'Beta', 1, 'beta@firma.pl')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swpko (Indkon, Imie, Nazwisko, Email) VALUES "
                                        "(1, 'Jan', 'Bez', NULL), (1, 'Ewa', 'Lis', 'ewa@alfa.pl')"));
    }
    report::ExportOptions record;
};

TEST_F(RapExportTest, ProposedFileFormatExtensionAndRecipient)
{
    BaseParRead(BaseDb(), QStringLiteral("rapADExpPlik"), QStringLiteral("Raport"));
    BaseParSave(BaseDb(), QStringLiteral("rapADExpPlik"), QStringLiteral("WZ Nr 12/2024"));
    RepReportKeySave(QStringLiteral("Eksport"), QStringLiteral("Format"), QStringLiteral("22"));
    rapExport dialog(record, [](bool) { return true; });
    EXPECT_EQ(dialog.txtPlik->Text(), dir.filePath(QStringLiteral("raporty/WZ Nr 12-2024.xls")));
    EXPECT_EQ(dialog.defaultName(), QStringLiteral("WZ Nr 12-2024"));
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(14)));
    EXPECT_TRUE(dialog.txtPlik->Text().endsWith(QStringLiteral("/WZ Nr 12-2024.doc")));
    EXPECT_FALSE(dialog.cmdParametry->isEnabled());
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(5)));
    EXPECT_TRUE(dialog.cmdParametry->isEnabled());

    EXPECT_TRUE(dialog.cmbAdresat->Value().isNull());
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 0);
    EXPECT_TRUE(dialog.cmbAdresat->Value().isNull());
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 1); // no address: the second person's
    EXPECT_EQ(dialog.cmbAdresat->Value().toString(), QStringLiteral("ewa@alfa.pl"));
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 2);
    EXPECT_EQ(dialog.cmbAdresat->Value().toString(), QStringLiteral("beta@firma.pl"));
}

TEST_F(RapExportTest, OkRunsTheExportMailsAndRemembers)
{
    mail::RecordingMailClient client;
    mail::ScopedMailClient scope(&client);
    settings().MailMode = QStringLiteral("0");
    report::ExportOptions seen;
    bool logo = true;
    rapExport dialog(record, [&](bool withoutLogo) {
        seen = record;
        logo = withoutLogo;
        return true;
    });
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(5)));
    dialog.openParameters(false);
    ASSERT_NE(dialog.parametersWindow(), nullptr);
    dialog.parametersWindow()->txtSeparator->setText(QStringLiteral(";"));
    dialog.parametersWindow()->cmdOK->click();
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(7))); // the window is still open
    dialog.cbMail->setChecked(true);
    dialog.cbBezLogo->setChecked(true);
    dialog.ExpUstawEmail(QStringLiteral("swkon"), 2);
    const QString path = dialog.txtPlik->Text();
    ScriptedPrompts prompts;
    prompts.expectMessageStartingWith(QStringLiteral("Folder: "), ui::vbYes);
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
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Format")), QStringLiteral("7"));
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Logo")), QStringLiteral("1"));
}

TEST_F(RapExportTest, AFailedRunRemembersNothing)
{
    rapExport dialog(record, [](bool) { return false; });
    dialog.cmbFormat->setValue(vb::Variant(std::int32_t(5)));
    ScriptedPrompts prompts;
    prompts.expectMessageStartingWith(QStringLiteral("Folder: "), ui::vbYes);
    EXPECT_FALSE(dialog.exportNow());
    EXPECT_TRUE(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Format")).isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
}

} // namespace
} // namespace zz::testing
