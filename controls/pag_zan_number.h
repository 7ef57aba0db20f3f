// ZanNumber's property page: the format mask and the range check with its two bounds,
// shown for the first selected control and written back into it when applied.
#pragma once
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace zan {

class ZanNumber;

class pagZanNumber : public QWidget {
    Q_OBJECT

public:
    explicit pagZanNumber(QWidget* parent = nullptr);

    // The designer's selection changed: the fields show the first control's properties and
    // the page is unchanged.
    void SelectionChanged(const QList<ZanNumber*>& controls);
    // Writes CheckRange, MaskPicture, MinValue and MaxValue into the first selected control
    // (the bounds through its lets, which make Single numbers of the texts).
    void ApplyChanges();
    // True after any edit since the fields were filled or applied.
    bool Changed() const { return m_changed; }

    QLineEdit* txtMaska;
    QCheckBox* chkCheckRange;
    QLineEdit* txtMinValue;
    QLineEdit* txtMaxValue;

private:
    void markChanged();

    QPointer<ZanNumber> m_control;
    bool m_changed = false;
    bool m_loading = false;
};

} // namespace zan
