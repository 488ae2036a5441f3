// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The toolkit's messages while it starts, held back and handed on once the
// application is up. When the toolkit cannot open its display it logs a
// fatal message (advice to reinstall) and aborts with a core dump; the
// program says instead, in one line, which display it could not open, and
// exits with code 1.

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string>
#include <vector>

namespace platform {

class StartupMessages {
  public:
    // Holds back every message from here on.
    StartupMessages();
    // Hands on what it holds, if handOn has not.
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // Gives the held messages, in order, to the handler that was there before,
    // and puts it back.
    void handOn();

  private:
    struct Held {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_;
    std::mutex mutex_;
    std::vector<Held> held_;
    bool handedOn_ = false;
};

} // namespace platform
