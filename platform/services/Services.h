// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everything the game needs of the window system and the runtime, without a
// Qt type in sight: the game reaches its windows only through these.

#include "platform/services/ExitCallbacks.h"
#include "platform/services/Memory.h"
#include "platform/services/Random.h"
#include "platform/services/RuntimeError.h"
#include "platform/services/TimedWait.h"
#include "platform/startup/Platform.h"
#include "platform/windows/ControlAccess.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowLoading.h"
