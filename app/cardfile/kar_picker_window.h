// A picker: a list from which a record is chosen for another window. The pick reads the
// record again from its table by key and hands it, as an open recordset, to the member
// "Wpisz" + entity code of `oknoParent`; the picker then hides and stays loaded for the next
// use. A record deleted meanwhile gets no callback.
#pragma once
#include <QPointer>

#include "app/cardfile/kar_list_window.h"

namespace zz {

class KarPickerWindow : public KarListWindow, public KarPickerContract {
    Q_OBJECT

public:
    // `entityCode` names the callback ("SWKON" calls "WpiszSWKON"); the record is read again
    // by "SELECT * FROM " + `table` + " WHERE " + `keyColumn` + " = ?".
    KarPickerWindow(const QString& name, const QString& caption, const QString& regSection, const QString& entityCode,
                    const QString& table, const QString& keyColumn, QWidget* parent = nullptr);

    void setOknoParent(QWidget* window) override { m_oknoParent = window; }
    QWidget* oknoParent() const override { return m_oknoParent; }
    Q_INVOKABLE void KarSetRow(qint32 key) override;
    // "&Wpisz", a double-click, Ctrl+Enter: picks the current record.
    Q_INVOKABLE void cmdWpisz_Click();

protected:
    // Esc closes the picker, as its "Z&amknij" does (on unless a picker turns it off).
    void setEscapeCloses(bool on) { m_escapeCloses = on; }
    // A failing step of the pick (the record's read, the callback) is passed over without a
    // message; the picker hides all the same. Off: reported as caption + ":Wpisz".
    void setPickErrorsIgnored(bool on) { m_pickErrorsIgnored = on; }
    bool isPicker() const override { return true; }
    // Beside the main window: 0.9 of its height from 0.05 of it below its top, at its right
    // edge less 0.05 of the picker's width; the width from pickerWidth.
    void placeWindow() override;
    // Half the main window's width when 0.4 of it holds the buttons band, else the band's
    // width. A picker that remembers its width overrides this.
    virtual int pickerWidth(const QRect& main) const;
    QWidget* editorOwner() override { return this; }
    // The pick step of cmdWpisz_Click for the current row's `key`: reads the record again
    // and hands it to oknoParent. By default "SELECT * FROM " + table + " WHERE " + key
    // column + " = ?" and "Wpisz" + entity code with the recordset alone; a picker whose
    // record has another key or whose receiver takes more overrides it. The answer says
    // whether the picker hides (true by default; a picker whose receiver may refuse the
    // record answers what the receiver said). Errors propagate to cmdWpisz_Click, which
    // reports them and hides the picker all the same.
    virtual bool wpiszWybrany(const vb::Variant& key);
    // The end of a pick: hidden when `taken`, and the search window unloaded in any case.
    void finishPick(bool taken);
    QString entityCode() const { return m_entityCode; }
    bool handleKey(QKeyEvent* event) override;
    void gridDoubleClicked() override { cmdWpisz_Click(); }
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_entityCode;
    QString m_table;
    QString m_keyColumn;
    QPointer<QWidget> m_oknoParent;
    bool m_escapeCloses = true;
    bool m_pickErrorsIgnored = false;
};

} // namespace zz
