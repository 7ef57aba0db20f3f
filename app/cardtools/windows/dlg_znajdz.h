// The grid search dlgZnajdz ("Znajdź w tablicy"): searches the rows of one list window
// (its target, fixed when it loads) for a typed text in one column or in all, from the
// current row on, and makes the first row holding it current and marked. Modeless; it stays
// open between searches, so the next search goes on after the last hit.
#pragma once
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zan {
class ZanCombo;
}

namespace zz {

class KarGrid;

class dlgZnajdz : public QDialog {
    Q_OBJECT
public:
    // The load step: the target by filterTargetWindow, its columns listed after
    // "... (wszystkie)", quick search as remembered ("Szybkie wyszukiwanie").
    explicit dlgZnajdz(QWidget* owner = nullptr);

    // One search (Znajdź). Ignored while a search runs. A target without a grid, or one
    // closed meanwhile, is reported through ErrorShow ("Znajdź") and nothing moves. From
    // past the last row it asks whether to start again from the first. A hit becomes the
    // current row and is added to the marked rows; without one the search beeps.
    void Szukaj();
    bool searching() const { return m_running; }
    QWidget* target() const { return m_oknoKar; }

    // Anuluj and Esc: stop a running search, else close.
    void reject() override;

    QLineEdit* txtSzukaj = nullptr;
    zan::ZanCombo* cmbKolumna = nullptr;
    QCheckBox* cbUkryj = nullptr;
    QPushButton* cmdSzukaj = nullptr;
    QPushButton* cmdAnuluj = nullptr;

protected:
    // While a search runs a close only stops it and the window stays; otherwise the window
    // remembers quick search and closes.
    void closeEvent(QCloseEvent* event) override;

private:
    void WypelnijKolumny();
    KarGrid* targetGrid() const;

    QPointer<QWidget> m_oknoKar;
    bool m_running = false;
    bool m_stop = false;
    int m_pastEndRow = -2; // the current row a search left past the last row (-2: none)
};

} // namespace zz
