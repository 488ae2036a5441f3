#include "platform/MessageBox.h"

#include "platform/DialogLoop.h"
#include "platform/DisplayText.h"
#include "platform/EventLoops.h"

#include <QMessageBox>

namespace platform {

void showMessageBox(std::string_view text, MessageBoxStyle, std::string_view title) {
    if (quitRequested()) {
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, toDisplayText(title), toDisplayText(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // No window of the program takes input, nor closes, while it is open.
    box.setWindowModality(Qt::ApplicationModal);
    runMessageBox(box);
}

} // namespace platform
