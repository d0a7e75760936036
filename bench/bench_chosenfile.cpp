// A chosen file of 200 MB: how long its code page takes to decide (textdetect::isUtf8), and to read
// in all (decodeTextFile: the decision and the decoding), for files of these shapes:
//   0  UTF-8, Japanese and ASCII throughout (a CSV file of Japanese cells);
//   1  UTF-8, ASCII but for one Japanese line in the last kilobyte;
//   2  CP932, Japanese and ASCII throughout;
//   3  CP932, ASCII and half-width katakana throughout, whose bytes are valid UTF-8 of two-byte
//      forms alone: the longest decision a CP932 file takes, all its bytes being read.
//
// Run with repetitions and read the medians: the machine is shared.
//     bench_chosenfile --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "controls/cp932.h"
#include "controls/textdetect.h"
#include "controls/textfile.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kBytes = 200'000'000;

// The file of shape `shape`, made once and kept for the next benchmark of the same shape.
const QByteArray &fileOfShape(int shape)
{
    static int made = -1;
    static QByteArray bytes;
    if (made == shape)
        return bytes;
    bytes.clear();
    bytes.squeeze();
    const QString japanese = QStringLiteral(u"東京r12c34,品目r12c35,価格r12c36,数量r12c37\r\n");
    const QString ascii = QStringLiteral(u"r12c34xyz,r12c35xyz,r12c36xyz,r12c37xyz\r\n");
    const QString katakana = QStringLiteral(u"ﾃｽr12c34,ﾆｬr12c35,r12c36ﾄｱ,r12c37xyz\r\n");
    switch (shape) {
    case 0:
        bytes = japanese.toUtf8().repeated(kBytes / japanese.toUtf8().size());
        break;
    case 1:
        bytes = ascii.toUtf8().repeated(kBytes / ascii.size());
        bytes.insert(bytes.size() - 500, japanese.toUtf8());
        break;
    case 2: {
        const QByteArray line = cp932::encode(japanese).bytes;
        bytes = line.repeated(kBytes / line.size());
        break;
    }
    default: {
        const QByteArray line = cp932::encode(katakana).bytes;
        bytes = line.repeated(kBytes / line.size());
        break;
    }
    }
    made = shape;
    return bytes;
}

void BM_Decide(benchmark::State &state)
{
    const QByteArray &bytes = fileOfShape(int(state.range(0)));
    bool utf8 = false;
    for (auto _ : state) {
        utf8 = textdetect::isUtf8(bytes);
        benchmark::DoNotOptimize(utf8);
    }
    state.counters["utf8"] = utf8;
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_Read(benchmark::State &state)
{
    const QByteArray &bytes = fileOfShape(int(state.range(0)));
    for (auto _ : state) {
        QString text = decodeTextFile(bytes, TextOrigin::Chosen);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

// Both run on several threads where the machine has cores for them: the time is the wall clock's.
BENCHMARK(BM_Decide)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
