/*
 * Turns one plant record into JSON and back, checking every value that restoring needs. The small
 * readers look up a key, test its type and range, and return nothing on a fault instead of
 * throwing. from_json runs them all, then builds the record if none came back empty. The fault
 * text travels beside the values through `why`, which may be null.
 */
#include "OthersFunction/CropRecord.h"

#include <cmath>

#include "GlobalAccess/DamagedRecord.h"

namespace game {
namespace {

using nlohmann::json;
namespace damaged = damaged_record;

// Unix seconds a record can hold: none before 1970 nor past the year 5000.
constexpr double latest_time = 1e11;

// Each reader leaves `why` saying what is wrong when it finds nothing; the first such stays.
void tell(std::string* why, std::string problem) {
  if (why != nullptr && why->empty()) *why = std::move(problem);
}

std::optional<double> real(const json& record, const char* key, double least, double most,
                           const char* wanted, std::string* why) {
  const auto it = record.find(key);
  // The type test comes first because get<double>() throws on a value that is not a number. Both
  // bounds are allowed: a hydration of 0 or 100 passes, 100.5 does not.
  if (it == record.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
      it->get<double>() < least || it->get<double>() > most) {
    tell(why, damaged::field(record, key, wanted));
    return std::nullopt;
  }
  return it->get<double>();
}

std::optional<double> time(const json& record, const char* key, std::string* why) {
  return real(record, key, 0.0, latest_time, "a Unix time", why);
}

std::optional<bool> yes_no(const json& record, const char* key, std::string* why) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_boolean()) {
    tell(why, damaged::field(record, key, "true or false"));
    return std::nullopt;
  }
  return it->get<bool>();
}

std::optional<std::string> text(const json& record, const char* key, std::string* why) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_string()) {
    tell(why, damaged::field(record, key, "a text"));
    return std::nullopt;
  }
  return it->get<std::string>();
}

}  // namespace

// The keys here must stay the same as those from_json looks up, or saved plants will be refused on
// loading.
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

// Pass `why` empty: tell() keeps a text that is already there, so an old message would hide the
// new fault.
std::optional<CropRecord> CropRecord::from_json(const json& record, std::string* why) {
  if (!record.is_object()) {
    tell(why, damaged::not_object(record));
    return std::nullopt;
  }
  // All keys are read before the check below, and the first fault in this order is the one
  // reported. With both "is_dry" and "current_stage" wrong, `why` speaks of "is_dry".
  const auto position = text(record, "position", why);
  const auto statsplants = text(record, "statsplants", why);
  const auto hydration =
      real(record, "hydration", 0.0, most_hydration, "a number from 0 to 100", why);
  const auto is_dry = yes_no(record, "is_dry", why);
  const auto is_dead = yes_no(record, "is_dead", why);
  const auto stage = real(record, "current_stage", 0.0, 5.0, "a stage from 0 to 5", why);
  const auto planting_time = time(record, "planting_time", why);
  const auto last_hydration_time = time(record, "last_hydration_time", why);
  if (!position || !statsplants || !hydration || !is_dry || !is_dead || !stage || !planting_time ||
      !last_hydration_time)
    return std::nullopt;
  // Numbers read back as reals, so a stage may come as 3.0.
  if (std::floor(*stage) != *stage) {
    tell(why, damaged::field(record, "current_stage", "a whole stage from 0 to 5"));
    return std::nullopt;
  }
  // "type" is read with a null `why` and falls back to "", so a plant without it is still
  // restored.
  return CropRecord{
      .position = CellPos::from_text(*position),
      .statsplants = *statsplants,
      .hydration = *hydration,
      .is_dry = *is_dry,
      .is_dead = *is_dead,
      .current_stage = static_cast<int>(*stage),
      .planting_time = *planting_time,
      .last_hydration_time = *last_hydration_time,
      .type = text(record, "type", nullptr).value_or(""),
  };
}

}  // namespace game
