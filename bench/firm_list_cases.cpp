// The list cases of the firm's benchmark: a save from the product and contractor editors and
// a delete from the product list, each list sorted by name and standing on a row near its
// end, and the two pickers opened on a record near the end of their order. Each is timed as
// the user waits for it: until the list on screen is painted again, standing on its row. Each
// floor does the same in raw SQLite, each step the cheapest way: the write, then the list's
// count, the row's place in the order and the page of the list that holds it.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/registry_routines.h"
#include "bench/bench_report.h"
#include "bench/firm_database.h"
#include "bench/firm_session.h"
#include "masterdata/windows/daj_swkon.h"
#include "masterdata/windows/daj_swpro.h"
#include "masterdata/windows/dok_swkon.h"
#include "masterdata/windows/dok_swpro.h"
#include "masterdata/windows/kar_swkon.h"
#include "masterdata/windows/kar_swpro.h"

namespace bench::firm {

namespace {

// The lists sort by name: column 7 of the card files, 6 and 5 of the pickers.
const QString ListByName = QStringLiteral("7");
constexpr int RowsFromEnd = 25;

// One list in raw SQL: its FROM and WHERE, its columns, its order and its key.
struct RawList {
    const char* from;
    const char* columns;
    const char* order;
    const char* key;
};

const RawList ProductsRaw{"FROM swpro, swgpr WHERE swpro.indgpr = swgpr.indgpr AND swgpr.Rodzaj = 'Towary'",
                          "swpro.indpro, swpro.Aktywny, swgpr.nazwa, swgpr.Rodzaj, swpro.Symbol, swpro.numkat, "
                          "swpro.Nazwa, swpro.indjed, swpro.cenazak, swpro.cenanet, swpro.indvat, swpro.cenabr, "
                          "swpro.cenanet1, swpro.cenanet2, swpro.cenanet3, swpro.Indksp, swpro.Symksp, swpro.Uwagi, "
                          "swpro.Rysunek",
                          "swpro.Nazwa", "swpro.indpro"};
const RawList ContractorsRaw{"FROM swkon, swgko WHERE swkon.indgko = swgko.indgko",
                             "swkon.indkon, swkon.Aktywny, swgko.nazwa, swkon.SymIde, swkon.NumIde, swkon.Symbol, "
                             "swkon.Nazwa, swkon.Kod, swkon.Miejscowosc, swkon.Ulica, swkon.NrDomu, swkon.Telefon, "
                             "swkon.Faks, swkon.Email, swkon.Www, swkon.Uwagi, swkon.Bank, swkon.RachLk || ' ' || "
                             "swkon.RachBank || ' ' || swkon.Rachunek",
                             "swkon.Nazwa", "swkon.indkon"};

// The list's count, the place of `key` in its order and the page holding it, as the list
// needs them after a write, each the cheapest way SQLite has: the rows before the row
// counted, and the page read from the row by its name and key, up and down, each read bounded
// by the row's name so that the name index takes it to the row (the names are never Null).
void rawReposition(const RawList& list, std::int64_t key)
{
    RawStatement count(raw(), QByteArray("SELECT count(*) ") + list.from);
    count.stepAll();
    RawStatement target(raw(), QByteArray("SELECT ") + list.order + ' ' + list.from + " AND " + list.key + " = ?");
    target.bind({vb::Variant(key)});
    const QString name = target.first() ? QString::fromUtf8(target.text(0)) : QString();
    const QByteArray before = QByteArray("(") + list.order + " < ? OR (" + list.order + " = ? AND " + list.key + " < ?))";
    RawStatement place(raw(), QByteArray("SELECT count(*) ") + list.from + " AND " + before);
    place.bind({vb::Variant(name), vb::Variant(name), vb::Variant(key)});
    const std::int64_t row = place.first() ? place.integer(0) : 0;
    const std::int64_t above = row % 256;
    RawStatement up(raw(), QByteArray("SELECT ") + list.columns + ' ' + list.from + " AND " + before + " AND "
                               + list.order + " <= ? ORDER BY " + list.order + " DESC, " + list.key + " DESC LIMIT ?");
    up.bind({vb::Variant(name), vb::Variant(name), vb::Variant(key), vb::Variant(name), vb::Variant(above)});
    up.stepAll();
    RawStatement down(raw(), QByteArray("SELECT ") + list.columns + ' ' + list.from + " AND NOT " + before + " AND "
                                 + list.order + " >= ? ORDER BY " + list.order + ", " + list.key + " LIMIT ?");
    down.bind({vb::Variant(name), vb::Variant(name), vb::Variant(key), vb::Variant(name), vb::Variant(256 - above)});
    down.stepAll();
}

// The keys of a list in its order, from its end: the rows a user near the end stands on.
std::vector<std::int64_t> keysFromEnd(const RawList& list, const char* condition, int count)
{
    RawStatement keys(raw(), QByteArray("SELECT ") + list.key + ' ' + list.from + condition + " ORDER BY " + list.order
                                 + " DESC LIMIT ?");
    keys.bind({vb::Variant(std::int64_t(count))});
    std::vector<std::int64_t> out;
    while (sqlite3_step(keys.handle()) == SQLITE_ROW)
        out.push_back(keys.integer(0));
    return out;
}

// The window as the user then sees it: what its events left to do done, and painted now, so
// that every row on screen has been read.
void paintNow(QWidget& window)
{
    QApplication::processEvents();
    window.repaint();
}

// Whether `list` stands on `key` with that row on screen.
template <class List>
bool showsRow(const List& list, std::int64_t key)
{
    const zz::KarGrid* grid = list.grid();
    const QModelIndex current = grid->currentIndex();
    return list.currentKey().toDouble() == double(key) && current.isValid()
        && grid->viewport()->rect().intersects(grid->visualRect(current));
}

// A card file on screen sorted by name, standing on `key`.
template <class List>
void standOn(List& list, std::int64_t key)
{
    list.resize(1200, 800);
    list.show();
    list.setSortOrder(ListByName);
    list.KarRefresh(true);
    const long row = list.DataSource()->findRow(list.DataSource()->fieldIndex(list.keyFieldName()),
                                                vb::Variant(std::int32_t(key)));
    list.grid()->setCurrentRow(int(row));
    paintNow(list);
}

// A save of the editor opened on the list's current row, `edit` changing one field first:
// "Zapisz" clicked, which writes the record and closes the editor over the list.
template <class List, class Editor>
void editorSave(benchmark::State& state, const RawList& rawList, const std::function<void(Editor&, int)>& edit)
{
    const std::int64_t key = keysFromEnd(rawList, "", RowsFromEnd).back();
    List list;
    standOn(list, key);
    int n = 0;
    for (auto _ : state) {
        list.cmdPopraw_Click();
        auto* editor = qobject_cast<Editor*>(list.EditorWindow());
        if (!editor) {
            state.SkipWithError("the editor did not open");
            return;
        }
        edit(*editor, ++n);
        QApplication::processEvents();
        {
            IterationTimer timer(state);
            editor->cmdZapisz_Click();
            paintNow(list);
        }
        if (editor->isVisible() || !showsRow(list, key) || !noErrors())
            state.SkipWithError("the save did not close the editor and stand the list on its row");
    }
    boxesShown();
}

void rawSave(benchmark::State& state, const RawList& list, const char* update)
{
    const std::int64_t key = keysFromEnd(list, "", RowsFromEnd).back();
    RawStatement write(raw(), update);
    int n = 0;
    for (auto _ : state) {
        IterationTimer timer(state);
        write.bind({vb::Variant(QStringLiteral("Zmiana %1").arg(++n)), vb::Variant(key)});
        write.stepAll();
        rawReposition(list, key);
    }
}

// A picker opened on `key`: made, loaded in its remembered order, standing on the record.
template <class Picker>
void pickerOpening(benchmark::State& state, const RawList& rawList, const QString& caption, const QString& order)
{
    const std::int64_t key = keysFromEnd(rawList, "", RowsFromEnd).back();
    zz::RegParProgSave(QStringLiteral("Order ") + caption, order);
    const auto open = [key] {
        Picker picker;
        picker.show();
        picker.KarSetRow(std::int32_t(key));
        paintNow(picker);
        return showsRow(picker, key);
    };
    // Opened once before it is timed, as in a working session (the saves' lists stand open
    // before theirs): what a first window of the kind costs once is not its opening's.
    open();
    for (auto _ : state) {
        bool found = false;
        {
            IterationTimer timer(state);
            found = open();
        }
        if (!found || !noErrors())
            state.SkipWithError("the picker did not stand on the record");
    }
}

void rawPickerOpening(benchmark::State& state, const RawList& list)
{
    const std::int64_t key = keysFromEnd(list, "", RowsFromEnd).back();
    for (auto _ : state) {
        IterationTimer timer(state);
        rawReposition(list, key);
    }
}

// The unused products near the end of the list by name, which the list may delete.
std::vector<std::int64_t> deletableProducts(int count)
{
    const QByteArray unused = " AND swpro.indpro % " + QByteArray::number(UnusedEvery) + " = 0";
    return keysFromEnd(ProductsRaw, unused.constData(), count);
}

} // namespace

void ProductSave(benchmark::State& state)
{
    editorSave<zz::karSWPRO, zz::dokSWPRO>(state, ProductsRaw, [](zz::dokSWPRO& editor, int n) {
        editor.txtUwagi->setPlainText(QStringLiteral("Zmiana %1").arg(n));
    });
}

void ProductSaveRaw(benchmark::State& state)
{
    rawSave(state, ProductsRaw, "UPDATE swpro SET Uwagi = ?, Datazap = datetime('now') WHERE Indpro = ?");
}

void ContractorSave(benchmark::State& state)
{
    editorSave<zz::karSWKON, zz::dokSWKON>(state, ContractorsRaw, [](zz::dokSWKON& editor, int n) {
        editor.txtTelefon->setText(QStringLiteral("22 555 %1").arg(n, 4, 10, QLatin1Char('0')));
    });
}

void ContractorSaveRaw(benchmark::State& state)
{
    rawSave(state, ContractorsRaw, "UPDATE swkon SET Telefon = ?, Datazap = datetime('now') WHERE Indkon = ?");
}

void ProductDelete(benchmark::State& state)
{
    // The first half of the deletable products for the program, the second for the floor.
    const std::vector<std::int64_t> keys = deletableProducts(int(2 * state.max_iterations));
    zz::karSWPRO list;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::int64_t key = keys.at(next++);
        standOn(list, key);
        // After the delete the list stands on the row that followed it.
        const int row = list.grid()->currentRow();
        const int after = row + 1 < list.DataSource()->RecordCount() ? row + 1 : row - 1;
        const std::int64_t neighbour =
            list.DataSource()->value(after, list.DataSource()->fieldIndex(list.keyFieldName())).toLong();
        {
            IterationTimer timer(state);
            list.cmdUsun_Click();
            paintNow(list);
        }
        RawStatement left(raw(), "SELECT count(*) FROM swpro WHERE indpro = ?");
        left.bind({vb::Variant(key)});
        if (!left.first() || left.integer(0) != 0 || boxesShown() != 1 || !showsRow(list, neighbour) || !noErrors())
            state.SkipWithError("the product was not deleted after one question, the list on the next row");
    }
}

void ProductDeleteRaw(benchmark::State& state)
{
    const std::vector<std::int64_t> keys = deletableProducts(int(2 * state.max_iterations));
    RawStatement remove(raw(), "DELETE FROM swpro WHERE Indpro = ?");
    std::size_t next = keys.size() / 2;
    for (auto _ : state) {
        const std::int64_t key = keys.at(next++);
        IterationTimer timer(state);
        remove.bind({vb::Variant(key)});
        remove.stepAll();
        rawReposition(ProductsRaw, next < keys.size() ? keys.at(next) : key);
    }
}

void ProductPicker(benchmark::State& state)
{
    pickerOpening<zz::dajSWPRO>(state, ProductsRaw, QStringLiteral("Wpisz produkt"), QStringLiteral("6"));
}

void ProductPickerRaw(benchmark::State& state)
{
    rawPickerOpening(state, ProductsRaw);
}

void ContractorPicker(benchmark::State& state)
{
    pickerOpening<zz::dajSWKON>(state, ContractorsRaw, QStringLiteral("Wpisz kontrahenta"), QStringLiteral("5"));
}

void ContractorPickerRaw(benchmark::State& state)
{
    rawPickerOpening(state, ContractorsRaw);
}

} // namespace bench::firm
