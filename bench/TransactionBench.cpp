// One purchase as the shop makes it (the save and the tile inventory written through one
// transaction, with its intent record), against the same two files written one after the other
// with no intent, as before transactions. Both wait for the disk: read them as wall time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "BuildSettings.h"
#include "CustomResourceScripts/PlacingObjectTiles.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "GUI/TilesInventoryGrid.h"
#include "Game.h"
#include "GameLevel/CellPos.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"

namespace {

// A game on the farm interface with a farm of 500 painted tiles in its save.
class Shop {
 public:
  explicit Shop(const char* tag)
      : dir_(std::filesystem::temp_directory_path() /
             (std::string("skyacre-bench-") + tag + "-" + std::to_string(::getpid()))),
        renderer_(engine::Renderer::create_headless(SKYACRE_TEST_ASSETS)) {
    std::filesystem::create_directories(dir_);
    renderer_->set_fonts(build::font_path, build::bold_font_path);
    console_.set_capture(true);
    game::GameOptions options;
    options.data_dir = dir_;
    options.assets_dir = SKYACRE_TEST_ASSETS;
    options.clock = std::make_unique<engine::FakeClock>(1'780'315'200.0);
    options.audio_device = engine::AudioDevice::Dummy;
    game_ = std::make_unique<game::Game>(std::move(options), *renderer_, console_);
    game_->saveloadmanager().edit_unsaved([](nlohmann::json& save_data) {
      for (int i = 0; i < 500; ++i)
        save_data["block_tiles"]["farm"].push_back(
            {{"position", game::CellPos{i % 20, i / 20}.text()},
             {"quantity", 40},
             {"tile_layer_index", 1},
             {"terrain_set_index", 0},
             {"terrain_index", 0},
             {"type", "Mud Tiles"}});
    });
    game_->get_global().coinscurrency = 1e9;
    game_->tree().change_screen(game::map_level::create_interface_only());
    game_->tree().frame(1.0 / 60.0);
  }
  ~Shop() {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  game::Game& game() { return *game_; }
  template <class T>
  T& find(const char* name) {
    return *game_->tree().find_as<T>(name);
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Console console_;
  std::unique_ptr<game::Game> game_;
};

// The steps of a purchase: the price taken and saved, then the bundle stacked (which writes the
// tile inventory); `with_intent` wraps them in the transaction the shop card opens.
void purchase(benchmark::State& state, const char* tag, bool with_intent) {
  Shop shop(tag);
  auto& wallet = shop.find<game::InGameCoinWallet>("CoinWalletInGame");
  auto& grid = shop.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  const auto item =
      shop.game().registry().load_as<game::PlacingObjectTiles>("Catalog/Tiles/MudTiles.json");
  for (auto _ : state) {
    std::optional<game::FileTransaction> transaction;
    if (with_intent) {
      transaction.emplace(shop.game());
      wallet.keep_in(*transaction);
      grid.keep_in(*transaction, item);
    }
    wallet.set_currentcoins(wallet.currentcoins() - static_cast<double>(item->cost));
    shop.game().saveloadmanager().save_game();
    if (!grid.stack_purchase(item, 1, false)) grid.add_item(item, 1, false);
    if (transaction && !transaction->commit()) state.SkipWithError("the purchase was refused");
  }
}

void BM_PurchaseWithIntent(benchmark::State& state) { purchase(state, "with-intent", true); }
BENCHMARK(BM_PurchaseWithIntent)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PurchaseWithoutIntent(benchmark::State& state) { purchase(state, "without-intent", false); }
BENCHMARK(BM_PurchaseWithoutIntent)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
