/*
 * Builds the classification-symbol editor and supplies the hooks its KarEditorWindow base calls.
 * emptyRecord and clearRecord prepare a new symbol, loadRecord shows a stored one read through
 * readClassification, and writeRecord gathers the fields into a ClassificationRecord for
 * writeClassification. The Zapisz button runs the base's KarZapisz with the window's Tag; on
 * success it hides the window and resets the key text to "0". The base's key box, when one named
 * txtKey exists, is mirrored into the disabled L.p. field.
 */
#include "masterdata/windows/dok_swkla.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/database/form_data.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/window_registry.h"
#include "controls/key_codes.h"
#include "controls/text_box_limit.h"
#include "controls/zan_combo.h"
#include "masterdata/classification_record.h"
#include "masterdata/windows/editor_keys.h"
#include "masterdata/windows/editor_parts.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

const QString ClassificationCaption = QStringLiteral("Klasyfikacja statystyczna");
const QString NewClassificationCaption = QStringLiteral("Nowy symbol klasyfikacji");

// Gives the combo's value as text, or an empty QString when the value is null, empty or missing,
// so a kind left unchosen reaches the record as an empty string.
QString kindOf(const zan::ZanCombo* combo)
{
    const vb::Variant v = combo->Value();
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : v.toString();
}

} // namespace

dokSWKLA::dokSWKLA(QWidget* parent) : KarEditorWindow(QStringLiteral("dokSWKLA"), ClassificationCaption, parent)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtLp = new QLineEdit(this);
    txtLp->setObjectName(QStringLiteral("txtLp"));
    cmbIndksp = new zan::ZanCombo(this);
    cmbIndksp->setObjectName(QStringLiteral("cmbIndksp"));
    // The query returns indksp as both key and shown text, so the list shows the bare kind codes.
    cmbIndksp->setSQL(QStringLiteral("SELECT indksp, indksp FROM swksp ORDER BY indksp"));
    cmbIndksp->setSlownik(QStringLiteral("SWKSP"));
    txtSymksp = new QLineEdit(this);
    txtSymksp->setObjectName(QStringLiteral("txtSymksp"));
    txtSymksp->setMaxLength(24);
    txtNazwa = new QPlainTextEdit(this);
    txtNazwa->setObjectName(QStringLiteral("txtNazwa"));
    txtNazwa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zan::limitLength(txtNazwa, 255);
    txtUwagi = new QPlainTextEdit(this);
    txtUwagi->setObjectName(QStringLiteral("txtUwagi"));
    zan::limitLength(txtUwagi, 255);
    form->addRow(QStringLiteral("L.p."), txtLp);
    form->addRow(QStringLiteral("&Klasyfikacja"), cmbIndksp);
    form->addRow(QStringLiteral("&Symbol"), txtSymksp);
    form->addRow(QStringLiteral("&Nazwa"), txtNazwa);
    form->addRow(QStringLiteral("&Uwagi"), txtUwagi);
    layout->addLayout(form);
    auto* row = new QHBoxLayout;
    cmdZapisz = new QPushButton(QStringLiteral("&Zapisz"), this);
    cmdZapisz->setObjectName(QStringLiteral("cmdZapisz"));
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    row->addStretch();
    row->addWidget(cmdZapisz);
    row->addWidget(cmdAnuluj);
    layout->addLayout(row);

    connect(cmdZapisz, &QPushButton::clicked, this, &dokSWKLA::cmdZapisz_Click);
    connect(cmdAnuluj, &QPushButton::clicked, this, &dokSWKLA::cmdAnuluj_Click);
    // Insert in the kind combo opens the sloSWKSP dictionary, so a missing kind can be added
    // without leaving the editor.
    connect(cmbIndksp, &zan::ZanListBase::KeyDown, this, [this](qint16& keyCode, qint16&) {
        if (keyCode == zan::vbKeyInsert)
            SlownikShow(QStringLiteral("sloSWKSP"), this, QString());
    });
    installEditorKeys(this, cmdZapisz, [this] { cmdZapisz_Click(); }, [this] { cmdAnuluj_Click(); });
    // Every key text set on the base, such as the "0" below, is copied into L.p. through this
    // connection.
    if (auto* key = findChild<QLineEdit*>(QStringLiteral("txtKey")))
        connect(key, &QLineEdit::textChanged, txtLp, &QLineEdit::setText);
    watchDataChanges(this);

    // With read-only rights the record can be viewed but Zapisz stays disabled.
    cmdZapisz->setEnabled(!RightsReadOnly());
    ControlEnable(txtLp, false);
    // The kind list is filled only when a database is connected, and a failure while filling it is
    // swallowed, so the editor still opens with an empty kind list.
    if (BaseConnected()) {
        try {
            cmbIndksp->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
            cmbIndksp->Refresh();
        } catch (...) {
        }
    }
    setKeyText(QStringLiteral("0"));
}

