#pragma once

#include <QCheckBox>

namespace valdrek {

// A check box whose click event is raised once per change of its value, whether
// the author clicked it or code set it, and runs before the setter returns.
// Setting the value it already has raises nothing. It takes a click anywhere
// in its frame, as the form's own check boxes do.
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

signals:
    void clickRaised();

protected:
    bool hitButton(const QPoint& pos) const override;
};

} // namespace valdrek
