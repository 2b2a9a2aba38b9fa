/*
 * Builds the console text that reports a damaged stored record; nothing here prints or changes
 * anything. A caller gets the record's name from label() and the problem from field(),
 * not_object() or unknown_path(), then joins both with the file and the outcome in line(). Values
 * quoted in a problem pass through shown(), which keeps them short.
 */
#include "GlobalAccess/DamagedRecord.h"

#include "engine/io/JsonText.h"

namespace game::damaged_record {

namespace {
// Enough to tell the value; a huge one must not flood the console.
constexpr std::size_t shown_length = 80;
}  // namespace

std::string shown(const nlohmann::json& value) {
  std::string text = engine::dump_json(value);
  if (text.size() > shown_length) text = text.substr(0, shown_length) + "...";
  return text;
}

std::string not_object(const nlohmann::json& record) {
  return "the record is " + shown(record) + ", not an object";
}

std::string field(const nlohmann::json& record, const char* key, std::string_view wanted) {
  const std::string name = std::string("\"") + key + "\"";
  // find() on a value that is no object gives end(), so without this test a null record would be
  // reported as a missing key.
  if (!record.is_object()) return not_object(record);
  const auto it = record.find(key);
  if (it == record.end()) return name + " is missing";
  return name + " is " + shown(*it) + ", not " + std::string(wanted);
}

std::string label(std::string_view noun, const nlohmann::json& stored, const char* key,
                  std::size_t number) {
  const auto it = stored.find(key);
  if (it == stored.end() || !it->is_string())
    return std::string(noun) + " number " + std::to_string(number);
  const std::string& text = it->get_ref<const std::string&>();
  // A position is printed bare; other text goes through shown(), which quotes it as a JSON string
  // and cuts it.
  const bool at = std::string_view(key) == "position";
  std::string out(noun);
  out.append(at ? " at " : " ").append(at ? text : shown(text));
  return out;
}

std::string unknown_path(const nlohmann::json& stored, const char* key) {
  return field(stored, key, "the path of an item of the catalog");
}

std::string line(std::string_view file, std::string_view record, std::string_view problem,
                 std::string_view outcome) {
  return "Damaged record in " + std::string(file) + ", " + std::string(record) + ": " +
         std::string(problem) + "; " + std::string(outcome) + ".";
}

}  // namespace game::damaged_record
