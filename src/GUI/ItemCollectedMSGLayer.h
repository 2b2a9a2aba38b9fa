#pragma once

#include <cstdint>
#include <optional>

#include "CustomResourceScripts/ItemDefinition.h"
#include "engine/core/Node.h"
#include "engine/ui/RichTextLabel.h"

namespace game {

// The level's layer (found as "ItemCollectedMSGLayer") that shows, for 5 seconds, a one-line
// note of an item just picked up: its picture, its name and the amount.
class ItemCollectedMSGLayer final : public engine::CanvasLayer {
 public:
  static constexpr double message_seconds = 5.0;
  static constexpr float picture_size = 40.0f;

  ItemCollectedMSGLayer();

  // Of `weight` (grams) and `quantity` (pieces) the caller gives one. Every message starts its
  // own timer, and a timer running out clears whatever the label shows then.
  void send_message(const ItemDefinition& item, std::optional<std::int64_t> weight,
                    std::optional<std::int64_t> quantity);

  // A short note in the same place and for as long, in place of an item.
  void send_note(const std::string& text);

  engine::RichTextLabel& label() const { return *label_; }
  std::string class_name() const override { return "ItemCollectedMSGLayer"; }

 private:
  engine::RichTextLabel* label_;
};

}  // namespace game
