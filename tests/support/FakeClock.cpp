// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FakeClock.h"

#include "platform/services/ClockStandIn.h"
#include "platform/services/TimedWait.h"
#include "support/GameFixture.h"

// From construction on, every wait of the game goes to `onWait` and the tick count is the
// system's.
FakeClock::FakeClock() {
    setTickCount(nullptr);
}

FakeClock::~FakeClock() {
    platform::setClockStandIn({});
}

// The tick source and the wait hook are always installed together; the hook captures `this`.
void FakeClock::setTickCount(std::function<std::uint32_t()> ticks) {
    platform::setClockStandIn(
        {std::move(ticks), [this](int milliseconds) { onWait(milliseconds); }});
}

void FakeClock::duringWait(int ordinal, std::function<void()> action) {
    actions_[ordinal] = std::move(action);
}

std::vector<QString> FakeClock::labelsDuringWaits() const {
    std::vector<QString> labels;
    for (const ObservedWait& wait : waits_) {
        labels.push_back(wait.label);
    }
    return labels;
}

// Without MainWindow's label, the text is empty and its pixel size 0. The ordinal is the count
// after this wait is noted, so the first wait is 1, matching `duringWait`.
void FakeClock::onWait(int milliseconds) {
    QLabel* label = GameFixture::display();
    waits_.push_back({milliseconds, label ? label->text() : QString(),
                      label ? label->font().pixelSize() : 0,
                      GameFixture::answerBox() && GameFixture::answerBox()->isEnabled(),
                      platform::waitsUnderWay()});
    const auto action = actions_.find(static_cast<int>(waits_.size()));
    if (action != actions_.end()) {
        // Taken out first: the action may well run waits of its own.
        const auto run = std::move(action->second);
        actions_.erase(action);
        run();
    }
}
