#pragma once

#include "platform/EventBinding.h"

#include <vector>

// Which routine each event of the program's windows calls: MainWindow's
// created event, a click on 按钮1, every change of 编辑框1.
std::vector<platform::EventBinding> eventBindings();
