// The document picker: the one body of the windows from which the document editor copies
// another document (a warehouse document, a sales document, an order). A filter bar of the
// register, the kind, the counterparty name and the number (each picker adds its own box),
// the document list above and the chosen document's lines below. The pick reads the
// document's header and lines again and hands both, with "dokument" or "pozycje", to the
// editor's member "Wpisz" + the picker's code; the picker hides only when the editor answers
// True. Registers hidden from the user are never listed, also when no register is chosen.
#pragma once
#include <QStringList>

#include "app/cardfile/kar_picker_window.h"

class QLineEdit;

namespace zan {
class ZanCombo;
class ZanDate;
}

namespace zz {

class KarDataSource;
class KarGrid;

class DajDokument : public KarPickerWindow {
    Q_OBJECT

public:
    zan::ZanCombo* cmbRejestr = nullptr;
    zan::ZanCombo* cmbDokum = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtNumer = nullptr;
    // The date box of the pickers that filter by date (nullptr in the others).
    zan::ZanDate* txtData = nullptr;
    KarGrid* gridPoz = nullptr;
    KarDataSource* dataPoz = nullptr;

    // The lines of the current document in the line list (PozRefresh); nothing without a
    // register in the box (an order picker reads the row's own register).
    Q_INVOKABLE void PozRefresh();
    // The pick of the current document: nothing on an empty list; the header and lines read
    // again and handed to the receiver with `opcja`; hidden when it answered True; the search
    // window unloaded. Reports nothing: a document gone meanwhile, a failing read or a
    // receiver that fails or refuses leaves the picker shown.
    Q_INVOKABLE void WpiszDokument(const QString& opcja);
    // The kind box's rows for the chosen register; the chosen kind kept when still offered.
    Q_INVOKABLE virtual void OdswiezRodzaje();
    // The column rules a register sets (sales documents and orders); nothing by default.
    Q_INVOKABLE virtual void UstawKolumnyVAT() {}

    // The register box's key when one is chosen; 0 otherwise.
    qint64 registerKey() const;
    // The SQL condition (" AND column = key " or " AND column IN (...) ") keeping the list
    // to the chosen register, or with none chosen to the registers the box offers; with
    // none offered a condition no row meets.
    QString registerCondition(const QString& column) const;

    // What a concrete picker declares.
    struct Config {
        QString name;           // "dajMGDOK"
        QString caption;        // window caption
        QString regSection;     // filter section
        QString entityCode;     // "MGDOK": the receiver's member "WpiszMGDOK"
        QString table;          // the document table ("mgdok")
        QString registerLabel;  // "&Zedezaz"
        QString registerSql;    // the register box's rows before the exclusion
        QString registerTable;  // "swrmg"
        QString registerKey;    // "indrmg"
        QString slownik;        // "SWRMG"
        QString nameColumn;     // the counterparty name searched ("mgdok.Nazkon")
        QString numberColumn;   // "mgdok.numer"
        QString kindColumn;     // "mgdok.inddok"
        QString registerColumn; // "mgdok.indrmg"
        QString keyField;       // the list's field that names a document ("Numer")
        QStringList identity;   // the fields that identify a document of the list
        QStringList captions;   // the document list's columns
        QStringList formats;
        QStringList lineCaptions; // the line list's columns
        QStringList lineFormats;
        QString defaultOrder;
        QString resetOrder;
        int numberColumnIndex = 3; // 0-based column of the number with its special order
        QString numberOrder;
        bool allRegisters = false; // the register box offers "... (wszystkie)"
        QString dateColumn;        // the date the date box compares ("" for no date box)
        QString dateBoxName;       // "txtData"
        QList<KarField> filterFields; // the columns a saved filter may name
    };

protected:
    DajDokument(const Config& config, QWidget* parent = nullptr);
    // Loads the window (run by the concrete picker once its boxes are added).
    void load();

    // The list's query without ORDER BY (its WHERE clause begins the conditions).
    virtual QString listSelect() const = 0;
    // Conditions of the picker's own boxes (date, status), appended after the kind.
    virtual QString extraConditions() const { return {}; }
    // The line list's query for the current row, ORDER BY included; "" for no lines.
    virtual QString linesSql(long row) const = 0;
    // The header and lines of the current row, opened; false when the document is gone.
    virtual bool openDocument(long row, dao::Recordset& header, dao::Recordset& lines) const = 0;
    // The kind box's rows for register `key` (0: none chosen).
    virtual QString kindsSql(qint64 key) const = 0;
    // After each reload of the line list (whose reload resets its columns' visibility).
    virtual void afterLines() {}
    // Whether a register key of 0 or below in the box stops the refresh (not in orders).
    virtual bool stopsWithoutKey() const { return true; }
    // Whether loading fills the list (orders); the others are filled by their first refresh.
    virtual bool fillsAtLoad() const { return false; }

    // Whether a list box's value names an entry (not Null, Empty or "").
    static bool filled(const vb::Variant& v);
    // The value of field `name` in `row` (Empty out of range or without the field).
    vb::Variant rowValue(long row, const QString& name) const;
    const Config& config() const { return m_config; }

    bool wpiszWybrany(const vb::Variant& key) override;
    void afterRefresh() override;
    void currentRowMoved() override;
    bool handleKey(QKeyEvent* event) override;

public:
    Q_INVOKABLE bool KarRefresh(bool useFilter) { return KarRefresh(useFilter, {}, {}, {}, {}); }
    // A register key of 0 or below stops the refresh (where the picker asks), else the
    // list reloads as every list does.
    Q_INVOKABLE bool KarRefresh(bool useFilter, const zz::KarConditions& where, const zz::KarConditions& having,
                                const QString& opisFiltr, const QString& nazwaFiltr) override;
    Q_INVOKABLE void GridRefresh() override;
    // The loading steps again against the new database.
    Q_INVOKABLE void BaseChange() override;

private:
    // The register box bound, narrowed to the user's registers and filled without a Click.
    void fillRegisters();
    // The pick with `opcja`: true when the receiver took the document.
    bool pick(const QString& opcja);

    Config m_config;
    bool m_loading = false;
};

} // namespace zz
