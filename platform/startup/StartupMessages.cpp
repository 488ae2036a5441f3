// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startup/StartupMessages.h"

#include "platform/startup/DisplayReach.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

StartupMessages* holding = nullptr;

const char* orNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

StartupMessages::StartupMessages() {
    holding = this;
    previous_ = qInstallMessageHandler(hold);
}

StartupMessages::~StartupMessages() {
    handOn();
    holding = nullptr;
}

void StartupMessages::handOn() {
    std::vector<Held> held;
    {
        const std::lock_guard lock(mutex_);
        if (handedOn_) {
            return;
        }
        handedOn_ = true;
        held.swap(held_);
    }
    qInstallMessageHandler(previous_);
    for (const Held& message : held) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        previous_(message.type, context, message.text);
    }
}

void StartupMessages::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    StartupMessages& self = *holding;
    if (type == QtFatalMsg) {
        const std::string failure = unreachableDisplay();
        // Any other cause of the failure, the toolkit's own words describe.
        if (!failure.empty()) {
            std::fprintf(stderr,
                         "mnevola: %s; to run without a screen, use a virtual display: "
                         "xvfb-run -a mnevola\n",
                         failure.c_str());
            // The toolkit would abort after this message, with a core dump.
            std::_Exit(1);
        }
        self.handOn();
        self.previous_(type, context, text);
        return;
    }
    {
        const std::lock_guard lock(self.mutex_);
        if (!self.handedOn_) {
            self.held_.push_back({type, context.file ? context.file : "", context.line,
                                  context.function ? context.function : "",
                                  context.category ? context.category : "", text});
            return;
        }
    }
    // A message from another thread that came in while the messages were
    // being handed on.
    self.previous_(type, context, text);
}

} // namespace platform
