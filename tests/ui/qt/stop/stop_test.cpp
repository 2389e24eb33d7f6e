// The Linux program clearing 300 photos of 5 to 20 MB, stopped by SIGTERM, SIGINT or SIGHUP at a
// random moment, ten times each: every photo is either untouched or exactly stripped (none is
// left half-moved), the photos stripped after the signal are the few the program had in hand
// before it next read its events, no closing page is opened, and the program ends by that very
// signal. The photos live on a tmpfs where there is room (in the temporary folder otherwise);
// only the photos a run touched are written again for the next.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/param_name.h"

namespace velmora::test {
namespace {

constexpr int kPhotos = 300;
constexpr int kRuns = 10;
constexpr std::int64_t kSmallest = 5 << 20;
constexpr std::int64_t kLargest = 20 << 20;
// The latest moment a signal is sent, after the window says it has begun clearing: the first
// pass over 300 such photos takes longer than that on a tmpfs.
constexpr int kLatestSignalMs = 1500;
// Photos the program may still strip once a signal came: it reads its events between two photos
// once 25 ms of work have passed, so only the photo in hand and those finished within those
// 25 ms; the bound is generous, the program that does not stop strips all the rest.
constexpr int kMostAfterSignal = 30;
// How long a stopped program may take to end before the test gives up on it.
constexpr auto kLongestEnd = std::chrono::seconds(60);

// The bytes the photos are cut from: random, and longer than any photo, so that no photo
// repeats itself and bytes moved by a wrong distance never read as the right ones.
const std::vector<unsigned char>& Pool() {
    static const std::vector<unsigned char> pool = [] {
        std::vector<unsigned char> bytes(std::size_t{32} << 20);
        std::mt19937_64 random(1);
        for (std::size_t at = 0; at < bytes.size(); at += 8) {
            const std::uint64_t word = random();
            std::memcpy(bytes.data() + at, &word, 8);
        }
        return bytes;
    }();
    return pool;
}

// One photo: its size and the length field of its Exif segment, and what it holds, made again
// from its number whenever needed.
struct Photo {
    std::string path;
    std::int64_t size = 0;
    int length = 0;  // the segment's length field; the segment is length + 2 bytes
    timespec written{};

    std::vector<unsigned char> Original(int number) const {
        const std::vector<unsigned char>& pool = Pool();
        std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
        const std::size_t start = (static_cast<std::size_t>(number) * 2654435761u) % pool.size();
        const std::size_t first = std::min(bytes.size(), pool.size() - start);
        std::memcpy(bytes.data(), pool.data() + start, first);
        std::memcpy(bytes.data() + first, pool.data(), bytes.size() - first);
        const unsigned char head[] = {0xFF,
                                      0xD8,
                                      0xFF,
                                      0xE1,
                                      static_cast<unsigned char>(length >> 8),
                                      static_cast<unsigned char>(length & 0xFF),
                                      'E',
                                      'x',
                                      'i',
                                      'f',
                                      0,
                                      0};
        std::memcpy(bytes.data(), head, sizeof head);
        // The picture data after the segment starts with a marker, as a JPEG's does.
        bytes[static_cast<std::size_t>(length) + 4] = 0xFF;
        bytes[static_cast<std::size_t>(length) + 5] = 0xDB;
        return bytes;
    }
};

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::vector<unsigned char> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return bytes;
    }
    struct stat st {};
    ::fstat(fd, &st);
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    ::close(fd);
    return bytes;
}

bool Same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

struct StopCase {
    const char* name;
    int signal;
};

void PrintTo(const StopCase& value, std::ostream* out) {
    *out << value.name;
}

class StopSignals : public testing::TestWithParam<StopCase> {
  protected:
    static void SetUpTestSuite() {
        std::mt19937_64 random(20240522);
        std::uniform_int_distribution<std::int64_t> size(kSmallest, kLargest);
        std::uniform_int_distribution<int> length(4096, 65535);
        std::int64_t total = 0;
        for (int i = 0; i < kPhotos; ++i) {
            Photo photo;
            photo.size = size(random);
            photo.length = length(random);
            total += photo.size;
            photos_.push_back(photo);
        }
        folder_ = MakeFolder(total);
        for (int i = 0; i < kPhotos; ++i) {
            Photo& photo = photos_[static_cast<std::size_t>(i)];
            photo.path = folder_ + "/photo " + std::to_string(i) + ".jpg";
            Write(i);
        }
    }

    static void TearDownTestSuite() {
        for (const Photo& photo : photos_) {
            ::unlink(photo.path.c_str());
        }
        ::rmdir(folder_.c_str());
        photos_.clear();
    }

    // A folder on a tmpfs with room for the photos and their work, else in the temporary folder.
    static std::string MakeFolder(std::int64_t total) {
        struct statvfs shm {};
        const bool room =
            ::statvfs("/dev/shm", &shm) == 0 &&
            static_cast<std::int64_t>(shm.f_bavail) * static_cast<std::int64_t>(shm.f_frsize) >
                total + (std::int64_t{1} << 30);
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = room ? std::string("/dev/shm")
                                   : std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp");
        pattern += "/velmora-stop-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make " << pattern;
        }
        std::printf("[ photos   ] %d photos, %.1f GB, in %s\n", kPhotos,
                    static_cast<double>(total) / 1e9, pattern.c_str());
        return pattern;
    }

    static void Write(int number) {
        Photo& photo = photos_[static_cast<std::size_t>(number)];
        const std::vector<unsigned char> bytes = photo.Original(number);
        const int fd = ::open(photo.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << photo.path;
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        struct stat st {};
        ::fstat(fd, &st);
        ::close(fd);
        photo.written = st.st_mtim;
    }

    static std::vector<Photo> photos_;
    static std::string folder_;
};

