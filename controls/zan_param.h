// ZanParam: the parameter sheet. Each row of a flex grid is one named parameter with a typed
// value that the user edits in place: the host adds the rows with AddParam, then moves to
// each row with Row and reads its value, text and metadata. One of five hidden editors (a
// text box and the library's number, date, combo and lookup controls) is laid over the
// value cell of the current row while it is edited.
#pragma once
#include <memory>
#include <QList>
#include <QPointer>

#include "controls/row_source.h"
#include "controls/zan_control.h"
#include "controls/zan_list.h"
#include "platform/vb/variant.h"

class QLineEdit;

namespace ui {
class FlexGrid;
}

namespace zan {

class ZanClick;
class ZanCombo;
class ZanDate;
class ZanNumber;

class ZanParam : public ZanControl {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColorBkg READ BackColorBkg WRITE setBackColorBkg)
    Q_PROPERTY(qint32 Rows READ Rows WRITE setRows)
    Q_PROPERTY(qint32 Row READ Row WRITE setRow)
    Q_PROPERTY(QString ParText READ ParText)
    Q_PROPERTY(QString ParName READ ParName)
    Q_PROPERTY(QString ParSymbol READ ParSymbol)
    Q_PROPERTY(QString ParField READ ParField)
    Q_PROPERTY(QString ParType READ ParType)
    Q_PROPERTY(QString ClickText READ ClickText WRITE setClickText)
    Q_PROPERTY(QString ColParTitle READ ColParTitle WRITE setColParTitle)
    Q_PROPERTY(QString ColValTitle READ ColValTitle WRITE setColValTitle)
    Q_PROPERTY(bool EnabledClick READ EnabledClick WRITE setEnabledClick)
    Q_PROPERTY(QString Slownik READ Slownik)

public:
    // The grid columns of a parameter row.
    enum Column {
        ColCaption = 1, ColText = 2, ColSymbol = 3, ColControlType = 4, ColTextLength = 5,
        ColValueType = 6, ColFieldName = 7, ColComboSQL = 8, ColComboNull = 9, ColMinValue = 10,
        ColMaxValue = 11, ColSlownik = 12, ColNumFormat = 13,
    };

    explicit ZanParam(QWidget* parent = nullptr);
    ~ZanParam() override;

    // Relayed to the grid: BackColor paints the cells, BackColorBkg the area beyond them.
    void setBackColor(OleColor color) override;
    void setForeColor(OleColor color) override;
    OleColor BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(OleColor color);
    // The grid's border (None by default).
    BorderStyleType BorderStyle() const;
    void setBorderStyle(BorderStyleType style);
    // Repaints the grid.
    void Refresh() override;

    // The host's database, handed to the combo editor when it is set up for a row. Never
    // fails; nullptr unsets it.
    void setDatabase(std::shared_ptr<RowSource> database);

    // Width of the caption column in twips. For the designer only: ControlError 393 (get)
    // and 382 (let) while the host runs. The let lays the sheet out again.
    qint16 ColNameWidth() const;
    void setColNameWidth(qint16 twips);

    // Fills the last row when its caption is empty, else appends a row, with the caption,
    // the host's symbol, the editor kind ("TEXT", "NUMBER", "DATE", "COMBO", "CLICK",
    // compared exactly), the value and the metadata; shows the value's display text; ends
    // with row 0 current. An open editor is committed first. Always returns false.
    bool AddParam(const QString& nazwa, const QString& Symbol, const QString& ControlType,
                  const vb::Variant& Value = vb::Variant::missing(), const QString& ValueType = {},
                  qint16 TextLength = 0, const QString& FieldName = {}, const QString& ComboSQL = {},
                  const QString& ComboNullValue = {}, float MinValue = 0, float MaxValue = 0,
                  const QString& ClickText = {}, const QString& Slownik = {},
                  const QString& NumFormat = {});

    // The grid's row count, the title row included.
    qint32 Rows() const;
    void setRows(qint32 rows);
    // The current row. The let commits an open editor, then moves without opening one.
    qint32 Row() const;
    void setRow(qint32 row);

    // Columns of the current row (the title row gives the column titles).
    QString ParText() const;
    QString ParName() const;
    QString ParSymbol() const;
    QString ParField() const;
    QString ParType() const;
    // The current row's value. vb::VbError 9 past the end of the values; the let raises
    // ControlError 387 in a designer and leaves the shown text alone.
    vb::Variant ParValue() const;
    void setParValue(const vb::Variant& value);

