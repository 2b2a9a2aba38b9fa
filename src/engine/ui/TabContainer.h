#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"

namespace engine {

// Pages under a row of tab buttons; one page shows at a time. The tab bar is `bar_height` high
// across the top; pages are placed under it. A tab button acts on press-down.
class TabContainer : public Control {
 public:
  explicit TabContainer(std::string name = {}, Rect rect = {}, float bar_height = 80.0f);

  // Adds a page with its tab button (named `button_name`, showing `icon` or else `title`);
  // the container owns both. Returns the page. The first page added is the current one.
  Control& add_tab(std::string button_name, std::string title, std::shared_ptr<Texture> icon,
                   std::unique_ptr<Control> page);

  int tab_count() const { return static_cast<int>(pages_.size()); }
  int current_tab() const { return current_; }
  // Shows page i (ignored when out of range) and emits tab_changed when it changed.
  void set_current_tab(int i);
  Control& page(int i) const { return *pages_.at(static_cast<std::size_t>(i)); }
  Button& tab_button(int i) const { return *buttons_.at(static_cast<std::size_t>(i)); }
  float bar_height() const { return bar_height_; }

  std::string class_name() const override { return "TabContainer"; }

  // The new current tab's index.
  Signal<int> tab_changed;
  // A tab button was pressed (also when its page was current already).
  Signal<int> tab_pressed;

 private:
  void layout_bar();

  float bar_height_;
  int current_ = -1;
  std::vector<Control*> pages_;
  std::vector<Button*> buttons_;
  std::vector<Connection> connections_;
};

}  // namespace engine
