#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// The compact text of a list of records (engine::dump_json's bytes) with where each record's
// text ends, so that a change of one record serialises that record alone.
class ListText final {
 public:
  explicit ListText(const nlohmann::json& list);

  const std::string& text() const { return text_; }
  // Record `index` now reads `record`.
  void replace(std::size_t index, const nlohmann::json& record);
  void append(const nlohmann::json& record);
  // Only the records whose flag is set stay, in order; `kept` has a flag per record.
  void keep(const std::vector<bool>& kept);

 private:
  std::size_t start(std::size_t index) const { return index == 0 ? 1 : ends_[index - 1] + 1; }

  std::string text_;
  std::vector<std::size_t> ends_;
};

}  // namespace game
