// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The toolkit reads its scale and its theme once, when the application
// starts; a test that looks at the program under several runs itself again
// for each, as a child on the test's X server with that environment.

#include <QApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

// True in such a child.
bool isChildRun();

// Runs this test program again, on `display` through xcb, with the
// environment of the test less every setting of scale and theme, plus
// `extra`; true when all its checks passed. A failed child's output is
// passed on as a warning.
bool childPasses(const QString& display, const QProcessEnvironment& extra);

// The main of such a test: the child's checks in a child run, the parent's
// otherwise.
template <class Child, class Parent> int childOrParentMain(int argc, char** argv) {
    if (isChildRun()) {
        QApplication application(argc, argv);
        Child child;
        return QTest::qExec(&child, argc, argv);
    }
    QCoreApplication application(argc, argv);
    Parent parent;
    return QTest::qExec(&parent, argc, argv);
}

// Sets the X server's Xft.dpi resource, which the toolkit takes for the
// screen's dots per inch, as a desktop's settings do.
bool setXftDpi(const QString& display, int dotsPerInch);
