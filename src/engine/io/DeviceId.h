#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Console;
class Random;

// The identifier of this installation: 16 lowercase hex digits kept in the file `device_id` of
// the data folder, drawn from `random` the first time and read back ever after. It names no
// hardware. A file that does not hold such an id is set aside (never overwritten), with a line on
// `console`, and a new id is made; when the file cannot be written the new id still serves this
// call.
std::string device_id(const std::filesystem::path& data_dir, Random& random, long unix_seconds,
                      Console& console);

inline constexpr const char* device_id_file_name = "device_id";

}  // namespace engine
