// Long lines held in their blocks only in part: the columns around the view and the caret.

#include "qt/qtconvert.h"
#include "qt/richtextview.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace {
// A slice holds at least this much (1/64 pixel), and at least the view's width, on either side of
// the view; it is made again once the view comes within half of that of its edge.
constexpr qint64 SideMinimum = 512 * 64;
// Characters a caret keeps between it and its block's edges, so that no key moving by a character
// leaves the block's columns.
constexpr qsizetype CaretRoom = 64;

bool isWordMove(QKeyEvent *event)
{
    return event == QKeySequence::MoveToNextWord || event == QKeySequence::MoveToPreviousWord ||
           event == QKeySequence::SelectNextWord || event == QKeySequence::SelectPreviousWord;
}

bool isLineMove(QKeyEvent *event)
{
    return event == QKeySequence::MoveToNextLine || event == QKeySequence::MoveToPreviousLine ||
           event == QKeySequence::SelectNextLine || event == QKeySequence::SelectPreviousLine ||
           event == QKeySequence::MoveToNextPage || event == QKeySequence::MoveToPreviousPage ||
           event == QKeySequence::SelectNextPage || event == QKeySequence::SelectPreviousPage;
}
} // namespace

qsizetype RichTextView::lineLength(int line) const
{
    const qsizetype start = m_box.lineStart(line);
    const qsizetype end =
        line + 1 < m_box.lineCount() ? m_box.lineStart(line + 1) - 2 : m_box.length();
    return end - start;
}

LineGeometry::Reader RichTextView::lineReader(int line) const
{
    const qsizetype start = m_box.lineStart(line);
    return [this, start](qsizetype from, qsizetype to) {
        return m_box.span(start + from, start + to);
    };
}

const CharAdvances &RichTextView::advances() const
{
    if (!m_advances)
        m_advances = std::make_unique<CharAdvances>(
            document()->defaultFont(), document()->defaultTextOption().tabStopDistance());
    return *m_advances;
}

std::pair<qint64, qint64> RichTextView::sliceSpan() const
{
    const qint64 left = qint64(horizontalScrollBar()->value()) * 64;
    const qint64 width = qint64(viewport()->width()) * 64;
    const qint64 side = std::max(SideMinimum, width);
    return {std::max<qint64>(0, left - side), left + width + side};
}

std::unique_ptr<SlicedLine> RichTextView::sliceLine(int line, qint64 left, qint64 right) const
{
    auto slice = std::make_unique<SlicedLine>();
    slice->geometry.reset(lineLength(line), lineReader(line), advances());
    chooseColumns(*slice, line, left, right);
    return slice;
}

void RichTextView::chooseColumns(SlicedLine &slice, int line, qint64 left, qint64 right) const
{
    const LineGeometry::Reader read = lineReader(line);
    const CharAdvances &measure = advances();
    const LineGeometry &geometry = slice.geometry;
    left = std::min(left, WidestLine * 64);
    right = std::min(right, WidestLine * 64);
    // Cut where a layout of the columns alone puts them as the whole line does.
    std::tie(slice.from, slice.to) = geometry.partOver(left, right, read, measure);
    slice.measure(read, measure);
}

QString RichTextView::linesText(int from, int to, Slices &slices) const
{
    slices.clear();
    slices.resize(std::size_t(std::max(0, to - from)));
    const qsizetype start = m_box.lineStart(from);
    // The last line without its line end: the document has no empty line after it.
    const qsizetype end = to >= m_box.lineCount() ? m_box.length() : m_box.lineStart(to) - 2;
    if (end - start <= LongLine)
        return toLf(m_box.span(start, end));
    // Runs of short lines go in as they are; each long line as its slice.
    const auto [left, right] = sliceSpan();
    QString text;
    int run = from;
    auto flush = [&](int upTo) {
        if (upTo > run) {
            const qsizetype last =
                upTo >= m_box.lineCount() ? m_box.length() : m_box.lineStart(upTo) - 2;
            text += toLf(m_box.span(m_box.lineStart(run), last));
        }
    };
    for (int line = from; line < to; ++line) {
        if (lineLength(line) <= LongLine)
            continue;
        flush(line);
        if (line > run)
            text += u'\n';
        std::unique_ptr<SlicedLine> slice = sliceLine(line, left, right);
        const qsizetype lineStart = m_box.lineStart(line);
        text += m_box.span(lineStart + slice->from, lineStart + slice->to);
        slices[std::size_t(line - from)] = std::move(slice);
        if (line + 1 < to)
            text += u'\n';
        run = line + 1;
    }
    flush(to);
    return text;
}

