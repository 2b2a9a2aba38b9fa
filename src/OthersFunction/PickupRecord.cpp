#include "OthersFunction/PickupRecord.h"

#include <cmath>

namespace game {

using nlohmann::json;

json PickupRecord::to_json() const {
  return json{{"id", id},         {"kind", kind},    {"item", item},
              {"amount", amount}, {"x", position.x}, {"y", position.y}};
}

std::optional<PickupRecord> PickupRecord::from_json(const json& saved) {
  if (!saved.is_object()) return std::nullopt;
  const auto text = [&](const char* key) -> const std::string* {
    const auto it = saved.find(key);
    return it != saved.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
  };
  const auto number = [&](const char* key) -> std::optional<double> {
    const auto it = saved.find(key);
    if (it == saved.end() || !it->is_number() || !std::isfinite(it->get<double>()))
      return std::nullopt;
    return it->get<double>();
  };
  const std::string* id = text("id");
  const std::string* kind = text("kind");
  const std::string* item = text("item");
  const auto amount = number("amount");
  const auto x = number("x");
  const auto y = number("y");
  if (id == nullptr || kind == nullptr || item == nullptr || !amount || !x || !y)
    return std::nullopt;
  // Whole grams or pieces a pickup can hold; anything else is not one the game wrote.
  if (*amount < 0.0 || *amount > 1e12) return std::nullopt;
  return PickupRecord{.id = *id,
                      .kind = *kind,
                      .item = *item,
                      .amount = static_cast<std::int64_t>(*amount),
                      .position = {static_cast<float>(*x), static_cast<float>(*y)}};
}

}  // namespace game
