#pragma once

#include <QStringList>

#include <string>

namespace velmora::ui::qt {

// Qt name filters from a "text|pattern|text|pattern..." filter. Qt reads the patterns from the
// parentheses at the end of each entry's text, separated by spaces: each entry becomes the text
// without a trailing parenthesised part, then " (", the patterns with ";" turned into spaces,
// and ")". A text without its pattern is dropped.
QStringList NameFilters(const std::string& filter);

}  // namespace velmora::ui::qt
