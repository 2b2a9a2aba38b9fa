#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/io/JsonText.h"

using nlohmann::json;

// Saves are compared byte for byte with what earlier versions wrote, so the quick writer must
// give the library's own compact, sorted, replacing dump for every kind of value.
TEST(JsonText, DumpIsTheLibrarysCompactSortedText) {
  const struct {
    const char* name;
    json value;
  } cases[] = {
      {"empty containers", json{{"a", json::array()}, {"b", json::object()}}},
      {"sorted keys", json{{"zeta", 1}, {"Alpha", 2}, {"alpha", 3}, {"", 4}}},
      {"integers", json::array({0, -1, std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::uint64_t>::max()})},
      {"floats", json::array({1.0, 0.1, -0.0, 1780315200.25, 1e300, 5e-324, 73.5})},
      {"not finite", json::array({std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()})},
      {"literals", json::array({true, false, nullptr})},
      {"escapes", json{{"q\"uo\\te", "line\nbreak\ttab\x01\x1f\x7f"}}},
      {"UTF-8", json{{"farm_name", "Ferme d\xc3\xa9j\xc3\xa0 \xf0\x9f\x8c\xbb"}}},
      {"broken UTF-8", json{{"bad\xff", "cut \xc3"}}},
      {"nested",
       json{{"farms", json::array({json{{"id", "farm_1"}, {"data", json{{"x", 1}}}}})},
            {"block_tiles", json{{"farm_1", json::array({json{{"position", "(1, 2)"}}})}}}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::dump_json(c.value),
              c.value.dump(-1, ' ', false, json::error_handler_t::replace))
        << c.name;
}
