// Long lines in the rich-text view, whose blocks hold only the columns around the view: against a
// widget of Qt's own that lays the same lines out whole, the view looks the same at every place it
// scrolls to, and clicks and keys put the caret and the selection where that widget puts them;
// every edit leaves the right text and colours on screen.

#include "controls/forms.h"
#include "controls/richtextbox.h"
#include "qt/formview.h"
#include "qt/richtextview.h"
#include "support/mouse.h"
#include "support/qt_printers.h"
#include "support/screenshots.h"
#include "support/shown_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString lfOf(const QString &crlf)
{
    QString out = crlf;
    return out.replace(QStringLiteral(u"\r\n"), QStringLiteral(u"\n"));
}

// A line of table source of about `chars` characters, with tabs, Japanese of both widths, a
// character outside the basic plane and, when `word` is given, one word of that many letters.
QString longLine(qsizetype chars, qsizetype word = 0)
{
    const QString pieces[] = {QStringLiteral(u"<td align=\"center\">東京、ﾃｽﾄ①</td>\t"),
                              QStringLiteral(u"<td>text 😀 x</td>"),
                              QStringLiteral(u"\t\t<tr class=\"a\">"), QStringLiteral(u"全角　")};
    QString line;
    for (int i = 0; line.size() < chars; ++i) {
        line += pieces[i % 4];
        if (word > 0 && line.size() > chars / 3) {
            line += QString(word, u'w') + u' ';
            word = 0;
        }
    }
    return line;
}

