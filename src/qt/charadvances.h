#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRawFont>
#include <QStringView>

#include <unordered_map>
#include <vector>

class QTextLayout;

// How one font puts the characters of a line side by side, in 1/64 pixel (the unit Qt lays text
// out in), for a font laid out without kerning and, where its script allows it, without shaping.
// Such a character takes an advance of its own, whatever stands beside it, with two exceptions a
// text layout makes: a character the font has no glyph for, and that has no script of its own
// (punctuation, symbols, combining marks), is drawn from the fallback font chosen for the script of
// the text around it; and the scripts a layout always shapes (the Indic scripts, Syriac, Thaana,
// Khmer, N'Ko) are shaped in whole runs. A tab goes on to the next tab stop as a layout puts it.
// The kinds of characters are found as they are first met, from Qt's own layout and clusters.
class CharAdvances
{
public:
    CharAdvances(const QFont &font, qreal tabDistance);

    enum Flag : quint16 {
        Unknown = 1 << 0,  // not looked at yet
        Slow = 1 << 1,     // not a plain advance: a tab, a surrogate, Context, Shaped
        Context = 1 << 2,  // its advance depends on the script of the text around it
        Shaped = 1 << 3,   // of a script a layout shapes in whole runs
        Setter = 1 << 4,   // a letter of a script of its own: the text from it on is of its script
        LeadMark = 1 << 5, // a mark of a script of its own, which sets the script at a line's start
        Joins = 1 << 6,    // may share a grapheme cluster with the character before or after it
        StrongRtl = 1 << 7,
        Number = 1 << 8,   // an Arabic number: laid out right to left among left-to-right text
        Explicit = 1 << 9, // an explicit embedding, override or isolate
        StrongLtr = 1 << 10,
        // How it takes part in grapheme clusters (all three are Joins): it goes with the
        // character before it (a mark, a joiner); the character after it goes with it; or its
        // clusters depend on more than its neighbour (Hangul, emoji, flags: anything outside the
        // basic plane).
        Extends = 1 << 11,
        Prepends = 1 << 12,
        Clusters = 1 << 13,
    };
    struct Kind
    {
        qint32 advance = 0; // laid out on its own (not for Context)
        quint16 flags = Unknown | Slow;
        quint8 script = 0; // as fonts are chosen for it: QChar::Script, Latin and below as Common
    };

    // The kind of a UTF-16 unit (a surrogate is Slow and Joins, and has the advance it has on its
    // own), and of any character.
    const Kind &unit(char16_t c) const
    {
        const Kind &kind = m_basic[c];
        return kind.flags & Unknown ? classify(c) : kind;
    }
    Kind of(char32_t code) const;
    // The advance of a Context character in text of `script`.
    qint64 advanceIn(char32_t code, quint8 script) const;
    // The width of a run of a Shaped script, shaped as a layout shapes it; a run that does not
    // begin with a `letter` of its script (one after a tab) is shaped after that letter and a tab.
    qint64 runWidth(QStringView text, char32_t letter = 0) const;
    static bool isShaped(quint8 script);
    // A letter of a script met in the text measured that makes a grapheme cluster of its own
    // (a Latin one for Common), to lay text out after in that script.
    char32_t letterOf(quint8 script) const;

    qint64 tabDistance() const { return m_tab; }
    // The place a tab at x moves on to, tab stops lying at multiples of `distance`: the next
    // stop, or the one after it when x lies within a 128th of the distance before the next (a text
    // layout rounds x / distance to 1/64).
    static qint64 tabStop(qint64 x, qint64 distance)
    {
        return ((((x << 6) + (distance >> 1)) / distance >> 6) + 1) * distance;
    }

    // Lays a layout's text out on one line from the left, each tab going on to the next of `stops`
    // (1/64 pixel from the text's start) and past them to the default stops; left to right, or in
    // the direction its first strong character gives (as a line of a plain-text view is).
    void layOut(QTextLayout &layout, const QList<qint64> &stops, bool leftToRight = true) const;
    const QFont &font() const { return m_font; }

private:
    const Kind &classify(char16_t c) const;
    Kind describe(char32_t code) const;
    qint64 measure(const QString &text) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_primary;
    qint64 m_tab;
    mutable std::vector<Kind> m_basic; // by UTF-16 unit
    mutable std::unordered_map<char32_t, Kind> m_other;
    mutable std::unordered_map<quint64, qint64> m_inScript;  // (code, script) -> advance
    mutable std::unordered_map<quint8, char32_t> m_letterOf; // a letter of each script seen
};
