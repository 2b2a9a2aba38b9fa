#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sectioned key-value settings file: "[Section]" lines, each followed by "key = value" lines.
// Section and key names are case-sensitive; sections and keys keep their order.
class IniFile final {
 public:
  // None when `text` is not such a file: it holds a NUL byte, or a line that is neither blank,
  // a comment (";" or "#"), a "[section]" nor "key = value", or it would not read back the same
  // once written.
  static std::optional<IniFile> parse(std::string_view text);
  std::string to_string() const;

  std::optional<std::string> get(std::string_view section, std::string_view key) const;
  // Replaces the key's value, or adds the key (and the section) at the end.
  void set(std::string_view section, std::string_view key, std::string value);

  // A finite real number written as the file holds one ("0.5", "1", "2e-3"; blanks around it are
  // allowed), or none for any other text.
  static std::optional<double> to_real(std::string_view text);
  // The shortest text that reads back as the same `value`, always with a decimal point or an
  // exponent ("1.0", "0.25").
  static std::string from_real(double value);

 private:
  // The entries as SimpleIni reads them, after the line check.
  static std::optional<IniFile> read_entries(std::string_view text);

  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };

  std::vector<Section> sections_;
};

}  // namespace engine
