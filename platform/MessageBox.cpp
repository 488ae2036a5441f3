#include "platform/MessageBox.h"

#include "platform/EventLoops.h"
#include "platform/MessageBoxLook.h"
#include "platform/MessageBoxOwner.h"
#include "platform/ProgramWindow.h"
#include "platform/SurfaceUnmap.h"

#include <QEventLoop>
#include <QPointer>

namespace platform {

void showMessageBox(std::string_view text, MessageBoxStyle, std::string_view title) {
    if (quitRequested()) {
        return;
    }
    const QPointer<QWidget> owner = messageBoxOwner();
    QMessageBox box(owner);
    dressMessageBox(box, title, text);
    // No window of the program takes input, nor closes, while it is open.
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    // The player's next key, once the box is gone, goes to the window under it.
    unmapBeforeHiding(box);
    runNestedLoop(loop);
    // Play goes on at the window under the box: after the score box, on the
    // start button.
    if (auto* window = qobject_cast<ProgramWindow*>(owner.data())) {
        window->focusFirstControlUnlessHeld();
    }
}

} // namespace platform