void dokSWKLA::KarOdczyt(const QString& opcja)
{
    // When the window is already shown, the typed values are kept and the form is marked
    // unchanged, so these values do not count as edits of the new symbol.
    if (opcja == TagPopraw || !isVisible()) {
        KarEditorWindow::KarOdczyt(opcja);
        return;
    }
    setWindowTitle(NewClassificationCaption);
    FormDataChangedSet(this, false);
}

void dokSWKLA::emptyRecord()
{
    // Only L.p. is set here, to the current key text; the other fields keep whatever they hold.
    txtLp->setText(keyText());
}

void dokSWKLA::clearRecord()
{
    setWindowTitle(NewClassificationCaption);
}

void dokSWKLA::loadRecord(qint32 key)
{
    // A key that gives no record leaves the caption and the fields as they were.
    if (std::optional<ClassificationRecord> r = readClassification(BaseDb(), key)) {
        setWindowTitle(classificationCaption(r->indksp, r->symksp));
        cmbIndksp->setValue(vb::Variant(r->indksp));
        txtSymksp->setText(r->symksp);
        txtNazwa->setPlainText(r->nazwa);
        txtUwagi->setPlainText(r->uwagi);
    }
}

bool dokSWKLA::writeRecord(const QString& mode, qint32& key)
{
    const ui::WaitCursor busy;
    ClassificationRecord r;
    r.indksp = kindOf(cmbIndksp);
    r.symksp = txtSymksp->text();
    r.nazwa = txtNazwa->toPlainText();
    r.uwagi = txtUwagi->toPlainText();
    // writeClassification gets mode == TagNowy to tell a new symbol from a change, and key by
    // reference. A returned text means the save was refused, and refuseSave shows it.
    if (std::optional<QString> refusal = writeClassification(BaseDb(), r, mode == TagNowy, key, UserId())) {
        refuseSave(*refusal);
        return false;
    }
    return true;
}

QString dokSWKLA::recordCaption() const
{
    // Takes the combo's shown text, not its value, together with the typed symbol.
    return classificationCaption(cmbIndksp->Text(), txtSymksp->text());
}

void dokSWKLA::cmdZapisz_Click()
{
    // When KarZapisz fails, the window stays open with the edits in place.
    if (!KarZapisz(Tag()))
        return;
    hide();
    setKeyText(QStringLiteral("0"));
}

void dokSWKLA::presetKind(const QString& kind)
{
    if (!kind.isEmpty() && txtNazwa->toPlainText().isEmpty())
        cmbIndksp->setValue(vb::Variant(kind));
}

void dokSWKLA::focusFirstField()
{
    cmbIndksp->setFocus();
}

void dokSWKLA::closeEvent(QCloseEvent* event)
{
    // The close box drops unsaved edits without a question and unloads the editor.
    event->accept();
    discardWindow(this);
}

} // namespace zz
