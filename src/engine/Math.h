/*
 * Supplies the float arithmetic for placement and colour as small value types that are passed and
 * returned by copy. An Affine2 is typically built by TRS, chained from child to parent with
 * operator*, used through Apply and undone through Inverse. The Lerp functions do not clamp t, so
 * a value outside 0 to 1 extrapolates unless it goes through Clamp01 first.
 */
#pragma once
// Small value types for placement and colour.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison of floats; computed values are better compared with Approximately.
  constexpr bool operator==(const Vector2&) const = default;
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Left implicit so that a Vector2 can stand where a Vector3 is expected, with z becoming 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Red is the highest byte and alpha the lowest: 0xFF800040 gives r = 1, g = 128/255 = 0.502, b =
  // 0 and a = 64/255 = 0.251.
  static constexpr Color FromRGBA(uint32_t rgba) {
    return {((rgba >> 24) & 255) / 255.0f, ((rgba >> 16) & 255) / 255.0f, ((rgba >> 8) & 255) / 255.0f, (rgba & 255) / 255.0f};
  }
  // Tints channel by channel, alpha included; multiplying by White changes nothing.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// An axis-aligned rectangle: position is the lower-left corner (y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the shared edge of two adjacent rectangles is in
  // both.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
  static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Clamped so that disjoint rectangles give an empty size, not a negative one: x ranges 0 to 10
    // and 20 to 30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

// A 2-D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and distances.
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Affine2 operator*(const Affine2& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  Affine2 Inverse() const {
    float det = Determinant();
    // A collapsed transform, such as one with a zero scale on an axis, cannot be inverted; the
    // identity is returned and points then pass through unchanged.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone after the linear part, so it must itself go through the inverted
    // matrix; this maps (tx, ty) back to the origin.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Translate, then rotate about z, then scale; rotation about x and y is drawn as foreshortening.
  static Affine2 TRS(Vector2 t, Vector3 eulerDeg, Vector2 s) {
    // A point is scaled first, then rotated, then moved. With t = (10, 0), z = 90 degrees and s =
    // (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    float cz = std::cos(eulerDeg.z * kDeg2Rad), sz = std::sin(eulerDeg.z * kDeg2Rad);
    // A turn of 60 degrees about y halves the width, as its cosine is 0.5; past 90 degrees the
    // factor is negative and mirrors the object.
    float fx = std::cos(eulerDeg.y * kDeg2Rad), fy = std::cos(eulerDeg.x * kDeg2Rad);
    float sx = s.x * fx, sy = s.y * fy;
    return {cz * sx, sz * sx, -sz * sy, cz * sy, t.x, t.y};
  }
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is 1e-5 for values up to 1 and grows with the larger magnitude beyond that: near
// 1000 it is 0.01.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b))); }

}  // namespace engine
