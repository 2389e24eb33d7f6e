#pragma once

#include <string>
#include <vector>

namespace velmora::bench {

// A benchmark's command line. Each benchmark names the options it takes in its usage text:
//   --dir FOLDER   where the temporary photos go (repeatable where the benchmark measures each)
//   --rows N       a list size to measure (repeatable)
//   --rounds N     samples per figure, at least 1
//   --dialog FOLDER  bench_win: the open dialog over the photos of FOLDER
//   --quick        a small corpus and one round: the result checks run, the figures mean little
struct Options {
    std::vector<std::string> dirs;
    std::vector<int> rows;
    int rounds = 1;
    std::string dialog;
    bool quick = false;
};

// Reads argv into options; folders and list sizes stay empty when none is given, for the
// benchmark to choose. An option that usage does not name, or one
// without its value, prints "usage: " and usage to stderr and returns false. --quick sets
// rounds to 1. Also takes the program's name for Fail from argv[0].
bool ReadOptions(int argc, char** argv, const char* usage, Options& options);

// Stops the benchmark with a message: a result is not what it must be, or its photos could not
// be made. The figures of a run that did not do its work would mean nothing.
[[noreturn]] void Fail(const std::string& what);

// Fail(what) unless ok.
inline void Check(bool ok, const std::string& what) {
    if (!ok) {
        Fail(what);
    }
}

}  // namespace velmora::bench
