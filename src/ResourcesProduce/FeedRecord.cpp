#include "ResourcesProduce/FeedRecord.h"

#include <cmath>

namespace game {
namespace {

using nlohmann::json;

std::optional<std::string> text(const json& saved, const char* key) {
  const auto it = saved.find(key);
  if (it == saved.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<double> number(const json& saved, const char* key) {
  const auto it = saved.find(key);
  if (it == saved.end() || !it->is_number() || !std::isfinite(it->get<double>()))
    return std::nullopt;
  return it->get<double>();
}

}  // namespace

json FeedRecord::to_json() const {
  return json{
      {"id", id},     {"position", position.text()},  {"feedstats", feedstats},
      {"type", type}, {"despawn_time", despawn_time}, {"placed_time", placed_time},
  };
}

std::optional<FeedRecord> FeedRecord::from_json(const json& saved, double now) {
  if (!saved.is_object()) return std::nullopt;
  const auto id = text(saved, "id");
  const auto position = text(saved, "position");
  const auto feedstats = text(saved, "feedstats");
  const auto despawn_time = number(saved, "despawn_time");
  if (!id || !position || !feedstats || !despawn_time) return std::nullopt;
  FeedRecord r{.id = *id,
               .position = CellPos::from_text(*position),
               .feedstats = *feedstats,
               .type = {},
               .despawn_time = *despawn_time,
               .placed_time = now};
  if (saved.contains("type")) {
    const auto type = text(saved, "type");
    if (!type) return std::nullopt;
    r.type = *type;
  }
  if (saved.contains("placed_time")) {
    const auto placed = number(saved, "placed_time");
    if (!placed) return std::nullopt;
    r.placed_time = *placed;
  }
  return r;
}

}  // namespace game
