// A session of the engine (DAO Workspace): opens databases and brackets their changes in
// transactions (BeginTrans, CommitTrans, Rollback; nested up to Jet's five levels).
#pragma once
#include <memory>
#include <vector>
#include <QString>

#include "platform/dao/database.h"

namespace dao {

namespace detail { struct WorkspaceState; }

class Workspace {
public:
    Workspace() = default;
    bool isNothing() const { return !m_state; }
    bool isOpen() const;

    QString Name() const;
    QString UserName() const;

    // Opens a database file. exclusive: no other open is allowed while it is open (3045
    // when anyone has it open); readOnly: every write fails with 3027; password: the
    // database password (3031 when it does not match a protected file; an unprotected
    // file opens with any). 3024 when the file does not exist.
    Database OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false,
                          const QString& password = {});
    // Makes a new, empty database file and opens it exclusively (3204 when it exists).
    Database CreateDatabase(const QString& path, const QString& password = {});

    std::vector<Database> Databases() const;
    void BeginTrans();
    void CommitTrans();   // 3034 without a transaction
    void Rollback();      // 3034 without a transaction
    void Close();         // rolls back and closes its databases

private:
    friend class DBEngine;
    explicit Workspace(std::shared_ptr<detail::WorkspaceState> state) : m_state(std::move(state)) {}
    detail::WorkspaceState& state() const;
    std::shared_ptr<detail::WorkspaceState> m_state;
};

} // namespace dao
