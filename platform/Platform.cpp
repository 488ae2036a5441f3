#include "platform/Platform.h"

#include "platform/DescriptorReserve.h"
#include "platform/EventLoops.h"
#include "platform/ExitCallbacks.h"
#include "platform/StartupMessages.h"
#include "platform/WaitAlarm.h"
#include "platform/WindowLoading.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

int runPlatform(char* programPath, EntryRoutine entry) {
    // Qt would take options from the command line; the program takes none.
    int argumentCount = 1;
    char* arguments[] = {programPath, nullptr};
    StartupMessages startup;
    QApplication application(argumentCount, arguments);
    startup.handOn();
    QApplication::setApplicationName(QStringLiteral("mnevola"));
    QApplication::setDesktopFileName(QStringLiteral(MNEVOLA_APP_ID));
    // The toolkit's own words (the answer box's context menu) in Chinese.
    QTranslator toolkitWords;
    if (toolkitWords.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkitWords);
    }
    entry();
    // The windows go first: the exit callbacks run once none is left.
    releaseWindows();
    runExitCallbacks();
    const int exitCode = quitExitCode();
    releasePlatform();
    return exitCode;
}

void releasePlatform() {
    releaseWindows();
    releaseWaitAlarm();
    releaseDescriptorReserve();
    clearQuitRequest();
}

} // namespace platform
