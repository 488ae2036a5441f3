// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/RuntimeError.h"

#include "platform/services/DescriptorReserve.h"
#include "platform/windows/MessageBoxLook.h"
#include "platform/windows/MessageBoxOwner.h"

#include <QApplication>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Set as the error box comes up, and never cleared: the program is ending.
bool errorBoxUp = false;

// The text of the error box, with "\r\n" line breaks.
std::string runtimeErrorText(int code, std::string_view message) {
    std::string text = "运行时出错!\r\n\r\n";
    if (code != 0) {
        text += "错误代码：" + std::to_string(code) + "\r\n\r\n";
    }
    if (!message.empty()) {
        text.append("错误信息：").append(message).append("\r\n");
    }
    return text;
}

// The stack above holds handlers of windows that must not run on: the
// process ends here, without unwinding into them.
[[noreturn]] void endOnError() {
    std::fflush(nullptr);
    std::_Exit(-1);
}

// The box's OK ends the program from inside this loop.
[[noreturn]] void waitForTheBoxsOk() {
    QEventLoop untilDismissed;
    untilDismissed.exec();
    endOnError();
}

} // namespace

bool stoppingOnError() {
    return errorBoxUp;
}

void runtimeError(int code, std::string_view message) {
    if (!QApplication::instance()) {
        endOnError();
    }
    // A second error while the box is up (in a handler of the platform's own)
    // opens no second box.
    if (errorBoxUp) {
        waitForTheBoxsOk();
    }
    errorBoxUp = true;
    // Whatever took the other descriptors, the box has these to draw with.
    releaseDescriptorReserve();
    QMessageBox box(messageBoxOwner());
    box.setIcon(QMessageBox::Critical);
    dressMessageBox(box, "错误", runtimeErrorText(code, message));
    // This box leaves the program's windows enabled, and shows even when the
    // program is already ending: the end quits no loop of its.
    box.setWindowModality(Qt::NonModal);
    QObject::connect(&box, &QMessageBox::finished, &box, [] { endOnError(); });
    box.show();
    waitForTheBoxsOk();
}

} // namespace platform
