// The state behind the DAO handles (Workspace, Database, Recordset, Field). The handles are
// cheap copies that share one state, like VB's object references; closing marks the state
// closed, and every later use raises 3420 instead of touching released resources.
#pragma once
#include <memory>
#include <optional>
#include <vector>
#include <QHash>
#include <QString>

#include "platform/dao/connection.h"
#include "platform/dao/dao_types.h"
#include "platform/dao/lock_file.h"
#include "platform/dao/schema.h"
#include "platform/dao/sqlite_errors.h"
#include "platform/vb/variant.h"

namespace dao::detail {

struct ColumnInfo {
    QString name;
    QString table;        // the table the column comes from, empty for computed columns
    QString origin;       // the column's name in that table
    QString qualifier;    // the table or alias that names it in the select list ("swrmg2")
    DataType type = DataType::Text;
    int size = 0;
    bool required = false;
    bool allowZeroLength = false;
    QString validationText;
    bool computed = false;        // type judged by the values read
};

// What a statement text yields, worked out once per text.
struct QueryShape {
    QString sqliteSql;
    std::vector<ColumnInfo> columns;
    QString baseTable;    // the one table an updatable dynaset writes
    QString keySql;       // the statement with the row id of baseTable in front
    QString rowSql;       // reads one row of baseTable by row id
    int parameterCount = 0;
};

struct RecordsetState;
struct WorkspaceState;

struct DatabaseState {
    QString name;
    bool exclusive = false;
    bool readOnly = false;
    bool open = false;
    std::unique_ptr<LockFile> lock;
    std::unique_ptr<Connection> connection;
    Schema schema;
    std::weak_ptr<WorkspaceState> workspace;
    std::vector<std::weak_ptr<RecordsetState>> recordsets;
    QHash<QString, std::shared_ptr<const QueryShape>> shapes;
    QHash<QString, QString> rewrites; // Jet text -> SQLite text with this file's column types
    long recordsAffected = 0;
    int transactionLevel = 0;

    void requireOpen(const QString& source) const;
    // The SQLite text of a Jet statement on this file (toSqlite with the file's structure),
    // cached until the structure changes.
    QString sqliteText(const QString& jetSql);
    [[noreturn]] void fail(int rc, const ErrorContext& context) const;
    // Prepared statement of SQLite text, or the Jet error (3138 for an ORDER BY that
    // cannot run).
    sqlite3_stmt* prepare(const QString& sqliteSql, const ErrorContext& context);
    // Re-reads the structure after a change and forgets cached statements and shapes.
    void structureChanged();
    // Closes every recordset, rolls back an open transaction, closes the file and lock.
    void close();
    int openRecordsets() const;
    // Forget the rows read by key after a rollback.
    void invalidateRows();
};

struct WorkspaceState {
    QString name;
    QString userName;
    bool open = true;
    int transactionLevel = 0;
    std::vector<std::shared_ptr<DatabaseState>> databases;

    void requireOpen() const;
    void close();
};

struct RecordsetState {
    std::shared_ptr<DatabaseState> database;
    bool open = true;
    RecordsetType type = RecordsetType::Dynaset;
    bool updatable = false;
    std::shared_ptr<const QueryShape> shape;
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<vb::Variant>> rows;       // rows read at open (not keyed)
    std::vector<qint64> keys;                         // row ids of a keyed dynaset
    qsizetype pos = -1;                               // -1 before the first, size() after the last
    bool currentDeleted = false;
    bool rowLoaded = false;
    std::vector<vb::Variant> row;                     // current row of a keyed dynaset
    EditMode editMode = EditMode::None;
    std::vector<vb::Variant> buffer;
    std::vector<bool> dirty;
    std::optional<qint64> lastModified;
    bool noMatch = false;

    bool keyedMode = false;                          // rows read by key from the base table
    bool keyed() const { return keyedMode; }
    qsizetype count() const { return keyed() ? qsizetype(keys.size()) : qsizetype(rows.size()); }
    void requireOpen() const;
    void close();
};

inline const QString DatabaseSource = QStringLiteral("DAO.Database");
inline const QString RecordsetSource = QStringLiteral("DAO.Recordset");
inline const QString FieldSource = QStringLiteral("DAO.Field");
inline const QString WorkspaceSource = QStringLiteral("DAO.Workspace");
inline const QString EngineSource = QStringLiteral("DAO.DBEngine");

} // namespace dao::detail
