// A set of records from a query (DAO Recordset). A snapshot and a forward-only recordset
// read all their rows when opened; a dynaset over one table keeps the row ids and reads
// each record by id when it becomes current, so it sees other copies' changes and adds,
// changes and deletes rows. No statement stays open between calls.
#pragma once
#include <memory>
#include <vector>
#include <QString>

#include "platform/dao/dao_types.h"
#include "platform/dao/field.h"

namespace dao {

namespace detail { struct RecordsetState; }

class Recordset {
public:
    Recordset() = default; // Nothing: any use raises 91
    bool isNothing() const { return !m_state; }
    bool isOpen() const;

    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(long rows);

    long RecordCount() const;             // all rows (the rows are known when opened)
    // The rows as read when opened, in order, for a reader that goes through all of them
    // (a report's layout) without copying them; nullptr for a dynaset, which reads each
    // record by key, and while a record is edited. Valid until the recordset changes or
    // closes.
    const std::vector<std::vector<vb::Variant>>* readRows() const;
    long AbsolutePosition() const;        // 0-based; -1 without a current record
    void setAbsolutePosition(long position);
    Bookmark bookmark() const;            // raises 3021 without a current record
    void setBookmark(const Bookmark& mark);
    Bookmark LastModified() const;        // the record last added or changed
    RecordsetType Type() const;
    bool Updatable() const;
    EditMode editMode() const;

    // Searches with a Jet criteria text ("Indpro = 5", "Nazwa Like 'A*'"); NoMatch tells
    // whether a record was found. Without a match the current record stays.
    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindLast(const QString& criteria);
    void FindPrevious(const QString& criteria);
    bool NoMatch() const;

    void AddNew();          // 3027 when not updatable
    void Edit();            // 3021 without a current record
    void Update();          // writes the buffer; Jet's constraint errors as numbers
    void CancelUpdate();
    void Delete();          // deletes the current record
    void Close();

    int FieldsCount() const;
    Field Fields(int index) const;                 // 3265 out of range
    Field Fields(const QString& name) const;       // without case; 3265 when missing
    Field operator[](const QString& name) const { return Fields(name); }
    Field operator[](int index) const { return Fields(index); }
    vb::Variant value(const QString& name) const { return Fields(name).Value(); }

private:
    friend class Database;
    explicit Recordset(std::shared_ptr<detail::RecordsetState> state) : m_state(std::move(state)) {}
    detail::RecordsetState& state() const; // checks open
    std::shared_ptr<detail::RecordsetState> m_state;
};

} // namespace dao