void RichTextView::attachSlices(int first, Slices &slices)
{
    QTextBlock block = m_map.blockOf(first);
    for (std::unique_ptr<SlicedLine> &slice : slices) {
        if (!block.isValid())
            break;
        if (slice) {
            m_sliced = true;
            block.setUserData(slice.release());
        } else if (block.userData()) {
            block.setUserData(nullptr);
        }
        block = block.next();
    }
    updateLongLineWidth();
}

void RichTextView::replaceLines(int line, int oldCount, int newCount)
{
    const QTextBlock first = m_map.blockOf(line);
    const QTextBlock last = m_map.blockOf(line + oldCount - 1);
    QTextCursor cursor(document());
    cursor.setPosition(first.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    Slices slices;
    const QString text = linesText(line, line + newCount, slices);
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text);
    attachSlices(line, slices);
}

bool RichTextView::editInLine(QTextBlock block, qsizetype column,
                              const RichTextBox::TextChange &change)
{
    SlicedLine *slice = SlicedLine::of(block);
    const int line = m_map.lineOf(block);
    if (!slice || lineLength(line) <= LongLine)
        return false;
    // The line's measure is kept through the edit; the figures first: laying the block out after
    // the edit places it by them.
    const LineGeometry::Reader read = lineReader(line);
    const CharAdvances &measure = advances();
    const qint64 oldWidth = slice->lineWidth;
    LineGeometry &geometry = slice->geometry;
    geometry.replace(column, change.removed, change.inserted, read, measure);
    const bool inside = column >= slice->from && column + change.removed <= slice->to;
    if (inside)
        slice->to += change.inserted - change.removed;
    // An edit after the columns held leaves them where they were; one before them, or one that
    // makes them no longer a part a layout may take alone, gives the block other columns.
    const bool kept = (inside || column > slice->to) &&
                      geometry.startAt(slice->from, read, measure) == slice->from &&
                      geometry.endAt(slice->to, read, measure) == slice->to;
    if (kept) {
        // Text before the columns held is as it was, and with no tab on either side, so are
        // their place and their stops.
        const bool tabs = !slice->stops.isEmpty() || change.removedText.contains(u'\t') ||
                          m_box.span(change.start, change.start + change.inserted).contains(u'\t');
        slice->measure(read, measure, column >= slice->from && !tabs);
    } else {
        const auto [left, right] = sliceSpan();
        chooseColumns(*slice, line, left, right);
        putColumns(block, line);
    }
    if (kept && inside) {
        QTextCursor cursor(document());
        cursor.setPosition(block.position() + int(column - slice->from));
        cursor.setPosition(block.position() + int(column + change.removed - slice->from),
                           QTextCursor::KeepAnchor);
        const QString inserted = m_box.mid(change.start, change.inserted);
        if (inserted.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(inserted);
    }
    // The widest line stays known without a look at the others, unless it was this one and shrank.
    if (slice->lineWidth >= m_longLineWidth) {
        m_longLineWidth = slice->lineWidth;
        m_layout->setLongLineWidth(qreal(std::min(m_longLineWidth, WidestLine * 64)) / 64);
    } else if (oldWidth == m_longLineWidth) {
        updateLongLineWidth();
    }
    return true;
}

void RichTextView::updateLongLineWidth()
{
    qint64 widest = 0;
    if (m_sliced) {
        for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
            if (const SlicedLine *slice = SlicedLine::of(block))
                widest = std::max(widest, slice->lineWidth);
    }
    m_longLineWidth = widest;
    m_layout->setLongLineWidth(qreal(std::min(widest, WidestLine * 64)) / 64);
}

bool RichTextView::coverBlock(QTextBlock block, qint64 left, qint64 right)
{
    SlicedLine *slice = SlicedLine::of(block);
    if (!slice)
        return false;
    const qsizetype length = slice->geometry.length();
    const qint64 room = std::max(SideMinimum, qint64(viewport()->width()) * 64) / 2;
    const bool holdsLeft = slice->from == 0 || slice->x <= left + room;
    const bool holdsRight = slice->to == length || slice->x + slice->sliceWidth >= right - room;
    if (holdsLeft && holdsRight)
        return false;
    const int line = m_map.lineOf(block);
    const qsizetype oldFrom = slice->from;
    const qsizetype oldTo = slice->to;
    chooseColumns(*slice, line, left, right);
    if (slice->from == oldFrom && slice->to == oldTo)
        return false;
    putColumns(block, line);
    return true;
}

void RichTextView::putColumns(QTextBlock block, int line)
{
    const SlicedLine *slice = SlicedLine::of(block);
    const QScopedValueRollback guard(m_syncing, true);
    const qsizetype lineStart = m_box.lineStart(line);
    QTextCursor cursor(document());
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(m_box.span(lineStart + slice->from, lineStart + slice->to).toString());
    block.setUserState(-1); // coloured again when painted
}

void RichTextView::coverView(int around, qint64 x)
{
    if (!m_sliced)
        return;
    auto [left, right] = sliceSpan();
    if (x >= 0) {
        // Around the place alone: the view follows the caret there.
        const qint64 side = (right - left) / 2;
        left = std::max<qint64>(0, x - side);
        right = x + side;
    }
    QTextBlock block = firstVisibleBlock();
    for (int i = 0; i < around && block.previous().isValid(); ++i)
        block = block.previous();
    const int count = visibleLines() + 2 + 2 * around;
    const int verticalX = textCursor().verticalMovementX();
    bool moved = false;
    for (int i = 0; i < count && block.isValid(); ++i, block = block.next())
        moved = coverBlock(block, left, right) || moved;
    // The widget's cursor and anchor are put back on their columns, the view left where it is.
    if (moved) {
        syncSelectionInPlace(verticalX);
        viewport()->update();
    }
}

RichTextView::Acting::Acting(RichTextView &view) : m_view(view)
{
    ++m_view.m_acting;
}

RichTextView::Acting::~Acting()
{
    // Done with what the user or the program did, which may have moved the view or changed what
    // it shows: the blocks in view take the columns now in view.
    if (m_view.m_acting == 1)
        m_view.coverView();
    --m_view.m_acting;
}

void RichTextView::sliceOnCaret(bool keepX)
{
    if (!m_sliced)
        return;
    const qsizetype caret = m_map.caret();
    const int line = m_box.lineAt(caret);
    const QTextBlock block = m_map.blockOf(line);
    const SlicedLine *slice = SlicedLine::of(block);
    if (!slice)
        return;
    const qsizetype column = caret - m_box.lineStart(line);
    const bool roomLeft = slice->from == 0 || column - slice->from >= CaretRoom;
    const bool roomRight = slice->to == slice->geometry.length() || slice->to - column >= CaretRoom;
    if (roomLeft && roomRight)
        return;
    // Around the caret, as far on either side as around the view.
    const qint64 x = slice->geometry.xAt(column, lineReader(line), advances());
    const auto [left, right] = sliceSpan();
    const qint64 side = (right - left) / 2;
    const int verticalX = keepX ? textCursor().verticalMovementX() : -1;
    coverBlock(block, std::max<qint64>(0, x - side), x + side);
    syncSelection(verticalX);
}

bool RichTextView::modelKey(QKeyEvent *event)
{
    const qsizetype anchor = m_map.anchor();
    const qsizetype caret = m_map.caret();
    const bool select = event->modifiers() & Qt::ShiftModifier;
    // Left or Right drops a selection onto its end on that side, which may be an anchor that the
    // widget shows at the nearest place its document holds.
    const bool previous = event == QKeySequence::MoveToPreviousChar;
    if ((previous || event == QKeySequence::MoveToNextChar) && anchor != caret &&
        !m_map.holds(anchor)) {
        const qsizetype end = previous ? std::min(anchor, caret) : std::max(anchor, caret);
        selectByUser(end, end);
        caretMoved();
        return true;
    }
    if (!m_sliced)
        return false;
    if (isLineMove(event)) {
        coverLineMove();
        return false;
    }
    const int line = m_box.lineAt(caret);
    const qsizetype column = caret - m_box.lineStart(line);
    const bool forward = event == QKeySequence::MoveToNextChar ||
                         event == QKeySequence::SelectNextChar ||
                         event == QKeySequence::MoveToNextWord ||
                         event == QKeySequence::SelectNextWord;
    const bool character = forward ? event == QKeySequence::MoveToNextChar ||
                                         event == QKeySequence::SelectNextChar
                                   : event == QKeySequence::MoveToPreviousChar ||
                                         event == QKeySequence::SelectPreviousChar;
    // A character or a word on from a line's end goes to the next line's start, and back from a
    // line's start to the previous line's end: places that line's block may not hold.
    const int over = forward ? (column >= lineLength(line) ? line + 1 : -1)
                             : (column == 0 ? line - 1 : -1);
    const bool crosses = (character || isWordMove(event)) && (select || anchor == caret) &&
                         over >= 0 && over < m_box.lineCount() &&
                         SlicedLine::of(m_map.blockOf(over));
    if (!crosses && !SlicedLine::of(m_map.blockOf(line)))
        return false;
    qsizetype target = 0;
    if (crosses || isWordMove(event))
        target = wordMove(caret, forward);
    else if (event == QKeySequence::MoveToStartOfLine || event == QKeySequence::SelectStartOfLine)
        target = m_box.lineStart(line);
    else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::SelectEndOfLine)
        target = m_box.lineStart(line) + lineLength(line);
    else
        return false;
    selectByUser(select ? anchor : target, target);
    caretMoved();
    return true;
}

