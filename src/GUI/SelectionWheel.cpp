/*
 * Draws a wheel of options and turns the pointer's place on it into a choice. Input stores the
 * pointer, process() works out the selection from it each frame while the wheel is visible, and
 * draw() highlights that selection. A press refreshes the selection first and then emits the
 * option's name. Hit testing and drawing share one division of the circle: the options after the
 * first split the full turn evenly, counter-clockwise from the right.
 */
#include "GUI/SelectionWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Game.h"

namespace game {
namespace {

constexpr float tau = 2.0f * std::numbers::pi_v<float>;

engine::Vec2 on_circle(engine::Vec2 c, float radius, float angle) {
  // Counter-clockwise on screen: y grows downward.
  return {c.x + radius * std::cos(angle), c.y - radius * std::sin(angle)};
}

}  // namespace

SelectionWheel::SelectionWheel(std::string name, engine::Vec2 center, int outer)
    : Control(std::move(name),
              {2.0f * static_cast<float>(outer), 2.0f * static_cast<float>(outer)}),
      outer_radius(outer) {
  set_position({center.x - static_cast<float>(outer), center.y - static_cast<float>(outer)});
  set_mouse_filter(MouseFilter::Stop);
  set_process_unhandled_input(true);
}

engine::Vec2 SelectionWheel::center() const { return rect().center(); }

// The angle's share of a full turn, times the n - 1 sectors, is rounded up to a sector number.
// With n = 5, inner 70 and outer 210, the offset (-100, 100) has length 141 and angle 225 degrees:
// 0.625 * 4 = 2.5, so sector 3, the lower left.
int SelectionWheel::selection_at(engine::Vec2 offset, int inner, int outer, int n) {
  const float r = offset.length();
  if (r < static_cast<float>(inner)) return 0;
  // With fewer than two options there are no sectors, only the centre.
  if (r > static_cast<float>(outer) || n < 2) return -1;
  float angle = std::atan2(-offset.y, offset.x);
  // atan2 gives -pi to pi; the lower half is moved up so that angles run from 0 to a full turn.
  if (angle < 0.0f) angle += tau;
  return static_cast<int>(std::ceil(angle / tau * static_cast<float>(n - 1)));
}

void SelectionWheel::update_selection(engine::Vec2 global) {
  pointer_ = global;
  selection =
      selection_at(global - center(), inner_radius, outer_radius, static_cast<int>(options.size()));
}

// Works from the stored pointer, so the mark also follows changes to the options or radii while
// the pointer rests.
void SelectionWheel::process(double /*dt*/) {
  if (is_visible_in_tree()) update_selection(pointer_);
}

// Only the circle counts, not the corners of the square control.
bool SelectionWheel::has_point(engine::Vec2 p) const {
  return (p - center()).length() <= static_cast<float>(outer_radius);
}

// Stores the position and leaves the event unhandled; the next process() turns it into a
// selection.
bool SelectionWheel::unhandled_input(const engine::InputEvent& event) {
  if (event.kind == engine::InputEvent::Kind::Pointer && is_visible_in_tree())
    pointer_ = event.pointer.position;
  return false;
}

bool SelectionWheel::gui_input(const engine::InputEvent& event) {
  if (event.kind != engine::InputEvent::Kind::Pointer || !is_visible_in_tree()) return false;
  // A touch has no hover: the press itself says where the pointer is.
  update_selection(event.pointer.position);
  if (event.pointer.type != engine::PointerEvent::Type::Press) return false;
  const float r = (event.pointer.position - center()).length();
  const int n = static_cast<int>(options.size());
  // A press on the centre or past the edge is consumed but chooses nothing.
  if (r < static_cast<float>(inner_radius) || r > static_cast<float>(outer_radius)) return true;
  if (selection < 0 || selection >= n) return true;
  // A copy, so the name stays valid even if a connected handler changes `options`.
  const std::string chosen = options[static_cast<std::size_t>(selection)].name;
  Game::of(*this).console().print("Selected option: " + chosen);
  option_chosen.emit(chosen);
  return true;
}

void SelectionWheel::draw_option(engine::Renderer& renderer, const WheelOption& option,
                                 engine::Vec2 at) const {
  if (!option.atlas) return;
  const float s = option_size;
  // A region without a width or height means that no source rectangle is passed.
  const std::optional<engine::Rect> src = option.region.w > 0.0f && option.region.h > 0.0f
                                              ? std::optional<engine::Rect>(option.region)
                                              : std::nullopt;
  renderer.draw_texture(*option.atlas, {at.x - s * 0.5f, at.y - s * 0.5f, s, s}, src);
}

void SelectionWheel::draw(engine::Renderer& renderer) {
  const engine::Vec2 c = center();
  const auto outer = static_cast<float>(outer_radius);
  const auto inner = static_cast<float>(inner_radius);
  const auto width = static_cast<float>(line_width);
  if (background_texture) {
    const float side = 2.8f * outer;
    const auto tw = static_cast<float>(background_texture->width());
    const auto th = static_cast<float>(background_texture->height());
    const float left = c.x - side * 0.5f;
    const float top = c.y - side * 0.5f;
    // Tiles at the square's right and bottom edges are cut to it.
    for (float y = top; y < top + side; y += th) {
      // Source and target have the same size, so tiles are cut, not squeezed. With outer 210 the
      // side is 588, and tiles 256 wide give columns of 256, 256 and 76.
      const float h = std::min(th, top + side - y);
      for (float x = left; x < left + side; x += tw) {
        const float w = std::min(tw, left + side - x);
        renderer.draw_texture(*background_texture, {x, y, w, h}, engine::Rect{0.0f, 0.0f, w, h});
      }
    }
  }
  renderer.fill_circle(c, outer, bg_color);
  // The inner circle is drawn as 128 short chords.
  for (int i = 0; i < 128; ++i) {
    const float a0 = tau * static_cast<float>(i) / 128.0f;
    const float a1 = tau * static_cast<float>(i + 1) / 128.0f;
    renderer.draw_line(on_circle(c, inner, a0), on_circle(c, inner, a1), line_color, width);
  }
  const int n = static_cast<int>(options.size());
  // From here on there are at least two sectors, so the divisions by `sectors` are sound.
  if (n < 3) return;
  const int sectors = n - 1;
  for (int i = 0; i < sectors; ++i) {
    const float a = tau * static_cast<float>(i) / static_cast<float>(sectors);
    renderer.draw_line(on_circle(c, inner, a), on_circle(c, outer, a), line_color, width);
  }
  if (selection == 0) renderer.fill_circle(c, inner, highlight_color);
  draw_option(renderer, options[0], c);
  // Whole-number division: radii 70 and 210 put the pictures at 140, halfway across the ring.
  const float mid_radius = static_cast<float>((inner_radius + outer_radius) / 2);
  for (int k = 1; k < n; ++k) {
    // Must match selection_at: with four sectors, k = 1 runs from 0 to 90 degrees and its picture
    // sits at 45.
    const float start = tau * static_cast<float>(k - 1) / static_cast<float>(sectors);
    const float end = tau * static_cast<float>(k) / static_cast<float>(sectors);
    if (selection == k) {
      // The ring sector as one outline: 33 points along the inner circle from start to end,
      // then 33 along the outer circle back; filled as the strip of quads between the two arcs.
      std::vector<engine::Vec2> ring;
      for (int i = 0; i <= 32; ++i)
        ring.push_back(on_circle(c, inner, start + (end - start) * static_cast<float>(i) / 32.0f));
      for (int i = 0; i <= 32; ++i)
        ring.push_back(on_circle(c, outer, end - (end - start) * static_cast<float>(i) / 32.0f));
      std::vector<engine::Vec2> triangles;
      // The outer points were added in reverse, so inner point i faces outer point 65 - i. For i =
      // 0 the quad is 0, 1, 64, 65, split into the triangles 0-1-64 and 0-64-65.
      for (int i = 0; i < 32; ++i) {
        const engine::Vec2 a = ring[static_cast<std::size_t>(i)];
        const engine::Vec2 b = ring[static_cast<std::size_t>(i + 1)];
        const engine::Vec2 d = ring[static_cast<std::size_t>(65 - i)];
        const engine::Vec2 e = ring[static_cast<std::size_t>(64 - i)];
        triangles.insert(triangles.end(), {a, b, e, a, e, d});
      }
      renderer.fill_triangles(triangles, highlight_color);
    }
    draw_option(renderer, options[static_cast<std::size_t>(k)],
                on_circle(c, mid_radius, (start + end) * 0.5f));
  }
}

}  // namespace game
