/*
 * Parses a benchmark's command line against its usage text, accepting only the options that text
 * names, and keeps the program's base name so that Fail can prefix its messages. ReadOptions has
 * to run before Fail for that prefix to be the program's name; until then it is "bench".
 */
#include "bench_options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmora::bench {

namespace {

// A function-local static shared by ReadOptions, which sets it, and Fail, which prints it.
std::string& ProgramName() {
    static std::string name = "bench";
    return name;
}

// Whether usage names the option: "--dir" in "bench_engine [--dir FOLDER]...", not "--di".
bool Names(const char* usage, const char* option) {
    const std::size_t length = std::strlen(option);
    // Every occurrence is tried, so a match that is only the start of a longer option, as
    // "--round" inside "[--rounds N]", does not hide a later exact one.
    for (const char* at = std::strstr(usage, option); at != nullptr;
         at = std::strstr(at + 1, option)) {
        const char after = at[length];
        if (after == ' ' || after == ']' || after == '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ReadOptions(int argc, char** argv, const char* usage, Options& options) {
    if (argc > 0) {
        const std::string path = argv[0];
        // With no separator find_last_of returns npos and npos + 1 wraps to 0, keeping all of
        // argv[0]; "/usr/bin/bench_engine" gives "bench_engine".
        ProgramName() = path.substr(path.find_last_of("/\\") + 1);
    }
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        // An option must start with "--" and be named in usage, so "--dialog" is refused by a
        // benchmark whose usage leaves it out.
        const bool named = std::strncmp(option, "--", 2) == 0 && Names(usage, option);
        const bool valued = i + 1 < argc;
        if (named && std::strcmp(option, "--quick") == 0) {
            options.quick = true;
        } else if (named && valued && std::strcmp(option, "--dir") == 0) {
            options.dirs.push_back(argv[++i]);
        } else if (named && valued && std::strcmp(option, "--rows") == 0) {
            // atoi gives 0 for text that is not a number, so "--rows x" becomes 1 rather than an
            // error.
            options.rows.push_back(std::max(1, std::atoi(argv[++i])));
        } else if (named && valued && std::strcmp(option, "--rounds") == 0) {
            options.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (named && valued && std::strcmp(option, "--dialog") == 0) {
            options.dialog = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s\n", usage);
            return false;
        }
    }
    // Applied after the loop, so --quick overrides --rounds whichever comes first.
    if (options.quick) {
        options.rounds = 1;
    }
    return true;
}

void Fail(const std::string& what) {
    // stdout is flushed first so that the figures already printed appear before the message.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), what.c_str());
    std::exit(1);
}

}  // namespace velmora::bench
