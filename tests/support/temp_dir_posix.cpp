/*
 * POSIX test helpers. TempDir creates a uniquely named folder under the system temporary directory
 * and deletes its whole tree when destroyed. The free functions open, test and create paths with
 * direct system calls.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/temp_dir.h"

namespace velmora::test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/velmora-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so after it succeeds pattern holds the name of the
    // folder just made.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error code is passed and ignored, so a failed removal never throws from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

void MakeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0) {
        throw std::runtime_error("cannot make " + path);
    }
}

char Separator() {
    return '/';
}

}  // namespace velmora::test
