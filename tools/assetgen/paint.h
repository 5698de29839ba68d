// A tiny software canvas for the generated art: colours, shapes given as signed
// distance functions, and the cartoon look (bold outline, soft shading, highlight).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace yokus::assetgen {

struct Vec2 {
    float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
float length(Vec2 v);
float dot(Vec2 a, Vec2 b);
Vec2 rotated(Vec2 v, float radians);

// Straight (not premultiplied) colour, every channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
Rgba hex(uint32_t rrggbb, float alpha = 1.0f);
Rgba withAlpha(Rgba c, float alpha);
Rgba mix(Rgba a, Rgba b, float t);
// k > 0 moves towards white, k < 0 towards black.
Rgba shade(Rgba c, float k);
constexpr Rgba kClear{0, 0, 0, 0};

float clamp01(float v);
float smoothstep(float edge0, float edge1, float v);
float lerp(float a, float b, float t);

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = kClear);
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    // Source-over blend of c, scaled by coverage, into one pixel; ignores pixels outside.
    void blend(int x, int y, Rgba c, float coverage = 1.0f);
    // Bilinear sample at pixel coordinates; wrap repeats the picture, else edges clamp.
    Rgba sample(float x, float y, bool wrap = false) const;
    // Writes the canvas as a PNG; throws std::runtime_error with the path on failure.
    void savePng(const std::string& path) const;

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// Colour as a function of the pixel centre.
using Paint = std::function<Rgba(Vec2)>;
Paint solid(Rgba c);
Paint linear(Vec2 from, Rgba c0, Vec2 to, Rgba c1);
// Gradient through several stops; stops are (t, colour) with t rising from 0 to 1.
Paint linearStops(Vec2 from, Vec2 to, std::vector<std::pair<float, Rgba>> stops);
Paint radial(Vec2 centre, float radius, Rgba inner, Rgba outer);

struct Box {
    float x0, y0, x1, y1;
};

// A shape is a signed distance in pixels (negative inside) plus the box it can touch.
struct Shape {
    std::function<float(Vec2)> sdf;
    Box bounds;
};
Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape roundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
Shape capsule(Vec2 a, Vec2 b, float radius);
Shape polygon(std::vector<Vec2> points);
Shape star(Vec2 centre, float outer, float inner, int points, float rotation);
// A thick smooth curve through the points (Catmull-Rom, then a capsule chain).
Shape curve(const std::vector<Vec2>& points, float radius);
Shape unite(Shape a, Shape b);
Shape unite(std::vector<Shape> parts);
// Union with a rounded seam of about k pixels (organic shapes: pears, puffs).
Shape smoothUnite(Shape a, Shape b, float k);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape minus);
Shape grow(Shape s, float by);
Shape moved(Shape s, Vec2 by);
Shape rotatedAbout(Shape s, Vec2 centre, float radians);

// Anti-aliased fill of the shape.
void fill(Canvas& c, const Shape& s, const Paint& p);
// Fill whose edge fades over `softness` pixels (shadows, glows, puffs).
void fillSoft(Canvas& c, const Shape& s, const Paint& p, float softness);
// A line of the given width centred on the shape's edge.
void stroke(Canvas& c, const Shape& s, float width, const Paint& p);

// The cartoon look of one part: dark outline outside the edge, a top-to-bottom
// gradient of the base colour, a bevel lit from the upper left, and a glint.
struct Toon {
    Rgba base;
    float outline = 4.0f;
    float bevel = 8.0f;
    float bevelStrength = 0.35f;
    float gradient = 0.18f;      // how much lighter the top and darker the bottom are
    float glint = 0.5f;          // strength of the white highlight near the upper-left edge
    Rgba outlineColor = kClear;  // kClear: a dark shade of the base colour
};
void toon(Canvas& c, const Shape& s, const Toon& style);
// Soft drop shadow under a shape.
void dropShadow(Canvas& c, const Shape& s, Vec2 offset, float softness, float alpha);

// Draws src onto dst with its top-left at (x, y), scaled; source-over.
void blit(Canvas& dst, const Canvas& src, float x, float y, float scale = 1.0f, float alpha = 1.0f);
// Area-averaged resize (good for shrinking a background onto a card).
Canvas resized(const Canvas& src, int width, int height);
// Mirror left-right.
Canvas mirrored(const Canvas& src);

}  // namespace yokus::assetgen
