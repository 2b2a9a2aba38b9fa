#pragma once

#include "engine/core/Node.h"

namespace engine {

class Control;
class SceneTree;

// What a drag carries: the node it started on (checked for type by the target).
struct DragData {
  NodeHandle<Node> source;
};

// A control that can take a drop (mixed into a Control subclass).
class DropTarget {
 public:
  virtual ~DropTarget() = default;
  // `at` is the pointer in logical units.
  virtual bool can_drop_data(Vec2 at, const DragData& data) const = 0;
  // Called only after can_drop_data answered yes for the same data.
  virtual void drop_data(Vec2 at, const DragData& data) = 0;
};

// The front-most visible control under `p` that takes the pointer, or null.
Control* control_at(const SceneTree& tree, Vec2 p);

}  // namespace engine
