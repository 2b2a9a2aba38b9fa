/*
 * Places control children on a uniform grid and then sizes itself to fit the block. Each pass
 * measures every control child first, since no position is known until the largest width and
 * height are.
 */
#include "engine/ui/GridContainer.h"

#include <algorithm>

namespace engine {

GridContainer::GridContainer(std::string name, int columns, Vec2 separation)
    : Control(std::move(name)), columns_(std::max(1, columns)), separation_(separation) {
  set_mouse_filter(MouseFilter::Ignore);
}

void GridContainer::sort_children() {
  std::vector<Control*> cells;
  Vec2 cell;
  for (const auto& c : children()) {
    if (auto* control = dynamic_cast<Control*>(c.get())) {
      cells.push_back(control);
      // Width and height are maximised separately, so they may come from different children.
      cell.x = std::max(cell.x, control->size().x);
      cell.y = std::max(cell.y, control->size().y);
    }
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto col = static_cast<float>(static_cast<int>(i) % columns_);
    const auto row = static_cast<float>(static_cast<int>(i) / columns_);
    cells[i]->set_position({col * (cell.x + separation_.x), row * (cell.y + separation_.y)});
  }
  // With no cells the formula below would subtract a separation that does not exist.
  if (cells.empty()) {
    set_size({});
    return;
  }
  const int n = static_cast<int>(cells.size());
  const int cols = std::min(n, columns_);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (n + columns_ - 1) / columns_;
  set_size({static_cast<float>(cols) * cell.x + static_cast<float>(cols - 1) * separation_.x,
            static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * separation_.y});
}

}  // namespace engine
