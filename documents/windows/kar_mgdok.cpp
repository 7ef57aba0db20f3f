// The document card file: the declaration of its list over the card-file framework, the line
// grid of the current document, and the commands that reach the editor by name.
#include "documents/windows/kar_mgdok.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/cardfile/quick_search_box.h"
#include "app/cardfile/sum_bar.h"
#include "app/database/base_connection.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/guarded_step.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "documents/document_delete.h"
#include "documents/document_lists.h"
#include "platform/dao/recordset.h"
#include "platform/ui/wait_cursor.h"
#include "stock/document_kinds.h"
#include "stock/working_context.h"

namespace zz {
namespace {

// Builds the warehouse document list window on the card-file framework: four quick filter
// controls, the list's query, columns, order and row identity, and a second grid that shows the
// lines of whichever document is current. Each reload and each move of the current row end in
// pozRefresh, which reads the lines by the row's own register, kind and number. Correction, new
// and delete reach the document editor and the other open card files only by window name and
// member name. The kind box is refilled on each base or register change, and m_filling keeps its
// own Refreshed signal from refilling it again during a fill.
const QString DocumentsCaption = QStringLiteral("Dokumenty magazynowe");
const QString EditorName = QStringLiteral("dokMGDOK");

} // namespace

// The line grid is built before registerWindow and KarLoad, so the reloads they start already find
// it for pozRefresh. The kinds and the editing buttons are set before the last KarRefresh, which
// therefore reads the kind box on its "..." row.
karMGDOK::karMGDOK(QWidget* parent) : KarSumCardFile(QStringLiteral("karMGDOK"), DocumentsCaption, DocumentsCaption, parent)
{
    cmbDokum = new zan::ZanCombo(this);
    cmbDokum->setObjectName(QStringLiteral("cmbDokum"));
    cmbDokum->setSlownik(QStringLiteral("SWRMG"));
    txtNumer = quickSearchBox(this, "txtNumer", QStringLiteral("Numer"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa kontrahenta"));
    txtPodstawa = quickSearchBox(this, "txtPodstawa", QStringLiteral("Podstawa wystawienia"));

    setBaseQuery(documents::dokumentyListaSql());
    setSumsSelect(documents::dokumentySumySql());
    setColumns(documents::dokumentyKolumny(), documents::dokumentyFormaty());
    setFilterFields(documents::dokumentyFiltrPola());
    setKeyField(QStringLiteral("Numer"));
    // A number is one register's per kind: the kind and the number identify a document.
    DataSource()->setRowIdentity({QStringLiteral("Inddok"), QStringLiteral("Numer")});
    // Together with the next lines, order "3" is both the start order and the reset order. With
    // the fallback on, an order the database cannot run is replaced by "3" and the reload goes on,
    // as the tests show for order "99".
    setCtrlEnterEdits(true);
    setContextEdit(ContextEdit::Off);
    setDefaultOrder(QStringLiteral("3"));
    setResetOrder(QStringLiteral("3"));
    setOrderFallback(true);
    // Column 3 sorts by its own expression, not by the plain field, so a click on its header
    // orders the numbers by their numeric value.
    setSpecialOrder(3, documents::dokumentyNumerOrder());
    // Each quick control adds a condition on its field and a description piece made of its label
    // and its text; with "2" typed here the description starts "Numer = 2; ". The pieces follow
    // the order of these four calls.
    addQuickText(txtNumer, QStringLiteral("Numer = "), QStringLiteral("mgdok.numer"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa kontrahenta = "), QStringLiteral("mgdok.nazkon"));
    addQuickList(cmbDokum, QStringLiteral("Dokument = "), QStringLiteral("mgdok.inddok"));
    addQuickText(txtPodstawa, QStringLiteral("Podstawa wystawienia = "), QStringLiteral("mgdok.podstawa"));
    // The context condition is rebuilt on each reload from the current register, month and year.
    // The call also writes the month's description piece into m_okresOpis, which FiltrOpis places
    // between the quick pieces and the saved filter's description.
    setContextConditions([this] {
        const WorkingContext& c = workingContext();
        return documents::kontekstRejestruSql(QStringLiteral("mgdok"), c.RejestrId, c.AktMiesiac, c.AktRok,
                                              m_okresOpis);
    });
    // A refill of the register list elsewhere refills the kinds and applies them.
    connect(cmbDokum, &zan::ZanListBase::Refreshed, this, [this] {
        // fillKinds itself refills this box; a Refreshed signal raised during that fill would
        // otherwise start a second fill and reload from inside the first.
        if (m_filling)
            return;
        fillKinds();
        KarRefresh(false);
    });
    buildLineGrid();

    registerWindow(this);
    KarLoad();
    fillKinds();
    setEditingButtons(true);
    KarRefresh(false);
}

// Builds the line grid over its own data source, with captions chosen by whether the
// installation's company setting matches one fixed value and number formats from the document
// lists. It then puts the main grid and the line grid into one vertical splitter.
void karMGDOK::buildLineGrid()
{
    dataMGPOZ = new KarDataSource(this);
    dataMGPOZ->setObjectName(QStringLiteral("dataMGPOZ"));
    gridMGPOZ = new KarGrid(dataMGPOZ, this);
    gridMGPOZ->setObjectName(QStringLiteral("gridMGPOZ"));
    gridMGPOZ->gridModel()->setCaptions(
        documents::pozycjeDokumentuKolumny(settings().InstallCompany == QLatin1String("KELMORIN")));
    gridMGPOZ->gridModel()->setNumberFormats(documents::pozycjeDokumentuFormaty());
    // The two grids share the height, the documents above their lines.
    const int at = mainLayout()->indexOf(grid());
    mainLayout()->removeWidget(grid());
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->setObjectName(QStringLiteral("CoolOkno"));
    m_split->addWidget(grid());
    m_split->addWidget(gridMGPOZ);
    // Extra height is shared 3 to 2: of 500 added pixels the documents get about 300 and the lines
    // about 200.
    m_split->setStretchFactor(0, 3);
    m_split->setStretchFactor(1, 2);
    // Stretch 1 gives the splitter a share of the layout's spare height.
    mainLayout()->insertWidget(at, m_split, 1);
}

QString karMGDOK::FiltrOpis() const
{
    // The pieces are joined as they are, each ending in its own "; ", so an empty quick filter or
    // saved filter simply leaves its part out.
    return QuickDescription() + m_okresOpis + FilterDescription();
}

bool karMGDOK::listReadOnly() const
{
    // Rights are checked for the register the program stands on, not for a row's register, so
    // every editing button and command follows the current register.
    return RightsReadOnly(QStringLiteral("swrmg"), RejestrId());
}

void karMGDOK::fillKinds()
{
    m_filling = true;
    // The kind box's own click block is saved and restored around the fill, so setting "..."
    // reloads nothing, while a caller that had blocked clicks keeps them blocked.
    const bool block = cmbDokum->BlockClick();
    cmbDokum->setBlockClick(true);
    WypelnijDokumentyRejestru(workingContext().RejestrDokumenty, *cmbDokum, QStringLiteral("..."), true);
    cmbDokum->setValue(vb::Variant(QStringLiteral("...")));
    cmbDokum->setBlockClick(block);
    m_filling = false;
}

void karMGDOK::setEditingButtons(bool nowyWithoutRegister)
{
    const bool readOnly = listReadOnly();
    for (const char* name : {"cmdNowy", "cmdPopraw", "cmdUsun"})
        if (QPushButton* b = button(QLatin1String(name)))
            b->setEnabled(!readOnly);
    // Without a register RejestrId is 0 or less and Nowy is enabled anyway, so its click reaches
    // SprawdzRejestrIstnieje and the offer to define a register; Popraw and Usun stay as the
    // rights left them.
    if (nowyWithoutRegister && RejestrId() <= 0)
        if (QPushButton* b = button(QStringLiteral("cmdNowy")))
            b->setEnabled(true);
}

void karMGDOK::BaseChange()
{
    ui::WaitCursor busy;
    // After a base change Nowy follows the rights only, unlike after a register change; the kinds
    // are refilled from the new base before the reload reads them.
    KarListWindow::BaseChange();
    fillKinds();
    setEditingButtons(false);
    KarRefresh(false);
}

void karMGDOK::RejestrChange()
{
    fillKinds();
    setEditingButtons(true);
    KarRefresh(false);
}

void karMGDOK::MonthChange()
{
    KarRefresh(false);
}

void karMGDOK::KarSumuj(bool wsk_suma)
{
    // Updates stay off while the line grid is hidden or shown and the sum bar changes, so the
    // window repaints once, in its final layout.
    setUpdatesEnabled(false);
    gridMGPOZ->setVisible(!wsk_suma);
    KarSumCardFile::KarSumuj(wsk_suma);
    setUpdatesEnabled(true);
}

void karMGDOK::GridRefresh()
{
    KarSumCardFile::GridRefresh();
    const int size = settings().FontSizeKartoteka.toInt();
    // A font size setting that is zero, negative or not a number (toInt gives 0) leaves the line
    // grid's font alone; the null check covers a call before buildLineGrid has made the grid.
    if (size <= 0 || !gridMGPOZ)
        return;
    QFont font = gridMGPOZ->font();
    font.setPointSize(size);
    gridMGPOZ->setFont(font);
    gridMGPOZ->horizontalHeader()->setFont(font);
    gridMGPOZ->viewport()->update();
}

void karMGDOK::afterRefresh()
{
    // This and currentRowMoved both end in pozRefresh, so the line grid follows the list after a
    // reload and after each move of the cursor.
    KarSumCardFile::afterRefresh();
    pozRefresh();
}

void karMGDOK::currentRowMoved()
{
    KarSumCardFile::currentRowMoved();
    pozRefresh();
}

vb::Variant karMGDOK::rowValue(long row, const QString& name) const
{
    KarDataSource* source = DataSource();
    // A row outside 0..RecordCount-1 gives an empty Variant, so a missing row reads as empty
    // instead of out of range; cmdUsun relies on this when its neighbour row is -1.
    if (row < 0 || row >= source->RecordCount())
        return {};
    return source->value(row, source->fieldIndex(name));
}

qint32 karMGDOK::rowRegister(long row) const
{
    const vb::Variant reg = rowValue(row, QStringLiteral("Indrmg"));
    // A null or non-numeric Indrmg gives 0.
    return reg.isNumeric() ? qint32(reg.toLong()) : 0;
}

void karMGDOK::pozRefresh()
{
    if (!gridMGPOZ)
        return;
    ui::WaitCursor busy;
    try {
        const long row = grid()->currentRow();
        // Without a current row, as on an empty list, the line grid is emptied rather than left
        // showing a previous document's lines.
        if (row < 0) {
            dataMGPOZ->clear();
            return;
        }
        // The register comes from the row, not from the working context, so the lines stay those
        // of the document under the cursor even after a register change the list has not heard of.
        dataMGPOZ->setRecordSource(documents::pozycjeDokumentuSql(rowRegister(row),
                                                                   rowValue(row, QStringLiteral("Inddok")).toString(),
                                                                   rowValue(row, QStringLiteral("Numer")).toString()),
                                   QStringLiteral("Pozycja"));
        dataMGPOZ->Refresh();
    } catch (...) {
        // A failure while building or reading the lines is reported under the caption with
        // ":PozRefresh" added.
        ErrorShow(DocumentsCaption + QStringLiteral(":PozRefresh"));
    }
}

void karMGDOK::KarRefreshRow(const QString& opcja, const QString& ost_inddok, const QString& ost_numer,
                             const QDate& ost_data)
{
    setUpdatesEnabled(false);
    // The screen line is read before the reload moves the rows.
    const int line = grid()->currentScreenLine();
    const WorkingContext& c = workingContext();
    // Example: with month 3 chosen, a saved document dated in month 5 first empties the month
    // picker, so the reload lists every month and can find it. With month 0, already every month,
    // or with an invalid date the picker is left alone.
    if (c.AktMiesiac > 0 && ost_data.isValid() && (ost_data.month() != c.AktMiesiac || ost_data.year() != c.AktRok))
        if (zan::ZanListBase* months = monthPicker())
            months->setValue(vb::Variant::null()); // its click lists every month
    if (reloadToFindRow()) {
        ui::WaitCursor busy;
        // The row is found by kind and number, the identity declared in the constructor; if it is
        // not found, the current row stays where the reload left it.
        const long row = DataSource()->findRow(QList<vb::Variant>{vb::Variant(ost_inddok), vb::Variant(ost_numer)});
        if (row >= 0) {
            grid()->setCurrentRow(int(row));
            if (opcja != TagNowy)
                grid()->putCurrentRowOnScreenLine(line);
        }
    }
    setUpdatesEnabled(true);
}

void karMGDOK::KarRefreshRow(const QString& opcja, const QVariant& key)
{
    const QVariantList parts = key.toList();
    // Missing parts of `key` give empty strings and an invalid date, and the invalid date skips
    // the month check.
    KarRefreshRow(opcja, parts.value(0).toString(), parts.value(1).toString(), parts.value(2).toDate());
}

QWidget* karMGDOK::openEditor(const QString& tag)
{
    ui::WaitCursor busy;
    // An already loaded editor is reused; the Tag property set on it each time tells it whether it
    // opens a new document or a correction. A null return, when the editor cannot be loaded, makes
    // cmdPopraw_Click load nothing into it.
    QWidget* editor = findLoadedWindow(EditorName);
    if (!editor)
        editor = loadWindow(EditorName);
    if (!editor)
        return nullptr;
    editor->setProperty("Tag", tag);
    setWindowOwner(editor, findLoadedWindow(MainWindowName));
    showInFront(editor);
    return editor;
}

void karMGDOK::cmdNowy_Click()
{
    // SprawdzRejestrIstnieje comes first so that without a register the user is asked about
    // defining one; a view-only register then opens nothing.
    if (!SprawdzRejestrIstnieje() || listReadOnly())
        return;
    openEditor(TagNowy);
}

void karMGDOK::cmdPopraw_Click()
{
    // The record count check also covers a current row that stays set on a list with no records.
    if (grid()->currentRow() < 0 || DataSource()->RecordCount() == 0 || listReadOnly())
        return;
    // An editor holding unsaved changes asks its own question before it is reused.
    if (QWidget* open = findLoadedWindow(EditorName))
        if (!unloadWindow(open))
            return;
    if (QWidget* editor = openEditor(TagPopraw))
        poprawDokument(editor);
}

void karMGDOK::poprawDokument(QWidget* editor)
{
    // The register, kind and number come from the current row, so the header and the lines are
    // those of the document under the cursor. If the header no longer exists nothing reaches the
    // editor. The lines are read in Pozycja order, and both recordsets go to the editor's
    // PoprawMGDOK by name and are closed after that call returns.
    runIgnoringErrors([&] {
        const long row = grid()->currentRow();
        const qint32 reg = rowRegister(row);
        const QString kind = rowValue(row, QStringLiteral("Inddok")).toString();
        const QString number = rowValue(row, QStringLiteral("Numer")).toString();
        dao::Recordset header = BaseDb().OpenRecordset(
            QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {reg, kind, number});
        if (header.Eof()) {
            header.Close();
            return;
        }
        dao::Recordset lines = BaseDb().OpenRecordset(
            QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY Pozycja"),
            dao::RecordsetType::Snapshot, dao::dbReadOnly, {reg, kind, number});
        callMember(editor, "PoprawMGDOK", {QVariant::fromValue(header), QVariant::fromValue(lines)});
        header.Close();
        lines.Close();
    });
}

void karMGDOK::cmdUsun_Click()
{
    const long row = grid()->currentRow();
    if (row < 0 || DataSource()->RecordCount() == 0 || listReadOnly())
        return;
    // Everything the delete needs is read from the row before UsunDokument runs; a null closed
    // flag counts as not closed.
    documents::UsuwanyDokument doc;
    doc.registerId = rowRegister(row);
    doc.kind = rowValue(row, QStringLiteral("Inddok")).toString();
    doc.number = rowValue(row, QStringLiteral("Numer")).toString();
    const vb::Variant date = rowValue(row, QStringLiteral("Data"));
    doc.date = date.isDate() ? date.toDate().toQDate() : QDate();
    const vb::Variant closed = rowValue(row, QStringLiteral("Wskzam"));
    doc.closed = !closed.isNull() && closed.toBool();
    // The row that takes the deleted one's place: the next, else the one before.
    const long next = row + 1 < DataSource()->RecordCount() ? row + 1 : row - 1;
    // Read now, because after the delete and the reload the rows have moved.
    const QString nextKind = rowValue(next, QStringLiteral("Inddok")).toString();
    const QString nextNumber = rowValue(next, QStringLiteral("Numer")).toString();

    // Popraw comes back when the user chose to correct the document rather than delete it, and
    // goes on as the correction command; Przerwany leaves everything as it was.
    switch (documents::UsunDokument(BaseDb(), doc)) {
    case documents::WynikUsuwania::Popraw:
        cmdPopraw_Click();
        return;
    case documents::WynikUsuwania::Przerwany:
        return;
    case documents::WynikUsuwania::Usuniety:
        break;
    }
    runIgnoringErrors([] { BaseRs().Close(); });
    // The "Usun" option keeps the new current row on the deleted row's screen line, and the
    // deleted document's date still drives the month check.
    KarRefreshRow(QStringLiteral("Usun"), nextKind, nextNumber, doc.date);
    // Each other open card file is refreshed in its own guarded step, so a failure in one does not
    // stop the next; a window that is not loaded is skipped.
    runIgnoringErrors([] {
        if (QWidget* lines = findLoadedWindow(QStringLiteral("karMGPOZ")))
            callMember(lines, "KarRefresh", {true});
    });
    runIgnoringErrors([] {
        if (QWidget* cards = findLoadedWindow(QStringLiteral("karMGKAR")))
            callMember(cards, "KarRefresh", {true});
    });
    runIgnoringErrors([] { OdswiezKarMGKAR(); });
}

void karMGDOK::gridDoubleClicked()
{
    // Only the exact setting "1" turns a double click into a correction, which still passes every
    // check of cmdPopraw_Click.
    if (settings().EditOnDoubleClick == QLatin1String("1"))
        cmdPopraw_Click();
}

bool karMGDOK::handleKey(QKeyEvent* event)
{
    // The keypad modifier is masked out so that Alt with the keypad's left arrow also moves focus
    // to the kind box; every other key goes to the framework.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && event->key() == Qt::Key_Left) {
        cmbDokum->setFocus();
        return true;
    }
    return KarSumCardFile::handleKey(event);
}

} // namespace zz
