/*
 * Shows a message box and dispatches events in a nested loop until it finishes.
 */
#include "platform/DialogLoop.h"

#include "platform/EventLoops.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void runMessageBox(QMessageBox& box) {
    // Sets the OK button's text to 确定.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    QEventLoop loop;
    // The box's finished signal ends the nested loop, so runNestedLoop returns once the box is
    // dismissed.
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    runNestedLoop(loop);
}

} // namespace platform
