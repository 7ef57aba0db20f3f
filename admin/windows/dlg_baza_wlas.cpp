// The database-properties window. The schedule is read and written under the key the
// scheduled runs read (named by the file), and every command that changes the database is
// refused to anyone but an administrator when it acts.
#include "admin/windows/dlg_baza_wlas.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/admin_hooks.h"
#include "admin/base_properties.h"
#include "admin/base_schedule.h"
#include "admin/windows/database_form_parts.h"
#include "app/database/base_connection.h"
#include "app/database/form_data.h"
#include "app/database/recordset_closer.h"
#include "app/login/base_list.h"
#include "app/login/dlg_baza_haslo.h"
#include "app/maintenance/base_rename.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/browse_folder.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/guarded_step.h"
#include "app/shell/input_text.h"
#include "controls/zan_click.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/twips.h"

namespace zz {

namespace {

QCheckBox* checkBox(const QString& caption, QWidget* parent)
{
    return new QCheckBox(caption, parent);
}

// Looks the path up in the program's base list; null when the path has no entry there.
const BaseListEntry* entryOf(const QString& path)
{
    const int index = currentBaseEntryIndex(path);
    return index >= 0 ? &BaseList()[index] : nullptr;
}

// Bytes to megabytes, 1024 × 1024 bytes each, with two decimals in Polish form: 1572864 bytes
// gives "1,50".
QString megabytes(qint64 bytes)
{
    return QLocale(QLocale::Polish).toString(static_cast<double>(bytes) / 1024.0 / 1024.0, 'f', 2);
}

} // namespace

// The pages are built before the connections and the loading, since both use the widgets the page
// builders create.
dlgBazaWlas::dlgBazaWlas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBazaWlas"));
    setWindowTitle(QStringLiteral("Właściwości bazy"));
    setMinimumWidth(600);

    tabBazaWlas = new QTabWidget(this);
    tabBazaWlas->addTab(buildGeneral(), QStringLiteral("&Ogólne"));
    tabBazaWlas->addTab(buildSecurity(), QStringLiteral("&Zabezpieczenia"));
    tabBazaWlas->addTab(buildCopy(), QStringLiteral("&Kopia bazy"));
    tabBazaWlas->addTab(buildDefrag(), QStringLiteral("&Defragmentacja"));
    cmbOk = new QPushButton(QStringLiteral("OK"), this);
    cmbOk->setDefault(true);
    cbAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmbOk);
    buttons->addWidget(cbAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabBazaWlas);
    layout->addLayout(buttons);

    connect(cmbOk, &QPushButton::clicked, this, &dlgBazaWlas::cmbOkClick);
    connect(cbAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdZmienNazwe, &QPushButton::clicked, this, &dlgBazaWlas::cmdZmienNazweClick);
    connect(cmdHaslo, &QPushButton::clicked, this, &dlgBazaWlas::HasloZmiana);
    connect(cmbDefrag, &QPushButton::clicked, this, &dlgBazaWlas::cmbDefragClick);
    connect(cmdKopiuj, &QPushButton::clicked, this, &dlgBazaWlas::cmdKopiujClick);
    connect(txtKopiaFolder, &zan::ZanClick::Click, this, &dlgBazaWlas::browseKopiaFolder);
    // clicked fires only for the user's clicks, so the setChecked call during loading does not
    // reach this handler and the flag is set there by hand.
    connect(cbTylkoOdczyt, &QCheckBox::clicked, this, [this] { m_tylkoOdczyt = cbTylkoOdczyt->isChecked(); });

    // Loading.
    m_zaladowano = false;
    // The title is replaced by one naming the current database.
    setWindowTitle(QStringLiteral("Właściwości: ") + currentDatabaseName());
    // The read-only box starts ticked when the database's list entry is read-only.
    if (const BaseListEntry* entry = entryOf(path()); entry && entry->IsReadOnly) {
        cbTylkoOdczyt->setChecked(true);
        m_tylkoOdczyt = true;
    }
    // The display-only boxes are disabled; the name box is enabled again below so its text can be
    // selected.
    for (QLineEdit* box : {txtRozBazy, txtRozWolne, txtNazwaBazy, txtDefragData, txtKopiaData, txtSciezkaBazy})
        ControlEnable(box, false);
    OdczytRozmiar();
    txtNazwaBazy->setEnabled(true); // its text can be selected and copied
    txtNazwaBazy->setText(currentDatabaseName());
    txtSciezkaBazy->setText(path());
    OdczytProgramy();
    UstawOpisHasla();
    OdczytUstawien();
    // Takes one override cursor off Qt's cursor stack.
    QApplication::restoreOverrideCursor();
    // From here on the access mode may be applied; before this ZmienTrybDostepu returns true
    // without acting.
    m_zaladowano = true;
}

