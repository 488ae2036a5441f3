// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scripted player's eyes: any line on standard input asks for the round
// under way, and the reply on standard output is the question's answer and
// the round's digits in the order shown ("answer d1 d2 … dn"). It reads the
// game's own record and runs only when asked, so the game's timing is the
// program's own.

#include "game/GameState.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>

namespace {

void replyWithRound(QSocketNotifier* notifier) {
    char request[64];
    if (::read(STDIN_FILENO, request, sizeof request) <= 0) {
        // The player is gone; an input at its end would wake the loop forever.
        notifier->setEnabled(false);
        return;
    }
    std::printf("%d", gameState.answer);
    for (int position = 1; position <= gameState.digitCount; ++position) {
        std::printf(" %d", sequenceAt(position));
    }
    std::printf("\n");
    std::fflush(stdout);
}

void installAnswerSheet() {
    // Owned by the application object, which ends with the program.
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier] { replyWithRound(notifier); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAnswerSheet)
