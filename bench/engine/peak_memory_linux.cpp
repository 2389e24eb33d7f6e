/*
 * Prints the peak memory rise of one in-place strip, by the engine and by the floor, each taken
 * three times in a freshly exec'd copy of this program. MeasureInChild forks and execs with
 * kChildFlag. RunPeakChild, reached from main, resets the kernel's peak, strips, and prints one
 * number: the peak minus the resident set before. PrintStripPeak keeps the largest of the three
 * tries per side and reports both against the file's size.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "bench_options.h"
#include "engine/engine.h"
#include "floor.h"
#include "peak_memory.h"
#include "photo_corpus.h"

namespace velmora::bench {

using namespace engine;

namespace {

constexpr const char* kChildFlag = "--strip-peak-child";

// A "Vm...:   1234 kB" line of /proc/self/status, in KiB; -1 when it is not there.
long StatusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
        }
    }
    return -1;
}

// The rise of the resident set's peak over the resident set before the strip, in KiB; -1 when
// the child failed or could not reset its peak.
long MeasureInChild(const char* by, const std::string& path, std::size_t size,
                    std::size_t tail_offset) {
    int out[2];
    Check(::pipe(out) == 0, "cannot make a pipe");
    // Flushes stdio before fork so that buffered output is not written by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string size_text = std::to_string(size);
        const std::string offset_text = std::to_string(tail_offset);
        // The child re-enters main through /proc/self/exe with the six arguments that RunPeakChild
        // checks for.
        const char* args[] = {"bench_engine",    kChildFlag,          by,     path.c_str(),
                              size_text.c_str(), offset_text.c_str(), nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(args));
        ::_exit(127);
    }
    ::close(out[1]);
    char text[64] = {};
    // One read of at most 63 bytes, since the child prints one short line. The zeroed array keeps
    // the text terminated for sscanf.
    const ssize_t got = ::read(out[0], text, sizeof text - 1);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    long rise = -1;
    // A failed exit, empty output or a non-number goes to Check with a message naming the side. A
    // printed -1 passes through as the result.
    Check(WIFEXITED(status) && WEXITSTATUS(status) == 0 && got > 0 &&
              std::sscanf(text, "%ld", &rise) == 1,
          std::string("the memory child of the ") + by + " failed");
    return rise;
}

}  // namespace

bool RunPeakChild(int argc, char** argv, int& exit_code) {
    // argv must be exactly: program, flag, "engine" or "floor", path, size and tail offset.
    if (argc != 6 || std::strcmp(argv[1], kChildFlag) != 0) {
        return false;
    }
    const std::string path = argv[3];
    const std::size_t size = std::strtoull(argv[4], nullptr, 10);
    const std::size_t tail_offset = std::strtoull(argv[5], nullptr, 10);
    const long before = StatusKib("VmRSS");
    // "5" sets the peak of the resident set back to the resident set of now.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    // When the reset fails, the child still strips but prints -1 instead of a rise.
    const bool reset = clear.good();
    if (std::strcmp(argv[2], "engine") == 0) {
        if (!ProcessExif(path, path)) {
            exit_code = 1;
            return true;
        }
    } else {
        FloorStrip(path, size, tail_offset);
    }
    // Example: 3000 KiB resident before and a peak of 12000 KiB after prints 9000.
    std::printf("%ld\n", reset ? StatusKib("VmHWM") - before : -1);
    exit_code = 0;
    return true;
}

void PrintStripPeak(const std::string& parent, std::size_t size, std::size_t tail_offset) {
    const auto largest = [&](const char* by) {
        long rise = -1;
        for (int i = 0; i < 3; ++i) {  // the largest of three, each in a fresh process
            // A new photo is made for each try, since each strip changes its file in place.
            const PhotoCorpus photo(parent, 1, size, tail_offset - 6, PhotoCorpus::Mix::AllExif);
            const long measured = MeasureInChild(by, photo.Paths().front(), size, tail_offset);
            photo.CheckStripped();
            // std::max keeps -1 only when all three tries gave -1.
            rise = std::max(rise, measured);
        }
        return rise;
    };
    const long engine = largest("engine");
    const long floor = largest("floor");
    // Whole KiB, rounded down: a 9,000,000-byte photo gives 8789.
    const long file = static_cast<long>(size / 1024);
    if (engine < 0 || floor < 0) {
        std::printf("\nPeak memory of one strip: not measured (the peak could not be reset)\n");
        return;
    }
    std::printf(
        "\nPeak memory of one in-place strip of a %ld KiB photo, fresh process, largest of 3:\n"
        "  engine +%ld KiB (%.2fx the file), floor +%ld KiB; aim: the file + 1024 KiB\n",
        file, engine, static_cast<double>(engine) / static_cast<double>(file), floor);
}

}  // namespace velmora::bench
