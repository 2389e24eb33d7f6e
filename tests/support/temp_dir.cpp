/*
 * Joins paths and reads or writes whole files through OpenFile. Each handle is closed by fclose
 * when it leaves scope, and failures throw runtime_error naming the path.
 */
#include "support/temp_dir.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace velmora::test {

std::string TempDir::operator/(const std::string& name) const {
    return path_ + Separator() + name;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(OpenFile(path, "wb"), &std::fclose);
    // A write shorter than bytes also throws. Empty bytes give an empty file.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string ReadFile(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(OpenFile(path, "rb"), &std::fclose);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::string bytes;
    char buffer[65536];
    std::size_t got;
    // Reads in 64 KiB blocks until fread returns nothing.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
    }
    return bytes;
}

}  // namespace velmora::test
