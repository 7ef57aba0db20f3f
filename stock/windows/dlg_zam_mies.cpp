// The month closing window. The buttons ignore the user's selection in the lists: they
// always act on the oldest open and the newest closed month, so months close in order.
#include "stock/windows/dlg_zam_mies.h"

#include <memory>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/text_split.h"
#include "controls/zan_list.h"
#include "stock/register_broadcast.h"
#include "stock/register_record.h"
#include "platform/ui/wait_cursor.h"

namespace stock {

namespace {

// Reads the month and year from the first key of the list. Which month that is depends on the
// order the list's SQL returns. An empty list gives a default Okres, whose isNull() makes
// OdswiezListy disable the matching button.
Okres firstEntry(const zan::ZanList& list)
{
    Okres okres;
    if (list.keys().isEmpty())
        return okres;
    std::uint8_t month = 0;
    std::int16_t year = 0;
    zz::PeriodSplit(list.keys().first(), month, year);
    return {month, year};
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

dlgZamMies::dlgZamMies(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgZamMies"));
    setWindowTitle(ZamkniecieMiesiacaCaption);
    lstOtwMies = new zan::ZanList(this);
    lstOtwMies->setObjectName(QStringLiteral("lstOtwMies"));
    lstZamMies = new zan::ZanList(this);
    lstZamMies->setObjectName(QStringLiteral("lstZamMies"));
    cmdZamknij = new QPushButton(QStringLiteral("&Zamknij miesiąc"), this);
    cmdOtworz = new QPushButton(QStringLiteral("&Otwórz miesiąc"), this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setDefault(true);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Otwarte okresy obliczeniowe"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Zamknięte okresy obliczeniowe"), this), 0, 2);
    lists->addWidget(lstOtwMies, 1, 0, 3, 1);
    lists->addWidget(cmdZamknij, 1, 1);
    lists->addWidget(cmdOtworz, 2, 1);
    lists->addWidget(lstZamMies, 1, 2, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(QStringLiteral("Zamknięcie okresu obliczeniowego zabezpiecza dokumenty przed modyfikacją. "
                                           "Okresy muszą być zamykane i otwierane chronologicznie."), this));
    layout->addLayout(lists);
    layout->addWidget(label(QStringLiteral("W nawiasach [...] wyświetlana jest liczba dokumentów. Okresy nie "
                                           "zawierające dokumentów nie są wyświetlane."), this));
    layout->addWidget(label(QStringLiteral("Zamykanie dotyczy wszystkich magazynów. Remanent początkowy może być "
                                           "edytowany gdy wszystkie miesiące są otwarte."), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    layout->addLayout(buttons);

    connect(cmdZamknij, &QPushButton::clicked, this, &dlgZamMies::cmdZamknijClick);
    connect(cmdOtworz, &QPushButton::clicked, this, &dlgZamMies::cmdOtworzClick);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // The SQL is always set, but a row source is attached only while a base is connected. Without
    // one, Refresh in OdswiezListy may throw; that is swallowed and leaves the list empty.
    lstOtwMies->setSQL(OtwarteOkresySql);
    lstZamMies->setSQL(ZamknieteOkresySql);
    if (zz::BaseConnected()) {
        lstOtwMies->setDatabase(std::make_shared<zz::DaoRowSource>(zz::BaseDb()));
        lstZamMies->setDatabase(std::make_shared<zz::DaoRowSource>(zz::BaseDb()));
    }
    OdswiezListy();
}

void dlgZamMies::OdswiezListy()
{
    // Each list is cleared before its Refresh. A Refresh that throws therefore leaves an empty
    // list rather than stale rows, and firstEntry then yields a null month that disables the
    // button.
    for (zan::ZanList* list : {lstOtwMies, lstZamMies}) {
        list->Clear();
        try {
            list->Refresh();
            // Selecting row 0 only highlights it. The buttons act on m_close and m_reopen, never
            // on the selection.
            if (list->ListCount() > 0)
                list->setListIndex(0);
        } catch (...) {
        }
    }
    // The rights are asked again when a button writes; here they only grey the buttons.
    const bool mayChange = moznaZmieniacDane();
    // The months are captured here, so a click acts on the month captioned on its button at the
    // last refresh, not on whatever the database holds by then.
    m_close = firstEntry(*lstOtwMies);
    cmdZamknij->setText(zamknijCaption(m_close));
    cmdZamknij->setEnabled(!m_close.isNull() && mayChange);
    m_reopen = firstEntry(*lstZamMies);
    cmdOtworz->setText(otworzCaption(m_reopen));
    cmdOtworz->setEnabled(!m_reopen.isNull() && mayChange);
}

void dlgZamMies::cmdZamknijClick()
{
    // Without a connected base the click does nothing, not even a refresh.
    if (!zz::BaseConnected())
        return;
    ui::WaitCursor wait;
    // On success the lists are refreshed before poZmianieRejestru(false) broadcasts the change.
    // The refresh after the if runs in every case, so a failed closing still re-reads both lists
    // and the button months.
    if (ZamknijMiesiac(zz::BaseWs(), zz::BaseDb(), m_close)) {
        OdswiezListy();
        poZmianieRejestru(false);
    }
    OdswiezListy();
}

void dlgZamMies::cmdOtworzClick()
{
    if (!zz::BaseConnected())
        return;
    ui::WaitCursor wait;
    // Same sequence as closing, for the month held in m_reopen.
    if (OtworzMiesiac(zz::BaseWs(), zz::BaseDb(), m_reopen)) {
        OdswiezListy();
        poZmianieRejestru(false);
    }
    OdswiezListy();
}

} // namespace stock
