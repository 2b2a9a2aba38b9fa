// One saved animal, read as restoring reads it: the record, then the time-away rules applied to
// it; a record read back from its own written form must be the same record.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "Animals/AnimalNeeds.h"
#include "Animals/AnimalRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
  if (saved.is_discarded()) return 0;
  const auto record = game::AnimalRecord::from_json(saved);
  if (!record) return 0;

  constexpr double now = 1'780'315'200.0;
  game::AnimalNeeds needs;
  needs.happiness = record->happiness;
  needs.hunger = record->hunger;
  needs.day_age = record->day_age;
  needs.last_age_update_time = record->last_age_update_time;
  needs.last_production_time = record->last_production_time;
  needs.production_interval = record->production_interval;
  needs.SECONDS_IN_A_DAY = record->SECONDS_IN_A_DAY;
  needs.catch_up(now, record->last_hunger_update_time.value_or(now),
                 record->last_happiness_update_time.value_or(now));
  needs.age(now);
  needs.production_ready(now);
  needs.update_needs(1.0 / 60.0);

  const nlohmann::json written = record->to_json();
  const auto again = game::AnimalRecord::from_json(written);
  if (!again || again->to_json() != written) __builtin_trap();
  return 0;
}
