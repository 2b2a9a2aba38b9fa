#pragma once

#include "engine/ui/Control.h"

namespace engine {

// Lays its control children out in rows of `columns` cells, in child order, each cell the size
// of the largest child. Hidden children keep their cell, so a scrolling parent may hide cells
// without moving the others. Its own size becomes the size of the laid-out block.
class GridContainer : public Control {
 public:
  explicit GridContainer(std::string name = {}, int columns = 1, Vec2 separation = {});

  int columns() const { return columns_; }
  void set_columns(int columns) { columns_ = columns < 1 ? 1 : columns; }
  void set_separation(Vec2 s) { separation_ = s; }

  // Places the children now; also runs on entering the tree and every frame.
  void sort_children();

  void ready() override { sort_children(); }
  void process(double /*dt*/) override { sort_children(); }
  std::string class_name() const override { return "GridContainer"; }

 private:
  int columns_;
  Vec2 separation_;
};

}  // namespace engine
