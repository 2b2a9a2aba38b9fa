/*
 * Reads typed values out of one JSON object and remembers the first thing that is wrong. The typed
 * readers reach the object through field(), which notes the key and returns null once a problem is
 * set, so later reads fall through to empty, 0, false or null. A caller can therefore read all its
 * fields in a row and check once at the end. finish() has to come after the last read, because it
 * takes a key that was not asked for as unknown.
 */
#include "CustomResourceScripts/CatalogFields.h"

#include <limits>

#include "CustomResourceScripts/ItemDefinition.h"
#include "engine/io/AssetPath.h"

namespace game {

CatalogFields::CatalogFields(const nlohmann::json& object, std::string file, const Resolve& resolve)
    : object_(object), file_(std::move(file)), resolve_(resolve) {}

void CatalogFields::fail(std::string_view key, std::string_view why) {
  if (!problem_.empty()) return;
  problem_ = file_ + ": field \"" + std::string(key) + "\" " + std::string(why);
}

const nlohmann::json* CatalogFields::field(std::string_view key) {
  // Noted even when the key turns out to be missing; finish() compares the object's keys with this
  // set.
  read_.emplace(key);
  if (!ok()) return nullptr;
  const auto it = object_.find(key);
  if (it == object_.end()) {
    fail(key, "is missing");
    return nullptr;
  }
  return &*it;
}

std::string CatalogFields::text(std::string_view key) {
  const nlohmann::json* j = field(key);
  if (j == nullptr) return {};
  if (!j->is_string()) {
    fail(key, "must be a text");
    return {};
  }
  return j->get<std::string>();
}

std::int64_t CatalogFields::integer(std::string_view key) {
  const nlohmann::json* j = field(key);
  if (j == nullptr) return 0;
  // The JSON library reports unsigned numbers as integers too, and its parser stores non-negative
  // ones as unsigned. So -5 returns here, 5 passes the range test below, and 2^63 or 5.0 is
  // refused.
  if (j->is_number_integer() && !j->is_number_unsigned()) return j->get<std::int64_t>();
  if (j->is_number_unsigned() &&
      j->get<std::uint64_t>() <=
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return static_cast<std::int64_t>(j->get<std::uint64_t>());
  fail(key, "must be a whole number");
  return 0;
}

double CatalogFields::real(std::string_view key) {
  const nlohmann::json* j = field(key);
  if (j == nullptr) return 0.0;
  if (!j->is_number()) {
    fail(key, "must be a number");
    return 0.0;
  }
  return j->get<double>();
}

bool CatalogFields::yes_no(std::string_view key) {
  const nlohmann::json* j = field(key);
  if (j == nullptr) return false;
  if (!j->is_boolean()) {
    fail(key, "must be true or false");
    return false;
  }
  return j->get<bool>();
}

std::string CatalogFields::choice(std::string_view key, std::span<const std::string_view> allowed) {
  std::string value = text(key);
  // Empty means either that the file holds empty text or that text() has already recorded a
  // problem; neither needs a second message.
  if (value.empty()) return value;
  for (const auto a : allowed)
    if (a == value) return value;
  std::string list;
  for (const auto a : allowed) list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
  fail(key, "must be one of " + list + " or empty, not \"" + value + "\"");
  return {};
}

std::string CatalogFields::picture(std::string_view key) {
  std::string value = text(key);
  if (value.empty()) return value;
  if (!engine::resolve_asset_path("", value)) {
    fail(key, "must be a path inside the assets folder");
    return {};
  }
  return value;
}

std::shared_ptr<ItemDefinition> CatalogFields::definition_of_kind(std::string_view key,
                                                                  std::string_view kind) {
  const std::string path = text(key);
  // Null without a problem means that no definition was named, so a caller must look at ok() to
  // tell it from a failure.
  if (path.empty() || !ok()) return nullptr;
  std::string why;
  auto found = resolve_(path, why);
  if (!found) {
    fail(key,
         "names \"" + path + "\", which does not load" + (why.empty() ? "" : " (" + why + ")"));
    return nullptr;
  }
  // Checked here so that a wrong kind is reported with both names; the cast in definition() alone
  // would just give null.
  if (found->kind() != kind) {
    fail(key, "names \"" + path + "\", a " + std::string(found->kind()) + ", not a " +
                  std::string(kind));
    return nullptr;
  }
  return found;
}

bool CatalogFields::finish() {
  if (!ok()) return false;
  for (const auto& [key, value] : object_.items()) {
    // "kind" is let through without having been read. Keys come in sorted order, so of several
    // unknown ones the alphabetically first is reported.
    if (key != "kind" && !read_.contains(key)) {
      fail(key, "is not a field of this kind");
      return false;
    }
  }
  return true;
}

}  // namespace game
