#pragma once

#include <cstdio>
#include <string>

namespace velmora::test {

// A fresh folder for one test, removed with everything in it when the test ends. Paths are
// narrow strings, UTF-8 on every platform, as the program itself uses them.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // The full path of a name inside the folder.
    std::string operator/(const std::string& name) const;

  private:
    std::string path_;
};

// Whole-file helpers for fixtures.
std::FILE* OpenFile(const std::string& path, const char* mode);  // fopen for UTF-8 paths
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
void MakeFolder(const std::string& path);
char Separator();

}  // namespace velmora::test
