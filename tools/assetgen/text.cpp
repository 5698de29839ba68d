/*
 * Turns a short text into a signed-distance shape, negative inside the glyphs, so that it can be
 * grown, outlined and filled like other shapes. letters has renderMask rasterise the text through
 * SDL_ttf, measures the inked box, pads the mask and runs distanceTo twice, towards the ink and
 * away from it. The combined field ends up in a Shape that scales it to the requested height. The
 * font path and the library are shared state behind ttfMutex. setLetterFont has to come first; the
 * library starts by itself on the first render.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace yokus::assetgen {

namespace {

std::mutex ttfMutex;  // SDL_ttf is not safe to call from several threads at once
std::string fontPath;

// Squared distance transform of one row or column (Felzenszwalb and Huttenlocher).
void distance1d(const std::vector<float>& f, std::vector<float>& d) {
    // Needs at least one cell, and d already as long as f. v lists the parabolas on the lower
    // envelope, z the position where each takes over from the one before.
    const int n = static_cast<int>(f.size());
    std::vector<int> v(n);
    std::vector<float> z(n + 1);
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < n; ++q) {
        // The crossing of the parabola at q with the last one kept. For f = 0, far, far, 0 the far
        // cells get dropped, q = 3 meets cell 0 at 9 / 6 = 1.5, and d becomes 0, 1, 1, 0.
        float s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0f * q - 2.0f * v[k]);
        // If the crossing lies before the last parabola's own start, that parabola is nowhere the
        // lowest and goes. z[0] is minus infinity, which stops k from falling below 0.
        while (s <= z[k]) {
            --k;
            s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0f * q - 2.0f * v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        d[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
    }
}

// Distance from every cell to the nearest cell where `target` holds.
std::vector<float> distanceTo(const std::vector<uint8_t>& target, int w, int h) {
    // Finite, because distance1d subtracts cells from each other and infinity minus infinity is
    // NaN.
    const float far = 1e10f;
    std::vector<float> grid(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = target[i] ? 0.0f : far;
    std::vector<float> f(std::max(w, h)), d(std::max(w, h));
    // Columns first, then rows over the column results. Values stay squared until the row pass,
    // since it is squares that add up across the axes.
    for (int x = 0; x < w; ++x) {
        f.resize(h);
        d.resize(h);
        for (int y = 0; y < h; ++y) f[y] = grid[static_cast<size_t>(y) * w + x];
        distance1d(f, d);
        for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        f.resize(w);
        d.resize(w);
        for (int x = 0; x < w; ++x) f[x] = grid[static_cast<size_t>(y) * w + x];
        distance1d(f, d);
        for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = std::sqrt(d[x]);
    }
    return grid;
}

struct Mask {
    int w = 0, h = 0;
    std::vector<float> cover;
};

Mask renderMask(const std::string& utf8, int pointSize) {
    // Declared first, so it is released last: the font is closed while the lock is still held.
    std::lock_guard<std::mutex> lock(ttfMutex);
    if (fontPath.empty()) throw std::runtime_error("no font given for lettering (use --font FILE)");
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(fontPath.c_str(), pointSize), TTF_CloseFont);
    if (!font) throw std::runtime_error(fontPath + ": cannot open font: " + TTF_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
        TTF_RenderUTF8_Blended(font.get(), utf8.c_str(), SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
    if (!rendered) throw std::runtime_error(fontPath + ": cannot render \"" + utf8 + "\": " + TTF_GetError());
    // RGBA32 fixes the order of bytes in memory, so coverage is a pixel's fourth byte on any
    // machine. Rows step by pitch, which may be more than 4 * w.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(std::string("cannot convert lettering: ") + SDL_GetError());
    Mask m;
    m.w = rgba->w;
    m.h = rgba->h;
    m.cover.resize(static_cast<size_t>(m.w) * m.h);
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            m.cover[static_cast<size_t>(y) * m.w + x] = bytes[y * rgba->pitch + x * 4 + 3] / 255.0f;
    return m;
}

}  // namespace

void closeLetters() {
    // If letters is called after this, renderMask starts the library again.
    std::lock_guard<std::mutex> lock(ttfMutex);
    if (TTF_WasInit()) TTF_Quit();
}

void setLetterFont(const std::string& path) {
    std::lock_guard<std::mutex> lock(ttfMutex);
    fontPath = path;
}

Lettering letters(const std::string& utf8, float height, Vec2 centre) {
    // Render large, then measure the ink so the size does not depend on the font's line spacing.
    const Mask m = renderMask(utf8, 160);
    int ix0 = m.w, iy0 = m.h, ix1 = -1, iy1 = -1;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.cover[static_cast<size_t>(y) * m.w + x] > 0.5f) {
                ix0 = std::min(ix0, x);
                iy0 = std::min(iy0, y);
                ix1 = std::max(ix1, x);
                iy1 = std::max(iy1, y);
            }
    if (ix1 < 0) throw std::runtime_error("lettering \"" + utf8 + "\" has no visible glyphs in " + fontPath);

    const int pad = 40;
    const int w = m.w + 2 * pad, h = m.h + 2 * pad;
    std::vector<uint8_t> inside(static_cast<size_t>(w) * h, 0), outside(static_cast<size_t>(w) * h, 1);
    std::vector<float> cover(static_cast<size_t>(w) * h, 0.0f);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const size_t i = static_cast<size_t>(y + pad) * w + (x + pad);
            cover[i] = m.cover[static_cast<size_t>(y) * m.w + x];
            inside[i] = cover[i] >= 0.5f;
            outside[i] = !inside[i];
        }
    const std::vector<float> toInside = distanceTo(inside, w, h), toOutside = distanceTo(outside, w, h);
    auto field = std::make_shared<std::vector<float>>(static_cast<size_t>(w) * h);
    // Distances run between cell centres, so half a cell comes off to put zero on the border: a
    // fully inked cell beside an empty one gets -0.5, the empty one +0.5.
    for (size_t i = 0; i < field->size(); ++i) {
        // Edge cells are refined by their coverage, which keeps the outline smooth.
        const float base = inside[i] ? -(toOutside[i] - 0.5f) : (toInside[i] - 0.5f);
        (*field)[i] = base + (0.5f - cover[i]) * (cover[i] > 0.0f && cover[i] < 1.0f ? 1.0f : 0.0f);
    }

    const float inkH = static_cast<float>(iy1 - iy0 + 1), inkW = static_cast<float>(ix1 - ix0 + 1);
    const float scale = height / inkH;  // picture pixels per mask pixel
    // The + 1 counts the last inked cell in full: ink in columns 10 to 19 spans 10 to 20, so its
    // middle is 15, or 55 with the padding.
    const float cx = pad + (ix0 + ix1 + 1) * 0.5f, cy = pad + (iy0 + iy1 + 1) * 0.5f;
    auto sampleField = [field, w, h](float x, float y) {
        // Values sit at cell centres, hence the half-cell shift. The upper clamp keeps x0 + 1
        // inside the grid: with w = 200, x stops at 198.999 and x0 at 198.
        x = std::clamp(x - 0.5f, 0.0f, w - 1.001f);
        y = std::clamp(y - 0.5f, 0.0f, h - 1.001f);
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const float tx = x - x0, ty = y - y0;
        const auto& f = *field;
        const float a = f[static_cast<size_t>(y0) * w + x0], b = f[static_cast<size_t>(y0) * w + x0 + 1];
        const float c = f[static_cast<size_t>(y0 + 1) * w + x0], d = f[static_cast<size_t>(y0 + 1) * w + x0 + 1];
        return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
    };
    // Sampled distances are in mask pixels, so they are multiplied by scale as well; otherwise an
    // outline width would change with the text's size. The lambda shares ownership of the field,
    // which therefore lives as long as any copy of the shape.
    Shape s{[=](Vec2 p) {
                const float mx = cx + (p.x - centre.x) / scale, my = cy + (p.y - centre.y) / scale;
                return sampleField(mx, my) * scale;
            },
            {centre.x - (cx)*scale, centre.y - cy * scale, centre.x + (w - cx) * scale, centre.y + (h - cy) * scale}};
    return {s, inkW * scale, inkH * scale};
}

}  // namespace yokus::assetgen
