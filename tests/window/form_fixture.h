#pragma once

#include "check_box.h"
#include "drop_down.h"
#include "logo_picture.h"
#include "script_box.h"
#include "single_line_edit.h"
#include "window_driver.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace valdrek::testing {

// A test class whose every test function gets a fresh window, worked through the driver.
class FormTest : public QObject {
    Q_OBJECT

protected:
    const FormControls& controls() const { return form->controls(); }

    std::unique_ptr<WindowDriver> form;

protected slots:
    void initTestCase() { pinLocale(); }
    void init() { form = std::make_unique<WindowDriver>(); }
    void cleanup() { form.reset(); }
};

} // namespace valdrek::testing
