/*
 * Walks the split parts as text/pattern pairs. For example, "Photos (*.jpg)|*.jpg;*.jpeg" becomes
 * "Photos (*.jpg *.jpeg)".
 */
#include "ui/qt/name_filters.h"

#include <QRegularExpression>

#include "ui/qt/text.h"

namespace velmora::ui::qt {

QStringList NameFilters(const std::string& filter) {
    static const QRegularExpression kTrailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        text.remove(kTrailingPatterns);
        QString patterns = parts[i + 1];
        // simplified then collapses the runs of spaces that "; " leaves and trims both ends.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << text + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    return filters;
}

}  // namespace velmora::ui::qt
