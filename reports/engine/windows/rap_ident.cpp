// The report identifiers window.
#include "reports/engine/windows/rap_ident.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/zan_list.h"
#include "controls/zan_param.h"
#include "reports/engine/report_identifiers.h"
#include "reports/engine/report_templates.h"
#include "reports/engine/windows/rap_print.h"

namespace zz {

// openRapIdent sets a wait cursor before building this window. The loop at the end pops every
// stacked override cursor so the window opens with a normal one.
rapIdent::rapIdent(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rapIdent"));
    setWindowTitle(QStringLiteral("Identyfikatory raportów"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* box = new QVBoxLayout(this);
    gridIdent = new zan::ZanParam(this);
    gridIdent->setObjectName(QStringLiteral("gridIdent"));
    gridIdent->setColParTitle(QStringLiteral("Nazwa raportu"));
    gridIdent->setColValTitle(QStringLiteral("Identyfikator"));
    box->addWidget(gridIdent);
    auto* row = new QHBoxLayout;
    row->addStretch();
    cmdZapisz = new QPushButton(QStringLiteral("OK"), this);
    cmdZapisz->setObjectName(QStringLiteral("cmdZapisz"));
    cmdZapisz->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    row->addWidget(cmdZapisz);
    row->addWidget(cmdAnuluj);
    box->addLayout(row);
    connect(cmdZapisz, &QPushButton::clicked, this, [this] {
        ZapiszIdent();
        accept();
    });
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// One parameter row per template: a text value preloaded from RapIdentRead(symbol) and limited to
// RapIdentLength characters.
void rapIdent::OdczytIdent(const QString& nazwa, const QString& symbol)
{
    gridIdent->AddParam(nazwa, symbol, QStringLiteral("TEXT"), vb::Variant(RapIdentRead(symbol)), QString(),
                        qint16(RapIdentLength));
}

void rapIdent::ZapiszIdent()
{
    // Rows from 1 up to Rows() - 1 are stored. Each is made current first, because ParSymbol and
    // ParText read the current row.
    for (qint32 i = 1; i < gridIdent->Rows(); ++i) {
        gridIdent->setRow(i);
        RapIdentSave(gridIdent->ParSymbol(), gridIdent->ParText());
    }
}

// The list is walked by moving its current index, since Text and Value describe the current entry.
// An entry that throws is skipped, and the original index is put back at the end.
void openRapIdent(rapPrint& dialog)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* window = new rapIdent(&dialog);
    window->setAttribute(Qt::WA_DeleteOnClose);
    zan::ZanList& list = *dialog.lstSzablon;
    const qint16 current = list.ListIndex();
    for (qint16 i = 0; i < list.ListCount(); ++i) {
        try {
            list.setListIndex(i);
            QString description = list.Text().remove(QLatin1Char('\t'));
            // The paper code is removed only when RapPapier has a non-empty entry at the same
            // index.
            if (i < RapPapier().size() && !RapPapier().at(i).isEmpty())
                description.remove(RapPapier().at(i));
            window->OdczytIdent(description, list.Value().toString());
        } catch (...) {
        }
    }
    try {
        list.setListIndex(current);
    } catch (...) {
    }
    // The window deletes itself when closed. show() rather than exec() lets this function return
    // at once while the window stays modal.
    window->setModal(true);
    window->show();
}

} // namespace zz
