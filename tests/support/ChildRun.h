#pragma once

// The toolkit reads its scale and its theme once, when the application
// starts; a test that looks at the program under several runs itself again
// for each, as a child on the test's X server with that environment.

#include <QProcessEnvironment>
#include <QString>

// True in such a child.
bool isChildRun();

struct ChildRun {
    int exitCode;
    QString output; // its standard output and error, for a failure's message
};

// This test program again, on `display` through xcb, with the environment
// of the test less every setting of scale and theme, plus `extra`.
ChildRun runAsChild(const QString& display, const QProcessEnvironment& extra);

// Sets the X server's Xft.dpi resource, which the toolkit takes for the
// screen's dots per inch, as a desktop's settings do.
bool setXftDpi(const QString& display, int dotsPerInch);
