#pragma once

#include "editor/commentspans.h"

#include <QStringView>

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace editor {

// The comment spans of a text whose markers do not pair in turn (findCommentSpansOutOfTurn), kept
// up to date through the edits of the text, so that a key typed into a long source does not pair
// every marker of it again.
//
// The spans are the outcome of a greedy choice: pair after pair, and from left to right within a
// pair, each place where the pair's text stands is taken unless it overlaps a place taken before.
// So a place is taken exactly when no place taken before it (of an earlier pair, or further left
// of the same pair) overlaps it. Two facts keep an edit's reach short:
// - A pair whose span holds a span taken by an earlier pair takes nothing, anywhere: each place
//   of its text holds a place of that earlier pair's text, which was taken or lost to an
//   overlapping place taken before; either way that taken place overlaps it too. Only the other
//   pairs, the "free" ones, are looked for; their texts are kept in a dictionary.
// - An edit changes which free texts stand where only at the places that hold edited text. The
//   places between the nearest taken spans around the edit (the window) are chosen again; where
//   no place that crosses the window's ends would now be taken, nothing outside it changes.
// An edit that this does not settle (it makes or breaks a marker so that the pairs behind it
// shrink or move, it changes the text of a free pair that may stand far away, or the window grows
// too wide) pairs the markers anew, whole. What an edit changes is worked out first, over the
// lists as they were, and they are changed only once all of it is settled: an edit that is not
// followed leaves them untouched, so that pairing anew is compared with the spans as they were.
class CommentPairing
{
public:
    struct Edit
    {
        qsizetype start = 0;
        qsizetype removed = 0;
        qsizetype inserted = 0;
    };
    // How far an edit is followed in place: the window's characters and markers, the pairs
    // looked at one by one, the characters read for the places of free texts, the spans looked
    // at for one that shows a pair to take nothing.
    struct Limits
    {
        qsizetype windowChars = qsizetype(1) << 16;
        qsizetype windowMarkers = 512;
        int singlePairs = 64;
        qsizetype readCharacters = qsizetype(1) << 18;
        std::size_t witnessLooks = 8;
    };
    // How the last update went: followed in place, or paired anew. Anew when the pairing was not
    // kept (or is for another text); else what stopped the edit from being followed in place: it
    // makes or breaks markers so that the pairs behind it shrink or move; the window is too wide
    // or holds too many markers; a free pair that had taken places changed its text; too many
    // pairs are to be looked at one by one; a changed pair's text stands outside the window; the
    // places of free texts would take too long to read; a place across the window's ends is taken
    // now, or is not shown to lose within the spans looked at.
    enum class Outcome {
        InPlace,
        Anew,
        MarkersMoved,
        WideWindow,
        ManyMarkers,
        TakenTextChanged,
        ManyPairs,
        FarText,
        LongReading,
        TakenAcross,
        FarWitness,
    };

    CommentPairing() = default;
    explicit CommentPairing(const Limits &limits) : m_limits(limits) {}

    // Pairs the markers of `text` anew.
    void reset(QStringView text);
    // After an edit of the text the pairing was made for; `text` is the text after it. Returns
    // where the spans may first differ from those before the edit, moved with their text (the
    // text's size when they do not differ): no span before that place was gained, lost or moved
    // other than with the text. Pairs anew when the edit cannot be followed in place.
    qsizetype update(QStringView text, const Edit &edit);
    // Forgets the pairing: the next update pairs anew.
    void clear()
    {
        m_size = -1;
        m_outcome = Outcome::Anew;
    }
    // Whether the pairing is for a text of this size.
    bool isFor(qsizetype size) const { return m_size == size; }
    Outcome lastOutcome() const { return m_outcome; }
    bool lastInPlace() const { return m_outcome == Outcome::InPlace; }

    // In text order; the same as findCommentSpansOutOfTurn(text).
    const std::vector<TextSpan> &spans() const { return m_spans; }

private:
    struct Candidate
    {
        int pair;
        qsizetype start;
        qsizetype length;
    };
    struct FreeText
    {
        int pair;
        quint64 key;
        qsizetype length;
    };
    class After;

    void rebuildPairs();
    // The first span that ends after `position`.
    std::size_t spanAfter(qsizetype position) const;

    void markFree(QStringView text);
    // The free text of a pair whose span is [start, end).
    static FreeText freeText(QStringView text, int pair, qsizetype start, qsizetype end);
    void addFree(const FreeText &free);
    void removeFree(int pair);
    // Whether a span taken by an earlier pair lies inside the pair's span; `first`, when given, is
    // the first span at or after the pair's "<!--".
    bool witnessed(const After &after, int pair,
                   std::optional<std::size_t> first = std::nullopt) const;
    // Where two lists of spans first differ (`none` when they do not).
    static qsizetype firstDifference(const std::vector<TextSpan> &was,
                                     const std::vector<TextSpan> &now, qsizetype none);
    // Every place of a free text from a "<!--" in [from, to) that ends after `past` and at most
    // at `limit`; false when that would read more than `budget` characters.
    static bool findCandidates(QStringView text, const After &after, qsizetype from, qsizetype to,
                               qsizetype past, qsizetype limit, qsizetype &budget,
                               std::vector<Candidate> &out);

    // Following an edit in place: what it changes, worked out over the lists as they are (After),
    // and committed once all of it is settled.
    Outcome follow(QStringView text, const Edit &edit, After &after) const;
    Outcome followMarkers(QStringView text, const Edit &edit, After &after) const;
    void followSpans(const Edit &edit, After &after) const;
    Outcome classify(QStringView text, After &after) const;
    Outcome chooseAgain(QStringView text, After &after) const;
    Outcome losesAt(const Candidate &place, const After &after) const;
    qsizetype commit(After &after);
    void commitSpans(const After &after);

    Limits m_limits;
    qsizetype m_size = -1;
    Outcome m_outcome = Outcome::Anew;
    // The markers, and the marker indices of the "<!--" and of the "-->" (pair k: the k-th of
    // each); the last pair whose "-->" stands before its "<!--".
    CommentMarkers m_markers;
    std::vector<int> m_opens;
    std::vector<int> m_closes;
    int m_lastInvalid = -1;
    // The taken spans in text order, the pair that took each, and how many each pair took.
    std::vector<TextSpan> m_spans;
    std::vector<int> m_owners;
    std::unordered_map<int, int> m_taken;
    // The free pairs with the key and length of their texts; the dictionary from key to pairs; the
    // lengths of the free texts.
    std::map<int, std::pair<quint64, qsizetype>> m_free;
    std::unordered_map<quint64, std::set<int>> m_dictionary;
    std::multiset<qsizetype> m_lengths;
    // False when the free texts were too many to keep: every edit pairs anew.
    bool m_kept = false;
};

} // namespace editor
