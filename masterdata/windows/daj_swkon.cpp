/*
 * Builds the contractor picker: a group combo box and four quick-search boxes, with conditions in
 * a fixed order starting with the group, the shared contractor editor, and "&Nowy" and "&Popraw"
 * placed before "&Wpisz". The constructor registers the window and loads it. The picker's width
 * lives in the program key in twips. KarSaveParam writes or clears that value, and pickerWidth
 * reads it when the window opens, falling back to the framework's width.
 */
#include "masterdata/windows/daj_swkon.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/cardfile/quick_search_box.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "masterdata/contractor_list.h"
#include "masterdata/windows/contractor_list_parts.h"
#include "platform/ui/twips.h"

namespace zz {

dajSWKON::dajSWKON(QWidget* parent)
    : KarPickerWindow(QStringLiteral("dajSWKON"), QStringLiteral("Wpisz kontrahenta"), ContractorSection,
                      QStringLiteral("SWKON"), QStringLiteral("swkon"), QStringLiteral("indkon"), parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    cmbGrupa = contractorGroupBox(this);
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa, nip"));
    txtMiejscowosc = quickSearchBox(this, "txtMiejscowosc", QStringLiteral("Miejscowość"));
    txtUlica = quickSearchBox(this, "txtUlica", QStringLiteral("Ulica"));

    setBaseQuery(contractorPickerSelect());
    // One empty format per column, except column 1, which is shown as Yes/No.
    QStringList formats(contractorPickerCaptions().size());
    formats[1] = QStringLiteral("Yes/No");
    setColumns(contractorPickerCaptions(), formats);
    setFilterFields(contractorFilterFields());
    setKeyField(ContractorKeyField);
    setResetOrder(QStringLiteral("1 DESC"));
    // The bands in their fixed order, the group first; the conditions follow the same order.
    addQuickList(cmbGrupa, QStringLiteral("Grupa = "), QStringLiteral("swkon.indgko"));
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("swkon.symbol"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa, nip"), contractorNameColumn);
    addQuickText(txtMiejscowosc, QStringLiteral("Miejscowość = "), QStringLiteral("swkon.miejscowosc"));
    addQuickText(txtUlica, QStringLiteral("Ulica = "), QStringLiteral("swkon.Ulica"));
    setEditor(ContractorEditorName, makeContractorEditor);

    // "&Nowy" and "&Popraw" stand between "Wybierz" and "&Wpisz".
    addButton(QStringLiteral("cmdNowy"), QStringLiteral("&Nowy"), [this] { cmdNowy_Click(); });
    addButton(QStringLiteral("cmdPopraw"), QStringLiteral("&Popraw"), [this] { cmdPopraw_Click(); });
    // Popraw goes in at Wpisz's index, then Nowy at the same index, leaving Nowy, Popraw, Wpisz.
    // Without a QBoxLayout the buttons keep their place.
    if (auto* row = qobject_cast<QBoxLayout*>(button(QStringLiteral("cmdWpisz"))->parentWidget()->layout())) {
        const int at = row->indexOf(button(QStringLiteral("cmdWpisz")));
        row->insertWidget(at, button(QStringLiteral("cmdPopraw")));
        row->insertWidget(at, button(QStringLiteral("cmdNowy")));
    }
    registerWindow(this);
    KarLoad();
}

void dajSWKON::KarSaveParam(const QString& opcja)
{
    // The base class handles the option first, including the order reset on "0".
    KarPickerWindow::KarSaveParam(opcja);
    // "0" stores "0", which pickerWidth treats as no width, so the next opening computes it again.
    if (opcja == QLatin1String("0"))
        RegProgSave(PickerWidthValue, QStringLiteral("0"));
    else if (opcja == QLatin1String("1"))
        RegProgSave(PickerWidthValue, QString::number(ui::pixelsToTwipsX(width())));
}

int dajSWKON::pickerWidth(const QRect& main) const
{
    bool whole = false;
    // With nothing stored, the value reads as "0". After trimming, toInt sets `whole` false for
    // "abc", "" or "12.5".
    const int twips = RegProgRead(PickerWidthValue, QStringLiteral("0")).trimmed().toInt(&whole);
    // Only whole values from 1 to 32767 twips are used. For example, 900000 and -5 both fall
    // through to the framework's width.
    if (whole && twips >= 1 && twips <= 32767) {
        const int pixels = ui::twipsToPixelsX(twips);
        // A width remembered on a wider screen is computed anew rather than put off-screen.
        const QScreen* screen = QGuiApplication::screenAt(main.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // On an 800-pixel screen, a stored width that converts to 5000 pixels is rejected and the
        // width is computed anew.
        if (pixels > 0 && (!screen || pixels <= screen->availableGeometry().width()))
            return pixels;
    }
    return KarPickerWindow::pickerWidth(main);
}

void dajSWKON::presetNewRecord(KarEditorWindow* editor)
{
    // A new contractor is handed the group chosen in the picker's box.
    presetContractorGroup(editor, *cmbGrupa);
}

} // namespace zz
