#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

namespace velmora::driver {

// Measures from a second thread how long a window leaves its messages unanswered: from the
// moment it is made it sends the window WM_NULL every interval_ms and keeps the longest time a
// send took to come back, until Stop.
class AnswerGap {
  public:
    explicit AnswerGap(HWND window, DWORD interval_ms = 20);
    ~AnswerGap();
    AnswerGap(const AnswerGap&) = delete;
    AnswerGap& operator=(const AnswerGap&) = delete;

    // Stops sending and answers the longest wait in milliseconds. Call it on the window's thread:
    // a send still waiting is answered here, so it ends when this is called.
    double Stop();
    // The sends that came back.
    int Answered() const { return answered_; }

  private:
    void Run(HWND window, DWORD interval_ms);
    void Send(HWND window, DWORD interval_ms);

    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::atomic<double> longest_ms_{0};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

}  // namespace velmora::driver
