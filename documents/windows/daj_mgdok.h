// The warehouse-document picker dajMGDOK ("Wczytaj z dokumentu magazynowego"): the warehouse
// documents of a register the user may see, filtered by kind, counterparty, number and date,
// from which the document editor copies a document or its lines (WpiszMGDOK).
#pragma once
#include "documents/windows/daj_dokument.h"

namespace zz {

class dajMGDOK : public DajDokument {
    Q_OBJECT

public:
    // Made without a parent and loaded against the current database; the lists stay empty
    // until the first refresh (the editor sets the register box, whose click fills them).
    explicit dajMGDOK(QWidget* parent = nullptr);

protected:
    QString listSelect() const override;
    QString linesSql(long row) const override;
    bool openDocument(long row, dao::Recordset& header, dao::Recordset& lines) const override;
    QString kindsSql(qint64 key) const override;
};

} // namespace zz
