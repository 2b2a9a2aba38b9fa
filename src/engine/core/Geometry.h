#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A point or a vector in logical units (the 640 x 1424 frame), y downwards.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float distance_to(Vec2 o) const { return (*this - o).length(); }
  // Angle of the vector in radians, from +x towards +y.
  float angle() const { return std::atan2(y, x); }
};

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  constexpr Vec2 position() const { return {x, y}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
  }
  // The part both rectangles cover; empty (zero size) when they do not meet.
  constexpr Rect intersection(Rect o) const {
    const float left = x > o.x ? x : o.x;
    const float top = y > o.y ? y : o.y;
    const float right = x + w < o.x + o.w ? x + w : o.x + o.w;
    const float bottom = y + h < o.y + o.h ? y + h : o.y + o.h;
    if (right <= left || bottom <= top) return {left, top, 0.0f, 0.0f};
    return {left, top, right - left, bottom - top};
  }
  constexpr bool empty() const { return w <= 0.0f || h <= 0.0f; }
  constexpr bool operator==(const Rect&) const = default;
};

// How one coordinate space shows on the frame (a camera's): frame = point * scale + offset.
struct View {
  float scale = 1.0f;
  Vec2 offset;

  constexpr Vec2 to_frame(Vec2 p) const { return p * scale + offset; }
  constexpr Vec2 from_frame(Vec2 p) const { return (p - offset) / scale; }
  constexpr Rect to_frame(Rect r) const {
    return {r.x * scale + offset.x, r.y * scale + offset.y, r.w * scale, r.h * scale};
  }
  constexpr bool operator==(const View&) const = default;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), alpha};
  }
  constexpr Color with_alpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  // Channel-wise product, as a tint multiplies a picture.
  constexpr Color operator*(Color o) const {
    return {static_cast<std::uint8_t>(r * o.r / 255), static_cast<std::uint8_t>(g * o.g / 255),
            static_cast<std::uint8_t>(b * o.b / 255), static_cast<std::uint8_t>(a * o.a / 255)};
  }
};

}  // namespace engine
