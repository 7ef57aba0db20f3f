// The company's own record: the single row of dbfir with its logo, and the envelope's
// postage mark "SYGOPLATY" of dbpar. The company-data window gathers the values and calls
// these; they raise the database's errors for the window to report.
#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

#include "platform/vb/variant.h"

namespace dao { class Database; }

namespace zz {

// One text column of dbfir with the width its input box allows.
struct CompanyTextColumn {
    QString column;
    int width;
};
// The text columns in the table's order (OsobaFizyczna, Dataur, DokRodzaj and Indusk are
// kept apart).
const std::vector<CompanyTextColumn>& companyTextColumns();

struct CompanyData {
    bool osobaFizyczna = false;
    QHash<QString, QString> texts;           // column -> text; an empty text is stored as Null
    vb::Variant dataur = vb::Variant::null(); // a date or Null
    QString dokRodzaj;                        // "Dowód", "Paszport", or "" for "(brak)" (stored as "")
    vb::Variant indusk = vb::Variant::null(); // the tax office's key, Null for none
};

// The first row of dbfir; without a row an empty record (a company, every field empty).
CompanyData readCompanyData(dao::Database& db);
// Writes `data` into the first row of dbfir, adding the row when the table is empty; the
// logo is left as it is. Raises the database's error and stores nothing when it fails.
void saveCompanyData(dao::Database& db, const CompanyData& data);

// Stores `bytes` as the logo of every row of dbfir, exactly as given, so that LogoRead
// writes back the same file. Empty bytes store nothing (the stored logo stays).
void storeCompanyLogo(dao::Database& db, const QByteArray& bytes);
// Clears the logo of every row of dbfir ("UPDATE dbfir Set Logo = Null").
void clearCompanyLogo(dao::Database& db);

// The dbpar key of the postage mark printed on envelopes.
inline const QString PostageMarkKey = QStringLiteral("SYGOPLATY");

} // namespace zz
