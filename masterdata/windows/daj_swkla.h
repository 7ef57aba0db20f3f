// The classification-symbol picker dajSWKLA ("Wpisz symbol klasyfikacji"): the product editor
// opens it preset to the product's kind and takes the chosen symbol through its WpiszSWKLA.
// It adds and changes symbols through the shared editor dokSWKLA and keeps its own saved
// filters.
#pragma once
#include "app/cardfile/kar_picker_window.h"

class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class dajSWKLA : public KarPickerWindow {
    Q_OBJECT
    Q_PROPERTY(QString StartIndksp READ StartIndksp WRITE setStartIndksp)

public:
    // Made without a parent and loaded against the current database.
    explicit dajSWKLA(QWidget* parent = nullptr);

    // The kind the list starts with ("" for every kind); the list is refreshed without the
    // saved filter.
    void setStartIndksp(const QString& kind);
    QString StartIndksp() const { return m_startIndksp; }

    zan::ZanCombo* cmbIndksp = nullptr;
    QLineEdit* txtSymksp = nullptr;
    QLineEdit* txtNazwa = nullptr;

protected:
    void presetNewRecord(KarEditorWindow* editor) override;

private:
    QString m_startIndksp;
};

} // namespace zz
