#pragma once

// What assistive technology is given to say for a text the program shows: its
// spoken form (ui/SpokenForms.h) in the session's language, Chinese or, for
// any other, English. Qt 6.4 gives an object no language of its own, and Orca
// speaks in the session's: the form must suit that voice.

#include <QString>

#include <string_view>

namespace platform {

QString spokenText(std::string_view shown);

} // namespace platform
