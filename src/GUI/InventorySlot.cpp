/*
 * Turns presses and held presses on the farm into placements or removals made from the grid's
 * current slot, and draws that slot's stack. A stack set here goes into the grid's inventory when
 * the grid shows one; show() then refreshes picture and text. In use mode a pointer press arms the
 * slot and tries one action at once, process() repeats it while is_placing holds, and a release
 * disarms it. The just-placed and just-removed marks, reached through virtual accessors that may
 * return null, pace those repeats, together with a cooldown for removals.
 */
#include "GUI/InventorySlot.h"

#include <algorithm>

#include "GUI/CancleFunctionContainer.h"
#include "GUI/InventoryGrid.h"
#include "GUI/ItemInfoTipsBoard.h"
#include "GUI/Toast.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// A press in the window's letterbox is off the farm the player sees, though the zoomed world
// goes on past the frame's edge there.
bool pointer_on_frame(const engine::Node& node) {
  constexpr engine::Rect frame{0.0f, 0.0f, static_cast<float>(engine::Renderer::logical_width),
                               static_cast<float>(engine::Renderer::logical_height)};
  return frame.contains(node.tree()->pointer_position());
}

constexpr const char* off_frame_refusal = "That spot is off the screen";

}  // namespace

InventorySlot::InventorySlot(std::string name, int index, SlotRules rules)
    : DragButton(std::move(name), {}, {0.0f, 0.0f, slot_size, slot_size}),
      index_(index),
      rules_(rules) {
  // The picture is centred: 100 - 2 * 14 leaves 72 x 72 units. The count's box spans y 54 to 86
  // and ends at x 82, near the lower right corner.
  const float inset = 14.0f;
  icon = &add<engine::TextureRect>(
      "Icon", nullptr, engine::Rect{inset, inset, slot_size - 2 * inset, slot_size - 2 * inset});
  quantity_label = &add<engine::Label>(
      "QuantityLabel", "0", engine::Rect{8.0f, slot_size - 46.0f, slot_size - 26.0f, 32.0f}, 24,
      engine::Color::rgb(0xffffff));
  quantity_label->set_align(engine::HAlign::Right);
  quantity_label->set_bold(true);
  quantity_label->set_shadow(engine::Color{0, 0, 0, 200});
  quantity_label->hide();
  set_focus_on_press(true);
  set_process_unhandled_input(true);
  pressed_connection_ = pressed.connect([this] { on_pressed(); });
}

InventoryGrid* InventorySlot::grid() const { return ancestor<InventoryGrid>(); }

void InventorySlot::ready() {
  auto& renderer = Game::of(*this).renderer();
  // Rasterised at the drawn size: a picture drawn 1:1 skips the software scaler.
  const int side = static_cast<int>(slot_size);
  frame_ = renderer.texture_sized("GUI/Assets/Slot.svg", side, side);
  frame_focused_ = renderer.texture_sized("GUI/Assets/SlotFocused.svg", side, side);
  // show() skips the picture while the slot is outside the tree, so a stack set before this point
  // gets its picture here.
  show(stats_);
}

void InventorySlot::set_stats(std::shared_ptr<ItemDefinition> item) {
  if (InventoryGrid* g = grid(); g != nullptr && g->shows_inventory())
    g->inventory().set(index_, std::move(item));
  else
    show(std::move(item));
}

// An empty slot, or a type that is neither in shown_types nor the removal tool, ends with no
// picture and a hidden "0"; stats_ still keeps such an unlisted item.
void InventorySlot::show(std::shared_ptr<ItemDefinition> item) {
  stats_ = std::move(item);
  const bool tool = holds_tool();
  if (!stats_ || (!tool && !shows_text(stats_->type))) {
    icon->set_texture(nullptr);
    quantity_label->set_text("0");
    quantity_label->hide();
    return;
  }
  if (is_inside_tree()) {
    const std::string picture = stats_->slot_texture();
    icon->set_texture(picture.empty() ? nullptr : Game::of(*this).renderer().texture(picture));
  }
  // A tool is not used up: its slot shows the picture alone.
  if (tool) {
    quantity_label->hide();
    return;
  }
  show_amount_text();
}

void InventorySlot::show_amount_text() {
  if (!stats_) return;
  // A weighed stack shows its weight, so a stack_weight() of 250 reads "250g"; other stacks show
  // their plain quantity.
  if (!rules_.weighed.empty() && stats_->type == rules_.weighed)
    quantity_label->set_text(std::to_string(stats_->stack_weight()) + "g");
  else
    quantity_label->set_text(std::to_string(stats_->quantity));
  // A removal tool's count is kept but never shown, however the slot got it.
  quantity_label->set_visible(!holds_tool());
}

