#pragma once

#include <QByteArrayView>

// Recognises the code page of a text file. The program reads CP932, the one it writes itself,
// UTF-8 and UTF-16; which of them a file is in is decided by its byte-order mark and, for a file
// the user chose, by whether its bytes form UTF-8.
namespace textdetect {

enum class Encoding { Cp932, Utf8, Utf16Le, Utf16Be };

struct Mark
{
    Encoding encoding = Encoding::Cp932; // Cp932 when there is no mark
    qsizetype size = 0;                  // bytes the mark takes at the start
};

// The byte-order mark `bytes` begin with: EF BB BF (UTF-8), FF FE (UTF-16 little-endian) or FE FF
// (UTF-16 big-endian). No CP932 text begins with any of them: FE and FF are no CP932 bytes, and
// EF BB BF is only a rarely used kanji followed by a half-width katakana.
Mark byteOrderMark(QByteArrayView bytes);

// True when all of `bytes` are valid UTF-8 (no overlong form, no surrogate, nothing beyond
// U+10FFFF, no sequence cut off at the end) and at least one character takes three or four bytes,
// wherever it lies. Bytes with only two-byte forms besides ASCII are false: half-width katakana in
// CP932 form such pairs ("ﾃｽ" is C3 BD) and never a lead byte of three or four bytes, and so does
// a half-width katakana before a double-byte character ("ﾃ、" is C3 81 41). The whole input is
// examined, on several threads when it is long; an input that is not UTF-8 is usually told within
// its first bytes. Safe on any thread.
bool isUtf8(QByteArrayView bytes);

} // namespace textdetect
