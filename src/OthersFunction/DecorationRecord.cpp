#include "OthersFunction/DecorationRecord.h"

#include <nlohmann/json.hpp>

namespace game {

nlohmann::json DecorationRecord::to_json() const {
  return {{"position", position.text()}, {"statsdecorations", statsdecorations}, {"type", type}};
}

std::optional<DecorationRecord> DecorationRecord::from_json(const nlohmann::json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto text = [&](const char* key) -> const nlohmann::json* {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? &*it : nullptr;
  };
  const nlohmann::json* position = text("position");
  const nlohmann::json* stats = text("statsdecorations");
  const nlohmann::json* type = text("type");
  if (position == nullptr || stats == nullptr || type == nullptr) return std::nullopt;
  return DecorationRecord{.position = CellPos::from_text(position->get<std::string>()),
                          .statsdecorations = stats->get<std::string>(),
                          .type = type->get<std::string>()};
}

}  // namespace game