class LongLines : public ::testing::Test
{
protected:
    LongLines()
    {
        form.move(0, 0, 9000, 6000);
        RB1.move(0, 0, 8000, 3000);
        view = std::make_unique<FormView>(form);
        view->show();
        text = static_cast<RichTextView *>(view->widgetOf(RB1));
    }
    void key(int k, Qt::KeyboardModifiers mods = {}, const QString &typed = QString())
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, typed);
        QApplication::sendEvent(text, &press);
    }
    // Qt's own widget on the same lines, laid out whole, as large as the view and as coloured.
    std::unique_ptr<QPlainTextEdit> reference()
    {
        auto edit = std::make_unique<QPlainTextEdit>();
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setFont(text->font());
        edit->setPalette(text->palette());
        edit->setFrameStyle(text->frameStyle());
        edit->setPlainText(lfOf(RB1.text()));
        edit->resize(text->size());
        edit->show();
        QApplication::processEvents();
        return edit;
    }
    // Where the reference's cursor stands, counted as the control counts (CR LF two units).
    static std::pair<qsizetype, qsizetype> placeIn(const QPlainTextEdit &edit)
    {
        const QTextCursor cursor = edit.textCursor();
        const QTextDocument *doc = edit.document();
        auto model = [doc](int position) {
            return qsizetype(position) + doc->findBlock(position).blockNumber();
        };
        return {model(cursor.anchor()), model(cursor.position())};
    }
    // The control's selection, its anchor first, as the view shows it.
    std::pair<qsizetype, qsizetype> placeInView() const
    {
        const qsizetype caret = text->caret();
        const qsizetype start = RB1.selStart();
        const qsizetype end = start + RB1.selLength();
        return {caret == start ? end : start, caret};
    }

    // One action done alike to the view and to Qt's widget: a key or a click.
    using Act = std::function<void(QPlainTextEdit *, QWidget *viewport)>;
    struct Step
    {
        std::string what;
        Act act;
        int times = 1;
    };
    static Act press(int k, Qt::KeyboardModifiers mods = {}, const QString &typed = QString())
    {
        return [k, mods, typed](QPlainTextEdit *widget, QWidget *) {
            QKeyEvent event(QEvent::KeyPress, k, mods, typed);
            QApplication::sendEvent(widget, &event);
        };
    }
    // The control's position of a line's column.
    qsizetype at(int line, qsizetype column) const { return RB1.lineStart(line) + column; }
    static void click(QWidget *viewport, QPoint at, Qt::KeyboardModifiers mods)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            sendLeftButton(viewport, type, at, mods);
    }
    // Scrolled across to `across` and down to `line` (the first line in view), the widget settled.
    void scroll(QPlainTextEdit *widget, int across, int line = -1)
    {
        widget->horizontalScrollBar()->setValue(across);
        if (line >= 0)
            (widget == text ? text->lineScrollBar() : widget->verticalScrollBar())->setValue(line);
        QApplication::processEvents();
    }
    Act scrolledTo(int across)
    {
        return [=, this](QPlainTextEdit *widget, QWidget *) { scroll(widget, across); };
    }
    Act clickAt(int across, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        return [=, this](QPlainTextEdit *widget, QWidget *viewport) {
            scroll(widget, across);
            click(viewport, at, mods);
        };
    }
    // A click on the place before the control's position `model`, scrolled to where Qt's widget
    // shows it in the middle of its view (two lines below its top, or `firstShown` at the top);
    // with `dragTo`, the button is held and moved on to the place of that position, the view
    // scrolled to show both, before it is let go.
    Act clickOn(const QPlainTextEdit &edit, qsizetype model, Qt::KeyboardModifiers mods = {},
                qsizetype dragTo = -1, int firstShown = -1)
    {
        return [=, this, &edit](QPlainTextEdit *widget, QWidget *viewport) {
            const int top = firstShown >= 0 ? firstShown : std::max(0, RB1.lineAt(model) - 2);
            QPlainTextEdit *reference = const_cast<QPlainTextEdit *>(&edit);
            auto placeOf = [&](qsizetype position, int across) {
                scroll(reference, across, top);
                QTextCursor cursor(reference->document());
                cursor.setPosition(int(position - RB1.lineAt(position)));
                return reference->cursorRect(cursor).center();
            };
            const int middle = dragTo < 0 ? placeOf(model, 0).x()
                                          : (placeOf(model, 0).x() + placeOf(dragTo, 0).x()) / 2;
            const int across = std::max(0, middle - viewport->width() / 2);
            const QPoint at = placeOf(model, across);
            const QPoint to = dragTo < 0 ? at : placeOf(dragTo, across);
            ASSERT_TRUE(viewport->rect().contains(at) && viewport->rect().contains(to));
            scroll(widget, across, top);
            if (dragTo < 0) {
                click(viewport, at, mods);
                return;
            }
            sendLeftButton(viewport, QEvent::MouseButtonPress, at, mods);
            sendLeftButton(viewport, QEvent::MouseMove, to, mods);
            sendLeftButton(viewport, QEvent::MouseButtonRelease, to, mods);
        };
    }
    // Runs each step on both widgets; after each, the view's caret and selection are where Qt's
    // widget has them, shown there when in view, the control's text is the widget's, and the
    // view's lines hold it.
    void runAlike(QPlainTextEdit &edit, const std::vector<Step> &steps)
    {
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            for (int i = 0; i < step.times; ++i) {
                step.act(&edit, edit.viewport());
                step.act(text, text->viewport());
            }
            QApplication::processEvents();
            ASSERT_EQ(placeInView(), placeIn(edit));
            ASSERT_TRUE(lfOf(RB1.text()) == edit.toPlainText());
            // The widget's cursor stands at the caret wherever that is in view.
            const bool shown = edit.viewport()->rect().contains(edit.cursorRect().center());
            EXPECT_EQ(text->viewport()->rect().contains(text->cursorRect().center()), shown);
            if (shown)
                EXPECT_EQ(text->toModel(text->textCursor().position()), text->caret());
            EXPECT_EQ(textMismatch(text, RB1).toStdString(), std::string());
        }
    }

    Form form{QStringLiteral(u"Form1")};
    RichTextBox RB1{&form, QStringLiteral(u"RB1")};
    std::unique_ptr<FormView> view;
    RichTextView *text = nullptr;
};

} // namespace

