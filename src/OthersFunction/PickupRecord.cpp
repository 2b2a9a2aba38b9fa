/*
 * Turns a pickup record into a JSON object and back. Reading goes through text and number, which
 * check one key each and report a problem through tell. All keys are read before from_json gives
 * up, yet the reason kept is the first one in reading order.
 */
#include "OthersFunction/PickupRecord.h"

#include <cmath>

#include "GlobalAccess/DamagedRecord.h"

namespace game {
namespace {

using nlohmann::json;
namespace damaged = damaged_record;

// The first problem found is the one told.
void tell(std::string* why, std::string problem) {
  // `why` has to arrive empty: text already in it counts as the first problem and stays.
  if (why != nullptr && why->empty()) *why = std::move(problem);
}

// The pointer leads into `saved` and holds only while that object lives unchanged; from_json
// copies the text into the record.
const std::string* text(const json& saved, const char* key, std::string* why) {
  const auto it = saved.find(key);
  if (it != saved.end() && it->is_string()) return &it->get_ref<const std::string&>();
  tell(why, damaged::field(saved, key, "a text"));
  return nullptr;
}

// Both bounds are allowed values, and NaN or infinity is refused.
std::optional<double> number(const json& saved, const char* key, double least, double most,
                             const char* wanted, std::string* why) {
  const auto it = saved.find(key);
  if (it == saved.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
      it->get<double>() < least || it->get<double>() > most) {
    tell(why, damaged::field(saved, key, wanted));
    return std::nullopt;
  }
  return it->get<double>();
}

}  // namespace

json PickupRecord::to_json() const {
  return json{{"id", id},         {"kind", kind},    {"item", item},
              {"amount", amount}, {"x", position.x}, {"y", position.y}};
}

std::optional<PickupRecord> PickupRecord::from_json(const json& saved, std::string* why) {
  if (!saved.is_object()) {
    tell(why, damaged::not_object(saved));
    return std::nullopt;
  }
  const std::string* id = text(saved, "id", why);
  const std::string* kind = text(saved, "kind", why);
  const std::string* item = text(saved, "item", why);
  // Whole grams or pieces a pickup can hold, and a place within reach of any level.
  const auto amount = number(saved, "amount", 0.0, 1e12, "a whole number from 0", why);
  const auto x = number(saved, "x", -1e6, 1e6, "a position in units", why);
  const auto y = number(saved, "y", -1e6, 1e6, "a position in units", why);
  if (id == nullptr || kind == nullptr || item == nullptr || !amount || !x || !y)
    return std::nullopt;
  // Checked after the null test above, since `kind` is dereferenced here.
  if (*kind != crop && *kind != produce) {
    tell(why, damaged::field(saved, "kind", "\"crop\" or \"produce\""));
    return std::nullopt;
  }
  // The bounds checked above keep the amount, at most 1e12, well inside 64 bits, so the cast
  // cannot overflow.
  return PickupRecord{.id = *id,
                      .kind = *kind,
                      .item = *item,
                      .amount = static_cast<std::int64_t>(*amount),
                      .position = {static_cast<float>(*x), static_cast<float>(*y)}};
}

}  // namespace game
