// The product groups window: the template's fields, with the kind and marker lists filled
// here and the limit to goods.
#include "dictionaries/windows/slo_swgpr.h"

#include <QCheckBox>
#include <QScopedValueRollback>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/form_data.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "dictionaries/accounting_markers.h"
#include "dictionaries/product_groups.h"

namespace zz {

namespace {

// The places of the fields in the description.
constexpr std::size_t KindField = 1;
constexpr std::size_t MarkerField = 2;
constexpr std::size_t FirstFlagField = 3;

} // namespace

sloSWGPR::sloSWGPR(QWidget* parent) : DictionaryWindow(productGroupsDictionary(), parent, DeferLoad{})
{
    cmbRodzaj = static_cast<zan::ZanCombo*>(fieldBox(KindField));
    cmbIndwks = static_cast<zan::ZanCombo*>(fieldBox(MarkerField));
    cmbRodzaj->AddEntry(vb::Variant(KindGoods), KindGoods);
    cmbRodzaj->AddEntry(vb::Variant(KindServices), KindServices);
    cmbIndwks->setCanBeNull(true);
    cmbIndwks->setNullString(QStringLiteral("(brak)"));
    cmbIndwks->setSlownik(QStringLiteral("SWWKS"));
    cmbIndwks->setSQL(markerChoiceSql(ProgramCodeMG));
    bindMarkers();
    load();
}

void sloSWGPR::bindMarkers()
{
    QScopedValueRollback filling(m_filling, true);
    const bool blocked = cmbIndwks->BlockClick();
    cmbIndwks->setBlockClick(true);
    if (BaseConnected()) {
        cmbIndwks->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
        cmbIndwks->Refresh();
    } else {
        cmbIndwks->setDatabase(nullptr);
        cmbIndwks->Clear();
    }
    cmbIndwks->setBlockClick(blocked);
}

void sloSWGPR::UstawMagazyn()
{
    if (m_goodsOnly)
        return;
    m_goodsOnly = true;
    m_mode.changesSettled();
    {
        QScopedValueRollback filling(m_filling, true);
        cmbRodzaj->Clear();
        cmbRodzaj->AddEntry(vb::Variant(KindGoods), KindGoods);
        cmbRodzaj->setValue(vb::Variant(KindGoods));
        cmbRodzaj->setDataChanged(false);
        // The list's own Click would read the group; Odczyt below reads it once.
        const bool blocked = lst->BlockClick();
        lst->setBlockClick(true);
        lst->setSQL(productGroupsGoodsSql());
        lst->Refresh();
        lst->setBlockClick(blocked);
    }
    Odczyt();
}

void sloSWGPR::BaseChange()
{
    bindMarkers();
    DictionaryWindow::BaseChange();
}

void sloSWGPR::showMode()
{
    DictionaryWindow::showMode();
    if (!m_goodsOnly)
        return;
    // This program shows the flags and keeps them as stored.
    for (std::size_t i = FirstFlagField; i < definition().fields.size(); ++i)
        ControlEnable(fieldBox(i), false);
}

} // namespace zz
