// The places along a line, worked out without laying the line out, against a text layout of the
// whole line: every column and a click on every character, for each kind of text (combining marks,
// shaped scripts, right-to-left islands and lines, emoji sequences, fallback fonts chosen by the
// script around, tabs near their stops), in several fonts; and a measure kept through random edits
// against the line measured anew.

#include "qt/japanese.h"
#include "qt/linegeometry.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

QFont unshaped(const QString &family, int points = 11)
{
    QFont font(family, points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    return font;
}

qint64 fixed(qreal pixels)
{
    return qint64(std::llround(pixels * 64));
}

LineGeometry::Reader readerOf(const QString &line)
{
    return
        [&line](qsizetype from, qsizetype to) { return QStringView(line).sliced(from, to - from); };
}

// The characters around a column, in hexadecimal.
std::string around(const QString &line, qsizetype column)
{
    std::string out;
    for (qsizetype i = std::max<qsizetype>(0, column - 6); i < std::min(line.size(), column + 6);
         ++i)
        out += ' ' + QString::number(line[i].unicode(), 16).toStdString();
    return out;
}

bool bidirectional(const QString &line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL ||
               c.direction() == QChar::DirAN || c.direction() == QChar::DirRLI ||
               c.direction() == QChar::DirRLE;
    });
}

// The first place or click where the geometry differs from a layout of the whole line as a
// plain-text view lays it out, described; empty when all agree.
std::string firstDifference(const QString &line, const QFont &font, const LineGeometry &geometry,
                            const CharAdvances &advances)
{
    const LineGeometry::Reader read = readerOf(line);
    if (geometry.length() != line.size())
        return "length " + std::to_string(geometry.length());
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(80);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine whole = layout.createLine();
    whole.setLineWidth(1e7);
    layout.endLayout();
    std::vector<qint64> places;
    for (qsizetype c = 0; c <= line.size(); ++c) {
        places.push_back(fixed(whole.cursorToX(int(c))));
        if (geometry.xAt(c, read, advances) != places.back())
            return "column " + std::to_string(c) + ": " +
                   std::to_string(geometry.xAt(c, read, advances)) + " against " +
                   std::to_string(places.back()) + " in" + around(line, c);
    }
    if (geometry.width(advances) != fixed(whole.horizontalAdvance()))
        return "width " + std::to_string(geometry.width(advances)) + " against " +
               std::to_string(fixed(whole.horizontalAdvance()));
    // A click halfway between two neighbouring places lands on the character (the grapheme
    // cluster) the layout draws there (on text laid out right to left, on the one its layout
    // names, which the view's own clicks do not use).
    if (bidirectional(line))
        return {};
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, line);
    std::vector<qint64> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] == sorted[i - 1])
            continue;
        const qint64 x = (sorted[i] + sorted[i - 1]) / 2;
        const qsizetype c = geometry.columnAt(x, read, advances);
        clusters.setPosition(int(std::min(c, line.size())));
        const bool starts = clusters.isAtBoundary();
        const qsizetype next = c < line.size() ? clusters.toNextBoundary() : c;
        const auto [left, right] = std::minmax(places[std::size_t(c)], places[std::size_t(next)]);
        if (!starts || x < left || (x >= right && next > c))
            return "click at " + std::to_string(x) + ": column " + std::to_string(c) +
                   " drawn at " + std::to_string(left) + ".." + std::to_string(right);
    }
    return {};
}

// About `length` characters of `pieces` in turn.
QString lineOf(std::initializer_list<const char16_t *> pieces, qsizetype length)
{
    QString line;
    for (int i = 0; line.size() < length; ++i)
        line += QString::fromUtf16(*(pieces.begin() + i % pieces.size()));
    return line;
}

// A line of several chunks: table source, Japanese of full and half width, tabs (at the start, in
// the middle, two in a row), a character outside the basic plane, a lone surrogate.
QString mixedLine()
{
    QString line = QStringLiteral(u"\t<td>");
    line += lineOf(
        {u"<td align=\"center\">東京、ﾃｽﾄ①㈱</td>", u"\tx\t\ty", u"abc😀𠮷z", u"　全角スペース　"},
        5 * LineGeometry::ChunkSize);
    line += QChar(0xD800);
    line += u"end";
    return line;
}

