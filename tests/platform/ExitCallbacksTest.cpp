// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exit-callback list: each routine once, in the order of registration.

#include "platform/services/ExitCallbacks.h"

#include <QTest>

namespace {

QString ran;
void first() {
    ran += 'a';
}
void second() {
    ran += 'b';
}

} // namespace

class ExitCallbacksTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ran.clear(); }

    // A routine registered twice runs once; the order is kept; the list is
    // empty afterwards, so a second shutdown runs nothing.
    void eachOnceInOrder() {
        platform::registerExitCallback(first);
        platform::registerExitCallback(second);
        platform::registerExitCallback(first);
        platform::runExitCallbacks();
        QCOMPARE(ran, QStringLiteral("ab"));
        platform::runExitCallbacks();
        QCOMPARE(ran, QStringLiteral("ab"));
    }

    // A fresh start drops the list unrun.
    void droppedUnrun() {
        platform::registerExitCallback(first);
        platform::dropExitCallbacks();
        platform::runExitCallbacks();
        QCOMPARE(ran, QString());
    }
};

QTEST_GUILESS_MAIN(ExitCallbacksTest)
#include "ExitCallbacksTest.moc"