QWidget* dlgBazaWlas::buildGeneral()
{
    auto* page = new QWidget;
    txtNazwaBazy = shownOnly(page);
    cmdZmienNazwe = new QPushButton(QStringLiteral("Zmień nazwę..."), page);
    cmdZmienNazwe->setToolTip(QStringLiteral("Zmień nazwę bazy danych"));
    lstProgramy = new QListWidget(page);
    txtRozBazy = shownOnly(page);
    txtRozWolne = shownOnly(page);
    txtSciezkaBazy = shownOnly(page);
    auto* name = new QHBoxLayout;
    name->addWidget(txtNazwaBazy, 1);
    name->addWidget(cmdZmienNazwe);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Nazwa bazy"), name);
    form->addRow(QStringLiteral("Struktura danych dla programów"), lstProgramy);
    form->addRow(QStringLiteral("Rozmiar bazy [MB]"), txtRozBazy);
    form->addRow(QStringLiteral("Wolny obszar [MB]"), txtRozWolne);
    form->addRow(QStringLiteral("Lokalizacja bazy"), txtSciezkaBazy);
    return page;
}

// Both password labels are created here; UstawOpisHasla shows one of them.
QWidget* dlgBazaWlas::buildSecurity()
{
    auto* page = new QWidget;
    labHasloBrak = new QLabel(QStringLiteral("Baza nie jest zabezpieczona hasłem"), page);
    labHasloJest = new QLabel(QStringLiteral("Baza jest zabezpieczona hasłem"), page);
    QFont bold = labHasloJest->font();
    bold.setBold(true);
    labHasloJest->setFont(bold);
    cmdHaslo = new QPushButton(QStringLiteral("Wprowadź hasło..."), page);
    cbTylkoOdczyt = checkBox(QStringLiteral("Baza archiwalna - dostęp w trybie \"tylko odczyt\""), page);
    auto* labUwaga = new QLabel(QStringLiteral("Uwaga !"), page);
    labUwaga->setFont(bold);
    labUwaga->setStyleSheet(QStringLiteral("color: darkblue"));
    // The password is a gate of the program, not an encryption of the file: the notes say so.
    Label3 = new QLabel(QStringLiteral("Powyższe ustawienia dotyczą wszystkich programów pakietu Brenvo korzystających z "
                                       "bazy. Hasło zabezpiecza otwarcie bazy przez program; plik bazy nie jest "
                                       "szyfrowany."),
                        page);
    // The warning uses the palette's highlight colours, so it stands out under any style.
    Label4 = new QLabel(QStringLiteral(" W przypadku utraty hasła otwarcie bazy w programie będzie niemożliwe!"), page);
    Label4->setAutoFillBackground(true);
    Label4->setBackgroundRole(QPalette::Highlight);
    Label4->setForegroundRole(QPalette::HighlightedText);
    for (QLabel* label : {Label3, Label4})
        label->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    auto* state = new QHBoxLayout;
    state->addWidget(labHasloBrak);
    state->addWidget(labHasloJest);
    state->addStretch();
    state->addWidget(cmdHaslo);
    layout->addLayout(state);
    layout->addWidget(cbTylkoOdczyt);
    layout->addWidget(labUwaga);
    layout->addWidget(Label3);
    layout->addWidget(Label4);
    layout->addStretch();
    return page;
}

