// The common body of record editors: the editing mode in `Tag` ("Nowy", "Popraw"), the list
// to refresh after a save (`KarParent`), the hidden key box whose change loads the record,
// the save in one transaction, and the question about unsaved changes on cancel and close.
// A concrete editor supplies how a record is shown, cleared and written.
#pragma once
#include <QPointer>
#include <QWidget>

#include "app/cardfile/kar_contract.h"

class QLineEdit;

namespace zz {

class KarEditorWindow : public QWidget, public KarEditorContract {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    KarEditorWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    QString caption() const { return m_caption; }

    void setKarParent(QWidget* list) override { m_parent = list; }
    QWidget* KarParent() const override { return m_parent; }

    // The key box: writing it loads the record (KarOdczyt with the Tag); "" clears for a new
    // one. Writing the key it already holds does nothing, so the shown record keeps what was
    // typed, unless that record could not be read: then it is read again. The shown record is
    // left only after the unsaved-changes question allows it: false when the question was
    // answered Cancel (or its save failed) and the record stays shown.
    bool setKeyText(const QString& key);
    QString keyText() const;
    // The key box as a number (0 when empty or not a number).
    qint32 key() const;

    // Reads the record of the key box ("Popraw") or clears the form for a new one. A read that
    // fails is reported as caption + ":KarOdczyt" and leaves the editor empty under the key,
    // with nothing of the record shown before: the editor stays unread until a read succeeds.
    Q_INVOKABLE void KarOdczyt(const QString& opcja) override;
    // Saves with `opcja` (a key not above 0 always saves a new record). False for a user who
    // may not change data, for an unread record (the user is told), and when the save failed
    // (the transaction is rolled back first, then the error is reported as caption +
    // ":KarZapisz", so no lock is held meanwhile).
    Q_INVOKABLE bool KarZapisz(const QString& opcja) override;
    // The master-data editors close at once; unsaved edits are dropped.
    Q_INVOKABLE virtual void BaseChange();

    // "Anuluj": after the unsaved-changes question, hides the editor and sets the key box to
    // "0"; Cancel keeps it as it is.
    void cmdAnuluj_Click();
    // Asks "Dane zostały zmienione. Zapisać zmiany?" when the user may change data and a
    // data control reports a change. True when the editor may go on (saved or dropped); an
    // unread record, which cannot be saved, is left without the question.
    bool confirmLeave();

    // Puts the focus where a new record starts.
    virtual void focusFirstField() {}

protected:
    // Shows the record with `key`; raises on a database error.
    virtual void loadRecord(qint32 key) = 0;
    // Empties what the editor keeps beside its input controls (lists of its own, a picture,
    // calculated values) and shows the key in the editor's own key field; FormClear has run.
    // Used after a read that failed and before clearRecord.
    virtual void emptyRecord() {}
    // Sets the defaults of a new record (FormClear and emptyRecord have run).
    virtual void clearRecord() {}
    // The editor's own checks and questions before the transaction begins, with the mode the
    // save will run in; false ends the save with nothing written.
    virtual bool checkRecord(const QString& mode) { return true; }
    // Writes the record inside the open transaction: a new record when `mode` is "Nowy";
    // sets `key` to the saved record's key. Raises to refuse or fail; may show its own
    // message and return false to refuse without an error, or call refuseSave and return
    // false to have a message shown once the transaction is rolled back.
    virtual bool writeRecord(const QString& mode, qint32& key) = 0;
    // Work of the editor after the commit, outside the transaction, with the saved record's
    // key already in the key box; the edits' changed marks are still set. Its failures are
    // its own: the save stays done.
    virtual void afterCommit(const QString& mode, qint32 key) {}
    // True, after telling the user, when the record is unread: no save may write under its key.
    bool refusedAsUnread();
    // From writeRecord: the message to show after the rollback of this refused save.
    void refuseSave(const QString& message) { m_refusal = message; }
    // The caption that shows the saved record.
    virtual QString recordCaption() const { return m_caption; }

    void closeEvent(QCloseEvent* event) override;

private:
    // After a failed read: the caption, every input and the editor's own contents emptied,
    // the record marked unread.
    void showUnread();

    QString m_caption;
    QString m_tag;
    QPointer<QWidget> m_parent;
    QLineEdit* m_key = nullptr;
    QString m_refusal;
    // The read of the key box's record failed: nothing stands under the key, so it is not saved.
    bool m_unread = false;
};

} // namespace zz
