// The filter chooser: its list and buttons, applying a filter, and the editor's calls.
#include "app/cardtools/windows/dlg_filtr_ustaw.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/cardfile/kar_contract.h"
#include "app/cardtools/filter_target.h"
#include "app/cardtools/saved_filter.h"
#include "app/cardtools/windows/dlg_filtr_edycja.h"
#include "app/shell/error_show.h"
#include "app/shell/program_info.h"
#include "controls/zan_list.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

// The characters of a filter name the list shows without scrolling.
constexpr int FilterNameChars = 28;

} // namespace

dlgFiltrUstaw::dlgFiltrUstaw(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("dlgFiltrUstaw"));
    setWindowTitle(QStringLiteral("Wybierz filtr"));
    auto* grid = new QGridLayout(this);
    lstFiltr = new zan::ZanList(this);
    lstFiltr->setObjectName(QStringLiteral("lstFiltr"));
    // The list would shrink to its entries; it keeps room for a filter's name (and the window
    // for its caption) even when no filter is saved yet.
    lstFiltr->setMinimumWidth(FilterNameChars * fontMetrics().averageCharWidth());
    grid->addWidget(lstFiltr, 0, 0, 6, 1);
    auto button = [this, grid](const char* name, const QString& caption, int row) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        grid->addWidget(b, row, 1);
        return b;
    };
    cmdOK = button("cmdOK", QStringLiteral("OK"), 0);
    cmdOK->setDefault(true);
    cmdZastosuj = button("cmdZastosuj", QStringLiteral("&Zastosuj"), 1);
    cmdAnuluj = button("cmdAnuluj", QStringLiteral("Anuluj"), 2);
    cmdNowy = button("cmdNowy", QStringLiteral("&Nowy"), 3);
    cmdPopraw = button("cmdPopraw", QStringLiteral("&Popraw"), 4);
    cmdUsun = button("cmdUsun", QStringLiteral("&Usuń"), 5);
    auto ok = [this] {
        if (zastosuj())
            done(Accepted);
    };
    connect(cmdOK, &QPushButton::clicked, this, ok);
    connect(lstFiltr, &zan::ZanList::DblClick, this, ok);
    connect(cmdZastosuj, &QPushButton::clicked, this, [this] { zastosuj(); });
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdNowy, &QPushButton::clicked, this, [this] { edytuj(QStringLiteral("Nowy")); });
    connect(cmdPopraw, &QPushButton::clicked, this, [this] { edytuj(QStringLiteral("Popraw")); });
    connect(cmdUsun, &QPushButton::clicked, this, [this] { usun(); });

    m_oknoKar = filterTargetWindow();
    RefreshFiltr();
}

KarListContract* dlgFiltrUstaw::contract() const
{
    return dynamic_cast<KarListContract*>(m_oknoKar.data());
}

QString dlgFiltrUstaw::section() const
{
    KarListContract* t = contract();
    return t ? t->RegSection() : QString();
}

void dlgFiltrUstaw::RefreshFiltr()
{
    lstFiltr->Clear();
    const QStringList names = savedFilterNames(section());
    for (const QString& name : names)
        lstFiltr->AddEntry(vb::Variant(name), name);
    if (!names.isEmpty())
        lstFiltr->setValue(vb::Variant(names.first()));
    for (QPushButton* b : {cmdOK, cmdPopraw, cmdUsun})
        b->setEnabled(!names.isEmpty());
}

bool dlgFiltrUstaw::UtworzFiltr(BuiltFilter& built) const
{
    built = {};
    const QString name = lstFiltr->Value().toString();
    if (section().isEmpty() || name.isEmpty())
        return false;
    return zz::UtworzFiltr(section(), name, built);
}

bool dlgFiltrUstaw::zastosuj()
{
    KarListContract* t = contract();
    if (!t)
        return false;
    BuiltFilter built;
    try {
        if (!UtworzFiltr(built))
            return false;
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":UtwórzFiltr"));
        return false;
    }
    // A list keeps its WHERE conditions when it is handed none; a filter of HAVING
    // conditions only must not leave the previous filter's WHERE applied under its name.
    if (built.where.empty())
        t->KarRefresh(false, {}, {}, {}, {});
    if (t->KarRefresh(true, built.where, built.having, built.opisFiltr, lstFiltr->Value().toString()))
        return true;
    t->KarRefresh(false, {}, {}, {}, {}); // a filter that fails is not kept applied
    return false;
}

void dlgFiltrUstaw::select(const QString& name)
{
    if (lstFiltr->Exists(vb::Variant(name)))
        lstFiltr->setValue(vb::Variant(name));
    else if (lstFiltr->ListCount() > 0)
        lstFiltr->setListIndex(0);
}

void dlgFiltrUstaw::edytuj(const QString& opcja)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With no filter saved yet the list has no value (Null), which has no text.
    const vb::Variant current = lstFiltr->Value();
    const QString before = current.isNull() ? QString() : current.toString();
    auto* editor = new dlgFiltrEdycja(this);
    editor->move(x() - 20, y() + 20);
    QApplication::restoreOverrideCursor();
    try {
        editor->Odczyt(opcja, m_oknoKar, opcja == QLatin1String("Nowy") ? QString() : before);
    } catch (...) {
    }
    try {
        editor->exec();
    } catch (...) {
    }
    const QString name = editor->txtNazwa->text();
    RefreshFiltr();
    select(opcja == QLatin1String("Nowy") ? name : before);
    delete editor;
}

void dlgFiltrUstaw::usun()
{
    const QString name = lstFiltr->Value().toString();
    if (ui::MsgBox(QStringLiteral("Filtr: ") + lstFiltr->Text()
                       + QStringLiteral(" zostanie usunięty z listy. Usunąć filtr?"),
                   ui::vbYesNo + ui::vbQuestion, programTitle())
        != ui::vbYes)
        return;
    if (name.isEmpty())
        return;
    deleteSavedFilter(section(), name);
    RefreshFiltr();
}

} // namespace zz
