// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startup/Platform.h"

#include "platform/accessibility/SpokenText.h"
#include "platform/services/DescriptorReserve.h"
#include "platform/services/EventLoops.h"
#include "platform/services/ExitCallbacks.h"
#include "platform/services/RuntimeError.h"
#include "platform/services/WaitAlarm.h"
#include "platform/startup/FontCoverage.h"
#include "platform/startup/StartupMessages.h"
#include "platform/startup/WindowSystemChoice.h"
#include "platform/windows/ToolkitScaleCap.h"
#include "platform/windows/WindowLoading.h"
#include "platform/windows/WindowRegistry.h"
#include "platform/windows/WindowRuleKeeper.h"
#include "platform/x11/DestroyedWindows.h"
#include "text/TextFailure.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

int runPlatform(char* programPath, EntryRoutine entry) {
    // Qt would take options from the command line; the program takes none.
    int argumentCount = 1;
    char* arguments[] = {programPath, nullptr};
    StartupMessages startup;
    chooseWindowSystem();
    QApplication application(argumentCount, arguments);
    startup.handOn();
    WindowRuleKeeper ruleKeeper;
    DestroyedWindows destroyedWindows;
    QApplication::setApplicationName(QStringLiteral("mnevola"));
    QApplication::setDesktopFileName(QStringLiteral(MNEVOLA_APP_ID));
    // The toolkit's own words (the answer box's context menu) in Chinese.
    QTranslator toolkitWords;
    if (toolkitWords.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkitWords);
    }
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    text::setFailureHandler(runtimeError);
    entry();
    const int exitCode = quitExitCode();
    // The windows go first: the exit callbacks run once none is left.
    releasePlatform();
    runExitCallbacks();
    return exitCode;
}

void startPlatform(std::vector<WindowDescription> descriptions, std::vector<EventBinding> bindings,
                   std::vector<text::EnglishPhrase> englishPhrases) {
    windowRegistry().descriptions = std::move(descriptions);
    windowRegistry().bindings = std::move(bindings);
    useEnglishPhrases(std::move(englishPhrases));
    // The program ends when its own windows say so, not when Qt thinks.
    QApplication::setQuitOnLastWindowClosed(false);
    capToolkitScale(windowRegistry().descriptions);
    reportMissingFont(windowRegistry().descriptions);
    holdDescriptorReserve();
}

void releasePlatform() {
    releaseWindows();
    releaseWaitAlarm();
    releaseDescriptorReserve();
    clearQuitRequest();
}

} // namespace platform
