#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IngameSoundFX;

// What sets one inventory's grid apart from the others; the stacking rules are its inventory's.
struct GridRules {
  // The kind text handed to the selling dialog: "tiles", "plants", ...
  std::string kind_text;
  // Types the use button refuses.
  std::vector<std::string> refused_use;
  // True: the sell button opens the dialog also for a stack whose count is 0 but weight is not.
  bool sell_by_weight_too = false;
  // An add announces the current index (all but the resources grid).
  bool add_announces = true;
  // Selling from an empty slot writes "0" into its text (tiles, animals, decorations).
  bool empty_sale_sets_text = false;
};

// What sets one inventory's slots apart from the others, as data.
struct SlotRules {
  // Types shown with a text (and placed, unless never placed or weighed).
  std::span<const std::string_view> shown_types;
  // The type whose stack counts grams instead of pieces; empty for none.
  std::string_view weighed;
  // A type shown but never placed; empty for none.
  std::string_view never_placed;
  // The type of the removal tool; empty for none.
  std::string_view removal_tool;
  // One placement per press, however long it is held (animals).
  bool one_per_press = false;
  // Played on each placement and removal; null for silence.
  void (IngameSoundFX::*use_sound)() = nullptr;
};

}  // namespace game
