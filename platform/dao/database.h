// An open database file (DAO Database): recordsets, statements, the table definitions
// kept in the file, the structure changes the database creator makes, and the password.
#pragma once
#include <memory>
#include <vector>
#include <QString>
#include <QStringList>

#include "platform/dao/recordset.h"
#include "platform/dao/table_def.h"

namespace dao {

namespace detail { struct DatabaseState; }

using Parameters = std::vector<vb::Variant>;

class Database {
public:
    Database() = default; // Nothing: any use raises 91
    bool isNothing() const { return !m_state; }
    bool isOpen() const;

    QString Name() const;                 // the path it was opened with
    bool Updatable() const;               // false when opened read-only or the file cannot be written
    bool isExclusive() const;

    // Opens a recordset on a Jet SQL text or a table name; "?" in the text take
    // `parameters` in order (3061 when too few are given).
    Recordset OpenRecordset(const QString& source, RecordsetType type = RecordsetType::Dynaset,
                            int options = 0, const Parameters& parameters = {});
    // Runs an action statement; returns and keeps RecordsAffected. Errors always raise
    // (dbFailOnError is accepted for the callers' sake: a statement never half succeeds).
    long Execute(const QString& sql, int options = dbFailOnError, const Parameters& parameters = {});
    long RecordsAffected() const;
    // True when the Jet SQL text is exactly one statement that only reads (SQLite's own
    // judgement of the prepared statement); raises the Jet error when it does not prepare
    // and 3142 when text follows the statement.
    bool isReadOnlyQuery(const QString& sql);
    int RecordsetsCount() const;          // Recordsets.Count: the open recordsets
    // The work the statements on this file have done so far: how many times they ran and
    // how many steps SQLite's engine took in them (statements dropped from the cache of
    // prepared statements no longer count). Two readings around a routine tell how much it
    // read, whatever the machine's speed.
    struct StatementWork {
        qint64 runs = 0;
        qint64 steps = 0;
    };
    StatementWork statementWork() const;
    // How SQLite would run the Jet SQL text on this file, as the statement itself would be
    // prepared: the lines of its EXPLAIN QUERY PLAN ("SEARCH swpro USING INDEX ...", "USE
    // TEMP B-TREE FOR ORDER BY"), in order. Raises as OpenRecordset when the text does not
    // prepare.
    QStringList queryPlan(const QString& sql);
    void Close();                         // closes every recordset of the database too

    // TableDefs: the structure stored in the file. TableDefs(name) raises 3265 for a
    // table that does not exist.
    QStringList tableNames() const;
    bool hasTable(const QString& name) const;
    TableDef TableDefs(const QString& name) const;
    std::vector<RelationDef> Relations() const;

    // Structure changes (the database creator); they need an exclusive, writable open
    // and no transaction, and keep every row. createTable makes the table with its
    // indexes; addField, createIndex and createRelation add to an existing table;
    // deleteIndex takes an index other than the primary key away (3265 when there is none).
    void createTable(const TableDef& table);
    void addField(const QString& table, const FieldDef& field);
    void createIndex(const QString& table, const IndexDef& index);
    void deleteIndex(const QString& table, const QString& index);
    void createRelation(const RelationDef& relation);

    // Changes the database password (an empty new password removes it). Needs an
    // exclusive open (3621) that is writable (3027) and the current password (3031).
    void NewPassword(const QString& oldPassword, const QString& newPassword);

private:
    friend class Workspace;
    explicit Database(std::shared_ptr<detail::DatabaseState> state) : m_state(std::move(state)) {}
    detail::DatabaseState& state(const QString& source) const;
    std::shared_ptr<detail::DatabaseState> m_state;
};

} // namespace dao
