#pragma once

// Everything the game needs of the window system and the runtime, without a
// Qt type in sight: the game reaches its windows only through these.

#include "platform/ControlAccess.h"
#include "platform/ExitCallbacks.h"
#include "platform/Memory.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"
#include "platform/TimedWait.h"
#include "platform/WindowLoading.h"
