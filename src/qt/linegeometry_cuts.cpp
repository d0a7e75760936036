// Where a part of a measured line may be laid out alone: the clusters, shaped runs, islands and
// text layout items a cut must not fall inside.

#include "qt/linegeometry.h"

#include "qt/linewalk.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
constexpr quint16 RightToLeft = CharAdvances::StrongRtl | CharAdvances::Number;
constexpr quint16 OwnScript = CharAdvances::Setter | CharAdvances::LeadMark;

// Whether the column lies between the two halves of a surrogate pair.
bool inPair(qsizetype column, const LineGeometry::Reader &read)
{
    const QStringView text = read(column - 1, column + 1);
    return QChar::isHighSurrogate(text[0].unicode()) && QChar::isLowSurrogate(text[1].unicode());
}
} // namespace

bool LineGeometry::boundaryAt(qsizetype column, const Reader &read,
                              const CharAdvances &advances) const
{
    if (column <= 0 || column >= m_length)
        return true;
    const QStringView text = read(column - 1, column + 1);
    const quint16 flags =
        advances.unit(text[0].unicode()).flags | advances.unit(text[1].unicode()).flags;
    return !(flags & CharAdvances::Joins) || clusterEdge(column, false, read, advances) == column;
}

bool LineGeometry::sureAt(qsizetype column, const Reader &read, const CharAdvances &advances) const
{
    // A cluster ends here whatever stands before: the character here starts one of its own, the
    // one before lets it, and the last one before that is not carried on by marks is plain.
    if (column <= 0 || column >= m_length)
        return true;
    for (qsizetype reach = 16;; reach *= 4) {
        const qsizetype from = std::max<qsizetype>(0, column - reach);
        const QStringView text = read(from, column + 1);
        if (advances.unit(text.back().unicode()).flags &
            (CharAdvances::Extends | CharAdvances::Clusters))
            return false;
        qsizetype i = text.size() - 2;
        if (advances.unit(text[i].unicode()).flags & CharAdvances::Prepends)
            return false;
        while (i >= 0 && (advances.unit(text[i].unicode()).flags & CharAdvances::Extends))
            --i;
        if (i >= 0)
            return !(advances.unit(text[i].unicode()).flags &
                     (CharAdvances::Clusters | CharAdvances::Prepends));
        if (from == 0)
            return true;
    }
}

qsizetype LineGeometry::clusterEdge(qsizetype column, bool forward, const Reader &read,
                                    const CharAdvances &advances) const
{
    // Clusters are found in text from a place where one surely ends to the next such place, laid
    // out after a letter of the script it is laid out in (some scripts have clusters of their
    // own).
    qsizetype from = column;
    while (!sureAt(from, read, advances))
        --from;
    qsizetype to = column + 1;
    while (to < m_length && !sureAt(to, read, advances))
        ++to;
    to = std::min(to, m_length);
    const char32_t letter = advances.letterOf(scriptBefore(from, read, advances));
    QString window = QString::fromUcs4(&letter, 1);
    const qsizetype lead = window.size();
    window += read(from, to);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(int(column - from + lead));
    if (finder.isAtBoundary())
        return column;
    return from - lead + (forward ? finder.toNextBoundary() : finder.toPreviousBoundary());
}

bool LineGeometry::islandAround(qsizetype column, Span &island, const Reader &read,
                                const CharAdvances &advances) const
{
    // From the last left-to-right letter before the column to the first one at or after it:
    // an island when it holds right-to-left text.
    bool rightToLeft = false;
    island = {0, m_length};
    for (qsizetype to = column; to > 0 && island.from == 0;) {
        const qsizetype from = std::max<qsizetype>(0, to - 256);
        const QStringView text = read(from, to);
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            const quint16 flags = LineWalk::kindAt(text, i, advances).flags;
            if (flags & CharAdvances::StrongLtr) {
                island.from = from + i - (QChar::isLowSurrogate(text[i].unicode()) && i > 0);
                break;
            }
            rightToLeft = rightToLeft || (flags & RightToLeft);
        }
        to = from;
    }
    for (qsizetype from = column; from < m_length && island.to == m_length;) {
        const qsizetype to = std::min(m_length, from + 256);
        const QStringView text = read(from, std::min(m_length, to + 1));
        for (qsizetype i = 0; i < to - from; ++i) {
            const quint16 flags = LineWalk::kindAt(text, i, advances).flags;
            if (flags & CharAdvances::StrongLtr) {
                island.to = from + i;
                break;
            }
            rightToLeft = rightToLeft || (flags & RightToLeft);
        }
        from = to;
    }
    // The island begins where a layout of it alone lays it out as the line does.
    if (rightToLeft)
        island.from = cutBefore(island.from, false, read, advances);
    return rightToLeft;
}

