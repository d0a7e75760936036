#pragma once

#include "editor/commentpairing.h"

namespace editor {

// The pairing as an edit followed in place leaves it, read through the lists kept from before the
// edit, which stay as they are until the update commits: the markers the edit went through give
// way to those its text makes (the pairs from the first one that changed are made again), the
// spans that held edited text are gone, everything behind the edit has moved with its text, and
// the free texts whose text changed are replaced by those found free now. Made without an edit,
// it reads the lists as they are.
class CommentPairing::After
{
public:
    explicit After(const CommentPairing &pairing);

    // The markers, in text order.
    std::size_t markerCount() const
    {
        return m_pairing.m_markers.at.size() - (m_a1 - m_a0) + m_madeAt.size();
    }
    qsizetype at(std::size_t i) const
    {
        if (i < m_a0)
            return m_pairing.m_markers.at[i];
        if (i - m_a0 < m_madeAt.size())
            return m_madeAt[i - m_a0];
        return m_pairing.m_markers.at[i - m_madeAt.size() + (m_a1 - m_a0)] + m_delta;
    }
    bool opens(std::size_t i) const
    {
        if (i < m_a0)
            return m_pairing.m_markers.opens[i];
        if (i - m_a0 < m_madeAt.size())
            return m_madeOpen[i - m_a0];
        return m_pairing.m_markers.opens[i - m_madeAt.size() + (m_a1 - m_a0)];
    }
    // The first marker at or after `position`.
    std::size_t markerFrom(qsizetype position) const;

    // Pair k: the k-th "<!--" with the k-th "-->".
    int pairCount() const { return int(std::min(m_opens->size(), m_closes->size())); }
    qsizetype openAt(int pair) const { return at(std::size_t((*m_opens)[std::size_t(pair)])); }
    qsizetype closeAt(int pair) const { return at(std::size_t((*m_closes)[std::size_t(pair)])); }
    bool valid(int pair) const { return closeAt(pair) >= openAt(pair) + 2; }
    // The pairs whose "<!--" / "-->" stands before `position`.
    int opensBefore(qsizetype position) const { return countBefore(*m_opens, position); }
    int closesBefore(qsizetype position) const { return countBefore(*m_closes, position); }

    // The taken spans that the edit left, in text order, and the pair that took each.
    std::size_t spanCount() const { return m_pairing.m_spans.size() - (m_s1 - m_s0); }
    TextSpan span(std::size_t j) const
    {
        if (j < m_s0)
            return m_pairing.m_spans[j];
        const TextSpan &moved = m_pairing.m_spans[j + (m_s1 - m_s0)];
        return {moved.start + m_delta, moved.length};
    }
    int owner(std::size_t j) const { return m_pairing.m_owners[j < m_s0 ? j : j + (m_s1 - m_s0)]; }
    // The first span that starts at or after `position`.
    std::size_t spanFrom(qsizetype position) const;
    // How many spans the pair took that the edit left.
    int takenBy(int pair) const;

    // The smallest free pair whose text is text[start, start + length), or -1.
    int freePairOf(QStringView text, qsizetype start, qsizetype length, quint64 key) const;
    // The length of the longest free text (0 when there is none).
    qsizetype longestFree() const;
    bool wasFree(int pair) const;

    // Set while following the edit. The markers [a0, a1) go, those made come in their place, and
    // those behind move by delta; where markers were made or broken (touched), the pairs from
    // firstMoved on are those of the new markers.
    void followMarkers(std::size_t a0, std::size_t a1, std::vector<qsizetype> madeAt,
                       std::vector<char> madeOpen, qsizetype delta, bool touched);
    // The spans [s0, s1) go, those behind move by delta.
    void followSpans(std::size_t s0, std::size_t s1);

    bool touched = false;
    int firstMoved = 0;
    // The spans the edit went through, each where it may first differ from what the window now
    // takes.
    std::vector<TextSpan> before;
    bool hasLeft = false; // a taken span before the edit, one after it
    bool hasRight = false;
    qsizetype from = 0; // the window [from, to)
    qsizetype to = 0;
    int changedFrom = 0; // the pairs whose text changed
    int changedTo = 0;
    std::vector<int> wasFreeChanged; // those of them that were free, in order
    std::vector<FreeText> nowFree;   // the pairs found free in the window
    int lastInvalid = -1;
    // What the window takes now, and where the spans first differ from those before.
    std::vector<Candidate> chosen;
    qsizetype changed = 0;

private:
    friend class CommentPairing;
    int countBefore(const std::vector<int> &markers, qsizetype position) const;

    const CommentPairing &m_pairing;
    std::size_t m_a0;
    std::size_t m_a1;
    std::vector<qsizetype> m_madeAt;
    std::vector<char> m_madeOpen;
    qsizetype m_delta = 0;
    std::vector<int> m_newOpens;
    std::vector<int> m_newCloses;
    const std::vector<int> *m_opens;
    const std::vector<int> *m_closes;
    std::size_t m_s0;
    std::size_t m_s1;
};

} // namespace editor