std::vector<Photo> StopSignals::photos_;
std::string StopSignals::folder_;

// The program, started with every photo, its standard output read through a pipe.
class Program {
  public:
    explicit Program(const std::vector<Photo>& photos) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<std::string> arguments = {VELMORA_STOP_TARGET};
        for (const Photo& photo : photos) {
            arguments.push_back(photo.path);
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        out_ = out[0];
    }
    ~Program() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) {
            ::close(out_);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Waits for a line of the program's output that starts with start; false after timeout.
    bool WaitForLine(const std::string& start, std::chrono::seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            for (std::size_t end; (end = text_.find('\n')) != std::string::npos;) {
                const std::string line = text_.substr(0, end);
                text_.erase(0, end + 1);
                if (line.rfind(start, 0) == 0) {
                    last_line_ = line;
                    return true;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd wait{out_, POLLIN, 0};
            if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            char buffer[256];
            const ssize_t got = ::read(out_, buffer, sizeof buffer);
            if (got <= 0) {
                return false;
            }
            text_.append(buffer, static_cast<std::size_t>(got));
        }
    }
    const std::string& LastLine() const { return last_line_; }

    void Send(int signal) { ::kill(pid_, signal); }
    // Waits for the program to end; its wait status, or -1 when it did not end in time.
    int Wait(std::chrono::steady_clock::duration timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ended_ = true;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    std::string text_;
    std::string last_line_;
};

int StrippedBySize(const std::vector<Photo>& photos) {
    int stripped = 0;
    for (const Photo& photo : photos) {
        struct stat st {};
        if (::stat(photo.path.c_str(), &st) == 0 && st.st_size != photo.size) {
            ++stripped;
        }
    }
    return stripped;
}

TEST_P(StopSignals, EveryPhotoUntouchedOrExactlyStripped) {
    const int signal = GetParam().signal;
    std::mt19937 random(static_cast<unsigned>(signal) * 1000u + 7u);
    std::uniform_int_distribution<int> moment(0, kLatestSignalMs);
    int stopped_midway = 0;
    double longest_end_ms = 0;
    int most_after_signal = 0;
    for (int run = 0; run < kRuns; ++run) {
        Program program(photos_);
        ASSERT_TRUE(program.WaitForLine("clearing", std::chrono::seconds(120)))
            << "run " << run << ": the window never began clearing";
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        const int stripped_before = StrippedBySize(photos_);
        const auto sent = std::chrono::steady_clock::now();
        program.Send(signal);
        const int status = program.Wait(kLongestEnd);
        const double end_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                .count();
        ASSERT_NE(status, -1) << "run " << run << ": the program did not end";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << "run " << run << ": the program did not end by the signal (status " << status << ")";
        EXPECT_TRUE(program.WaitForLine("opened", std::chrono::seconds(5)));
        EXPECT_EQ(program.LastLine(), "opened 0") << "run " << run << ": a page was opened";

        int stripped = 0;
        for (int i = 0; i < kPhotos; ++i) {
            Photo& photo = photos_[static_cast<std::size_t>(i)];
            struct stat st {};
            ASSERT_EQ(::stat(photo.path.c_str(), &st), 0) << photo.path;
            // A photo the program did not write to keeps its time of modification.
            if (st.st_size == photo.size && Same(st.st_mtim, photo.written)) {
                continue;
            }
            const std::vector<unsigned char> original = photo.Original(i);
            const std::vector<unsigned char> bytes = ReadAll(photo.path);
            const std::size_t cut = static_cast<std::size_t>(photo.length) + 2;
            const bool is_original = bytes == original;
            const bool is_stripped =
                bytes.size() + cut == original.size() &&
                std::memcmp(bytes.data(), original.data(), 2) == 0 &&
                std::memcmp(bytes.data() + 2, original.data() + 2 + cut, bytes.size() - 2) == 0;
            EXPECT_TRUE(is_original || is_stripped)
                << "run " << run << ": " << photo.path << " is neither untouched nor exactly "
                << "stripped (" << bytes.size() << " bytes of " << original.size() << ")";
            if (is_stripped) {
                ++stripped;
            }
            Write(i);
        }
        most_after_signal = std::max(most_after_signal, stripped - stripped_before);
        EXPECT_LE(stripped - stripped_before, kMostAfterSignal)
            << "run " << run << ": " << stripped_before << " photos stripped when the signal "
            << "came, " << stripped << " once the program had ended";
        stopped_midway += stripped > 0 && stripped < kPhotos ? 1 : 0;
        longest_end_ms = std::max(longest_end_ms, end_ms);
        std::printf(
            "[ run      ] %s %d: %d stripped at the signal, %d at the end, ended %.0f ms "
            "after it\n",
            GetParam().name, run, stripped_before, stripped, end_ms);
    }
    EXPECT_GT(stopped_midway, 0) << "no signal came while photos were being stripped";
    std::printf(
        "[ figures  ] %s: %d of %d runs stopped midway; at most %d photos stripped after "
        "the signal; ended at most %.0f ms after it\n",
        GetParam().name, stopped_midway, kRuns, most_after_signal, longest_end_ms);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignals,
                         testing::Values(StopCase{"Sigterm", SIGTERM}, StopCase{"Sigint", SIGINT},
                                         StopCase{"Sighup", SIGHUP}),
                         RowName());

}  // namespace
}  // namespace velmora::test
