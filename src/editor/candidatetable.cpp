#include "editor/candidatetable.h"

#include "controls/strings.h"
#include "editor/asciimasks.h"
#include "editor/candidatelist.h"

#include <QSet>

namespace editor {

QString escapeKouho(QString &s)
{
    s.replace(u'<', QStringLiteral(u"&&"));
    s.replace(u'>', QStringLiteral(u"%%"));
    s.replace(u';', QStringLiteral(u"$$"));
    s.replace(u'"', u'\'');
    return s;
}

QStringList candidateFileLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

namespace {
bool hasKindSuffix(const QString &entry)
{
    if (entry.size() < 2 || entry.at(entry.size() - 2) != u'A')
        return false;
    const QChar last = entry.back();
    return last == u'A' || (last >= u'0' && last <= u'5');
}
} // namespace

void CandidateTable::build(const QString &objTreeText, const QStringList &fileLines,
                           const QString &reservedWords)
{
    QString t = objTreeText;
    for (QString line : fileLines)
        t += u';' + escapeKouho(line);

    // Names between "<" and ">" become entries of their own, marked with "AA".
    QString u;
    u.reserve(t.size() + t.size() / 8);
    for (QChar c : std::as_const(t)) {
        if (c == u'<')
            u += u';';
        else if (c == u'>')
            u += QStringLiteral(u"AA;");
        else
            u += c;
    }
    u = strings::trim(u);
    if (u.startsWith(u';'))
        u.remove(0, 1);
    if (u.endsWith(u';'))
        u.chop(1);
    u += u';' + reservedWords;

    QStringList list = u.split(u';');
    for (QString &entry : list) {
        const QString trimmed = strings::trim(entry);
        if (trimmed.isEmpty())
            continue;
        entry = trimmed;
        if (hasKindSuffix(entry))
            entry.chop(2);
        entry.replace(QStringLiteral(u"&&"), QStringLiteral(u"<"));
        entry.replace(QStringLiteral(u"%%"), QStringLiteral(u">"));
        entry.replace(QStringLiteral(u"$$"), QStringLiteral(u";"));
    }
    m_entries = list;
    const qsizetype at = m_entries.indexOf(QStringLiteral(u"<A>"));
    m_markupStart = at < 0 ? m_entries.size() : at;
}

QStringList CandidateTable::candidates(const QString &word, bool inScript, int caseMode) const
{
    QStringList out;
    QSet<QString> listed;
    const qsizetype n = word.size();
    const qsizetype from = inScript ? 0 : m_markupStart;
    const qsizetype to = inScript ? m_markupStart : m_entries.size();
    for (qsizetype i = from; i < to; ++i) {
        QString e = m_entries.at(i);
        if (QStringView(e).left(n).compare(word, Qt::CaseInsensitive) != 0)
            continue;
        if (!inScript && caseMode == 1)
            e = upperOutsideQuotes(e);
        else if (!inScript && caseMode == 2)
            e = lowerOutsideQuotes(e);
        if (e.startsWith(u'*'))
            e.remove(0, 1);
        if (QStringView(e).left(n).compare(word, Qt::CaseSensitive) > 0)
            break;
        if (listed.contains(e) || strings::trim(e).isEmpty())
            continue;
        listed.insert(e);
        out.append(e);
    }
    return out;
}

QString CandidateTable::closingTagFor(const QString &candidate) const
{
    if (!candidate.startsWith(u'<'))
        return QString();
    const QString closing = QStringLiteral(u"</") + candidate.mid(1);
    return m_entries.contains(closing) ? closing : QString();
}

const QStringList &wordDelimiters()
{
    static const QStringList delimiters = {
        QStringLiteral(u" "),  QStringLiteral(u","),  QStringLiteral(u"."), QStringLiteral(u";"),
        QStringLiteral(u"\n"), QStringLiteral(u"\""), QStringLiteral(u"'"), QStringLiteral(u"("),
        QStringLiteral(u"　"), QStringLiteral(u"\t"), QStringLiteral(u"{"), QStringLiteral(u"="),
        QStringLiteral(u">"),  QStringLiteral(u":"),  QStringLiteral(u")"), QStringLiteral(u"}")};
    return delimiters;
}

namespace {
constexpr char16_t DelimiterOrder[] = u" ,.;\n\"'(\u3000\t{=>:)}";

// Whether any of the 16 delimiters stands among the `Block` characters from `p`: tests without
// branches, which the compiler vectorises, so that a block with none is passed over in a few steps.
// The first looks only for characters below "@", braces and the ideographic space, which passes
// over text of letters, kana or kanji; where it finds one, the second looks for each delimiter.
constexpr qsizetype Block = 64;
bool blockMayHoldDelimiter(const char16_t *p)
{
    char16_t near = 0;
    for (qsizetype k = 0; k < Block; ++k)
        near |=
            is(p[k] & char16_t(0xFFC0), 0) | is(p[k], u'{') | is(p[k], u'}') | is(p[k], u'\u3000');
    if (!near)
        return false;
    char16_t any = 0;
    for (qsizetype k = 0; k < Block; ++k) {
        for (int d = 0; d < 16; ++d)
            any |= is(p[k], DelimiterOrder[d]);
    }
    return any != 0;
}
} // namespace

bool isWordDelimiter(QChar c, int count)
{
    for (int i = 0; i < count && i < 16; ++i)
        if (c.unicode() == DelimiterOrder[i])
            return true;
    return false;
}

qsizetype lastWordDelimiter(QStringView text, int count)
{
    // The scans back from the caret run at every key, and a line of kana or a long attribute value
    // may hold no delimiter at all: they are passed over a block at a time, from the end.
    const char16_t *p = text.utf16();
    for (qsizetype end = text.size(); end > 0;) {
        const qsizetype from = std::max<qsizetype>(end - Block, 0);
        if (end - from < Block || blockMayHoldDelimiter(p + from)) {
            for (qsizetype i = end - 1; i >= from; --i)
                if (isWordDelimiter(p[i], count))
                    return i;
        }
        end = from;
    }
    return -1;
}

QString nearestDelimiter(QStringView text, qsizetype caret)
{
    // The nearest occurrence of any delimiter is the one a search per delimiter would rank first.
    const qsizetype at =
        lastWordDelimiter(text.first(std::clamp<qsizetype>(caret, 0, text.size())));
    return at < 0 ? QString() : QString(text.at(at));
}

} // namespace editor
