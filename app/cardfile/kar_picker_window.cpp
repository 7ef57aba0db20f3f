/*
 * Runs the picker's pick and its window behaviour. "&Wpisz", Ctrl+Enter and a double-click all
 * reach cmdWpisz_Click, which takes the current row's key and lets wpiszWybrany read the record
 * again and hand it to the parent window's callback. finishPick then hides the picker and unloads
 * the search window. The constructor gives the picker two band rows, the "daj" context menu and
 * its three buttons. placeWindow docks the picker at the main window's right edge, and handleKey
 * tries the picker's own keys before the shared ones.
 */
#include "app/cardfile/kar_picker_window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/database/base_connection.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/window_registry.h"

namespace zz {

namespace {

// Unloads "dlgZnajdz" only when it is loaded; both the end of a pick and closing the picker run
// this.
void closeSearchWindow()
{
    if (QWidget* search = findLoadedWindow(QStringLiteral("dlgZnajdz")))
        unloadWindow(search);
}

} // namespace

KarPickerWindow::KarPickerWindow(const QString& name, const QString& caption, const QString& regSection,
                                 const QString& entityCode, const QString& table, const QString& keyColumn,
                                 QWidget* parent)
    : KarListWindow(name, caption, regSection, parent), m_entityCode(entityCode), m_table(table),
      m_keyColumn(keyColumn)
{
    setBandRows(2);
    setContextKind(QStringLiteral("daj"));
    // "Wybierz" reloads the list with useFilter false and no extra conditions.
    addButton(QStringLiteral("cmdWybierz"), QStringLiteral("Wybierz"), [this] { KarRefresh(false); });
    addButton(QStringLiteral("cmdWpisz"), QStringLiteral("&Wpisz"), [this] { cmdWpisz_Click(); });
    addButton(QStringLiteral("cmdZamknij"), QStringLiteral("Z&amknij"), [this] { close(); });
}

void KarPickerWindow::KarSetRow(qint32 key)
{
    // A key of zero or below selects nothing, and a key not among the loaded rows (findRow below
    // zero) leaves the current row as it was.
    if (key <= 0)
        return;
    const long row = DataSource()->findRow(DataSource()->fieldIndex(keyFieldName()), vb::Variant(std::int32_t(key)));
    if (row >= 0)
        grid()->setCurrentRow(int(row));
}

void KarPickerWindow::cmdWpisz_Click()
{
    const vb::Variant key = currentKey();
    // With no current row (Empty) or a Null key nothing happens, not even the search window's
    // unload.
    if (key.isNull() || key.isEmpty())
        return;
    // Starts true so that when wpiszWybrany throws, the picker still hides, whether or not the
    // error is shown.
    bool taken = true;
    try {
        taken = wpiszWybrany(key);
    } catch (...) {
        if (!m_pickErrorsIgnored)
            ErrorShow(caption() + QStringLiteral(":Wpisz"));
    }
    finishPick(taken);
}

void KarPickerWindow::finishPick(bool taken)
{
    if (taken)
        hide();
    closeSearchWindow();
}

bool KarPickerWindow::wpiszWybrany(const vb::Variant& key)
{
    dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + m_table + QStringLiteral(" WHERE ")
                                                   + m_keyColumn + QStringLiteral(" = ?"),
                                               dao::RecordsetType::Snapshot, 0, {key});
    // An empty recordset (the record was deleted) or a parent window that is gone skips the
    // callback, yet the answer stays true, so the picker hides.
    if (!rs.Eof() && m_oknoParent) {
        const QByteArray member = QByteArrayLiteral("Wpisz") + m_entityCode.toLatin1();
        callMember(m_oknoParent, member.constData(), {QVariant::fromValue(rs)});
    }
    if (rs.isOpen())
        rs.Close();
    return true;
}

int KarPickerWindow::pickerWidth(const QRect& main) const
{
    // Main window 1000 wide with buttons 300 wide: 400 >= 300, so the width is 500; with buttons
    // 450 wide: 400 < 450, so the width is 450.
    return 0.4 * main.width() >= buttonsWidth() ? main.width() / 2 : buttonsWidth();
}

void KarPickerWindow::placeWindow()
{
    QWidget* main = findLoadedWindow(MainWindowName);
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    const int width = pickerWidth(frame);
    // Frame at 0,0 sized 1000x800 with width 500: x = 1000 - 500 - 25 = 475, y = 40, height 720.
    setGeometry(int(frame.left() + frame.width() - width - 0.05 * width), int(frame.top() + 0.05 * frame.height()),
                width, int(0.9 * frame.height()));
}

bool KarPickerWindow::handleKey(QKeyEvent* event)
{
    // The keypad flag is dropped so that the keypad's Enter acts as Return.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        cmdWpisz_Click();
        return true;
    }
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && event->key() == Qt::Key_Down) {
        grid()->setFocus();
        return true;
    }
    if (m_escapeCloses && mods == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return KarListWindow::handleKey(event);
}

void KarPickerWindow::closeEvent(QCloseEvent* event)
{
    // The shared close runs first; the search window is unloaded and focus goes back to the parent
    // even when the picker was only hidden.
    KarListWindow::closeEvent(event);
    closeSearchWindow();
    if (m_oknoParent)
        m_oknoParent->setFocus();
}

} // namespace zz
