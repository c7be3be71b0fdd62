#include "form_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

class FormStyleTest : public QObject {
    Q_OBJECT

private slots:
    // The frames' own drawing must not change how they look.
    void framesLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("captioned") << "Options";
        QTest::newRow("no caption") << "";
    }

    void framesLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, title);
        QObject owner;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyle* frames = valdrek::frameStyle(owner);
        QImage shots[2];
        for (QStyle* style : {fusion.get(), frames}) {
            QGroupBox box(title);
            box.setStyle(style);
            box.resize(361, 137);
            shots[style == frames] = box.grab().toImage();
        }
        QCOMPARE(shots[1].devicePixelRatio(), qApp->devicePixelRatio());
        QCOMPARE(shots[1], shots[0]);
    }
};

QTEST_MAIN(FormStyleTest)
#include "form_style_test.moc"
