#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace ui::qt {

// Narrow strings of the Linux program are UTF-8, as are Qt's conversions of file names under a
// UTF-8 locale. Paths go through QFile's name codec so that a name that is not valid UTF-8 keeps
// its bytes on the way back.
inline QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace ui::qt
