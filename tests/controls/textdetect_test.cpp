#include "controls/textdetect.h"

#include <QString>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <random>

namespace {

// What the detector must answer, from one strict decode of all the bytes.
bool wholeDecodeIsWideUtf8(QByteArrayView bytes)
{
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = strict(bytes);
    return !strict.hasError() &&
           std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x800; });
}

// Long inputs are checked in pieces on several threads. Characters of one to four bytes stand
// everywhere, so that the places where the input is cut fall inside all of them; now and then the
// input is spoilt somewhere (a byte replaced, a sequence cut off, forbidden forms, a run of
// continuation bytes), and the answer is the whole decode's wherever that happens.
TEST(TextDetect, AgreesWithAStrictDecodeOfTheWholeInput)
{
    const QByteArray narrow[] = {"a", ",", "\r\n", "\xC3\xA9", "\xDF\xBF"}; // ASCII, é, U+07FF
    const QByteArray wide[] = {"\xE8\xA1\xA8", "\xEF\xBD\xB6", "\xF0\x9F\x98\x80",
                               "\xF4\x8F\xBF\xBF"}; // 表, ｶ, 😀, U+10FFFF
    const QByteArray spoilers[] = {"\xFF",         "\x80",
                                   "\xC0\xAF",     "\xE0\x80\xAF",
                                   "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                   "\xE8\xA1",     "\x80\x80\x80\x80",
                                   "\xF5"};
    std::mt19937 random(34);
    for (int round = 0; round < 24; ++round) {
        const qsizetype size = round % 2 == 0 ? qsizetype(random() % 3000) : (3 << 20) + round;
        const bool withWide = round % 3 != 1;
        QByteArray bytes;
        while (bytes.size() < size) {
            bytes += withWide && random() % 2 ? wide[random() % std::size(wide)]
                                              : narrow[random() % std::size(narrow)];
        }
        if (round % 5 >= 2 && !bytes.isEmpty()) {
            const qsizetype at =
                round % 7 == 0 ? 0 : qsizetype(random() % std::size_t(bytes.size()));
            if (round % 5 == 2)
                bytes[at] = char(random() % 256);
            else
                bytes.insert(at, spoilers[random() % std::size(spoilers)]);
        }
        EXPECT_EQ(textdetect::isUtf8(bytes), wholeDecodeIsWideUtf8(bytes)) << round;
    }
}

// The input is cut where characters begin, but its own start is never moved: bytes there that
// continue no character are no UTF-8, however valid what follows is.
TEST(TextDetect, ContinuationBytesAtTheStartAreNoUtf8)
{
    const QByteArray text = QByteArray("\xE8\xA1\xA8").repeated(3 << 20);
    for (const qsizetype size : {qsizetype(30), text.size()}) {
        ASSERT_TRUE(textdetect::isUtf8(text.left(size)));
        for (int count = 1; count <= 4; ++count)
            EXPECT_FALSE(textdetect::isUtf8(QByteArray(count, '\x80') + text.left(size))) << count;
    }
}

} // namespace
