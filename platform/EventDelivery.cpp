/*
 * Delivers event routines except during an error stop.
 */
#include "platform/EventDelivery.h"

#include "platform/RuntimeError.h"

namespace platform {

void deliverEvent(Routine routine) {
    // Once an error stop is under way, events are dropped.
    if (!stoppingOnError()) {
        routine();
    }
}

} // namespace platform