QWidget* dlgBazaWlas::buildCopy()
{
    auto* page = new QWidget;
    cbKopia = checkBox(QStringLiteral("Wykonuj kopię bazy przy starcie programu co"), page);
    txtKopiadni = new QLineEdit(page);
    cbKopiaPot = checkBox(QStringLiteral("Wymagaj potwierdzenia operacji"), page);
    txtKopiaFolder = new zan::ZanClick(page);
    txtKopiaFolder->setObjectName(QStringLiteral("txtKopiaFolder"));
    txtKopiaFolder->setToolButText(QStringLiteral("Przeglądaj..."));
    // The browse control is given at least the height of a plain line edit.
    txtKopiaFolder->setMinimumHeight(QLineEdit().sizeHint().height());
    cbKopiadzien = checkBox(QStringLiteral("Twórz dzienne pliki kopii"), page);
    txtKopiaData = shownOnly(page);
    cmdKopiuj = new QPushButton(QStringLiteral("Kopiuj bazę..."), page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(daysRow(cbKopia, txtKopiadni));
    layout->addWidget(cbKopiaPot);
    layout->addWidget(new QLabel(QStringLiteral("Kopiuj bazę do folderu"), page));
    layout->addWidget(txtKopiaFolder);
    layout->addWidget(cbKopiadzien);
    // Shows the file name pattern used for daily copies.
    layout->addWidget(new QLabel(QStringLiteral("- nazwa pliku: Kopia bazy xxx z dnia xx-xx-xxxx.mdb"), page));
    auto* last = new QFormLayout;
    last->addRow(QStringLiteral("Data ostatniej kopii bazy"), txtKopiaData);
    layout->addLayout(last);
    auto* command = new QHBoxLayout;
    command->addStretch();
    command->addWidget(cmdKopiuj);
    layout->addLayout(command);
    layout->addStretch();
    return page;
}

QWidget* dlgBazaWlas::buildDefrag()
{
    auto* page = new QWidget;
    cbDefrag = checkBox(QStringLiteral("Defragmenuj bazę przy starcie programu co"), page);
    txtDefragDni = new QLineEdit(page);
    cbDejragPot = checkBox(QStringLiteral("Wymagaj potwierdzenia operacji"), page);
    txtDefragData = shownOnly(page);
    cmbDefrag = new QPushButton(QStringLiteral("Defragmentuj..."), page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(daysRow(cbDefrag, txtDefragDni));
    layout->addWidget(cbDejragPot);
    auto* last = new QFormLayout;
    last->addRow(QStringLiteral("Data ostatniej defragmentacji"), txtDefragData);
    layout->addLayout(last);
    auto* command = new QHBoxLayout;
    command->addStretch();
    command->addWidget(cmbDefrag);
    layout->addLayout(command);
    layout->addStretch();
    return page;
}

// Taken from the current database on each call; the schedule key is derived from it.
QString dlgBazaWlas::path() const
{
    return currentDatabasePath();
}

QString dlgBazaWlas::scheduleKey() const
{
    return scheduleKeyOf(path());
}

// Each size is read in its own guarded step, so a failure of one still lets the other be filled; a
// missing file or an invalid drive leaves its box unchanged.
void dlgBazaWlas::OdczytRozmiar()
{
    runIgnoringErrors([&] {
        const QFileInfo file(path());
        if (file.exists())
            txtRozBazy->setText(megabytes(file.size()));
    });
    runIgnoringErrors([&] {
        // The free space is that of the drive holding the database's folder.
        const QStorageInfo drive(QFileInfo(path()).absolutePath());
        if (drive.isValid())
            txtRozWolne->setText(megabytes(drive.bytesAvailable()));
    });
}

// The list is cleared first, so it stays empty when no database is connected or the query fails.
void dlgBazaWlas::OdczytProgramy()
{
    runReportingErrors(windowTitle() + QStringLiteral(":OdczytProgramy"), [&] {
        lstProgramy->clear();
        if (!BaseConnected())
            return;
        // One item per dbprg row: "Nazwa" plus " w. " and the version, for example "X w. 3.2".
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM dbprg"), dao::RecordsetType::Snapshot);
        // Closes the recordset on leaving the step, also when a read throws.
        RecordsetCloser closer(rs);
        for (; !rs.Eof(); rs.MoveNext())
            lstProgramy->addItem(rs.value(QStringLiteral("Nazwa")).toString() + QStringLiteral(" w. ")
                                 + rs.value(QStringLiteral("VerMajor")).toString() + QLatin1Char('.')
                                 + rs.value(QStringLiteral("VerMinor")).toString());
    });
}

// A database counts as protected only when its list entry has a non-empty password; with no entry,
// the window shows no password and offers to set one.
void dlgBazaWlas::UstawOpisHasla()
{
    const BaseListEntry* entry = entryOf(path());
    const bool protectedByPassword = entry && !entry->BasePwd.isEmpty();
    labHasloBrak->setVisible(!protectedByPassword);
    labHasloJest->setVisible(protectedByPassword);
    cmdHaslo->setText(protectedByPassword ? QStringLiteral("Usuń hasło...") : QStringLiteral("Wprowadź hasło..."));
}

// Errors are ignored, so a failed read leaves the boxes as they were.
void dlgBazaWlas::OdczytUstawien()
{
    runIgnoringErrors([&] {
        const BaseSchedule s = readBaseSchedule(scheduleKey(), true);
        cbDefrag->setChecked(s.defrag);
        cbDejragPot->setChecked(s.defragConfirm);
        txtDefragDni->setText(s.defragDays);
        txtDefragData->setText(s.defragDate);
        cbKopia->setChecked(s.kopia);
        cbKopiaPot->setChecked(s.kopiaConfirm);
        txtKopiadni->setText(s.kopiaDays);
        txtKopiaData->setText(s.kopiaDate);
        cbKopiadzien->setChecked(s.kopiaDzienna);
        txtKopiaFolder->setText(s.kopiaFolder);
    });
}

// The last-run dates are display-only and are not taken from their boxes; the replica values are
// passed as a default BaseReplica.
void dlgBazaWlas::ZapiszUstawienia()
{
    BaseSchedule s;
    s.defrag = cbDefrag->isChecked();
    s.defragConfirm = cbDejragPot->isChecked();
    s.defragDays = txtDefragDni->text();
    s.kopia = cbKopia->isChecked();
    s.kopiaConfirm = cbKopiaPot->isChecked();
    s.kopiaDays = txtKopiadni->text();
    s.kopiaDzienna = cbKopiadzien->isChecked();
    s.kopiaFolder = txtKopiaFolder->Text();
    saveBaseSchedule(scheduleKey(), s, true, BaseReplica{});
    // The main window's replica commands are refreshed only when a hook has been set.
    if (adminShellHooks().menuReplicaEnable)
        adminShellHooks().menuReplicaEnable();
}

// Returns the result of changeAccessMode, which decides whether OK may close the window.
bool dlgBazaWlas::ZmienTrybDostepu()
{
    if (!m_zaladowano)
        return true;
    return changeAccessMode(path(), m_tylkoOdczyt, this);
}

// Refused to non-administrators before anything is saved; the schedule is saved before the access
// mode, so a refused mode change keeps the window open with the schedule already written.
void dlgBazaWlas::cmbOkClick()
{
    if (!maintenanceAllowed(path()))
        return;
    ZapiszUstawienia();
    if (ZmienTrybDostepu())
        accept();
}

// Without a list entry nothing happens; with no password a new one is asked for, otherwise its
// removal is confirmed.
void dlgBazaWlas::HasloZmiana()
{
    const BaseListEntry* entry = entryOf(path());
    if (!entry || !maintenanceAllowed(path()))
        return;
    std::optional<QString> newPassword;
    // newPassword stays empty when nothing is to change; an empty string inside it means removing
    // the password.
    const bool ready = runReportingErrors(windowTitle() + QStringLiteral(":HasloZmiana"), [&] {
        if (entry->BasePwd.isEmpty()) {
            dlgBazaHaslo dialog(this);
            dialog.NoweHaslo(true);
            dialog.txtHaslo->clear();
            dialog.txtOpis->clear();
            dialog.exec();
            // Two empty boxes leave the database without a password: nothing to change.
            if (dialog.Zapisz() && !dialog.txtHaslo->text().isEmpty())
                newPassword = dialog.txtHaslo->text();
        } else if (ui::MsgBox(QStringLiteral("Zabezpieczenie bazy hasłem zostanie usunięte. Usunąć hasło bazy danych?"),
                              ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                              QStringLiteral("Zapisanie nowego hasła"))
                   == ui::vbYes) {
            newPassword = QString();
        }
    });
    // A failed step or a cancelled choice leaves the database untouched.
    if (!ready || !newPassword)
        return;
    changeDatabasePassword(path(), *newPassword, this);
    // The labels and button text are refreshed from the list entry after the change.
    UstawOpisHasla();
}

void dlgBazaWlas::cmdZmienNazweClick()
{
    // The input box is placed 1500 twips right of and below the window's corner.
    const QString newName = InputText(QStringLiteral("Podaj nazwę bazy danych"), QStringLiteral("Zmiana nazwy bazy danych"),
                                      currentDatabaseName(), ui::pixelsToTwipsX(x()) + 1500,
                                      ui::pixelsToTwipsY(y()) + 1500);
    // An empty answer returns before the administrator check, so cancelling shows no message.
    if (newName.isEmpty() || !maintenanceAllowed(path()))
        return;
    // The rename goes ahead only once the other windows have been closed.
    if (!closeOtherWindows(QStringLiteral("Aby zmienić nazwę bazy wymagane jest zamknięcie wszystkich okien programu. "
                                          "Zamknąć okna i kontynuować?"),
                           this))
        return;
    // The name box changes only when the rename succeeds.
    if (BaseRename(path(), currentDatabaseName(), newName))
        txtNazwaBazy->setText(newName);
}

// When the compaction fails, all windows are closed and this one is rejected.
void dlgBazaWlas::cmbDefragClick()
{
    if (!defragNow(path(), this)) {
        FormCloseAll(this);
        reject();
    }
}

// A failed copy closes the windows in the same way as a failed compaction.
void dlgBazaWlas::cmdKopiujClick()
{
    if (!copyNow(path(), this)) {
        FormCloseAll(this);
        reject();
    }
}

// The folder dialog starts from the folder already shown and its answer replaces the text.
void dlgBazaWlas::browseKopiaFolder()
{
    runIgnoringErrors([&] {
        QString start = txtKopiaFolder->Text();
        txtKopiaFolder->setText(BrowseFolder(QStringLiteral("Wybierz folder"), start));
    });
}

} // namespace zz
