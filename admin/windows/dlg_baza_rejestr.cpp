// The registered-database list window. Each item stands for one subkey of the list and is
// ticked, saved and removed under that key, so that two entries never share values. The
// replica tab is not offered: nothing in the program acts on a replica's settings but the
// opening of one, and its values are written off as they stand.
#include "admin/windows/dlg_baza_rejestr.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/base_schedule.h"
#include "admin/registered_bases.h"
#include "admin/windows/database_form_parts.h"
#include "app/database/current_user.h"
#include "app/database/form_data.h"
#include "app/login/base_check.h"
#include "app/maintenance/maintenance_files.h"
#include "app/shell/browse_folder.h"
#include "app/shell/guarded_step.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "app/users/users_table.h"
#include "controls/zan_click.h"
#include "controls/zan_list_check.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

// A loaded user with admin rights; ZapiszUstawienia writes nothing for anyone else.
bool administrator()
{
    return UserLoaded() && UserAdmin();
}

} // namespace

dlgBazaRejestr::dlgBazaRejestr(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBazaRejestr"));
    setWindowTitle(QStringLiteral("Podręczna lista baz"));
    setMinimumWidth(720);

    // Entries run parallel to m_keys: item i shows the path of the base under m_keys[i], and its
    // tick shows whether that base is active.
    lbBazy = new zan::ZanListCheck(this);
    lbBazy->setObjectName(QStringLiteral("lbBazy"));
    lstProgramy = new QListWidget(this);
    tabWlas = new QTabWidget(this);
    tabWlas->addTab(buildGeneral(), QStringLiteral("&Ogólne"));
    labNieAktywna = new QLabel(QStringLiteral("Wskazanie do bazy nieaktywne. Baza nie będzie otwierana przy "
                                              "uruchamianiu programów pakietu Brenvo."),
                               this);
    labNieAktywna->setWordWrap(true);
    // Shown instead of the settings tab when the current entry is not ticked; reload and
    // itemClicked switch the two.
    labNieAktywna->hide();
    cmdDodaj = new QPushButton(QStringLiteral("&Dodaj"), this);
    cmdUsun = new QPushButton(QStringLiteral("&Usuń"), this);
    cmdZapisz = new QPushButton(QStringLiteral("&OK"), this);
    cmdZapisz->setDefault(true);
    cmdZamknij = new QPushButton(QStringLiteral("Anuluj"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(lbBazy, 2);
    left->addWidget(new QLabel(QStringLiteral("Struktury danych dla programów"), this));
    left->addWidget(lstProgramy, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(tabWlas);
    right->addWidget(labNieAktywna);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDodaj);
    buttons->addWidget(cmdUsun);
    buttons->addStretch();
    buttons->addWidget(cmdZapisz);
    buttons->addWidget(cmdZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(cmdDodaj, &QPushButton::clicked, this, &dlgBazaRejestr::cmdDodajClick);
    connect(cmdUsun, &QPushButton::clicked, this, &dlgBazaRejestr::cmdUsunClick);
    connect(cmdZapisz, &QPushButton::clicked, this, &dlgBazaRejestr::cmdZapiszClick);
    connect(cmdZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbBazy, &zan::ZanListBase::Click, this, &dlgBazaRejestr::itemClicked);
    // The handler receives the item's index; itemChecked checks it against m_keys.
    connect(lbBazy, &zan::ZanListCheck::ItemCheck, this, [this](qint16& item) { itemChecked(item); });
    // Ticking or unticking the copy switch fills an empty folder with the program's archive
    // folder; a folder already set is kept.
    connect(cbKopia, &QCheckBox::clicked, this, [this] {
        if (txtKopiaFolder->Text().isEmpty())
            txtKopiaFolder->setText(settings().FolderArchiwum);
    });
    // The browse starts from the folder in the box and its result replaces it; an error raised
    // before setText leaves the box as it was.
    connect(txtKopiaFolder, &zan::ZanClick::Click, this, [this] {
        runIgnoringErrors([&] {
            QString start = txtKopiaFolder->Text();
            txtKopiaFolder->setText(BrowseFolder(QStringLiteral("Wybierz folder"), start));
        });
    });

    // Loading.
    for (QLineEdit* box : {txtDefragData, txtKopiaData, txtFolderBazy})
        ControlEnable(box, false);
    // After ControlEnable the file path is enabled again; as a shownOnly box it still cannot be
    // edited.
    txtFolderBazy->setEnabled(true);
    // reload fills the list and the settings with clicks blocked, so loading saves nothing.
    reload();
    QApplication::restoreOverrideCursor();
}

QWidget* dlgBazaRejestr::buildGeneral()
{
    auto* page = new QWidget;
    // The file path and the two last-run dates are only shown: ZapiszUstawienia leaves them out of
    // the BaseSchedule it writes.
    txtFolderBazy = shownOnly(page);
    auto* defrag = new QGroupBox(QStringLiteral("Defragmentacja"), page);
    cbDefrag = new QCheckBox(QStringLiteral("Defragmenuj bazę co"), defrag);
    txtDefragDni = new QLineEdit(defrag);
    cbDejragPot = new QCheckBox(QStringLiteral("Wymagaj potwierdzenia operacji"), defrag);
    txtDefragData = shownOnly(defrag);
    auto* defragLayout = new QVBoxLayout(defrag);
    defragLayout->addLayout(daysRow(cbDefrag, txtDefragDni));
    defragLayout->addWidget(cbDejragPot);
    auto* defragLast = new QFormLayout;
    defragLast->addRow(QStringLiteral("Data ostatniej defragmentacji"), txtDefragData);
    defragLayout->addLayout(defragLast);

    auto* copy = new QGroupBox(QStringLiteral("Archiwizacja"), page);
    cbKopia = new QCheckBox(QStringLiteral("Wykonuj kopię bazy co"), copy);
    txtKopiadni = new QLineEdit(copy);
    cbKopiaPot = new QCheckBox(QStringLiteral("Wymagaj potwierdzenia operacji"), copy);
    txtKopiaData = shownOnly(copy);
    txtKopiaFolder = new zan::ZanClick(copy);
    txtKopiaFolder->setObjectName(QStringLiteral("txtKopiaFolder"));
    txtKopiaFolder->setToolButText(QStringLiteral("Przeglądaj..."));
    // Gives the folder picker at least the height of a plain line edit.
    txtKopiaFolder->setMinimumHeight(QLineEdit().sizeHint().height());
    auto* copyLayout = new QVBoxLayout(copy);
    copyLayout->addLayout(daysRow(cbKopia, txtKopiadni));
    copyLayout->addWidget(cbKopiaPot);
    auto* copyForm = new QFormLayout;
    copyForm->addRow(QStringLiteral("Data ostatniej kopii bazy"), txtKopiaData);
    copyForm->addRow(QStringLiteral("Kopiuj bazę do folderu"), txtKopiaFolder);
    copyLayout->addLayout(copyForm);

    auto* layout = new QVBoxLayout(page);
    auto* file = new QFormLayout;
    file->addRow(QStringLiteral("Plik bazy"), txtFolderBazy);
    layout->addLayout(file);
    layout->addWidget(defrag);
    layout->addWidget(copy);
    layout->addStretch();
    return page;
}

// Maps the list index to its subkey; no selection (-1) or an index past m_keys gives an empty key,
// which each caller takes as no entry.
QString dlgBazaRejestr::currentKey() const
{
    const int index = lbBazy->ListIndex();
    return index >= 0 && index < m_keys.size() ? m_keys[index] : QString();
}

void dlgBazaRejestr::OdczytListyBaz()
{
    // List and keys are cleared together so index i means the same entry in both.
    lbBazy->Clear();
    m_keys.clear();
    const QList<RegisteredBase> bases = registeredBases();
    for (int i = 0; i < bases.size(); ++i) {
        // Each entry is added under its own guard, so one failing entry does not stop the rest;
        // its key is appended only after AddEntry returns.
        runIgnoringErrors([&] {
            lbBazy->AddEntry(vb::Variant(bases[i].path), bases[i].key);
            m_keys << bases[i].key;
            // Each active entry is ticked and made current, so when several are active the list
            // ends on the last of them.
            if (bases[i].active) {
                lbBazy->setListIndex(static_cast<qint16>(i));
                lbBazy->setSelected(true);
            }
        });
    }
}

void dlgBazaRejestr::OdczytUstawien()
{
    // The current key becomes m_shownKey before reading, so the next ZapiszUstawienia writes the
    // controls back under the entry they were read from.
    const QString key = currentKey();
    m_shownKey = key;
    // With no current entry every control is emptied and m_shownKey is empty, so ZapiszUstawienia
    // will write nothing.
    if (key.isEmpty()) {
        for (QLineEdit* box : {txtFolderBazy, txtDefragDni, txtDefragData, txtKopiadni, txtKopiaData})
            box->clear();
        for (QCheckBox* box : {cbDefrag, cbDejragPot, cbKopia, cbKopiaPot})
            box->setChecked(false);
        txtKopiaFolder->setText(QString());
        return;
    }
    runIgnoringErrors([&] {
        // baseEntryKey turns the subkey into the entry's own key, so each base's values are read
        // from and saved to their own place.
        const QString entry = baseEntryKey(key);
        txtFolderBazy->setText(RegReadString(entry, QStringLiteral("Folder"), QString()));
        const BaseSchedule s = readBaseSchedule(entry, false);
        cbDefrag->setChecked(s.defrag);
        cbDejragPot->setChecked(s.defragConfirm);
        txtDefragDni->setText(s.defragDays);
        txtDefragData->setText(s.defragDate);
        cbKopia->setChecked(s.kopia);
        cbKopiaPot->setChecked(s.kopiaConfirm);
        txtKopiadni->setText(s.kopiaDays);
        txtKopiaData->setText(s.kopiaDate);
        txtKopiaFolder->setText(s.kopiaFolder);
    });
}

void dlgBazaRejestr::ZapiszUstawienia()
{
    // Writes nothing without a shown entry or for a user who is not an administrator; the check
    // uses administrator(), not usersAdminAllowed.
    if (m_shownKey.isEmpty() || !administrator())
        return;
    BaseSchedule s;
    s.defrag = cbDefrag->isChecked();
    s.defragConfirm = cbDejragPot->isChecked();
    s.defragDays = txtDefragDni->text();
    s.kopia = cbKopia->isChecked();
    s.kopiaConfirm = cbKopiaPot->isChecked();
    s.kopiaDays = txtKopiadni->text();
    s.kopiaFolder = txtKopiaFolder->Text();
    saveBaseSchedule(baseEntryKey(m_shownKey), s, false, BaseReplica{});
}

// Lists what databasePrograms reports for the file; reload passes an empty path when no entry is
// current.
void dlgBazaRejestr::OdczytProgramyBazy(const QString& path)
{
    lstProgramy->clear();
    lstProgramy->addItems(databasePrograms(path).lines);
}

void dlgBazaRejestr::reload()
{
    // Blocking clicks keeps setListIndex inside OdczytListyBaz from raising itemClicked, which
    // would save and reread settings in the middle of the rebuild.
    lbBazy->setBlockClick(true);
    OdczytListyBaz();
    OdczytUstawien();
    lbBazy->setBlockClick(false);
    // The settings tab shows when no entry is current or the current one is ticked; an unticked
    // entry shows labNieAktywna instead.
    const bool active = lbBazy->ListIndex() < 0 || lbBazy->Selected();
    tabWlas->setVisible(active);
    labNieAktywna->setVisible(!active);
    OdczytProgramyBazy(lbBazy->ListIndex() >= 0 ? lbBazy->Value().toString() : QString());
}

void dlgBazaRejestr::itemClicked()
{
    runIgnoringErrors([&] {
        const bool active = lbBazy->Selected();
        tabWlas->setVisible(active);
        labNieAktywna->setVisible(!active);
        // Order matters: ZapiszUstawienia writes the controls under m_shownKey, the entry shown
        // before the click, and only then OdczytUstawien moves m_shownKey to the new current entry
        // and refills them; reversed, the edits on the previous entry would be lost.
        ZapiszUstawienia();
        OdczytUstawien();
        OdczytProgramyBazy(lbBazy->Value().toString());
    });
    // Pops one level of the application's override cursor after the switch.
    QApplication::restoreOverrideCursor();
}

void dlgBazaRejestr::itemChecked(int item)
{
    // Indexes outside m_keys are ignored.
    if (item < 0 || item >= m_keys.size())
        return;
    QListWidgetItem* row = lbBazy->listWidget()->item(item);
    const bool ticked = row->checkState() == Qt::Checked;
    // Without admin rights the tick is put back to what it was, with clicks blocked meanwhile, and
    // nothing is written.
    if (!usersAdminAllowed()) {
        lbBazy->setBlockClick(true);
        row->setCheckState(ticked ? Qt::Unchecked : Qt::Checked);
        lbBazy->setBlockClick(false);
        return;
    }
    // The new tick is stored for that entry's subkey.
    runIgnoringErrors([&] { setBaseActive(m_keys[item], ticked); });
}

QString dlgBazaRejestr::WskazBaze()
{
    // Returns the chosen file only when BaseCheck accepts it; a cancel, an empty name, the
    // untouched "*.mdb" pattern or an error inside the guard returns an empty string.
    QString result;
    runIgnoringErrors([&] {
        ui::FileDialogRequest request;
        request.title = QStringLiteral("Wskaż bazę danych programu");
        request.initialFolder = settings().FolderBaza;
        request.fileName = QStringLiteral("*.mdb");
        request.filter = QStringLiteral("Baza danych MS Access (*.mdb)|*.mdb");
        request.fileMustExist = true;
        const std::optional<QString> chosen = ui::ShowOpen(request);
        if (!chosen || chosen->isEmpty() || *chosen == QLatin1String("*.mdb"))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString password, lastUser;
        bool readOnly = false;
        // The password, readOnly and lastUser outputs are not used here; only the pass or fail of
        // the check counts.
        if (BaseCheck(*chosen, password, readOnly, lastUser, false, false, false))
            result = *chosen;
        QApplication::restoreOverrideCursor();
    });
    return result;
}

void dlgBazaRejestr::cmdDodajClick()
{
    if (!usersAdminAllowed())
        return;
    const QString path = WskazBaze();
    if (path.isEmpty())
        return;
    // The new entry's subkey comes from databaseName and is written with its path; the list is
    // then reread with clicks blocked.
    const QString name = databaseName(path);
    RegBaseKeySave(name, path);
    lbBazy->setBlockClick(true);
    OdczytListyBaz();
    lbBazy->setBlockClick(false);
    // The new subkey's position in m_keys gives its row; if it is not found, no row is selected
    // and the shown entry stays.
    const int index = static_cast<int>(m_keys.indexOf(name));
    if (index >= 0)
        lbBazy->setListIndex(static_cast<qint16>(index)); // raises Click: saves the shown entry, shows this one
}

void dlgBazaRejestr::cmdUsunClick()
{
    const QString key = currentKey();
    if (key.isEmpty() || !usersAdminAllowed())
        return;
    // Asks with No as the default button; any answer but Yes leaves the list as it was.
    if (ui::MsgBox(QStringLiteral("Wskazanie do bazy: ") + key
                       + QStringLiteral(" zostanie usunięte z podręcznej listy baz programu. Usunąć wskazanie do bazy "
                                        "danych?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, programTitle())
        != ui::vbYes)
        return;
    removeRegisteredBase(key);
    // Forgets the removed key before reload, which then shows whichever entry becomes current.
    m_shownKey.clear();
    reload();
}

void dlgBazaRejestr::cmdZapiszClick()
{
    // Refuses to close for a user without admin rights only while an entry is shown; with no entry
    // the window just closes.
    if (!m_shownKey.isEmpty() && !usersAdminAllowed())
        return;
    // ZapiszUstawienia writes only for an administrator; the window is accepted either way.
    ZapiszUstawienia();
    accept();
}

} // namespace zz
