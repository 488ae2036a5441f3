// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/EventDelivery.h"

#include "platform/services/RuntimeError.h"

namespace platform {

void deliverEvent(Routine routine) {
    if (!stoppingOnError()) {
        routine();
    }
}

} // namespace platform
