// An edit followed in place: the markers it made or broke, the spans it touched, the pairs whose
// text it changed, and the places chosen again in the window around it. All of it is worked out
// over the lists as they were before the edit, which change only once it is settled.

#include "editor/commentpairing.h"

#include "editor/commentpairing_after.h"

#include <algorithm>

namespace editor {

namespace {

bool markerAt(QStringView text, qsizetype y, bool open)
{
    const char16_t *p = text.utf16() + y;
    if (open)
        return y + 4 <= text.size() && p[0] == u'<' && p[1] == u'!' && p[2] == u'-' && p[3] == u'-';
    return y + 3 <= text.size() && p[0] == u'-' && p[1] == u'-' && p[2] == u'>';
}

bool overlap(qsizetype start, qsizetype length, const TextSpan &span)
{
    return start < span.start + span.length && span.start < start + length;
}

// list[from, to) becomes put: what follows moves once.
template <typename T>
void splice(std::vector<T> &list, std::size_t from, std::size_t to, const std::vector<T> &put)
{
    const std::size_t kept = to - from;
    const auto at = [&](std::size_t i) { return list.begin() + qsizetype(i); };
    if (put.size() > kept)
        list.insert(at(to), put.size() - kept, T{});
    else if (put.size() < kept)
        list.erase(at(from + put.size()), at(to));
    std::copy(put.begin(), put.end(), at(from));
}

} // namespace

CommentPairing::Outcome CommentPairing::followMarkers(QStringView text, const Edit &edit,
                                                      After &after) const
{
    const qsizetype e = edit.start;
    const std::vector<qsizetype> &at = m_markers.at;
    const std::vector<char> &opens = m_markers.opens;
    auto length = [&](std::size_t j) { return opens[j] ? 4 : 3; };
    // The markers the edit went through (or split) go; those its text makes come.
    std::size_t a0 = std::size_t(std::lower_bound(at.begin(), at.end(), e - 3) - at.begin());
    while (a0 < at.size() && at[a0] + length(a0) <= e)
        ++a0;
    const std::size_t a1 = std::size_t(
        std::lower_bound(at.begin() + qsizetype(a0), at.end(), e + edit.removed) - at.begin());
    std::vector<qsizetype> madeAt;
    std::vector<char> madeOpen;
    for (qsizetype y = std::max<qsizetype>(0, e - 3); y < e + edit.inserted; ++y) {
        if (y + 4 > e && markerAt(text, y, true)) {
            madeAt.push_back(y);
            madeOpen.push_back(1);
        } else if (y + 3 > e && markerAt(text, y, false)) {
            madeAt.push_back(y);
            madeOpen.push_back(0);
        }
    }
    const bool touched = a0 != a1 || !madeAt.empty();
    if (touched) {
        // Pairs whose markers both stand before the edit keep them; from the first other one on,
        // the "<!--" pair with other "-->" than before. That is followed only where each pair
        // behind the edit keeps its "<!--" and gets the same "-->" or a later one: its span then
        // holds the one it had, and with it what showed it to take nothing.
        int moreOpens = 0;
        int moreCloses = 0;
        for (char open : madeOpen)
            ++(open ? moreOpens : moreCloses);
        for (std::size_t j = a0; j < a1; ++j)
            --(opens[j] ? moreOpens : moreCloses);
        const auto before = [&](const std::vector<int> &list) {
            return int(std::lower_bound(list.begin(), list.end(), int(a0)) - list.begin());
        };
        after.firstMoved = std::min(before(m_opens), before(m_closes));
        if (moreOpens < 0 || moreOpens < moreCloses || m_lastInvalid >= after.firstMoved ||
            (!m_free.empty() && m_free.rbegin()->first >= after.firstMoved))
            return Outcome::MarkersMoved;
    }
    after.followMarkers(a0, a1, std::move(madeAt), std::move(madeOpen),
                        edit.inserted - edit.removed, touched);
    return Outcome::InPlace;
}

void CommentPairing::followSpans(const Edit &edit, After &after) const
{
    const qsizetype e = edit.start;
    // The spans holding edited text go (text put in where a span starts or ends leaves it as it
    // was); those behind the edit move with their text.
    const std::size_t s0 = spanAfter(e);
    const qsizetype touchedBefore = edit.removed > 0 ? e + edit.removed : e;
    std::size_t s1 = s0;
    for (; s1 < m_spans.size() && m_spans[s1].start < touchedBefore; ++s1) {
        // Gone: they count as differing from whatever the window now takes.
        after.before.push_back({std::min(m_spans[s1].start, e), 0});
    }
    after.followSpans(s0, s1);
}

CommentPairing::Outcome CommentPairing::follow(QStringView text, const Edit &edit,
                                               After &after) const
{
    if (const Outcome markers = followMarkers(text, edit, after); markers != Outcome::InPlace)
        return markers;
    followSpans(edit, after);
    // The window: from the taken span before the edit to the one after it.
    const std::size_t s0 = after.m_s0;
    after.hasLeft = s0 > 0;
    after.hasRight = s0 < after.spanCount();
    after.from = after.hasLeft ? after.span(s0 - 1).start : 0;
    if (after.hasRight) {
        const TextSpan right = after.span(s0);
        after.to = right.start + right.length;
    } else {
        after.to = text.size();
    }
    if (after.to - after.from > m_limits.windowChars)
        return Outcome::WideWindow;
    if (after.markerFrom(after.to) - after.markerFrom(after.from) >
        std::size_t(m_limits.windowMarkers))
        return Outcome::ManyMarkers;
    // The pairs whose text the edit changed: those that hold it, or all those it paired anew.
    const int pairs = after.pairCount();
    if (after.touched) {
        after.changedFrom = after.firstMoved;
        after.changedTo = pairs;
    } else {
        after.changedFrom = after.closesBefore(edit.start + edit.inserted);
        after.changedTo = std::min(after.opensBefore(edit.start), pairs);
    }
    // A free pair whose text changed leaves the dictionary; one that had taken places, which may
    // have shown other pairs to take nothing, is not followed. So every span kept is of a pair
    // whose text the edit left as it was.
    for (auto it = m_free.lower_bound(after.changedFrom);
         it != m_free.end() && it->first < after.changedTo; ++it) {
        if (after.takenBy(it->first) > 0)
            return Outcome::TakenTextChanged;
        after.wasFreeChanged.push_back(it->first);
    }
    if (const Outcome pairsFound = classify(text, after); pairsFound != Outcome::InPlace)
        return pairsFound;
    return chooseAgain(text, after);
}

// The changed pairs that hold the taken span before the window, or the one after it, take
// nothing; those between are looked at one by one, and those that take nothing by no such span
// become free: their texts must stand nowhere outside the window.
CommentPairing::Outcome CommentPairing::classify(QStringView text, After &after) const
{
    const std::size_t s0 = after.m_s0;
    const int lo = after.changedFrom;
    const int hi = std::min(after.changedTo, after.opensBefore(after.to));
    int g1 = lo;
    int g3 = hi;
    if (lo < hi && after.hasLeft) {
        const TextSpan left = after.span(s0 - 1);
        const int owner = after.owner(s0 - 1);
        const int holding = std::min(hi, after.opensBefore(left.start + 1));
        if (holding > lo && owner < lo && after.closeAt(lo) + 3 >= left.start + left.length)
            g1 = holding;
    }
    if (g1 < hi && after.hasRight) {
        const TextSpan right = after.span(s0);
        const int owner = after.owner(s0);
        const int holding = std::max(g1, after.closesBefore(right.start + right.length - 3));
        if (holding < hi && owner < holding && after.openAt(hi - 1) <= right.start)
            g3 = holding;
    }
    if (g3 - g1 > m_limits.singlePairs)
        return Outcome::ManyPairs;
    for (int pair = g1; pair < g3; ++pair) {
        if (!after.valid(pair)) {
            after.lastInvalid = std::max(after.lastInvalid, pair);
            continue;
        }
        if (witnessed(after, pair))
            continue;
        const qsizetype start = after.openAt(pair);
        const qsizetype end = after.closeAt(pair) + 3;
        after.nowFree.push_back(freeText(text, pair, start, end));
        const QStringView needle = text.sliced(start, end - start);
        for (qsizetype p = text.indexOf(needle); p >= 0; p = text.indexOf(needle, p + 1))
            if (p < after.from || p + needle.size() > after.to)
                return Outcome::FarText;
    }
    return Outcome::InPlace;
}

CommentPairing::Outcome CommentPairing::chooseAgain(QStringView text, After &after) const
{
    // The spans of the window are chosen again, from every place of a free text inside it, pair
    // after pair and from left to right.
    qsizetype budget = m_limits.readCharacters;
    std::vector<Candidate> places;
    if (!findCandidates(text, after, after.from, after.to, after.from, after.to, budget, places))
        return Outcome::LongReading;
    std::sort(places.begin(), places.end(), [](const Candidate &a, const Candidate &b) {
        return a.pair != b.pair ? a.pair < b.pair : a.start < b.start;
    });
    std::vector<Candidate> &chosen = after.chosen;
    for (const Candidate &place : places) {
        const bool lost = std::any_of(chosen.begin(), chosen.end(), [&](const Candidate &c) {
            return overlap(place.start, place.length, {c.start, c.length});
        });
        if (!lost)
            chosen.push_back(place);
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const Candidate &a, const Candidate &b) { return a.start < b.start; });
    // No place across the window's ends may now be taken: each must lose to a place taken before
    // it, inside the window or outside.
    std::vector<Candidate> across;
    const qsizetype longest = after.longestFree();
    const qsizetype size = text.size();
    if (after.from > 0 && !findCandidates(text, after, after.from - longest, after.from, after.from,
                                          size, budget, across))
        return Outcome::LongReading;
    if (after.to < size &&
        !findCandidates(text, after, after.to - longest, after.to, after.to, size, budget, across))
        return Outcome::LongReading;
    for (const Candidate &place : across)
        if (const Outcome lost = losesAt(place, after); lost != Outcome::InPlace)
            return lost;
    // Where the spans first differ from those before.
    std::vector<TextSpan> was;
    if (after.hasLeft)
        was.push_back(after.span(after.m_s0 - 1));
    was.insert(was.end(), after.before.begin(), after.before.end());
    if (after.hasRight)
        was.push_back(after.span(after.m_s0));
    std::vector<TextSpan> now;
    for (const Candidate &c : chosen)
        now.push_back({c.start, c.length});
    after.changed = firstDifference(was, now, size);
    return Outcome::InPlace;
}

