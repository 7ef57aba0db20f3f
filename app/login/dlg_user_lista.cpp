// The list holds only codes and names; passwords are asked by the password window.
#include "app/login/dlg_user_lista.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/login/dlg_user_haslo.h"
#include "app/login/login_users.h"
#include "app/database/text_split.h"
#include "app/shell/error_show.h"
#include "platform/dao/database.h"
#include "platform/ui/twips.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

// Shows the wait cursor while it lives.

} // namespace

dlgUserLista::dlgUserLista(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgUserLista"));
    setWindowTitle(QStringLiteral("Logowanie do bazy"));
    setModal(true);
    lstUzyt = new QListWidget(this);
    lstUzyt->setObjectName(QStringLiteral("lstUzyt"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstUzyt);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdAnuluj);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &dlgUserLista::okClick);
    connect(cmdAnuluj, &QPushButton::clicked, this, &dlgUserLista::anulujClick);
    connect(lstUzyt, &QListWidget::itemDoubleClicked, this, &dlgUserLista::okClick);
}

void dlgUserLista::BazaListy(dao::Database* db)
{
    m_db = db;
    if (!db)
        return;
    QString folder;
    QString file;
    PathSplit(db->Name(), folder, file);
    // The last four characters are cut, so "Firma.mdb" gives "Firma". qMax keeps a name of up to
    // four characters from going negative, and such a name gives an empty title part.
    setWindowTitle(QStringLiteral("Logowanie do: ") + file.left(qMax(0, int(file.size()) - 4)));
}

void dlgUserLista::fill()
{
    // The list is cleared before each refill, because fill runs on every activation and rows would
    // otherwise repeat.
    lstUzyt->clear();
    if (m_db) {
        try {
            for (const LoginUser& user : loginUsers(*m_db)) {
                auto* item = new QListWidgetItem(user.listText(), lstUzyt);
                item->setData(Qt::UserRole, user.code);
            }
        } catch (...) {
            // After a read error the list keeps whatever rows were added before the throw.
            ErrorShow(windowTitle() + QStringLiteral(":Form_Activate"));
        }
    }
    int row = 0;
    for (int i = 0; i < lstUzyt->count(); ++i)
        if (lstUzyt->item(i)->data(Qt::UserRole).toString() == m_indoso)
            row = i;
    if (lstUzyt->count() > 0)
        lstUzyt->setCurrentRow(row);
}

bool dlgUserLista::event(QEvent* e)
{
    // Refilling on each activation shows changes made while another window had focus, such as
    // after the password window closes.
    if (e->type() == QEvent::WindowActivate)
        fill();
    return QDialog::event(e);
}

void dlgUserLista::showEvent(QShowEvent* e)
{
    // fill also runs on show, so the list has rows before the first activation.
    fill();
    QDialog::showEvent(e);
}

void dlgUserLista::okClick()
{
    QListWidgetItem* item = lstUzyt->currentItem();
    if (!item)
        return; // nobody to log in
    const QString code = item->data(Qt::UserRole).toString();
    dlgUserHaslo password(this);
    {
        // The wait cursor covers only the setup, including the user read that setIndoso triggers.
        // It is gone before exec() starts waiting for typing.
        ui::WaitCursor wait;
        password.BazaHasla(m_db);
        password.adjustSize();
        const QRect frame = frameGeometry();
        // The password window sits 1000 twips right of this window's left edge. Its top is set so
        // about 91% of its height lies above this window's bottom: a 220-pixel window gets its top
        // 200 pixels above that bottom.
        password.move(frame.left() + ui::twipsToPixelsX(1000),
                      frame.bottom() - int(password.frameGeometry().height() / 1.1));
        password.setIndoso(code);
    }
    password.exec();
    // After "Zmien" or "Anuluj" the list stays open for another try.
    if (password.Tag() == QLatin1String("Ok")) {
        m_tag = QStringLiteral("Ok");
        m_indoso = code;
        accept();
    }
}

void dlgUserLista::anulujClick()
{
    reject();
}

void dlgUserLista::reject()
{
    // The close box also goes through reject, so it sets "Anuluj" as the button does.
    m_tag = QStringLiteral("Anuluj");
    QDialog::reject();
}

} // namespace zz
