#include "platform/MessageBox.h"

#include "platform/DisplayText.h"
#include "platform/EventLoops.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void showMessageBox(std::string_view text, MessageBoxStyle, std::string_view title) {
    if (quitRequested()) {
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, toDisplayText(title), toDisplayText(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    // No window of the program takes input, nor closes, while it is open.
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    runNestedLoop(loop);
}

} // namespace platform
