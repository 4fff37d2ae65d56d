// Math.h: small value types of the engine: vectors, colours, rectangles.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Small value types, passed by copy, for positions, colours, grid cells and rectangles. Arithmetic
// works member by member, and equality is exact, with no tolerance for float rounding.
struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    // t is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8, past the end.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

/// Red, green, blue, alpha in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color p, Color q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    }
    // Maps 0..255 to 0..1, so 51 becomes 0.2; values outside that range are not clamped. Alpha is
    // opaque unless given.
    static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

/// x = column, y = row.
struct GridPoint {
    int32_t x = 0, y = 0;
    friend bool operator==(GridPoint a, GridPoint b) { return a.x == b.x && a.y == b.y; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // The low edges are inside and the high edges outside: x = 0 with w = 10 holds 0 but not 10,
    // so rectangles side by side never share a point, and one of zero size holds none.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

}  // namespace engine
