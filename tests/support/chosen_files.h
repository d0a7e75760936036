#pragma once

// Files a user may choose (a CSV file, a text file, the file of a "[%" marker), each as its bytes
// and the text it must read as: UTF-8 without a byte-order mark, short and long, UTF-16 with its
// mark, and CP932 texts whose bytes are easily taken for UTF-8.

#include "controls/cp932.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <string>
#include <vector>

// Texts the code page holds whose bytes are easily taken for something else. Two half-width
// katakana are often a valid UTF-8 character ("ﾃｽ" is C3 BD, the UTF-8 of "ý"): 2,000 of those
// pairs are valid UTF-8 throughout, and so is a katakana before a double-byte character whose
// lead byte is a UTF-8 continuation ("ﾃ、" is C3 81 41, the UTF-8 of "ÁA").
inline QStringList cp932Texts()
{
    QString pairs;
    QString everyKatakana;
    for (int k = 0; pairs.size() < 2000; ++k) {
        pairs += QChar(char16_t(u'ﾂ' + k % 30)); // C2-DF
        pairs += QChar(char16_t(u'｡' + k % 31)); // A1-BF
        everyKatakana += QChar(char16_t(u'｡' + k % 63));
        everyKatakana += QChar(char16_t(u'｡' + (k * 7 + 3) % 63));
    }
    return {QStringLiteral(u"ﾃｽ"),
            pairs,
            everyKatakana,
            QStringLiteral(u"id,ﾃｽ,ﾆｬ,abc,12\r\n"),
            QStringLiteral(u"漢字とかな、カタカナの文。\r\n"),
            QStringLiteral(u"①②㈱№"),
            QStringLiteral(u"①"),
            QStringLiteral(u"㈱"),
            QStringLiteral(u"髙"),
            QStringLiteral(u"ﾃ、"),
            QStringLiteral(u"ﾄ、"),
            QStringLiteral(u"ﾃア")};
}

struct ChosenFile
{
    std::string what;
    QByteArray bytes;
    QString text;
};

// A CSV file of `lines` ASCII lines of about `lineBytes` bytes, CR LF, but for one Japanese line
// that begins at byte `at` or just after it.
inline QString csvWithOneJapaneseLine(int lines, int lineBytes, qsizetype at)
{
    QString text;
    bool placed = false;
    for (int r = 0; r < lines; ++r) {
        if (!placed && text.size() >= at) {
            text += QStringLiteral(u"日本語,見出し,テスト\r\n");
            placed = true;
        }
        QString line = QString::number(r);
        while (line.size() < lineBytes)
            line += QStringLiteral(u",cell") + QString::number(line.size());
        text += line + QStringLiteral(u"\r\n");
    }
    return text;
}

inline QByteArray withMark(const QString &text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

inline std::vector<ChosenFile> chosenFiles()
{
    std::vector<ChosenFile> files;
    auto utf8 = [&files](const std::string &what, const QString &text) {
        files.push_back({what, text.toUtf8(), text});
    };
    utf8("short katakana CR LF", QStringLiteral(u"テスト\r\n"));
    utf8("one kanji", QStringLiteral(u"表"));
    utf8("LF lines", QStringLiteral(u"表,b\nc,d\n"));
    utf8("emoji", QStringLiteral(u"😀,b\r\n"));
    utf8("200 KiB, Japanese at 16 KiB", csvWithOneJapaneseLine(900, 225, 16 * 1024));
    utf8("200 KiB, Japanese at 100 KiB", csvWithOneJapaneseLine(900, 225, 100 * 1024));
    utf8("1 MiB, Japanese at 300 KiB", csvWithOneJapaneseLine(900, 1160, 300 * 1024));
    const QString marked = QStringLiteral(u"表,テスト\r\n😀,ﾃｽ\r\n");
    files.push_back({"UTF-8 with its mark", withMark(marked, QStringEncoder::Utf8), marked});
    files.push_back({"UTF-16 LE with its mark", withMark(marked, QStringEncoder::Utf16LE), marked});
    files.push_back({"UTF-16 BE with its mark", withMark(marked, QStringEncoder::Utf16BE), marked});
    for (const QString &text : cp932Texts())
        files.push_back({"CP932 " + text.left(8).toStdString(), cp932::encode(text).bytes, text});
    return files;
}
