/*
 * Converts between the control's positions and places in the view's document, and keeps the
 * selection in control positions. toQt clamps a position to the window's lines and to the columns
 * a sliced block holds; toModel adds back the slice's first column. show records the places it
 * gave the widget, so read can tell an untouched cursor from a moved one.
 */
#include "qt/viewmap.h"

#include "qt/colouredlayout.h"

#include <QTextDocument>

#include <algorithm>

void ViewMap::setWindow(int first, bool windowed)
{
    m_first = first;
    m_windowed = windowed;
}

int ViewMap::endLine() const
{
    return m_first + m_document->blockCount();
}

QTextBlock ViewMap::blockOf(int line) const
{
    if (!holdsLine(line))
        return {};
    return m_document->findBlockByNumber(line - m_first);
}

qsizetype ViewMap::startOf(const QTextBlock &block) const
{
    const SlicedLine *slice = SlicedLine::of(block);
    // A sliced block starts at column `from` of its line: with from = 1000, block place 5 is
    // lineStart + 1005.
    return m_box.lineStart(lineOf(block)) + (slice ? slice->from : 0);
}

qsizetype ViewMap::windowEnd() const
{
    const int last = endLine() - 1;
    // The window's last line ends before the next line's CR LF (the -2), or at the text's end.
    const qsizetype end =
        last + 1 < m_box.lineCount() ? m_box.lineStart(last + 1) - 2 : m_box.length();
    return end;
}

qsizetype ViewMap::toModel(int qtPosition) const
{
    const QTextBlock block = m_document->findBlock(qtPosition);
    if (!block.isValid())
        return m_box.length();
    return startOf(block) + (qtPosition - block.position());
}

int ViewMap::toQt(qsizetype position) const
{
    const int line = m_box.lineAt(position);
    if (line < m_first)
        return 0;
    if (line >= endLine())
        return m_document->characterCount() - 1;
    const QTextBlock block = blockOf(line);
    qsizetype column = position - m_box.lineStart(line);
    // Column 1200 of a slice [1000, 1100) clamps to 1100, shown at place 100, the block's end.
    if (const SlicedLine *slice = SlicedLine::of(block))
        column = std::clamp(column, slice->from, slice->to) - slice->from;
    // The length minus one leaves out the paragraph separator, so a column past the line's end
    // lands on it.
    return block.position() + int(std::clamp<qsizetype>(column, 0, block.length() - 1));
}

void ViewMap::select(qsizetype anchor, qsizetype caret)
{
    m_anchor = anchor;
    m_caret = caret;
}

void ViewMap::follow(qsizetype start, qsizetype end)
{
    // A selection with the same extent is left as it is, so its anchor stays on the side it was.
    if (std::min(m_anchor, m_caret) != start || std::max(m_anchor, m_caret) != end)
        select(start, end);
}

ViewMap::Places ViewMap::show()
{
    m_shown = {toQt(m_anchor), toQt(m_caret)};
    return m_shown;
}

ViewMap::Selection ViewMap::read(Places cursor, bool keepsAnchor) const
{
    if (cursor.anchor == m_shown.anchor && cursor.caret == m_shown.caret)
        return {m_anchor, m_caret};
    if (keepsAnchor && cursor.anchor == m_shown.anchor)
        return {m_anchor, toModel(cursor.caret)};
    return {toModel(cursor.anchor), toModel(cursor.caret)};
}
