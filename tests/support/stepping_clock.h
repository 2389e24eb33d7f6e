#pragma once

#include <chrono>
#include <functional>

namespace velmora::test {

// The time a window paces its work by, as a test steps it: the steady clock's until Step is
// called; from then on each reading is the one before it plus the step. A step as long as the
// window's message interval makes it read its messages before every photo; a step of zero,
// never.
class SteppingClock {
  public:
    std::chrono::steady_clock::time_point Now();
    void Step(std::chrono::steady_clock::duration step);
    // The clock to give the window; it reads this object, which must outlive the window.
    std::function<std::chrono::steady_clock::time_point()> Reading() {
        return [this] { return Now(); };
    }

  private:
    bool stepping_ = false;
    std::chrono::steady_clock::time_point now_;
    std::chrono::steady_clock::duration step_{};
};

}  // namespace velmora::test
