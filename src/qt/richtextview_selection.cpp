// The selection in a rich-text view: shown from the control's, read back from what the user does
// with the mouse and the keys, and the caret kept in view.

#include "qt/richtextview.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

void RichTextView::mousePressEvent(QMouseEvent *event)
{
    const Acting acting(*this);
    m_dragging = false;
    {
        // A click with Shift extends the selection from its anchor, wherever that lies.
        const QScopedValueRollback keeps(m_keepsAnchor,
                                         event->button() == Qt::LeftButton &&
                                             event->modifiers() == Qt::ShiftModifier);
        QPlainTextEdit::mousePressEvent(event);
    }
    // From here until the release the widget extends the selection from the anchor the press
    // set, also after the window has moved on under an auto-scrolling drag.
    reportSelection();
    m_dragging = event->button() == Qt::LeftButton;
}

void RichTextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click selects a word, and dragging on extends the selection word by word.
    const Acting acting(*this);
    m_dragging = false;
    QPlainTextEdit::mouseDoubleClickEvent(event);
    reportSelection();
    m_dragging = event->button() == Qt::LeftButton;
    m_wordDrag = m_dragging && (windowed() || m_sliced) && m_box.selLength() > 0;
    m_wordStart = m_box.selStart();
    m_wordEnd = m_box.selStart() + m_box.selLength();
}

void RichTextView::mouseMoveEvent(QMouseEvent *event)
{
    const Acting acting(*this);
    QPlainTextEdit::mouseMoveEvent(event);
    if (!m_wordDrag || !m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    // The widget extends a word selection only while its document holds the word picked; in a
    // long text the view does it, from that word to the one under the mouse.
    QTextCursor at = cursorForPosition(event->position().toPoint());
    const qsizetype hit = toModel(at.position());
    if (hit >= m_wordEnd) {
        at.movePosition(QTextCursor::EndOfWord);
        selectByUser(m_wordStart, toModel(at.position()));
    } else if (hit < m_wordStart) {
        at.movePosition(QTextCursor::StartOfWord);
        selectByUser(m_wordEnd, toModel(at.position()));
    } else {
        selectByUser(m_wordStart, m_wordEnd);
    }
    // Shown where the view stands: the widget's auto-scroll moves the view, line by line.
    syncSelectionInPlace();
}

void RichTextView::mouseReleaseEvent(QMouseEvent *event)
{
    const Acting acting(*this);
    QPlainTextEdit::mouseReleaseEvent(event);
    m_dragging = false;
    m_wordDrag = false;
}

void RichTextView::syncSelection(int verticalX)
{
    const QScopedValueRollback guard(m_syncing, true);
    m_map.follow(m_box.selStart(), m_box.selStart() + m_box.selLength());
    const ViewMap::Places shown = m_map.show();
    QTextCursor cursor = textCursor();
    if (cursor.anchor() == shown.anchor && cursor.position() == shown.caret &&
        (verticalX == KeepX || cursor.verticalMovementX() == verticalX))
        return;
    cursor.setPosition(shown.anchor);
    cursor.setPosition(shown.caret, QTextCursor::KeepAnchor);
    if (verticalX != KeepX)
        cursor.setVerticalMovementX(verticalX);
    setTextCursor(cursor);
}

void RichTextView::syncSelectionInPlace(int verticalX)
{
    // Setting the widget's cursor scrolls the widget to it: the view is put back where it stood.
    const QScopedValueRollback scrolling(m_scrolling, true);
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    syncSelection(verticalX);
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(left);
}

void RichTextView::reportSelection()
{
    if (m_syncing)
        return;
    const QTextCursor cursor = textCursor();
    const ViewMap::Selection chosen = cursorSelection();
    m_map.seen({cursor.anchor(), cursor.position()});
    selectByUser(chosen.anchor, chosen.caret);
}

ViewMap::Selection RichTextView::cursorSelection() const
{
    // A key that selects, a click with Shift and a drag keep the anchor, wherever it lies (a drag
    // also after the window has moved on since the press).
    const QTextCursor cursor = textCursor();
    return m_map.read({cursor.anchor(), cursor.position()}, m_keepsAnchor || m_dragging);
}

void RichTextView::selectByUser(qsizetype anchor, qsizetype caret)
{
    m_map.select(anchor, caret);
    const qsizetype start = std::min(anchor, caret);
    const qsizetype end = std::max(anchor, caret);
    if (start != m_box.selStart() || end - start != m_box.selLength()) {
        m_box.userSelected(int(start), int(end - start));
        prepareEditAtCaret();
    }
}

void RichTextView::prepareEditAtCaret()
{
    // Once, when the event loop is next idle: a drag or a command that sets the caret many times
    // moves the gap once, to where the caret ends up.
    if (m_editPrepared)
        return;
    m_editPrepared = true;
    QTimer::singleShot(0, this, [this] {
        m_editPrepared = false;
        m_box.prepareEditAt(m_box.selStart());
    });
}

void RichTextView::selectInModel(int qtFrom, int qtTo)
{
    selectByUser(toModel(qtFrom), toModel(qtTo));
}

void RichTextView::showCaret()
{
    windowOnCaret();
    ensureCursorVisible();
}

void RichTextView::windowOnCaret()
{
    if (windowed()) {
        const int line = m_box.lineAt(m_map.caret());
        const int top = m_map.firstLine() + verticalScrollBar()->value();
        const int page = visibleLines();
        if (line < top || line >= top + page) {
            showLine(std::max(0, line - page / 2));
            syncSelection();
        } else if (!m_map.holdsLine(std::max(0, line - page - 1)) ||
                   !m_map.holdsLine(std::min(m_box.lineCount() - 1, line + page + 1))) {
            // A key moves the caret up to a page and a line: the window is moved now to hold that
            // far around it, not once the program is idle.
            showLine(top, true);
        }
    }
    sliceOnCaret();
}

QMimeData *RichTextView::createMimeDataFromSelection() const
{
    // The clipboard gets the control's text, CR LF line ends included; a selection reaching out
    // of the window is taken whole from the control.
    const ViewMap::Selection chosen = cursorSelection();
    const qsizetype start = std::min(chosen.anchor, chosen.caret);
    const qsizetype end = std::max(chosen.anchor, chosen.caret);
    auto *data = new QMimeData;
    data->setText(m_box.mid(start, end - start));
    return data;
}
