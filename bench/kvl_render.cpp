// kvl_render against bare libass plus a plain blend of the same images, for
// three kinds of subtitle at 1920x1080, and the cost of an unchanged frame.
// Prints kvl / reference ratios at the end (goal: <= 1.2).
#include "kolvane_ass.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <ass/ass.h>
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Frame and storage size for every render, kvl and libass alike. They match PlayResX and PlayResY
// in kHeader, so script coordinates map one to one onto pixels.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The Arial style is drawn in Arimo through the alias in fontConf. Each scenario's Dialogue lines
// are appended after the Format line.
const char *kHeader
    = "[Script Info]\nScriptType: v4.00+\nPlayResX: 1920\nPlayResY: 1080\n"
      "ScaledBorderAndShadow: yes\n\n[V4+ Styles]\n"
      "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, "
      "BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, "
      "BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
      "Style: Default,Arial,64.0,&H00FFFFFF,&H00FFFFFF,&H00000000,&H7F000000,0,0,0,0,100.0,"
      "100.0,0.0,0.0,1,3.0,2.0,2,20,20,40,1\n\n[Events]\n"
      "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";

// Each scenario alternates between frames that differ, so every render
// really draws; the times are the same for kvl and the reference.
struct Scenario
{
    const char *name;
    // Dialogue lines in the Format of kHeader's [Events] section.
    std::string events;
    int step; // ms between consecutive renders
};

const std::vector<Scenario> &scenarios()
{
    // Built once on first call. The list order is the registration order, and front() is the
    // scenario kvlUnchanged uses.
    static const std::vector<Scenario> list = {
        {"typical",
         "Dialogue: 0,0:00:00.00,0:00:01.00,Default,,0,0,0,,The quick brown fox jumps over\\Nthe "
         "lazy dog, twice a day\n"
         "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Pack my box with five dozen\\Nliquor "
         "jugs, said the clerk\n",
         1000},
        {"moving_fading",
         "Dialogue: 0,0:00:00.00,0:00:10.00,Default,,0,0,0,,{\\move(200,900,1700,300)\\fad(4000,"
         "4000)}A moving and fading line\n",
         40},
        {"heavy",
         "Dialogue: 0,0:00:00.00,0:00:10.00,Default,,0,0,0,,{\\t(\\frz360)\\frx20\\blur8\\bord6"
         "\\shad5\\fs90}Rotating, blurred\\Nand heavily outlined\n",
         40},
    };
    return list;
}

std::string fontConf()
{
    // Cached across calls: the first call makes a temporary folder and writes fonts.conf into it,
    // and later calls return the same path, so kvl and libass share one configuration and one
    // cache folder.
    static std::string path;
    if (!path.empty())
        return path;
    char folder[] = "/tmp/kvl_bench_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    path = std::string(folder) + "/fonts.conf";
    std::FILE *f = std::fopen(path.c_str(), "w");
    // KOLVANE_SOURCE_DIR is pasted into the literal at compile time, so it must be a string
    // literal; the temporary folder fills %s for the cache.
    std::fprintf(f,
                 "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" KOLVANE_SOURCE_DIR
                 "/assets/subtitle_fonts</dir>\n  <cachedir>%s/cache</cachedir>\n"
                 "  <alias binding=\"same\"><family>Arial</family><accept><family>Arimo</family>"
                 "</accept></alias>\n</fontconfig>\n",
                 folder);
    std::fclose(f);
    return path;
}

std::string documentOf(const Scenario &s)
{
    return std::string(kHeader) + s.events;
}

void kvlRender(benchmark::State &state, const Scenario &s)
{
    char error[256] = {};
    kvl_context *ctx = kvl_create(fontConf().c_str(), nullptr, error, sizeof error);
    const std::string doc = documentOf(s);
    kvl_set_document(ctx, doc.data(), uint32_t(doc.size()));
    kvl_set_sizes(ctx, kWidth, kHeight, kWidth, kHeight);
    kvl_frame frame{};
    // The same time walk is used in libassReference. With step 1000, t alternates 500 and 1500,
    // one in each typical line. With step 40 it goes 500, 1040, 1580, 2120, 660, moving each call
    // and staying within [500, 2500).
    int64_t t = 500;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kvl_render(ctx, t, &frame));
        t = (t + s.step) % 2000 + (s.step == 1000 ? 0 : 500);
    }
    kvl_destroy(ctx);
}

// The obvious blend: straight alpha into a cleared box, one pixel at a time.
void referenceBlend(ASS_Image *images, std::vector<uint8_t> &buffer)
{
    // First pass: the union of all image rectangles, starting from an inverted box so any image
    // widens it.
    int left = kWidth, top = kHeight, right = 0, bottom = 0;
    for (ASS_Image *i = images; i; i = i->next) {
        left = std::min(left, i->dst_x);
        top = std::min(top, i->dst_y);
        right = std::max(right, i->dst_x + i->w);
        bottom = std::max(bottom, i->dst_y + i->h);
    }
    // With no images, right stays 0, not above left, and nothing is drawn.
    if (right <= left)
        return;
    const int bw = right - left;
    // Clears only the box, packed with row length bw, not the whole frame.
    std::memset(buffer.data(), 0, size_t(bw) * (bottom - top) * 4);
    for (ASS_Image *i = images; i; i = i->next) {
        // libass packs the colour as RGBA with the low byte as transparency, hence a = 255 -
        // alpha. An alpha of 0x7F gives a = 128, and full coverage 255 then gives k = 128.
        const unsigned r = i->color >> 24, g = (i->color >> 16) & 255, b = (i->color >> 8) & 255;
        const unsigned a = 255 - (i->color & 255);
        for (int y = 0; y < i->h; ++y) {
            for (int x = 0; x < i->w; ++x) {
                const unsigned k = i->bitmap[y * i->stride + x] * a / 255;
                uint8_t *d = &buffer[(size_t(i->dst_y - top + y) * bw + (i->dst_x - left + x)) * 4];
                // Straight-alpha over: with r = 255, k = 128 and d[0] = 0, the result is 128. d[3]
                // accumulates coverage the same way.
                d[0] = uint8_t((r * k + d[0] * (255 - k)) / 255);
                d[1] = uint8_t((g * k + d[1] * (255 - k)) / 255);
                d[2] = uint8_t((b * k + d[2] * (255 - k)) / 255);
                d[3] = uint8_t(k + d[3] * (255 - k) / 255);
            }
        }
    }
}

