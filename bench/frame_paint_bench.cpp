// frame_paint_bench.cpp: what drawing a frame costs in a window: a frame in which only the clock
// changed, a still level select, and a whole board for comparison; and what writing a settled
// frame as a PNG costs, with the game's own writer (engine/render/PngWriter, Deflate) against
// zlib and stb_image_write.
//
// The PNG encoders on a settled 720 x 1280 frame (build/default, `slipway_bench
// --benchmark_filter=BM_Png --benchmark_repetitions=5 --benchmark_min_time=0.3`, medians of the
// process's CPU time, then the wall time with four strips on four threads; a machine of 15
// cores shared with other builds, so the wall times are the looser figures):
//
//   encoder                                  board: CPU  4 strips  bytes   menu: CPU  bytes
//   the game's writer (runs of pixels)             1.8 ms   0.8 ms  56.9 k       2.4 ms  74.0 k
//   zlib Z_RLE level 1, no filter                 24.5 ms   7.5 ms   818 k      25.8 ms   1.1 M
//   zlib Z_RLE level 1, Sub filter                 6.8 ms   2.8 ms  58.2 k       7.4 ms   112 k
//   zlib Z_RLE level 1, Up filter                  7.8 ms   4.9 ms  49.9 k       8.2 ms  85.6 k
//   zlib level 1, Up filter                        7.6 ms   5.8 ms  41.3 k       7.6 ms  58.5 k
//   zlib level 6, Up filter                       14.4 ms   4.9 ms  28.4 k      16.1 ms  45.3 k
//   stb_image_write (one thread, its filters)    51-76 ms     -    47.6 k    60-88 ms  63.3 k
//
// zlib's strips are raw deflate pieces joined with adler32_combine and crc32_combine; its
// figures include turning the pixels into filtered scanlines (BM_PngScanlinesOnly: 1.0 ms). At
// the size of the game's files (zlib Z_RLE with Sub) zlib costs 3.8 times the CPU and stb 30
// to 40 times, so the game keeps its own writer; zlib gives a 27% smaller board file for 4 times
// the CPU, which a screenshot does not need. Every encoder's file is read back and compared with
// the frame before it is timed.
#include <benchmark/benchmark.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/PngReader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/FramePainter.h"
#include "game/level/LevelsDBController.h"
#include "scenes/DesignerData.h"
#include "tests/support/in_use.h"

namespace {
using namespace slipway;

/// The shipped game in one scene ("Game" opens level 1), painted into a window of 720 x 1280.
struct PaintedGame {
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};
    engine::LogCapture quiet;
    std::unique_ptr<engine::Engine> engine;
    engine::TextCache texts;
    engine::FramePainter painter{texts};
    engine::Texture window{720, 1280};
    long long pixels = 0;

    explicit PaintedGame(std::string_view scene) {
        engine::Resources::SetRoot(std::string(SLIPWAY_BINARY_DIR) + "/assets");
        LevelsDBController::SetDataFolder({});
        engine = std::make_unique<engine::Engine>(MakeBuildList(LoadDesignerData()));
        engine->LoadSceneNow(scene);
        for (int i = 0; i < 60; ++i) engine->Frame(1 / 60.f);  // the board has settled
        Paint();
    }
    void Paint() {
        for (const engine::PixelRect& r : painter.Paint(*engine, engine::PixelView::Of(window)))
            pixels += r.area();
    }
};

/// The board at rest with its clock running: each frame only the "ss.ff" text changes.
void BM_PaintClockOnlyFrame(benchmark::State& state) {
    PaintedGame game("Game");
    game.pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.engine->Frame(1 / 60.f);
        state.ResumeTiming();
        game.Paint();
    }
    state.counters["pixels/frame"] =
        benchmark::Counter(static_cast<double>(game.pixels) / state.iterations());
}
BENCHMARK(BM_PaintClockOnlyFrame)->Unit(benchmark::kMicrosecond);

/// The level select with nothing moving: the list is built and compared, nothing is drawn.
void BM_PaintStillLevelSelect(benchmark::State& state) {
    PaintedGame game("Menu");
    game.pixels = 0;
    for (auto _ : state) game.Paint();
    state.counters["pixels/frame"] =
        benchmark::Counter(static_cast<double>(game.pixels) / state.iterations());
}
BENCHMARK(BM_PaintStillLevelSelect)->Unit(benchmark::kMicrosecond);

/// The whole board drawn again, as every frame was before damage tracking.
void BM_PaintWholeBoard(benchmark::State& state) {
    PaintedGame game("Game");
    for (auto _ : state) {
        game.painter.Invalidate();
        game.Paint();
    }
}
BENCHMARK(BM_PaintWholeBoard)->Unit(benchmark::kMicrosecond);

// ---- PNG encoders on a frame --------------------------------------------------------------

