/*
 * Converts a decoration record to a JSON object of three texts and back. Reading checks the whole
 * shape first and builds the record afterwards, so a fault yields none and a reason rather than an
 * exception.
 */
#include "OthersFunction/DecorationRecord.h"

#include <nlohmann/json.hpp>

#include "GlobalAccess/DamagedRecord.h"

namespace game {

nlohmann::json DecorationRecord::to_json() const {
  return {{"position", position.text()}, {"statsdecorations", statsdecorations}, {"type", type}};
}

std::optional<DecorationRecord> DecorationRecord::from_json(const nlohmann::json& record,
                                                            std::string* why) {
  const auto tell = [&](std::string problem) {
    if (why != nullptr) *why = std::move(problem);
    return std::nullopt;
  };
  if (!record.is_object()) return tell(damaged_record::not_object(record));
  // "type" is required here like the others. The const lookups below rely on this loop, since
  // operator[] on a const object must not be given a missing key.
  for (const char* key : {"position", "statsdecorations", "type"}) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_string())
      return tell(damaged_record::field(record, key, "a text"));
  }
  return DecorationRecord{.position = CellPos::from_text(record["position"].get<std::string>()),
                          .statsdecorations = record["statsdecorations"].get<std::string>(),
                          .type = record["type"].get<std::string>()};
}

}  // namespace game
