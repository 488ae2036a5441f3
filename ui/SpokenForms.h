#pragma once

// How a screen reader is to say the texts the program shows; what is drawn
// does not change. Texts are UTF-8.
//
// Speech Dispatcher, which Orca speaks through, names symbols from its
// tables by Orca's punctuation level: a Chinese voice says the minus of
// "54-46=?" only from the level "most" up, and the full-width "！" and "："
// reach those tables as "!" and ":", which end up "bang" and "colon", the
// English table's words. A Chinese session therefore gets words for the
// symbols, said alike at every level: "54减46等于几", "6到8分". Any other
// session's voice cannot read Chinese (espeak-ng's English one says "Chinese
// letter" for each character, long enough to run the messages between two
// rounds into the next round's digits): it gets the same texts in English.

#include <string>
#include <string_view>

namespace ui {

enum class SpeechLanguage { Chinese, English };

std::string spokenForm(std::string_view shown, SpeechLanguage language);

} // namespace ui
