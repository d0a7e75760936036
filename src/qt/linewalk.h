#pragma once

#include "qt/linegeometry.h"

// A walk along the text of a line from one column on, step by step: a character (a surrogate pair
// as one), a tab, or a whole run of a shaped script (from where its script begins, or from a tab,
// to the next tab or letter of another script: what a text layout shapes as one item). Each
// character is measured in the script a text layout gives it: that of the last letter of a script
// of its own before it, `entry` before the walk's first column.
//
// A text layout also cuts its items every ItemLength UTF-16 units from where each began (the
// line's start, after a tab, a letter of another script); a surrogate pair the cut falls in is
// laid out as two lone surrogates. The walk keeps where the current item began.
class LineWalk
{
public:
    enum Step { Plain, Tab, Run };
    static constexpr qsizetype ItemLength = 4096;

    // `itemStart`: where the item holding `from` began; `hint`: how many columns the walk is
    // expected to read.
    LineWalk(const LineGeometry::Reader &read, const CharAdvances &advances, qsizetype length,
             qsizetype from, quint8 entry, qsizetype itemStart, qsizetype hint)
        : m_read(read), m_advances(advances), m_length(length), m_at(from), m_state(entry),
          m_itemStart(itemStart), m_hint(std::max<qsizetype>(hint, 2))
    {}

    // Visits each step from the current column, visit(column, length, step, width), until visit
    // returns false (after the step) or the line ends.
    template <typename Visit> void run(Visit &&visit);

    qsizetype column() const { return m_at; }
    // The script of the text before the current column, and where its item began.
    quint8 script() const { return m_state; }
    qsizetype itemStart() const { return m_itemStart; }
    // The flags of the characters walked over, with Pair when it met a surrogate pair outside a
    // shaped run.
    quint16 seen() const { return m_seen; }
    static constexpr quint16 Pair = 1 << 15;

    // The first character of the line's columns [from, to) with one of `flags` (its kind in
    // `found`), or -1.
    static qsizetype firstWith(quint16 flags, qsizetype from, qsizetype to,
                               const LineGeometry::Reader &read, const CharAdvances &advances,
                               CharAdvances::Kind &found);

    // The kind of the character at text[i], a surrogate pair as one (at either of its halves).
    static CharAdvances::Kind kindAt(QStringView text, qsizetype i, const CharAdvances &advances);

private:
    // The view holds [at, at + count) (as much of it as the line has).
    void hold(qsizetype at, qsizetype count);
    char32_t codeAt(qsizetype at, qsizetype &units);
    // Whether a shaped run starts at the current column, in the script before it, and the letter
    // of the script it is shaped after when it does not begin with one; its end.
    bool runStarts(quint8 script, char32_t &letter);
    qsizetype runEnd(quint8 script);
    // A character met off the fast path: its step and width.
    template <typename Visit> bool slowStep(Visit &visit);

    const LineGeometry::Reader &m_read;
    const CharAdvances &m_advances;
    qsizetype m_length;
    qsizetype m_at;
    quint8 m_state;
    qsizetype m_itemStart;
    qsizetype m_hint;
    QStringView m_view;
    qsizetype m_base = 0;
    quint16 m_seen = 0;
};

template <typename Visit> void LineWalk::run(Visit &&visit)
{
    bool fresh = true; // at the walk's start or after a tab: a shaped run may go on here
    while (m_at < m_length) {
        char32_t letter = 0;
        if (fresh && CharAdvances::isShaped(m_state) && runStarts(m_state, letter)) {
            const qsizetype start = m_at;
            const qsizetype end = runEnd(m_state);
            const qint64 width =
                m_advances.runWidth(m_view.sliced(start - m_base, end - start), letter);
            m_at = end;
            if (!visit(start, end - start, Run, width))
                return;
            continue;
        }
        fresh = false;
        hold(m_at, m_hint);
        const char16_t *text = m_view.utf16();
        const qsizetype count = m_view.size();
        qsizetype i = m_at - m_base;
        // Characters of their own advance, in the script they are in.
        for (; i < count; ++i) {
            const CharAdvances::Kind &kind = m_advances.unit(text[i]);
            if ((kind.flags & CharAdvances::Slow) ||
                ((kind.flags & CharAdvances::Setter) && kind.script != m_state))
                break;
            m_seen |= kind.flags;
            if (!visit(m_base + i, 1, Plain, qint64(kind.advance))) {
                m_at = m_base + i + 1;
                return;
            }
        }
        m_at = m_base + i;
        if (i >= count)
            continue;
        if (text[i] == u'\t') {
            ++m_at;
            m_itemStart = m_at;
            fresh = true;
            if (!visit(m_at - 1, 1, Tab, 0))
                return;
            continue;
        }
        if (!slowStep(visit))
            return;
    }
}

template <typename Visit> bool LineWalk::slowStep(Visit &visit)
{
    qsizetype units = 1;
    const char32_t code = codeAt(m_at, units);
    const CharAdvances::Kind kind =
        units == 2 ? m_advances.of(code) : m_advances.unit(char16_t(code));
    m_seen |= kind.flags;
    if ((kind.flags & CharAdvances::Setter) && kind.script != m_state) {
        m_state = kind.script;
        m_itemStart = m_at;
    }
    const qsizetype start = m_at;
    if (CharAdvances::isShaped(m_state)) {
        const qsizetype end = runEnd(m_state);
        const qint64 width = m_advances.runWidth(m_view.sliced(start - m_base, end - start));
        m_at = end;
        return visit(start, end - start, Run, width);
    }
    qint64 width =
        kind.flags & CharAdvances::Context ? m_advances.advanceIn(code, m_state) : kind.advance;
    if (units == 2) {
        m_seen |= Pair;
        // Cut between its halves: two lone surrogates.
        if ((start + 1 - m_itemStart) % ItemLength == 0)
            width = m_advances.unit(QChar::highSurrogate(code)).advance +
                    m_advances.unit(QChar::lowSurrogate(code)).advance;
    }
    m_at += units;
    return visit(start, units, Plain, width);
}
