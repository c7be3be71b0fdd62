#include "form_fixture.h"

#include <QClipboard>
#include <QMimeData>

namespace {

// Reaches the hook that copy, drag-out and the X11 selection all go through.
class ExposedScriptBox : public valdrek::ScriptBox {
public:
    using valdrek::ScriptBox::createMimeDataFromSelection;
};

} // namespace

class ScriptBoxTest : public valdrek::testing::FormTest {
    Q_OBJECT

private slots:

    void scriptTextIsExactlyWhatWasSet_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("one line, no break") << "REGLOAD  ,\"\\psg\\resource\\shapes\\\",LWO2BRM";
        QTest::newRow("ends in a break") << "#INCLUDE     corvette.shp\r\n";
        QTest::newRow("empty line at the end") << "A\r\n\r\n";
        QTest::newRow("empty line inside")
            << "A\r\n\r\nORDER  1,0,LASTSHIP,\"Drift\",0,0,50,50,0\r\nTARGET  LASTSHIP,X";
        QTest::newRow("no-break space") << QStringLiteral("CREATE_SHIP  A,B,\"Ark\u00a0Royal\"\r\n");
    }

    void scriptTextIsExactlyWhatWasSet()
    {
        QFETCH(QString, text);
        valdrek::ScriptBox box;
        box.setScriptText(text);
        QCOMPARE(box.scriptText(), text);
    }

    void copyAfterSelectAllGivesCrLfBytes_data()
    {
        QTest::addColumn<bool>("shipBox"); // Text1, else regline
        QTest::addColumn<QList<int>>("ticked"); // check boxes by number
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("regline, sample") << false << QList<int>{}
                                         << QByteArray("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\","
                                                       "LWO2BRM\r\n");
        QTest::newRow("Text1, sample") << true << QList<int>{}
                                       << QByteArray("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,"
                                                     "NAVY,0,0,0,0,0,0\r\n#INCLUDE  corvette.shp\r\n");
        QTest::newRow("regline, indie corvette")
            << false << QList<int>{5}
            << QByteArray("LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\CT_Fast.pix\"\r\n"
                          "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\CB_Fast.pix\"\r\n"
                          "REGLOAD  ICorvetteMd,\"\\psg\\resource\\shapes\\corvasmI_RTO.lwo\",LWO2BRM");
        QTest::newRow("Text1, options")
            << true << QList<int>{1, 8}
            << QByteArray("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
                          "#INCLUDE     corvette.shp\r\n"
                          "ANNOUNCE   LASTSHIP\r\n"
                          "NOCONTACT    LASTSHIP,ON\r\n"
                          "\r\n");
    }

    void copyAfterSelectAllGivesCrLfBytes()
    {
        QFETCH(bool, shipBox);
        QFETCH(QList<int>, ticked);
        QFETCH(QByteArray, bytes);
        for (const int box : ticked)
            form->click(*controls().checkBoxes().at(box - 1));
        QApplication::clipboard()->clear();
        QWidget* output = shipBox ? controls().Text1 : controls().regline;
        output->setFocus();

        QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")), bytes);
    }

    void partOfTheTextIsHandedOutWithCrLf()
    {
        ExposedScriptBox box;
        box.setScriptText(QStringLiteral("ANNOUNCE   LASTSHIP\r\n\r\nORDER"));
        QTextCursor cursor(box.document());
        cursor.setPosition(11);
        cursor.setPosition(24, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);

        const std::unique_ptr<QMimeData> handedOut(box.createMimeDataFromSelection());
        QCOMPARE(handedOut->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(handedOut->data(QStringLiteral("text/plain")), QByteArray("LASTSHIP\r\n\r\nORD"));
    }

    void wrapsAtWordsUnlessARunIsTooLongForIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrapMode");
        QTest::newRow("script") << "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\"\r\n"
                                << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::newRow("long words") << QStringLiteral("word ").repeated(10000)
                                    << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::newRow("32,767 digits") << QString(32767, u'7') << int(QTextOption::WrapAnywhere);
    }

    void wrapsAtWordsUnlessARunIsTooLongForIt()
    {
        QFETCH(QString, text);
        QFETCH(int, wrapMode);
        valdrek::ScriptBox box;
        box.setScriptText(text);
        QCOMPARE(int(box.wordWrapMode()), wrapMode);
        box.setScriptText(QStringLiteral("short again"));
        QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void outputTextCanBeEditedDraggedAndDropped()
    {
        for (valdrek::ScriptBox* box : {controls().regline, controls().Text1}) {
            QVERIFY(!box->isReadOnly());
            QVERIFY(box->acceptDrops());
            QVERIFY(box->textInteractionFlags() & Qt::TextEditable);
        }
    }
};

QTEST_MAIN(ScriptBoxTest)
#include "script_box_test.moc"
