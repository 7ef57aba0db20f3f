// The common body of card files and pickers: a band bar with the quick-search fields and the
// buttons, the data grid over its data source, the list state (sort order, saved filter,
// quick-search description, the one record editor) and the contract members they share.
// A concrete list only declares its query, columns, key, quick-search fields, editor and
// delete question; KarCardFile and KarPickerWindow add what differs between the two kinds.
#pragma once
#include <functional>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "app/cardfile/kar_condition.h"
#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_editor_window.h"
#include "app/cardfile/kar_query.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace zz {

class BandBar;
class KarEditorWindow;
}
namespace zan { class ZanListBase; }
namespace zz {

class KarListWindow : public QWidget, public KarListContract {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag)

public:
    // `name` is the window name ("karSWKON"), `caption` its title ("Kontrahenci").
    KarListWindow(const QString& name, const QString& caption, const QString& regSection, QWidget* parent = nullptr);
    ~KarListWindow() override;

    QString Tag() const { return TagKartoteka; }
    QString caption() const { return m_caption; }

    // Contract (see KarListContract); the invokable forms are what by-name callers reach.
    QString RegSection() const override { return m_regSection; }
    KarGrid* grid() const override { return m_grid; }
    KarDataSource* DataSource() const override { return m_source; }
    Q_INVOKABLE bool KarRefresh(bool useFilter) { return KarRefresh(useFilter, {}, {}, {}, {}); }
    Q_INVOKABLE bool KarRefresh(bool useFilter, const zz::KarConditions& where, const zz::KarConditions& having,
                                const QString& opisFiltr, const QString& nazwaFiltr) override;
    Q_INVOKABLE void KarRefreshRow(const QString& opcja, const QVariant& key) override;
    Q_INVOKABLE void KarSaveParam(const QString& opcja) override;
    Q_INVOKABLE void GridRefresh() override;
    Q_INVOKABLE void BaseChange() override;
    // New, edit and delete, as the buttons, F4, Delete and the context menu run them. Each
    // does nothing in a list that has no editor (new, edit) or no delete (delete). New and
    // delete do nothing for a read-only user whatever reached them; edit opens the record,
    // whose save refuses such a user. A list that adds, edits or deletes its own way (the
    // warehouse documents, a sheet's lines) overrides them; the buttons, keys and menu then
    // reach its own.
    Q_INVOKABLE virtual void cmdNowy_Click();
    Q_INVOKABLE virtual void cmdPopraw_Click();
    Q_INVOKABLE virtual void cmdUsun_Click();

    // Loads the list: rights on the buttons, sort order from the remembered values, the
    // list without a saved filter, band and column layout, font. Run once the concrete
    // list is configured, and again by BaseChange.
    void KarLoad();

    // State read by the shared routines and the tests.
    QString SortOrder() const { return m_query.order(); }
    void setSortOrder(const QString& order) { m_query.setOrder(order); }
    const KarConditions& FilterWhere() const { return m_query.filter(); }
    QString FilterDescription() const { return m_filterDescription; }
    QString FilterName() const { return m_filterName; }
    QString QuickDescription() const { return m_quickDescription; }
    // The query of the rows the list shows: as the last reload that ran assembled it (quick
    // search, working context, saved filter); the sums query takes its conditions.
    const KarQuery& shownQuery() const { return m_shown; }
    KarEditorWindow* EditorWindow() const { return m_editor; }
    QString keyFieldName() const { return m_keyField; }
    BandBar* bandBar() const { return m_bar; }
    QPushButton* button(const QString& name) const;
    // The width of the buttons band in pixels.
    int buttonsWidth() const;
    // The key of the current row (Empty when the list has no current row).
    vb::Variant currentKey() const;
    // The edit flag the grid's context menu receives (setContextEdit).
    bool contextEditEnabled() const;

Q_SIGNALS:
    // After each successful reload.
    void refreshed();

protected:
    // KarRefresh(true) for a reload that goes on to find a row (KarRefreshRow): the data
    // source reads that row's page rather than the first one.
    bool reloadToFindRow();

