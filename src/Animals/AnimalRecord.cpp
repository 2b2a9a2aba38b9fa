/*
 * Turns an animal's record into a JSON object and back, checking everything on the way in.
 * from_json() works in stages: the object itself, the three texts, the two fields that may be
 * absent, then the numbers. The helpers share one fault text, and values are taken out of their
 * optionals only once that text is known to be empty.
 */
#include "Animals/AnimalRecord.h"

#include <algorithm>
#include <cmath>

#include "GlobalAccess/DamagedRecord.h"

namespace game {
namespace {

using nlohmann::json;

// Well below 2^53, so a double holds each whole number in this range exactly and the cast to 64
// bits cannot overflow.
constexpr double whole_limit = 1e15;

// The key's finite number; none when it is missing or not one, `why` then telling which
// (the first fault found stays). `present` tells the two apart.
std::optional<double> number(const json& saved, const char* key, bool& present, std::string& why) {
  const auto it = saved.find(key);
  present = it != saved.end();
  if (!present) return std::nullopt;
  if (!it->is_number() || !std::isfinite(it->get<double>())) {
    if (why.empty()) why = damaged_record::field(saved, key, "a number");
    return std::nullopt;
  }
  return it->get<double>();
}

// Leaves `why` filled whenever it returns none, which is what lets the caller dereference its
// results after a single check of the fault.
std::optional<double> required(const json& saved, const char* key, std::string& why) {
  bool present = false;
  const auto value = number(saved, key, present, why);
  if (!present && why.empty()) why = damaged_record::field(saved, key, "a number");
  return value;
}

// A missing key gives none without a fault, but a key that is present with a bad value is still a
// fault.
std::optional<double> optional(const json& saved, const char* key, std::string& why) {
  bool present = false;
  return number(saved, key, present, why);
}

// Clamping comes before the cast because converting an out-of-range double to an integer is
// undefined. For example, -2.7 becomes -2 and 1e20 becomes 1e15.
std::int64_t whole(double value) {
  return static_cast<std::int64_t>(std::clamp(std::trunc(value), -whole_limit, whole_limit));
}

std::optional<std::string> text(const json& saved, const char* key) {
  const auto it = saved.find(key);
  if (it == saved.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

json AnimalRecord::to_json() const {
  // An unset optional is written as 0, so reading the object back gives an optional that holds 0,
  // not an empty one.
  return json{
      {"id", id},
      {"position", position.text()},
      {"animalstats", animalstats},
      {"name", name},
      {"happiness", happiness},
      {"hunger", hunger},
      {"day_age", day_age},
      {"last_age_update_time", last_age_update_time},
      {"last_production_time", last_production_time},
      {"is_production_enabled", is_production_enabled},
      {"production_interval", production_interval},
      {"SECONDS_IN_A_DAY", SECONDS_IN_A_DAY},
      {"last_hunger_update_time", last_hunger_update_time.value_or(0.0)},
      {"last_happiness_update_time", last_happiness_update_time.value_or(0.0)},
      {"petting_clicks", petting_clicks.value_or(0)},
      {"last_petting_time", last_petting_time.value_or(0.0)},
  };
}

std::optional<AnimalRecord> AnimalRecord::from_json(const json& saved, std::string* why) {
  std::string fault;
  // Moves the fault out, so it may run only once, as the last step before returning.
  const auto refuse = [&]() -> std::optional<AnimalRecord> {
    if (why != nullptr) *why = std::move(fault);
    return std::nullopt;
  };
  if (!saved.is_object()) {
    fault = damaged_record::not_object(saved);
    return refuse();
  }
  AnimalRecord r;
  // text() gives none both for a missing key and for a wrong type, so one check covers both and
  // the dereferences below always have a value.
  for (const char* key : {"id", "position", "animalstats"})
    if (!text(saved, key)) {
      fault = damaged_record::field(saved, key, "a text");
      return refuse();
    }
  r.id = *text(saved, "id");
  r.position = CellPos::from_text(*text(saved, "position"));
  r.animalstats = *text(saved, "animalstats");
  // Never read back, but a record that holds them mistyped is damaged all the same.
  const auto name = saved.find("name");
  const auto flag = saved.find("is_production_enabled");
  if (name != saved.end() && !name->is_string())
    fault = damaged_record::field(saved, "name", "a text");
  if (flag != saved.end() && !flag->is_boolean())
    fault = damaged_record::field(saved, "is_production_enabled", "true or false");
  if (!fault.empty()) return refuse();
  if (name != saved.end()) r.name = name->get<std::string>();
  if (flag != saved.end()) r.is_production_enabled = flag->get<bool>();

  // The order of these reads decides which fault is reported when several numbers are bad, since
  // the first one stays.
  const auto happiness = required(saved, "happiness", fault);
  const auto hunger = required(saved, "hunger", fault);
  const auto day_age = required(saved, "day_age", fault);
  const auto aged = required(saved, "last_age_update_time", fault);
  const auto produced = required(saved, "last_production_time", fault);
  const auto interval = required(saved, "production_interval", fault);
  const auto day = required(saved, "SECONDS_IN_A_DAY", fault);
  r.last_hunger_update_time = optional(saved, "last_hunger_update_time", fault);
  r.last_happiness_update_time = optional(saved, "last_happiness_update_time", fault);
  const auto clicks = optional(saved, "petting_clicks", fault);
  r.last_petting_time = optional(saved, "last_petting_time", fault);
  if (!fault.empty()) return refuse();
  // Tested only after the fault check, because `day` is empty when its key was missing or bad.
  if (*day <= 0.0) {
    fault = damaged_record::field(saved, "SECONDS_IN_A_DAY", "a number above 0");
    return refuse();
  }
  r.happiness = *happiness;
  r.hunger = *hunger;
  r.day_age = whole(*day_age);
  r.last_age_update_time = *aged;
  r.last_production_time = *produced;
  r.production_interval = *interval;
  r.SECONDS_IN_A_DAY = *day;
  if (clicks) r.petting_clicks = whole(*clicks);
  return r;
}

}  // namespace game
