// Places and columns along a measured line.

#include "qt/linegeometry.h"

#include "qt/linewalk.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// Rounds to the nearest 1/64 pixel, e.g. 12.3 px gives 787.2 and so 787.
qint64 toFixed(qreal pixels)
{
    return qint64(std::llround(pixels * 64));
}
} // namespace

qint64 LineGeometry::logicalX(qsizetype column, const Reader &read, const CharAdvances &advances,
                              Span *piece) const
{
    // The sum of what comes before the column; a column inside a shaped run gives the run and
    // the place of its start.
    if (m_chunks.empty())
        return 0;
    // chunkAt gives the chunk holding the column, its first column and the sum of all chunks
    // before it, so only part of one chunk is walked here.
    column = std::clamp<qsizetype>(column, 0, m_length);
    const Found found = chunkAt(column);
    qint64 x = found.x;
    if (column == found.start)
        return x;
    // The walk starts at the chunk's first column with the script the chunk was entered in, and
    // its item origin lies `phase` units before that. It may read one unit past the column so that
    // a pair or cluster across it is seen whole.
    LineWalk walk(read, advances, m_length, found.start, m_chunks[found.chunk].entry,
                  found.start - m_chunks[found.chunk].phase, column - found.start + 1);
    walk.run([&](qsizetype at, qsizetype length, LineWalk::Step step, qint64 width) {
        // The step that crosses the column stops the walk without adding its width, so a column
        // inside a shaped run gets the place of the run's start.
        if (at + length > column) {
            if (step == LineWalk::Run && piece)
                *piece = {at, at + length};
            // Inside a surrogate pair that a layout takes for a cluster's edge (one at a line's
            // start, before a mark): halfway through its glyph, as a layout puts it.
            if (step != LineWalk::Run)
                x += width / 2;
            return false;
        }
        // A tab jumps to the next stop. For example, with three steps of 64 from a chunk start at
        // 640, column 3 gives 832.
        x = step == LineWalk::Tab ? tabStop(x) : x + width;
        // A step ending exactly at the column is added and then ends the walk.
        return at + length < column;
    });
    return x;
}

quint8 LineGeometry::scriptBefore(qsizetype column, const Reader &read,
                                  const CharAdvances &advances) const
{
    if (m_chunks.empty())
        return QChar::Script_Common;
    // The chunk of the character before the column is used, so a column at a chunk's end reads the
    // text of that chunk. Column 0 falls back to the first chunk's entry script.
    const Found found = chunkAt(std::max<qsizetype>(0, column - 1));
    if (column <= found.start)
        return m_chunks[found.chunk].entry;
    const QStringView text = read(found.start, column);
    // Only the chunk's own text is scanned back. When it holds no letter that sets a script, the
    // chunk's stored entry script stands for what comes before it.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const CharAdvances::Kind kind = LineWalk::kindAt(text, i, advances);
        if (kind.flags & CharAdvances::Setter)
            return kind.script;
    }
    return m_chunks[found.chunk].entry;
}

qint64 LineGeometry::LaidOut::xAt(qsizetype column) const
{
    // Skips the `offset` context units and subtracts the context's width, so column 0 of the part
    // is at place 0.
    return toFixed(layout->lineAt(0).cursorToX(int(column) + offset)) - x;
}

qsizetype LineGeometry::LaidOut::columnAt(qint64 place) const
{
    // Adds back the context's width and converts to pixels. CursorOnCharacter gives the character
    // under the place rather than the nearest caret.
    return layout->lineAt(0).xToCursor(qreal(place + x) / 64, QTextLine::CursorOnCharacter) -
           offset;
}

const LineGeometry::LaidOut &LineGeometry::laidOut(Span span, bool run, const Reader &read,
                                                   const CharAdvances &advances) const
{
    // A single cached slot holds one layout. A question about another span replaces it, and so
    // does any change that bumps m_generation. The reference returned is only good until the next
    // such call.
    if (m_laidOut.layout && m_laidOut.from == span.from && m_laidOut.to == span.to &&
        m_laidOut.generation == m_generation)
        return m_laidOut;
    const bool whole = laidOutWhole();
    // An island is laid out with the left-to-right letter after it, which changes where a layout
    // puts a caret before its last character.
    const qsizetype to = whole || run || span.to >= m_length
                             ? span.to
                             : clusterEdge(span.to + 1, true, read, advances);
    QList<qint64> stops;
    // Tab stops are made relative to the part's start so that its tabs land where the line's do. A
    // whole-line layout gets none.
    if (!whole) {
        const qint64 x = logicalX(span.from, read, advances);
        for (const qint64 stop : tabStops(span.from, to, read, advances))
            stops.append(stop - x);
    }
    QString context;
    // A run that does not begin with a letter setting its script is led by a letter of the script
    // before it, then a tab. The layout then takes that script for the run's first characters.
    if (run &&
        !(LineWalk::kindAt(read(span.from, span.to), 0, advances).flags & CharAdvances::Setter)) {
        const char32_t letter = advances.letterOf(scriptBefore(span.from, read, advances));
        context = QString::fromUcs4(&letter, 1) + u'\t';
    }
    auto layout = std::make_shared<QTextLayout>(context + read(span.from, to).toString());
    advances.layOut(*layout, stops, !whole);
    m_laidOut.layout = layout;
    m_laidOut.offset = int(context.size());
    m_laidOut.x = 0;
    if (!context.isEmpty())
        m_laidOut.x = m_laidOut.xAt(0);
    m_laidOut.from = span.from;
    m_laidOut.to = span.to;
    m_laidOut.generation = m_generation;
    return m_laidOut;
}

