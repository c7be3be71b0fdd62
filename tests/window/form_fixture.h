#pragma once

#include "main_window.h"
#include "script_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QTest>

#include <memory>

namespace valdrek::testing {

// A fresh window per test function, shown and active as the author would see it.
class FormFixture {
public:
    bool open()
    {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        QApplication::setActiveWindow(window_.get());
        return QTest::qWaitForWindowActive(window_.get());
    }

    void close() { window_.reset(); }

    MainWindow& window() { return *window_; }

    template <typename Control = QWidget> Control* control(const char* name)
    {
        auto* found = window_->findChild<Control*>(QLatin1StringView(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    QString regload() { return control<ScriptBox>("regline")->scriptText(); }
    QString ship() { return control<ScriptBox>("Text1")->scriptText(); }

    // As the author does it: a mouse click on the box itself.
    void click(const char* checkBoxName)
    {
        auto* box = control<QCheckBox>(checkBoxName);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    // Picks an entry with the arrow keys, which is a pick like a mouse choice.
    void pick(const char* dropDownName, const QString& entry)
    {
        auto* dropDown = control<QComboBox>(dropDownName);
        const int row = dropDown->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row < 0)
            qFatal("no entry %s", qPrintable(entry));
        const bool fromBelow = row + 1 < dropDown->count();
        dropDown->setCurrentIndex(fromBelow ? row + 1 : row - 1);
        dropDown->setFocus();
        QTest::keyClick(dropDown, fromBelow ? Qt::Key_Up : Qt::Key_Down);
    }

    // Replaces the whole text of a box or a drop-down's edit field by typing.
    void typeOver(const char* name, const QString& text)
    {
        QWidget* input = control(name);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(input, Qt::Key_Backspace);
        else
            QTest::keyClicks(input, text);
    }

    // A click on the form's background, between the output frames and the ship name caption.
    void clickBackground() { QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(4, 204)); }

private:
    std::unique_ptr<MainWindow> window_;
};

inline void pinLocale() { QLocale::setDefault(QLocale::c()); }

// A test class whose every test function gets a fresh window.
class FormTest : public QObject {
    Q_OBJECT

protected:
    FormFixture form;

private slots:
    void initTestCase() { pinLocale(); }
    void init() { QVERIFY(form.open()); }
    void cleanup() { form.close(); }
};

} // namespace valdrek::testing
