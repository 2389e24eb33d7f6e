/*
 * Turns stop signals into loop events through a self-pipe. The handler writes the signal's number
 * into a non-blocking pipe, a QSocketNotifier on the read end calls Read, and Read passes each
 * byte to the callback. The process-wide write_end is set by the constructor and cleared by the
 * destructor.
 */
#include "ui/qt/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace velmora::ui::qt {

namespace {

// The pipe's end the handler writes to, or -1 while no StopSignals listens.
std::atomic<int> write_end{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

extern "C" void OnStopSignal(int signal) {
    // errno is restored so the interrupted code never sees the write's error.
    const int saved = errno;
    const int fd = write_end.load();
    if (fd >= 0) {
        const auto number = static_cast<unsigned char>(signal);
        // A full pipe drops the byte: the signals waiting in it already stop the program.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = saved;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int signal)> on_signal)
    : on_signal_(std::move(on_signal)) {
    // A second instance, or a failed pipe2, leaves both ends at -1, and the destructor then does
    // nothing.
    if (write_end.load() >= 0 || ::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    write_end.store(pipe_[1]);
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });

    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    for (int i = 0; i < kCount; ++i) {
        struct sigaction found {};
        // A signal found ignored is not marked installed, so the destructor leaves its disposition
        // alone.
        if (::sigaction(kSignals[i], nullptr, &found) != 0 || found.sa_handler == SIG_IGN) {
            continue;
        }
        installed_[i] = ::sigaction(kSignals[i], &action, &previous_[i]) == 0;
    }
}

StopSignals::~StopSignals() {
    if (pipe_[1] < 0) {
        return;
    }
    for (int i = 0; i < kCount; ++i) {
        if (installed_[i]) {
            ::sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
    // The write end is cleared before the pipe closes, so the handler stops writing to the pipe
    // before it is closed.
    write_end.store(-1);
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void StopSignals::Read() {
    unsigned char numbers[16];
    ssize_t got;
    // The pipe is drained until read returns 0 or fails (EAGAIN when empty), so all signals queued
    // before the loop ran are delivered.
    while ((got = ::read(pipe_[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            if (on_signal_) {
                on_signal_(numbers[i]);
            }
        }
    }
}

}  // namespace velmora::ui::qt
