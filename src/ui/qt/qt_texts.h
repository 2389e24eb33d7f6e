#pragma once

#include <QLocale>
#include <QTranslator>

namespace velmora::ui::qt {

// Qt's own texts (the open dialog's, the message box's OK) in the user's language, from the
// qtbase translations installed with Qt, as the system's dialogs are on Windows.
//
// Qt 6 asks for the type the open dialog gives a folder ("Folder", and "Drive") under the
// context QAbstractFileIconProvider, which the translations of Qt 6.4 do not have for Chinese
// and several other languages: theirs still carry those texts under the file dialog's context,
// where Qt 5 asked for them. A text missing under the one context is looked up under the other.
class QtTexts : public QTranslator {
  public:
    // Loads the translations for locale's language; false when none are installed.
    bool Load(const QLocale& locale);

    QString translate(const char* context, const char* source_text,
                      const char* disambiguation = nullptr, int n = -1) const override;
};

}  // namespace velmora::ui::qt
