// The document line editor dokMGPOZ ("Pozycja dokumentu"): one line of the document being
// edited in dokMGDOK, a receipt line (product picker, quantity and price) or an issue line
// (stock-lot picker, quantity and optionally the delivery to issue from), checked and written
// into the document editor's grid. Modeless and owned by the document editor.
#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/dao/recordset.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zan {
class ZanCombo;
class ZanListBase;
class ZanNumber;
}

namespace zz {

class dokMGDOK;

class dokMGPOZ : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag)

public:
    explicit dokMGPOZ(QWidget* parent = nullptr);
    ~dokMGPOZ() override;

    QString Tag() const { return QStringLiteral("dokument"); }

    // The document editor every line goes to.
    QPointer<dokMGDOK> DokParent;
    // The product of the line; 0: none chosen.
    qint32 pozIndpro = 0;
    // The quantity the line has in the stored document ("Korekta"); 0 for a new line.
    double parIloscPocz = 0;

    // The mode by the kind's direction: +1 receipt (price and value), -1 issue (deliveries).
    Q_INVOKABLE void UstawDokument(qint16 par_rodzaj);
    // A new, empty line.
    Q_INVOKABLE void cmdNowa_Click();
    // Checks the line and writes it into the document editor's grid ("Dodaj", Ctrl+Enter).
    Q_INVOKABLE void WpiszPozycje();
    // The product picker's pick.
    Q_INVOKABLE void WpiszSWPRO(const dao::Recordset& rst);
    // The stock-lot picker's pick: the lot's product, and with `par_ZInddok` not empty the
    // lot itself as the delivery.
    Q_INVOKABLE void WpiszMGKAR(const dao::Recordset& rst, const QString& par_ZInddok);
    // Register change: the window closes.
    Q_INVOKABLE void RejestrChange();
    // The quantity typed, rounded to the thousandths it is stored at (halves to even), shown
    // in its box, and the value computed from it: what the box shows is what the save stores.
    void IloscDoTysiecznych();
    // Value := quantity x price; empty when either is empty.
    Q_INVOKABLE void ObliczWartosc();
    // Fills `cmbdos` with the deliveries of the product in the current register, the null
    // entry "... (pobierz automatycznie)" first.
    void MagazynDostawy(qint32 par_indpro, zan::ZanListBase* cmbdos);
    // Opens the product picker (receipts) or the stock-lot picker (issues).
    void cmdWpiszPro_Click();
    // The document's direction given by UstawDokument (0 until set).
    qint16 kierunek() const { return m_direction; }

    QLineEdit* txtPozycja = nullptr;
    zan::ZanCombo* cmbIndwks = nullptr;
    QPlainTextEdit* txtNazPro = nullptr;
    QToolButton* cmdWpiszPro = nullptr;
    zan::ZanNumber* txtIlosc = nullptr;
    zan::ZanCombo* cmbIndjed = nullptr;
    QLabel* labCenanet = nullptr;
    zan::ZanNumber* txtCenanet = nullptr;
    QLabel* labWartNetto = nullptr;
    zan::ZanNumber* txtWartNetto = nullptr;
    zan::ZanCombo* cmbDostawa = nullptr;
    zan::ZanNumber* txtStan = nullptr;
    QLineEdit* txtUwagi = nullptr;
    QPushButton* cmdZamknij = nullptr;
    QPushButton* cmdNowa = nullptr;
    QPushButton* cmdDodaj = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void Load();
    // The delivery chosen: the stock of that delivery (the product's without one), raised
    // in a correction by what the line already took.
    void cmbDostawa_Click();
    // Writes the checked line into the current grid row (ZapiszWiersz).
    void ZapiszWiersz(int row);
    // The document's marker list follows the lines' common marker.
    void syncDocumentMarker(const QString& marker);
    bool correction() const;

    qint16 m_direction = 0;
};

} // namespace zz
