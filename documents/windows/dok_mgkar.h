// The stock-card view dokMGKAR, "Karta magazynowa produktu": one product with one of its
// lots as the stock-card list hands them over by field name, and on its second tab the
// issues that drew from that lot ("Rozchody") or, with no lot shown, the product's
// receipts in the register ("Dostawy"). It changes and stores nothing: its remarks tab may
// be typed in and is never saved, and it asks nothing when it closes. The list reaches it
// by its window name only; what it reads comes from documents/stock_card_movements.
#pragma once
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zan {
class ZanCombo;
}

namespace zz {

class KarDataSource;
class KarGrid;

class dokMGKAR : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(QObject* KarParent READ KarParent WRITE setKarParent)

public:
    explicit dokMGKAR(QWidget* parent = nullptr);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    // The list that opened the view; the view does not use it.
    QObject* KarParent() const { return m_parent; }
    void setKarParent(QObject* list) { m_parent = list; }

    // Reads the view: the product in txtIndpro (the caption "Kartoteka towaru: " and the
    // product fields; a number that matches no product leaves them as they were), then the
    // second tab. Runs by itself whenever the product number's text changes. Errors are
    // reported as the caption + ":KarOdczyt".
    Q_INVOKABLE void KarOdczyt(const QString& opcja);
    // A database switch closes the view.
    Q_INVOKABLE void BaseChange();
    // OK and Anuluj alike: hide the view (it stays loaded for the next opening) and set the
    // product number to "0", so that the next opening of the same product reads it anew.
    void cmdOk_Click();
    void cmdAnuluj_Click() { cmdOk_Click(); }

    // The second tab: its caption, and its list ("Rozchody" filled only while the tab is
    // selected; "Dostawy" at once).
    void loadMovements();
    KarDataSource* dataRoz() const { return m_source; }

    QTabWidget* tabKarta = nullptr;
    QLineEdit* txtIndpro = nullptr;
    QLineEdit* txtSymbol = nullptr;
    zan::ZanCombo* cmbGrupa = nullptr;
    QPlainTextEdit* txtNazwa = nullptr;
    QLineEdit* txtIlosc = nullptr;
    zan::ZanCombo* cmbJedn = nullptr;
    QLineEdit* txtCenazak = nullptr;
    QLineEdit* txtWartNetto = nullptr;
    QLineEdit* txtIloscpocz = nullptr;
    QLineEdit* txtInddok = nullptr;
    QLineEdit* txtNumer = nullptr;
    QLineEdit* txtPozycja = nullptr;
    QLineEdit* txtData = nullptr;
    KarGrid* gridRoz = nullptr;
    QPlainTextEdit* txtUwagi = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdAnuluj = nullptr;

    static constexpr int TabMovements = 1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Each showing centres the view on its owner (the main window), when it has one.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildNamePage();
    QWidget* buildMovementsPage();
    QWidget* buildRemarksPage();
    // Binds the lists and the data control to the current database and fills the lists.
    void bindDatabase();
    void readProduct();

    QString m_tag;
    QPointer<QObject> m_parent;
    KarDataSource* m_source = nullptr;
};

} // namespace zz
