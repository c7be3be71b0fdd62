#pragma once

#include "form_controls.h"

#include <QWidget>

namespace valdrek {

// The one window: every input, the two output boxes, the order controls and
// the logo. Each change of an input runs its handler, and every handler ends
// in the regeneration pass (`Form_Click`).
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    const FormControls& controls() const { return form_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void Form_Load();
    void Form_Click();
    void Picture1_Click();

    void Text2_Change();
    void Text3_Change();
    void Text8_Change();
    void coordx_Change();
    void coordy_Change();
    void coordz_Change();
    void Anglex_Change();
    void Angley_Change();
    void Anglez_Change();

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();

    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();
    void Check7_Click();
    void Check8_Click();

private:
    void connectHandlers();

    FormControls form_;
    bool backgroundPressed_ = false;
};

} // namespace valdrek