struct Kind
{
    const char *name;
    QString family;
    QString line;
};

std::vector<Kind> kindsOfText()
{
    const QString gothic = QStringLiteral(u"IPAGothic");
    QString tabs; // text ending at every distance before a tab stop
    for (int k = 1; tabs.size() < 3000; k = k % 23 + 1)
        tabs += QString(k, u'a') + u'\t' + QString(k % 5, u'i') + u'\t';
    return {
        {"kana and a combining voiced mark", gothic,
         lineOf({u"か\u3099き\u3099く\u3099", u"<td>ハ\u309Aヒ\u309A</td>", u"カ\u3099\tコ\u3099"},
                3000)},
        {"letters and combining accents", gothic,
         lineOf({u"cafe\u0301 ", u"e\u0301\u0300a\u0308", u"<p>n\u0303o</p>"}, 3000)},
        {"Thai", gothic, lineOf({u"ภาษาไทย สวัสดี น้ำ ", u"<td>ที่นี่</td>"}, 3000)},
        {"Devanagari, shaped in runs", gothic,
         lineOf({u"<p>नमस्ते दुनिया</p>", u"क्षत्रिय\tहिन्दी ", u"श्री 123 "}, 3000)},
        {"Arabic among left-to-right text", gothic,
         lineOf({u"<p>مرحبا بالعالم 123</p>", u" abc אבג 45% def\t", u"<b>عربي</b>"}, 3000)},
        {"a right-to-left line", gothic,
         lineOf({u"مرحبا بالعالم ", u"<b>bold</b> ", u"123 עברית\t"}, 3000)},
        {"explicit direction marks", gothic,
         lineOf({u"abc \u2067אבג\u2069 def ", u"\u202Bعربي\u202C x "}, 3000)},
        {"emoji sequences and variation selectors", gothic,
         lineOf({u"x😀\uFE0F👨\u200D👩\u200D👧 ", u"♥\uFE0F🇯🇵🇫🇷", u"葛\U000E0100辻\U000E0101 "}, 3000)},
        {"fallback chosen by the script around", QStringLiteral(u"Nimbus Roman"),
         lineOf({u"ア※イ※", u"a※b※ ", u"α∑β", u"カ\u0591"}, 3000)},
        {"text ending just before tab stops", QStringLiteral(u"DejaVu Sans Mono"), tabs},
        {"table source", gothic, mixedLine()},
        // Past the length at which a layout cuts its items, where a surrogate pair may be parted.
        {"emoji past a layout's item length", gothic,
         lineOf({u"x😀\uFE0F👨\u200D👩\u200D👧 🇯🇵 ", u"ab😀"}, 9000)},
    };
}

} // namespace

TEST(LineGeometry, PlacesAndClicksAreWhereALayoutOfTheWholeLinePutsThem)
{
    useJapaneseFonts();
    for (const Kind &kind : kindsOfText()) {
        SCOPED_TRACE(kind.name);
        const QFont font = unshaped(kind.family, 9);
        const CharAdvances advances(font, 80);
        LineGeometry geometry;
        geometry.reset(kind.line.size(), readerOf(kind.line), advances);
        EXPECT_EQ(firstDifference(kind.line, font, geometry, advances), "");
    }
}

