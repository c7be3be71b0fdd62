#include "main_window.h"

#include "caption_fit.h"
#include "check_box.h"
#include "drop_down.h"
#include "form_style.h"
#include "logo_picture.h"
#include "regeneration.h"
#include "script_box.h"
#include "ship_paste.h"
#include "single_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>

namespace valdrek {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setFont(formFont(font()));
    resize(toPixels(kClientAreaTwips).size());
    form_ = buildForm(*this);
    fitCaptions(*this);
    fillLists(form_);
    connectFields();
    offerShipPaste();
    connect(form_.logo, &LogoPicture::clicked, this, &MainWindow::logoClicked);
}

// Every input raises its event as the event table has it: a text box on each
// change of its text, a drop-down when an entry is picked (its typed text is
// only noted), a check box on each click.
void MainWindow::connectFields()
{
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        QWidget* control = form_[kFieldTable[field].control];
        switch (kFieldTable[field].kind) {
        case FieldKind::Text:
            connect(qobject_cast<SingleLineEdit*>(control), &QLineEdit::textChanged, this,
                [this, field](const QString& text) { showWhatChanged(state_.textChanged(field, text.toStdString())); });
            break;
        case FieldKind::List: {
            auto* dropDown = qobject_cast<DropDown*>(control);
            connect(dropDown, &QComboBox::editTextChanged, this,
                [this, field](const QString& text) { state_.editTextTyped(field, text.toStdString()); });
            connect(dropDown, &QComboBox::activated, this, [this, field, dropDown] {
                showWhatChanged(state_.entryPicked(field, dropDown->currentText().toStdString()));
            });
            break;
        }
        case FieldKind::Box: {
            auto* box = qobject_cast<CheckBox*>(control);
            connect(
                box, &CheckBox::clickRaised, this,
                [this, field, box] { showWhatChanged(state_.boxClicked(field, box->isChecked())); },
                Qt::DirectConnection);
            break;
        }
        }
    }
}

// An entry of both output boxes' context menus, and a shortcut anywhere in
// the window; the action adds no control, so the layout stays as it is.
void MainWindow::offerShipPaste()
{
    auto* paste = new QAction(toQString(kPasteTitle), this);
    paste->setObjectName(QStringLiteral("pasteShipText"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    paste->setShortcutContext(Qt::WindowShortcut);
    paste->setWhatsThis(QStringLiteral("Fills the form from a regload text, a ship text or both on the clipboard."));
    addAction(paste);
    connect(paste, &QAction::triggered, this, &MainWindow::pasteShipText);
    for (const ControlId box : {kPassTargets.regload, kPassTargets.ship})
        qobject_cast<ScriptBox*>(form_[box])->addMenuAction(paste);
}

// The whole form in one pass; a clipboard that holds no single ship changes nothing.
void MainWindow::pasteShipText()
{
    const ShipPaste paste = pasteShip(state_.request(), QGuiApplication::clipboard()->text().toStdString());
    if (paste.wanted)
        showWhatChanged(state_.enter(*paste.wanted));
    if (!paste.note)
        return;
    showMessage(paste.wanted ? QMessageBox::Information : QMessageBox::Warning, toQString(kPasteTitle),
        QString::fromStdString(describePaste(paste)), QStringLiteral("pasteMessage"));
}

void MainWindow::showWhatChanged(const FormChanges& changes) { showChanges(form_, state_, changes); }

// A click counts for the form only when it starts and ends on its background.
void MainWindow::mousePressEvent(QMouseEvent* event)
{
    backgroundPressed_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = backgroundPressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()) && !childAt(event->position().toPoint());
    backgroundPressed_ = false;
    if (click)
        showWhatChanged(state_.backgroundClicked());
}

// Modal; closing it changes nothing.
void MainWindow::logoClicked()
{
    showMessage(QMessageBox::Information, toQString(kAboutMessage.title), toQString(kAboutMessage.text),
        QStringLiteral("aboutMessage"));
}

// Modal, with an OK button; closing it changes nothing.
void MainWindow::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& name)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setObjectName(name);
    box.exec();
}

} // namespace valdrek