    // ---- configuration by the concrete list ----
    // The list query without ORDER BY; its WHERE clause holds the joins or "WHERE 1 = 1 ".
    void setBaseQuery(const QString& select) { m_query.setBaseQuery(select); }
    // One caption and number format per column of the query, in order.
    void setColumns(const QStringList& captions, const QStringList& numberFormats = {});
    // The columns saved filters of this list's section may name.
    void setFilterFields(const QList<KarField>& fields);
    // The key: the query's field name holding it ("Indkon"). It also identifies a row for the
    // data source (KarDataSource::setRowIdentity) unless the list names more fields there.
    void setKeyField(const QString& field);
    // The standard order ("1 DESC") and the compound-order column with its descending text.
    void setResetOrder(const QString& order) { m_resetOrder = order; }
    void setSpecialOrder(int column, const QString& descendingText);
    // The order the list starts with before any is remembered, and falls back to when the
    // remembered one is refused ("1" unless set).
    void setDefaultOrder(const QString& order) { m_query.setDefaultOrder(order); }
    // When set, an order that the database cannot run (3138, such as a damaged remembered
    // one) becomes the default order and the reload runs again with it, instead of being
    // reported.
    void setOrderFallback(bool on) { m_orderFallback = on; }
    // A GROUP BY part after the list's conditions and before its ORDER BY ("" for none);
    // the sums under the list stay ungrouped.
    void setGroupBy(const QString& groupBy) { m_query.setGroupBy(groupBy); }
    // The band rows CoolBarLoad allows (1 card files, 2 pickers).
    void setBandRows(qint16 rows) { m_bandRows = rows; }
    // Grid font from "Rozmiar czcionki kartoteki" (true) or "Rozmiar czcionki slownika".
    void setKartotekaFont(bool kartoteka) { m_kartotekaFont = kartoteka; }
    // Quick-search fields, in condition order. A text box gives a prefix match on the
    // column `columnFor` returns for the typed text with its label; a list gives
    // keyColumn = its value.
    using ColumnChoice = std::function<std::pair<QString, QString>(const QString& typed)>;
    void addQuickText(QLineEdit* box, const QString& label, ColumnChoice columnFor);
    void addQuickText(QLineEdit* box, const QString& label, const QString& column);
    // A text box whose typed text may begin any of `columns` (one condition in parentheses).
    void addQuickText(QLineEdit* box, const QString& label, const QStringList& columns);
    void addQuickList(zan::ZanListBase* list, const QString& label, const QString& keyColumn);
    // Conditions of the working context (register, month), appended after the quick search.
    void setContextConditions(std::function<QString()> conditions) { m_contextConditions = std::move(conditions); }
    // The editor: its window name and how to make one. Without it new and edit do nothing.
    void setEditor(const QString& editorName, std::function<KarEditorWindow*()> make);
    // The delete: table and key column of the DELETE and the question for the current row
    // (Yes/No, No the default unless `yesByDefault`). Without it delete does nothing.
    void setDelete(const QString& table, const QString& keyColumn, std::function<QString()> question,
                   bool yesByDefault = false);
    // The context-menu kind ("slownik", "daj", ...).
    void setContextKind(const QString& kind) { m_contextKind = kind; }
    // Whether the context menu's "&Nowy", "&Popraw" and "&Usuń" are enabled: as the list's
    // "&Nowy" button is (the default), never, or always.
    enum class ContextEdit { FollowsNowy, Off, On };
    void setContextEdit(ContextEdit edit) { m_contextEdit = edit; }
    // Ctrl+Enter in the grid opens the current record, as "&Popraw" does.
    void setCtrlEnterEdits(bool on) { m_ctrlEnterEdits = on; }

    // ---- behaviour the kinds differ in ----
    virtual bool isPicker() const = 0;
    // Placement when the list loads (pickers take their place beside the main window).
    virtual void placeWindow() {}
    // A new record's editor preset from the list (the list's group field), after its form
    // was cleared.
    virtual void presetNewRecord(KarEditorWindow* editor) {}
    // After each reload (card files show their filter state).
    virtual void afterRefresh() {}
    // After the grid's current row moved: the open editor follows it, after its
    // unsaved-changes question; on Cancel the list goes back to the editor's record.
    virtual void currentRowMoved();
    // The sum flag PokazMenuPodreczne receives.
    virtual bool sumShown() const { return false; }
    // Where the editor is owned: the main window (card files) or the picker.
    virtual QWidget* editorOwner();
    // Key handling shared by both kinds; true when the key was used.
    virtual bool handleKey(QKeyEvent* event);
    // The grid's double-click: edit in card files, pick in pickers.
    virtual void gridDoubleClicked() { cmdPopraw_Click(); }
    // Whether the user may only look at this list's data: asked when the list loads and by
    // "Nowy" and "Usuń". A list of one register's data asks about that register.
    virtual bool listReadOnly() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QVBoxLayout* mainLayout() const { return m_layout; }
    void addButton(const QString& name, const QString& caption, std::function<void()> action);
    void unloadEditor();

private:
    struct QuickField {
        QLineEdit* text = nullptr;
        zan::ZanListBase* list = nullptr;
        QString label;
        ColumnChoice columnFor;
        QStringList anyColumns;
        QString keyColumn;
    };
    // Gives the query this reload's quick-search conditions and builds their description.
    void addQuickSearch();
    void openEditor(const QString& mode);
    void headerClicked(int column);
    void showContextMenu(const QPoint& pos);
    // After a reload the first row is current, without the open editor following it.
    void placeFirstRow();
    // The window sees the keys of its controls before they do (handleKey first): installed
    // on every control of the window itself, not on the windows it owns (its editor).
    void previewKeys();
    // The grid's own keys (F4, Delete, F5, Ctrl+Enter); true when the key was used.
    bool handleGridKey(QKeyEvent* event);

    QString m_caption;
    QString m_regSection;
    QVBoxLayout* m_layout = nullptr;
    BandBar* m_bar = nullptr;
    QWidget* m_buttons = nullptr;
    KarDataSource* m_source = nullptr;
    KarGrid* m_grid = nullptr;

    QStringList m_captions;
    QString m_keyField;
    QString m_resetOrder = QStringLiteral("1");
    int m_specialCol = -1;
    QString m_specialOrder;
    qint16 m_bandRows = 1;
    bool m_kartotekaFont = false;
    QList<QuickField> m_quick;
    std::function<QString()> m_contextConditions;
    QString m_editorName;
    std::function<KarEditorWindow*()> m_makeEditor;
    QString m_deleteTable;
    QString m_deleteKey;
    std::function<QString()> m_deleteQuestion;
    bool m_deleteYesByDefault = false;
    QString m_contextKind;
    ContextEdit m_contextEdit = ContextEdit::FollowsNowy;
    bool m_ctrlEnterEdits = false;
    bool m_orderFallback = false;

    KarQuery m_query; // what the next reload runs
    KarQuery m_shown; // what the rows shown came from: the last reload that ran
    KarConditions m_filterHaving;
    QString m_filterDescription;
    QString m_filterName;
    QString m_quickDescription;
    QPointer<KarEditorWindow> m_editor;
    bool m_following = false; // the open editor is following the current row
    bool m_placingFirstRow = false; // a reload makes its first row current
};

} // namespace zz