bool LineGeometry::cleanStart(qsizetype column, const Reader &read,
                              const CharAdvances &advances) const
{
    // Text laid out from here takes the script of its first letter (or of a first mark of a
    // script of its own) for what stands before it: that must be the script it has in the line.
    if (column <= 0)
        return true;
    const quint8 before = scriptBefore(column, read, advances);
    const Found found = chunkAt(column);
    qsizetype from = column;
    qsizetype to = found.start + m_chunks[found.chunk].length;
    for (std::size_t k = found.chunk;;) {
        CharAdvances::Kind kind;
        const qsizetype at = LineWalk::firstWith(OwnScript, from, to, read, advances, kind);
        if (at >= 0)
            return (kind.flags & CharAdvances::Setter) && (at == column || kind.script == before);
        // Chunks without a letter of a script of their own are passed over.
        for (++k; k < m_chunks.size() && !(m_chunks[k].seen & OwnScript); ++k)
            to += m_chunks[k].length;
        if (k == m_chunks.size())
            return before == QChar::Script_Common;
        from = to;
        to += m_chunks[k].length;
    }
}

std::pair<qsizetype, qsizetype> LineGeometry::partOver(qint64 left, qint64 right,
                                                       const Reader &read,
                                                       const CharAdvances &advances) const
{
    if (m_chunks.empty() || laidOutWhole())
        return {0, m_length};
    return {startAt(columnAt(left, read, advances), read, advances),
            endAt(columnAt(right, read, advances) + 1, read, advances)};
}

qsizetype LineGeometry::startAt(qsizetype column, const Reader &read,
                                const CharAdvances &advances) const
{
    if (m_chunks.empty() || laidOutWhole())
        return 0;
    return cutBefore(std::clamp<qsizetype>(column, 0, m_length), true, read, advances);
}

qsizetype LineGeometry::cutBefore(qsizetype at, bool islands, const Reader &read,
                                  const CharAdvances &advances) const
{
    while (at > 0) {
        // Back to a cluster's start that no character before it changes.
        if (!sureAt(at, read, advances)) {
            --at;
            continue;
        }
        Span part{-1, -1};
        if (islands && m_bidi > 0 && islandAround(at, part, read, advances) && part.from < at) {
            at = part.from;
            continue;
        }
        part = {-1, -1};
        if (mayRun(at))
            logicalX(at, read, advances, &part);
        if (part.from >= 0 && part.from < at) {
            at = part.from;
            continue;
        }
        // A layout cuts its items every so many units, which parts a surrogate pair the cut falls
        // in: near pairs, a part begins where an item of the line does.
        if (pairsNear(at)) {
            const qsizetype item = itemAt(at, read, advances);
            if (item < at) {
                at = item;
                continue;
            }
        }
        if (cleanStart(at, read, advances))
            return at;
        // Back to the letter that gives the script.
        const qsizetype from = std::max<qsizetype>(0, at - 256);
        const QStringView text = read(from, at);
        qsizetype i = text.size() - 1;
        while (i >= 0 && !(LineWalk::kindAt(text, i, advances).flags & CharAdvances::Setter))
            --i;
        at = i < 0 ? from : from + i - (QChar::isLowSurrogate(text[i].unicode()) && i > 0);
    }
    return 0;
}

qsizetype LineGeometry::endAt(qsizetype column, const Reader &read,
                              const CharAdvances &advances) const
{
    if (m_chunks.empty() || laidOutWhole())
        return m_length;
    qsizetype at = std::clamp<qsizetype>(column, 0, m_length);
    while (at < m_length) {
        if (!boundaryAt(at, read, advances))
            at = clusterEdge(at, true, read, advances);
        if (at < m_length && inPair(at, read))
            ++at;
        // Nor at an island's end: a layout puts the end of a line that ends with an island at
        // the island's left, not after it.
        Span part{-1, -1};
        if (m_bidi > 0 && islandAround(at, part, read, advances) && part.from < at &&
            at <= part.to) {
            at = at < part.to ? part.to : clusterEdge(at + 1, true, read, advances);
            continue;
        }
        part = {-1, -1};
        if (mayRun(at))
            logicalX(at, read, advances, &part);
        if (part.from >= 0 && part.from < at && at < part.to) {
            at = part.to;
            continue;
        }
        return at;
    }
    return m_length;
}

qsizetype LineGeometry::itemAt(qsizetype column, const Reader &read,
                               const CharAdvances &advances) const
{
    const Found found = chunkAt(column);
    LineWalk walk(read, advances, m_length, found.start, m_chunks[found.chunk].entry,
                  found.start - m_chunks[found.chunk].phase, column - found.start + 2);
    walk.run([&](qsizetype at, qsizetype length, LineWalk::Step, qint64) {
        return at + length < column;
    });
    // A letter of another script begins an item of its own.
    if (walk.column() == column && column < m_length) {
        const CharAdvances::Kind kind =
            LineWalk::kindAt(read(column, std::min(m_length, column + 2)), 0, advances);
        if ((kind.flags & CharAdvances::Setter) && kind.script != walk.script())
            return column;
    }
    const qsizetype start = walk.itemStart();
    return start + (column - start) / LineWalk::ItemLength * LineWalk::ItemLength;
}

bool LineGeometry::pairsNear(qsizetype column) const
{
    Found found = chunkAt(column);
    for (std::size_t k = found.chunk;
         k < m_chunks.size() && found.start < column + LineWalk::ItemLength; ++k) {
        if (m_chunks[k].seen & LineWalk::Pair)
            return true;
        found.start += m_chunks[k].length;
    }
    return false;
}

bool LineGeometry::mayRun(qsizetype column) const
{
    const Chunk &chunk = m_chunks[chunkAt(column).chunk];
    return (chunk.seen & CharAdvances::Shaped) || CharAdvances::isShaped(chunk.entry);
}
