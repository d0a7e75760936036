#include "controls/textfile.h"

#include "controls/cp932.h"
#include "support/chosen_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(TextFile, WritesCp932AndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(u"表.htm"));
    const QString text = QStringLiteral(u"<p>表示～</p>\r\n\\~\nｶﾅ\r");
    QString unmappable = QStringLiteral(u"stale");
    ASSERT_TRUE(writeTextFile(path, text, &unmappable));
    EXPECT_TRUE(unmappable.isEmpty());
    EXPECT_EQ(fileBytes(path), QByteArray("<p>\x95\x5C\x8E\xA6\x81\x60</p>\r\n\\~\n\xB6\xC5\r"));
    for (const TextOrigin origin : {TextOrigin::Program, TextOrigin::Chosen})
        EXPECT_EQ(readTextFile(path, origin), text); // line ends untouched both ways
}

TEST(TextFile, TheProgramsOwnFilesReadInTheCodePageTheyAreWrittenIn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(u"own.set"));
    for (const QString &text : cp932Texts()) {
        ASSERT_TRUE(writeTextFile(path, text));
        EXPECT_EQ(readTextFile(path, TextOrigin::Program), text) << text.left(40).toStdString();
    }
    // Valid UTF-8 without the byte-order mark is still the code page; with a mark, as it says.
    const QString text = QStringLiteral(u"区切り,😀");
    const QByteArray utf8 = text.toUtf8();
    EXPECT_EQ(decodeTextFile(utf8, TextOrigin::Program), cp932::decode(utf8));
    for (const auto encoding : {QStringEncoder::Utf8, QStringEncoder::Utf16LE,
                                QStringEncoder::Utf16BE})
        EXPECT_EQ(decodeTextFile(withMark(text, encoding), TextOrigin::Program), text) << encoding;
}

TEST(TextFile, ChosenFilesInTheCodePage)
{
    for (const QString &text : cp932Texts()) {
        const cp932::Encoded encoded = cp932::encode(text);
        ASSERT_TRUE(encoded.unmappable.isEmpty());
        EXPECT_EQ(decodeTextFile(encoded.bytes, TextOrigin::Chosen), text)
            << text.left(40).toStdString();
    }
    // Bytes that are UTF-8 but for one invalid sequence, and forms UTF-8 forbids (overlong, a
    // surrogate, beyond U+10FFFF, a cut-off sequence), are the code page.
    for (const char *bytes : {"\xE8\xA1\xA8\x95\x5C", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "a\xE8\xA1", "\xE3\x81\x82\xE3\x81\x84\xE3\x81"})
        EXPECT_EQ(decodeTextFile(bytes, TextOrigin::Chosen), cp932::decode(bytes)) << bytes;
    EXPECT_EQ(decodeTextFile("plain\r\n", TextOrigin::Chosen), QStringLiteral(u"plain\r\n"));
}

TEST(TextFile, ChosenFilesInUtf8)
{
    const QString line = QStringLiteral(u"これは日本語の一行です。\r\n");
    EXPECT_EQ(decodeTextFile(line.toUtf8(), TextOrigin::Chosen), line);
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF" + line.toUtf8(), TextOrigin::Chosen), line);
    EXPECT_EQ(decodeTextFile(QByteArray("\xEF\xBB\xBF") + 'a', TextOrigin::Chosen), u"a"_qs);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(u"u.csv"));
    putBytes(path, line.toUtf8());
    EXPECT_EQ(readTextFile(path, TextOrigin::Chosen), line);

    // A large file is judged by all its bytes: Japanese only in its middle or in its last
    // kilobyte makes it UTF-8, and a bad byte there, in a file that is UTF-8 besides, the code
    // page rather than UTF-8 with holes.
    const QByteArray ascii = QByteArray("0123456789,abcdefghij\r\n").repeated(400000);
    for (const qsizetype at : {ascii.size() / 2 + 7, ascii.size() - 1000, ascii.size() - 1}) {
        QByteArray bytes = ascii;
        bytes.insert(at, line.toUtf8());
        EXPECT_TRUE(decodeTextFile(bytes, TextOrigin::Chosen) == QString::fromUtf8(bytes)) << at;
        bytes.insert(at + 5, '\xFF');
        EXPECT_TRUE(decodeTextFile(bytes, TextOrigin::Chosen) == cp932::decode(bytes)) << at;
        bytes = ascii;
        bytes.insert(at, QByteArray("\xE8\xA1\xA8,").repeated(3) + '\x80');
        EXPECT_TRUE(decodeTextFile(bytes, TextOrigin::Chosen) == cp932::decode(bytes)) << at;
    }
}

