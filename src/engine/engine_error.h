#pragma once

#include <stdexcept>
#include <string>

namespace velmora::engine {

// An error of the engine: a photo that cannot be opened, a copy that cannot be created, or a
// system call that failed. what() is the text shown to the user; Code() the system's error
// number (errno on POSIX, GetLastError() on Windows).
class EngineError : public std::runtime_error {
  public:
    EngineError(const std::string& text, int code) : std::runtime_error(text), code_(code) {}
    int Code() const noexcept { return code_; }

    // "Cannot open file "<path>". <system message>"
    static EngineError CannotOpen(const std::string& path, int code);
    // "Cannot create file "<path>". <system message>"
    static EngineError CannotCreate(const std::string& path, int code);
    // "System Error.  Code: <code>." <line break> "<system message>"
    static EngineError System(int code);

  private:
    int code_;
};

}  // namespace velmora::engine
