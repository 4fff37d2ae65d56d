// FramePng.cpp: strips of bands, each drawn and compressed on a thread of its own.
#include "engine/render/FramePng.h"

#include <algorithm>
#include <barrier>
#include <thread>

#include "engine/render/PngWriter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kBandRows = 32;

/// Screen rows [top, bottom): drawn a band at a time into `rows`.
void DrawStrip(const DrawList& list, int width, int top, int bottom, TextCache& texts,
               PngRows& rows) {
    Texture band(width, kBandRows);
    for (int y = top; y < bottom; y += kBandRows) {
        if (bottom - y < band.height) band = Texture(width, bottom - y);
        Rasterizer(band, texts, y).Draw(list);
        for (int r = 0; r < band.height; ++r)
            rows.AddRow(band.pixels.data() + static_cast<size_t>(r) * width);
    }
}

}  // namespace

int FrameStrips() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 4u));
}

std::vector<uint8_t> DrawFramePng(DrawList list, int width, int height, TextCache& texts,
                                  int strips) {
    strips = std::clamp(strips, 1, std::max(1, height / kBandRows));
    // First every text is laid out, shared out among the threads, so that the strips only
    // draw them; then each thread draws and compresses its strip.
    std::vector<PngRows> rows(static_cast<size_t>(strips), PngRows(width));
    auto edge = [&](int k) {
        return static_cast<int>(static_cast<long long>(height) * k / strips);
    };
    std::barrier textsReady(strips);
    auto work = [&](int k) {
        Texture none(0, 0);
        Rasterizer(none, texts)
            .PrepareTexts(list.ops, static_cast<size_t>(k), static_cast<size_t>(strips));
        textsReady.arrive_and_wait();
        DrawStrip(list, width, edge(k), edge(k + 1), texts, rows[k]);
    };
    std::vector<std::thread> workers;
    for (int k = 1; k < strips; ++k) workers.emplace_back(work, k);
    work(0);
    for (auto& w : workers) w.join();
    return PngFile(width, height, rows);
}

}  // namespace engine
