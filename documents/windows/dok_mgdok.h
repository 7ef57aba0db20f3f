// The warehouse document editor dokMGDOK ("Dokument magazynowy"): one document of the current
// register, new or under correction, with its header laid out by kind, its lines in a grid
// that the line editor dokMGPOZ writes, the total, and the save through the document model.
// One instance, modeless, owned by the main window; other windows reach its public members
// by name.
#pragma once
#include <QPointer>
#include <QWidget>

#include "documents/document_model.h"
#include "platform/dao/recordset.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ui {
class FlexGrid;
}
namespace zan {
class ZanCombo;
class ZanDate;
class ZanNumber;
}

namespace zz {

class dokMGPOZ;

class dokMGDOK : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag)

public:
    // Loads the window against the current database and register: a new document of the
    // register's default kind, numbered, dated today, without lines and unchanged.
    explicit dokMGDOK(QWidget* parent = nullptr);
    ~dokMGDOK() override;

    QString Tag() const { return QStringLiteral("dokument"); }

    // ---- public members other windows call ----
    // Refills the kind list, proposes the number (outside a correction), sets whether the
    // number may be typed, re-selects the kind and lays out the header.
    Q_INVOKABLE void UstawNumer();
    // Prepares and selects the grid row one line is written into (see documents::WstawWiersz)
    // and marks the document changed. False, with nothing changed, when `lp` names no row.
    bool WstawWiersz(ui::FlexGrid* grid, const QString& lp, int& row);
    // The total := the sum of the value column.
    Q_INVOKABLE void SumujWartosc();
    // Register change: a correction is given up (reset to a new document), then the window
    // is initialised for the new register; the lines are dropped without a question.
    Q_INVOKABLE void RejestrChange();
    // Database change: the lists bound to the new database, then as a register change; the
    // register wizard offered when the database has no register.
    Q_INVOKABLE void BaseChange();
    // The contractor picker's pick: the counterparty id, name and address.
    Q_INVOKABLE void WpiszSWKON(const dao::Recordset& rst);
    // The document card file's correction: the stored document in `header`'s current row
    // with its `lines` (position order) is loaded for correction, unchanged. A refused kind
    // or an error leaves a new, empty document (never a half-loaded correction).
    Q_INVOKABLE void PoprawMGDOK(const dao::Recordset& header, const dao::Recordset& lines);
    // The document pickers' pick: the source's header (its current row) and lines. With
    // `opcja` "dokument" the editor is first reset to a new document; any other option
    // replaces only the lines, keeping the mode and the header. A warehouse document brings
    // its kind (when the register offers it) and every line; a sales document or an order
    // keeps the kind chosen before, brings its goods and sets the basis text. The source's
    // counterparty enters only when the kind takes that kind of counterparty and has it
    // among its choices. Copied lines are new lines numbered 1..n; the document counts as
    // changed. A whole document copied over a correction asks first; declined, nothing
    // changes and the answer is false. True when the copy ran through (errors inside a
    // step are skipped, except in the order's lines, which propagate to the picker).
    Q_INVOKABLE bool WpiszMGDOK(const dao::Recordset& rstDok, const dao::Recordset& rstPoz, const QString& opcja);
    Q_INVOKABLE bool WpiszFADOK(const dao::Recordset& rstDok, const dao::Recordset& rstPoz, const QString& opcja);
    Q_INVOKABLE bool WpiszZMDOK(const dao::Recordset& rstDok, const dao::Recordset& rstPoz, const QString& opcja);
    // The line loaders of the copies: the grid's lines replaced by the copied ones (see
    // documents::kopiujPozycjeMG, WpiszFAPOZ, WpiszZMPOZ) and the total recomputed; a
    // warehouse document's common marker goes to the header marker. `opcja` only names the
    // caller. The sales and order loaders let errors through; the lines read so far stay.
    Q_INVOKABLE void WpiszMGPOZ(const QString& opcja, const dao::Recordset& lines);
    Q_INVOKABLE void WpiszFAPOZ(const QString& opcja, const dao::Recordset& lines);
    Q_INVOKABLE void WpiszZMPOZ(const QString& opcja, const dao::Recordset& lines);

    // ---- the window's own procedures, public for the windows of this module and tests ----
    // Reset to a new document of the kind now selected, keeping the date.
    void NowyDokument();
    // The header layout of `kind`.
    void UstawRodzajDokumentu(const QString& kind);
    // The line commands.
    void cmdPozNowa_Click();
    void cmdPozPopraw_Click();
    void cmdPozUsun_Click();
    // Saves (ZapiszDokument) and closes on success.
    void cmdZapisz_Click();
    // The save: true when the document was stored; the window is then a new document.
    bool ZapiszDokument();
    // The copy commands (enabled only while their pickers are known).
    void cmdWczytaj_Click();
    void WczytajFADOK();
    void WczytajZMDOK();
    // The grid click handler: loads the current row into the open line editor.
    void gridPoz_Click();
    // Copies the current grid row into `editor` (WpiszPozycjeOkno).
    void WpiszPozycjeOkno(dokMGPOZ* editor);

    // The document as the window holds it, for the save.
    documents::DokumentMagazynowy dokument();
    // Fills the window from `doc`: a document with a stored number is taken for correction
    // (caption "[Poprawa]"), any other as a new one; the lines keep their positions. The
    // window counts as unchanged afterwards.
    void wpiszDokument(const documents::DokumentMagazynowy& doc);

    // Correction mode: the caption holds "Poprawa".
    bool trybPoprawy() const;
    bool zmieniony() const { return m_modified; }
    void setZmieniony(bool modified) { m_modified = modified; }
    qint32 counterpartyId() const { return m_indkon; }
    // The kind's direction (+1 receipt, -1 issue); 0 when no kind is selected.
    int kierunek() const;
    // The open line editor, or nullptr.
    dokMGPOZ* lineEditor() const;

    // ---- controls ----
    QLabel* labDok = nullptr;
    zan::ZanCombo* cmbDok = nullptr;
    QLabel* labNumer = nullptr;
    QLineEdit* txtNumer = nullptr;
    QLabel* labDatawyst = nullptr;
    zan::ZanDate* txtData = nullptr;
    QLabel* labAutoMP = nullptr;
    QLabel* labKontrahent = nullptr;
    QPlainTextEdit* txtNazkon = nullptr;
    zan::ZanCombo* cmbKontrahent = nullptr;
    QToolButton* cmdWpiszKon = nullptr;
    QLabel* labPodstawa = nullptr;
    QLineEdit* txtPodstawa = nullptr;
    QTabWidget* tabPoz = nullptr;
    ui::FlexGrid* gridPoz = nullptr;
    QPlainTextEdit* txtUwagi = nullptr;
    QLabel* labUwagi = nullptr;
    zan::ZanCombo* cmbIndsdm = nullptr;
    QLabel* labWyroznik = nullptr;
    zan::ZanCombo* cmbIndwks = nullptr;
    QLabel* labRazNetto = nullptr;
    zan::ZanNumber* txtRazNetto = nullptr;
    QPushButton* cmdZamknij = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QCheckBox* cbDrukuj = nullptr;
    QPushButton* cmdPozNowa = nullptr;
    QPushButton* cmdPozPopraw = nullptr;
    QPushButton* cmdPozUsun = nullptr;
    QPushButton* cmdWczytaj = nullptr;
    QToolButton* cmdWczytMenu = nullptr;
    QMenu* mnuDokWczytaj = nullptr;
    QAction* mnuDokMagazyn = nullptr;
    QAction* mnuDokFaktura = nullptr;
    QAction* mnuDokZamow = nullptr;

    // The document list the save refreshed (kept for the windows that ask).
    QPointer<QWidget> KarParent;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildLines();
    void buildButtons();
    void connectControls();
    void installKeyPreview(QWidget* widget);
    void bindLists();
    void Load();
    void InicjujRejestr();
    void OdczytParRejestru();
    void kindHandler();
    void txtData_LostFocus();
    void cmdWpiszKon_Click();
    void cmdWczytMenu_Click();
    void UstawWyroznikPozycji(const vb::Variant& marker);
    // The commands the copy menu offers are known to the window factory.
    void updateCopyCommands();
    // False, after the refusal was shown, when the user may only read the current register.
    bool mayWrite() const;
    QString proposedNumber() const;
    // Widens the number box to show the longest number the current register gives.
    void fitNumberBox();
    // The selected kind's code; "" when the list has none.
    QString kindCode() const;
    // Writes the document's lines into the emptied grid.
    void wpiszPozycje(const std::vector<documents::LiniaDokumentu>& lines, bool takeMarker = true);
    // A sales document's or order's contractor `indkon` as the counterparty, when the kind
    // takes a contractor and the contractor exists.
    void kontrahentKopii(const QString& sourceKind, qint32 indkon);
    // The document as the questions name it: the kind's caption and " Nr " and the number.
    QString opisDokumentu() const;
    // Before a whole document is copied in: outside a correction true at once; under a
    // correction the user is asked whether to give it up (default "Nie"), since the copy
    // makes a new document and the corrected one would be saved a second time.
    bool porzucicPoprawe();
    // The "dokument" start of a sales or order copy: reset, the chosen kind back with its
    // number and layout, the contractor of the source header.
    void nowyZKopii(const dao::Recordset& header);

    qint32 m_indkon = 0;
    QString m_nazkon;
    QString m_adrkon;
    QString m_storedNumber;
    QString m_storedKind;
    QString m_markerKinds;
    bool m_modified = false;
};

} // namespace zz
