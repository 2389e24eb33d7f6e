#include "replacing_file.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include "engine_error.h"
#include "system_error.h"

namespace velmora::engine {

namespace {

constexpr int kNameTries = 16;

// A name for the new file: the target's own with a random suffix, so that it lies in the same
// folder (and on the same volume, where the final rename is one step) whatever the path's
// encoding.
std::string ScratchName(const std::string& target) {
    thread_local std::minstd_rand random(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".velmora-%08x", static_cast<unsigned>(random()));
    return target + suffix;
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& dest) : dest_(dest), target_(LinkTarget(dest)) {
    // The file that has the name now is held, shared with nobody, until it is replaced.
    try {
        replaced_ = std::make_unique<FileStream>(target_, FileStream::Mode::OpenExisting);
    } catch (const EngineError& error) {
        if (!IsNotFoundError(error.Code())) {
            throw EngineError::CannotCreate(dest, error.Code());
        }
    }
    for (int attempt = 1;; ++attempt) {
        scratch_ = ScratchName(target_);
        try {
            stream_ = std::make_unique<FileStream>(scratch_, FileStream::Mode::CreateNew);
            return;
        } catch (const EngineError& error) {
            if (error.Code() != NameTakenError() || attempt == kNameTries) {
                throw EngineError::CannotCreate(dest, error.Code());
            }
        }
    }
}

ReplacingFile::~ReplacingFile() {
    if (!committed_) {
        stream_.reset();
        RemoveFileQuietly(scratch_);
    }
}

void ReplacingFile::Commit() {
    stream_->Flush();
    stream_->Close();
    if (!CanReplaceOpenFile()) {
        replaced_.reset();
    }
    const int error = MoveFileOver(scratch_, target_);
    if (error != 0) {
        throw EngineError::CannotCreate(dest_, error);
    }
    committed_ = true;
}

}  // namespace velmora::engine
