#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <functional>

namespace velmora::ui::qt {

// SIGTERM, SIGINT and SIGHUP (a log-out, `kill`, Ctrl-C in the terminal, a closed terminal)
// delivered as events of the loop. The handler only writes the signal's number to a pipe that a
// socket notifier reads, so nothing is done inside it: the program acts on a signal when it
// reads its events, which long work does only between two photos. The handlers restart the
// system calls they interrupt (SA_RESTART), so no call of the work in hand fails for them. A
// signal the program was started with ignored (nohup, a background job) stays ignored.
//
// One at a time: while one exists, a second installs nothing. The dispositions it found are put
// back when it goes.
class StopSignals : public QObject {
  public:
    // on_signal is called from the loop with the signal's number, for each signal caught.
    explicit StopSignals(std::function<void(int signal)> on_signal);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    static constexpr int kCount = 3;

    void Read();

    std::function<void(int)> on_signal_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[kCount] = {};
    bool installed_[kCount] = {};
};

}  // namespace velmora::ui::qt
