#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {

// A light at the node's position: a soft round glow of `radius` units added onto the picture of
// its layer after everything else there, outside the world tint, so it brightens what lies under
// it at night. `energy` (0 to 1) scales its colour. Drawn only while enabled and visible.
class PointLight : public Node {
 public:
  explicit PointLight(std::string name = {}, Color color = {}, float radius = 64.0f,
                      float energy = 1.0f);

  void set_enabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  float radius() const { return radius_; }
  void set_radius(float units) { radius_ = units; }
  float energy() const { return energy_; }
  // Clamped to 0..1.
  void set_energy(float energy);

  bool draws_over_tint() const override { return true; }
  void draw(Renderer& renderer) override;
  std::string class_name() const override { return "PointLight"; }

 private:
  Color color_;
  float radius_;
  float energy_;
  bool enabled_ = true;
};

}  // namespace engine
