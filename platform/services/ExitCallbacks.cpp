// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/ExitCallbacks.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::vector<ExitCallback>& exitCallbacks() {
    static std::vector<ExitCallback> callbacks;
    return callbacks;
}

} // namespace

void registerExitCallback(ExitCallback callback) {
    auto& callbacks = exitCallbacks();
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end()) {
        callbacks.push_back(callback);
    }
}

void runExitCallbacks() {
    // Taken out first, so that a callback registering another cannot make
    // the list run twice.
    const std::vector<ExitCallback> callbacks = std::move(exitCallbacks());
    exitCallbacks().clear();
    for (ExitCallback callback : callbacks) {
        callback();
    }
}

void dropExitCallbacks() {
    exitCallbacks().clear();
}

} // namespace platform
