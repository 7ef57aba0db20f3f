// The transitions of a dictionary window's mode; the table of them is in its test.
#include "dictionaries/dictionary_mode.h"

namespace zz {

// The new-entry flag outranks unsaved changes, so typing into a new entry gives NewTyped, not
// Changed. The found flag decides only when neither is set. For example, after entryRead(false,
// false) and then newStarted(), the state is New even though nothing was found.
DictionaryState DictionaryMode::state() const
{
    if (m_new)
        return m_pending ? DictionaryState::NewTyped : DictionaryState::New;
    if (m_pending)
        return DictionaryState::Changed;
    return m_found ? DictionaryState::Showing : DictionaryState::Empty;
}

// Reading clears the new-entry, pending and key-box flags. The data boxes are closed only when
// nothing was found; a found entry leaves them as they were, so Empty followed by Read keeps them
// closed.
void DictionaryMode::entryRead(bool found, bool readOnly)
{
    m_found = found;
    m_readOnly = readOnly;
    m_new = false;
    m_pending = false;
    m_keyOpen = false;
    if (!found)
        m_dataOpen = false;
}

void DictionaryMode::typed(bool readOnly)
{
    // A read-only user's typing never sets the pending flag, so Zapisz stays disabled and no
    // question is asked.
    if (!readOnly)
        m_pending = true;
}

void DictionaryMode::newStarted()
{
    // The found flag is kept, so Usuń stays enabled for the entry read before Nowy, as the Showing
    // to New row expects.
    m_new = true;
    m_pending = false;
    m_keyOpen = m_typedKey;
    m_dataOpen = true;
}

void DictionaryMode::changesSettled()
{
    // The new-entry flag survives this step, so a stored NewTyped entry is New until the read-back
    // that follows.
    m_pending = false;
}

ListClickStep listClickStep(SaveAnswer answer, bool saved)
{
    switch (answer) {
    case SaveAnswer::Yes: return saved ? ListClickStep::Read : ListClickStep::BackToShown;
    case SaveAnswer::No: return ListClickStep::Read;
    case SaveAnswer::Cancel: break;
    }
    // Cancel breaks out of the switch and lands here, as would any value outside the enum.
    return ListClickStep::BackToShown;
}

CloseStep closeStep(SaveAnswer answer, bool saved)
{
    switch (answer) {
    case SaveAnswer::Yes: return saved ? CloseStep::Close : CloseStep::StayOpen;
    case SaveAnswer::No: return CloseStep::Close;
    case SaveAnswer::Cancel: break;
    }
    // Cancel and any unlisted value end here, keeping the window open.
    return CloseStep::StayOpen;
}

} // namespace zz