/// A settled frame of `scene` at the logical 720 x 1280, as a screenshot draws it.
engine::Texture SettledFrame(std::string_view scene) {
    PaintedGame game(scene);
    engine::Texture frame(720, 1280);
    engine::RenderFrame(*game.engine, frame, game.texts);
    return frame;
}

/// The rows [top, bottom) as PNG scanlines: filter byte then red, green, blue. `filter` 0 (none),
/// 1 (Sub: each byte less the one three before) or 2 (Up: less the byte above).
std::vector<uint8_t> Scanlines(const engine::Texture& frame, int top, int bottom, int filter) {
    const size_t width = static_cast<size_t>(frame.width), stride = 1 + 3 * width;
    std::vector<uint8_t> rgb(stride * static_cast<size_t>(bottom - top));
    const auto put = [](uint8_t* out, uint32_t p, uint32_t q) {
        out[0] = static_cast<uint8_t>((p >> 16) - (q >> 16));
        out[1] = static_cast<uint8_t>((p >> 8) - (q >> 8));
        out[2] = static_cast<uint8_t>(p - q);
    };
    for (int y = top; y < bottom; ++y) {
        const uint32_t* row = frame.pixels.data() + static_cast<size_t>(y) * width;
        const uint32_t* up = y > 0 ? row - width : nullptr;
        uint8_t* line = rgb.data() + stride * static_cast<size_t>(y - top);
        line[0] = static_cast<uint8_t>(filter);
        if (filter == 2 && up) {
            for (size_t x = 0; x < width; ++x) put(line + 1 + 3 * x, row[x], up[x]);
        } else if (filter == 1) {
            put(line + 1, row[0], 0);
            for (size_t x = 1; x < width; ++x) put(line + 1 + 3 * x, row[x], row[x - 1]);
        } else {
            for (size_t x = 0; x < width; ++x) put(line + 1 + 3 * x, row[x], 0);
        }
    }
    return rgb;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

/// One strip compressed by zlib as a raw deflate piece (the last one ends the stream), with its
/// Adler-32 and the CRC-32 of its bytes.
struct ZlibPiece {
    std::vector<uint8_t> bytes;
    uLong adler = 1, crc = 0;
    uLong size = 0;
};

ZlibPiece CompressStrip(const engine::Texture& frame, int top, int bottom, bool last, int level,
                        int strategy, int filter) {
    std::vector<uint8_t> rgb = Scanlines(frame, top, bottom, filter);
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy);
    ZlibPiece piece;
    piece.bytes.resize(deflateBound(&z, rgb.size()) + 16);
    z.next_in = rgb.data();
    z.avail_in = static_cast<uInt>(rgb.size());
    z.next_out = piece.bytes.data();
    z.avail_out = static_cast<uInt>(piece.bytes.size());
    deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    piece.bytes.resize(piece.bytes.size() - z.avail_out);
    deflateEnd(&z);
    piece.adler = adler32(1, rgb.data(), static_cast<uInt>(rgb.size()));
    piece.size = static_cast<uLong>(rgb.size());
    piece.crc = crc32(0, piece.bytes.data(), static_cast<uInt>(piece.bytes.size()));
    return piece;
}

