// The classification-symbol editor dokSWKLA: the one window that creates and changes a
// classification symbol, shared by the card file and the picker. After a save it asks the
// list that opened it last to show the saved row. Its close box drops edits without asking.
#pragma once
#include "app/cardfile/kar_editor_window.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zan {
class ZanCombo;
}

namespace zz {

class dokSWKLA : public KarEditorWindow {
    Q_OBJECT

public:
    explicit dokSWKLA(QWidget* parent = nullptr);

    // "Nowy" on a hidden editor empties it; on a shown one the values stay as the start of
    // the new symbol (only the caption and the mode change).
    Q_INVOKABLE void KarOdczyt(const QString& opcja) override;
    // "Zapisz": saves with the Tag; hides (lp "0") after a successful save.
    void cmdZapisz_Click();
    // The list's kind for a new symbol, taken when it holds one and no name is typed.
    void presetKind(const QString& kind);
    void focusFirstField() override;

    QLineEdit* txtLp = nullptr;
    zan::ZanCombo* cmbIndksp = nullptr;
    QLineEdit* txtSymksp = nullptr;
    QPlainTextEdit* txtNazwa = nullptr;
    QPlainTextEdit* txtUwagi = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QPushButton* cmdAnuluj = nullptr;

protected:
    void loadRecord(qint32 key) override;
    void emptyRecord() override;
    void clearRecord() override;
    bool writeRecord(const QString& mode, qint32& key) override;
    QString recordCaption() const override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace zz
