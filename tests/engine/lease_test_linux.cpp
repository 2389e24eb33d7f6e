#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "engine/system_error.h"
#include "support/data_safety.h"
#include "support/jpeg_fixture.h"
#include "support/raises.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace velmora::test {

using namespace engine;

namespace {

// Another program that opens the photo, as a file manager copying it or a download does: a
// child process that opens the path with the given flags, tells the test how the open went,
// and keeps the file open until Release (or the end of the test).
class OtherProcess {
  public:
    OtherProcess(const std::string& path, int flags) {
        int told[2];
        int hold[2];
        if (::pipe2(told, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make pipes");
        }
        pid_t pid = ::fork();
        if (pid == 0) {
            // Only system calls from here on: the child of a test runner. It keeps none of the
            // test's open files, as a program of its own would not have them.
            for (int fd = 3; fd < 1024; ++fd) {
                if (fd != told[1] && fd != hold[0]) {
                    ::close(fd);
                }
            }
            const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
            const int error = fd >= 0 ? 0 : errno;
            (void)!::write(told[1], &error, sizeof error);
            char byte;
            while (::read(hold[0], &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(told[1]);
        ::close(hold[0]);
        told_ = told[0];
        hold_ = hold[1];
        pid_ = pid;
    }

    ~OtherProcess() { Release(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    // Whether the open has returned within the time given.
    bool Opened(int milliseconds) {
        if (opened_) {
            return true;
        }
        struct pollfd poll_fd {
            told_, POLLIN, 0
        };
        if (::poll(&poll_fd, 1, milliseconds) == 1 &&
            ::read(told_, &error_, sizeof error_) == sizeof error_) {
            opened_ = true;
        }
        return opened_;
    }
    // The open's errno, 0 when it holds the file: waits for the open to return.
    int OpenError() {
        Opened(-1);
        return error_;
    }
    // Closes the file and ends the process.
    void Release() {
        if (pid_ > 0) {
            ::close(hold_);
            int status;
            ::waitpid(pid_, &status, 0);
            ::close(told_);
            pid_ = 0;
        }
    }

  private:
    pid_t pid_ = 0;
    int told_ = -1;
    int hold_ = -1;
    bool opened_ = false;
    int error_ = -1;
};

void ExpectOpenElsewhere(const std::string& path, const std::string& dest) {
    EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(path, dest); },
                                    [&](const EngineError& error) {
                                        EXPECT_EQ(error.what(), CannotOpenHead(path) +
                                                                    SystemErrorMessage(EAGAIN));
                                    }))
        << "a photo open in another process was not refused";
}

// A program that holds the photo open without any lock keeps the probe and the cut out; once
// it has closed the photo, the cut is made.
TEST(SharedWithNobody, PhotoOpenInAnotherProcessIsRefused) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, ExifPhoto());
    {
        OtherProcess reader(path, O_RDONLY);
        ASSERT_EQ(reader.OpenError(), 0);
        ExpectOpenElsewhere(path, "");
        ExpectOpenElsewhere(path, path);
        EXPECT_EQ(ReadFile(path), ExifPhoto());
    }
    EXPECT_TRUE(ProcessExif(path, path));
    EXPECT_EQ(ReadFile(path), Soi() + Body());
}

// Another open file of our own process counts as well.
TEST(SharedWithNobody, AnotherHandleOfOursCounts) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, ExifPhoto());
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ExpectOpenElsewhere(path, "");
    ::close(fd);
    EXPECT_TRUE(ProcessExif(path, ""));
}

// While we hold the photo, another program's open waits until we close it (one that may not
// wait is refused), and its attempt, which breaks our lease, sends no signal that ends us.
TEST(SharedWithNobody, OthersWaitForUsAndTheirOpenEndsNothing) {
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, ExifPhoto());
    FileStream held(path, FileStream::Mode::OpenExisting);
    {
        OtherProcess impatient(path, O_RDONLY | O_NONBLOCK);
        EXPECT_EQ(impatient.OpenError(), EWOULDBLOCK);
    }
    OtherProcess reader(path, O_RDONLY);
    EXPECT_FALSE(reader.Opened(300)) << "another program opened the photo while we held it";
    char head[2];
    EXPECT_EQ(held.Read(head, sizeof head), sizeof head);  // still here, still ours
    held.Close();
    EXPECT_EQ(reader.OpenError(), 0);
}

// Where no lease can be had (the photo belongs to another user), an exclusive flock keeps out
// programs that lock, as before. Run as root in a child process that becomes "nobody".
TEST(SharedWithNobody, WithoutALeaseAFlockStillCounts) {
    if (::geteuid() != 0) {
        VELMORA_SKIP_DATA_SAFETY_TEST("needs root to act as another user than the photo's owner");
    }
    TempDir dir;
    const std::string path = dir / "photo.jpg";
    WriteFile(path, ExifPhoto());
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // 0: cut; 1: refused as open elsewhere; 2: anything else.
    const auto cut_as_nobody = [&path] {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int result = 2;
            if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
                try {
                    result = ProcessExif(path, path) ? 0 : 2;
                } catch (const EngineError& error) {
                    result = error.Code() == EWOULDBLOCK ? 1 : 2;
                    std::fprintf(stderr, "%s\n", error.what());
                }
            }
            ::_exit(result);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    };
    const int locker = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(locker, 0);
    ASSERT_EQ(::flock(locker, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(cut_as_nobody(), 1);
    EXPECT_EQ(ReadFile(path), ExifPhoto());
    ::close(locker);
    EXPECT_EQ(cut_as_nobody(), 0);
    EXPECT_EQ(ReadFile(path), Soi() + Body());
}

}  // namespace
}  // namespace velmora::test
