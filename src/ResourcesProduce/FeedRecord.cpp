/*
 * Writes a feed's record as JSON and reads it back, refusing the whole record on the first fault
 * it acts on. Two helpers fetch a text or a bounded number; on a bad key they return nothing and
 * hand the fault to tell(), which fills the caller's `why`. from_json reads the five required keys
 * before judging them, then checks the placing time, and looks at the optional type last.
 */
#include "ResourcesProduce/FeedRecord.h"

#include <cmath>

#include "GlobalAccess/DamagedRecord.h"

namespace game {
namespace {

using nlohmann::json;
namespace damaged = damaged_record;

// Unix seconds a record can hold: none before 1970 nor past the year 5000.
constexpr double latest_time = 1e11;

// The first fault wins: a later one finds `why` already filled and is dropped. A caller must
// therefore pass an empty string, or null if it needs no reason.
void tell(std::string* why, std::string problem) {
  if (why != nullptr && why->empty()) *why = std::move(problem);
}

std::optional<std::string> text(const json& saved, const char* key, std::string* why) {
  const auto it = saved.find(key);
  if (it == saved.end() || !it->is_string()) {
    tell(why, damaged::field(saved, key, "a text"));
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::optional<double> number(const json& saved, const char* key, double most, const char* wanted,
                             std::string* why) {
  const auto it = saved.find(key);
  // is_number() has to come before get<double>(), which throws on a text. Both ends are accepted:
  // 0 and `most` itself pass.
  if (it == saved.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
      it->get<double>() < 0.0 || it->get<double>() > most) {
    tell(why, damaged::field(saved, key, wanted));
    return std::nullopt;
  }
  return it->get<double>();
}

}  // namespace

json FeedRecord::to_json() const {
  return json{
      {"id", id},     {"position", position.text()},  {"feedstats", feedstats},
      {"type", type}, {"despawn_time", despawn_time}, {"placed_time", placed_time},
  };
}

std::optional<FeedRecord> FeedRecord::from_json(const json& saved, std::string* why) {
  if (!saved.is_object()) {
    tell(why, damaged::not_object(saved));
    return std::nullopt;
  }
  const auto id = text(saved, "id", why);
  const auto position = text(saved, "position", why);
  const auto feedstats = text(saved, "feedstats", why);
  const auto despawn_time =
      number(saved, "despawn_time", latest_time, "a number of seconds from 0", why);
  const auto placed = number(saved, "placed_time", latest_time, "a Unix time", why);
  // With both id and placed_time damaged, `why` names id, since the reading order above decides
  // which fault is told.
  if (!id || !position || !feedstats || !despawn_time || !placed) return std::nullopt;
  // 0 names no moment: the feed would start its whole lifetime again as it enters.
  if (*placed == 0.0) {
    tell(why, damaged::field(saved, "placed_time", "a Unix time"));
    return std::nullopt;
  }
  FeedRecord r{.id = *id,
               .position = CellPos::from_text(*position),
               .feedstats = *feedstats,
               .type = {},
               .despawn_time = *despawn_time,
               .placed_time = *placed};
  // A missing type leaves the empty text, but a type that is present and not a text, such as 3,
  // refuses the record.
  if (saved.contains("type")) {
    const auto type = text(saved, "type", why);
    if (!type) return std::nullopt;
    r.type = *type;
  }
  return r;
}

}  // namespace game
