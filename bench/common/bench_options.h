#pragma once

#include <string>

namespace velmora::bench {

// A benchmark's command line: [--dir FOLDER] [--rounds N].
struct Options {
    std::string dir;  // where the temporary photos go; empty for the program's default
    int rounds = 1;   // samples per figure, at least 1
};

// Reads argv over the defaults already in options; the last --dir counts. On anything else it
// prints "usage: " and usage to stderr and returns false.
bool ReadOptions(int argc, char** argv, const char* usage, Options& options);

}  // namespace velmora::bench
