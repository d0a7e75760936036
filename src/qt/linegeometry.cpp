/*
 * Measures where the columns of a long line lie, in 1/64 pixel, without laying out the whole line.
 * The line is cut into chunks of about ChunkSize columns, and each is walked with LineWalk from
 * the script and item phase the chunk before it left. Each chunk is summed up as a Shift, and a
 * segment tree over the chunks composes these shifts, so chunkAt, chunkAtX, chunkStart and width
 * descend from the root. reset measures every chunk, while replace remeasures only what an edit
 * touches, through splice and remeasure. Both keep counts of chunks with explicit marks or
 * right-to-left characters, and note the line's direction.
 */
#include "qt/linegeometry.h"

#include "qt/linewalk.h"

#include <QTextLayout>

#include <algorithm>

namespace {
// A chunk whose seen flags hold either of these has a letter or mark of a script of its own, which
// leadScript looks for.
constexpr quint16 OwnScript = CharAdvances::Setter | CharAdvances::LeadMark;
constexpr quint16 Strong = CharAdvances::StrongLtr | CharAdvances::StrongRtl;
// Number counts with StrongRtl, because an Arabic number runs right to left even among
// left-to-right text.
constexpr quint16 RightToLeft = CharAdvances::StrongRtl | CharAdvances::Number;

} // namespace

// A Shift without a tab adds head to x. With a tab, head is the x before its first tab and tail is
// the x after its last tab's stop, counted from that stop. Example: {100, 30, tab} then {20, 0, no
// tab} composes to {100, 50, tab}.
LineGeometry::Shift LineGeometry::compose(const Shift &first, const Shift &second) const
{
    if (!first.tab)
        return {first.head + second.head, second.tail, second.tab};
    if (!second.tab)
        return {first.head, first.tail + second.head, true};
    // The first tab's stop is a multiple of the distance: the stops after it lie as from 0.
    return {first.head, tabStop(first.tail + second.head) + second.tail, true};
}

LineGeometry::Chunk LineGeometry::measureChunk(qsizetype from, qsizetype end, quint8 entry,
                                               qint32 phase, const Reader &read,
                                               const CharAdvances &advances) const
{
    end = std::min(end, m_length);
    LineWalk walk(read, advances, m_length, from, entry, from - phase, end - from + 1);
    Shift shift;
    qint64 x = 0;
    // The walk ends at the first step reaching end, so a chunk may run past end to finish that
    // step; its length is taken from where the walk stopped.
    walk.run([&](qsizetype column, qsizetype length, LineWalk::Step step, qint64 width) {
        if (step != LineWalk::Tab) {
            x += width;
        } else if (!shift.tab) {
            shift.tab = true;
            shift.head = x;
            x = 0;
        } else {
            // Later tabs are counted from the first stop, a multiple of the distance. Example:
            // with distance 512 and x 100 after that stop, the next stop is 512 here, and the same
            // stop in the line.
            x = tabStop(x);
        }
        return column + length < end;
    });
    (shift.tab ? shift.tail : shift.head) = x;
    Chunk chunk;
    chunk.length = walk.column() - from;
    chunk.shift = shift;
    chunk.entry = entry;
    chunk.exit = walk.script();
    chunk.seen = walk.seen();
    chunk.phase = phase;
    // The walk began a new layout item inside this chunk, so its exit phase does not depend on the
    // phase it started with.
    chunk.resets = walk.itemStart() > from - phase;
    // The offset within the current item of ItemLength columns, which the next chunk starts from.
    chunk.exitPhase = qint32((walk.column() - walk.itemStart()) % LineWalk::ItemLength);
    return chunk;
}

quint8 LineGeometry::leadScript(const Reader &read, const CharAdvances &advances) const
{
    // The text before the first letter of a script of its own is laid out in that script.
    qsizetype from = 0;
    std::size_t k = 0;
    // During reset the chunks are cleared, so the whole line is searched; otherwise only the first
    // chunk whose seen flags hold such a character is walked.
    for (; k < m_chunks.size() && !(m_chunks[k].seen & OwnScript); ++k)
        from += m_chunks[k].length;
    // When chunks exist and none saw one, the answer is Common at once, without walking.
    if (!m_chunks.empty() && k == m_chunks.size())
        return QChar::Script_Common;
    const qsizetype to = m_chunks.empty() ? m_length : from + m_chunks[k].length;
    CharAdvances::Kind kind;
    return LineWalk::firstWith(OwnScript, from, to, read, advances, kind) < 0
               ? quint8(QChar::Script_Common)
               : kind.script;
}

void LineGeometry::noteLine(const Reader &read, const CharAdvances &advances)
{
    // A line whose first strong character is right to left is laid out right to left.
    qsizetype from = 0;
    std::size_t k = 0;
    for (; k < m_chunks.size() && !(m_chunks[k].seen & Strong); ++k)
        from += m_chunks[k].length;
    m_rightToLeft = false;
    CharAdvances::Kind kind;
    // When no chunk holds a strong character, m_rightToLeft stays false.
    if (k < m_chunks.size() &&
        LineWalk::firstWith(Strong, from, from + m_chunks[k].length, read, advances, kind) >= 0)
        m_rightToLeft = kind.flags & CharAdvances::StrongRtl;
}

