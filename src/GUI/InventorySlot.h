#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "CustomResourceScripts/ItemDefinition.h"
#include "GUI/ViewRules.h"
#include "engine/core/Signal.h"
#include "engine/ui/DragButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

class InventoryGrid;
class IngameSoundFX;

// One cell of an inventory grid: a button that shows its stack (a picture and a count or weight
// text). Pressed, it becomes its grid's current slot and shows its item on the tips board. While
// its grid is in use mode it turns the player's taps and holds on the farm (pointer events no
// control took) into calls of its inventory's placer. Its rules say what the kinds' slots differ
// in as data; a kind whose placer keeps marks of its own derives from it to name them.
class InventorySlot : public engine::DragButton {
 public:
  static constexpr double removal_cooldown = 0.2;
  static constexpr float slot_size = 100.0f;

  // `index`: its place in its grid, from 0. It must live inside its InventoryGrid.
  InventorySlot(std::string name, int index, SlotRules rules);

  int index() const { return index_; }
  InventoryGrid* grid() const;
  // The item shown, or null. Assigning puts it into the grid's inventory, which has the slot
  // redraw (a slot outside a shown inventory redraws at once).
  const std::shared_ptr<ItemDefinition>& stats() const { return stats_; }
  void set_stats(std::shared_ptr<ItemDefinition> item);
  // Shows `item` by the display rule; the grid's view of its inventory calls it.
  void show(std::shared_ptr<ItemDefinition> item);
  // The slot's count or weight text; grids and placers also set it directly.
  engine::Label* quantity_label = nullptr;
  // The slot's picture.
  engine::TextureRect* icon = nullptr;

  bool mouse_button_pressed = false;
  // True while a held press is being turned into placements or removals.
  bool is_placing = false;
  // Seconds of removal cooldown still to run.
  double time_since_last_removal = 0.0;

  // The count (or, for a weighed item, the weight with "g") as the visible text.
  void show_amount_text();
  // No item, no picture, text "0", hidden (in the inventory too).
  void clear_slot();
  bool is_current() const;
  bool holds_placeable() const;
  bool holds_tool() const;

  // Places the held item once at the pointer; announces item_removed when it ran out.
  void use_object();
  // Uses the held removal tool once at the pointer.
  void remove_object();
  // Ends a held press: no placing, no button, the placer's marks cleared.
  void stop_placing();

  // This slot's index, when its stack left by sale or by use.
  engine::Signal<int> item_removed;

  void ready() override;
  void process(double dt) override;
  bool unhandled_input(const engine::InputEvent& event) override;
  void draw(engine::Renderer& renderer) override;
  std::string class_name() const override { return "InventorySlot"; }

 protected:
  bool shows_text(std::string_view type) const;

  // The placer's calls; the held item itself names the placer that puts it down. Without the
  // kind's placer the slot's own marks pace a held press the same way the placer's would.
  virtual void remove() {}
  virtual bool* just_placed_flag() { return &just_placed_; }
  virtual bool* just_removed_flag() { return &just_removed_; }

  IngameSoundFX& sound() const;
  void clear_placer_flags();

  // Drag and drop, for the variants that offer it: the slot itself is the data, its picture
  // the 30 x 30 preview; a slot of the same grid is accepted; a drop exchanges the two stacks.
  std::optional<engine::DragData> slot_drag_data();
  bool accepts_slot(const engine::DragData& data) const;
  void exchange_with(const engine::DragData& data);

 private:
  void on_pressed();
  bool cancel_control_dragging();
  bool one_per_press() const { return rules_.one_per_press; }
  void play_use_sound();

  int index_;
  SlotRules rules_;
  std::shared_ptr<ItemDefinition> stats_;
  bool just_placed_ = false;
  bool just_removed_ = false;
  // This press has placed something: the cells a held press goes on over refuse quietly.
  bool placed_in_press_ = false;
  std::shared_ptr<engine::Texture> frame_;
  std::shared_ptr<engine::Texture> frame_focused_;
  engine::Connection pressed_connection_;
};

}  // namespace game
