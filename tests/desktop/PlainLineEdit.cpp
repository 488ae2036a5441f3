// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain line edit, alone in its window, that prints its text after every
// change, one line each: the control that shows an input method composes in
// a Qt text field on this display at all.

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QStringLiteral("plain"));
    QObject::connect(&field, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    field.show();
    field.activateWindow();
    return application.exec();
}
