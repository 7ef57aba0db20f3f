// The card-file window contract: what every list (card file), picker and record editor of
// the program offers to the main window, the broadcasts, the filter and search windows, the
// reports and the shared grid routines. Windows call each other by member name through the
// window registry (callMember); C++ callers that know the window reach the same members
// through these interfaces (dynamic_cast from the QWidget).
#pragma once
#include <QMetaType>
#include <QString>
#include <QVariant>

#include "app/cardfile/kar_condition.h"
#include "platform/dao/recordset.h"

class QWidget;

namespace zz {

class KarDataSource;
class KarGrid;

// Members that only some windows implement, each as a Q_INVOKABLE of that window (a
// broadcast passes over a window that lacks one): RejestrChange() in the warehouse card
// files and editors, MonthChange() in the document and document-line card files,
// KarSumuj(bool) in card files with a sum bar (KarSumCardFile), and on the window that opens
// a picker the callback "Wpisz" + entity code taking the picked record (dao::Recordset).
// Window names map to their filter sections through regSectionOf (kar_sections.h).

// Window tags.
inline const QString TagKartoteka = QStringLiteral("kartoteka");
inline const QString TagNowy = QStringLiteral("Nowy");
inline const QString TagPopraw = QStringLiteral("Popraw");

// Members of card files and pickers.
class KarListContract {
public:
    virtual ~KarListContract() = default;

    // The registry section under "Filtry" holding this list's saved filters.
    virtual QString RegSection() const = 0;
    // The data grid and its data source; the source's record source is the current query.
    virtual KarGrid* grid() const = 0;
    virtual KarDataSource* DataSource() const = 0;

    // Rebuilds the list query and reloads. Non-empty `where`, `opisFiltr`, `nazwaFiltr`
    // replace the saved filter's conditions, description and name; `useFilter` false drops
    // them. `having` is accepted and applied by no list. False when the query could not be
    // built or run (reported as caption + ":KarRefresh").
    virtual bool KarRefresh(bool useFilter, const KarConditions& where, const KarConditions& having,
                            const QString& opisFiltr, const QString& nazwaFiltr) = 0;
    // Reloads with the filter kept and makes the record with `key` current; unless `opcja`
    // is "Nowy" it stands on the screen line where the current row stood.
    virtual void KarRefreshRow(const QString& opcja, const QVariant& key) = 0;
    // "1" keeps the current order, band widths and column layout; "0" returns to the
    // window's standard order and switches the remembered columns off.
    virtual void KarSaveParam(const QString& opcja) = 0;
    // Applies the grid font size setting.
    virtual void GridRefresh() = 0;
    // Rebinds to the new current database: reloads without a filter, unloads the editor.
    virtual void BaseChange() = 0;
};

// Members of card files in addition.
class KarCardFileContract {
public:
    virtual ~KarCardFileContract() = default;
    // The quick-search description followed by the saved filter's description.
    virtual QString FiltrOpis() const = 0;
};

// Members of pickers in addition.
class KarPickerContract {
public:
    virtual ~KarPickerContract() = default;
    // The window that receives the picked record through its member "Wpisz" + entity code.
    virtual void setOknoParent(QWidget* window) = 0;
    virtual QWidget* oknoParent() const = 0;
    // Makes the record with `key` current; 0 or less does nothing.
    virtual void KarSetRow(qint32 key) = 0;
};

// Members of record editors.
class KarEditorContract {
public:
    virtual ~KarEditorContract() = default;
    // The list asked to refresh the saved row.
    virtual void setKarParent(QWidget* list) = 0;
    virtual QWidget* KarParent() const = 0;
    // Loads the record in the key box ("Popraw") or clears the form ("Nowy").
    virtual void KarOdczyt(const QString& opcja) = 0;
    // Validates and saves in one transaction; true when saved.
    virtual bool KarZapisz(const QString& opcja) = 0;
};

} // namespace zz

// The picked record travels to "Wpisz" + code as an open recordset.
Q_DECLARE_METATYPE(dao::Recordset)
