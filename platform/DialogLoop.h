#pragma once

class QMessageBox;

namespace platform {

// Shows the box and dispatches events until the player dismisses it (or the
// program ends). The box's modality is the caller's choice.
void runMessageBox(QMessageBox& box);

} // namespace platform