void LineGeometry::reset(qsizetype length, const Reader &read, const CharAdvances &advances)
{
    m_tab = advances.tabDistance();
    m_length = length;
    m_chunks.clear();
    m_explicit = m_bidi = 0;
    ++m_generation;
    // m_chunks is empty here, so leadScript walks the whole line.
    quint8 entry = leadScript(read, advances);
    qint32 phase = 0;
    for (qsizetype at = 0; at < length;) {
        // The cursor advances by the chunk's own length, which may exceed ChunkSize.
        m_chunks.push_back(measureChunk(at, at + ChunkSize, entry, phase, read, advances));
        const Chunk &chunk = m_chunks.back();
        at += chunk.length;
        entry = chunk.exit;
        phase = chunk.exitPhase;
        // These count chunks, not characters, and splice keeps them in step.
        m_explicit += (chunk.seen & CharAdvances::Explicit) != 0;
        m_bidi += (chunk.seen & RightToLeft) != 0;
    }
    build();
    noteLine(read, advances);
}

void LineGeometry::replace(qsizetype column, qsizetype removed, qsizetype inserted,
                           const Reader &read, const CharAdvances &advances)
{
    // With no chunks there is no tree to search, so the line is measured whole.
    if (m_chunks.empty()) {
        reset(m_length + inserted - removed, read, advances);
        return;
    }
    ++m_generation;
    // The chunk holding the character before the edit is measured again (where a chunk ends
    // depends on what follows it), through the chunk holding the last character removed.
    const Found first = chunkAt(std::max<qsizetype>(0, column - 1));
    // Example: column 5 with 3 removed spans the chunks holding columns 4 and 7; with nothing
    // removed, only the chunk holding column 4 is remeasured.
    const Found last = removed > 0 ? chunkAt(column + removed - 1) : first;
    // end is in the columns from before the edit, so it is shifted by inserted - removed.
    const qsizetype end = last.start + m_chunks[last.chunk].length;
    m_length += inserted - removed;
    remeasure(first.chunk, first.start, end + inserted - removed, last.chunk + 1, read, advances);
    // An edit may have changed the script the line's first characters are laid out in.
    const quint8 lead = leadScript(read, advances);
    if (!m_chunks.empty() && lead != m_chunks.front().entry) {
        m_chunks.front().entry = lead;
        // Only the first chunk is named here; splice goes on into the chunks after it until one
        // starts in the script it was measured in.
        remeasure(0, 0, m_chunks.front().length, 1, read, advances);
    }
    noteLine(read, advances);
}

void LineGeometry::remeasure(std::size_t first, qsizetype from, qsizetype end, std::size_t next,
                             const Reader &read, const CharAdvances &advances)
{
    for (;;) {
        auto [after, phase] = splice(first, from, end, next, read, advances);
        // The chunks after it whose place in a layout's item moved keep their measure when that
        // does not change it (they hold no surrogate pair): only the place is carried on.
        std::size_t k = after;
        for (; k < m_chunks.size() && m_chunks[k].phase != phase &&
               !(m_chunks[k].seen & LineWalk::Pair);
             ++k) {
            Chunk &chunk = m_chunks[k];
            chunk.phase = phase;
            // A chunk that starts a new item inside itself ends at the same phase whatever it
            // began with.
            if (!chunk.resets)
                chunk.exitPhase = qint32((phase + chunk.length) % LineWalk::ItemLength);
            phase = chunk.exitPhase;
        }
        // A chunk at k whose phase still differs holds a surrogate pair, and its measure may
        // change with the phase, so it is remeasured in the next round.
        if (k == m_chunks.size() || m_chunks[k].phase == phase)
            return;
        m_chunks[k].phase = phase;
        first = k;
        from = chunkStart(k);
        end = from + m_chunks[k].length;
        next = k + 1;
    }
}

