#pragma once

#include "form_controls.h"
#include "form_state.h"

#include <QMessageBox>
#include <QWidget>

namespace valdrek {

// The one window: every input, the two output boxes, the order controls and
// the logo. Each event of a control goes to the form's rules, and the window
// shows what they changed.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    const FormControls& controls() const { return form_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void logoClicked();
    void connectFields();
    void offerShipPaste();
    void pasteShipText();
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& name);
    void showWhatChanged(const FormChanges& changes);

    FormControls form_;
    FormState state_;
    bool backgroundPressed_ = false;
};

} // namespace valdrek
