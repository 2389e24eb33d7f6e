/*
 * Measures the memory of one strip in a separate process. MeasureStripPeak forks and execs this
 * same program with kChildFlag, and main hands those arguments to RunPeakChild. RunPeakChild
 * resets the kernel's peak, strips by the engine or by the floor, and prints four numbers on the
 * pipe. The parent reads the pipe to its end before wait4, then adds the child's ru_maxrss. Any
 * failure on either side aborts.
 */
#include "peak_memory.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "floor_ops.h"

namespace velmora::bench {

namespace {

constexpr const char* kChildFlag = "--strip-peak-child";

// A "Vm...:   1234 kB" line of /proc/self/status, in KiB; -1 when it is not there.
long StatusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        // The ':' check keeps a field from matching a longer name with the same start. strtol
        // skips the spaces and stops at " kB", so "VmRSS:   1234 kB" gives 1234.
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
        }
    }
    return -1;
}

// Sets the peak of the resident set back to the resident set of now.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    // Writing 5 to clear_refs resets the peak resident set. flush forces the write here, so good()
    // reports whether it worked.
    clear << "5";
    clear.flush();
    return clear.good();
}

}  // namespace

bool RunPeakChild(int argc, char** argv, int& exit_code) {
    // argv must be exactly: program, flag, "engine" or "floor", path, size and tail offset.
    if (argc != 6 || std::strcmp(argv[1], kChildFlag) != 0) {
        return false;
    }
    const bool engine = std::strcmp(argv[2], "engine") == 0;
    const std::string path = argv[3];
    const std::size_t size = std::strtoull(argv[4], nullptr, 10);
    const std::size_t tail_offset = std::strtoull(argv[5], nullptr, 10);

    const long rss_before = StatusKib("VmRSS");
    const bool reset = ResetPeak();
    if (engine) {
        if (!ProcessExif(path, path)) {
            std::fprintf(stderr, "bench_engine: the engine did not strip %s\n", path.c_str());
            exit_code = 1;
            return true;
        }
    } else {
        FloorCalls calls;
        // With a fresh buffer, the floor's buffer is made after the reset, so it counts in this
        // process's peak.
        calls.fresh_buffer = true;
        FloorStrip(path, size, tail_offset, calls);
    }
    const long hwm_after = StatusKib("VmHWM");
    const long rss_after = StatusKib("VmRSS");
    // The order is: resident set before, peak after, resident set after, then 1 when the reset
    // worked. The parent's sscanf reads the same order.
    std::printf("%ld %ld %ld %d\n", rss_before, hwm_after, rss_after, reset ? 1 : 0);
    exit_code = 0;
    return true;
}

StripPeak MeasureStripPeak(StripBy by, const std::string& path, std::size_t size,
                           std::size_t tail_offset) {
    int out[2];
    if (::pipe(out) != 0) {
        std::perror("bench_engine: pipe");
        std::abort();
    }
    // Flushes stdio before fork so that buffered output is not written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string size_text = std::to_string(size);
        const std::string offset_text = std::to_string(tail_offset);
        // /proc/self/exe is this program, so the child runs main anew and measures its own memory,
        // not a copy of the parent's heap.
        const char* args[] = {
            "bench_engine", kChildFlag,        by == StripBy::Engine ? "engine" : "floor",
            path.c_str(),   size_text.c_str(), offset_text.c_str(),
            nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(args));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t got;
    // The loop ends at EOF, which comes once the child has exited and its end of the pipe is
    // closed.
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    StripPeak peak;
    int reset = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%ld %ld %ld %d", &peak.rss_before, &peak.hwm_after,
                    &peak.rss_after, &reset) != 4) {
        std::fprintf(stderr, "bench_engine: the memory child failed\n");
        std::abort();
    }
    peak.hwm_reset = reset != 0;
    // ru_maxrss is the child's peak in KiB, as Linux reports it, kept beside the /proc figures.
    peak.max_rss = usage.ru_maxrss;
    return peak;
}

}  // namespace velmora::bench
