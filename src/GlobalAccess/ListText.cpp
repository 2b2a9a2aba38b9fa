/*
 * Keeps a list's JSON text in step with single-record edits by tracking the offset just past each
 * record. In "[1,22,3]" the ends are 2, 5 and 7.
 */
#include "GlobalAccess/ListText.h"

#include "engine/io/JsonText.h"

namespace game {

ListText::ListText(const nlohmann::json& list) : text_("[") {
  ends_.reserve(list.size());
  for (const auto& record : list) {
    if (!ends_.empty()) text_ += ',';
    text_ += engine::dump_json(record);
    ends_.push_back(text_.size());
  }
  text_ += ']';
}

void ListText::replace(std::size_t index, const nlohmann::json& record) {
  const std::string text = engine::dump_json(record);
  const std::size_t from = start(index);
  const std::size_t old_size = ends_[index] - from;
  text_.replace(from, old_size, text);
  // Later records shift by the size difference: with 22 replaced by 4, the ends become 2, 4 and 6.
  for (std::size_t i = index; i < ends_.size(); ++i) ends_[i] = ends_[i] - old_size + text.size();
}

void ListText::append(const nlohmann::json& record) {
  // Drops the closing bracket, which is put back after the new record.
  text_.pop_back();
  if (!ends_.empty()) text_ += ',';
  text_ += engine::dump_json(record);
  ends_.push_back(text_.size());
  text_ += ']';
}

void ListText::keep(const std::vector<bool>& kept) {
  std::string text = "[";
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < ends_.size(); ++i) {
    if (!kept[i]) continue;
    if (!ends.empty()) text += ',';
    // Copies the old bytes, so nothing is serialised again.
    text.append(text_, start(i), ends_[i] - start(i));
    ends.push_back(text.size());
  }
  text += ']';
  text_ = std::move(text);
  ends_ = std::move(ends);
}

}  // namespace game
