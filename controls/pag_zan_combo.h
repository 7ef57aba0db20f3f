// The designer's page "SQL" of the three list controls: the row source, the dictionary
// code, the null entry and the tooltip, applied to every selected control at once.
#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zan {

class ZanListBase;

class pagZanCombo : public QWidget {
    Q_OBJECT

public:
    explicit pagZanCombo(QWidget* parent = nullptr);

    // The designer's selection changed: the fields show the first control's properties
    // and the page is unchanged.
    void SelectionChanged(const QList<ZanListBase*>& controls);
    // Writes SQL, ToolTipText, Slownik, NullString and CanBeNull into every selected
    // control and marks the page unchanged.
    void ApplyChanges();
    // True after any edit since the fields were filled or applied.
    bool Changed() const { return m_changed; }

    QPlainTextEdit* txtSQL;
    QLineEdit* txtSlownik;
    QLineEdit* txtNullString;
    QCheckBox* chkCanBeNull;
    QLineEdit* txtToolTipText;

private:
    void markChanged();

    QList<QPointer<ZanListBase>> m_controls;
    bool m_changed = false;
    bool m_loading = false;
};

} // namespace zan
