#include "about_message.h"

#include "project_version.h"

#include <QMessageBox>

namespace valdrek {

void showAboutMessage(QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("About Valdrek"),
        QStringLiteral(
            "Valdrek (v" VALDREK_VERSION ")\n\nWrites, as you type, the regload text and the ship text of one ship for "
            "your mission script."),
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("aboutMessage"));
    box.exec();
}

} // namespace valdrek
