// A pidfd (Linux 5.3 and later) becomes readable when its process ends, whoever its parent
// is; a socket notifier turns that into an event of the loop.
#include "platform/mail/process_end.h"

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

namespace mail {
namespace {

// Owns the descriptor it watches: closed however the watch ends.
class ProcessEndNotifier : public QSocketNotifier {
public:
    ProcessEndNotifier(int fd, QObject* parent) : QSocketNotifier(fd, QSocketNotifier::Read, parent) {}
    ~ProcessEndNotifier() override { ::close(int(socket())); }
};

} // namespace

bool whenProcessEnds(qint64 processId, QObject* context, std::function<void()> ended)
{
    if (processId <= 0 || !context || !ended)
        return false;
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(processId), 0));
    if (fd < 0) {
        if (errno != ESRCH)
            return false;
        QTimer::singleShot(0, context, std::move(ended)); // gone already
        return true;
    }
    auto* notifier = new ProcessEndNotifier(fd, context);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, ended = std::move(ended)] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        // Outside the notifier's signal: what follows may open modal windows.
        QTimer::singleShot(0, notifier->parent(), ended);
    });
    return true;
}

} // namespace mail
