#include "OthersFunction/CropRecord.h"

#include <cmath>

namespace game {
namespace {

using nlohmann::json;

const json* field(const json& record, const char* key) {
  const auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

std::optional<double> real(const json& record, const char* key) {
  const json* value = field(record, key);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  const double number = value->get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<bool> yes_no(const json& record, const char* key) {
  const json* value = field(record, key);
  if (value == nullptr || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<std::string> text(const json& record, const char* key) {
  const json* value = field(record, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace

json CropRecord::to_json() const {
  return {
      {"position", position.text()},
      {"statsplants", statsplants},
      {"hydration", hydration},
      {"is_dry", is_dry},
      {"is_dead", is_dead},
      {"current_stage", current_stage},
      {"planting_time", planting_time},
      {"last_hydration_time", last_hydration_time},
      {"type", type},
  };
}

std::optional<CropRecord> CropRecord::from_json(const json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto position = text(record, "position");
  const auto statsplants = text(record, "statsplants");
  const auto hydration = real(record, "hydration");
  const auto is_dry = yes_no(record, "is_dry");
  const auto is_dead = yes_no(record, "is_dead");
  const auto stage = real(record, "current_stage");
  const auto planting_time = real(record, "planting_time");
  const auto last_hydration_time = real(record, "last_hydration_time");
  if (!position || !statsplants || !hydration || !is_dry || !is_dead || !stage || !planting_time ||
      !last_hydration_time)
    return std::nullopt;
  // Numbers read back as reals, so a stage may come as 3.0.
  if (*stage < 0.0 || *stage > 5.0 || std::floor(*stage) != *stage) return std::nullopt;
  return CropRecord{
      .position = CellPos::from_text(*position),
      .statsplants = *statsplants,
      .hydration = *hydration,
      .is_dry = *is_dry,
      .is_dead = *is_dead,
      .current_stage = static_cast<int>(*stage),
      .planting_time = *planting_time,
      .last_hydration_time = *last_hydration_time,
      .type = text(record, "type").value_or(""),
  };
}

}  // namespace game
