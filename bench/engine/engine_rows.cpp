/*
 * Builds the two rows that time the engine itself: the probe, which passes an empty output path,
 * and the in-place strip, which passes the input path as output.
 */
#include "engine_rows.h"

#include <string>

#include "engine/engine.h"

namespace velmora::bench {

Row EngineProbeRow() {
    return {"engine   ProcessExif(path, \"\")",
            [](const std::string& path) {
                // A false result stops the whole run, as timings of a call that did not do its
                // work would mean nothing.
                if (!ProcessExif(path, "")) {
                    Fail("the probe missed the Exif segment of " + path);
                }
            },
            {}};
}

Row EngineStripRow() {
    return {"engine   ProcessExif(path, path)",
            [](const std::string& path) {
                if (!ProcessExif(path, path)) {
                    Fail("the engine did not strip " + path);
                }
            },
            {}};
}

}  // namespace velmora::bench
