/*
 * Builds the engine's three stock errors; each keeps code and ends with the system's message for
 * it.
 */
#include "engine_error.h"

#include "system_error.h"

namespace velmora::engine {

EngineError EngineError::CannotOpen(const std::string& path, int code) {
    return EngineError("Cannot open file \"" + path + "\". " + SystemErrorMessage(code), code);
}

EngineError EngineError::CannotCreate(const std::string& path, int code) {
    return EngineError("Cannot create file \"" + path + "\". " + SystemErrorMessage(code), code);
}

EngineError EngineError::System(int code) {
    // The code is written as a decimal number, with a line break before the system's message.
    return EngineError("System Error.  Code: " + std::to_string(code) + "." + LineBreak() +
                           SystemErrorMessage(code),
                       code);
}

}  // namespace velmora::engine
