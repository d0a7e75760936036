/*
 * Implements the read-only view used while an edit is followed. Each index of the marker or span
 * list maps to a kept entry before the edit's range, to a made marker, or to a kept entry behind
 * the range shifted by delta, so nothing is copied until commit. The searches split the same way:
 * they search the kept prefix directly, and the kept suffix for position minus delta. freePairOf
 * and longestFree join the kept dictionary with nowFree and hide the pairs listed in
 * wasFreeChanged.
 */
#include "editor/commentpairing_after.h"

#include <algorithm>

namespace editor {

// With m_a0 == m_a1 at the marker count, m_s0 == m_s1 at the span count and no made markers, every
// index maps to the kept lists unchanged.
CommentPairing::After::After(const CommentPairing &pairing)
    : m_pairing(pairing), m_a0(pairing.m_markers.at.size()), m_a1(m_a0), m_opens(&pairing.m_opens),
      m_closes(&pairing.m_closes), m_s0(pairing.m_spans.size()), m_s1(m_s0)
{
    // Copied so that classify can raise it and commit can store it back.
    lastInvalid = pairing.m_lastInvalid;
}

void CommentPairing::After::followMarkers(std::size_t a0, std::size_t a1,
                                          std::vector<qsizetype> madeAt, std::vector<char> madeOpen,
                                          qsizetype delta, bool touchedMarkers)
{
    m_a0 = a0;
    m_a1 = a1;
    m_madeAt = std::move(madeAt);
    m_madeOpen = std::move(madeOpen);
    m_delta = delta;
    touched = touchedMarkers;
    if (!touched)
        return;
    // The marker indices before the edit stay, those made come next, those behind it shift.
    const int shift = int(m_madeAt.size()) - int(a1 - a0);
    // Example: removing markers [5,7) and making three gives shift +1; the made markers are 5, 6
    // and 7, and kept marker 7 becomes 8.
    auto made = [&](const std::vector<int> &kept, std::vector<int> &out, bool open) {
        out.reserve(kept.size() + m_madeAt.size());
        auto it = kept.begin();
        for (; it != kept.end() && *it < int(a0); ++it)
            out.push_back(*it);
        for (std::size_t j = 0; j < m_madeAt.size(); ++j)
            if (bool(m_madeOpen[j]) == open)
                out.push_back(int(a0 + j));
        for (it = std::lower_bound(it, kept.end(), int(a1)); it != kept.end(); ++it)
            out.push_back(*it + shift);
    };
    made(m_pairing.m_opens, m_newOpens, true);
    made(m_pairing.m_closes, m_newCloses, false);
    m_opens = &m_newOpens;
    m_closes = &m_newCloses;
}

void CommentPairing::After::followSpans(std::size_t s0, std::size_t s1)
{
    m_s0 = s0;
    m_s1 = s1;
}

std::size_t CommentPairing::After::markerFrom(qsizetype position) const
{
    const std::vector<qsizetype> &kept = m_pairing.m_markers.at;
    // When the last kept marker before the edit is already at or past `position`, the answer lies
    // in that prefix; otherwise the made markers are tried, then the suffix.
    if (m_a0 > 0 && kept[m_a0 - 1] >= position)
        return std::size_t(
            std::lower_bound(kept.begin(), kept.begin() + qsizetype(m_a0), position) -
            kept.begin());
    for (std::size_t j = 0; j < m_madeAt.size(); ++j)
        if (m_madeAt[j] >= position)
            return m_a0 + j;
    const auto behind = kept.begin() + qsizetype(m_a1);
    // Suffix places are stored as before the edit: with delta +2, position 50 finds the first
    // suffix marker stored at 48 or later.
    return m_a0 + m_madeAt.size() +
           std::size_t(std::lower_bound(behind, kept.end(), position - m_delta) - behind);
}

int CommentPairing::After::countBefore(const std::vector<int> &markers, qsizetype position) const
{
    // Marker indices rise with their places, so at() over them is sorted and a partition point
    // counts those before `position`.
    return int(std::partition_point(markers.begin(), markers.end(),
                                    [&](int i) { return at(std::size_t(i)) < position; }) -
               markers.begin());
}

std::size_t CommentPairing::After::spanFrom(qsizetype position) const
{
    const std::vector<TextSpan> &kept = m_pairing.m_spans;
    auto startsBefore = [](qsizetype at) {
        return [at](const TextSpan &s) { return s.start < at; };
    };
    if (m_s0 > 0 && kept[m_s0 - 1].start >= position)
        return std::size_t(std::partition_point(kept.begin(), kept.begin() + qsizetype(m_s0),
                                                startsBefore(position)) -
                           kept.begin());
    const auto behind = kept.begin() + qsizetype(m_s1);
    return m_s0 +
           std::size_t(std::partition_point(behind, kept.end(), startsBefore(position - m_delta)) -
                       behind);
}

int CommentPairing::After::takenBy(int pair) const
{
    const auto it = m_pairing.m_taken.find(pair);
    if (it == m_pairing.m_taken.end())
        return 0;
    const auto gone = m_pairing.m_owners.begin();
    // Spans in [m_s0, m_s1) are gone after the edit, so the pair's count drops by those of them it
    // owns; m_taken holds only pairs owning at least one span.
    return it->second - int(std::count(gone + qsizetype(m_s0), gone + qsizetype(m_s1), pair));
}

bool CommentPairing::After::wasFree(int pair) const
{
    // wasFreeChanged is ascending, as follow fills it from the ordered map m_free.
    return std::binary_search(wasFreeChanged.begin(), wasFreeChanged.end(), pair);
}

int CommentPairing::After::freePairOf(QStringView text, qsizetype start, qsizetype length,
                                      quint64 key) const
{
    const QStringView place = text.sliced(start, length);
    auto standsHere = [&](int pair) {
        const qsizetype open = openAt(pair);
        // Length and characters are compared at the pair's current "<!--", so keys that merely
        // coincide do not match.
        return closeAt(pair) + 3 - open == length && text.sliced(open, length) == place;
    };
    int found = -1;
    if (const auto entry = m_pairing.m_dictionary.find(key);
        entry != m_pairing.m_dictionary.end()) {
        // The set is ordered, so the first match is the smallest pair; changed pairs are skipped
        // because their stored key no longer fits.
        for (int pair : entry->second) {
            if (!wasFree(pair) && standsHere(pair)) {
                found = pair;
                break;
            }
        }
    }
    for (const FreeText &free : nowFree)
        if (free.key == key && (found < 0 || free.pair < found) && standsHere(free.pair))
            found = free.pair;
    return found;
}

qsizetype CommentPairing::After::longestFree() const
{
    // The longest kept length that is not one of a text that changed.
    std::vector<qsizetype> gone;
    for (int pair : wasFreeChanged)
        gone.push_back(m_pairing.m_free.at(pair).second);
    std::sort(gone.begin(), gone.end(), std::greater<>());
    qsizetype longest = 0;
    auto it = m_pairing.m_lengths.rbegin();
    // Kept lengths are walked from the largest, crossing off removed lengths in the same
    // descending order. Example: lengths {9,9,5} with one 9 removed: the first 9 is crossed off,
    // and the second gives 9.
    for (std::size_t g = 0; it != m_pairing.m_lengths.rend(); ++it, ++g) {
        if (g >= gone.size() || gone[g] != *it) {
            longest = *it;
            break;
        }
    }
    for (const FreeText &free : nowFree)
        longest = std::max(longest, free.length);
    return longest;
}

} // namespace editor
