#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game::damaged_record {

// A stored value as a line shows it: its JSON text, cut short.
std::string shown(const nlohmann::json& value);
// "the record is null, not an object"
std::string not_object(const nlohmann::json& record);
// What is wrong with `key` of `record`: "\"key\" is missing" or "\"key\" is 12.5, not <wanted>".
std::string field(const nlohmann::json& record, const char* key, std::string_view wanted);
// How a line names a stored record: "crop at (3, 4)" by its "position", "animal \"Cow_12\"" by
// its "id", or "crop number 2" (counted from 1) when it has no such text.
std::string label(std::string_view noun, const nlohmann::json& stored, const char* key,
                  std::size_t number);
// What is wrong with a record whose definition path `key` names nothing the catalog holds.
std::string unknown_path(const nlohmann::json& stored, const char* key);
// The one line that reports a damaged record:
// "Damaged record in <file>, <record>: <problem>; <outcome>."
std::string line(std::string_view file, std::string_view record, std::string_view problem,
                 std::string_view outcome);

}  // namespace game::damaged_record