qsizetype RichTextView::wordMove(qsizetype position, bool forward) const
{
    const int line = m_box.lineAt(position);
    const qsizetype start = m_box.lineStart(line);
    const qsizetype length = lineLength(line);
    const qsizetype column = std::min(position - start, length);
    // From a line's end on to the next line's start, from its start back to the previous one's end.
    if (forward && column == length)
        return line + 1 < m_box.lineCount() ? m_box.lineStart(line + 1) : start + length;
    if (!forward && column == 0)
        return line > 0 ? start - 2 : 0;
    // A word move goes over a run of one kind of character (blanks, punctuation, the others) and
    // the blanks beside it: it is made in a layout of the text around the place, twice as wide
    // each time it stops at an edge of what that holds.
    for (qsizetype side = 256;; side *= 2) {
        const qsizetype from = std::max<qsizetype>(0, column - side);
        const qsizetype to = std::min(length, column + side);
        const QTextLayout layout(m_box.mid(start + from, to - from));
        const int at = int(column - from);
        const int moved = forward ? layout.nextCursorPosition(at, QTextLayout::SkipWords)
                                  : layout.previousCursorPosition(at, QTextLayout::SkipWords);
        if (forward ? moved < to - from || to == length : moved > 0 || from == 0)
            return start + from + moved;
    }
}

void RichTextView::coverLineMove()
{
    // The lines a move up or down may reach hold the place the caret keeps across them.
    const QTextCursor cursor = textCursor();
    int x = cursor.verticalMovementX();
    if (x < 0) {
        // Where the caret stands now, its block laid out if it is not yet.
        document()->documentLayout()->blockBoundingRect(cursor.block());
        const QTextLine line =
            cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
        x = line.isValid() ? int(line.cursorToX(cursor.positionInBlock())) : 0;
    }
    const qreal margin = document()->documentMargin();
    coverView(visibleLines() + 1, std::max<qint64>(0, qint64((x - margin) * 64)));
}

void RichTextView::caretMoved()
{
    // The caret's line lies in the window or just beside the lines in view: the view scrolls to
    // it as the widget scrolls to its cursor.
    if (windowed()) {
        const int line = m_box.lineAt(m_map.caret());
        const int top = m_map.firstLine() + verticalScrollBar()->value();
        if (line < top)
            showLine(line);
        else if (line >= top + visibleLines())
            showLine(line - visibleLines() + 1);
    }
    sliceOnCaret(false);
    syncSelection(-1);
    ensureCursorVisible();
}
