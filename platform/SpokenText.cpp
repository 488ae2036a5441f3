/*
 * Gives the screen reader a shown text's spoken form, in Chinese when the system locale's language
 * is Chinese and in English otherwise.
 */
#include "platform/SpokenText.h"

#include "platform/DisplayText.h"
#include "ui/SpokenForms.h"

#include <QLocale>

namespace platform {

QString spokenText(std::string_view shown) {
    const auto language = QLocale::system().language() == QLocale::Chinese
                              ? ui::SpeechLanguage::Chinese
                              : ui::SpeechLanguage::English;
    return toDisplayText(ui::spokenForm(shown, language));
}

} // namespace platform
