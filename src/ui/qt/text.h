#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace velmora::ui::qt {

// Narrow strings of the Linux program are UTF-8. A file name that is no valid UTF-8 is shown
// with U+FFFD for the bytes that are not; the program keeps and opens it by its bytes, never by
// this text.
inline QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace velmora::ui::qt
