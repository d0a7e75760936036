#pragma once

#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

// Long texts whose comment markers do not pair in turn, made so that edits inside them reach the
// limits of following an edit in place, and edits aimed at their parts. Their blocks: lines that
// repeat the first line's comment (a comment only because that text repeats), single ones far
// apart; runs of "<!--" and then as many "-->", more pairs than are looked at one by one, or fewer
// with free texts long enough to read too much for; long comments of their own; and (with
// `strays`) more stray "-->" than a window may hold, last, or (without) a line far behind all
// other comments, last, whose comment holds a multiple of `within` when that is given.
namespace unpaired {

struct Text
{
    QString text;
    std::vector<std::pair<qsizetype, qsizetype>> aims; // where edits are aimed
};

inline Text limitReaching(QRandomGenerator &random, bool strays, qsizetype within = 0)
{
    const QString line = QStringLiteral(u"<p>x</p><!-- a <!-- b -->\r\n");
    // Each line holds one "<!--" more than "-->": the "-->" after them keep the pairs behind in
    // turn.
    const QString closes = QStringLiteral(u"-->");
    Text made{line + closes, {}};
    QString &text = made.text;
    int nested = 0; // each holds many free texts: a few are kept
    while (text.size() < 150000) {
        const qsizetype from = text.size();
        switch (random.bounded(5)) {
        case 0:
            text += QStringLiteral(u"<p>text</p>\r\n").repeated(random.bounded(100, 6000));
            break;
        case 1:
        case 2: {
            if (++nested > 2)
                continue;
            // Many pairs, or fewer with long texts.
            const bool many = random.bounded(2);
            const int pairs = many ? random.bounded(66, 100) : random.bounded(25, 45);
            const QString fill(many ? random.bounded(0, 4) : random.bounded(200, 400), u'n');
            text += (QStringLiteral(u"<!--") + fill).repeated(pairs);
            // Aimed at the middle, which every pair holds.
            made.aims.push_back({text.size(), text.size() + 20});
            text += QString(20, u' ') + (fill + QStringLiteral(u"-->")).repeated(pairs);
            continue;
        }
        case 3:
            text += QStringLiteral(u"<!--") + QString(random.bounded(100, 30000), u'q') +
                    QStringLiteral(u"-->");
            break;
        default: {
            const int lines = random.bounded(2) ? 1 : random.bounded(2, 30);
            text += line.repeated(lines) + closes.repeated(lines);
            break;
        }
        }
        made.aims.push_back({from, text.size()});
    }
    // The pairs behind the stray "-->" hold no span of their own.
    if (strays) {
        text += line;
        made.aims.push_back({text.size(), text.size() + 6000});
        text += QStringLiteral(u"-->    ").repeated(random.bounded(520, 850)) + line;
        return made;
    }
    // A line far behind all other comments, whose comment is one only because its text repeats:
    // the "-->" pairs with the second "<!--" of the line before.
    text += line + QStringLiteral(u"<p>text</p>\r\n").repeated(6000);
    if (within > 0) {
        // Its "<!--" (8 characters into the line) from 1 to 16 characters before a multiple.
        const qsizetype multiple = (text.size() + 24 + within - 1) / within * within;
        text += QString(multiple - random.bounded(1, 17) - 8 - text.size(), u't');
    }
    made.aims.push_back({text.size(), text.size() + line.size()});
    text += line;
    return made;
}

struct Edit
{
    qsizetype start;
    qsizetype removed;
    QString inserted;
};

// An edit at one of the aims of `made`, now `now`: at a place in it, or at the marker after that
// place, or just beside either; removing up to two characters, putting in a marker, one of its
// characters or a letter.
inline Edit aimedEdit(QRandomGenerator &random, const Text &made, const QString &now)
{
    const auto [from, to] = made.aims[std::size_t(random.bounded(int(made.aims.size())))];
    qsizetype at = std::min(now.size(), from + random.bounded(to - from + 1));
    if (random.bounded(3) == 0)
        at = now.indexOf(random.bounded(2) ? u"-->" : u"<!--", at);
    if (at < 0)
        at = random.bounded(int(now.size()) + 1);
    at = std::clamp<qsizetype>(at + random.bounded(5) - 1, 0, now.size());
    const qsizetype removed = std::min<qsizetype>(now.size() - at, random.bounded(3));
    static const char16_t *const kPut[] = {u"", u"-", u">", u"x", u"<!--", u"-->"};
    return {at, removed, QString::fromUtf16(kPut[random.bounded(int(std::size(kPut)))])};
}

} // namespace unpaired
