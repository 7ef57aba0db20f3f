// The grid property page "Columns": the settings of one column at a time (title, editor
// type, width, alignment, lock, and the combo and number settings of the column's editor),
// read from the control by name and saved back, with buttons to step between columns.
#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zan {

class GridPageSubject;

class pagZanGrid2 : public QWidget {
    Q_OBJECT

public:
    explicit pagZanGrid2(QWidget* parent = nullptr);

    // The designer's selection changed: the column named by txtIndex of the first control
    // is shown. The controls must outlive their selection.
    void SelectionChanged(const QList<GridPageSubject*>& controls);
    // Saves every setting of the shown column into the control and marks the page unchanged.
    void ApplyChanges();
    // True after an edit (or the loading of a column, which sets the type) since the last
    // apply.
    bool Changed() const { return m_changed; }
    // The column the page shows: txtIndex's leading number, rounded.
    qint16 columnNumber() const;

    QLineEdit* txtIndex;
    QPushButton* cmdPrev;
    QPushButton* cmdNext;
    QLineEdit* txtTitle;
    QComboBox* cmbType;
    QLineEdit* txtWidth;
    QComboBox* cmbAlign;
    QCheckBox* cbLocked;
    QGroupBox* fraCombo;
    QLineEdit* txtSQL;
    QLineEdit* txtSlownik;
    QCheckBox* cbNull;
    QLineEdit* txtNullValue;
    QGroupBox* fraNumber;
    QCheckBox* cbNumCheck;
    QLineEdit* txtNumMin;
    QLineEdit* txtNumMax;
    QLineEdit* txtNumMask;

private:
    void markChanged();
    void loadColumn();
    // The type list's choice: the frame of the chosen editor, the page changed.
    void typeChosen();
    void stepColumn(int delta);
    // Runs a step of a button or field; a failing call on the control is shown, as the
    // designer shows it, and ends the step.
    template <class F>
    void guarded(F&& f);

    GridPageSubject* m_control = nullptr;
    bool m_changed = false;
    bool m_loading = false;
};

} // namespace zan
