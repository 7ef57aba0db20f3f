// The print preview "Podgląd wydruku": one prepared report in the report viewer, with page
// navigation, zoom and printing of the same template through the printer dialog. The report
// run loads it, hands it the report and shows it modal over the print dialog; closing it gives
// the print dialog back.
#pragma once
#include <QDialog>
#include <QPointer>

class QAction;
class QActionGroup;
class QComboBox;
class QLineEdit;
class QToolBar;

namespace report { class ReportViewer; }

namespace zz {

class rapPrint;

class rapView : public QDialog {
    Q_OBJECT

public:
    // The load step: caption, toolbar bands, the viewer below them, the size of the design.
    explicit rapView(QWidget* parent = nullptr);
    ~rapView() override;

    // The print dialog that opened the preview: enabled, focused and cleared on closing.
    QPointer<rapPrint> oknoParent;

    // The window's one command routine, by a toolbar button's tag: "Page" and "Width" empty
    // the zoom box and fit the whole page or its width; "First", "Prev", "Next", "Last" move;
    // "Print" prints through the printer dialog; any other word does nothing. Afterwards the
    // page box shows the page the viewer settled on.
    void WykonajPrzyciskPodgladu(const QString& command);

    // Enter in the page box: a number above 0 (halves to even) shows that page, or the
    // nearest the report has, and the box shows the page shown; anything else does nothing.
    void txtStrona_Enter();
    // A click in the zoom list or Enter in the zoom box: a number above 0 releases "Page" and
    // "Width" and zooms to its whole part; anything else does nothing.
    void cmbZoom_Enter();

    // The toolbar button of `tag`, or nullptr.
    QAction* button(const QString& tag) const;

    QToolBar* butLeft = nullptr;
    QLineEdit* txtStrona = nullptr;
    QToolBar* butRight = nullptr;
    QComboBox* cmbZoom = nullptr;
    QToolBar* butZamknij = nullptr;
    report::ReportViewer* CRView = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as "Zamknij" does.
    void reject() override;

private:
    QWidget* buildBands();
    QAction* addButton(QToolBar* bar, const QString& tag, const QString& tip, const QIcon& icon);
    void showCurrentPage();
    void printSequence();

    QActionGroup* m_fitGroup = nullptr;
    bool m_closed = false;
};

} // namespace zz
