// Reading and writing large ASS files, measured against libass reading the
// same bytes in the same run:
//   decode + parse (ours) / ass_read_memory (libass)   goal <= 1.5
//     (readSubtitleBytes: encoding check, ASS check and reader, as opening does)
//   generate (ours)       / ass_read_memory (libass)   goal <= 1.0
// and the heap the parsed document holds.

#include "core/ass/subtitle_file.h"
#include "core/formats/ass/ass_generator.h"

#include <ass/ass.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <random>
#include <unistd.h>

using namespace kolvane;

namespace {

// The words mix ASCII, Cyrillic, accented Latin and CJK, so decoding meets one-, two- and
// three-byte UTF-8 sequences.
const char *const words[] = {"the",  "night",    "is",    "still", "young",  "and",      "we",
                             "have", "nothing",  "to",    "lose",  "Привет", "déjà",     "vu",
                             "世界", "tomorrow", "never", "comes", "listen", "carefully"};

QByteArray makeFile(int lines)
{
    // The fixed seed gives the same bytes on every run, so results stay comparable between runs.
    std::mt19937 rng(42);
    QString text = QStringLiteral(
        "[Script Info]\nTitle: Bench\nScriptType: v4.00+\nPlayResX: 1920\nPlayResY: 1080\n\n"
        "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
        "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, "
        "Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
        "Style: Default,Arial,48,&H00FFFFFF,&H00FFFFFF,&H00000000,&H80000000,0,0,0,0,100,100,0,0,"
        "1,2,2,2,20,20,20,1\n"
        "Style: Sign,Noto Sans,40,&H0000FFFF,&H00FFFFFF,&H00000000,&H80000000,-1,0,0,0,100,100,0,"
        "0,1,3,0,8,20,20,40,1\n\n"
        "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, "
        "Text\n");
    QString line;
    for (int i = 0; i < lines; ++i) {
        // Event i starts at i*1500 plus up to 699, so event 2 starts between 3000 and 3699 and
        // ends 1200 to 3199 later.
        const qint64 start = qint64(i) * 1500 + rng() % 700;
        line = QStringLiteral("Dialogue: %1,%2,%3,%4,%5,0,0,0,,")
                   .arg(rng() % 3)
                   .arg(formatAssTime(AssTime(start)),
                        formatAssTime(AssTime(start + 1200 + rng() % 2000)),
                        QLatin1StringView(i % 7 == 0 ? "Sign" : "Default"),
                        QLatin1StringView(i % 5 == 0 ? "Narrator" : ""));
        // Three lines in four begin with an override block of a different shape, and one in four
        // has none.
        switch (i % 4) {
        case 0:
            line += QStringLiteral("{\\fad(200,150)\\pos(%1,%2)}")
                        .arg(rng() % 1920)
                        .arg(rng() % 1080);
            break;
        case 1:
            line += QStringLiteral("{\\an8\\c&H00FFFF&\\bord3}");
            break;
        case 2:
            line += QStringLiteral("{\\i1}");
            break;
        default:
            break;
        }
        // Each line has 8 to 17 words, with a \N break placed before the middle word.
        const int count = 8 + int(rng() % 10);
        for (int w = 0; w < count; ++w) {
            if (w == count / 2)
                line += QStringLiteral("\\N");
            else if (w > 0)
                line += u' ';
            // On every third line the third word is wrapped in a bold on/off pair, which puts tags
            // in the middle of the text as well.
            if (w == 2 && i % 3 == 0)
                line += QStringLiteral("{\\b1}");
            line += QString::fromUtf8(words[rng() % std::size(words)]);
            if (w == 2 && i % 3 == 0)
                line += QStringLiteral("{\\b0}");
        }
        text += line;
        text += u'\n';
    }
    return text.toUtf8();
}

// CPU time of this thread: the machines this runs on are often shared, and
// wall-clock time would mostly measure the neighbours.
double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Returns the fastest of the repeats, since interference from other work only ever adds time; the
// 1e9 start is returned unchanged if repeats is zero.
double bestSeconds(int repeats, const std::function<void()> &work)
{
    double best = 1e9;
    for (int i = 0; i < repeats; ++i) {
        const double t0 = threadSeconds();
        work();
        best = std::min(best, threadSeconds() - t0);
    }
    return best;
}

size_t heapInUse()
{
    // Freed memory is trimmed first, then glibc's count of bytes in allocated chunks is read.
    malloc_trim(0);
    return mallinfo2().uordblks;
}

long residentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    // The second field of statm is the resident page count, which is multiplied by the page size
    // to give bytes.
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void measure(ASS_Library *library, int lines, int repeats)
{
    const QByteArray bytes = makeFile(lines);

    const double libass = bestSeconds(repeats, [&] {
        // The copy and its detach are timed with libass; detach forces a deep copy so libass never
        // writes into the shared bytes.
        QByteArray copy = bytes; // ass_read_memory wants a mutable buffer
        copy.detach();
        ASS_Track *track = ass_read_memory(library, copy.data(), size_t(copy.size()), nullptr);
        ass_free_track(track);
    });

    AssDocument doc;
    const auto read = [&] {
        // The timing includes assigning the parsed document into doc.
        doc = *readSubtitleBytes(bytes, QStringLiteral("bench.ass")).document;
    };
    const double parse = bestSeconds(repeats, read);
    // Resetting doc means the earlier copies are freed before the heap snapshot, so the
    // before/after difference counts one parsed document.
    doc = AssDocument();

    const size_t heapBefore = heapInUse();
    const long rssBefore = residentBytes();
    read();
    const size_t heapAfter = heapInUse();
    const long rssAfter = residentBytes();

    QString written;
    // Generation works on the document read just before, and the UTF-8 encoding is timed apart so
    // the two costs can be seen separately and together.
    const double generate = bestSeconds(repeats, [&] { written = AssGenerator::generate(doc); });
    QByteArray utf8;
    const double encode = bestSeconds(repeats, [&] { utf8 = written.toUtf8(); });

    std::printf("%d lines, %.1f MB (%lld events read)\n",
                lines,
                bytes.size() / 1e6,
                qlonglong(doc.events().size()));
    std::printf("  libass ass_read_memory   %8.1f ms\n", libass * 1e3);
    std::printf("  decode + parse (ours)    %8.1f ms   ratio %.2f (goal <= 1.5)\n",
                parse * 1e3,
                parse / libass);
    std::printf("  generate (ours)          %8.1f ms   ratio %.2f (goal <= 1.0)\n",
                generate * 1e3,
                generate / libass);
    std::printf("  generate + UTF-8 (ours)  %8.1f ms   ratio %.2f\n",
                (generate + encode) * 1e3,
                (generate + encode) / libass);
    std::printf("  parsed document: heap %.1f MB, RSS growth %.1f MB (file %.1f MB)\n",
                double(heapAfter - heapBefore) / 1e6,
                double(rssAfter - rssBefore) / 1e6,
                bytes.size() / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    // A non-numeric or zero argument gives at least one repeat; without an argument, five are run.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    ASS_Library *library = ass_library_init();
    // The empty callback discards libass's log messages so they do not mix with the report.
    ass_set_message_cb(
        library, [](int, const char *, va_list, void *) {}, nullptr);
    // Two sizes show whether the costs grow in line with the file length.
    measure(library, 20'000, repeats);
    measure(library, 100'000, repeats);
    ass_library_done(library);
    return 0;
}
