// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/RuntimeError.h"

#include "platform/windows/MessageBoxLook.h"
#include "platform/windows/MessageBoxOwner.h"

#include <QApplication>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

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

} // namespace

void runtimeError(int code, std::string_view message) {
    if (QApplication::instance()) {
        QMessageBox box(messageBoxOwner());
        box.setIcon(QMessageBox::Critical);
        dressMessageBox(box, "错误", runtimeErrorText(code, message));
        // This box leaves the program's windows enabled, and shows even when
        // the program is already ending: its loop is not one the end quits.
        box.setWindowModality(Qt::NonModal);
        QEventLoop loop;
        QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
        box.show();
        loop.exec();
    }
    std::fflush(nullptr);
    // The stack above holds handlers of windows that must not run on: the
    // process ends here, without unwinding into them.
    std::_Exit(-1);
}

} // namespace platform
