#pragma once

#include "qt/charadvances.h"

#include <functional>
#include <memory>
#include <vector>

class QTextLayout;

// The places along one line, in 1/64 pixel from its start: those a text layout of the whole line
// gives, as a plain-text view lays it out (no wrapping, the view's font and tab stops), found
// without laying the line out wherever a sum of advances gives them.
//
// The line is kept in chunks of about ChunkSize characters, so that an edit measures again only
// what it touched, under a tree that finds the chunk of a column or a place in logarithmic time.
// Each chunk keeps what it does to a place: a chunk without a tab moves it on by its width; one
// with a tab moves it on to the tab's stop and from there by a fixed amount, as tab stops lie at
// multiples of one distance. The sums are logical: text laid out right to left among left-to-right
// text (an island, from the last left-to-right letter before it to the next one) takes as much
// room as the sum, and only the places inside it come from a layout of the island. A line laid out
// right to left, or holding explicit direction marks, has its places from a layout of the whole.
//
// The line's text is read through a Reader: columns [from, to) of the line as they stand now; a
// view read stays valid only until the next read.
class LineGeometry
{
public:
    static constexpr qsizetype ChunkSize = 1024;
    using Reader = std::function<QStringView(qsizetype from, qsizetype to)>;

    // Measures a line of `length` characters.
    void reset(qsizetype length, const Reader &read, const CharAdvances &advances);
    // After `removed` characters at `column` became `inserted` ones (the line read as it is now):
    // equal to a measure of the whole line anew.
    void replace(qsizetype column, qsizetype removed, qsizetype inserted, const Reader &read,
                 const CharAdvances &advances);

