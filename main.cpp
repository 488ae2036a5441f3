// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ProgramLife.h"
#include "platform/startup/Platform.h"

int main(int, char** argv) {
    return platform::runPlatform(argv[0], programMain);
}
