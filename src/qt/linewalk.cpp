/*
 * Measures and classifies a line's UTF-16 text through a view that is read on demand from the line
 * reader, starting at a column. hold keeps that view covering the columns asked for. codeAt and
 * runStarts decide whether a shaped run begins at the current column, and runEnd finds where it
 * ends. The static firstWith and kindAt classify characters, a surrogate pair as one, without a
 * walk.
 */
#include "qt/linewalk.h"

void LineWalk::hold(qsizetype at, qsizetype count)
{
    // The view is kept when it already covers [at, end). Otherwise it is rebased at `at` and read
    // to at least at + m_hint, clipped to the line, so that many small holds share one read.
    const qsizetype end = std::min(m_length, at + count);
    if (at >= m_base && end <= m_base + m_view.size())
        return;
    m_base = at;
    m_view = m_read(at, std::max(end, std::min(m_length, at + m_hint)));
}

char32_t LineWalk::codeAt(qsizetype at, qsizetype &units)
{
    // Two units, so that both halves of a surrogate pair are in view.
    hold(at, 2);
    const QStringView text = m_view.sliced(at - m_base);
    units = 1;
    if (text.size() > 1 && QChar::isHighSurrogate(text[0].unicode()) &&
        QChar::isLowSurrogate(text[1].unicode())) {
        units = 2;
        return QChar::surrogateToUcs4(text[0], text[1]);
    }
    return text[0].unicode();
}

bool LineWalk::runStarts(quint8 script, char32_t &letter)
{
    qsizetype units = 1;
    const char32_t code = codeAt(m_at, units);
    if (code == u'\t')
        return false;
    const CharAdvances::Kind kind = m_advances.of(code);
    const bool setter = kind.flags & CharAdvances::Setter;
    // A letter that sets no script is shaped after the letter of the current script. A setter
    // continues the run only when it sets the same script.
    letter = setter ? 0 : m_advances.letterOf(script);
    return !setter || kind.script == script;
}

qsizetype LineWalk::runEnd(quint8 script)
{
    qsizetype end = m_at;
    // At least 64 units are read. Each time the view runs out before a tab or a letter of another
    // script, `want` doubles (64, 128, 256…) and the view is read again from m_at.
    qsizetype want = std::max<qsizetype>(m_hint, 64);
    hold(m_at, want);
    for (;;) {
        const qsizetype limit = m_base + m_view.size();
        while (end < limit) {
            const char16_t c = m_view[end - m_base].unicode();
            if (c == u'\t')
                return end;
            qsizetype units = 1;
            CharAdvances::Kind kind;
            if (QChar::isHighSurrogate(c) && end + 1 < limit &&
                QChar::isLowSurrogate(m_view[end + 1 - m_base].unicode())) {
                kind = m_advances.of(QChar::surrogateToUcs4(c, m_view[end + 1 - m_base]));
                units = 2;
            } else if (QChar::isHighSurrogate(c) && end + 1 == limit && limit < m_length) {
                break; // the pair's second half is read with more of the line
            } else {
                kind = m_advances.unit(c);
            }
            if ((kind.flags & CharAdvances::Setter) && kind.script != script)
                return end;
            m_seen |= kind.flags;
            end += units;
        }
        // Reaching the line's end ends the run.
        if (limit >= m_length)
            return m_length;
        want *= 2;
        hold(m_at, want);
    }
}

qsizetype LineWalk::firstWith(quint16 flags, qsizetype from, qsizetype to,
                              const LineGeometry::Reader &read, const CharAdvances &advances,
                              CharAdvances::Kind &found)
{
    for (qsizetype at = from; at < to; at += LineGeometry::ChunkSize) {
        const qsizetype end = std::min(to, at + LineGeometry::ChunkSize);
        // One unit past the chunk is read, so that a pair split at the chunk's edge is still seen
        // whole.
        const QStringView text = read(at, std::min(to, end + 1));
        for (qsizetype i = 0; i < end - at; ++i) {
            CharAdvances::Kind kind = advances.unit(text[i].unicode());
            if (QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
                QChar::isLowSurrogate(text[i + 1].unicode()))
                kind = advances.of(QChar::surrogateToUcs4(text[i], text[i + 1]));
            if (kind.flags & flags) {
                found = kind;
                return at + i;
            }
        }
    }
    return -1;
}

CharAdvances::Kind LineWalk::kindAt(QStringView text, qsizetype i, const CharAdvances &advances)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode()))
        return advances.of(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
    // A low half looks back to its high half, so either half gives the pair's kind.
    if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(text[i - 1].unicode()))
        return advances.of(QChar::surrogateToUcs4(text[i - 1].unicode(), c));
    return advances.unit(c);
}