std::pair<std::size_t, qint32> LineGeometry::splice(std::size_t first, qsizetype from,
                                                    qsizetype end, std::size_t next,
                                                    const Reader &read,
                                                    const CharAdvances &advances)
{
    std::vector<Chunk> made;
    quint8 state = m_chunks[first].entry;
    qint32 phase = m_chunks[first].phase;
    std::size_t j = next;   // the first old chunk not taken in
    qsizetype jStart = end; // where it starts now
    auto takeIn = [&] {
        // end widens to cover the chunk taken in, so that chunk is measured again.
        end = std::max(end, jStart + m_chunks[j].length);
        jStart += m_chunks[j].length;
        ++j;
    };
    for (qsizetype at = from;;) {
        while (j < m_chunks.size() && jStart < at)
            takeIn(); // the measure went on into it
        // Past the edit: done where an old chunk starts in the script it was measured in.
        if (at >= m_length ||
            (at >= end && (j == m_chunks.size() || (at == jStart && state == m_chunks[j].entry))))
            break;
        // Past the edit, or a small rest: measured with the chunk after it.
        if (at >= end || (end - at < ChunkSize / 4 && j < m_chunks.size())) {
            takeIn();
            continue;
        }
        // Example: a rest of 1.5 ChunkSize becomes one chunk; 3 ChunkSize gives one of ChunkSize,
        // then 2 ChunkSize as one.
        const qsizetype target = end - at <= 2 * ChunkSize ? end : at + ChunkSize;
        made.push_back(measureChunk(at, target, state, phase, read, advances));
        at += made.back().length;
        state = made.back().exit;
        phase = made.back().exitPhase;
    }
    // The counts of the old chunks first through j - 1 are taken off, then those of the new chunks
    // are added.
    for (std::size_t k = first; k < j; ++k) {
        m_explicit -= (m_chunks[k].seen & CharAdvances::Explicit) != 0;
        m_bidi -= (m_chunks[k].seen & RightToLeft) != 0;
    }
    for (const Chunk &chunk : made) {
        m_explicit += (chunk.seen & CharAdvances::Explicit) != 0;
        m_bidi += (chunk.seen & RightToLeft) != 0;
    }
    // With the same number of chunks, only the replaced leaves and their paths to the root are
    // recomposed; otherwise the tree is rebuilt.
    if (made.size() == j - first) {
        std::copy(made.begin(), made.end(), m_chunks.begin() + qsizetype(first));
        update(first, j);
    } else {
        m_chunks.erase(m_chunks.begin() + qsizetype(first), m_chunks.begin() + qsizetype(j));
        m_chunks.insert(m_chunks.begin() + qsizetype(first), made.begin(), made.end());
        build();
    }
    return {first + made.size(), phase};
}

qsizetype LineGeometry::chunkStart(std::size_t chunk) const
{
    qsizetype start = 0;
    std::size_t v = 1;
    // span is the number of leaves under v, and the lengths of the left subtrees passed add up to
    // the chunk's start.
    for (std::size_t low = 0, span = m_leaves; v < m_leaves;) {
        span /= 2;
        if (chunk < low + span) {
            v = 2 * v;
        } else {
            start += m_tree[2 * v].length;
            low += span;
            v = 2 * v + 1;
        }
    }
    return start;
}

void LineGeometry::build()
{
    // The tree gets the least power of two at or above the chunk count, and 1 for none; padding
    // leaves stay default Nodes with zero length.
    m_leaves = 1;
    while (m_leaves < m_chunks.size())
        m_leaves *= 2;
    m_tree.assign(2 * m_leaves, Node());
    for (std::size_t k = 0; k < m_chunks.size(); ++k)
        m_tree[m_leaves + k] = {m_chunks[k].length, m_chunks[k].shift};
    // v is unsigned, so the loop stops at 0; with one leaf it does not run, and the root is that
    // leaf. Example: three chunks give leaves 4 to 7, with 7 as padding.
    for (std::size_t v = m_leaves - 1; v >= 1; --v)
        m_tree[v] = {m_tree[2 * v].length + m_tree[2 * v + 1].length,
                     compose(m_tree[2 * v].shift, m_tree[2 * v + 1].shift)};
}

void LineGeometry::update(std::size_t from, std::size_t to)
{
    for (std::size_t k = from; k < to; ++k) {
        std::size_t v = m_leaves + k;
        m_tree[v] = {m_chunks[k].length, m_chunks[k].shift};
        // Each changed leaf recomposes its ancestors, one per level up to the root.
        for (v /= 2; v >= 1; v /= 2)
            m_tree[v] = {m_tree[2 * v].length + m_tree[2 * v + 1].length,
                         compose(m_tree[2 * v].shift, m_tree[2 * v + 1].shift)};
    }
}

LineGeometry::Found LineGeometry::chunkAt(qsizetype column) const
{
    // The last chunk for the line's end.
    column = std::clamp<qsizetype>(column, 0, m_tree[1].length - 1);
    Found found{0, 0, 0};
    std::size_t v = 1;
    while (v < m_leaves) {
        const Node &left = m_tree[2 * v];
        if (column < found.start + left.length) {
            v = 2 * v;
        } else {
            found.start += left.length;
            // found.x is the x at the chunk's start, composed from the left shifts passed,
            // starting from 0.
            found.x = apply(left.shift, found.x);
            v = 2 * v + 1;
        }
    }
    found.chunk = v - m_leaves;
    return found;
}

LineGeometry::Found LineGeometry::chunkAtX(qint64 x) const
{
    // The first chunk whose end lies past x; the last one when none does.
    Found found{0, 0, 0};
    std::size_t v = 1;
    while (v < m_leaves) {
        const Node &left = m_tree[2 * v];
        const qint64 after = apply(left.shift, found.x);
        // An empty right subtree holds only padding, so the descent goes left, and an x past the
        // line's end finds the last real chunk.
        if (after > x || m_tree[2 * v + 1].length == 0) {
            v = 2 * v;
        } else {
            found.start += left.length;
            found.x = after;
            v = 2 * v + 1;
        }
    }
    found.chunk = v - m_leaves;
    return found;
}

qint64 LineGeometry::width(const CharAdvances &) const
{
    // The root's shift, applied from 0, is the x at the line's end.
    return m_chunks.empty() ? 0 : apply(m_tree[1].shift, 0);
}
