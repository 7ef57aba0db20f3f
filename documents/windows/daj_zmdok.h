// The order picker dajZMDOK ("Wczytaj zamówienie"): the orders of every order register the
// user may see, or of one, filtered by kind and status, from which the document editor
// copies an order's goods (WpiszZMDOK). The register's VAT basis names the value columns and
// its kind code chooses the statuses offered.
#pragma once
#include "app/cardfile/kar_condition.h"
#include "documents/windows/daj_dokument.h"

namespace zz {

class dajZMDOK : public DajDokument {
    Q_OBJECT

public:
    // Made without a parent and loaded against the current database, the list filled at once.
    explicit dajZMDOK(QWidget* parent = nullptr);

    // The columns the saved filters of the orders' section may name.
    static QList<KarField> filterFields();

    zan::ZanCombo* cmbStatus = nullptr;

    // The statuses of the chosen register's kind (every status without a register), the
    // net or gross captions by its VAT basis, and the invoice number column only in a
    // database that has the invoicing program.
    Q_INVOKABLE void UstawKolumnyVAT() override;
    // Hide document-list columns "Status", "Nr faktury", "Dotyczy".
    Q_INVOKABLE void UkryjStatus();
    Q_INVOKABLE void UkryjNrFaktury();
    Q_INVOKABLE void UkryjDotyczy();
    // The register box refreshed, then what choosing a register does; `rodzaj` (the order
    // kind the editor asks for) narrows nothing.
    Q_INVOKABLE void UstawRodzaj(const QString& rodzaj);
    // The status box bound to the new database, then the loading steps again.
    Q_INVOKABLE void BaseChange() override;

protected:
    QString listSelect() const override;
    QString extraConditions() const override;
    QString linesSql(long row) const override;
    bool openDocument(long row, dao::Recordset& header, dao::Recordset& lines) const override;
    QString kindsSql(qint64 key) const override;
    bool stopsWithoutKey() const override { return false; }
    bool fillsAtLoad() const override { return true; }
};

} // namespace zz
