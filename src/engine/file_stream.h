#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace velmora::engine {

// A file opened for reading and writing and shared with nobody while it is open: a file that
// another program (or another handle of this one) has open is refused, and others cannot open
// it until it is closed. Every failure raises an EngineError; the destructor closes the file on
// every path.
//
// The virtual operations are one or two system calls each (and, on Windows, a move of the file
// pointer when it does not already stand where the call needs it) and are the only
// platform-specific parts besides opening and closing; tests override them to fail a chosen
// call. Only regular disk files are opened: a device, pipe or socket is refused at once, so no
// read or write can wait on one.
class FileStream {
  public:
    enum class Mode {
        OpenExisting,  // the file must exist; "Cannot open file" otherwise
        CreateNew      // created; "Cannot create file" when the name exists already
    };

    FileStream(const std::string& path, Mode mode);
    virtual ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::string& Path() const { return path_; }
    std::int64_t Size();
    std::int64_t Position() const { return position_; }
    void Seek(std::int64_t position) { position_ = position; }

    // Reads up to count bytes at the position; fewer only at the end of the file.
    std::size_t Read(void* buffer, std::size_t count);
    // Writes all count bytes at the position, or raises. A write that the system reports as
    // done but shorter than asked is continued, so its real failure surfaces. touched tells how
    // many bytes from the start may no longer be what the file had, also when this raises:
    // those the system reported written and, when a call of the system fails on a system whose
    // failing write does not say what it wrote (see FailedWriteMayHaveWritten), the whole range
    // that call was given.
    void Write(const void* buffer, std::size_t count, std::size_t& touched);
    void Write(const void* buffer, std::size_t count) {
        std::size_t touched = 0;
        Write(buffer, count, touched);
    }
    // Sets the file's size, shortening or lengthening it; a position past the new end moves to
    // the end.
    virtual void SetSize(std::int64_t size);
    // Waits until the file's data written so far is on the disk; raises when it cannot be.
    virtual void Flush();
    // The bytes that may still be written on the file's volume by this user; the largest
    // number when the system cannot tell.
    virtual std::int64_t FreeRoom();
    // Whether writing over count bytes the file has at offset may take new room on the volume:
    // where the volume writes every change to new blocks (copy-on-write), where those bytes
    // share their blocks with another file or are stored packed, or where they are not
    // allocated yet. Elsewhere an overwrite reuses the blocks the bytes already have.
    virtual bool OverwriteTakesRoom(std::int64_t offset, std::int64_t count);
    // Closes the file now; the destructor then does nothing.
    void Close() noexcept;

  protected:
    // The most bytes one call of the system reads or writes: larger transfers are split, so
    // that one call never exceeds what the system's calls accept.
    static constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

    // One read or write of up to count bytes at position, as one system call makes it: fewer
    // bytes than asked are no error. Read and Write repeat them until the count is done.
    virtual std::size_t ReadSome(std::int64_t position, void* buffer, std::size_t count);
    virtual std::size_t WriteSome(std::int64_t position, const void* buffer, std::size_t count);
    // Whether a write call of the system that fails may have written part of the range it was
    // given. POSIX's pwrite either reports what it wrote or fails having written nothing;
    // Windows' WriteFile reports nothing about what it wrote when it fails.
    virtual bool FailedWriteMayHaveWritten() const;

  private:
    // The open file as the platform holds it: its descriptor or handle, and what the platform's
    // calls need kept beside it. Defined by file_stream_linux.cpp and file_stream_win.cpp.
    struct SystemFile;

    std::string path_;
    std::unique_ptr<SystemFile> file_;
    std::int64_t position_ = 0;
};

// Removes a file, ignoring failure; used to take back a copy that could not be written whole.
void RemoveFileQuietly(const std::string& path) noexcept;
// The file a name stands for: on POSIX, the file a symbolic link leads to; otherwise the name.
std::string LinkTarget(const std::string& path);
// Whether a file may be given a new name while it is open (POSIX), or must be closed first.
bool CanReplaceOpenFile();
// Gives the file at from the name to, replacing any file of that name in one step. On POSIX the
// file takes the permission bits of the one it replaces. Returns 0, or the system's error
// number.
int MoveFileOver(const std::string& from, const std::string& to) noexcept;

}  // namespace velmora::engine
