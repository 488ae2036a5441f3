// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The process around the program: the toolkit started before the program's
// entry routine, the program's windows handed in, and the shutdown after it.

#include "platform/windows/EventBinding.h"
#include "text/SpokenForms.h"
#include "ui/WindowDescription.h"

#include <vector>

namespace platform {

using EntryRoutine = void (*)();

// Starts the toolkit, with the failure handler of the text routines and the
// folder that holds the executable as the working directory; runs the entry
// routine, then shuts down: the exit callbacks once each, the platform's own
// resources released. Returns the exit code of the quit request (0). The
// command line is not looked at.
int runPlatform(char* programPath, EntryRoutine entry);

// Takes the descriptions of the program's windows, which routine each of
// their events calls and what the program's texts say in English, says on
// standard error when no installed font can draw the texts, and holds
// descriptors in reserve for the error box. Shows nothing.
void startPlatform(std::vector<WindowDescription> descriptions, std::vector<EventBinding> bindings,
                   std::vector<text::EnglishPhrase> englishPhrases);

// Destroys every window, closes the waits' alarm and the descriptors held in
// reserve, and forgets the window descriptions and the quit request: the
// platform as before startPlatform.
void releasePlatform();

} // namespace platform
