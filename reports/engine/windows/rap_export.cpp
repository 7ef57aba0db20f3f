// The export dialog: its load steps, the format's file name, the file dialog, OK (checks,
// run, mail, remembered choices) and the recipient preselection.
#include "reports/engine/windows/rap_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/text_split.h"
#include "app/shell/error_show.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "platform/dao/database.h"
#include "platform/ui/prompt_service.h"
#include "reports/engine/export_file_check.h"
#include "reports/engine/export_formats.h"
#include "reports/engine/export_mail.h"
#include "reports/engine/export_options_fill.h"
#include "reports/engine/windows/rap_exppar.h"

namespace zz {

namespace {
// Each row has the address as the stored value and a shown text; rows without an address are left
// out, UNION merges the two tables and drops duplicate rows, and ORDER BY 2 sorts by the shown
// text.
const QString recipientQuery = QStringLiteral(
    "SELECT Email, Nazwisko & ' ' & imie & ' [' & email & \"]\" FROM swpko WHERE len(Email) > 0\r\n"
    "UNION SELECT Email, Left(Nazwa,30) & ' [' & email & \"]\" FROM swkon WHERE len(Email) > 0\r\n"
    "ORDER BY 2");
} // namespace

// `record` is held by reference, so the opener's option record must outlive the dialog; the
// controls are built before load() because load fills them.
rapExport::rapExport(report::ExportOptions& record, ExportRun run, const QString& defaultName, QWidget* parent)
    : QDialog(parent), m_record(record), m_run(std::move(run)), m_defaultName(defaultName)
{
    setObjectName(QStringLiteral("rapExport"));
    setWindowTitle(QStringLiteral("Zapisz, wyślij raport"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    load();
}

rapExport::~rapExport()
{
    // m_exppar is a QPointer, so it reads null once the window is destroyed, and deleting null
    // does nothing.
    delete m_exppar;
}

void rapExport::buildControls()
{
    auto* fraZapisz = new QGroupBox(QStringLiteral("Zapisz raport"), this);
    cmbFormat = new zan::ZanCombo(fraZapisz);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    // The list drops below the box: opened over it with the chosen entry under the pointer,
    // the click that opens it could already pick a format.
    cmbFormat->comboBox()->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    cmdParametry = new QPushButton(QStringLiteral("&Parametry"), fraZapisz);
    cmdParametry->setObjectName(QStringLiteral("cmdParametry"));
    txtPlik = new zan::ZanClick(fraZapisz);
    txtPlik->setObjectName(QStringLiteral("txtPlik"));
    txtPlik->setToolButText(QStringLiteral("Przeglądaj..."));
    cbBezLogo = new QCheckBox(QStringLiteral("Nie załączaj logo firmy"), fraZapisz);
    cbBezLogo->setObjectName(QStringLiteral("cbBezLogo"));
    auto* grid = new QGridLayout(fraZapisz);
    // The labels lead to their boxes, so that their Alt keys reach them.
    auto* labFormat = new QLabel(QStringLiteral("&Forma pliku:"), fraZapisz);
    labFormat->setBuddy(cmbFormat);
    grid->addWidget(labFormat, 0, 0);
    grid->addWidget(cmbFormat, 0, 1);
    grid->addWidget(cmdParametry, 0, 2);
    auto* labPlik = new QLabel(QStringLiteral("&Nazwa pliku:"), fraZapisz);
    labPlik->setBuddy(txtPlik);
    grid->addWidget(labPlik, 1, 0);
    grid->addWidget(txtPlik, 1, 1, 1, 2);
    grid->addWidget(cbBezLogo, 2, 1, 1, 2);

    auto* fraMail = new QGroupBox(this);
    fraMail->setObjectName(QStringLiteral("fraMail"));
    cbMail = new QCheckBox(QStringLiteral("Wyślij pocztą jako &załącznik wiadomości"), fraMail);
    cbMail->setObjectName(QStringLiteral("cbMail"));
    cmbAdresat = new zan::ZanCombo(fraMail);
    cmbAdresat->setObjectName(QStringLiteral("cmbAdresat"));
    cmbAdresat->setSlownik(QStringLiteral("SWPKO"));
    cmbAdresat->setCanBeNull(true);
    cmbAdresat->setNullString(QStringLiteral("(brak) - wybór z książki adresowej"));
    cmbAdresat->setSQL(recipientQuery);
    auto* mailGrid = new QGridLayout(fraMail);
    mailGrid->addWidget(cbMail, 0, 0, 1, 2);
    mailGrid->addWidget(new QLabel(QStringLiteral("Adresat:"), fraMail), 1, 0);
    mailGrid->addWidget(cmbAdresat, 1, 1);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraZapisz);
    layout->addWidget(fraMail);
    layout->addLayout(buttons);
    // SetFixedSize sizes the dialog to its layout and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Anuluj only rejects, so a cancelled dialog leaves m_record untouched; the record is filled
    // only inside exportNow.
    connect(cmbFormat, &zan::ZanCombo::Click, this, [this] { cmbFormat_Click(); });
    connect(cmdParametry, &QPushButton::clicked, this, [this] { openParameters(); });
    connect(txtPlik, &zan::ZanClick::Click, this, [this] { browse(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { exportNow(); });
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { reject(); });
}

void rapExport::load()
{
    QString folder;
    // A failing folder lookup leaves `folder` empty, so for the name Raport the proposed path
    // becomes "/Raport.pdf".
    try {
        folder = exportStartFolder();
    } catch (...) {
    }
    // cmbFormat_Click below passes this path through exportFileForFormat for the remembered
    // format.
    txtPlik->setText(folder + QLatin1Char('/') + m_defaultName + QStringLiteral(".pdf"));
    // setBlockClick brackets the fill, and cmbFormat_Click is then called directly after the
    // remembered value is set, so the parameters button and the file name match it.
    cmbFormat->setBlockClick(true);
    for (const ExportFormat& f : exportFormats())
        cmbFormat->AddEntry(vb::Variant(std::int32_t(f.code)), f.text);
    cmbFormat->setBlockClick(false);
    cmbFormat->setValue(vb::Variant(std::int32_t(exportRememberedFormat())));
    cmbFormat_Click();
    // Any stored value other than exactly "1", a missing one included, leaves the box unchecked.
    cbMail->setChecked(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Mail")) == QLatin1String("1"));
    cbBezLogo->setChecked(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Logo")) == QLatin1String("1"));
    try {
        cmbAdresat->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
        cmbAdresat->Refresh();
    } catch (...) {
        // No recipient list: the user picks from the address book.
    }
}

int rapExport::chosenFormat() const
{
    const vb::Variant v = cmbFormat->Value();
    // A non-numeric value, such as nothing chosen, falls back to code 31; numeric values are cut
    // toward zero by the int cast.
    return v.isNumeric() ? int(v.toDouble()) : 31;
}

void rapExport::cmbFormat_Click()
{
    QString mask, filter;
    // The boolean answer of UstawFiltrPliku enables or disables the parameters button for the
    // chosen format.
    cmdParametry->setEnabled(UstawFiltrPliku(chosenFormat(), mask, filter));
    // The path is rebuilt from what the box currently holds on every change, so a name the user
    // typed is carried over.
    txtPlik->setText(exportFileForFormat(txtPlik->Text(), chosenFormat()));
}

void rapExport::browse()
{
    QString folder, name, mask, filter;
    // Only the folder part of the split is used, as the start folder; the whole path goes in as
    // the proposed name.
    PathSplit(txtPlik->Text(), folder, name);
    UstawFiltrPliku(chosenFormat(), mask, filter);
    // Removes one override cursor set by the caller, if there is one, so the file dialog shows the
    // normal pointer.
    QApplication::restoreOverrideCursor();
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Zapisz raport jako...");
    request.initialFolder = folder;
    request.fileName = txtPlik->Text();
    request.filter = filter;
    // The dialog's own overwrite question would come before the dialog's OK asks again.
    request.confirmOverwrite = false;
    try {
        const std::optional<QString> chosen = ui::ShowSave(request);
        // A cancel (no value) or an empty answer keeps the current path.
        if (chosen && !chosen->isEmpty())
            txtPlik->setText(*chosen);
    } catch (...) {
        ErrorShow(QStringLiteral("Eksport:Plik"));
    }
}

void rapExport::openParameters(bool modal)
{
    // The window is created on the first click and then kept; a cancel drops the pointer, so the
    // next click builds a fresh window and UstawOpcjeEksportu falls back to the defaults
    // meanwhile.
    if (!m_exppar) {
        m_exppar = new rapExppar(this);
        // Cancelled: the window is on its way out and its values no longer count.
        connect(m_exppar, &QDialog::rejected, this, [this] { m_exppar = nullptr; });
    }
    m_exppar->UstawOkno(chosenFormat());
    if (modal)
        m_exppar->exec();
    else
        m_exppar->show();
}

void rapExport::UstawOpcjeEksportu(int code)
{
    // `p` lives on the stack, so the pointer handed on is valid only for the duration of the call.
    if (m_exppar) {
        const ExportParameters p = m_exppar->parameters();
        zz::UstawOpcjeEksportu(m_record, code, &p, txtPlik->Text());
    } else {
        zz::UstawOpcjeEksportu(m_record, code, nullptr, txtPlik->Text());
    }
}

bool rapExport::exportNow()
{
    const QString path = txtPlik->Text();
    // EmptyName sends the focus back to the path box, and Stopped just returns; in both cases the
    // dialog stays open.
    switch (exportFileCheck(path)) {
    case ExportFileCheck::EmptyName:
        txtPlik->setFocus();
        return false;
    case ExportFileCheck::Stopped:
        return false;
    case ExportFileCheck::Ready:
        break;
    }
    try {
        // The dialog is hidden and pending events are processed, so the run starts with the dialog
        // off the screen.
        hide();
        QCoreApplication::processEvents();
        const int code = chosenFormat();
        // The options are filled before the destination and the file name are set, so those two
        // always end as disk and `path`, whatever the fill wrote.
        UstawOpcjeEksportu(code);
        m_record.DestinationType = report::exportToDisk;
        m_record.DiskFileName = path;
        // A missing run or a failed run brings the dialog back modeless, with the record already
        // filled, for another try.
        if (!m_run || !m_run(cbBezLogo->isChecked())) {
            setModal(false);
            show();
            return false;
        }
        if (cbMail->isChecked()) {
            const vb::Variant to = cmbAdresat->Value();
            // The empty entry gives a null value, which is passed on as an empty address.
            exportMail(m_defaultName, to.isNull() ? QString() : to.toString(), path);
        }
        // The choices are remembered only after the run and the mail step succeed, so a failure
        // keeps the stored defaults.
        exportChoicesRemember(code, path, cbMail->isChecked(), cbBezLogo->isChecked());
        ui::MsgBox(QStringLiteral("Raport zapisano w pliku: ") + QDir::toNativeSeparators(path), ui::vbInformation);
        accept();
        return true;
    } catch (...) {
        // An exception from the fill, the run, the mail or the remembering is reported under one
        // tag, and the dialog comes back as it does after a failed run.
        ErrorShow(QStringLiteral("Eksport:OK"));
        setModal(false);
        show();
        return false;
    }
}

void rapExport::ExpUstawEmail(const QString& par_opcja, qint32 par_indmail)
{
    // The source name is compared without regard to case, so "SWKON" also counts.
    if (par_opcja.compare(QLatin1String("swkon"), Qt::CaseInsensitive) != 0 || par_indmail <= 0)
        return;
    try {
        const QString key = QString::number(par_indmail);
        QString address;
        {
            // This recordset is scoped to the block, so it is destroyed before the second query
            // opens.
            dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT Email FROM swkon WHERE indkon = ") + key,
                                                       dao::RecordsetType::Snapshot);
            // A null field counts as no address and sends the search on to the contact persons.
            if (!rs.Eof())
                address = rs.Fields(0).Value().isNull() ? QString() : rs.Fields(0).Value().toString();
        }
        if (address.isEmpty()) {
            dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT Email FROM swpko WHERE indkon = ") + key,
                                                       dao::RecordsetType::Snapshot);
            // The rows are walked in the order the query returns them, until the first non-null
            // address; a non-null but empty address does not stop the loop.
            for (; !rs.Eof() && address.isEmpty(); rs.MoveNext())
                if (!rs.Fields(0).Value().isNull())
                    address = rs.Fields(0).Value().toString();
        }
        // When neither table yields an address, the combo keeps its current value.
        if (!address.isEmpty())
            cmbAdresat->setValue(vb::Variant(address));
    } catch (...) {
        // The recipient stays on the empty entry.
    }
}

} // namespace zz
