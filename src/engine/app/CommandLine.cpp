/*
 * Turns the argument words into a CommandLine in one pass from left to right. Flags set a bool,
 * while options with a value take the next word through a small helper that also moves the loop
 * on; numbers are then converted and checked. The first bad word ends the parse with no result and
 * one line in `error`. Names of files, folders, levels and weathers are stored as given, so
 * whoever uses them has to check them.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

#include "engine/core/RealText.h"

namespace engine {
namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves `ptr` short of `end` and is refused. Empty text, a leading space or plus, and a
// value too large for T fail as well.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// `args` must not hold the program's name: the loop starts at 0 and would refuse it as unknown. A
// repeated option overwrites its earlier value.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Stepping `i` here keeps the loop from reading the value as an option. The next word is taken
    // even when it starts with dashes. On none, `error` is already set, so the callers just
    // return.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--dump-save") {
      cl.dump_save = true;
    } else if (a == "--no-guide") {
      cl.no_guide = true;
    } else if (a == "--validate") {
      cl.validate = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--frames") {
      auto v = value("a number of frames");
      long n = 0;
      if (!v) return std::nullopt;
      // A long also parses "-5", hence the test of the sign; 0 is allowed.
      if (!parse_number(*v, n) || n < 0) {
        error = "--frames needs a whole number, not " + *v;
        return std::nullopt;
      }
      cl.frames = n;
    } else if (a == "--seed") {
      auto v = value("a number");
      std::uint64_t n = 0;
      if (!v) return std::nullopt;
      if (!parse_number(*v, n)) {
        error = "--seed needs a whole number, not " + *v;
        return std::nullopt;
      }
      cl.seed = n;
    } else if (a == "--fake-clock") {
      auto v = value("a Unix time");
      if (!v) return std::nullopt;
      const auto t = read_real(*v);
      if (!t) {
        error = "--fake-clock needs a Unix time in seconds, not " + *v;
        return std::nullopt;
      }
      cl.fake_clock = *t;
    } else if (a == "--zoom") {
      auto v = value("a zoom from 1 to 3");
      if (!v) return std::nullopt;
      const auto z = read_real(*v);
      // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
      if (!z || !(*z >= 1.0 && *z <= 3.0)) {
        error = "--zoom needs a number from 1 to 3, not " + *v;
        return std::nullopt;
      }
      cl.zoom = static_cast<float>(*z);
    } else if (a == "--script" || a == "--screenshot" || a == "--data-dir" || a == "--cache-dir" ||
               a == "--level" || a == "--catalog-sheet" || a == "--weather") {
      const bool folder = a == "--data-dir" || a == "--cache-dir";
      auto v = value(folder ? "a folder" : a == "--weather" ? "a weather" : "a file");
      if (!v) return std::nullopt;
      if (a == "--script") cl.script = *v;
      if (a == "--screenshot") cl.screenshot = *v;
      if (a == "--data-dir") cl.data_dir = *v;
      if (a == "--cache-dir") cl.cache_dir = *v;
      if (a == "--level") cl.level = *v;
      if (a == "--catalog-sheet") cl.catalog_sheet = *v;
      if (a == "--weather") cl.weather = *v;
    } else {
      error = "unknown option " + a + " (see --help)";
      return std::nullopt;
    }
  }
  return cl;
}

// The text is separate from parse(): a new option needs a branch there and a line here.
std::string CommandLine::usage() {
  return "usage: skyacre [options]\n"
         "  --headless             run without a window or sound device\n"
         "  --frames N             stop after N frames\n"
         "  --script FILE          replay pointer input, waits and checks from FILE\n"
         "  --screenshot FILE.png  write the last frame as a picture\n"
         "  --data-dir DIR         keep the save and settings files in DIR\n"
         "  --cache-dir DIR        keep rasterised pictures in DIR (default: the user's cache\n"
         "                         folder, or $SKYACRE_CACHE_DIR)\n"
         "  --seed N               seed the random source (repeatable runs)\n"
         "  --fake-clock UNIX      start a clock at that Unix time that advances with the frames\n"
         "  --level PATH           open a level straight away for a throwaway farm\n"
         "  --dump-save            print the save file of the data folder as JSON\n"
         "  --no-guide             leave the guided first loop out of this run\n"
         "  --validate             check the item catalog and every asset the game names\n"
         "  --catalog-sheet FILE   draw every catalog entry into one picture\n"
         "  --weather NAME         every weather draw gives NAME (clear, windy, raining,\n"
         "                         thunderstorm)\n"
         "  --zoom F               open farms at zoom F (1: the whole level, up to 3)\n"
         "  --help                 this text\n";
}

}  // namespace engine
