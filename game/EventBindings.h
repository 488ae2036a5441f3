// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/windows/EventBinding.h"

#include <vector>

// Which routine each event of the program's windows calls: MainWindow's
// created event, a click on the start button, every change of the answer box.
std::vector<platform::EventBinding> eventBindings();
