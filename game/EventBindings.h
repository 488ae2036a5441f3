#pragma once

#include "platform/windows/EventBinding.h"

#include <vector>

// Which routine each event of the program's windows calls: MainWindow's
// created event, a click on the start button, every change of the answer box.
std::vector<platform::EventBinding> eventBindings();
