#include "ui/qt/ui_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "ui/qt/text.h"

namespace velmora::ui::qt {

namespace {

QString FaceOrFallback(const QString& face) {
    // The monospaced Noto face first: like 宋体 it draws Latin letters at half the width of a
    // Chinese character, so texts take the room they take on Windows.
    static const QStringList kFallbacks = {
        QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")};
    if (QFontDatabase::hasFamily(face)) {
        return face;
    }
    for (const QString& fallback : kFallbacks) {
        if (QFontDatabase::hasFamily(fallback)) {
            return fallback;
        }
    }
    return face;  // let fontconfig pick
}

}  // namespace

QFont ToQFont(const Font& font) {
    QFont result(FaceOrFallback(ToQString(font.face)));
    result.setPixelSize(font.height);
    result.setUnderline(font.style == FontStyle::Underline);
    return result;
}

QColor ToQColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}

}  // namespace velmora::ui::qt
