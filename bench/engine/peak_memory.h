#pragma once

#include <cstddef>
#include <string>

namespace velmora::bench {

// Prints how much memory one in-place strip of a photo of size bytes (kept bytes from
// tail_offset), made in parent, takes, by the engine and by the floor, each in a fresh process
// started from this program so that nothing the benchmark holds is counted. Where the system gives
// no true figure (Windows under Wine) it prints nothing.
void PrintStripPeak(const std::string& parent, std::size_t size, std::size_t tail_offset);

// The fresh process's side: true when argv asks for it, after which main returns exit_code.
bool RunPeakChild(int argc, char** argv, int& exit_code);

}  // namespace velmora::bench
