#pragma once

// Everything the game needs of the window system and the runtime, without a
// Qt type in sight: the game reaches its windows only through these.

#include "platform/ExitCallbacks.h"
#include "platform/Memory.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform/TimedWait.h"
#include "platform/ValueServices.h"
#include "platform/WindowServices.h"
