/*
 * Tests ScriptBox, the output box: the script text set into it comes back and copies as exact
 * UTF-8, however the box splits it into blocks. Lines longer than kLongestBlock characters and
 * some Unicode breaks are shown as extra blocks, yet scriptText, copyAll and
 * createMimeDataFromSelection hand out the script's own characters. Other tests check that
 * replacing text matches a fresh box, that hand edits at splits keep every other character, that
 * Ctrl+C and the context menu copy the whole box, and that both output boxes stay editable and
 * accept drops.
 */
#include "form_fixture.h"
#include "form_reading.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTimer>

#include <memory>
#include <string>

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

    // Set, then read back and copy whole: the same text, the same UTF-8 bytes.
    void roundTripIsExact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("blocks"); // as the box shows them
        // Row helper, so each row gives its name, text, bytes and block count in one call.
        const auto row = [](const char* name, const QString& text, const QByteArray& bytes, int blocks) {
            QTest::newRow(name) << text << bytes << blocks;
        };
        // An empty document still has one block.
        row("empty", "", "", 1);
        row("one line, no break", "REGLOAD  ,\"\\psg\\resource\\shapes\\\",LWO2BRM",
            "REGLOAD  ,\"\\psg\\resource\\shapes\\\",LWO2BRM", 1);
        // A trailing CRLF opens an empty second block; the CRLF counts as one break, not two.
        row("ends in a break", "#INCLUDE     corvette.shp\r\n", "#INCLUDE     corvette.shp\r\n", 2);
        // A, then an empty line, then the empty block after the last break: 3 blocks.
        row("empty line at the end", "A\r\n\r\n", "A\r\n\r\n", 3);
        row("empty line inside", "A\r\n\r\nORDER  1,0,LASTSHIP,\"Drift\",0,0,50,50,0\r\nTARGET  LASTSHIP,X",
            "A\r\n\r\nORDER  1,0,LASTSHIP,\"Drift\",0,0,50,50,0\r\nTARGET  LASTSHIP,X", 4);
        // A no-break space is no break: one line plus the empty block after the CRLF.
        row("no-break space", QStringLiteral("CREATE_SHIP  A,B,\"Ark\u00a0Royal\"\r\n"),
            "CREATE_SHIP  A,B,\"Ark\xc2\xa0Royal\"\r\n", 2);
        // Characters from fields that a text document takes for line ends.
        row("line separator in a name", QStringLiteral("CREATE_SHIP  A,B,\"Wavy\u2028Tug\",TUG\r\n"),
            "CREATE_SHIP  A,B,\"Wavy\xe2\x80\xa8Tug\",TUG\r\n", 2);
        // U+2029 starts a new block, giving 3, while the U+2028 row above stays at 2 because it
        // does not.
        row("paragraph separator in a name", QStringLiteral("CREATE_SHIP  A,B,\"Wavy\u2029Tug\",TUG\r\n"),
            "CREATE_SHIP  A,B,\"Wavy\xe2\x80\xa9Tug\",TUG\r\n", 3);
        // U+0085 does not split here, giving 2 blocks; the byte literal is split so that b is not
        // read as part of the \x85 escape.
        row("next line character", QStringLiteral("ORDER  \"a\u0085b\"\r\n"),
            "ORDER  \"a\xc2\x85"
            "b\"\r\n",
            2);
        // A lone LF splits like the CRLF, giving 3 blocks, and it is copied back as LF, not
        // widened to CRLF.
        row("line feed alone", "a\nb\r\n", "a\nb\r\n", 3);
        // The lone CR splits, and \r\r\n is read as a CR and then a CRLF: a, b, an empty line and
        // the last empty block make 4.
        row("carriage return alone", "a\rb\r\r\n", "a\rb\r\r\n", 4);
        // This noncharacter splits the block too, giving 2, and still copies as its three UTF-8
        // bytes.
        row("noncharacter U+FDD0", QStringLiteral("a\ufdd0b"),
            "a\xef\xb7\x90"
            "b",
            2);
        // Long lines are shown in pieces of at most 1,000 characters.
        row("1,000 characters", QString(1000, u'7'), QByteArray(1000, '7'), 1);
        // One character over the limit spills into a second block.
        row("1,001 characters", QString(1001, u'7'), QByteArray(1001, '7'), 2);
        // 2,500 digits fill 1,000, 1,000 and 500, and X follows the CRLF: 4 blocks.
        row("2,500 digits", QString(2500, u'7') + "\r\nX", QByteArray(2500, '7') + "\r\nX", 4);
        // 5,000 characters of words fill 5 blocks of at most 1,000.
        row("words", QStringLiteral("word ").repeated(1000), QByteArray("word ").repeated(1000), 5);
        // Each emoji is a surrogate pair, 2,001 UTF-16 units in all; a split may not fall inside a
        // pair, so the first block takes a and 499 pairs (999 units), the second 500 pairs and the
        // third the last pair: 3 blocks.
        row("emoji across a piece's end", QStringLiteral("a") + QStringLiteral("\U0001F680").repeated(1000),
            "a" + QByteArray("\xf0\x9f\x9a\x80").repeated(1000), 3);
    }

    void roundTripIsExact()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, blocks);
        valdrek::ScriptBox& box = *controls().shipText;
        box.setScriptText(text);

        QCOMPARE(box.scriptText(), text);
        QCOMPARE(box.document()->blockCount(), blocks);
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            // length() counts the block's end mark, hence the minus 1.
            QVERIFY(block.length() - 1 <= valdrek::ScriptBox::kLongestBlock);
            // A block starting with a low surrogate would mean a pair was split across blocks.
            QVERIFY(block.text().isEmpty() || !block.text().front().isLowSurrogate());
        }
        // Clearing first keeps a stale clipboard from passing the compare.
        QApplication::clipboard()->clear();
        box.copyAll();
        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")), bytes);
        box.selectAll();
        // Select-all through the mime hook must give the same bytes as copyAll.
        const std::unique_ptr<QMimeData> selected(static_cast<ExposedScriptBox&>(box).createMimeDataFromSelection());
        QCOMPARE(selected->data(QStringLiteral("text/plain")), bytes);
    }

    // A new text replaces only the blocks that differ; the box then holds
    // exactly what a fresh box given the new text holds.
    void replacingTextIsExact_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // 3,000-digit fields make a line of several blocks, so the changes below fall inside, at
        // the start or at the end of a split line.
        const QString digits = QString(3000, u'7');
        const QString line = QStringLiteral("CREATE_SHIP  A,") + digits + u',' + digits + u',' + digits;
        // One extra digit in the middle field shifts every later split.
        QTest::newRow("a field grows") << line + "\r\n"
                                       << QStringLiteral("CREATE_SHIP  A,") + digits + QStringLiteral("5,") + digits
                + u',' + digits + "\r\n";
        QTest::newRow("a field shrinks") << line
                                         << QStringLiteral("CREATE_SHIP  A,") + digits + u',' + QString(2999, u'7')
                + u',' + digits;
        // Only the first block changes.
        QTest::newRow("first block") << line
                                     << QStringLiteral("CREATE_SHIP  B,") + digits + u',' + digits + u',' + digits;
        QTest::newRow("last block") << line << line + u'5';
        QTest::newRow("a line more") << line << line + "\r\nANNOUNCE   LASTSHIP\r\n";
        QTest::newRow("a line less") << QStringLiteral("A\r\nB\r\nC") << QStringLiteral("A\r\nC");
        QTest::newRow("to empty") << line << QString();
        QTest::newRow("from empty") << QString() << line;
        // A U+2029 put into a field adds a block where the old text had none.
        QTest::newRow("a separator in a field") << QStringLiteral("a,b\r\nc") << QStringLiteral("a,\u2029b\r\nc");
    }

    void replacingTextIsExact()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        valdrek::ScriptBox box;
        box.setScriptText(before);
        box.setScriptText(after);
        valdrek::ScriptBox fresh;
        fresh.setScriptText(after);

        QCOMPARE(box.scriptText(), after);
        QCOMPARE(box.document()->blockCount(), fresh.document()->blockCount());
        // Walks both documents in step; the block count compared above keeps expected valid.
        for (QTextBlock block = box.document()->begin(), expected = fresh.document()->begin(); block.isValid();
             block = block.next(), expected = expected.next()) {
            QCOMPARE(block.text(), expected.text());
            // userState is compared too, so whatever the box records per block must match a fresh
            // fill.
            QCOMPARE(block.userState(), expected.userState());
        }
        // Replacing the text must leave nothing to undo.
        QVERIFY(!box.document()->isUndoAvailable());
        // The cursor must be back at the start.
        QCOMPARE(box.textCursor().position(), 0);
        box.selectAll();
        const std::unique_ptr<QMimeData> selected(static_cast<ExposedScriptBox&>(box).createMimeDataFromSelection());
        QCOMPARE(selected->text(), after);
    }

    // A selection given in the box's own positions, where a split or a line
    // break takes one position; it hands out the script's characters.
    void selectionAcrossSplitsAndBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("bytes");
        // The 999 x's and the space fill the first piece; positions 995 to 1005 hold four x's, the
        // space, the split at 1000 and four y's, so ten positions give nine characters.
        QTest::newRow("split after a space")
            << QString(999, u'x') + u' ' + QString(600, u'y') << 995 << 1005 << QByteArray("xxxx yyyy");
        // Positions 998 and 999, the split at 1000, then 1001 and 1002: four digits.
        QTest::newRow("split inside digits") << QString(2500, u'7') << 998 << 1003 << QByteArray("7777");
        // a is at 0, b at 1 and the CRLF takes the single position 2, so 1 to 5 gives b, CRLF and
        // two digits.
        QTest::newRow("line break, then a split")
            << QStringLiteral("ab\r\n") + QString(1500, u'7') << 1 << 5 << QByteArray("b\r\n77");
        // One digit at 999, the split at 1000, 1,000 digits, the split at 2001 and one digit at
        // 2002: 1,002 digits.
        QTest::newRow("two splits") << QString(2500, u'7') << 999 << 2003 << QByteArray(1002, '7');
        // U+2028 takes one position inside the block, so 0 to 5 covers all of a, U+2028, b, the
        // break and c.
        QTest::newRow("line separator") << QStringLiteral("a\u2028b\r\nc") << 0 << 5
                                        << QByteArray("a\xe2\x80\xa8"
                                                      "b\r\nc");
        // U+2029 is a block boundary, yet it is handed out as itself, not as CRLF.
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b\r\nc") << 0 << 5
                                             << QByteArray("a\xe2\x80\xa9"
                                                           "b\r\nc");
        // A selection ending on a split hands out nothing for the split.
        QTest::newRow("ends on a split") << QString(2500, u'7') << 998 << 1001 << QByteArray("77");
        // A selection ending on a line break hands out its CRLF.
        QTest::newRow("ends on a line break") << QStringLiteral("ab\r\ncd") << 0 << 3 << QByteArray("ab\r\n");
    }

    void selectionAcrossSplitsAndBreaks()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, bytes);
        ExposedScriptBox box;
        box.setScriptText(text);
        QTextCursor cursor(box.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);

        const std::unique_ptr<QMimeData> handedOut(box.createMimeDataFromSelection());
        // Only plain text is offered, with no rich text format.
        QCOMPARE(handedOut->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(handedOut->data(QStringLiteral("text/plain")), bytes);
    }

    // Hand edits at a split or a line break keep every other character.
    void handEditsKeepTheRest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("edited");
        const QString pieces = QString(999, u'x') + u' ' + QString(600, u'y'); // split after the space
        // Position 1001 is the second piece's start, so z goes between the space and the y's.
        QTest::newRow("type at a piece's start")
            << pieces << 1001 << int(Qt::Key_Z) << QString(999, u'x') + QStringLiteral(" z") + QString(600, u'y');
        // Two y's into the second piece, Enter writes a CRLF and leaves the split itself adding
        // nothing.
        QTest::newRow("Enter inside a piece") << pieces << 1003 << int(Qt::Key_Return)
                                              << QString(999, u'x') + QStringLiteral(" yy\r\n") + QString(598, u'y');
        // Position 1000 is the first piece's end, just after the space.
        QTest::newRow("Enter at a piece's end") << pieces << 1000 << int(Qt::Key_Return)
                                                << QString(999, u'x') + QStringLiteral(" \r\n") + QString(600, u'y');
        // Backspace at the piece's start removes the space, not the split.
        QTest::newRow("Backspace at a piece's start")
            << pieces << 1001 << int(Qt::Key_Backspace) << QString(999, u'x') + QString(600, u'y');
        // Delete at the first piece's end removes the first y.
        QTest::newRow("Delete at a piece's end")
            << pieces << 1000 << int(Qt::Key_Delete) << QString(999, u'x') + u' ' + QString(599, u'y');
        // Backspace at a line's start joins the lines by removing the whole CRLF.
        QTest::newRow("Backspace at a line's start")
            << QStringLiteral("ab\r\ncd") << 3 << int(Qt::Key_Backspace) << QStringLiteral("abcd");
        QTest::newRow("Enter in a line") << QStringLiteral("ab\r\ncd") << 1 << int(Qt::Key_Return)
                                         << QStringLiteral("a\r\nb\r\ncd");
    }

    void handEditsKeepTheRest()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(int, key);
        QFETCH(QString, edited);
        valdrek::ScriptBox& box = *controls().shipText;
        box.setScriptText(text);
        QTextCursor cursor(box.document());
        cursor.setPosition(at);
        box.setTextCursor(cursor);
        box.setFocus();

        // Only Z needs a typed character; the other keys pass 0 as their text.
        QTest::keyClick(&box, Qt::Key(key), {}, key == Qt::Key_Z ? 'z' : 0);

        QCOMPARE(box.scriptText(), edited);
    }

    void copyAfterSelectAllGivesCrLfBytes_data()
    {
        QTest::addColumn<bool>("shipBox"); // Text1, else regline
        QTest::addColumn<QList<int>>("ticked"); // check boxes by number
        QTest::addColumn<QByteArray>("bytes");
        // No pass has run in this test, so an unticked row copies the samples the window opens
        // with, which differ from the generated text.
        QTest::newRow("regline, sample") << false << QList<int>{}
                                         << QByteArray("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\","
                                                       "LWO2BRM\r\n");
        QTest::newRow("Text1, sample") << true << QList<int>{}
                                       << QByteArray("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,"
                                                     "NAVY,0,0,0,0,0,0\r\n#INCLUDE  corvette.shp\r\n");
        // Clicking Check5 runs a pass, so the regline then holds the generated indie corvette
        // text.
        QTest::newRow("regline, indie corvette")
            << false << QList<int>{5}
            << QByteArray("LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\CT_Fast.pix\"\r\n"
                          "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\CB_Fast.pix\"\r\n"
                          "REGLOAD  ICorvetteMd,\"\\psg\\resource\\shapes\\corvasmI_RTO.lwo\",LWO2BRM");
        // Check1 and Check8 add the ANNOUNCE and NOCONTACT lines to the generated ship.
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
            form->click(valdrek::testing::controlNamed<QCheckBox>(controls(), "Check" + std::to_string(box)));
        QApplication::clipboard()->clear();
        QWidget* output = shipBox ? controls().shipText : controls().regloadText;
        output->setFocus();

        // Ctrl+A, then Ctrl+C, as a user would copy.
        QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")), bytes);
    }

    // One action copies a whole box, from the keyboard or the mouse, whatever
    // the cursor or the selection.
    void copyAllInOneAction_data()
    {
        QTest::addColumn<bool>("shipBox"); // Text1, else regline
        QTest::addColumn<bool>("contextMenu"); // else Ctrl+C with nothing selected
        QTest::addColumn<QByteArray>("bytes");
        // The sample texts, which are what each box holds before any pass.
        const QByteArray regload("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n");
        const QByteArray ship("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,0,0,0,0,0,0\r\n"
                              "#INCLUDE  corvette.shp\r\n");
        QTest::newRow("regline, Ctrl+C") << false << false << regload;
        QTest::newRow("Text1, Ctrl+C") << true << false << ship;
        QTest::newRow("regline, context menu") << false << true << regload;
        QTest::newRow("Text1, context menu") << true << true << ship;
    }

    void copyAllInOneAction()
    {
        QFETCH(bool, shipBox);
        QFETCH(bool, contextMenu);
        QFETCH(QByteArray, bytes);
        valdrek::ScriptBox& box = shipBox ? *controls().shipText : *controls().regloadText;
        QTextCursor cursor(box.document());
        // The cursor sits at position 5 with nothing selected, which must not narrow the copy.
        cursor.setPosition(5);
        box.setTextCursor(cursor);
        box.setFocus();
        QApplication::clipboard()->clear();

        if (contextMenu) {
            QString firstEntry;
            // The timer reads the popup while it runs: it takes the first entry's text, closes the
            // menu and triggers that entry.
            QTimer::singleShot(0, this, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QAction* first = menu->actions().value(0);
                firstEntry = first->text();
                menu->close();
                first->trigger();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), box.mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(box.viewport(), &event);
            QCOMPARE(firstEntry, QStringLiteral("Copy All"));
        } else {
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        }

        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")), bytes);
        // The clipboard bytes equal the box's whole script text in UTF-8.
        QCOMPARE(box.scriptText().toUtf8(), bytes);
        // The box's accessible description has to mention Ctrl+C.
        QVERIFY(box.accessibleDescription().contains(QStringLiteral("Ctrl+C")));
    }

    void outputTextCanBeEditedDraggedAndDropped()
    {
        for (valdrek::ScriptBox* box : {controls().regloadText, controls().shipText}) {
            // Both output boxes stay editable, accept drops and take typed text.
            QVERIFY(!box->isReadOnly());
            QVERIFY(box->acceptDrops());
            QVERIFY(box->textInteractionFlags() & Qt::TextEditable);
        }
    }
};

QTEST_MAIN(ScriptBoxTest)
#include "script_box_test.moc"
