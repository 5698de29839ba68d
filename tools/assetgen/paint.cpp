/*
 * Draws anti-aliased shapes into a float RGBA canvas on the CPU and saves it as PNG. A Shape pairs
 * a signed distance function, negative inside, with a bounding box; combinators such as unite()
 * and moved() wrap the earlier functions in new ones and work out a new box. The drawing calls
 * visit the pixels of the padded box, turn distance into coverage, ask a Paint for the colour and
 * pass both to Canvas::blend. Stored colours are not premultiplied, so sample() and resized()
 * weight them by alpha while averaging.
 */
#include "paint.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace yokus::assetgen {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// With y pointing down, a positive angle turns clockwise on screen: (1, 0) turned by 90 degrees
// becomes (0, 1).
Vec2 rotated(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float smoothstep(float edge0, float edge1, float v) {
    const float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// For example 0xffc62a gives 1.0, 198 / 255 = 0.776 and 42 / 255 = 0.165.
Rgba hex(uint32_t rrggbb, float alpha) {
    return {((rrggbb >> 16) & 0xff) / 255.0f, ((rrggbb >> 8) & 0xff) / 255.0f, (rrggbb & 0xff) / 255.0f, alpha};
}
Rgba withAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }
Rgba mix(Rgba a, Rgba b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
// Positive k moves towards white and negative k towards black, reaching it at 1 or -1. Alpha is
// kept, so shading never changes coverage.
Rgba shade(Rgba c, float k) {
    if (k >= 0) return mix(c, Rgba{1, 1, 1, c.a}, std::min(k, 1.0f));
    return mix(c, Rgba{0, 0, 0, c.a}, std::min(-k, 1.0f));
}

Canvas::Canvas(int width, int height, Rgba fill)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill) {}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
    // Points outside are ignored, so callers may draw over the border.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    const float sa = clamp01(c.a * coverage);
    // Leaving here also keeps oa above zero for the divisions below.
    if (sa <= 0) return;
    Rgba& d = at(x, y);
    // Source-over for colours that are not premultiplied. A half-covered pixel over an opaque one
    // gives sa 0.5, da 0.5 and oa 1, an even mix; over an empty one da is 0, so the new colour is
    // taken unchanged with alpha 0.5.
    const float da = d.a * (1 - sa);
    const float oa = sa + da;
    d.r = (c.r * sa + d.r * da) / oa;
    d.g = (c.g * sa + d.g * da) / oa;
    d.b = (c.b * sa + d.b * da) / oa;
    d.a = oa;
}

Rgba Canvas::sample(float x, float y, bool wrap) const {
    // Pixel centres lie at half coordinates. After the shift, sample(0.5, 0.5) returns exactly
    // pixel (0, 0) without mixing in its neighbours.
    x -= 0.5f;
    y -= 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    auto pick = [&](int ix, int iy) {
        if (wrap) {
            ix = ((ix % w_) + w_) % w_;
            iy = ((iy % h_) + h_) % h_;
        } else {
            ix = std::clamp(ix, 0, w_ - 1);
            iy = std::clamp(iy, 0, h_ - 1);
        }
        return at(ix, iy);
    };
    // Interpolate premultiplied so transparent neighbours do not darken the edge.
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const Rgba q[4] = {pick(ix, iy), pick(ix + 1, iy), pick(ix, iy + 1), pick(ix + 1, iy + 1)};
    const float wgt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    Rgba out{};
    for (int i = 0; i < 4; ++i) {
        const float a = q[i].a * wgt[i];
        out.r += q[i].r * a;
        out.g += q[i].g * a;
        out.b += q[i].b * a;
        out.a += a;
    }
    // Undoes the alpha weighting. If all four pixels are transparent there is no colour to
    // recover, and the zeros are returned as they are.
    if (out.a > 1e-6f) {
        out.r /= out.a;
        out.g /= out.a;
        out.b /= out.a;
    }
    return out;
}

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// Fully transparent pixels take the colour of their visible neighbours, so a
// filtered texture does not show dark fringes around its edges.
std::vector<Rgba> bleedEdges(int w, int h, std::vector<Rgba> px) {
    // Each pass reads px and writes next, so colour travels exactly one pixel per pass, three in
    // all. Writing in place would smear it along the scan direction. Alpha stays 0, so the picture
    // itself looks the same.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<Rgba> next = px;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (px[y * w + x].a > 0) continue;
                float r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const Rgba& q = px[ny * w + nx];
                        // Skips transparent black, which carries no colour yet. Opaque black still
                        // counts, and so do transparent pixels coloured by an earlier pass.
                        if (q.a <= 0 && q.r + q.g + q.b <= 0) continue;
                        r += q.r;
                        g += q.g;
                        b += q.b;
                        n += 1;
                    }
                }
                if (n > 0) next[y * w + x] = {r / n, g / n, b / n, 0};
            }
        }
        px.swap(next);
    }
    return px;
}

}  // namespace