TEST(TextFile, ReportsUnmappableAndStillWrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QString unmappable;
    ASSERT_TRUE(writeTextFile(path, QStringLiteral(u"€1 😀 €2"), &unmappable));
    EXPECT_EQ(unmappable, QStringLiteral(u"€😀"));
    EXPECT_EQ(fileBytes(path), QByteArray("?1 ? ?2"));
    ASSERT_TRUE(writeTextFile(path, QStringLiteral(u"x"))); // no report asked for
    EXPECT_EQ(fileBytes(path), QByteArray("x"));
}

TEST(TextFile, ReplacesTheFileWholeAndLeavesNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    putBytes(path, QByteArray(100000, 'o'));
    const auto privateFile = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, privateFile));
    ASSERT_TRUE(writeTextFile(path, QStringLiteral(u"new")));
    EXPECT_EQ(fileBytes(path), QByteArray("new"));
    // The new file takes the old one's place with its permissions: a private file stays private.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), privateFile);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("page.htm")});
}

// Runs `attempt` as a user who may not write into the folder. Root may write anywhere, so as root
// (as in CI) the attempt runs in a child process that has given up root for "nobody".
bool attemptWithoutWriteAccess(const std::function<bool()> &attempt)
{
    if (geteuid() != 0)
        return attempt();
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        _exit(dropped && attempt() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST(TextFile, FailsOnAnUnwritableFolderAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    putBytes(path, "old");
    // The file itself may be written: only the folder stops the write, as it must, since writing
    // over the file in place could leave it truncated.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(path, all));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    EXPECT_TRUE(attemptWithoutWriteAccess([&] {
        QString unmappable;
        return !writeTextFile(path, QStringLiteral(u"new€"), &unmappable) &&
               unmappable == QStringLiteral(u"€");
    }));
    QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
    EXPECT_EQ(fileBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("page.htm")});
}

TEST(TextFile, Failures)
{
    QTemporaryDir dir;
    EXPECT_FALSE(writeTextFile(dir.filePath(QStringLiteral("missing/a.txt")), QStringLiteral("x")));
    EXPECT_FALSE(writeTextFile(dir.path(), QStringLiteral("x"))); // a folder, not a file
    EXPECT_FALSE(readTextFile(dir.filePath(QStringLiteral("none.txt")), TextOrigin::Chosen));
    EXPECT_FALSE(readTextFile(dir.path(), TextOrigin::Program));
    const QString empty = dir.filePath(QStringLiteral("empty.txt"));
    putBytes(empty, "");
    EXPECT_EQ(readTextFile(empty, TextOrigin::Chosen), QString());
}

TEST(TextFile, ToCrLf)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"", u""},
        {u"a\nb", u"a\r\nb"},
        {u"a\rb", u"a\r\nb"},
        {u"a\r\nb", u"a\r\nb"},
        {u"\n\r", u"\r\n\r\n"},
        {u"\r\r\n\n", u"\r\n\r\n\r\n"},
        {u"表\n", u"表\r\n"},
        {u"\r", u"\r\n"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(toCrLf(QString::fromUtf16(in)), QString::fromUtf16(out))
            << QString::fromUtf16(in).toStdString();
}

TEST(TextFile, ToCrLfAtEveryPlaceOfALongText)
{
    // Long texts are scanned in blocks: a line end on either side of a block's edge counts alike.
    const QString plain(70, u'a');
    for (qsizetype k = 0; k < plain.size(); ++k) {
        const QString pair = QString(plain).insert(k, u"\r\n");
        EXPECT_EQ(toCrLf(pair), pair) << k;
        EXPECT_TRUE(toCrLf(pair).isSharedWith(pair)) << k; // handed back without a copy
        for (const QChar lone : {QChar(u'\r'), QChar(u'\n')}) {
            const QString text = QString(plain).insert(k, lone);
            EXPECT_EQ(toCrLf(text), QString(plain).insert(k, u"\r\n")) << k;
        }
    }
}

} // namespace