/// The frame as a PNG file compressed by zlib, in `strips` strips on as many threads, joined
/// with adler32_combine and crc32_combine.
std::vector<uint8_t> ZlibPng(const engine::Texture& frame, int strips, int level, int strategy,
                             int filter) {
    std::vector<ZlibPiece> pieces(static_cast<size_t>(strips));
    auto edge = [&](int k) { return frame.height * k / strips; };
    std::vector<std::thread> workers;
    for (int k = 0; k < strips; ++k)
        workers.emplace_back([&, k] {
            pieces[k] = CompressStrip(frame, edge(k), edge(k + 1), k == strips - 1, level, strategy,
                                      filter);
        });
    for (auto& w : workers) w.join();

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&out](const char* type, const std::vector<uint8_t>& data) {
        Put32(out, static_cast<uint32_t>(data.size()));
        const size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        Put32(out, crc32(0, out.data() + start, static_cast<uInt>(out.size() - start)));
    };
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(frame.width));
    Put32(header, static_cast<uint32_t>(frame.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk("IHDR", header);
    // IDAT: the zlib header, the pieces, the combined Adler-32; its CRC from the pieces' CRCs.
    size_t length = 2 + 4;
    for (const ZlibPiece& p : pieces) length += p.bytes.size();
    Put32(out, static_cast<uint32_t>(length));
    const uint8_t head[] = {'I', 'D', 'A', 'T', 0x78, 0x01};
    out.insert(out.end(), head, head + 6);
    uLong crc = crc32(0, head, 6), adler = 1;
    for (const ZlibPiece& p : pieces) {
        out.insert(out.end(), p.bytes.begin(), p.bytes.end());
        crc = crc32_combine(crc, p.crc, static_cast<z_off_t>(p.bytes.size()));
        adler = adler32_combine(adler, p.adler, static_cast<z_off_t>(p.size));
    }
    uint8_t sum[4];
    for (int i = 0; i < 4; ++i) sum[i] = static_cast<uint8_t>(adler >> (24 - 8 * i));
    out.insert(out.end(), sum, sum + 4);
    Put32(out, static_cast<uint32_t>(crc32(crc, sum, 4)));
    chunk("IEND", {});
    return out;
}

/// Our writer, in strips on as many threads, as a screenshot runs it.
std::vector<uint8_t> OurPng(const engine::Texture& frame, int strips) {
    std::vector<engine::PngRows> rows(static_cast<size_t>(strips), engine::PngRows(frame.width));
    auto edge = [&](int k) { return frame.height * k / strips; };
    std::vector<std::thread> workers;
    for (int k = 0; k < strips; ++k)
        workers.emplace_back([&, k] {
            for (int y = edge(k); y < edge(k + 1); ++y)
                rows[k].AddRow(frame.pixels.data() + static_cast<size_t>(y) * frame.width);
        });
    for (auto& w : workers) w.join();
    return engine::PngFile(frame.width, frame.height, rows);
}

std::vector<uint8_t> StbPng(const engine::Texture& frame) {
    std::vector<uint8_t> rgb(3 * frame.pixels.size());
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        rgb[3 * i] = static_cast<uint8_t>(frame.pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(frame.pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(frame.pixels[i]);
    }
    int length = 0;
    unsigned char* png =
        stbi_write_png_to_mem(rgb.data(), 3 * frame.width, frame.width, frame.height, 3, &length);
    std::vector<uint8_t> out(png, png + length);
    STBIW_FREE(png);
    return out;
}

/// True when `png` reads back as the frame's colours.
bool ReadsBackAs(const std::vector<uint8_t>& png, const engine::Texture& frame) {
    const std::string file = std::string(SLIPWAY_BINARY_DIR) + "/png-bench-check.png";
    if (!engine::PngWriter::WriteFile(file, png)) return false;
    const std::optional<engine::Texture> read = engine::ReadPng(file);
    std::remove(file.c_str());
    if (!read || read->width != frame.width || read->height != frame.height) return false;
    for (size_t i = 0; i < frame.pixels.size(); ++i)
        if (((read->pixels[i] ^ frame.pixels[i]) & 0xFFFFFF) != 0) return false;
    return true;
}

/// Each encoder on the same settled frame: the time, and the file's size as a counter. A file
/// that does not read back as the frame fails the benchmark.
template <class Encode>
void EncodeFrame(benchmark::State& state, std::string_view scene, Encode encode,
                 bool isPng = true) {
    const engine::Texture frame = SettledFrame(scene);
    if (isPng && !ReadsBackAs(encode(frame), frame)) {
        state.SkipWithError("the file does not read back as the frame");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> png = encode(frame);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PngOurs(benchmark::State& state) {
    EncodeFrame(state, state.range(0) ? "Menu" : "Game", [&](const engine::Texture& f) {
        return OurPng(f, static_cast<int>(state.range(1)));
    });
}
BENCHMARK(BM_PngOurs)
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

/// range(2): 0 Z_RLE level 1 filter None, 1 Z_RLE Sub, 2 Z_RLE Up, 3 default strategy level 1
/// filter Up, 4 default strategy level 6 filter Up.
void BM_PngZlib(benchmark::State& state) {
    struct Setting {
        int level, strategy, filter;
    };
    static constexpr Setting kSettings[] = {{1, Z_RLE, 0},
                                            {1, Z_RLE, 1},
                                            {1, Z_RLE, 2},
                                            {1, Z_DEFAULT_STRATEGY, 2},
                                            {6, Z_DEFAULT_STRATEGY, 2}};
    const Setting s = kSettings[state.range(2)];
    EncodeFrame(state, state.range(0) ? "Menu" : "Game", [&](const engine::Texture& f) {
        return ZlibPng(f, static_cast<int>(state.range(1)), s.level, s.strategy, s.filter);
    });
}
BENCHMARK(BM_PngZlib)
    ->ArgsProduct({{0, 1}, {1, 4}, {0, 1, 2, 3, 4}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

/// What zlib's encoders above spend before compressing: the frame turned into filtered
/// scanlines (Up), on one thread.
void BM_PngScanlinesOnly(benchmark::State& state) {
    EncodeFrame(
        state, state.range(0) ? "Menu" : "Game",
        [](const engine::Texture& f) { return Scanlines(f, 0, f.height, 2); }, false);
}
BENCHMARK(BM_PngScanlinesOnly)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_PngStb(benchmark::State& state) {
    EncodeFrame(state, state.range(0) ? "Menu" : "Game", StbPng);
}
BENCHMARK(BM_PngStb)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMicrosecond);

}  // namespace
