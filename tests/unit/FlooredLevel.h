#pragma once

#include <optional>
#include <string>

#include "engine/tilemap/TileMapData.h"

namespace test {

// The Nature Field level with its ground cleared to one floor of its first tile along `row`, so
// that a test knows where everything lands.
inline std::optional<engine::TileMapData> floored_nature_field(int row, std::string* error) {
  auto data =
      engine::TileMapData::load(SKYACRE_TEST_ASSETS, "GameLevel/Levels/NatureField.tmj", error);
  if (!data) return data;
  const int tile = data->layers[0].cells.front().second;
  data->layers[0].cells.clear();
  for (int x = 0; x < data->width; ++x) data->layers[0].cells.push_back({{x, row}, tile});
  return data;
}

}  // namespace test