    // The lookup editor's text; the let also writes it into the current cell.
    QString ClickText() const;
    void setClickText(const QString& text);
    // The lookup editor's value; the let also stores it as the current row's value
    // (vb::VbError 9 past the end of the values, after the editor has taken it).
    vb::Variant ClickValue() const;
    void setClickValue(const vb::Variant& value);
    // The lookup editor's button; the let also sets the date editor's calendar button.
    bool EnabledClick() const;
    void setEnabledClick(bool enabled);
    // The combo editor's dictionary code while it is shown, else "".
    QString Slownik() const;
    // Reloads the combo editor's list; a moved selection is written into the current row.
    void CmbRefresh();

    // Titles of the caption and value columns, written into row 0.
    QString ColParTitle() const { return m_colParTitle; }
    void setColParTitle(const QString& title);
    QString ColValTitle() const { return m_colValTitle; }
    void setColValTitle(const QString& title);

    // Empties every cell, the title row included; rows, widths, stored titles and values stay.
    void Clear();

    void InitProperties() override;
    // Keys in order: BackColor, BackColorBkg, ForeColor, Enabled, Font, BorderStyle,
    // ColNameWidth, Rows, ColParTitle, ColValTitle, EnabledClick.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The constituents, for the host's layout and for tests.
    ui::FlexGrid* grid() const { return m_grid; }
    QLineEdit* TxtBox() const { return m_txt; }
    ZanNumber* ZanNum() const { return m_num; }
    ZanDate* ZanDat() const { return m_dat; }
    ZanCombo* ZanCmb() const { return m_cmb; }
    ZanClick* ZanClk() const { return m_clk; }
    // The editor laid over the current cell, nullptr when none is shown.
    QWidget* openEditor() const { return m_open; }

Q_SIGNALS:
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    // The lookup editor's button (or lookup key) was used on the row with this symbol.
    void ClickClick(const QString& Symbol);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class EditorKind { None, Text, Number, Date, Combo, Click };

    // Runs a reaction to the user or to the grid: an error there has no caller to reach.
    template <class Reaction>
    static void quietly(Reaction&& reaction)
    {
        try {
            reaction();
        } catch (const std::exception&) {
        }
    }

    void createEditors();
    void connectEditors();
    EditorKind kindOfRow(int row) const;
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);
    // Text length of a row as the editors take it: the leading number, whole; 0 no limit.
    int textLength(int row) const;
    vb::Variant rowValue(int row) const;
    void storeRowValue(int row, const vb::Variant& value);

    // Opens the current cell's editor when the cell allows one.
    void showCellEditor();
    // Hides the editors and, when one was open on the current cell, stores its text and
    // value into the row.
    void commitCellEditor();
    // Hides every editor, keeping the focus inside the sheet when an editor held it.
    void hideEditors();
    void setupComboEditor(int row);
    void moveRowByKey(qint16 code, qint16 shift);
    // An editor's change written into the current row, when that editor is open or fed.
    void writeThrough(QWidget* editor, const QString& text, const vb::Variant& value);
    // Moves the current row by code without opening an editor.
    void moveSuppressed(int row, int col);
    void placeEditor(QWidget* editor);
    // Gives an editor its width at once, also while it is hidden (when Qt would lay it out
    // only on showing), so that what it is fed is formatted for that width.
    void sizeEditor(QWidget* editor, int x, int y, int width);
    void layOut();
    void applyGridColors();

    ui::FlexGrid* m_grid = nullptr;
    QLineEdit* m_txt = nullptr;
    ZanNumber* m_num = nullptr;
    ZanDate* m_dat = nullptr;
    ZanCombo* m_cmb = nullptr;
    ZanClick* m_clk = nullptr;

    QList<vb::Variant> m_rowValues;
    std::shared_ptr<RowSource> m_database;
    QString m_colParTitle;
    QString m_colValTitle;
    OleColor m_backColorBkg = SysWindow;
    qint16 m_colNameWidth = 3000;
    bool m_suppressEditors = false;
    QPointer<QWidget> m_open;     // the shown editor
    QPointer<QWidget> m_feeding;  // the editor the sheet is handing a value to
    int m_openRow = -1;           // the row the shown editor belongs to
};

} // namespace zan
