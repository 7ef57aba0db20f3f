// The list cases of the firm's benchmark: a save from the product and contractor editors and
// a delete from the product list, each list sorted by name and standing on a row near its
// end, and the two pickers opened on a record near the end of their order. Each floor does
// the same in raw SQLite: the write, then the list's count, the row's place in the order and
// the page of the list that holds it.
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
// needs them after a write.
void rawReposition(const RawList& list, std::int64_t key)
{
    RawStatement count(raw(), QByteArray("SELECT count(*) ") + list.from);
    count.stepAll();
    RawStatement place(raw(), QByteArray("SELECT n FROM (SELECT ") + list.key + " AS k, row_number() OVER (ORDER BY "
                                  + list.order + ") - 1 AS n " + list.from + ") WHERE k = ?");
    place.bind({vb::Variant(key)});
    const std::int64_t row = place.first() ? place.integer(0) : 0;
    RawStatement page(raw(), QByteArray("SELECT ") + list.columns + ' ' + list.from + " ORDER BY " + list.order
                                 + " LIMIT 256 OFFSET ?");
    page.bind({vb::Variant(row / 256 * 256)});
    page.stepAll();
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

// A card file sorted by name, standing on `key`.
template <class List>
void standOn(List& list, std::int64_t key)
{
    list.resize(1200, 800);
    list.setSortOrder(ListByName);
    list.KarRefresh(true);
    const long row = list.DataSource()->findRow(list.DataSource()->fieldIndex(list.keyFieldName()),
                                                vb::Variant(std::int32_t(key)));
    list.grid()->setCurrentRow(int(row));
}

// A save of the editor opened on the list's current row, `edit` changing one field first.
template <class List, class Editor>
void editorSave(benchmark::State& state, const RawList& rawList, const std::function<void(Editor&, int)>& edit)
{
    const std::int64_t key = keysFromEnd(rawList, "", RowsFromEnd).back();
    List list;
    standOn(list, key);
    list.cmdPopraw_Click();
    auto* editor = qobject_cast<Editor*>(list.EditorWindow());
    if (!editor) {
        state.SkipWithError("the editor did not open");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        edit(*editor, ++n);
        bool saved = false;
        {
            IterationTimer timer(state);
            saved = editor->KarZapisz(QStringLiteral("Popraw"));
        }
        if (!saved || list.currentKey().toDouble() != double(key) || !noErrors())
            state.SkipWithError("the save did not stand the list on its row");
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
    for (auto _ : state) {
        bool found = false;
        {
            IterationTimer timer(state);
            Picker picker;
            picker.KarSetRow(std::int32_t(key));
            found = picker.currentKey().toDouble() == double(key);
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
        {
            IterationTimer timer(state);
            list.cmdUsun_Click();
        }
        RawStatement left(raw(), "SELECT count(*) FROM swpro WHERE indpro = ?");
        left.bind({vb::Variant(key)});
        if (!left.first() || left.integer(0) != 0 || boxesShown() != 1 || !noErrors())
            state.SkipWithError("the product was not deleted after one question");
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
