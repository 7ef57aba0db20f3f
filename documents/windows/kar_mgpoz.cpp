// The line card file: the declaration of its list over the card-file framework; the source
// filter is its own, since its three boxes make one condition and one description piece.
#include "documents/windows/kar_mgpoz.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/quick_search_box.h"
#include "app/shell/band_bar.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "documents/document_lists.h"
#include "platform/ui/wait_cursor.h"
#include "stock/document_kinds.h"
#include "stock/working_context.h"

namespace zz {
namespace {

// Builds the view-only list of document lines on the card-file framework, with six quick filters
// and a band of three source filters. contextConditions joins the source condition to the register
// and month condition on each reload and fills the two description pieces that FiltrOpis places
// between the quick pieces and the saved filter's description. The editing buttons are hidden, and
// the kind box is refilled after the load and after each change of base or register.
const QString LinesCaption = QStringLiteral("Pozycje dokumentów magazynowych");

zan::ZanCombo* combo(QWidget* parent, const char* name)
{
    // Only creates and names the box; its entries are set by the caller or by a fill function.
    auto* box = new zan::ZanCombo(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

karMGPOZ::karMGPOZ(QWidget* parent) : KarSumCardFile(QStringLiteral("karMGPOZ"), LinesCaption, LinesCaption, parent)
{
    cmbDokum = combo(this, "cmbDokum");
    txtNumer = quickSearchBox(this, "txtNumer", QStringLiteral("Numer"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa, symbol produktu"));
    txtNazkon = quickSearchBox(this, "txtNazkon", QStringLiteral("Kontrahent"));
    cmbIndjed = combo(this, "cmbIndjed");
    // The unit box lists the unit codes and may be left empty.
    cmbIndjed->setSQL(QStringLiteral("SELECT indjed, indjed FROM swjed"));
    cmbIndjed->setSlownik(QStringLiteral("SWJED"));
    cmbIndjed->setCanBeNull(true);
    txtUwagi = quickSearchBox(this, "txtUwagi", QStringLiteral("Uwagi"));
    cmbZInddok = combo(this, "cmbZInddok");
    cmbZInddok->setCanBeNull(true);
    txtZNumer = quickSearchBox(this, "txtZNumer", QStringLiteral("Z numer"));
    txtZPozycja = quickSearchBox(this, "txtZPozycja", QStringLiteral("Z pozycja"));

    setContextKind(QStringLiteral("pozycje"));
    setContextEdit(ContextEdit::Off);
    // The line list offers no editing: the three framework buttons are hidden, not just disabled.
    for (const char* name : {"cmdNowy", "cmdPopraw", "cmdUsun"})
        if (QPushButton* b = button(QLatin1String(name)))
            b->hide();
    setBaseQuery(documents::pozycjeListaSql());
    setSumsSelect(documents::pozycjeSumySql());
    setColumns(documents::pozycjeKolumny(), documents::pozycjeFormaty());
    setFilterFields(documents::pozycjeFiltrPola());
    setKeyField(QStringLiteral("Pozycja"));
    // A line is its document's kind, number and position.
    DataSource()->setRowIdentity({QStringLiteral("inddok"), QStringLiteral("numer"), QStringLiteral("Pozycja")});
    // Column 1 is the reset order and sorts by its own expression when its header is clicked.
    setResetOrder(QStringLiteral("1"));
    setSpecialOrder(1, documents::pozycjeNumerOrder());
    addQuickText(txtNumer, QStringLiteral("Numer = "), QStringLiteral("mgpoz.numer"));
    // The text is searched in both the product name and the product symbol.
    addQuickText(txtNazwa, QStringLiteral("Nazwa towaru = "),
                 QStringList{QStringLiteral("swpro.nazwa"), QStringLiteral("swpro.symbol")});
    addQuickText(txtNazkon, QStringLiteral("Kontrahent, Wydział = "), QStringLiteral("mgdok.Nazkon"));
    addQuickList(cmbDokum, QStringLiteral("Dokument = "), QStringLiteral("mgpoz.inddok"));
    addQuickList(cmbIndjed, QStringLiteral("J.m. = "), QStringLiteral("swpro.indjed"));
    addQuickText(txtUwagi, QStringLiteral("Uwagi = "), QStringLiteral("mgpoz.uwagi"));
    bandBar()->addBand(cmbZInddok, 600, 300, 1500);
    bandBar()->addBand(txtZNumer, 600, 300, 1500);
    bandBar()->addBand(txtZPozycja, 600, 300, 1500);
    // The source filters reload on a pick or on Enter, not on each typed character.
    connect(cmbZInddok, &zan::ZanListBase::Click, this, [this] { KarRefresh(false); });
    connect(txtZNumer, &QLineEdit::returnPressed, this, [this] { KarRefresh(false); });
    connect(txtZPozycja, &QLineEdit::returnPressed, this, [this] { KarRefresh(false); });
    setContextConditions([this] { return contextConditions(); });

    registerWindow(this);
    // The source kinds are filled before KarLoad so that its reload reads the source box on its
    // empty entry.
    fillSourceKinds();
    // KarLoad reads the list once; the kinds filled after it (its refresh of the filter
    // lists empties the kind list) select "...", which is no condition, so the list stands.
    KarLoad();
    fillKinds();
}

QString karMGPOZ::FiltrOpis() const
{
    return QuickDescription() + m_zrodloOpis + m_okresOpis + FilterDescription();
}

QString karMGPOZ::contextConditions()
{
    const vb::Variant kind = cmbZInddok->Value();
    // A null or empty source kind gives an empty code and an empty text, so only the number and
    // position boxes still reach zrodloPrzychoduSql. The source condition comes before the
    // register and month condition, and each call rewrites both description pieces.
    const QString code = kind.isNull() || kind.isEmpty() ? QString() : kind.toString();
    QString sql = documents::zrodloPrzychoduSql(code, code.isEmpty() ? QString() : cmbZInddok->Text(),
                                                txtZNumer->text(), txtZPozycja->text(), m_zrodloOpis);
    const WorkingContext& c = workingContext();
    return sql + documents::kontekstRejestruSql(QStringLiteral("mgpoz"), c.RejestrId, c.AktMiesiac, c.AktRok,
                                                m_okresOpis);
}

void karMGPOZ::fillKinds()
{
    // No guard flag is needed as in the document list: nothing here is connected to the kind box's
    // Refreshed signal.
    const bool block = cmbDokum->BlockClick();
    cmbDokum->setBlockClick(true);
    WypelnijDokumentyRejestru(workingContext().RejestrDokumenty, *cmbDokum, QStringLiteral("..."), true);
    cmbDokum->setValue(vb::Variant(QStringLiteral("...")));
    cmbDokum->setBlockClick(block);
}

void karMGPOZ::fillSourceKinds()
{
    const bool block = cmbZInddok->BlockClick();
    cmbZInddok->setBlockClick(true);
    // The box starts with a null entry of empty text, then the six kinds; its text is set to "..."
    // with clicks blocked, so the fill reloads nothing.
    cmbZInddok->Clear();
    cmbZInddok->AddEntry(vb::Variant::null(), QString());
    // The kinds that make stock lots, the sources an issue line can name.
    for (const char* code : {"BO", "PZ", "PW", "ZW", "MP", "P+"})
        cmbZInddok->AddEntry(vb::Variant(QLatin1String(code)), QLatin1String(code));
    cmbZInddok->setText(QStringLiteral("..."));
    cmbZInddok->setBlockClick(block);
}

void karMGPOZ::BaseChange()
{
    ui::WaitCursor busy;
    // The source kinds are reset before the base's reload reads them; the document kinds are
    // filled after it, from the working context's register.
    fillSourceKinds();
    KarListWindow::BaseChange();
    fillKinds();
}

void karMGPOZ::RejestrChange()
{
    fillKinds();
    KarRefresh(false);
    // The sum bar is put back as it stood, after the reload.
    KarSumuj(sumShown());
}

bool karMGPOZ::handleKey(QKeyEvent* event)
{
    // Alt with the left arrow, keypad or not, moves focus to the kind box.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && event->key() == Qt::Key_Left) {
        cmbDokum->setFocus();
        return true;
    }
    return KarSumCardFile::handleKey(event);
}

void karMGPOZ::MonthChange()
{
    KarRefresh(false);
}

} // namespace zz
