#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace game {

class ItemDefinition;

// Reads the fields of one catalog file's JSON object, checking each as it goes. The first
// problem is kept, naming the file and the field; reads after it return empty values. Every
// field a kind reads is required; finish() then reports a key that no read asked for.
class CatalogFields final {
 public:
  // Loads the definition another field names; null (with `problem` set) when it cannot.
  using Resolve = std::function<std::shared_ptr<ItemDefinition>(const std::string& load_path,
                                                                std::string& problem)>;

  // `object` and `resolve` must outlive this reader.
  CatalogFields(const nlohmann::json& object, std::string file, const Resolve& resolve);

  std::string text(std::string_view key);
  // A JSON integer (64-bit signed).
  std::int64_t integer(std::string_view key);
  // Any JSON number.
  double real(std::string_view key);
  bool yes_no(std::string_view key);
  // One of `allowed`, or empty text (the starting value of an enumerated field).
  std::string choice(std::string_view key, std::span<const std::string_view> allowed);
  // An asset path that stays inside the assets folder, or empty text for none.
  std::string picture(std::string_view key);
  // The catalog entry of kind T that a load path names, or null for empty text.
  template <class T>
  std::shared_ptr<T> definition(std::string_view key) {
    auto any = definition_of_kind(key, T::kind_name);
    return std::dynamic_pointer_cast<T>(any);
  }

  // True when every field read well and no other key is present (besides "kind").
  bool finish();
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  const nlohmann::json* field(std::string_view key);
  void fail(std::string_view key, std::string_view why);
  std::shared_ptr<ItemDefinition> definition_of_kind(std::string_view key, std::string_view kind);

  const nlohmann::json& object_;
  std::string file_;
  const Resolve& resolve_;
  std::set<std::string, std::less<>> read_;
  std::string problem_;
};

}  // namespace game
