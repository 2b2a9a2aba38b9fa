/*
 * Writes each message into one rich text label, clearing the previous one first, and schedules a
 * clear after message_seconds.
 */
#include "GUI/ItemCollectedMSGLayer.h"

#include "Game.h"

namespace game {

ItemCollectedMSGLayer::ItemCollectedMSGLayer() : CanvasLayer("ItemCollectedMSGLayer", 20) {
  label_ =
      &add<engine::RichTextLabel>("CollectedMessage", engine::Rect{30.0f, 140.0f, 580.0f, 60.0f},
                                  30, engine::Color::rgb(0xffffff));
  label_->set_shadow(engine::Color{0, 0, 0, 200});
}

void ItemCollectedMSGLayer::send_message(const ItemDefinition& item,
                                         std::optional<std::int64_t> weight,
                                         std::optional<std::int64_t> quantity) {
  label_->clear();
  // With neither amount the label just stays empty; with both, the weight wins, so 250 and 3 read
  // " : 250 g".
  if (weight || quantity) {
    const std::string picture = item.message_picture();
    label_->add_image(picture.empty() ? nullptr : Game::of(*this).renderer().texture(picture),
                      {picture_size, picture_size});
    label_->append_text(" " + item.name);
    label_->append_text(weight ? " : " + std::to_string(*weight) + " g"
                               : " : " + std::to_string(*quantity) + " pcs");
    label_->newline();
  }
  // Earlier timers keep running: a message sent 3 seconds after another is cleared after only 2
  // seconds, by the first one's timer.
  tree()->after(
      message_seconds, [this] { label_->clear(); }, this);
}

void ItemCollectedMSGLayer::send_note(const std::string& text) {
  label_->clear();
  label_->append_text(text);
  label_->newline();
  tree()->after(
      message_seconds, [this] { label_->clear(); }, this);
}

}  // namespace game
