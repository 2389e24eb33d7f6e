/*
 * Loads Qt's installed qtbase translations and retries lookups that fail under
 * QAbstractFileIconProvider under the QFileDialog context.
 */
#include "ui/qt/qt_texts.h"

#include <QLibraryInfo>

#include <cstring>

namespace velmora::ui::qt {

bool QtTexts::Load(const QLocale& locale) {
    return load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString QtTexts::translate(const char* context, const char* source_text, const char* disambiguation,
                           int n) const {
    QString text = QTranslator::translate(context, source_text, disambiguation, n);
    // Only an empty result under that one context triggers the retry, and the retry drops the
    // disambiguation.
    if (text.isEmpty() && context != nullptr &&
        std::strcmp(context, "QAbstractFileIconProvider") == 0) {
        text = QTranslator::translate("QFileDialog", source_text, nullptr, n);
    }
    return text;
}

}  // namespace velmora::ui::qt
