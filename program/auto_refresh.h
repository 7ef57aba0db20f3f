// The main window's one timer: while the setting "Auto Refresh" is above 0 it ticks every
// minute, and when a card-file list is the active window at the due tick it refreshes every
// open card file with its saved filter kept, so that rows other users wrote appear. Also the
// two routines the program-settings window calls after it saves: GridRefreshAll and
// MdiSizeSet.
#pragma once
#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;

namespace zz {

class AutoRefresh : public QObject {
    Q_OBJECT

public:
    // The window the user works in now (the active MDI child or top-level window).
    using ActiveWindow = std::function<QWidget*()>;

    // `mainWindow` is the frame whose minimised state stops the counting; `activeWindow`
    // defaults to OknoKar() (the active MDI child or top-level window).
    explicit AutoRefresh(QWidget* mainWindow, ActiveWindow activeWindow = {}, QObject* parent = nullptr);

    // Minutes 0 or less switch the timer off; otherwise it runs every 60000 ms and the count
    // starts from 0.
    void AutoRefreshSet(qint16 minutes);
    // One tick (the timer's handler): counts, resets, or refreshes the "kar" windows. Any
    // failure switches the timer off silently.
    void AutoRefreshTick();

    QTimer* timer() const { return m_timer; }
    qint16 count() const { return m_count; }

private:
    QPointer<QWidget> m_main;
    ActiveWindow m_active;
    QTimer* m_timer;
    qint16 m_count = 0;
};

// The running program's timer (installed by the main window); nullptr before.
AutoRefresh* programAutoRefresh();
void setProgramAutoRefresh(AutoRefresh* autoRefresh);
// AutoRefreshSet on the program's timer, when there is one.
void AutoRefreshSet(qint16 minutes);
// The setting "Auto Refresh" as a whole number: its leading number rounded, halves to even;
// 0 when it has none.
qint16 autoRefreshMinutes(const QString& setting);

// Calls GridRefresh() on every loaded window whose name begins "kar" or "daj"; a window
// without it, or failing in it, is passed over.
void GridRefreshAll();

// "640x480", "800x600", "1024x768": the window in the normal state with that outer size,
// its position kept; anything else maximised.
void MdiSizeSet(QWidget& mainWindow, const QString& size);

} // namespace zz