// Whether a place across the window's ends loses to a taken place that comes before it: of an
// earlier pair, or of its own further left. Only so many spans outside the window are looked at.
CommentPairing::Outcome CommentPairing::losesAt(const Candidate &place, const After &after) const
{
    auto earlier = [&](int pair, qsizetype start) {
        return pair < place.pair || (pair == place.pair && start < place.start);
    };
    for (const Candidate &c : after.chosen)
        if (overlap(place.start, place.length, {c.start, c.length}) && earlier(c.pair, c.start))
            return Outcome::InPlace;
    const std::size_t w0 = after.hasLeft ? after.m_s0 - 1 : after.m_s0;
    const std::size_t w1 = after.hasRight ? after.m_s0 + 1 : after.m_s0;
    bool ranOut = false;
    std::size_t looked = 0;
    for (std::size_t j = w0; j-- > 0;) {
        const TextSpan span = after.span(j);
        if (span.start + span.length <= place.start)
            break;
        if (looked++ == 4 * m_limits.witnessLooks) {
            ranOut = true;
            break;
        }
        if (earlier(after.owner(j), span.start))
            return Outcome::InPlace;
    }
    looked = 0;
    for (std::size_t j = w1; j < after.spanCount(); ++j) {
        const TextSpan span = after.span(j);
        if (span.start >= place.start + place.length)
            break;
        if (looked++ == 4 * m_limits.witnessLooks) {
            ranOut = true;
            break;
        }
        if (earlier(after.owner(j), span.start))
            return Outcome::InPlace;
    }
    return ranOut ? Outcome::FarWitness : Outcome::TakenAcross;
}

