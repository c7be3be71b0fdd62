#include "main_window.h"

#include "about_message.h"
#include "caption_fit.h"
#include "check_box.h"
#include "drop_down.h"
#include "form_style.h"
#include "logo_picture.h"
#include "regeneration.h"
#include "single_line_edit.h"

#include <QLabel>
#include <QMouseEvent>

#include <array>
#include <utility>

namespace valdrek {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setFont(formFont(font()));
    resize(toPixels(kClientAreaTwips).size());
    form_ = buildForm(*this);
    fitCaptions(*this);
    Form_Load();
    connectHandlers();
}

void MainWindow::connectHandlers()
{
    using Handler = void (MainWindow::*)();
    const std::array<std::pair<SingleLineEdit*, Handler>, 9> textHandlers{{
        {form_.Text2, &MainWindow::Text2_Change},
        {form_.Text3, &MainWindow::Text3_Change},
        {form_.Text8, &MainWindow::Text8_Change},
        {form_.coordx, &MainWindow::coordx_Change},
        {form_.coordy, &MainWindow::coordy_Change},
        {form_.coordz, &MainWindow::coordz_Change},
        {form_.Anglex, &MainWindow::Anglex_Change},
        {form_.Angley, &MainWindow::Angley_Change},
        {form_.Anglez, &MainWindow::Anglez_Change},
    }};
    for (const auto& [box, handler] : textHandlers)
        connect(box, &QLineEdit::textChanged, this, handler);

    const std::array<std::pair<DropDown*, Handler>, 3> pickHandlers{{
        {form_.Combo1, &MainWindow::Combo1_Click},
        {form_.Combo2, &MainWindow::Combo2_Click},
        {form_.Combo3, &MainWindow::Combo3_Click},
    }};
    for (const auto& [dropDown, handler] : pickHandlers)
        connect(dropDown, &QComboBox::activated, this, handler);

    const std::array<std::pair<CheckBox*, Handler>, 8> clickHandlers{{
        {form_.Check1, &MainWindow::Check1_Click},
        {form_.Check2, &MainWindow::Check2_Click},
        {form_.Check3, &MainWindow::Check3_Click},
        {form_.Check4, &MainWindow::Check4_Click},
        {form_.Check5, &MainWindow::Check5_Click},
        {form_.Check6, &MainWindow::Check6_Click},
        {form_.Check7, &MainWindow::Check7_Click},
        {form_.Check8, &MainWindow::Check8_Click},
    }};
    for (const auto& [box, handler] : clickHandlers)
        connect(box, &CheckBox::clickRaised, this, handler, Qt::DirectConnection);

    connect(form_.Picture1, &LogoPicture::clicked, this, &MainWindow::Picture1_Click);
}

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
        Form_Click();
}

void MainWindow::Form_Load()
{
    fillLists(form_);
}

void MainWindow::Form_Click() { regenerate(form_); }

void MainWindow::Picture1_Click() { showAboutMessage(this); }

void MainWindow::Text2_Change() { Form_Click(); }
void MainWindow::Text3_Change() { Form_Click(); }
void MainWindow::Text8_Change() { Form_Click(); }
void MainWindow::coordx_Change() { Form_Click(); }
void MainWindow::coordy_Change() { Form_Click(); }
void MainWindow::coordz_Change() { Form_Click(); }
void MainWindow::Anglex_Change() { Form_Click(); }
void MainWindow::Angley_Change() { Form_Click(); }
void MainWindow::Anglez_Change() { Form_Click(); }

void MainWindow::Combo1_Click() { Form_Click(); }
void MainWindow::Combo2_Click() { Form_Click(); }
void MainWindow::Combo3_Click() { Form_Click(); }

void MainWindow::Check1_Click() { Form_Click(); }
void MainWindow::Check2_Click() { Form_Click(); }
void MainWindow::Check3_Click() { Form_Click(); }
void MainWindow::Check5_Click() { Form_Click(); }
void MainWindow::Check7_Click() { Form_Click(); }
void MainWindow::Check8_Click() { Form_Click(); }

// The player flies the ship: it takes no order and cannot be a hulk.
void MainWindow::Check4_Click()
{
    const bool playerShip = form_.Check4->isChecked();
    form_.Check6->setChecked(!playerShip);
    form_.hulkBox->setEnabled(!playerShip);
    Check6_Click();
}

// An order goes to a ship the player does not fly.
void MainWindow::Check6_Click()
{
    const bool insertOrder = form_.Check6->isChecked();
    for (QWidget* control : form_.orderControls)
        control->setEnabled(insertOrder);
    if (insertOrder)
        form_.Check4->setChecked(false);
    Form_Click();
}

} // namespace valdrek
