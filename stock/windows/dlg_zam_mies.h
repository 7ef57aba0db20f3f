// The month closing window "Zamknięcie miesiąca": lists the months with open and with closed
// documents and closes the oldest open month or reopens the newest closed one, for all
// warehouses at once.
#pragma once
#include <QDialog>

#include "stock/month_closing.h"

class QPushButton;
namespace zan { class ZanList; }

namespace stock {

class dlgZamMies : public QDialog {
    Q_OBJECT
public:
    // Gives both lists the current database and fills them.
    explicit dlgZamMies(QWidget* parent = nullptr);

    // Refills both lists and sets the two buttons to their months (or disables them).
    void OdswiezListy();
    // The buttons: close the month shown on cmdZamknij / reopen the one on cmdOtworz, then
    // refresh the lists and broadcast the register change.
    void cmdZamknijClick();
    void cmdOtworzClick();

    // The months the buttons act on.
    Okres doZamkniecia() const { return m_close; }
    Okres doOtwarcia() const { return m_reopen; }

    zan::ZanList* lstOtwMies;
    zan::ZanList* lstZamMies;
    QPushButton* cmdZamknij;
    QPushButton* cmdOtworz;
    QPushButton* cmdOk;

private:
    Okres m_close;
    Okres m_reopen;
};

} // namespace stock
