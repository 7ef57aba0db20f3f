// The company-data window driven offscreen over a database of the suite: what it writes
// into dbfir and dbpar, the logo kept as the file's bytes, and a user who may only read.
#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "admin/windows/admin_test_support.h"
#include "admin/windows/dlg_baza_firma.h"
#include "app/database/database_parameters.h"
#include "app/database/logo_file.h"
#include "app/shell/program_info.h"
#include "controls/zan_combo.h"
#include "platform/ui/prompt_constants.h"

namespace zz::testing {
namespace {

// Adds to AdminTest the open-file title of the logo dialog, a maker of test pictures and readers
// for file bytes and for the stored Logo column.
class CompanyWindow : public AdminTest {
protected:
    // The title WczytajLogo gives its open-file request, passed to prompts.expectOpenFile with the
    // file to answer.
    QString logoTitle() const { return QStringLiteral("Wskaż plik logo ") + programTitle(); }

    // Saves a solid BMP of width × width/2 pixels under the test root, the 2:1 shape the window
    // asks for; width 120 gives 120 × 60.
    QString writePicture(const QString& fileName, int width) const
    {
        QImage image(width, width / 2, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString file = root.filePath(fileName);
        EXPECT_TRUE(image.save(file, "BMP"));
        return file;
    }

    // Empty when the file cannot be opened, so a missing file never matches a real picture's
    // bytes.
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QByteArray storedLogo() const { return readValue(QStringLiteral("SELECT Logo FROM dbfir")).toBytes(); }
};

// Starts from an empty dbfir, so the first save must add the row.
TEST_F(CompanyWindow, FirstSaveAddsTheRowWithNullsAndTheEmptyDocumentKind)
{
    BaseDb().Execute(QStringLiteral("DELETE FROM dbfir"));
    dlgBazaFirma w;
    EXPECT_TRUE(w.obFirma->isChecked());
    EXPECT_EQ(w.labNazwa->text(), QStringLiteral("Pełna nazwa firmy"));
    // Apply is disabled right after loading, even though loading filled the boxes.
    EXPECT_FALSE(w.cmdZastosuj->isEnabled());

    w.txtNazwa->setPlainText(QStringLiteral("Zakład 'Łąka' \"Ż\""));
    w.textBoxes.value(QStringLiteral("NIP"))->setText(QStringLiteral("123-45-67-890"));
    w.textBoxes.value(QStringLiteral("Miejscowosc"))->setText(QStringLiteral("Łódź"));
    // A text edit alone enables Apply.
    EXPECT_TRUE(w.cmdZastosuj->isEnabled());
    // "(brak)" must end up as an empty string, not NULL, in DokRodzaj.
    w.cmbDokRodzaj->setText(QStringLiteral("(brak)"));
    // 300 characters are typed so that the 255 kept in dbpar show the limit.
    w.txtSygnatura->setPlainText(QString(300, QLatin1Char('s')));
    ASSERT_TRUE(w.Zapisz());
    EXPECT_FALSE(w.cmdZastosuj->isEnabled());

    EXPECT_EQ(readValue(QStringLiteral("SELECT COUNT(*) FROM dbfir")).toLong(), 1);
    EXPECT_EQ(readValue(QStringLiteral("SELECT Nazwa FROM dbfir")).toString(), QStringLiteral("Zakład 'Łąka' \"Ż\""));
    EXPECT_EQ(readValue(QStringLiteral("SELECT NIP FROM dbfir")).toString(), QStringLiteral("123-45-67-890"));
    // Boxes left empty are stored as NULL, as is the unset tax office.
    EXPECT_TRUE(readValue(QStringLiteral("SELECT Regon FROM dbfir")).isNull());
    EXPECT_TRUE(readValue(QStringLiteral("SELECT Poczta FROM dbfir")).isNull());
    EXPECT_TRUE(readValue(QStringLiteral("SELECT Indusk FROM dbfir")).isNull());
    const vb::Variant kind = readValue(QStringLiteral("SELECT DokRodzaj FROM dbfir"));
    EXPECT_FALSE(kind.isNull());
    EXPECT_EQ(kind.toString(), QString());
    // The company option was left on, so OsobaFizyczna is false.
    EXPECT_FALSE(readValue(QStringLiteral("SELECT OsobaFizyczna FROM dbfir")).toBool());
    EXPECT_EQ(readValue(QStringLiteral("SELECT Wartosc FROM dbpar WHERE Indpar = 'SYGOPLATY'")).toString(),
              QString(255, QLatin1Char('s')));

    // A person's data kept when switched to a company; the second save edits the one row.
    dlgBazaFirma again;
    EXPECT_EQ(again.txtNazwa->toPlainText(), QStringLiteral("Zakład 'Łąka' \"Ż\""));
    // click() emits clicked, which runs UstawOsobaFirma and changed() as a user's click would.
    again.obOsoba->click();
    EXPECT_EQ(again.labNazwa->text(), QStringLiteral("Nazwisko, pierwsze imię"));
    EXPECT_EQ(again.tabDane->tabText(1), QStringLiteral("Adres zamieszkania"));
    again.textBoxes.value(QStringLiteral("PESEL"))->setText(QStringLiteral("80010112345"));
    again.cmbDokRodzaj->setValue(vb::Variant(QStringLiteral("Paszport")));
    // Switching back disables the person fields without clearing them, so PESEL and the passport
    // are still saved.
    again.obFirma->click();
    EXPECT_FALSE(again.textBoxes.value(QStringLiteral("PESEL"))->isEnabled());
    ASSERT_TRUE(again.Zapisz());
    EXPECT_EQ(readValue(QStringLiteral("SELECT COUNT(*) FROM dbfir")).toLong(), 1);
    EXPECT_EQ(readValue(QStringLiteral("SELECT PESEL FROM dbfir")).toString(), QStringLiteral("80010112345"));
    EXPECT_EQ(readValue(QStringLiteral("SELECT DokRodzaj FROM dbfir")).toString(), QStringLiteral("Paszport"));
    // errors collects what the window reports; none are expected.
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(CompanyWindow, LogoIsStoredAsTheFilesBytesAndABadFileKeepsIt)
{
    // A picture of more than 16384 bytes, so that no chunking can hide in the round trip.
    const QString picture = writePicture(QStringLiteral("logo.bmp"), 120);
    // 120 × 60 pixels at 24 or 32 bits give more than 16384 bytes; the assertion makes sure of it
    // before the round trip.
    ASSERT_GT(bytesOf(picture).size(), 16384);
    {
        // Each window is built and destroyed in its own block, so the next one loads what was
        // saved.
        dlgBazaFirma w;
        prompts.expectOpenFile(logoTitle(), picture);
        w.WczytajLogo();
        EXPECT_EQ(w.logoState(), picture);
        EXPECT_TRUE(w.cmdZastosuj->isEnabled());
        ASSERT_TRUE(w.Zapisz());
    }
    EXPECT_EQ(storedLogo(), bytesOf(picture));
    QString written;
    // LogoRead writes the stored bytes back to a file; equal bytes show nothing was converted on
    // the way.
    LogoRead(BaseDb(), written);
    EXPECT_EQ(bytesOf(written), bytesOf(picture));

    // A file that is no picture: reported, and neither shown nor stored.
    const QString broken = root.filePath(QStringLiteral("zepsute.bmp"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Text bytes under a .bmp name, which QPixmap cannot load.
        f.write("to nie jest obraz");
    }
    {
        dlgBazaFirma w;
        // The logo saved above is shown on opening.
        EXPECT_FALSE(w.picLogo->pixmap().isNull());
        prompts.expectOpenFile(logoTitle(), broken).expectMessage(QStringLiteral("Błąd wczytywania grafiki."), ui::vbOK);
        w.WczytajLogo();
        EXPECT_TRUE(w.logoState().isEmpty());
        // With logoState still empty the save leaves the stored logo alone, as the check after the
        // block confirms.
        ASSERT_TRUE(w.Zapisz());
        // Cancelling the dialog changes nothing either.
        prompts.expectOpenFile(logoTitle(), std::nullopt);
        // The open dialog is answered with no file, so WczytajLogo returns at once.
        w.WczytajLogo();
        EXPECT_TRUE(w.logoState().isEmpty());
    }
    EXPECT_EQ(storedLogo(), bytesOf(picture));

    // "&Usuń" and "&Zastosuj" clear it.
    {
        dlgBazaFirma w;
        w.cmdLogoUsun->click();
        EXPECT_TRUE(w.picLogo->pixmap().isNull());
        // Apply runs Zapisz, which passes the removal on to ZapiszLogo.
        w.cmdZastosuj->click();
    }
    EXPECT_TRUE(readValue(QStringLiteral("SELECT Logo FROM dbfir")).isNull());
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(CompanyWindow, AUserWhoMayOnlyReadSavesNothing)
{
    BaseDb().Execute(QStringLiteral("DELETE FROM dbfir"));
    // The user is given RightsView, which the window treats as read-only, as the disabled buttons
    // below show.
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Kowal Jan"), false, RightsView);
    dlgBazaFirma w;
    EXPECT_FALSE(w.cmdZapisz->isEnabled());
    EXPECT_FALSE(w.cmdLogo->isEnabled());
    EXPECT_FALSE(w.cmdLogoUsun->isEnabled());
    w.txtNazwa->setPlainText(QStringLiteral("Obca"));
    // An edit does not enable Apply for this user.
    EXPECT_FALSE(w.cmdZastosuj->isEnabled());
    EXPECT_FALSE(w.Zapisz());
    // Called directly, ZapiszLogo is refused as well.
    w.ZapiszLogo();
    EXPECT_EQ(readValue(QStringLiteral("SELECT COUNT(*) FROM dbfir")).toLong(), 0);
}

} // namespace
} // namespace zz::testing

namespace zz::testing {
namespace {

TEST_F(CompanyWindow, AFailedSaveIsReportedAndKeepsTheWindowOpen)
{
    dlgBazaFirma w;
    // The table is dropped after loading, so the window opens normally and only the save fails.
    BaseDb().Execute(QStringLiteral("DROP TABLE dbfir"));
    w.txtNazwa->setPlainText(QStringLiteral("Firma"));
    w.txtSygnatura->setPlainText(QStringLiteral("opłata"));
    w.cmdZapisz->click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    // Exactly one report: the record's failure stops the && chain in Zapisz before BaseParSave
    // could report its own.
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("Dane firmy:Zapisz"));
    // The postage mark was not written, since it follows the record in Zapisz.
    EXPECT_TRUE(readValue(QStringLiteral("SELECT Wartosc FROM dbpar WHERE Indpar = 'SYGOPLATY'")).toString().isEmpty());
}

} // namespace
} // namespace zz::testing