qsizetype CommentPairing::commit(After &after)
{
    splice(m_markers.at, after.m_a0, after.m_a1, after.m_madeAt);
    splice(m_markers.opens, after.m_a0, after.m_a1, after.m_madeOpen);
    for (std::size_t j = after.m_a0 + after.m_madeAt.size(); j < m_markers.at.size(); ++j)
        m_markers.at[j] += after.m_delta;
    if (after.touched) {
        m_opens = std::move(after.m_newOpens);
        m_closes = std::move(after.m_newCloses);
    }
    commitSpans(after);
    for (int pair : after.wasFreeChanged)
        removeFree(pair);
    for (const FreeText &free : after.nowFree)
        addFree(free);
    m_lastInvalid = after.lastInvalid;
    return after.changed;
}

// The spans the edit went through and those of the window give way to those the window takes
// now; those behind move with their text.
void CommentPairing::commitSpans(const After &after)
{
    const std::size_t r0 = after.hasLeft ? after.m_s0 - 1 : after.m_s0;
    const std::size_t r1 = after.hasRight ? after.m_s1 + 1 : after.m_s1;
    for (std::size_t j = r0; j < r1; ++j)
        if (--m_taken[m_owners[j]] == 0)
            m_taken.erase(m_owners[j]);
    std::vector<TextSpan> spans;
    std::vector<int> owners;
    for (const Candidate &c : after.chosen) {
        spans.push_back({c.start, c.length});
        owners.push_back(c.pair);
        ++m_taken[c.pair];
    }
    splice(m_spans, r0, r1, spans);
    splice(m_owners, r0, r1, owners);
    for (std::size_t j = r0 + spans.size(); j < m_spans.size(); ++j)
        m_spans[j].start += after.m_delta;
}

} // namespace editor
