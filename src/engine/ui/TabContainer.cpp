/*
 * Ties each page to its button by a shared index: add_tab() grows the lists together, and
 * set_current_tab() shows one page and marks its button. Tabs are only ever appended, so the index
 * held by a button's handler stays right.
 */
#include "engine/ui/TabContainer.h"

namespace engine {

TabContainer::TabContainer(std::string name, Rect rect, float bar_height)
    : Control(std::move(name), rect.size()), bar_height_(bar_height) {
  set_position(rect.position());
  set_mouse_filter(MouseFilter::Ignore);
}

Control& TabContainer::add_tab(std::string button_name, std::string title,
                               std::shared_ptr<Texture> icon, std::unique_ptr<Control> page) {
  const int index = tab_count();
  auto& button = add<Button>(std::move(button_name), icon ? std::string{} : std::move(title));
  if (icon) button.set_textures(std::move(icon));
  buttons_.push_back(&button);
  connections_.push_back(button.pressed.connect([this, index] {
    // Sent before the switch, so listeners still see the previous tab as current.
    tab_pressed.emit(index);
    set_current_tab(index);
  }));
  page->set_position({0.0f, bar_height_});
  auto& p = static_cast<Control&>(add_child(std::move(page)));
  pages_.push_back(&p);
  layout_bar();
  // The first tab is selected directly, without tab_changed; later pages start hidden.
  if (current_ < 0) {
    current_ = 0;
    buttons_[0]->set_selected(true);
  } else {
    p.hide();
  }
  return p;
}

void TabContainer::layout_bar() {
  // With 600 across and 3 tabs, each slot is 200 and the buttons are 194 wide, at 3, 203 and 403.
  const float w = size().x / static_cast<float>(buttons_.size());
  const float gap = 6.0f;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->set_position({static_cast<float>(i) * w + gap * 0.5f, 0.0f});
    buttons_[i]->set_size({w - gap, bar_height_ - gap});
  }
}

void TabContainer::set_current_tab(int i) {
  if (i < 0 || i >= tab_count() || i == current_) return;
  current_ = i;
  for (int k = 0; k < tab_count(); ++k) {
    pages_[static_cast<std::size_t>(k)]->set_visible(k == i);
    buttons_[static_cast<std::size_t>(k)]->set_selected(k == i);
  }
  tab_changed.emit(i);
}

}  // namespace engine
