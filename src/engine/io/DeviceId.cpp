/*
 * Returns the stored id when its file reads back well formed, else draws a fresh one and writes it
 * for the next run. The file is checked first, so `random` advances only when a new id is needed.
 */
#include "engine/io/DeviceId.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

constexpr std::size_t id_length = 16;

// The cast is needed since isdigit() is undefined for a negative char. Uppercase digits are
// refused: the id is written in lowercase.
bool well_formed(const std::string& id) {
  return id.size() == id_length && std::all_of(id.begin(), id.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) != 0 || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::string device_id(const std::filesystem::path& data_dir, Random& random, long unix_seconds,
                      Console& console) {
  const std::filesystem::path file = data_dir / device_id_file_name;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    if (auto text = read_file(file)) {
      std::string id = *text;
      while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())) != 0) id.pop_back();
      // The newline written after the id is gone by now; with it the length would be 17 and the
      // check would fail.
      if (well_formed(id)) return id;
    }
    if (const auto aside = set_file_aside(file, "damaged", unix_seconds))
      console.print(std::string("The file ") + device_id_file_name +
                    " held no device id; it is kept as " + aside->filename().string() +
                    " and a new id is made.");
    else
      console.print(std::string("The file ") + device_id_file_name +
                    " holds no device id and cannot be moved aside; a new id is used.");
  }
  // Two draws fill the two halves: 1 above and 2 below give "0000000100000002", zeros kept.
  const std::uint64_t bits = (static_cast<std::uint64_t>(random.randi()) << 32) | random.randi();
  char id[id_length + 1];
  std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(bits));
  write_file_atomic(file, std::string(id) + "\n");
  return id;
}

}  // namespace engine
