/*
 * Checks that the form's style draws controls pixel for pixel as the stock Fusion style does. Each
 * data row supplies a factory that builds a fresh control. The test grabs one image with Fusion
 * and one with the style from formStyle, then compares them, so any drawing the form style does
 * itself must add nothing visible.
 */
#include "form_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

using MakeControl = std::function<std::unique_ptr<QWidget>()>;
// Registers the factory type with the meta-type system so a QTest data column can carry it.
Q_DECLARE_METATYPE(MakeControl)

class FormStyleTest : public QObject {
    Q_OBJECT

private slots:
    // The style's own drawing (the frame's bitmap, tall controls painted in
    // bands) must not change how anything looks.
    void controlsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<MakeControl>("make");
        // Returns one factory per caption, so the captioned and the captionless frame share a size
        // and differ only in their title.
        const auto frame = [](const QString& title) {
            return [title] {
                auto box = std::make_unique<QGroupBox>(title);
                box->resize(361, 137);
                return std::unique_ptr<QWidget>(std::move(box));
            };
        };
        QTest::newRow("captioned frame") << MakeControl(frame(QStringLiteral("Options")));
        QTest::newRow("frame without caption") << MakeControl(frame(QString()));
        // An opaque child splits the frame's rows in two.
        QTest::newRow("frame around a text box") << MakeControl([] {
            auto box = std::make_unique<QGroupBox>();
            box->resize(609, 137);
            (new QPlainTextEdit(box.get()))->setGeometry(8, 16, 593, 113);
            return std::unique_ptr<QWidget>(std::move(box));
        });
        // A range of 0 to 0 leaves the slider nowhere to move; the next row puts it at 25 of 0 to
        // 40 on a taller bar.
        QTest::newRow("scroll bar") << MakeControl([] {
            auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
            bar->setRange(0, 0);
            bar->resize(17, 113);
            return std::unique_ptr<QWidget>(std::move(bar));
        });
        QTest::newRow("scroll bar part way down") << MakeControl([] {
            auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
            bar->setRange(0, 40);
            bar->setValue(25);
            bar->resize(17, 240);
            return std::unique_ptr<QWidget>(std::move(bar));
        });
    }

    void controlsLookAsTheStyleDrawsThem()
    {
        QFETCH(MakeControl, make);
        QObject owner;
        // This Fusion instance, owned here, is the reference style; the application style is set
        // to Fusion as well, so whatever a control takes from the application style is the same in
        // both shots.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // formStyle is handed owner, a local object that ends with this test function.
        QStyle* form = valdrek::formStyle(owner);
        QImage shots[2];
        // Each pass builds a new control, so nothing the first style left on a control carries
        // into the second shot.
        for (QStyle* style : {fusion.get(), form}) {
            const std::unique_ptr<QWidget> control = make();
            control->setStyle(style);
            // The bool index puts the Fusion shot in shots[0] and the form style's shot in
            // shots[1].
            shots[style == form] = control->grab().toImage();
        }
        // The form style's image must have the screen's pixel ratio, so a bitmap grabbed at
        // another ratio fails here before the pixel compare.
        QCOMPARE(shots[1].devicePixelRatio(), qApp->devicePixelRatio());
        QCOMPARE(shots[1], shots[0]);
    }
};

QTEST_MAIN(FormStyleTest)
#include "form_style_test.moc"
