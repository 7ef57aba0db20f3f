// The sales-document picker dajFADOK ("Wczytaj z dokumentu sprzedaży"): the invoices and
// corrections of a sales register the user may see, from which the document editor copies
// a sales document's goods (WpiszFADOK). The line list's price columns follow the register's
// VAT rules, and "Korekta" shows only for a correction document.
#pragma once
#include "app/cardfile/kar_condition.h"
#include "documents/windows/daj_dokument.h"

namespace zz {

class dajFADOK : public DajDokument {
    Q_OBJECT

public:
    // Made without a parent and loaded against the current database; the register box shows
    // the first sales register and the lists stay empty until the user chooses.
    explicit dajFADOK(QWidget* parent = nullptr);

    // The columns the saved filters of the sales-document section may name.
    static QList<KarField> filterFields();

    // The line list's price, value and VAT columns by the chosen register's VAT basis and
    // method (a register without its row counts as gross).
    Q_INVOKABLE void UstawKolumnyVAT() override;

protected:
    QString listSelect() const override;
    QString linesSql(long row) const override;
    bool openDocument(long row, dao::Recordset& header, dao::Recordset& lines) const override;
    QString kindsSql(qint64 key) const override;
    // The VAT rules and "Korekta" (shown for a correction document only) applied again.
    void afterLines() override;

private:
    // The line-list price columns the register's VAT rules hide.
    QList<int> m_vatHidden;
};

} // namespace zz
