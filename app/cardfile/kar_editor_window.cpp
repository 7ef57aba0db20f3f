#include "app/cardfile/kar_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>

#include "app/database/base_connection.h"
#include "app/database/form_data.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/window_registry.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {
const QString UnreadRefusal = QStringLiteral(
    "Nie udało się odczytać danych tego rekordu, więc nie można ich zapisać. Otwórz rekord ponownie.");
} // namespace

KarEditorWindow::KarEditorWindow(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption)
{
    setObjectName(name);
    setWindowTitle(caption);
    m_key = new QLineEdit(this);
    m_key->setObjectName(QStringLiteral("txtKey"));
    m_key->hide();
}

QString KarEditorWindow::keyText() const
{
    return m_key->text();
}

qint32 KarEditorWindow::key() const
{
    bool ok = false;
    const qint32 k = m_key->text().trimmed().toInt(&ok);
    return ok ? k : 0;
}

bool KarEditorWindow::setKeyText(const QString& key)
{
    // The record already shown is not read again: what the user typed stays on screen. A
    // record that could not be read is tried again.
    if (key == m_key->text() && !m_unread)
        return true;
    if (isVisible() && !confirmLeave())
        return false;
    m_key->setText(key);
    m_unread = false;
    KarOdczyt(m_tag);
    return true;
}

void KarEditorWindow::KarOdczyt(const QString& opcja)
{
    try {
        if (opcja == TagPopraw && key() > 0) {
            loadRecord(key());
        } else {
            FormClear(this);
            emptyRecord();
            clearRecord();
        }
        FormDataChangedSet(this, false);
        m_unread = false;
    } catch (...) {
        // What the editor showed belongs to the record before: it must not stay under this
        // key, where a save would write it over this record.
        showUnread();
        ErrorShow(m_caption + QStringLiteral(":KarOdczyt"));
    }
}

void KarEditorWindow::showUnread()
{
    m_unread = true;
    try {
        setWindowTitle(m_caption);
        FormClear(this);
        emptyRecord();
        FormDataChangedSet(this, false);
    } catch (...) {
        // The editor stays unread, and so refuses to save, whatever it could not empty.
    }
}

bool KarEditorWindow::refusedAsUnread()
{
    if (!m_unread)
        return false;
    ui::MsgBox(UnreadRefusal, ui::vbExclamation);
    return true;
}

bool KarEditorWindow::KarZapisz(const QString& opcja)
{
    if (RightsReadOnly())
        return false;
    if (refusedAsUnread())
        return false;
    const QString mode = key() > 0 ? opcja : TagNowy;
    if (!checkRecord(mode))
        return false;
    qint32 saved = key();
    bool refused = false;
    m_refusal.clear();
    try {
        // The guard lives inside the try block: it has rolled back before the catch block
        // shows the error, so the error window never holds the write lock.
        dao::Transaction txn(BaseWs());
        if (!writeRecord(mode, saved))
            refused = true;
        else
            txn.commit();
    } catch (...) {
        ErrorShow(m_caption + QStringLiteral(":KarZapisz"));
        return false;
    }
    if (refused) {
        if (!m_refusal.isEmpty())
            ui::MsgBox(m_refusal, ui::vbInformation);
        return false;
    }
    m_tag = TagPopraw;
    m_key->setText(QString::number(saved));
    try {
        afterCommit(mode, saved);
    } catch (...) {
    }
    setWindowTitle(recordCaption());
    FormDataChangedSet(this, false);
    if (m_parent)
        callMember(m_parent, "KarRefreshRow", {mode, QVariant(saved)});
    return true;
}

void KarEditorWindow::BaseChange()
{
    discardWindow(this);
}

bool KarEditorWindow::confirmLeave()
{
    if (RightsReadOnly() || m_unread || !FormDataChanged(this))
        return true;
    const int answer = ui::MsgBox(QStringLiteral("Dane zostały zmienione. Zapisać zmiany?"),
                                  ui::vbYesNoCancel + ui::vbQuestion);
    if (answer == ui::vbYes)
        return KarZapisz(m_tag);
    if (answer == ui::vbNo) {
        FormDataChangedSet(this, false);
        return true;
    }
    return false;
}

void KarEditorWindow::cmdAnuluj_Click()
{
    if (!confirmLeave())
        return;
    hide();
    m_key->setText(QStringLiteral("0"));
    m_unread = false;
}

void KarEditorWindow::closeEvent(QCloseEvent* event)
{
    if (isVisible() && !confirmLeave()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace zz