void InventorySlot::clear_slot() { set_stats(nullptr); }

bool InventorySlot::is_current() const {
  const InventoryGrid* g = grid();
  return g != nullptr && g->current_inventory_index() == index_;
}

bool InventorySlot::shows_text(std::string_view type) const {
  const std::span<const std::string_view> shown = rules_.shown_types;
  return std::find(shown.begin(), shown.end(), type) != shown.end();
}

bool InventorySlot::holds_placeable() const {
  if (!stats_ || !shows_text(stats_->type)) return false;
  const std::string_view type = stats_->type;
  // An empty rule string excludes nothing, so each exclusion is tested only when its rule is set.
  return (rules_.never_placed.empty() || type != rules_.never_placed) &&
         (rules_.weighed.empty() || type != rules_.weighed);
}

bool InventorySlot::holds_tool() const {
  return stats_ && !rules_.removal_tool.empty() && stats_->type == rules_.removal_tool;
}

IngameSoundFX& InventorySlot::sound() const { return map_level::of(*this).sound_fx(); }

void InventorySlot::play_use_sound() {
  if (rules_.use_sound != nullptr) (sound().*rules_.use_sound)();
}

void InventorySlot::on_pressed() {
  sound().Play_Button_Selection();
  if (InventoryGrid* g = grid()) g->set_current_inventory_index(index_);
  ItemInfoTipsBoard& tips = map_level::of(*this).item_info_tips_board();
  if (stats_)
    tips.set_item_value(stats_.get());
  else
    tips.hide_tips_board();
}

void InventorySlot::clear_placer_flags() {
  if (bool* f = just_placed_flag()) *f = false;
  if (bool* f = just_removed_flag()) *f = false;
}

bool InventorySlot::cancel_control_dragging() {
  return map_level::of(*this).cancel_control().dragging();
}

// Returns false on every path, so the slot never claims the event; a slot that is not current
// drops out by itself below.
bool InventorySlot::unhandled_input(const engine::InputEvent& event) {
  if (event.kind != engine::InputEvent::Kind::Pointer) return false;
  const InventoryGrid* g = grid();
  if (g == nullptr || !g->use_mode_active) return false;
  if (event.pointer.type == engine::PointerEvent::Type::Motion) return false;
  // While the cancel control is dragged, its press and release are not farm taps and leave this
  // slot's state alone.
  if (cancel_control_dragging()) return false;
  if (event.pointer.type == engine::PointerEvent::Type::Press) {
    mouse_button_pressed = true;
    is_placing = true;
    placed_in_press_ = false;
    if (!stats_ && is_current()) Game::of(*this).toast().refuse("No item left in this slot");
  } else {
    mouse_button_pressed = false;
    is_placing = false;
    time_since_last_removal = 0.0;
    clear_placer_flags();
  }
  // A release stops here, having just cleared mouse_button_pressed; so does a press that comes
  // while the removal cooldown still runs.
  if (!mouse_button_pressed || time_since_last_removal > 0.0) {
    is_placing = false;
    return false;
  }
  if (!stats_ || !is_current()) {
    is_placing = false;
    return false;
  }
  if (holds_placeable()) {
    const bool* placed = just_placed_flag();
    // A mark that is still set holds this placement back, but is_placing stays true, so process()
    // takes over from there.
    if (placed == nullptr || !*placed) use_object();
  } else if (holds_tool()) {
    remove_object();
    time_since_last_removal = removal_cooldown;
  }
  return false;
}

void InventorySlot::process(double dt) {
  DragButton::process(dt);
  if (time_since_last_removal > 0.0) time_since_last_removal -= dt;
  if (!is_placing) return;
  if (!stats_ || !is_current()) {
    is_placing = false;
    clear_placer_flags();
    return;
  }
  if (holds_placeable()) {
    bool* placed = just_placed_flag();
    // A held press places on alternate frames: use_object() sets the mark, the next frame only
    // clears it, and the one after places again, about 30 tries a second at 60 frames. With
    // one_per_press the mark stays set until the press ends.
    if (placed != nullptr && *placed) {
      if (!one_per_press()) *placed = false;
      return;
    }
    use_object();
    if (one_per_press()) {
      time_since_last_removal = removal_cooldown;
      is_placing = false;
    }
  } else if (holds_tool() && time_since_last_removal <= 0.0) {
    // The cooldown spaces the attempts of a held tool 0.2 seconds apart; remove_object() still
    // does nothing while the removed mark is set.
    remove_object();
    time_since_last_removal = removal_cooldown;
  }
}