void Canvas::savePng(const std::string& path) const {
    // The smart pointer frees the surface on the throwing paths as well.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(path + ": cannot make a surface: " + SDL_GetError());
    // Works on a copy, so saving leaves the canvas unchanged.
    const std::vector<Rgba> px = bleedEdges(w_, h_, px_);
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < h_; ++y) {
        // Rows are found through pitch because SDL may pad them beyond 4 bytes per pixel.
        uint8_t* row = bytes + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < w_; ++x) {
            const Rgba& c = px[static_cast<size_t>(y) * w_ + x];
            row[x * 4 + 0] = toByte(c.r);
            row[x * 4 + 1] = toByte(c.g);
            row[x * 4 + 2] = toByte(c.b);
            row[x * 4 + 3] = toByte(c.a);
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot write PNG: " + IMG_GetError());
}

Paint solid(Rgba c) {
    return [c](Vec2) { return c; };
}

Paint linear(Vec2 from, Rgba c0, Vec2 to, Rgba c1) { return linearStops(from, to, {{0.0f, c0}, {1.0f, c1}}); }

// Needs at least one stop, sorted by rising position. The point is projected onto the line between
// the ends: from (0, 0) to (0, 100), a point at y = 25 gets t = 0.25 whatever its x. Beyond the
// ends t is clamped, so the outer colours continue.
Paint linearStops(Vec2 from, Vec2 to, std::vector<std::pair<float, Rgba>> stops) {
    const Vec2 axis = to - from;
    // The lower limit avoids 0 / 0 when both ends coincide; t is then 0 and the first colour fills
    // everything.
    const float len2 = std::max(dot(axis, axis), 1e-6f);
    return [=](Vec2 p) {
        const float t = clamp01(dot(p - from, axis) / len2);
        if (t <= stops.front().first) return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (t <= stops[i].first) {
                const float span = std::max(stops[i].first - stops[i - 1].first, 1e-6f);
                return mix(stops[i - 1].second, stops[i].second, (t - stops[i - 1].first) / span);
            }
        }
        return stops.back().second;
    };
}

Paint radial(Vec2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](Vec2 p) { return mix(inner, outer, clamp01(length(p - centre) / radius)); };
}

// ---- shapes ----

namespace {

Box expand(Box b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }
Box join(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    // h is the place of the nearest point along the segment, held between its ends. The lower
    // limit on the divisor lets a segment of zero length act as a point.
    const float h = clamp01(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f));
    return length(pa - ba * h);
}

}  // namespace

Shape circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return length(p - centre) - radius; },
            {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}};
}

Shape ellipse(Vec2 centre, Vec2 radii) {
    // Distance estimate that is exact on the edge, which is all the anti-aliasing needs.
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                const float k0 = length({q.x / radii.x, q.y / radii.y});
                const float k1 = length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
                // At the centre k1 goes to zero and the formula below would divide by it. The
                // smaller radius is the true distance from there to the edge.
                if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
                return k0 * (k0 - 1.0f) / k1;
            },
            {centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}};
}

Shape roundedBox(Vec2 centre, Vec2 half, float r) {
    // A corner radius larger than half a side would turn the box inside out: half sizes 8 and 4
    // with r = 10 use 4.
    r = std::min({r, half.x, half.y});
    return {[=](Vec2 p) {
                // Measures against an inner box that is r smaller on each side, then subtracts r
                // again to round the corners. With half sizes of 10 and r = 2 the centre gives qx
                // = qy = -8, nothing outside, and -8 - 2 = -10.
                const float qx = std::abs(p.x - centre.x) - half.x + r;
                const float qy = std::abs(p.y - centre.y) - half.y + r;
                const float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}};
}

