// The sheet holds the rows; the lists are built and stored by the register-access routines.
#include "app/users/dlg_baza_dostep.h"

#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/database/base_connection.h"
#include "app/database/form_data.h"
#include "app/users/program_users.h"
#include "app/users/users_table.h"
#include "app/shell/error_show.h"
#include "controls/zan_param.h"

namespace zz {

namespace {

const QString AccessCaption = QStringLiteral("Dostęp użytkownika do rejestrów");
// Access choices of each sheet row, passed to AddParam as its list, with ByRightsEntry alongside.
const QString AccessList = QStringLiteral("LIST p;Podgląd|e;Edycja|x;Brak");
const QString ByRightsEntry = QStringLiteral("(wg uprawnień)");

} // namespace

QString userNameFromListText(const QString& caption)
{
    // For "01 (A)\tMagazynier" the result is "Magazynier"; a text without a tab is returned whole.
    const int tab = caption.indexOf(QLatin1Char('\t'));
    return tab < 0 ? caption : caption.mid(tab + 1);
}

dlgBazaDostep::dlgBazaDostep(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBazaDostep"));
    setWindowTitle(AccessCaption);
    setModal(true);
    labUser = new QLabel(QStringLiteral("Użytkownik:"), this);
    txtUser = new QLineEdit(this);
    txtUser->setObjectName(QStringLiteral("txtUser"));
    txtUser->setReadOnly(true);
    ControlEnable(txtUser, false); // shown only: it looks switched off
    labUser->setBuddy(txtUser);
    parDostep = new zan::ZanParam(this);
    parDostep->setObjectName(QStringLiteral("parDostep"));
    // The caption column's width is design data of this window.
    parDostep->setDesignMode(true);
    parDostep->setColNameWidth(4500);
    parDostep->setDesignMode(false);
    cmbOk = new QPushButton(QStringLiteral("OK"), this);
    cmbOk->setObjectName(QStringLiteral("cmbOk"));
    cmbOk->setDefault(true);
    cbAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cbAnuluj->setObjectName(QStringLiteral("cbAnuluj"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(labUser, 0, 0);
    grid->addWidget(txtUser, 0, 1);
    grid->addWidget(parDostep, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmbOk);
    buttons->addWidget(cbAnuluj);
    grid->addLayout(buttons, 2, 0, 1, 2);
    resize(480, 360);

    connect(cmbOk, &QPushButton::clicked, this, &dlgBazaDostep::cmbOkClick);
    connect(cbAnuluj, &QPushButton::clicked, this, &dlgBazaDostep::cbAnulujClick);
}

void dlgBazaDostep::Odczyt(const QString& program, const QString& user, const QString& caption)
{
    // m_user is kept for DodajRejestry and ZapiszDostep, which read and store that user's keys.
    m_user = user;
    txtUser->setText(userNameFromListText(caption));
    // The sheet is rebuilt from nothing on each fill. sheetRows reads from row 1 and skips rows
    // with no field, so the empty row left when no register is added is not stored.
    parDostep->Clear();
    parDostep->setRows(2);
    parDostep->setColParTitle(QStringLiteral("Rodzaj: Nazwa rejestru"));
    parDostep->setColValTitle(QStringLiteral("Dostęp"));
    // Only RightsProgramCode gets the warehouse registers; for any other program the sheet keeps
    // no register rows.
    if (program == RightsProgramCode)
        DodajRejestry(QStringLiteral("Magazyny"), QStringLiteral("swrmg"), QStringLiteral("indrmg"));
}

void dlgBazaDostep::DodajRejestry(const QString& caption, const QString& table, const QString& keyColumn)
{
    // Without a connection the sheet stays as Odczyt set it up.
    if (!BaseConnected())
        return;
    std::vector<AccessRow> rows;
    // A read failure is reported under the window title plus ":DodajRejestry", and no rows are
    // added.
    try {
        rows = readAccessRows(BaseDb(), m_user, caption, table, keyColumn);
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":DodajRejestry"));
        return;
    }
    // An empty stored value goes in as a null Variant. sheetRows turns null, empty and missing
    // values back into an empty string, so an empty value stays empty on the way back.
    for (const AccessRow& row : rows)
        parDostep->AddParam(row.name, row.symbol, QStringLiteral("COMBO"),
                            row.value.isEmpty() ? vb::Variant::null() : vb::Variant(row.value),
                            QStringLiteral("TEXT"), 0, row.table, AccessList, ByRightsEntry);
}

std::vector<AccessRow> dlgBazaDostep::sheetRows() const
{
    std::vector<AccessRow> rows;
    // setRow moves the sheet's current row, so the row in use is saved here and restored after the
    // walk.
    const qint32 current = parDostep->Row();
    for (qint32 r = 1; r < parDostep->Rows(); ++r) {
        parDostep->setRow(r);
        if (parDostep->ParField().isEmpty())
            continue; // the empty row of a sheet without registers
        const vb::Variant value = parDostep->ParValue();
        rows.push_back({parDostep->ParName(), parDostep->ParSymbol(),
                        value.isNull() || value.isEmpty() || value.isMissing() ? QString() : value.toString(),
                        parDostep->ParField()});
    }
    parDostep->setRow(current);
    return rows;
}

bool dlgBazaDostep::ZapiszDostep()
{
    // Without a connection nothing is stored and the result is false, so OK leaves the window
    // open.
    if (!BaseConnected())
        return false;
    return saveAccessRows(BaseWs(), BaseDb(), m_user, sheetRows());
}

int dlgBazaDostep::exec()
{
    // The window is refused before it is shown, so the caller gets Rejected without any visible
    // window.
    if (!usersAdminAllowed())
        return QDialog::Rejected;
    // restoreOverrideCursor pops one level at a time, so the loop clears every stacked override
    // cursor before the dialog runs.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    return QDialog::exec();
}

void dlgBazaDostep::cmbOkClick()
{
    // Only a successful save closes the window; after a failure it stays open with the user's
    // choices.
    if (ZapiszDostep())
        accept();
}

void dlgBazaDostep::cbAnulujClick()
{
    reject();
}

} // namespace zz