void InventorySlot::use_object() {
  if (!stats_ || !is_current() || !holds_placeable()) return;
  play_use_sound();
  // The placer may empty this slot (set_stats(nullptr)) when the stack runs out.
  const std::shared_ptr<ItemDefinition> item = stats_;
  const std::int64_t before = item->quantity;
  Toast& toast = Game::of(*this).toast();
  toast.set_refusals_quiet(placed_in_press_);
  if (!pointer_on_frame(*this))
    toast.refuse(off_frame_refusal);
  else if (FarmLevelContext* level = map_level::find_context(*this))
    item->place_with(*level);
  // The same toast also carries refusals from outside this call, such as the one for an empty
  // slot, so the quiet mode must end here.
  toast.set_refusals_quiet(false);
  // A placement is recognised by the count falling, for example from 3 to 2; from then on this
  // press refuses quietly.
  if (item->quantity < before) placed_in_press_ = true;
  if (stats_ && stats_->quantity > 0) {
    show_amount_text();
  } else {
    // A listener of item_removed may destroy this slot, so the handle is checked before any member
    // is touched again.
    engine::NodeHandle<InventorySlot> self(this);
    item_removed.emit(index_);
    if (!self) return;
    clear_slot();
    if (InventoryGrid* g = grid()) g->announce_index(index_);
    return;
  }
  // The mark is set after a refusal too, so a held press over a bad cell is paced like a
  // successful one.
  if (bool* f = just_placed_flag()) *f = true;
  if (one_per_press()) is_placing = false;
}

void InventorySlot::remove_object() {
  if (!stats_ || !is_current() || !holds_tool()) return;
  bool* removed = just_removed_flag();
  // With the slot's own mark, which a release clears, a held press gets one removal; a kind whose
  // mark is reset sooner gets at most one per cooldown.
  if (removed != nullptr && *removed) return;
  if (!pointer_on_frame(*this)) {
    Game::of(*this).toast().refuse(off_frame_refusal);
    return;
  }
  play_use_sound();
  remove();
  if (bool* f = just_removed_flag()) *f = true;
}

// Leaves time_since_last_removal running, unlike a release, which sets it to zero.
void InventorySlot::stop_placing() {
  is_placing = false;
  mouse_button_pressed = false;
  clear_placer_flags();
}

std::optional<engine::DragData> InventorySlot::slot_drag_data() {
  set_drag_preview(icon->texture(), {30.0f, 30.0f});
  return engine::DragData{this};
}

bool InventorySlot::accepts_slot(const engine::DragData& data) const {
  const auto* other = dynamic_cast<const InventorySlot*>(data.source.get());
  // Both slots must belong to one grid, because exchange_with() passes their two indexes to a
  // single inventory.
  return other != nullptr && other->grid() != nullptr && other->grid() == grid();
}

void InventorySlot::exchange_with(const engine::DragData& data) {
  auto* other = dynamic_cast<InventorySlot*>(data.source.get());
  if (other == nullptr || other == this) return;
  if (InventoryGrid* g = grid(); g != nullptr && g->shows_inventory()) {
    g->inventory().exchange(index_, other->index_);
    return;
  }
  // Kept first, because show() overwrites stats_ before the other slot receives it.
  std::shared_ptr<ItemDefinition> mine = stats_;
  show(other->stats_);
  other->show(std::move(mine));
}

void InventorySlot::draw(engine::Renderer& renderer) {
  const engine::Rect r = rect();
  const InventoryGrid* g = grid();
  const bool focused = g != nullptr && g->focus_shown() && is_current();
  // Falls back to the plain frame when the focused one is missing; with no frame chosen at all, a
  // filled rectangle is drawn instead.
  const auto& frame = focused && frame_focused_ ? frame_focused_ : frame_;
  if (frame) {
    renderer.draw_texture(*frame, r, std::nullopt, false,
                          is_pressing() ? engine::Color{225, 225, 225, 255} : engine::Color{});
  } else {
    renderer.fill_rounded_rect(
        r, 14.0f, focused ? engine::Color::rgb(0xf6c443) : engine::Color::rgb(0x8a5a2e));
  }
}

}  // namespace game
