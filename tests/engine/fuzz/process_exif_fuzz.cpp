// libFuzzer target over ProcessExif. The first input byte picks the mode (probe, in place,
// copy); the rest is written to a photo file. After the call the files are checked against what
// the head says must happen; any difference traps, and libFuzzer keeps the input.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace {

// Our folder for the whole run; never freed, since the exit handler that removes it runs after
// static objects are gone.
const std::string* folder = nullptr;

void RemoveFolder() {
    if (folder != nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(*folder, ignored);
    }
}

// Traps, so that libFuzzer reports the input; the folder goes first, since a trap skips the
// exit handlers.
[[noreturn]] void Violated(const char* what) {
    std::fprintf(stderr, "process_exif_fuzz: %s\n", what);
    RemoveFolder();
    __builtin_trap();
}

void Check(bool holds, const char* what) {
    if (!holds) {
        Violated(what);
    }
}

const std::string& Folder() {
    if (folder == nullptr) {
        std::string pattern =
            std::filesystem::temp_directory_path().string() + "/velmora-fuzz-XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
        folder = new std::string(pattern);
        std::atexit(RemoveFolder);
    }
    return *folder;
}

// Overwrites the file and then sets its size: emptying it first (O_TRUNC) would make ext4 start
// writing it back on every close, which slows each run tenfold.
void WriteWhole(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    Check(fd >= 0, "cannot create the photo");
    Check(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
          "cannot write the photo");
    Check(::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0, "cannot size the photo");
    ::close(fd);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Check(fd >= 0, "cannot read a file back");
    std::string bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

unsigned At(const std::string& bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

// What the head promises, read independently of the engine: FF D8, FF E1, a length L, "Exif".
struct Head {
    bool exif = false;      // the probe's answer
    bool cuttable = false;  // L >= 2 and the segment (marker and L bytes) ends inside the file
    std::string stripped;   // the photo less L + 2 bytes at offset 2, when cuttable
};

Head ReadHead(const std::string& photo) {
    Head head;
    head.exif = photo.size() >= 10 && At(photo, 0) == 0xFF && At(photo, 1) == 0xD8 &&
                At(photo, 2) == 0xFF && At(photo, 3) == 0xE1 && photo.compare(6, 4, "Exif") == 0;
    if (head.exif) {
        const std::size_t length = At(photo, 4) << 8 | At(photo, 5);
        head.cuttable = length >= 2 && length + 4 <= photo.size();
        if (head.cuttable) {
            head.stripped = photo.substr(0, 2) + photo.substr(length + 4);
        }
    }
    return head;
}

bool Run(const std::string& path, const std::string& dest) {
    try {
        return velmora::engine::ProcessExif(path, dest);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "process_exif_fuzz: %s\n", error.what());
        Violated("an error from a file that is ours and free");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string photo(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = Folder() + "/photo.jpg";
    const std::string copy = Folder() + "/copy.jpg";
    ::unlink(copy.c_str());
    WriteWhole(path, photo);
    const Head head = ReadHead(photo);

    switch (data[0] % 3) {
        case 0: {
            const bool found = Run(path, "");
            Check(ReadWhole(path) == photo, "the probe changed the file");
            Check(found == head.exif, "the probe's answer does not match the head");
            break;
        }
        case 1: {
            const bool cut = Run(path, path);
            const std::string after = ReadWhole(path);
            if (cut) {
                Check(head.cuttable, "a cut that should have been refused");
                Check(after == head.stripped, "the cut left other bytes than L + 2 fewer");
            } else {
                Check(after == photo, "a refused cut changed the file");
                Check(!head.cuttable, "a cut that should have been made was refused");
            }
            break;
        }
        default: {
            const bool written = Run(path, copy);
            Check(ReadWhole(path) == photo, "the copy mode changed the source");
            if (written) {
                Check(head.cuttable, "a copy that should have been refused");
                Check(Exists(copy) && ReadWhole(copy) == head.stripped,
                      "the copy is not the photo less L + 2 bytes");
            } else {
                Check(!Exists(copy), "a refused copy left a file");
                Check(!head.cuttable, "a copy that should have been written was refused");
            }
            break;
        }
    }
    if (data[0] % 3 != 2) {
        Check(!Exists(copy), "a copy appeared in a mode that makes none");
    }
    return 0;
}
