/*
 * Shows the about text in a modal information box with a single OK button.
 */
#include "about_message.h"

#include "form_style.h"

#include <QMessageBox>

namespace valdrek {

void showAboutMessage(QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, toQString(kAboutMessage.title), toQString(kAboutMessage.text),
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("aboutMessage"));
    // Runs its own event loop and returns once the box is dismissed.
    box.exec();
}

} // namespace valdrek