    qsizetype length() const { return m_length; }
    qint64 width(const CharAdvances &advances) const;
    // Where the caret before `column` stands (0..length()): a column inside a grapheme cluster (a
    // letter and its marks, a surrogate pair, an emoji sequence) stands after the cluster, as a
    // text layout puts a caret there.
    qint64 xAt(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    // The column of the character the place x falls on (length() past the line's end), the
    // start of its grapheme cluster.
    qsizetype columnAt(qint64 x, const Reader &read, const CharAdvances &advances) const;

    // Where a part of the line may begin and end so that a layout of that part alone puts its
    // columns where the whole line puts them (at xAt of its start): the nearest such column at or
    // before `column`, and at or after it. No cut falls inside a grapheme cluster, a run of a
    // shaped script or a right-to-left island, nor before characters whose font depends on the
    // script before them; a line laid out whole is cut only at its ends.
    qsizetype startAt(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    qsizetype endAt(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    // The columns of such a part that cover the places [left, right).
    std::pair<qsizetype, qsizetype> partOver(qint64 left, qint64 right, const Reader &read,
                                             const CharAdvances &advances) const;
    // Where each tab of the columns [from, to) takes the text after it (1/64 pixel from the
    // line's start), `from` being a start as above.
    QList<qint64> tabStops(qsizetype from, qsizetype to, const Reader &read,
                           const CharAdvances &advances) const;
    // Whether the places come from a layout of the whole line (see above).
    bool laidOutWhole() const { return m_explicit > 0 || m_rightToLeft; }

private:
    // What a part of the line does to a place.
    struct Shift
    {
        qint64 head = 0; // the width before the first tab (all of it without a tab)
        qint64 tail = 0; // from the first tab's stop to the end
        bool tab = false;
    };
    struct Chunk
    {
        qsizetype length = 0;
        Shift shift;
        quint16 seen = 0; // CharAdvances flags of its characters (and LineWalk::Pair)
        quint8 entry = 0; // the script of the text before it, as fonts are chosen for it
        quint8 exit = 0;  // the same after it
        // How far its start, and its end, lie from where a text layout's item began (modulo the
        // item length), and whether an item begins inside it.
        qint32 phase = 0;
        qint32 exitPhase = 0;
        bool resets = false;
    };
    struct Node
    {
        qsizetype length = 0;
        Shift shift;
    };
    struct Found
    {
        std::size_t chunk;
        qsizetype start;
        qint64 x;
    };
    // A part of the line laid out alone (after `offset` units of context), kept for the next
    // question about the same part: places and columns from the part's start.
    struct LaidOut
    {
        LaidOut() = default;
        LaidOut(const LaidOut &) {}
        LaidOut &operator=(const LaidOut &) { return *this; }
        qint64 xAt(qsizetype column) const;
        qsizetype columnAt(qint64 x) const;
        qsizetype from = -1;
        qsizetype to = -1;
        quint64 generation = 0;
        std::shared_ptr<QTextLayout> layout;
        int offset = 0;
        qint64 x = 0; // the place of the part's start in the layout
    };
    struct Span
    {
        qsizetype from;
        qsizetype to;
    };

    qint64 apply(const Shift &shift, qint64 x) const
    {
        return shift.tab ? tabStop(x + shift.head) + shift.tail : x + shift.head;
    }
    qint64 tabStop(qint64 x) const { return CharAdvances::tabStop(x, m_tab); }
    Shift compose(const Shift &first, const Shift &second) const;

    // Measuring (linegeometry.cpp).
    Chunk measureChunk(qsizetype from, qsizetype end, quint8 entry, qint32 phase,
                       const Reader &read, const CharAdvances &advances) const;
    // Measures [from, end) (going on past it where no chunk may end) and the chunks after it
    // until one stands as measured before; chunks [first, next) are replaced.
    void remeasure(std::size_t first, qsizetype from, qsizetype end, std::size_t next,
                   const Reader &read, const CharAdvances &advances);
    // One round of it: the index after the chunks made, and the place in an item after them.
    std::pair<std::size_t, qint32> splice(std::size_t first, qsizetype from, qsizetype end,
                                          std::size_t next, const Reader &read,
                                          const CharAdvances &advances);
    quint8 leadScript(const Reader &read, const CharAdvances &advances) const;
    void noteLine(const Reader &read, const CharAdvances &advances);
    void build();
    void update(std::size_t from, std::size_t to);
    qsizetype chunkStart(std::size_t chunk) const;
    Found chunkAt(qsizetype column) const;
    Found chunkAtX(qint64 x) const;

    // Places (linegeometry_places.cpp): the sum of what lies before the column (and the shaped
    // run it falls inside); the script of the text before it.
    qint64 logicalX(qsizetype column, const Reader &read, const CharAdvances &advances,
                    Span *piece = nullptr) const;
    quint8 scriptBefore(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    // A run of a shaped script laid out alone after the letter of its script it does not begin
    // with (after a tab); an island or the whole line as it is.
    const LaidOut &laidOut(Span span, bool run, const Reader &read,
                           const CharAdvances &advances) const;

    // Cuts (linegeometry_cuts.cpp). Whether a grapheme cluster ends at the column; whether one
    // surely does whatever stands before; the cluster's edge before or after it.
    bool boundaryAt(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    bool sureAt(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    qsizetype clusterEdge(qsizetype column, bool forward, const Reader &read,
                          const CharAdvances &advances) const;
    // The stretch between the left-to-right letters around the column; whether it is an island.
    bool islandAround(qsizetype column, Span &island, const Reader &read,
                      const CharAdvances &advances) const;
    // Whether text laid out from the column takes the script it has in the line.
    bool cleanStart(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    // Where the text layout item holding the column begins; whether surrogate pairs lie near.
    qsizetype itemAt(qsizetype column, const Reader &read, const CharAdvances &advances) const;
    bool pairsNear(qsizetype column) const;
    // Whether the chunk of the column may hold a run of a shaped script.
    bool mayRun(qsizetype column) const;
    // The nearest start at or before `at` (outside islands too when `islands`).
    qsizetype cutBefore(qsizetype at, bool islands, const Reader &read,
                        const CharAdvances &advances) const;

    std::vector<Chunk> m_chunks;
    std::vector<Node> m_tree; // from 1, the root; the chunks are the leaves from m_leaves on
    std::size_t m_leaves = 0;
    qsizetype m_length = 0;
    qint64 m_tab = 80 * 64;
    int m_explicit = 0; // chunks holding explicit direction marks
    int m_bidi = 0;     // chunks holding right-to-left text or Arabic numbers
    bool m_rightToLeft = false;
    quint64 m_generation = 0;
    mutable LaidOut m_laidOut;
};
