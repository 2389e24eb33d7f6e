/*
 * Runs Send on its own thread from construction onwards; Stop ends it and reports the longest
 * round trip.
 */
#include "answer_gap.h"

#include <chrono>

namespace velmora::driver {

AnswerGap::AnswerGap(HWND window, DWORD interval_ms)
    : thread_([this, window, interval_ms] { Run(window, interval_ms); }) {}

AnswerGap::~AnswerGap() {
    Stop();
}

double AnswerGap::Stop() {
    stop_ = true;
    // Joining straight away could hang for up to a minute while the worker waits on a send to this
    // thread; pumping lets that send complete.
    while (thread_.joinable() && !finished_) {
        MSG message{};
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // takes in sent messages only
        ::Sleep(1);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    return longest_ms_;
}

void AnswerGap::Run(HWND window, DWORD interval_ms) {
    Send(window, interval_ms);
    // Set however Send ended, which is what lets Stop's loop exit.
    finished_ = true;
}

void AnswerGap::Send(HWND window, DWORD interval_ms) {
    while (!stop_) {
        const auto sent = std::chrono::steady_clock::now();
        DWORD_PTR result = 0;
        const LRESULT answered =
            ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
        const double waited =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                .count();
        if (answered == 0) {
            return;  // the window has gone (or hung for a minute)
        }
        ++answered_;
        if (waited > longest_ms_) {
            longest_ms_ = waited;
        }
        ::Sleep(interval_ms);
    }
}

}  // namespace velmora::driver
