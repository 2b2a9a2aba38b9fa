#include "engine/io/IniFile.h"

// Our files are UTF-8 and read back as bytes: no character conversion, and the implementation
// compiled here rather than taken from the packaged library (built against ICU).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cmath>

#include "engine/core/RealText.h"

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// SimpleIni skips what it cannot read; a settings file with such lines is damaged instead.
bool well_formed(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return false;
  if (text.starts_with(SI_UTF8_SIGNATURE)) text.remove_prefix(3);
  while (!text.empty()) {
    // SimpleIni ends a line at a lone carriage return too, so the check must as well.
    const auto end = text.find_first_of("\r\n");
    const std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') return false;
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || trim(line.substr(0, eq)).empty()) return false;
  }
  return true;
}

}  // namespace

std::optional<IniFile> IniFile::parse(std::string_view text) {
  auto file = read_entries(text);
  if (!file) return std::nullopt;
  // A name SimpleIni took in but that would not read back the same (a stray byte-order mark,
  // a lone carriage return) makes the file damaged now, not the one written from it later.
  const std::string written = file->to_string();
  const auto again = read_entries(written);
  if (!again || again->to_string() != written) return std::nullopt;
  return file;
}

std::optional<IniFile> IniFile::read_entries(std::string_view text) {
  if (!well_formed(text)) return std::nullopt;
  CSimpleIniCaseA ini;
  if (ini.LoadData(text.data(), text.size()) < 0) return std::nullopt;
  IniFile file;
  CSimpleIniCaseA::TNamesDepend sections;
  ini.GetAllSections(sections);
  sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
  for (const auto& section : sections) {
    CSimpleIniCaseA::TNamesDepend keys;
    ini.GetAllKeys(section.pItem, keys);
    keys.sort(CSimpleIniCaseA::Entry::LoadOrder());
    for (const auto& key : keys)
      file.set(section.pItem, key.pItem, ini.GetValue(section.pItem, key.pItem, ""));
  }
  return file;
}

std::string IniFile::to_string() const {
  CSimpleIniCaseA ini;
  for (const auto& section : sections_) {
    ini.SetValue(section.name.c_str(), nullptr, nullptr);
    for (const auto& entry : section.entries)
      ini.SetValue(section.name.c_str(), entry.key.c_str(), entry.value.c_str());
  }
  std::string out;
  ini.Save(out);
  return out;
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
  for (const auto& s : sections_) {
    if (s.name != section) continue;
    for (const auto& e : s.entries)
      if (e.key == key) return e.value;
  }
  return std::nullopt;
}

void IniFile::set(std::string_view section, std::string_view key, std::string value) {
  Section* target = nullptr;
  for (auto& s : sections_)
    if (s.name == section) target = &s;
  if (target == nullptr) target = &sections_.emplace_back(Section{std::string(section), {}});
  for (auto& e : target->entries) {
    if (e.key == key) {
      e.value = std::move(value);
      return;
    }
  }
  target->entries.push_back({std::string(key), std::move(value)});
}

std::optional<double> IniFile::to_real(std::string_view text) {
  text = trim(text);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  const auto value = read_real(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string IniFile::from_real(double value) {
  std::string text = write_real(value);
  if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace engine
