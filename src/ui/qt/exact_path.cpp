/*
 * Turns a path from the dialog back into the file's own name bytes. Parts without U+FFFD are
 * encoded as Qt encodes file names. Each part with U+FFFD is looked up in the folder built so far,
 * matching entries by how their bytes decode.
 */
#include "ui/qt/exact_path.h"

#include <dirent.h>

#include <QFile>
#include <QStringList>

#include <memory>

namespace velmora::ui::qt {

namespace {

std::string Bytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The entry of folder whose name reads as name, when exactly one does.
std::optional<std::string> OnlyEntryReading(const std::string& folder, const QString& name) {
    // The unique_ptr closes the directory on every return, including the early one on a second
    // match.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray bytes(entry->d_name);
        // Each entry is decoded the way Qt decoded the name for the dialog, so a stray byte
        // becomes U+FFFD on both sides of the comparison.
        if (QFile::decodeName(bytes) != name) {
            continue;
        }
        // A second entry that reads the same makes the choice ambiguous, so the scan ends with
        // nothing.
        if (found) {
            return std::nullopt;
        }
        found = Bytes(bytes);
    }
    return found;
}

}  // namespace

std::optional<std::string> ExactPath(const QString& path) {
    // A path with no replacement character is plain UTF-8 and needs no folder lookup.
    if (!path.contains(QChar::ReplacementCharacter)) {
        return Bytes(QFile::encodeName(path));
    }
    if (!path.startsWith(QLatin1Char('/'))) {
        return std::nullopt;  // the dialog gives full paths
    }
    // The leading '/' yields an empty first part, which the loop skips by starting at 1.
    const QStringList parts = path.split(QLatin1Char('/'));
    std::string exact;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (!part.contains(QChar::ReplacementCharacter)) {
            exact += '/' + Bytes(QFile::encodeName(part));
            continue;
        }
        // For the first part exact is still empty, so the root folder is listed.
        const std::optional<std::string> entry =
            OnlyEntryReading(exact.empty() ? std::string("/") : exact, part);
        if (!entry) {
            return std::nullopt;
        }
        exact += '/' + *entry;
    }
    return exact;
}

}  // namespace velmora::ui::qt
