// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for start-up and memory: a Qt Widgets program that
// shows one label, in Chinese like every text of the game, so that it loads
// a face with the Chinese characters as the game must.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("点击开始"));
    label.setWindowTitle(QStringLiteral("Qt"));
    label.resize(380, 250);
    label.show();
    return QApplication::exec();
}
