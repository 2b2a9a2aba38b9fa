#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The program's command line, parsed; see `usage()` for the options.
struct CommandLine {
  bool headless = false;
  std::optional<long> frames;
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  std::optional<std::string> data_dir;
  std::optional<std::string> cache_dir;
  std::optional<std::uint64_t> seed;
  std::optional<double> fake_clock;
  std::optional<std::string> level;
  std::optional<std::string> catalog_sheet;
  std::optional<std::string> weather;
  std::optional<float> zoom;
  bool dump_save = false;
  bool no_guide = false;
  bool validate = false;
  bool help = false;

  // Parses argv; on a bad or unknown option, returns none and sets `error` to one line.
  static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
  static std::string usage();
};

}  // namespace engine