// Scrolled anywhere across lines of a hundred thousand characters and more, the view shows what
// Qt's widget shows of the same lines laid out whole, pixel for pixel, and scrolls as far; the
// blocks took their new columns when the view was scrolled, not while it is painted.
TEST_F(LongLines, LookAsTheWholeLinesLaidOut)
{
    RB1.setText(QStringLiteral(u"short line\r\n") + longLine(150'000) +
                QStringLiteral(u"\r\n\r\n") + longLine(90'000).mid(7) +
                QStringLiteral(u"\r\n\tend"));
    ASSERT_LT(RB1.length(), RichTextView::WholeText);
    text->clearFocus();
    const auto edit = reference();
    QScrollBar *across = text->horizontalScrollBar();
    ASSERT_EQ(across->maximum(), edit->horizontalScrollBar()->maximum());
    ASSERT_GT(across->maximum(), 100'000);
    const int places[] = {0,
                          333,
                          50'000,
                          across->maximum() / 3,
                          across->maximum() / 2 + 17,
                          across->maximum() - 1'000,
                          across->maximum(),
                          12};
    int painterEdits = 0;
    const QMetaObject::Connection counting =
        QObject::connect(text->document(), &QTextDocument::contentsChange, [&] { ++painterEdits; });
    for (const int place : places) {
        SCOPED_TRACE(place);
        across->setValue(place);
        edit->horizontalScrollBar()->setValue(place);
        painterEdits = 0;
        const QImage shown = text->viewport()->grab().toImage();
        EXPECT_EQ(painterEdits, 0);
        const QImage whole = edit->viewport()->grab().toImage();
        if (shown != whole) {
            saveArtifact(shown, QStringLiteral(u"longlines-view-%1.png").arg(place));
            saveArtifact(whole, QStringLiteral(u"longlines-reference-%1.png").arg(place));
        }
        EXPECT_TRUE(shown == whole);
    }
    QObject::disconnect(counting);
}

// Lines of text that a layout shapes or draws from fallback fonts (a combining voiced mark after
// each kana, Thai, Devanagari, Arabic among left-to-right text, emoji sequences), and text ending
// just before tab stops: the view scrolls as far as Qt's widget laying the lines out whole, shows
// what it shows wherever it is scrolled, and a click on a character puts the caret where that
// widget puts it.
TEST_F(LongLines, TextThatNeedsShapingLooksAndTakesClicksAsTheWholeLineLaidOut)
{
    auto repeated = [](const char16_t *piece, qsizetype length) {
        QString line;
        while (line.size() < length)
            line += QString::fromUtf16(piece);
        return line;
    };
    QString tabs;
    for (int k = 1; tabs.size() < 20'000; k = k % 23 + 1)
        tabs += QString(k, u'a') + u'\t' + QString(k % 4, u'w') + u'\t';
    const struct
    {
        const char *name;
        QString line;
        Font font;
    } kinds[] = {
        {"kana and a combining voiced mark",
         repeated(u"か\u3099き\u3099く\u3099け\u3099こ\u3099", 30'000),
         {}},
        {"Thai", repeated(u"ภาษาไทย สวัสดี น้ำ ", 20'000), {}},
        {"Devanagari", repeated(u"<p>नमस्ते दुनिया</p> क्षत्रिय ", 20'000), {}},
        {"Arabic among left-to-right text", repeated(u"<p>مرحبا بالعالم 123</p> abc ", 20'000), {}},
        {"emoji sequences", repeated(u"x😀\uFE0F👨\u200D👩\u200D👧 🇯🇵 ", 20'000), {}},
        {"a right-to-left line", repeated(u"مرحبا بالعالم <b>x</b> 12 ", 20'000), {}},
        {"text ending just before tab stops", tabs, {QStringLiteral(u"DejaVu Sans Mono"), 9}},
    };
    auto click = [](QWidget *viewport, QPoint at) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            sendLeftButton(viewport, type, at);
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        int compared = 0;
        RB1.setFont(kind.font);
        RB1.setText(kind.line + QStringLiteral(u"\r\nend"));
        const auto edit = reference();
        QScrollBar *across = text->horizontalScrollBar();
        ASSERT_EQ(across->maximum(), edit->horizontalScrollBar()->maximum());
        const int far = across->maximum();
        for (const int place : {0, far / 3, far / 2 + 17, far}) {
            SCOPED_TRACE(place);
            text->clearFocus();
            edit->clearFocus();
            across->setValue(place);
            edit->horizontalScrollBar()->setValue(place);
            QApplication::processEvents();
            EXPECT_TRUE(text->viewport()->grab().toImage() == edit->viewport()->grab().toImage());
            // Across the view; where the widget itself puts the caret away from the click (Qt's
            // layout does, for a click on a combining mark's own glyph), the click is not compared.
            const int width = edit->viewport()->width();
            for (int x = width / 16; x < width; x += width / 8) {
                click(edit->viewport(), QPoint(x, 5));
                click(text->viewport(), QPoint(x, 5));
                const bool sane = edit->horizontalScrollBar()->value() == place &&
                                  std::abs(edit->cursorRect().center().x() - x) <=
                                      2 * edit->fontMetrics().height();
                across->setValue(place);
                edit->horizontalScrollBar()->setValue(place);
                QApplication::processEvents();
                if (!sane)
                    continue;
                ++compared;
                ASSERT_EQ(placeInView(), placeIn(*edit)) << x;
            }
        }
        EXPECT_GE(compared, 8);
    }
}

// Clicks and the keys that move the caret or extend the selection, anywhere along long lines, put
// the caret and the selection where Qt's widget puts them on the same lines laid out whole: across
// the edges of what the blocks hold, over a word longer than a screen, from line to line.
TEST_F(LongLines, CaretsAndSelectionsGoWhereTheWholeLinesPutThem)
{
    RB1.setText(longLine(60'000, 20'000) + QStringLiteral(u"\r\nshort\r\n") + longLine(80'000) +
                QStringLiteral(u"\r\n") + longLine(70'000).mid(3));
    text->setFocus();
    const auto edit = reference();
    const int far = text->horizontalScrollBar()->maximum() / 2;
    const std::vector<Step> steps = {
        {"click far along the first line", clickAt(far, QPoint(300, 5))},
        {"right, past what the block held", press(Qt::Key_Right), 400},
        {"shift+left back over it", press(Qt::Key_Left, Qt::ShiftModifier), 600},
        {"down to the short line", press(Qt::Key_Down)},
        {"down to the third line", press(Qt::Key_Down)},
        {"shift+down", press(Qt::Key_Down, Qt::ShiftModifier)},
        {"page up", press(Qt::Key_PageUp)},
        {"end", press(Qt::Key_End)},
        {"shift+home", press(Qt::Key_Home, Qt::ShiftModifier)},
        {"click at the start", clickAt(0, QPoint(40, 5))},
        {"word by word", press(Qt::Key_Right, Qt::ControlModifier), 40},
        {"shift+click far right", clickAt(far / 3, QPoint(600, 25), Qt::ShiftModifier)},
        {"a long word at once", press(Qt::Key_Right, Qt::ControlModifier)},
        {"click on the long word", clickAt(far / 2, QPoint(200, 5))},
        {"over the long word's end", press(Qt::Key_Right, Qt::ControlModifier), 2},
        {"back over its start", press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier), 3},
        {"end of the text", press(Qt::Key_End, Qt::ControlModifier)},
        {"home", press(Qt::Key_Home)},
        {"click at the last line's start", clickOn(*edit, at(3, 0))},
        {"left over the line's end", press(Qt::Key_Left)},
        {"shift+right back over it", press(Qt::Key_Right, Qt::ShiftModifier)},
        {"click at the short line's end", clickOn(*edit, at(1, 5))},
        {"scrolled far across", scrolledTo(far)},
        {"shift+right over the line's end", press(Qt::Key_Right, Qt::ShiftModifier)},
        {"scrolled far across again", scrolledTo(far)},
        {"a word back over it", press(Qt::Key_Left, Qt::ControlModifier)},
        {"scrolled far across once more", scrolledTo(far)},
        {"a word on over it", press(Qt::Key_Right, Qt::ControlModifier)},
    };
    runAlike(*edit, steps);
}

// Every command that extends a selection keeps its anchor where Qt's widget keeps it on the same
// lines laid out whole, wherever the anchor lies: outside the columns its line's block holds, or
// outside the window of lines of a long text. Word moves, Home and End, lines, pages, the text's
// ends, clicks and drags go back over the anchor, a move that drops the selection lands on it, and
// a word deleted by key takes the selection, or the whole word.
TEST_F(LongLines, FarAnchorsStayWhereTheWholeLinesKeepThem)
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers wordShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QString word = QStringLiteral(u"ab ") + QString(200'000, u'w');
    {
        SCOPED_TRACE("lines held in part");
        RB1.setText(word + QStringLiteral(u"\r\nshort\r\n") + longLine(80'000) +
                    QStringLiteral(u"\r\n") + longLine(70'000).mid(3));
        text->setFocus();
        const auto edit = reference();
        runAlike(*edit, {
            {"click near the long word's start", clickOn(*edit, at(0, 10))},
            {"shift+click far along it", clickOn(*edit, at(0, 66'681), shift)},
            {"ctrl+shift+left back over the anchor", press(Qt::Key_Left, wordShift)},
            {"typed over the selection", press(Qt::Key_X, {}, QStringLiteral(u"x"))},
            {"shift+click far along it", clickOn(*edit, at(0, 66'681), shift)},
            {"ctrl+shift+left back over the anchor", press(Qt::Key_Left, wordShift)},
            {"ctrl+shift+right to the line's end", press(Qt::Key_Right, wordShift)},
            {"ctrl+shift+left back again", press(Qt::Key_Left, wordShift)},
            {"shift+click far along it again", clickOn(*edit, at(0, 120'000), shift)},
            {"ctrl+a leaves the view where it is", press(Qt::Key_A, Qt::ControlModifier)},
            {"shift+click far along it once more", clickOn(*edit, at(0, 120'000), shift)},
            {"left drops it onto the anchor", press(Qt::Key_Left)},
            {"shift+end", press(Qt::Key_End, shift)},
            {"shift+home", press(Qt::Key_Home, shift)},
            {"shift+end again", press(Qt::Key_End, shift)},
            {"click far along the long word", clickOn(*edit, at(0, 150'000))},
            {"shift+click near its start", clickOn(*edit, at(0, 20), shift)},
            {"right drops it onto the anchor", press(Qt::Key_Right)},
            {"click on the third line", clickOn(*edit, at(2, 10))},
            {"shift+click far along the first line", clickOn(*edit, at(0, 66'000), shift)},
            {"shift+down", press(Qt::Key_Down, shift), 3},
            {"shift+up", press(Qt::Key_Up, shift), 3},
            {"shift+page down", press(Qt::Key_PageDown, shift)},
            {"shift+page up", press(Qt::Key_PageUp, shift)},
            {"ctrl+shift+end", press(Qt::Key_End, wordShift)},
            {"ctrl+shift+home", press(Qt::Key_Home, wordShift)},
            {"a drag along the last line",
             clickOn(*edit, at(3, 40'000), shift, at(3, 39'970))},
            {"left drops it onto the anchor", press(Qt::Key_Left)},
            {"click near the long word's start again", clickOn(*edit, at(0, 10))},
            {"shift+click far along it again", clickOn(*edit, at(0, 66'681), shift)},
            {"ctrl+backspace takes the selection", press(Qt::Key_Backspace, Qt::ControlModifier)},
            {"ctrl+delete takes the rest of the word", press(Qt::Key_Delete, Qt::ControlModifier)},
        });
    }
    {
        SCOPED_TRACE("a text shown through a window");
        QString lines = word;
        for (int i = 0; i < 80; ++i)
            lines += QStringLiteral(u"\r\n%1 ").arg(i) + longLine(12'000);
        RB1.setText(lines);
        ASSERT_GT(RB1.length(), RichTextView::WholeText);
        const auto edit = reference();
        runAlike(*edit, {
            {"click near the start", clickOn(*edit, at(0, 10))},
            {"shift+click far down", clickOn(*edit, at(60, 9'000), shift)},
        });
        ASSERT_GT(text->windowFirstLine(), 0);
        runAlike(*edit, {
            {"ctrl+shift+left", press(Qt::Key_Left, wordShift), 3},
            {"shift+home", press(Qt::Key_Home, shift)},
            {"shift+end", press(Qt::Key_End, shift)},
            {"shift+up", press(Qt::Key_Up, shift), 2},
            {"shift+page up", press(Qt::Key_PageUp, shift)},
            {"shift+page down", press(Qt::Key_PageDown, shift)},
            {"shift+down", press(Qt::Key_Down, shift)},
            {"ctrl+shift+home", press(Qt::Key_Home, wordShift)},
            {"ctrl+shift+end", press(Qt::Key_End, wordShift)},
            {"left drops it onto the anchor", press(Qt::Key_Left)},
            {"click on the last line", clickOn(*edit, at(80, 5))},
            {"shift+click far up", clickOn(*edit, at(40, 100), shift)},
            {"shift+page down toward the anchor", press(Qt::Key_PageDown, shift), 12},
            {"shift+up", press(Qt::Key_Up, shift), 4},
            {"a drag", clickOn(*edit, at(50, 1'000), shift, at(50, 970))},
            {"right drops it onto the anchor", press(Qt::Key_Right)},
        });
    }
    {
        SCOPED_TRACE("a window of a few lines, the anchor above it, keys faster than idle time");
        RB1.move(0, 0, 8000, 700);
        QString lines = word;
        for (int i = 0; i < 12; ++i)
            lines += QStringLiteral(u"\r\n%1 ").arg(i) + longLine(60'000);
        RB1.setText(lines);
        const auto edit = reference();
        runAlike(*edit, {
            {"click near the start", clickOn(*edit, at(0, 10))},
            {"shift+click on a line far below", clickOn(*edit, at(10, 0), shift, -1, 10)},
        });
        ASSERT_GT(text->windowFirstLine(), 0);
        runAlike(*edit, {
            {"shift+up", press(Qt::Key_Up, shift), 2},
            {"shift+down", press(Qt::Key_Down, shift), 3},
            {"shift+page up", press(Qt::Key_PageUp, shift), 2},
            {"shift+page down", press(Qt::Key_PageDown, shift), 2},
            {"left drops it onto the anchor", press(Qt::Key_Left)},
        });
    }
}

// A word move that reaches an edge of the columns a block holds goes on, or stops there, as a
// layout of the whole line moves it: also where a word starts or ends right at that edge.
TEST_F(LongLines, WordMovesStopAtTheWholeLinesWordsAtABlocksEdges)
{
    const qsizetype word = 50'001;
    const qsizetype wordEnd = word + 3'000;
    RB1.setText(QString(50'000, u'a') + u' ' + QString(3'000, u'w') + u'.' +
                QString(50'000, u'a'));
    text->setFocus();
    const Qt::KeyboardModifiers wordShift = Qt::ControlModifier | Qt::ShiftModifier;
    const auto edit = reference();
    auto xOf = [&](qsizetype column) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(int(column));
        return edit->cursorRect(cursor).x() + edit->horizontalScrollBar()->value();
    };
    // Scrolled across until the line's block holds its columns from (or up to) `column`: from
    // the line's start each time, so that the block takes the columns around the view anew.
    auto scrollToEdge = [&](qsizetype column, bool left) {
        int across = 0;
        for (int turn = 0; turn < 6; ++turn) {
            scroll(text, 0);
            scroll(text, across);
            const SlicedLine *slice = SlicedLine::of(text->document()->firstBlock());
            const qsizetype edge = left ? slice->from : slice->to;
            if (edge == column)
                return across;
            across += xOf(column) - xOf(edge);
        }
        return -1;
    };
    const int fromWord = scrollToEdge(word, true);
    ASSERT_GE(fromWord, 0);
    const int width = text->viewport()->width();
    runAlike(*edit, {
        {"click on the word", clickAt(fromWord, QPoint(width / 3, 5))},
        {"ctrl+shift+left to its start", press(Qt::Key_Left, wordShift)},
        {"ctrl+left on", press(Qt::Key_Left, Qt::ControlModifier)},
    });
    const int toWordEnd = scrollToEdge(wordEnd, false);
    ASSERT_GE(toWordEnd, 0);
    runAlike(*edit, {
        {"click on the word's end", clickAt(toWordEnd, QPoint(2 * width / 3, 5))},
        {"ctrl+right to its end", press(Qt::Key_Right, Qt::ControlModifier)},
        {"ctrl+shift+right on", press(Qt::Key_Right, wordShift)},
    });
}

// A drag from a long line past the view's right edge selects from where it began to as far as the
// view scrolls along the line, and back again past the left edge.
TEST_F(LongLines, ADragAcrossTheEdgesSelectsFromWhereItBegan)
{
    RB1.setText(QStringLiteral(u"short\r\n") + longLine(200'000) + QStringLiteral(u"\r\nend"));
    text->setFocus();
    QWidget *port = text->viewport();
    auto mouse = [&](QEvent::Type type, QPoint at) { sendLeftButton(port, type, at); };
    // A click first: a press inside the selection would start dragging the selected text.
    auto dragTo = [&](QPoint from, QPoint outside, auto reached) {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseButtonRelease, from);
        mouse(QEvent::MouseButtonPress, from);
        holdLeftButtonAt(port, outside, reached);
        QApplication::processEvents();
    };
    auto pointOf = [&](qsizetype position) {
        QTextCursor cursor(text->document());
        cursor.setPosition(text->toQt(position));
        return text->cursorRect(cursor).center();
    };
    text->horizontalScrollBar()->setValue(40'000);
    QApplication::processEvents();
    const int y = pointOf(RB1.lineStart(1)).y();
    const qsizetype pressed = text->toModel(text->cursorForPosition(QPoint(100, y)).position());
    const qsizetype far = pressed + 2'000;
    dragTo(pointOf(pressed), QPoint(port->width() + 400, y),
           [&] { return RB1.selStart() + RB1.selLength() > far; });
    EXPECT_EQ(RB1.selStart(), pressed);
    const qsizetype right = RB1.selStart() + RB1.selLength();
    EXPECT_GT(right, far);
    EXPECT_EQ(text->toModel(text->textCursor().position()), right);
    text->copy();
    EXPECT_TRUE(QApplication::clipboard()->text() == RB1.text().mid(pressed, right - pressed));

    const qsizetype from = text->toModel(text->cursorForPosition(QPoint(200, y)).position());
    dragTo(QPoint(200, y), QPoint(-400, y), [&] { return RB1.selStart() < pressed - 2'000; });
    EXPECT_EQ(RB1.selStart() + RB1.selLength(), from);
    EXPECT_LT(RB1.selStart(), pressed - 2'000);
    EXPECT_EQ(text->toModel(text->textCursor().position()), RB1.selStart());
    EXPECT_EQ(textMismatch(text, RB1).toStdString(), std::string());
}

// Typing, deleting, selecting, colouring and undoing at the start, in the middle and at the end of
// a line of a million characters, and splitting it and joining it again: the lines on screen show
// the control's text in the control's colours after each edit, and the caret where it is.
TEST_F(LongLines, AMillionCharacterLineShowsEveryEdit)
{
    const QString line = longLine(1'000'000);
    for (const qsizetype place : {qsizetype(0), line.size() / 2, line.size()}) {
        SCOPED_TRACE(place);
        RB1.setText(line);
        ColorRuns runs;
        for (qsizetype at = 0; at < line.size(); at += 7)
            runs.push_back({at, (at / 7) % 2 ? 0xC80000u : 0x008000u});
        RB1.setColorRuns(runs);
        RB1.setSelStart(int(place));
        text->setFocus();
        const struct
        {
            const char *what;
            std::function<void()> edit;
        } steps[] = {
            {"typed", [&] { key(Qt::Key_X, {}, QStringLiteral(u"x")); }},
            {"typed again", [&] { key(Qt::Key_Y, {}, QStringLiteral(u"y")); }},
            {"backspace", [&] { key(Qt::Key_Backspace); }},
            {"delete", [&] { key(Qt::Key_Delete); }},
            {"selected and coloured",
             [&] {
                 RB1.setSelStart(std::max(0, RB1.selStart() - 5));
                 RB1.setSelLength(5);
                 RB1.setSelColor(0x0000FF);
             }},
            {"typed over the selection", [&] { key(Qt::Key_Z, {}, QStringLiteral(u"zz")); }},
            {"line split", [&] { key(Qt::Key_Return, {}, QStringLiteral(u"\r")); }},
            {"typed on the new line", [&] { key(Qt::Key_Q, {}, QStringLiteral(u"q")); }},
            {"joined again",
             [&] {
                 key(Qt::Key_Backspace);
                 key(Qt::Key_Backspace);
             }},
            {"undone", [&] { RB1.undo(); }},
            {"undone again", [&] { RB1.undo(); }},
            {"undone once more", [&] { RB1.undo(); }},
        };
        for (const auto &step : steps) {
            SCOPED_TRACE(step.what);
            step.edit();
            QApplication::processEvents();
            EXPECT_EQ(textMismatch(text, RB1).toStdString(), std::string());
            EXPECT_EQ(colourMismatch(text, RB1).toStdString(), std::string());
            EXPECT_EQ(text->toModel(text->textCursor().position()),
                      RB1.selStart() + RB1.selLength());
            EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect().center()));
        }
    }
}

// A long line pasted into an empty view is shown at its end, where the caret is, and scrolls
// across all of it; a text of many long lines, shown through a window, holds the right text in
// every line while it is scrolled down and up again far from the left edge.
TEST_F(LongLines, PastedAndWindowedLongLinesHoldTheirText)
{
    const QString line = longLine(700'000);
    QApplication::clipboard()->setText(line);
    text->setFocus();
    key(Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(RB1.text(), line);
    EXPECT_EQ(textMismatch(text, RB1).toStdString(), std::string());
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect().center()));
    EXPECT_EQ(text->horizontalScrollBar()->value(), text->horizontalScrollBar()->maximum());

    QString rows;
    for (int i = 0; i < 400; ++i)
        rows += QStringLiteral(u"%1 ").arg(i) + longLine(2000 + (i % 7) * 900) +
                QStringLiteral(u"\r\n");
    RB1.setText(rows);
    ASSERT_GT(RB1.length(), RichTextView::WholeText);
    text->horizontalScrollBar()->setValue(9'000);
    QScrollBar *lines = text->lineScrollBar();
    for (int top : {30, 90, 170, 250, 330, 380, 300, 200, 100, 20, 0}) {
        SCOPED_TRACE(top);
        lines->setValue(top);
        QApplication::processEvents();
        text->viewport()->grab();
        EXPECT_EQ(textMismatch(text, RB1).toStdString(), std::string());
        EXPECT_EQ(colourMismatch(text, RB1).toStdString(), std::string());
    }
}

// A line wider than text can be laid out (about 33 million pixels) is shown and scrolls as far as
// it can be; what lies beyond stays in the text, and a key at the line's end goes there.
TEST_F(LongLines, ALineTooWideToLayOutScrollsAsFarAsItCanBeShown)
{
    RB1.setText(longLine(6'000'000));
    text->setFocus();
    QScrollBar *across = text->horizontalScrollBar();
    EXPECT_GT(across->maximum(), RichTextView::WidestLine - 2 * text->viewport()->width());
    EXPECT_LE(across->maximum(), RichTextView::WidestLine);
    across->setValue(across->maximum());
    QApplication::processEvents();
    const QImage shown = text->viewport()->grab().toImage();
    const QRgb back = shown.pixel(shown.width() - 1, shown.height() - 1);
    int drawn = 0;
    for (int x = 0; x < shown.width(); ++x)
        drawn += shown.pixel(x, text->cursorRect().center().y()) != back;
    EXPECT_GT(drawn, 20); // text, not a blank line
    EXPECT_EQ(textMismatch(text, RB1).toStdString(), std::string());
    RB1.setSelStart(RB1.length());
    key(Qt::Key_Z, {}, QStringLiteral(u"z"));
    EXPECT_TRUE(RB1.text().endsWith(QStringLiteral(u"z")));
    EXPECT_EQ(RB1.length(), longLine(6'000'000).size() + 1);
}