Shape capsule(Vec2 a, Vec2 b, float r) {
    return {[=](Vec2 p) { return segmentDistance(p, a, b) - r; },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

// Takes the distance to the nearest edge and gets the sign by counting edge crossings, so either
// winding direction and concave outlines work. The list must not be empty. d stays squared until
// the end to save a root per edge.
Shape polygon(std::vector<Vec2> v) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : v) b = join(b, {p.x, p.y, p.x, p.y});
    return {[v = std::move(v)](Vec2 p) {
                float d = dot(p - v[0], p - v[0]);
                float s = 1.0f;
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    const Vec2 e = v[j] - v[i];
                    const Vec2 w = p - v[i];
                    const Vec2 q = w - e * clamp01(dot(w, e) / std::max(dot(e, e), 1e-9f));
                    d = std::min(d, dot(q, q));
                    // One end is tested with >= and the other with <, so a corner lying exactly at
                    // the height of p counts for one of its edges only. Each crossing flips the
                    // sign; an odd number means inside.
                    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            b};
}

Shape star(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip straight up at rotation 0. Five points make ten
        // corners 36 degrees apart, outer and inner in turn.
        const float a = rotation - 1.5707963f + 3.14159265f * i / points;
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return polygon(std::move(v));
}

// Draws a Catmull-Rom spline, which passes through every given point, as a chain of short segments
// with the given radius. Four points make 3 * 8 + 1 = 25 line points. The list must not be empty,
// and a single point draws nothing because there is no segment to measure.
Shape curve(const std::vector<Vec2>& pts, float radius) {
    std::vector<Vec2> line;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // The first and last points stand in for the neighbours they lack.
        const Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const Vec2 p3 = pts[std::min(i + 2, pts.size() - 1)];
        for (int k = 0; k < 8; ++k) {
            const float t = k / 8.0f, t2 = t * t, t3 = t2 * t;
            auto cr = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            line.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // The steps stop at t = 7/8, so the final point has to be added by hand.
    line.push_back(pts.back());
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : line) b = join(b, {p.x, p.y, p.x, p.y});
    return {[line, radius](Vec2 p) {
                float d = 1e9f;
                for (size_t i = 0; i + 1 < line.size(); ++i) d = std::min(d, segmentDistance(p, line[i], line[i + 1]));
                return d - radius;
            },
            expand(b, radius)};
}

Shape unite(Shape a, Shape b) {
    return {[a = a.sdf, b = b.sdf](Vec2 p) { return std::min(a(p), b(p)); }, join(a.bounds, b.bounds)};
}

Shape unite(std::vector<Shape> parts) {
    Shape out = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) out = unite(out, parts[i]);
    return out;
}

// Like unite(), but the seam is filled where the two distances differ by less than k. At equal
// distance h is 0.5 and the result drops by k / 4, so k = 8 adds 2 there. k must not be zero.
Shape smoothUnite(Shape a, Shape b, float k) {
    return {[a = a.sdf, b = b.sdf, k](Vec2 p) {
                const float da = a(p), db = b(p);
                const float h = clamp01(0.5f + 0.5f * (db - da) / k);
                return lerp(db, da, h) - k * h * (1.0f - h);
            },
            join(a.bounds, b.bounds)};
}

Shape intersect(Shape a, Shape b) {
    // If the shapes lie apart the box comes out reversed, and the pixel loops then have nothing to
    // visit or find only uncovered pixels.
    const Box bb{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                 std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[a = a.sdf, b = b.sdf](Vec2 p) { return std::max(a(p), b(p)); }, bb};
}

Shape subtract(Shape a, Shape minus) {
    return {[a = a.sdf, m = minus.sdf](Vec2 p) { return std::max(a(p), -m(p)); }, a.bounds};
}

Shape grow(Shape s, float by) {
    // Lowering the distance moves the edge outwards, and a negative value moves it inwards. The
    // box is not tightened when shrinking; that only costs some extra pixel visits.
    return {[f = s.sdf, by](Vec2 p) { return f(p) - by; }, expand(s.bounds, std::max(by, 0.0f))};
}

Shape moved(Shape s, Vec2 by) {
    // The query point is moved back instead of the shape, so the original function is reused
    // unchanged.
    return {[f = s.sdf, by](Vec2 p) { return f(p - by); },
            {s.bounds.x0 + by.x, s.bounds.y0 + by.y, s.bounds.x1 + by.x, s.bounds.y1 + by.y}};
}

