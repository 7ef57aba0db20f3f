// The mode of a dictionary window: whether the frame shows an entry, holds unsaved changes
// or a new entry, which of its boxes and buttons are open, and what a click in the list,
// Anuluj and closing do in each mode. The window shows this mode (the frame caption "Nowy
// wpis", an enabled Zapisz) and carries out the steps it names; keeping it apart lets the
// transitions be tested without a window.
#pragma once

namespace zz {

// The five states of an open dictionary window.
enum class DictionaryState {
    Empty,    // no entry read (empty table, or nothing selected)
    Showing,  // an entry is shown, unchanged
    Changed,  // the shown entry has been edited
    New,      // a new entry has been started, nothing typed
    NewTyped, // a new entry with the user's input
};

// The user's answer to "Dane zostały zmienione. Zapisać zmiany?".
enum class SaveAnswer { Yes, No, Cancel };

// What follows a click in the list once the question (if any) is answered.
enum class ListClickStep {
    Read,      // read the clicked entry
    BackToShown, // the list goes back to the entry the frame holds, without a Click
};

// What follows the closing question (if any).
enum class CloseStep { Close, StayOpen };

// What Anuluj (or Esc) does.
enum class CancelStep { Revert, Close };

class DictionaryMode {
public:
    // `typedKey`: the user types the key of a new entry (else the database assigns it).
    explicit DictionaryMode(bool typedKey) : m_typedKey(typedKey) {}

    DictionaryState state() const;

    // The frame says "Nowy wpis".
    bool newEntry() const { return m_new; }
    // Zapisz is enabled: the boxes hold changes that are not saved.
    bool saveEnabled() const { return m_pending; }
    // Usuń: an entry was read (or stays from before Nowy) and the user may change data.
    bool deleteEnabled() const { return m_found && !m_readOnly; }
    // Nowy: the user may change data.
    bool newEnabled() const { return !m_readOnly; }
    // The key box: open only for a new entry of a typed-key dictionary.
    bool keyEnabled() const { return m_keyOpen; }
    // The data boxes: closed by reading no entry, opened only by Nowy (reading an entry
    // leaves them as they were).
    bool dataEnabled() const { return m_dataOpen; }

    // The frame was filled from the selected entry (`found`) or emptied (no entry);
    // `readOnly`: the user may only read. Unsaved changes and a new entry are gone.
    void entryRead(bool found, bool readOnly);
    // A box of the frame changed; it counts as unsaved unless the user may only read.
    void typed(bool readOnly);
    // Nowy: a new, empty entry.
    void newStarted();
    // The frame's changes were stored, or dropped without reading (a deletion, a switch to
    // another database): Zapisz is disabled.
    void changesSettled();

    // A click in the list: true when the question must be asked first.
    bool listClickAsks() const { return m_pending; }
    // Nowy: true when the changes must be saved first.
    bool newSavesFirst() const { return m_pending; }
    // Closing: true when the question must be asked first.
    bool closeAsks() const { return m_pending; }
    CancelStep cancelStep() const { return m_pending ? CancelStep::Revert : CancelStep::Close; }

private:
    bool m_typedKey;
    bool m_found = false;
    bool m_new = false;
    bool m_pending = false;
    bool m_keyOpen = false;
    bool m_dataOpen = true;
    bool m_readOnly = false;
};

// After the list-click question: Yes saves (`saved` tells whether it stored), No drops.
// A save that failed, and Cancel, take the list back to the entry the frame holds, so that
// Usuń deletes the entry the user sees.
ListClickStep listClickStep(SaveAnswer answer, bool saved);
// After the closing question: a save that failed keeps the window open with the input, as
// does Cancel.
CloseStep closeStep(SaveAnswer answer, bool saved);

} // namespace zz