void libassReference(benchmark::State &state, const Scenario &s, bool blend)
{
    ASS_Library *lib = ass_library_init();
    // Discards libass's log messages.
    ass_set_message_cb(
        lib, [](int, const char *, va_list, void *) {}, nullptr);
    ASS_Renderer *renderer = ass_renderer_init(lib);
    // Fontconfig with the same fonts.conf as kvl and sans-serif as the fallback family; the final
    // 1 asks libass to update the fontconfig cache.
    ass_set_fonts(
        renderer, nullptr, "sans-serif", ASS_FONTPROVIDER_FONTCONFIG, fontConf().c_str(), 1);
    ass_set_frame_size(renderer, kWidth, kHeight);
    ass_set_storage_size(renderer, kWidth, kHeight);
    std::string doc = documentOf(s);
    ASS_Track *track = ass_read_memory(lib, doc.data(), doc.size(), nullptr);
    // Sized for the full frame, so any box the blend clears fits.
    std::vector<uint8_t> buffer(size_t(kWidth) * kHeight * 4);
    int64_t t = 500;
    for (auto _ : state) {
        int change = 0;
        ASS_Image *images = ass_render_frame(renderer, track, t, &change);
        // Without the blend, the run times libass alone, the libass/ figure in the report.
        if (blend)
            referenceBlend(images, buffer);
        benchmark::DoNotOptimize(images);
        // Keeps the images and the blended pixels observable, so the work is not dropped.
        benchmark::DoNotOptimize(buffer.data());
        t = (t + s.step) % 2000 + (s.step == 1000 ? 0 : 500);
    }
    ass_free_track(track);
    ass_renderer_done(renderer);
    ass_library_done(lib);
}

void kvlUnchanged(benchmark::State &state, bool advance)
{
    char error[256] = {};
    kvl_context *ctx = kvl_create(fontConf().c_str(), nullptr, error, sizeof error);
    const std::string doc = documentOf(scenarios().front());
    kvl_set_document(ctx, doc.data(), uint32_t(doc.size()));
    kvl_set_sizes(ctx, kWidth, kHeight, kWidth, kHeight);
    kvl_frame frame{};
    // One render before timing, so the timed calls repeat a frame already drawn.
    kvl_render(ctx, 100, &frame);
    int64_t t = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kvl_render(ctx, t, &frame));
        // From 100, t goes 101, 102 up to 900, then back to 1, always within [1, 900].
        if (advance)
            t = t % 900 + 1; // stays inside the first line
    }
    kvl_destroy(ctx);
}

// Keeps each run's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The console output stays as usual. Each run's CPU seconds per iteration is then kept
        // under its name, and a repeated name replaces the older value.
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            // CPU time of the benchmark thread: steadier than wall time on a
            // shared machine.
            m_times[run.benchmark_name()] = run.cpu_accumulated_time / double(run.iterations);
    }
    // Every name looked up must have run, since at() throws std::out_of_range when a filter
    // skipped one. Seconds times 1e3 give milliseconds; kvl at 1.2 ms against 1.0 ms for the
    // reference prints 1.200, at the goal.
    void printRatios() const
    {
        std::printf("\nkvl_render / (ass_render_frame + reference blend), goal <= 1.2:\n");
        for (const Scenario &s : scenarios()) {
            const double kvl = m_times.at(std::string("kvl/") + s.name);
            const double ref = m_times.at(std::string("libass+blend/") + s.name);
            const double bare = m_times.at(std::string("libass/") + s.name);
            std::printf("  %-14s %.3f  (%.3f ms vs %.3f ms; libass alone %.3f ms, ratio %.3f)\n",
                        s.name,
                        kvl / ref,
                        kvl * 1e3,
                        ref * 1e3,
                        bare * 1e3,
                        kvl / bare);
        }
        std::printf("unchanged frame, same time: %.4f ms; later time, same picture: %.4f ms "
                    "(goal well under 0.1 ms)\n",
                    m_times.at("kvl/unchanged") * 1e3,
                    m_times.at("kvl/unchanged_later") * 1e3);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    // Each scenario registers three runs whose name prefixes are the ones printRatios looks up.
    for (const Scenario &s : scenarios()) {
        benchmark::RegisterBenchmark((std::string("kvl/") + s.name).c_str(), kvlRender, s)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("libass+blend/") + s.name).c_str(), libassReference, s, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("libass/") + s.name).c_str(), libassReference, s, false)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("kvl/unchanged", kvlUnchanged, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("kvl/unchanged_later", kvlUnchanged, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The custom reporter gathers the times, so the ratios print after all runs finish.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