Shape rotatedAbout(Shape s, Vec2 centre, float radians) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    // The new box encloses all four turned corners, so it can be larger than needed: a 10 by 10
    // box turned by 45 degrees becomes about 14.1 wide.
    for (Vec2 corner : {Vec2{s.bounds.x0, s.bounds.y0}, Vec2{s.bounds.x1, s.bounds.y0}, Vec2{s.bounds.x0, s.bounds.y1},
                        Vec2{s.bounds.x1, s.bounds.y1}}) {
        const Vec2 r = centre + rotated(corner - centre, radians);
        b = join(b, {r.x, r.y, r.x, r.y});
    }
    return {[f = s.sdf, centre, radians](Vec2 p) { return f(centre + rotated(p - centre, -radians)); }, b};
}

// ---- drawing ----

namespace {

template <class PerPixel>
void forEachPixel(Canvas& c, Box b, PerPixel fn) {
    // The lower limits are raised to -1 and the upper ones cut to the canvas size plus 1 while
    // still floats, before the cast to int. The end is exclusive: a box from 2.3 to 4.1 visits
    // pixels 2, 3 and 4.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(b.x0, -1.0f))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(b.y0, -1.0f))));
    const int x1 = std::min(c.width(), static_cast<int>(std::ceil(std::min(b.x1, c.width() + 1.0f))));
    const int y1 = std::min(c.height(), static_cast<int>(std::ceil(std::min(b.y1, c.height() + 1.0f))));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) fn(x, y, Vec2{x + 0.5f, y + 0.5f});
}

// Compares the distance 0.75 pixels to either side. Distance rises outwards, so the result points
// out of the shape. Where it is flat, as at the centre of a circle, a zero vector is returned and
// the bevel adds no shading.
Vec2 normalAt(const std::function<float(Vec2)>& f, Vec2 p) {
    const float dx = f({p.x + 0.75f, p.y}) - f({p.x - 0.75f, p.y});
    const float dy = f({p.x, p.y + 0.75f}) - f({p.x, p.y - 0.75f});
    const float len = std::sqrt(dx * dx + dy * dy);
    return len > 1e-6f ? Vec2{dx / len, dy / len} : Vec2{0, 0};
}

}  // namespace

void fill(Canvas& c, const Shape& s, const Paint& p) {
    forEachPixel(c, expand(s.bounds, 1.5f), [&](int x, int y, Vec2 q) {
        // Turns distance into coverage over one pixel: full at 0.5 inside, half on the edge and
        // none at 0.5 outside. The box is padded by 1.5 so that this rim is visited.
        const float cov = clamp01(0.5f - s.sdf(q));
        if (cov > 0) c.blend(x, y, p(q), cov);
    });
}

void fillSoft(Canvas& c, const Shape& s, const Paint& p, float softness) {
    forEachPixel(c, expand(s.bounds, softness + 1.5f), [&](int x, int y, Vec2 q) {
        // The fade is centred on the edge: a softness of 10 runs from 5 inside to 5 outside.
        const float cov = 1.0f - smoothstep(-softness * 0.5f, softness * 0.5f, s.sdf(q));
        if (cov > 0) c.blend(x, y, p(q), cov);
    });
}

void stroke(Canvas& c, const Shape& s, float width, const Paint& p) {
    forEachPixel(c, expand(s.bounds, width + 1.5f), [&](int x, int y, Vec2 q) {
        // The line straddles the edge, so a width of 4 covers 2 pixels on either side.
        const float cov = clamp01(0.5f - (std::abs(s.sdf(q)) - width * 0.5f));
        if (cov > 0) c.blend(x, y, p(q), cov);
    });
}

