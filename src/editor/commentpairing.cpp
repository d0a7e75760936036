/*
 * Keeps the comment pairing together with a dictionary of the free pairs' texts. reset pairs every
 * marker afresh, counts how many spans each pair took and records the free pairs under a key made
 * from their text and length. update either follows an edit in place through an After view and
 * commits it, or resets and compares the old spans, shifted by the edit, with the new ones. The
 * key can be extended one character at a time, so findCandidates tries every "-->" after a "<!--"
 * without rereading the text from that "<!--".
 */
#include "editor/commentpairing.h"

#include "editor/commentpairing_after.h"

#include <algorithm>

namespace editor {

namespace {

// A hash of a text that can be extended by a character at a time.
quint64 extended(quint64 hash, char16_t c)
{
    return (hash + c + 1) * 0xFF51AFD7ED558CCDull;
}

quint64 keyOf(quint64 hash, qsizetype length)
{
    // Mixing in the length keeps texts of different lengths apart; findCandidates builds the same
    // key from a hash extended in place, so both forms must stay equal for dictionary lookups to
    // hit.
    return hash ^ (quint64(length) * 0xC4CEB9FE1A85EC53ull);
}

quint64 keyOf(QStringView text)
{
    quint64 hash = 0;
    for (QChar c : text)
        hash = extended(hash, c.unicode());
    return keyOf(hash, text.size());
}

} // namespace

void CommentPairing::reset(QStringView text)
{
    m_size = text.size();
    m_markers = findCommentMarkers(text);
    rebuildPairs();
    m_spans = pairCommentMarkers(text, m_markers, &m_owners);
    // After reads the markers, pairs and spans, so it is made only once all three are in place;
    // made without an edit it reads them unchanged.
    const After pairs(*this);
    m_lastInvalid = -1;
    for (int k = 0; k < pairs.pairCount(); ++k)
        if (!pairs.valid(k))
            m_lastInvalid = k;
    m_taken.clear();
    for (int owner : m_owners)
        ++m_taken[owner];
    markFree(text);
}

void CommentPairing::rebuildPairs()
{
    m_opens.clear();
    m_closes.clear();
    // Pair k is the k-th entry of each list, so both stay in marker order; the lists may differ in
    // length, and pairCount takes the shorter.
    for (int i = 0; i < m_markers.size(); ++i)
        (m_markers.opens[std::size_t(i)] ? m_opens : m_closes).push_back(i);
}

std::size_t CommentPairing::spanAfter(qsizetype position) const
{
    // Taken spans are in text order and do not overlap, so their ends rise too; a span ending
    // exactly at `position` does not count.
    return std::size_t(
        std::partition_point(m_spans.begin(), m_spans.end(),
                             [&](const TextSpan &s) { return s.start + s.length <= position; }) -
        m_spans.begin());
}

CommentPairing::FreeText CommentPairing::freeText(QStringView text, int pair, qsizetype start,
                                                  qsizetype end)
{
    return {pair, keyOf(text.sliced(start, end - start)), end - start};
}

void CommentPairing::addFree(const FreeText &free)
{
    // m_lengths is a multiset, so two free texts of one length both count for longestFree.
    m_free[free.pair] = {free.key, free.length};
    m_dictionary[free.key].insert(free.pair);
    m_lengths.insert(free.length);
}

void CommentPairing::removeFree(int pair)
{
    const auto it = m_free.find(pair);
    if (it == m_free.end())
        return;
    const auto [key, length] = it->second;
    auto entry = m_dictionary.find(key);
    entry->second.erase(pair);
    if (entry->second.empty())
        m_dictionary.erase(entry);
    // Erasing the found iterator removes a single length; erase(length) would drop every free text
    // of that length.
    m_lengths.erase(m_lengths.find(length));
    m_free.erase(it);
}

void CommentPairing::markFree(QStringView text)
{
    m_free.clear();
    m_dictionary.clear();
    m_lengths.clear();
    m_kept = true;
    const After pairs(*this);
    // The free texts are read once; where they would take much longer to read than the text, the
    // pairing is not kept.
    qsizetype read = 0;
    std::size_t next = 0; // the first span at or after the pair's "<!--"
    for (int k = 0; k < pairs.pairCount(); ++k) {
        if (!pairs.valid(k))
            continue;
        const qsizetype open = pairs.openAt(k);
        const qsizetype end = pairs.closeAt(k) + 3;
        // Pairs come in rising "<!--" order, so `next` only moves forward and the spans are swept
        // once.
        while (next < m_spans.size() && m_spans[next].start < open)
            ++next;
        if (witnessed(pairs, k, next))
            continue;
        read += end - open;
        // For a 1000-character text with readCharacters 262144, reading stops once the free texts
        // sum past 266144 characters; m_kept is then false and update pairs anew.
        if (read > 4 * text.size() + m_limits.readCharacters) {
            m_kept = false;
            return;
        }
        addFree(freeText(text, k, open, end));
    }
}

bool CommentPairing::witnessed(const After &after, int pair, std::optional<std::size_t> first) const
{
    const qsizetype end = after.closeAt(pair) + 3;
    // Only a span of an earlier pair counts; the first span ending past the pair's end means no
    // later one lies inside. After witnessLooks spans the search gives up and returns false.
    std::size_t j = first ? *first : after.spanFrom(after.openAt(pair));
    for (std::size_t looked = 0; j < after.spanCount() && looked < m_limits.witnessLooks;
         ++j, ++looked) {
        const TextSpan span = after.span(j);
        if (span.start + span.length > end)
            return false;
        if (after.owner(j) < pair)
            return true;
    }
    return false;
}

qsizetype CommentPairing::firstDifference(const std::vector<TextSpan> &was,
                                          const std::vector<TextSpan> &now, qsizetype none)
{
    // Example: was {(10,5),(30,4)} and now {(10,5)} gives 30.
    for (std::size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
        if (i >= was.size())
            return now[i].start;
        if (i >= now.size())
            return was[i].start;
        if (was[i] != now[i])
            return std::min(was[i].start, now[i].start);
    }
    return none;
}

bool CommentPairing::findCandidates(QStringView text, const After &after, qsizetype from,
                                    qsizetype to, qsizetype past, qsizetype limit,
                                    qsizetype &budget, std::vector<Candidate> &out)
{
    const qsizetype longest = after.longestFree();
    if (longest == 0)
        return true;
    const std::size_t markers = after.markerCount();
    for (std::size_t i = after.markerFrom(std::max<qsizetype>(0, from));
         i < markers && after.at(i) < to; ++i) {
        if (!after.opens(i))
            continue;
        const qsizetype start = after.at(i);
        // No free text is longer than `longest`, so no "-->" beyond start + longest can end one.
        const qsizetype reach = std::min({limit, start + longest, text.size()});
        quint64 hash = 0;
        qsizetype read = start;
        // The hash grows from `start` across successive "-->" ends, so each character is read once
        // per "<!--"; `budget` is charged only for the characters newly read.
        for (std::size_t j = i + 1; j < markers && after.at(j) + 3 <= reach; ++j) {
            const qsizetype end = after.at(j) + 3;
            if (after.opens(j) || end <= past || after.at(j) < start + 2)
                continue;
            budget -= end - read;
            if (budget < 0)
                return false;
            for (; read < end; ++read)
                hash = extended(hash, text[read].unicode());
            const qsizetype length = end - start;
            // The key only narrows the lookup; freePairOf compares the characters themselves.
            const int pair = after.freePairOf(text, start, length, keyOf(hash, length));
            if (pair >= 0)
                out.push_back({pair, start, length});
        }
    }
    return true;
}

qsizetype CommentPairing::update(QStringView text, const Edit &edit)
{
    m_outcome = Outcome::Anew;
    // Example: a 100-character text with 5 removed and 2 inserted must now be 97 characters long.
    if (m_size >= 0 && m_kept && m_size - edit.removed + edit.inserted == text.size()) {
        After after(*this);
        m_outcome = follow(text, edit, after);
        // Any other outcome leaves the lists untouched, since After only reads them, so the code
        // below still sees the spans as they were.
        if (m_outcome == Outcome::InPlace) {
            m_size = text.size();
            return commit(after);
        }
    }
    // Made anew: the spans, as they were before the edit, are compared with those now, moved as
    // the edit moved their text.
    std::vector<TextSpan> before = std::move(m_spans);
    const bool known = m_size >= 0;
    reset(text);
    // Without an earlier pairing there is nothing to compare, and 0 means everything may differ.
    if (!known)
        return 0;
    const qsizetype delta = edit.inserted - edit.removed;
    const qsizetype editEnd = edit.start + edit.removed;
    // Example: at 10, removing 4 and inserting 1 (delta -3): a span at 20 moves to 17; a span at 5
    // of length 8 becomes length 5; a span at 2 of length 3 stays.
    for (TextSpan &was : before) {
        if (was.start >= editEnd)
            was.start += delta;
        else if (was.start + was.length > edit.start)
            was.length += delta;
        was.start = std::min(was.start, text.size());
    }
    return firstDifference(before, m_spans, text.size());
}

} // namespace editor
