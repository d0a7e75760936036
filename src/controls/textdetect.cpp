#include "controls/textdetect.h"

#include "controls/parallel.h"

#include <algorithm>
#include <atomic>

namespace textdetect {

namespace {

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// `at`, or the place up to three bytes after it where a character begins, so that pieces cut
// there hold whole characters. Four continuation bytes in a row are no UTF-8, and a piece that
// then begins with one fails as the whole would. The start of the input stays where it is: bytes
// there that continue nothing must be seen.
qsizetype characterStart(QByteArrayView bytes, qsizetype at)
{
    if (at <= 0)
        return 0;
    at = std::min(at, bytes.size());
    for (int moved = 0; moved < 3 && at < bytes.size() && isContinuation(bytes[at]); ++moved)
        ++at;
    return at;
}

// True when a byte of E0 or above stands in `bytes`: in valid UTF-8, the lead of a character of
// three or four bytes. Blocks are tested without branches, which the compiler vectorises.
bool holdsWideLead(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    constexpr qsizetype Block = 64;
    qsizetype i = 0;
    for (; i + Block <= n; i += Block) {
        unsigned char found = 0;
        for (qsizetype k = 0; k < Block; ++k)
            found |= static_cast<unsigned char>(p[i + k] >= 0xE0);
        if (found)
            return true;
    }
    return std::any_of(p + i, p + n, [](unsigned char b) { return b >= 0xE0; });
}

} // namespace

Mark byteOrderMark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {Encoding::Utf8, 3};
    if (bytes.startsWith("\xFF\xFE"))
        return {Encoding::Utf16Le, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return {Encoding::Utf16Be, 2};
    return {};
}

bool isUtf8(QByteArrayView bytes)
{
    // Text that is not UTF-8 mostly shows it within its first characters: the head is checked
    // before any thread starts. The rest is shared among workers, each checking its share in
    // pieces and stopping once any of them has found bytes that are not UTF-8.
    constexpr qsizetype Head = 64 * 1024;
    constexpr qsizetype Piece = 1 << 20;
    const qsizetype head = characterStart(bytes, Head);
    if (!bytes.first(head).isValidUtf8())
        return false;
    std::atomic<bool> wide{holdsWideLead(bytes.first(head))};
    const QByteArrayView rest = bytes.sliced(head);
    const qsizetype n = rest.size();
    const int workers = parallel::workersFor(n, parallel::TextPerWorker);
    std::atomic<bool> invalid{false};
    parallel::slices(workers, workers, [&](int w, long long, long long) {
        const qsizetype end = characterStart(rest, n * (w + 1) / workers);
        for (qsizetype at = characterStart(rest, n * w / workers); at < end;) {
            if (invalid.load(std::memory_order_relaxed))
                return;
            const qsizetype next = std::min(end, characterStart(rest, at + Piece));
            const QByteArrayView piece = rest.sliced(at, next - at);
            if (!piece.isValidUtf8()) {
                invalid.store(true, std::memory_order_relaxed);
                return;
            }
            if (!wide.load(std::memory_order_relaxed) && holdsWideLead(piece))
                wide.store(true, std::memory_order_relaxed);
            at = next;
        }
    });
    return !invalid.load() && wide.load();
}

} // namespace textdetect
