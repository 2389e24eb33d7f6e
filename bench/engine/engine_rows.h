#pragma once

#include <vector>

#include "sample_table.h"

namespace velmora::bench {

// The engine's probe, ProcessExif(path, ""); stops the benchmark when it misses the segment.
Row EngineProbeRow();

// The engine's in-place strip, ProcessExif(path, path); stops the benchmark when it strips
// nothing.
Row EngineStripRow();

// Every way of stripping must leave the same bytes: runs each row once over the photos, put back
// before it, and has the photos check the result (Photos offers Paths, Restore and CheckStripped).
template <typename Photos>
void CheckEveryRowStrips(const std::vector<Row>& rows, const Photos& photos) {
    for (const auto& row : rows) {
        photos.Restore();
        for (const auto& path : photos.Paths()) {
            row.run(path);
        }
        photos.CheckStripped();
    }
}

}  // namespace velmora::bench
