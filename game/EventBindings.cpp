#include "game/EventBindings.h"

#include "game/AnswerCheck.h"
#include "game/ProgramLife.h"
#include "game/RoundStart.h"

using platform::Event;

std::vector<platform::EventBinding> eventBindings() {
    return {
        {{WindowName::MainWindow, {}}, Event::Created, onMainWindowCreated},
        {MainWindow::按钮1, Event::Clicked, onStartClicked},
        {MainWindow::编辑框1, Event::ContentChanged, onAnswerChanged},
    };
}
