// Which users work in this program and how: their dbupr row for "MG" with the rights
// level, and the own-documents flag kept in dbpar under "USERED" + code. Also the queries
// of the users window's lists. Every writing routine asks first whether the current user
// is an administrator.
#pragma once
#include <utility>
#include <vector>
#include <QString>

namespace dao { class Database; }

namespace zz {

// This program's code in dbupr.
inline const QString RightsProgramCode = QStringLiteral("MG");

// Every user of the database: key Indoso; text the code, "(A)" for an administrator, a
// tab, the surname, a space and the first name; by surname and first name.
extern const QString DatabaseUsersSql;
// The active users who are not administrators: key Indoso; text the code, a tab and the
// name.
extern const QString NonAdminUsersSql;
// The program's users: active administrators and active users with a row for "MG"; text as
// in DatabaseUsersSql.
extern const QString ProgramUsersSql;
// The firm's departments for the department list.
extern const QString DepartmentsSql;

// The rights levels offered, in order: the stored value and the text shown.
std::vector<std::pair<QString, QString>> rightsLevelChoices();

// True when a list text of the users window names an administrator (holds "(A)").
bool listTextIsAdmin(const QString& listText);

// The level of user `code`: his row's Poziom, "E+W" without a row. Throws dao::DaoError.
QString programUserLevel(dao::Database& db, const QString& code);

// Makes `code` a program user: a row for "MG" with "E+W" when he has none. False when the
// current user may not do it. Throws dao::DaoError.
bool addProgramUser(dao::Database& db, const QString& code);
// Deletes his row for "MG" when there is one. False when the current user may not do it.
// Throws dao::DaoError.
bool removeProgramUser(dao::Database& db, const QString& code);
// Stores `level` in his existing row for "MG" (a user without a row keeps having none).
// False when the current user may not do it. Throws dao::DaoError.
bool saveProgramUserLevel(dao::Database& db, const QString& code, const QString& level);

// The own-documents flag's key.
QString ownDocumentsKey(const QString& code);
// The flag: true only when stored as "1" (a missing key is stored empty).
bool ownDocumentsFlag(dao::Database& db, const QString& code);
// Stores "1" or "0"; false when not allowed or not stored (BaseParSave reports).
bool saveOwnDocumentsFlag(dao::Database& db, const QString& code, bool on);
// True when a level lets the user edit, so that the own-documents flag applies (holds "E").
bool levelAllowsOwnDocuments(const QString& level);

} // namespace zz
