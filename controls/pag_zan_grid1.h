// The grid property page "General": the grid's database file, its record source, its
// read-only flag and its dictionary code, and the button that lets the grid read its fields.
#pragma once
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zan {

class GridPageSubject;

class pagZanGrid1 : public QWidget {
    Q_OBJECT

public:
    explicit pagZanGrid1(QWidget* parent = nullptr);

    // The designer's selection changed: the fields show the first control's settings and
    // the page is unchanged. The controls must outlive their selection.
    void SelectionChanged(const QList<GridPageSubject*>& controls);
    // Writes ReadOnly, RecordSource, DatabaseName and Slownik into the first selected
    // control and marks the page unchanged.
    void ApplyChanges();
    // True after any edit since the fields were filled or applied.
    bool Changed() const { return m_changed; }

    QLineEdit* txtDatabaseName;
    QPushButton* cmdDatabaseName;
    QLineEdit* txtRecordSource;
    QCheckBox* chkReadOnly;
    QLineEdit* txtSlownik;
    QPushButton* cmdRetrive;

private:
    void markChanged();
    // "...": a database file chosen in the open dialog (an unchanged pattern is no choice).
    void chooseDatabase();
    // "&Retrive Fields": the page applied, then the control reads its fields.
    void retriveFields();

    GridPageSubject* m_control = nullptr;
    bool m_changed = false;
    bool m_loading = false;
};

} // namespace zan