TEST(LineGeometry, EditsKeepThePlacesOfTheWholeLine)
{
    useJapaneseFonts();
    QStringList families = {QStringLiteral(u"IPAGothic"), QStringLiteral(u"DejaVu Serif")};
    for (const QString &family : families) {
        SCOPED_TRACE(family.toStdString());
        const QFont font = unshaped(family);
        const CharAdvances advances(font, 80);
        QString line = mixedLine();
        LineGeometry geometry;
        geometry.reset(line.size(), readerOf(line), advances);
        // Edits at the start, the end, across chunk ends, a tab put in and taken out, a surrogate
        // pair made across a chunk's end, a combining mark after a chunk's last letter.
        const struct
        {
            qsizetype at;
            qsizetype removed;
            QString inserted;
        } edits[] = {
            {0, 0, QStringLiteral(u"x")},
            {qsizetype(line.size()), 0, QStringLiteral(u"\tend")},
            {LineGeometry::ChunkSize - 3, 10, QStringLiteral(u"\t")},
            {2 * LineGeometry::ChunkSize, 0, QStringLiteral(u"東\t京")},
            {5, 3 * LineGeometry::ChunkSize, QString()},
            {LineGeometry::ChunkSize, 0, QString(QChar(0xD83D))},
            {LineGeometry::ChunkSize + 1, 0, QString(QChar(0xDE00))},
            {LineGeometry::ChunkSize, 0, QStringLiteral(u"\u3099")},
            {0, 1, QString()},
        };
        for (const auto &edit : edits) {
            SCOPED_TRACE(edit.at);
            const qsizetype at = std::min(edit.at, line.size());
            const qsizetype removed = std::min(edit.removed, line.size() - at);
            line.replace(at, removed, edit.inserted);
            geometry.replace(at, removed, edit.inserted.size(), readerOf(line), advances);
            EXPECT_EQ(firstDifference(line, font, geometry, advances), "");
        }
    }
}

// Random edits of every kind of text, across chunk ends: the measure kept through them gives the
// places and clicks of the line measured anew, and now and then those of a layout of the whole.
TEST(LineGeometry, AMeasureKeptThroughRandomEditsEqualsAMeasureAnew)
{
    useJapaneseFonts();
    std::mt19937 random(35);
    const QString bits[] = {
        QStringLiteral(u"\t"),      QStringLiteral(u"\u3099"), QStringLiteral(u"😀"),
        QString(QChar(0xDE00)),     QString(QChar(0xD83D)),    QStringLiteral(u"e\u0301"),
        QStringLiteral(u"นํ้า"),      QStringLiteral(u"क्ष"),     QStringLiteral(u"عربي 12"),
        QStringLiteral(u"<td>abc"), QStringLiteral(u"※"),      QStringLiteral(u"\u200D👩")};
    const std::vector<Kind> kinds = kindsOfText();
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QFont font = unshaped(kind.family, 9);
        const CharAdvances advances(font, 80);
        QString line = kind.line;
        LineGeometry kept;
        kept.reset(line.size(), readerOf(line), advances);
        for (int edit = 0; edit < 60; ++edit) {
            // Near a chunk's end half the time.
            qsizetype at = qsizetype(random() % (line.size() + 1));
            if (edit % 2) {
                const qsizetype edge = at / LineGeometry::ChunkSize * LineGeometry::ChunkSize;
                at = std::clamp<qsizetype>(edge + qsizetype(random() % 5) - 2, 0, line.size());
            }
            const qsizetype removed = std::min<qsizetype>(
                line.size() - at, random() % 3 ? random() % 4 : random() % 3000);
            const QString inserted = random() % 4 ? bits[random() % std::size(bits)] : QString();
            line.replace(at, removed, inserted);
            kept.replace(at, removed, inserted.size(), readerOf(line), advances);
            LineGeometry anew;
            anew.reset(line.size(), readerOf(line), advances);
            SCOPED_TRACE(edit);
            ASSERT_EQ(kept.width(advances), anew.width(advances));
            for (qsizetype c = std::max<qsizetype>(0, at - 40);
                 c <= std::min(line.size(), at + 40 + inserted.size()); ++c)
                ASSERT_EQ(kept.xAt(c, readerOf(line), advances),
                          anew.xAt(c, readerOf(line), advances))
                    << c;
            for (int probe = 0; probe < 40; ++probe) {
                const qsizetype c = qsizetype(random() % (line.size() + 1));
                ASSERT_EQ(kept.xAt(c, readerOf(line), advances),
                          anew.xAt(c, readerOf(line), advances))
                    << c;
                const qint64 x = qint64(random() % quint64(anew.width(advances) + 1));
                ASSERT_EQ(kept.columnAt(x, readerOf(line), advances),
                          anew.columnAt(x, readerOf(line), advances))
                    << x;
            }
            if (edit % 20 == 19) {
                ASSERT_EQ(firstDifference(line, font, kept, advances), "");
            }
        }
    }
}
