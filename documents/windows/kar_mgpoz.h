// The line card file karMGPOZ "Pozycje dokumentów magazynowych": the lines of the warehouse
// documents of the current register and month with their document's counterparty and their
// product, narrowed by the filter bar (the source delivery of issue lines included) and a
// saved filter, with the sums under the list. It changes nothing: no new, correction or
// delete.
#pragma once
#include "app/cardfile/kar_sum_card_file.h"

class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class karMGPOZ : public KarSumCardFile {
    Q_OBJECT

public:
    // Made and loaded against the current database, register and month.
    explicit karMGPOZ(QWidget* parent = nullptr);

    zan::ZanCombo* cmbDokum = nullptr;
    QLineEdit* txtNumer = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtNazkon = nullptr;
    zan::ZanCombo* cmbIndjed = nullptr;
    QLineEdit* txtUwagi = nullptr;
    zan::ZanCombo* cmbZInddok = nullptr;
    QLineEdit* txtZNumer = nullptr;
    QLineEdit* txtZPozycja = nullptr;

    // The filter bar's description (the source and the month included) and the saved
    // filter's description.
    QString FiltrOpis() const override;

    Q_INVOKABLE void BaseChange() override;
    // The kind list refilled for the new register, the list reloaded, the sum bar laid out.
    Q_INVOKABLE void RejestrChange();
    // The list reloaded for the new month without the saved filter.
    Q_INVOKABLE void MonthChange();

protected:
    // Alt+Left goes to the kind list, the first box of the filter bar.
    bool handleKey(QKeyEvent* event) override;

private:
    void fillKinds();
    void fillSourceKinds();
    // The source filter and the working context, appended after the filter bar's fields.
    QString contextConditions();

    QString m_zrodloOpis;
    QString m_okresOpis;
};

} // namespace zz
