// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/EventLoops.h"

#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// running holds the loops now inside exec, innermost last; requested and exitCode stay set until
// clearQuitRequest resets them.
struct QuitState {
    std::vector<QEventLoop*> running;
    bool requested = false;
    int exitCode = 0;
};

QuitState& quitState() {
    static QuitState state;
    return state;
}

} // namespace

void runNestedLoop(QEventLoop& loop) {
    QuitState& state = quitState();
    // requestQuit only quits loops already in running, so a loop started after the request would
    // never be quit; it is not started at all.
    if (state.requested) {
        return;
    }
    state.running.push_back(&loop);
    loop.exec();
    // A loop nested in this one erases its own entry before this exec returns, so the pointer
    // pushed above is still in the list.
    state.running.erase(std::find(state.running.begin(), state.running.end(), &loop));
}

void requestQuit(int exitCode) {
    QuitState& state = quitState();
    state.requested = true;
    state.exitCode = exitCode;
    // quit only makes each exec return once control gets back to that loop, so the innermost loops
    // unwind first.
    for (QEventLoop* loop : state.running) {
        loop->quit();
    }
}

bool quitRequested() {
    return quitState().requested;
}

int quitExitCode() {
    return quitState().exitCode;
}

void clearQuitRequest() {
    quitState().requested = false;
    quitState().exitCode = 0;
}

} // namespace platform
