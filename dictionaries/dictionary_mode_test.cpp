// The dictionary window's mode as a table: from each state, each event, the state reached and
// which boxes and buttons are open; then what the list-click and closing questions lead to.
#include "dictionaries/dictionary_mode.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

enum class Event { Read, ReadNothing, ReadAsReader, Type, TypeAsReader, Nowy, Settled };

// A mode brought into `state` the way the window gets there.
DictionaryMode modeIn(DictionaryState state, bool typedKey)
{
    DictionaryMode m(typedKey);
    switch (state) {
    case DictionaryState::Empty: m.entryRead(false, false); break;
    case DictionaryState::Showing: m.entryRead(true, false); break;
    case DictionaryState::Changed: m.entryRead(true, false); m.typed(false); break;
    case DictionaryState::New: m.entryRead(true, false); m.newStarted(); break;
    case DictionaryState::NewTyped: m.entryRead(true, false); m.newStarted(); m.typed(false); break;
    }
    return m;
}

void apply(DictionaryMode& m, Event e)
{
    switch (e) {
    case Event::Read: m.entryRead(true, false); break;
    case Event::ReadNothing: m.entryRead(false, false); break;
    case Event::ReadAsReader: m.entryRead(true, true); break;
    case Event::Type: m.typed(false); break;
    case Event::TypeAsReader: m.typed(true); break;
    case Event::Nowy: m.newStarted(); break;
    case Event::Settled: m.changesSettled(); break;
    }
}

struct Row {
    DictionaryState from;
    Event event;
    DictionaryState to;
    bool caption;  // "Nowy wpis"
    bool zapisz;
    bool usun;
    bool nowy;
    bool key;      // typed-key dictionary: the key box
    bool data;
};

using S = DictionaryState;
using E = Event;

const Row Rows[] = {
    // from          event             to            new    zap    usun   nowy   key    data
    {S::Empty,    E::Nowy,          S::New,       true,  false, false, true,  true,  true},
    {S::Empty,    E::Read,          S::Showing,   false, false, true,  true,  false, false}, // data stay closed until Nowy
    {S::Showing,  E::Type,          S::Changed,   false, true,  true,  true,  false, true},
    {S::Showing,  E::TypeAsReader,  S::Showing,   false, false, true,  true,  false, true},
    {S::Showing,  E::ReadNothing,   S::Empty,     false, false, false, true,  false, false},
    {S::Showing,  E::ReadAsReader,  S::Showing,   false, false, false, false, false, true},
    {S::Showing,  E::Nowy,          S::New,       true,  false, true,  true,  true,  true},
    {S::Changed,  E::Read,          S::Showing,   false, false, true,  true,  false, true},  // No, Anuluj, a save read back
    {S::Changed,  E::Settled,       S::Showing,   false, false, true,  true,  false, true},  // stored, deleted, switched
    {S::Changed,  E::Type,          S::Changed,   false, true,  true,  true,  false, true},
    {S::New,      E::Type,          S::NewTyped,  true,  true,  true,  true,  true,  true},
    {S::New,      E::Read,          S::Showing,   false, false, true,  true,  false, true},  // Usuń or a click abandons it
    {S::NewTyped, E::Read,          S::Showing,   false, false, true,  true,  false, true},
    {S::NewTyped, E::ReadNothing,   S::Empty,     false, false, false, true,  false, false},
    {S::NewTyped, E::Settled,       S::New,       true,  false, true,  true,  true,  true},  // stored, before the read-back
};

TEST(DictionaryModeTest, TransitionsFromEveryState)
{
    for (const Row& r : Rows) {
        DictionaryMode m = modeIn(r.from, true);
        apply(m, r.event);
        const std::string where = std::to_string(int(r.from)) + " -> event " + std::to_string(int(r.event));
        EXPECT_EQ(m.state(), r.to) << where;
        EXPECT_EQ(m.newEntry(), r.caption) << where;
        EXPECT_EQ(m.saveEnabled(), r.zapisz) << where;
        EXPECT_EQ(m.deleteEnabled(), r.usun) << where;
        EXPECT_EQ(m.newEnabled(), r.nowy) << where;
        EXPECT_EQ(m.keyEnabled(), r.key) << where;
        EXPECT_EQ(m.dataEnabled(), r.data) << where;

        // A dictionary whose keys the database assigns never opens its key box.
        DictionaryMode assigned = modeIn(r.from, false);
        apply(assigned, r.event);
        EXPECT_EQ(assigned.state(), r.to) << where;
        EXPECT_FALSE(assigned.keyEnabled()) << where;
    }
}

TEST(DictionaryModeTest, OnlyUnsavedChangesMakeAClickNowyOrClosingAsk)
{
    for (S s : {S::Empty, S::Showing, S::Changed, S::New, S::NewTyped}) {
        const DictionaryMode m = modeIn(s, true);
        const bool pending = s == S::Changed || s == S::NewTyped;
        EXPECT_EQ(m.listClickAsks(), pending) << int(s);
        EXPECT_EQ(m.newSavesFirst(), pending) << int(s);
        EXPECT_EQ(m.closeAsks(), pending) << int(s);
        EXPECT_EQ(m.cancelStep(), pending ? CancelStep::Revert : CancelStep::Close) << int(s);
    }
}

TEST(DictionaryModeTest, AnswersToTheQuestion)
{
    struct Answer {
        SaveAnswer answer;
        bool saved;
        ListClickStep click;
        CloseStep close;
    };
    const Answer answers[] = {
        {SaveAnswer::Yes, true, ListClickStep::Read, CloseStep::Close},
        // A failed save keeps the input: the list shows the entry being edited, the window stays.
        {SaveAnswer::Yes, false, ListClickStep::BackToShown, CloseStep::StayOpen},
        {SaveAnswer::No, false, ListClickStep::Read, CloseStep::Close},
        {SaveAnswer::Cancel, false, ListClickStep::BackToShown, CloseStep::StayOpen},
    };
    for (const Answer& a : answers) {
        EXPECT_EQ(listClickStep(a.answer, a.saved), a.click) << int(a.answer) << a.saved;
        EXPECT_EQ(closeStep(a.answer, a.saved), a.close) << int(a.answer) << a.saved;
    }
}

} // namespace
} // namespace zz