// Paints outline and body in one pass per pixel. The outline lies wholly outside the shape, so it
// adds to the size given by the shape itself.
void toon(Canvas& c, const Shape& s, const Toon& st) {
    // An outline colour with zero alpha means it is derived from the base: darkened by 62 percent,
    // then moved 30 percent towards a dark violet.
    const Rgba outline = st.outlineColor.a > 0 ? st.outlineColor : mix(shade(st.base, -0.62f), hex(0x1c1430), 0.3f);
    // Nearly unit length and pointing up and left, so k below is close to 1 on edges facing that
    // way and close to -1 on the opposite ones.
    const Vec2 light{-0.55f, -0.835f};
    const float top = s.bounds.y0, span = std::max(s.bounds.y1 - s.bounds.y0, 1.0f);
    forEachPixel(c, expand(s.bounds, st.outline + 1.5f), [&](int x, int y, Vec2 q) {
        const float d = s.sdf(q);
        if (d > st.outline + 1.0f) return;
        // The outline also goes under the body. Half-covered pixels at the body's edge then mix
        // with the outline rather than with the background, which would show as a pale seam.
        if (st.outline > 0) c.blend(x, y, outline, clamp01(0.5f - (d - st.outline)));
        const float cov = clamp01(0.5f - d);
        if (cov <= 0) return;
        const float t = clamp01((q.y - top) / span);
        // With a gradient of 0.3 the top is lightened by 0.3, the middle is unchanged and the
        // bottom is darkened by 0.3.
        Rgba col = shade(st.base, st.gradient * (1.0f - 2.0f * t));
        if (st.bevel > 0 && -d < st.bevel) {
            const Vec2 n = normalAt(s.sdf, q);
            const float k = dot(n, light);
            const float depth = clamp01(-d / st.bevel);
            // The bevel fades with the square of the remaining depth, so halfway in only a quarter
            // of its strength is left.
            const float f = (1.0f - depth) * (1.0f - depth);
            col = shade(col, st.bevelStrength * k * f);
            if (st.glint > 0) {
                // The glint is a thin band set in from the edge, strongest between 0.4 and 0.55 of
                // the bevel depth. The factor on k limits it to edges that face the light.
                const float band = smoothstep(0.15f, 0.4f, depth) * (1.0f - smoothstep(0.55f, 0.85f, depth));
                const float g = smoothstep(0.6f, 0.95f, k) * band * st.glint;
                col = mix(col, Rgba{1, 1, 1, col.a}, g);
            }
        }
        c.blend(x, y, col, cov);
    });
}

// Call it before drawing the shape, as it would otherwise darken the shape too.
void dropShadow(Canvas& c, const Shape& s, Vec2 offset, float softness, float alpha) {
    fillSoft(c, moved(s, offset), solid(hex(0x140c24, alpha)), softness);
}

void blit(Canvas& dst, const Canvas& src, float x, float y, float scale, float alpha) {
    // Sampling reads four source pixels, so a strong reduction would skip some and flicker. The
    // source is averaged down first and drawn at scale 1, which ends the recursion after one step;
    // the size is rounded to whole pixels.
    if (scale < 0.75f) {
        const Canvas small = resized(src, std::max(1, static_cast<int>(std::lround(src.width() * scale))),
                                     std::max(1, static_cast<int>(std::lround(src.height() * scale))));
        blit(dst, small, x, y, 1.0f, alpha);
        return;
    }
    const Box b{x, y, x + src.width() * scale, y + src.height() * scale};
    forEachPixel(dst, b, [&](int px, int py, Vec2 q) {
        const float sx = (q.x - x) / scale, sy = (q.y - y) / scale;
        // The loop also visits border pixels whose centre lies off the source. Without this check,
        // sample() would clamp and repeat the edge pixels there.
        if (sx < 0 || sy < 0 || sx > src.width() || sy > src.height()) return;
        const Rgba s = src.sample(sx, sy);
        dst.blend(px, py, s, alpha);
    });
}

Canvas resized(const Canvas& src, int width, int height) {
    Canvas out(width, height);
    const float sx = static_cast<float>(src.width()) / width, sy = static_cast<float>(src.height()) / height;
    // Enough samples per output pixel to reach each source pixel: going from 100 to 40 wide is a
    // step of 2.5, so 3 samples across. Enlarging uses one.
    const int nx = std::max(1, static_cast<int>(std::ceil(sx))), ny = std::max(1, static_cast<int>(std::ceil(sy)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba acc{};
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    const Rgba s = src.sample((x + (i + 0.5f) / nx) * sx, (y + (j + 0.5f) / ny) * sy);
                    acc.r += s.r * s.a;
                    acc.g += s.g * s.a;
                    acc.b += s.b * s.a;
                    acc.a += s.a;
                }
            }
            // Colour is divided by the summed alpha and alpha by the number of samples, so
            // transparent samples thin the pixel without darkening it. Fully transparent results
            // are left as the canvas was created.
            if (acc.a > 1e-6f) out.at(x, y) = {acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / (nx * ny)};
        }
    }
    return out;
}

Canvas mirrored(const Canvas& src) {
    Canvas out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.at(x, y) = src.at(src.width() - 1 - x, y);
    return out;
}

}  // namespace yokus::assetgen
