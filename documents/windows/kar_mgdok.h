// The document card file karMGDOK "Dokumenty magazynowe": the warehouse documents of the
// current register and month, narrowed by the filter bar and a saved filter, with the lines
// of the current document in a second grid and the sums under the list. New documents and
// corrections open the document editor dokMGDOK, reached by name only; the delete follows the
// rules of documents::UsunDokument. The save of a document calls KarRefreshRow by name.
#pragma once
#include <QDate>

#include "app/cardfile/kar_sum_card_file.h"

class QLineEdit;
class QSplitter;

namespace zan {
class ZanCombo;
}

namespace zz {

class karMGDOK : public KarSumCardFile {
    Q_OBJECT

public:
    // Made and loaded against the current database, register and month.
    explicit karMGDOK(QWidget* parent = nullptr);

    zan::ZanCombo* cmbDokum = nullptr;
    QLineEdit* txtNumer = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtPodstawa = nullptr;
    KarGrid* gridMGPOZ = nullptr;
    KarDataSource* dataMGPOZ = nullptr;

    // The filter bar's description, the month's piece and the saved filter's description.
    QString FiltrOpis() const override;

    // Reloads with the saved filter kept and makes document `ost_inddok` `ost_numer` current;
    // unless `opcja` is "Nowy" it stands on the screen line where the current row stood. A
    // date outside the chosen month first empties the main window's month picker, whose
    // click lists every month.
    Q_INVOKABLE void KarRefreshRow(const QString& opcja, const QString& ost_inddok, const QString& ost_numer,
                                   const QDate& ost_data);
    // The contract's form: `key` holds the kind, the number and the date.
    Q_INVOKABLE void KarRefreshRow(const QString& opcja, const QVariant& key) override;
    Q_INVOKABLE void BaseChange() override;
    // The kind list refilled for the new register, the editing buttons, the list reloaded.
    Q_INVOKABLE void RejestrChange();
    // The list reloaded for the new month without the saved filter.
    Q_INVOKABLE void MonthChange();
    // Shows or hides the sum bar; the line grid gives it its place while it is shown.
    Q_INVOKABLE void KarSumuj(bool wsk_suma) override;
    Q_INVOKABLE void GridRefresh() override;

    // New: without a register the register question; a view-only register opens nothing.
    Q_INVOKABLE void cmdNowy_Click() override;
    // Correction of the current document in the editor; nothing on an empty list or for a
    // view-only register. An open editor is first closed with its own question; Cancel
    // there keeps it and opens nothing.
    Q_INVOKABLE void cmdPopraw_Click() override;
    // The delete of the current document under its rules, then the lists refreshed.
    Q_INVOKABLE void cmdUsun_Click() override;

protected:
    bool listReadOnly() const override;
    void afterRefresh() override;
    void currentRowMoved() override;
    void gridDoubleClicked() override;
    bool handleKey(QKeyEvent* event) override;

private:
    void buildLineGrid();
    // The kind list refilled for the current register on its "..." row, without a click.
    void fillKinds();
    // The editing buttons by the register's rights; Nowy also without a register when asked.
    void setEditingButtons(bool nowyWithoutRegister);
    // The lines of the current document in the line grid (PozRefresh).
    void pozRefresh();
    QWidget* openEditor(const QString& tag);
    void poprawDokument(QWidget* editor);
    // The row's value of field `name` (Empty without such a row).
    vb::Variant rowValue(long row, const QString& name) const;
    // The register row `row` belongs to (its Indrmg; 0 without such a row). A command on a
    // row keys the document by it, so that it acts on the row under the cursor even when
    // the list has not yet heard of a register change.
    qint32 rowRegister(long row) const;

    QSplitter* m_split = nullptr;
    QString m_okresOpis;
    bool m_filling = false;
};

} // namespace zz
