#include "qt/charadvances.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace {
qint64 toFixed(qreal pixels)
{
    return qint64(std::llround(pixels * 64));
}

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Whether a grapheme cluster goes on across the place before the last of `codes`.
bool clustered(const char32_t *codes, qsizetype count)
{
    const QString text = QString::fromUcs4(codes, count);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(int(text.size() - (QChar::requiresSurrogates(codes[count - 1]) ? 2 : 1)));
    return !finder.isAtBoundary();
}

bool clustered(char32_t first, char32_t second)
{
    const char32_t both[] = {first, second};
    return clustered(both, 2);
}

// How a character takes part in grapheme clusters, beside a Latin letter and beside a plain
// `letter` of its own script (some scripts have clusters of their own).
quint16 clusterFlags(char32_t code, char32_t letter)
{
    quint16 flags = 0;
    if (clustered(u'a', code) || clustered(letter, code))
        flags |= CharAdvances::Extends;
    if (clustered(code, u'a') || clustered(code, letter))
        flags |= CharAdvances::Prepends;
    // Hangul jamo and syllables join each other, an emoji joins one after a joiner before it.
    const bool hangul = (code >= 0x1100 && code <= 0x11FF) || (code >= 0xA960 && code <= 0xA97F) ||
                        (code >= 0xAC00 && code <= 0xD7FF);
    const char32_t joined[] = {0x1F468, 0x200D, code};
    if (hangul || QChar::requiresSurrogates(code) || QChar::isSurrogate(code) ||
        (!(flags & CharAdvances::Extends) && clustered(joined, 3)))
        flags |= CharAdvances::Clusters;
    return flags ? flags | CharAdvances::Joins : 0;
}

// A letter of the script that makes a cluster of its own, near `code`; `code` when none is.
char32_t plainLetter(char32_t code, QChar::Script script)
{
    const char32_t block = code & ~char32_t(0x7F);
    for (char32_t c = block; c < block + 0x80; ++c)
        if (QChar::script(c) == script && QChar::isLetter(c) && !clusterFlags(c, u'a'))
            return c;
    return code;
}

quint16 directionFlags(char32_t code)
{
    switch (QChar::direction(code)) {
    case QChar::DirL:
        return CharAdvances::StrongLtr;
    case QChar::DirR:
    case QChar::DirAL:
        return CharAdvances::StrongRtl;
    case QChar::DirAN:
        return CharAdvances::Number;
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return CharAdvances::Explicit;
    default:
        return 0;
    }
}
} // namespace

CharAdvances::CharAdvances(const QFont &font, qreal tabDistance)
    : m_font(font), m_metrics(font), m_primary(QRawFont::fromFont(font)),
      // A layout takes the distance in whole 1/64 pixels, cut off, and 80 pixels when none is set.
      m_tab(tabDistance > 0 ? std::max<qint64>(1, qint64(tabDistance * 64)) : 80 * 64),
      m_basic(0x10000)
{}

qint64 CharAdvances::measure(const QString &text) const
{
    // A layout of the text itself (not the glyph's own advance): marks, format characters and
    // characters not shown take what a layout gives them.
    return toFixed(m_metrics.horizontalAdvance(text));
}

bool CharAdvances::isShaped(quint8 script)
{
    return (script >= QChar::Script_Syriac && script <= QChar::Script_Sinhala) ||
           script == QChar::Script_Khmer || script == QChar::Script_Nko;
}

CharAdvances::Kind CharAdvances::describe(char32_t code) const
{
    const QChar::Script script = QChar::script(code);
    const bool mark = isMark(QChar::category(code));
    const bool own = script > QChar::Script_Common;
    Kind kind;
    kind.script = quint8(script <= QChar::Script_Latin ? QChar::Script_Common : script);
    quint16 flags = directionFlags(code);
    if (own)
        flags |= mark ? LeadMark : Setter;
    char32_t letter = u'a';
    if (own) {
        auto [known, added] = m_letterOf.try_emplace(kind.script, 0);
        if (added)
            known->second = plainLetter(code, script);
        letter = known->second;
    }
    if (isShaped(kind.script))
        flags |= Shaped | Slow;
    // A glyph the font lacks comes from the fallback chosen for the script around it.
    if ((!own || mark) && !m_primary.supportsCharacter(code))
        flags |= Context | Slow;
    flags |= clusterFlags(code, letter);
    if (code == u'\t' || code > 0xFFFF)
        flags |= Slow;
    kind.flags = flags;
    if (!(flags & Context) && code != u'\t')
        kind.advance = qint32(measure(QString::fromUcs4(&code, 1)));
    return kind;
}

const CharAdvances::Kind &CharAdvances::classify(char16_t c) const
{
    Kind &kind = m_basic[c];
    if (QChar::isSurrogate(c)) {
        // On its own (not in a pair) a surrogate is drawn as a glyph of its own.
        kind.advance = qint32(measure(QString(QChar(c))));
        kind.flags = Slow | Joins | Clusters;
        kind.script = QChar::Script_Common;
    } else {
        kind = describe(c);
    }
    return kind;
}

CharAdvances::Kind CharAdvances::of(char32_t code) const
{
    if (code <= 0xFFFF)
        return unit(char16_t(code));
    auto [it, added] = m_other.try_emplace(code);
    if (added)
        it->second = describe(code);
    return it->second;
}

qint64 CharAdvances::advanceIn(char32_t code, quint8 script) const
{
    auto [it, added] = m_inScript.try_emplace((quint64(code) << 8) | script, 0);
    if (!added)
        return it->second;
    // After a letter of the script, the character is laid out in the script's run.
    const char32_t letter = letterOf(script);
    QString text = QString::fromUcs4(&letter, 1);
    const qint64 before = measure(text);
    text += QString::fromUcs4(&code, 1);
    it->second = measure(text) - before;
    return it->second;
}

char32_t CharAdvances::letterOf(quint8 script) const
{
    const auto letter = m_letterOf.find(script);
    return script == QChar::Script_Common || letter == m_letterOf.end() ? U'a' : letter->second;
}

qint64 CharAdvances::runWidth(QStringView text, char32_t letter) const
{
    // Laid out left to right, as among the line's left-to-right text, so that right-to-left
    // letters and what follows them are shaped apart as there.
    const QString before = letter ? QString::fromUcs4(&letter, 1) + u'\t' : QString();
    QTextLayout layout(before + text.toString());
    layOut(layout, {});
    qint64 width = toFixed(layout.lineAt(0).horizontalAdvance());
    if (letter) {
        QTextLayout alone(before);
        layOut(alone, {});
        width -= toFixed(alone.lineAt(0).horizontalAdvance());
    }
    return width;
}

void CharAdvances::layOut(QTextLayout &layout, const QList<qint64> &stops, bool leftToRight) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    if (leftToRight)
        option.setTextDirection(Qt::LeftToRight);
    option.setTabStopDistance(qreal(m_tab) / 64);
    QList<QTextOption::Tab> tabs;
    for (const qint64 stop : stops)
        tabs.append(QTextOption::Tab(qreal(stop) / 64, QTextOption::LeftTab));
    option.setTabs(tabs);
    layout.setFont(m_font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(qreal(INT_MAX) / 128);
    layout.endLayout();
}
