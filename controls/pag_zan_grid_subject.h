// What the two grid property pages need of the grid control they edit: its data source,
// read-only flag and dictionary code, a way to read its fields, and its columns' settings
// by name. No control of the library offers these members; a data-bound grid that wants the
// pages implements this interface.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace zan {

class GridPageSubject {
public:
    virtual ~GridPageSubject() = default;

    // Path of the database file.
    virtual QString DatabaseName() const = 0;
    virtual void setDatabaseName(const QString& name) = 0;
    // The SQL command that fills the grid.
    virtual QString RecordSource() const = 0;
    virtual void setRecordSource(const QString& sql) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // Dictionary code, as the list controls'.
    virtual QString Slownik() const = 0;
    virtual void setSlownik(const QString& code) = 0;
    // The control's own action behind the button "&Retrive Fields".
    virtual void RetriveFields() = 0;
    // Number of columns; the pages offer the columns 1 to ColCount - 1.
    virtual int ColCount() const = 0;
    // One setting of column `index` by name ("Title", "Type", "Width", "Align", "Locked",
    // "CmbSQL", "CmbNull", "CmbNullValue", "CmbSlownik", "NumCheck", "NumMin", "NumMax",
    // "NumMask"), and storing it.
    virtual vb::Variant ReadColProperty(qint16 index, const QString& name) = 0;
    virtual void SaveColProperty(qint16 index, const QString& name, const vb::Variant& value) = 0;
};

} // namespace zan
