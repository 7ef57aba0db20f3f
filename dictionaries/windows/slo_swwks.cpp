// The accounting markers window: the template with the program code as the second part of
// every key.
#include "dictionaries/windows/slo_swwks.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include "app/database/form_data.h"
#include "controls/zan_list.h"
#include "dictionaries/accounting_markers.h"
#include "dictionaries/dictionary_store.h"

namespace zz {

sloSWWKS::sloSWWKS(QWidget* parent)
    : DictionaryWindow(accountingMarkersDictionary(), parent, DeferLoad{}), m_program(ProgramCodeMG)
{
    load();
}

void sloSWWKS::UstawProgram(const QString& pIndprg, const QString& wTitle)
{
    if (!wTitle.isEmpty())
        setWindowTitle(wTitle);
    if (m_setUp && pIndprg == m_program)
        return;
    m_setUp = true;
    fillFrame(nullptr);
    m_mode.changesSettled();
    m_program = pIndprg;
    {
        // Odczyt below reads the selected marker once.
        const bool blocked = lst->BlockClick();
        lst->setBlockClick(true);
        lst->setSQL(markerListSql(m_program));
        lst->Refresh();
        lst->setBlockClick(blocked);
    }
    Odczyt();
}

void sloSWWKS::BaseChange()
{
    m_program = ProgramCodeMG;
    lst->setSQL(markerListSql(m_program));
    DictionaryWindow::BaseChange();
}

void sloSWWKS::showMode()
{
    DictionaryWindow::showMode();
    // A marker read is open to editing at once, even straight after the Empty state.
    if (state() != DictionaryState::Empty)
        ControlEnable(fieldBox(0), true);
}

DictionaryKey sloSWWKS::listKey() const
{
    const vb::Variant v = lst->Value();
    return DictionaryKey({vb::Variant(v.isNull() || v.isEmpty() ? QString() : v.toString()), vb::Variant(m_program)});
}

DictionaryKey sloSWWKS::frameKey() const
{
    return DictionaryKey({vb::Variant(keyBox->text()), vb::Variant(m_program)});
}

} // namespace zz