qint64 LineGeometry::xAt(qsizetype column, const Reader &read, const CharAdvances &advances) const
{
    if (m_chunks.empty())
        return 0;
    column = std::clamp<qsizetype>(column, 0, m_length);
    if (laidOutWhole())
        return laidOut({0, m_length}, false, read, advances).xAt(column);
    if (!boundaryAt(column, read, advances))
        column = clusterEdge(column, true, read, advances);
    Span part{-1, -1};
    // Inside an island, and at its end when the line ends with it (a layout's last item).
    if (m_bidi > 0 && islandAround(column, part, read, advances) && part.from < column &&
        (column < part.to || column == m_length)) {
        const qint64 x = logicalX(part.from, read, advances);
        return x + laidOut(part, false, read, advances).xAt(column - part.from);
    }
    part = {-1, -1};
    const qint64 x = logicalX(column, read, advances, &part);
    // Outside a shaped run the logical sum is the place. Inside one, x is the run's start and the
    // run's layout gives the rest.
    if (part.from < 0)
        return x;
    return x + laidOut(part, true, read, advances).xAt(column - part.from);
}

qsizetype LineGeometry::columnAt(qint64 x, const Reader &read, const CharAdvances &advances) const
{
    // Places left of the line's start fall on column 0.
    if (m_chunks.empty() || x < 0)
        return 0;
    if (laidOutWhole())
        return laidOut({0, m_length}, false, read, advances).columnAt(x);
    const Found found = chunkAtX(x);
    qint64 at = found.x;
    // Stays m_length when the walk never passes x, meaning the place lies past the line's end.
    qsizetype hit = m_length;
    Span run{-1, -1};
    LineWalk walk(read, advances, m_length, found.start, m_chunks[found.chunk].entry,
                  found.start - m_chunks[found.chunk].phase, m_chunks[found.chunk].length + 1);
    walk.run([&](qsizetype column, qsizetype length, LineWalk::Step step, qint64 width) {
        const qint64 next = step == LineWalk::Tab ? tabStop(at) : at + width;
        if (next > x) {
            hit = column;
            if (step == LineWalk::Run)
                run = {column, column + length};
            return false;
        }
        at = next;
        return true;
    });
    Span island{-1, -1};
    // The island is sought around the column after the hit, so that a hit at the island's first
    // character finds that island.
    if (hit < m_length && m_bidi > 0 && islandAround(hit + 1, island, read, advances)) {
        // Right to left: the character the island's layout draws there.
        const qint64 start = logicalX(island.from, read, advances);
        const qsizetype c = laidOut(island, false, read, advances).columnAt(x - start);
        return std::clamp<qsizetype>(island.from + c, island.from, island.to - 1);
    }
    if (run.from >= 0) {
        // The last column of the run whose place lies at or before x.
        const qint64 start = logicalX(run.from, read, advances);
        const LaidOut &part = laidOut(run, true, read, advances);
        qsizetype low = run.from;
        qsizetype high = run.to;
        // Binary search keeps start + xAt(low) <= x. For example, with run 10..14, start 1000,
        // relative places 0,100,200,300 and x 1250: middle 12 gives 1200, so low becomes 12;
        // middle 13 gives 1300, so high becomes 13; the hit is 12.
        while (high - low > 1) {
            const qsizetype middle = (low + high) / 2;
            if (start + part.xAt(middle - run.from) <= x)
                low = middle;
            else
                high = middle;
        }
        hit = low;
    }
    // A hit inside a cluster moves back to the cluster's start.
    return boundaryAt(hit, read, advances) ? hit : clusterEdge(hit, false, read, advances);
}

QList<qint64> LineGeometry::tabStops(qsizetype from, qsizetype to, const Reader &read,
                                     const CharAdvances &advances) const
{
    QList<qint64> stops;
    if (m_chunks.empty() || from >= to)
        return stops;
    // The walk starts at the chunk holding `from` so that the sum is exact there. Tabs before
    // `from` are walked but not recorded, and the stops are places from the line's start.
    const Found found = chunkAt(from);
    qint64 x = found.x;
    LineWalk walk(read, advances, m_length, found.start, m_chunks[found.chunk].entry,
                  found.start - m_chunks[found.chunk].phase, to - found.start + 1);
    walk.run([&](qsizetype column, qsizetype length, LineWalk::Step step, qint64 width) {
        x = step == LineWalk::Tab ? tabStop(x) : x + width;
        if (step == LineWalk::Tab && column >= from)
            stops.append(x);
        return column + length < to;
    });
    return stops;
}
