// The splash window shown while the program starts: the suite's and the program's names and
// the version, top right. A click closes it.
#pragma once
#include <QFrame>

class QLabel;

namespace zz {

class frmSplash : public QFrame {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // "Wersja " + the program version.
    QLabel* lblWersja;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace zz
