// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/ClockStandIn.h"

namespace platform {

namespace {

ClockStandIn& current() {
    static ClockStandIn standIn;
    return standIn;
}

} // namespace

void setClockStandIn(ClockStandIn standIn) {
    current() = std::move(standIn);
}

const ClockStandIn& clockStandIn() {
    return current();
}

} // namespace platform
