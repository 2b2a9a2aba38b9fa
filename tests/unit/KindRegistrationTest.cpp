/*
 * Brings one extra item kind into the game's tables and follows it through each part that takes a
 * list of registrations. The Seashell definition reads a catalog entry, seashell_kind() describes
 * the kind, and with_seashells() appends it to the built-in kinds. The first test hands that list
 * to a registry and an item store, then builds a grid from the registration alone. The second
 * hands it to the catalog checker. Both write the entry made by conch() into a temporary asset
 * folder first, since the registry and the checker read from disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CustomResourceScripts/CatalogFields.h"
#include "CustomResourceScripts/CatalogValidator.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "GUI/InventoryGrid.h"
#include "GlobalAccess/Inventorymanager.h"
#include "GlobalAccess/KindRegistration.h"
#include "TestGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Renderer.h"

namespace {

// A kind the game does not have, registered here alone: what a sixth kind brings.
constexpr auto seashells = static_cast<game::ItemKind>(game::item_kind_count);

// The registry builds this from a catalog entry, and the store and slots then use it through
// ItemDefinition alone. kind_name must match both the registration's catalog_kind and the "kind"
// text in the entry, or the entry is refused.
class Seashell final : public game::ItemDefinition {
 public:
  static constexpr std::string_view kind_name = "Seashell";
  static constexpr std::string_view types[] = {"Shells"};

  // Both members carry the names of the catalog keys they are read from.
  std::string shelltexture;
  std::int64_t sellingprice = 0;

  std::string_view kind() const override { return kind_name; }
  void used_block() override {}
  game::ItemKind inventory_kind() const override { return seashells; }
  double selling_price() const override { return static_cast<double>(sellingprice); }
  const std::string& slot_texture() const override { return shelltexture; }
  void place_with(game::FarmLevelContext& /*level*/) override {}

  // The common fields are read first, then the kind's own two, and finish() is asked last, when no
  // read is left to come. If it says no, the half-filled definition is dropped and the caller gets
  // null.
  static std::shared_ptr<Seashell> from_catalog(game::CatalogFields& f) {
    auto d = std::make_shared<Seashell>();
    d->read_common(f, types);
    d->shelltexture = f.picture("shelltexture");
    d->sellingprice = f.integer("sellingprice");
    return f.finish() ? d : nullptr;
  }
};

// Both objects inside are static because others hold on to them: with_seashells() hands out the
// address of the registration, which therefore has to live as long as the run.
const game::KindRegistration& seashell_kind() {
  static constexpr std::array<std::string_view, 1> shown{"Shells"};
  static const game::KindRegistration kind{
      .kind = seashells,
      .catalog_kind = Seashell::kind_name,
      .from_catalog = game::read_entry<Seashell>,
      .check_entry =
          [](const game::ItemDefinition& item, game::CatalogCheck& check) {
            check.picture("shelltexture", item.slot_texture());
            // The bound is strict: 0 and negative prices are reported, and 1 is the smallest whole
            // price that passes.
            if (item.selling_price() <= 0.0) check.problem("sellingprice must be above 0");
          },
      .file = "shared_seashell_inventory.json",
      .with_weight = false,
      .missing_line = nullptr,
      .rules = {.weight_capped = {},
                .weighed = "",
                .stack_into_empty_slot = false,
                .sale_needs_no_weight = false,
                .missing_prefix = ""},
      .tab_button = "SeashellsTab",
      .tab_title = "Shells",
      .tab_icon = "GUI/Assets/DecoTabIcon.png",
      .make_grid = nullptr,
      .grid_name = "SeashellsInventoryGrid",
      .grid_rules = {.kind_text = "seashells",
                     .refused_use = {},
                     .sell_by_weight_too = false,
                     .add_announces = true,
                     .empty_sale_sets_text = true},
      .slot_rules = {.shown_types = shown,
                     .weighed = "",
                     .never_placed = "",
                     .removal_tool = "",
                     .one_per_press = false,
                     .use_sound = nullptr},
      .shop_tab = "SeashellsShopTab",
      .shop_page = "SeashellsShopPage",
      .offers = {},
      .make_card = nullptr};
  return kind;
}

// The new kind goes last. Its enum value is item_kind_count, so its place in the list equals that
// value as long as item_kinds() holds one registration for each built-in kind.
std::vector<const game::KindRegistration*> with_seashells() {
  std::vector<const game::KindRegistration*> kinds(game::item_kinds().begin(),
                                                   game::item_kinds().end());
  kinds.push_back(&seashell_kind());
  return kinds;
}

// Only the price varies, so a test can make the same entry pass (3) or fail (0) on that one field.
// Both pictures point at a file under GUI/Assets.
nlohmann::json conch(std::int64_t price) {
  return {{"kind", "Seashell"},
          {"name", "Conch"},
          {"type", "Shells"},
          {"icon", "GUI/Assets/Slot.svg"},
          {"cost", 5},
          {"rarity", "Common"},
          {"description", "A conch"},
          {"shelltexture", "GUI/Assets/Slot.svg"},
          {"sellingprice", price}};
}

TEST(KindRegistration, AKindRegisteredOnceReachesTheStoreItsFileTheCatalogAndAGrid) {
  const auto kinds = with_seashells();
  test::TempDir data;
  test::TempDir assets;
  engine::Console console;
  console.set_capture(true);
  const engine::FakeClock clock(1'780'315'200.0);

  // The catalog reads its entries, and a registry without the kind refuses them.
  const auto entry = assets.path() / "Catalog/Seashells/Conch.json";
  std::filesystem::create_directories(entry.parent_path());
  // The unnamed stream is closed at the end of this statement, so the whole entry is on disk
  // before the registry reads it.
  std::ofstream(entry) << conch(3).dump();
  game::ResourceRegistry registry(assets.path(), console, kinds);
  const auto shell = registry.load("Catalog/Seashells/Conch.json");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->kind(), "Seashell");
  EXPECT_EQ(shell->inventory_kind(), seashells);
  EXPECT_EQ(shell->slot_texture(), "GUI/Assets/Slot.svg");
  // The same folder and console, but the default kinds: the entry that has just loaded must now
  // give null, and its refusal is the newest line the console captured.
  game::ResourceRegistry without(assets.path(), console);
  EXPECT_EQ(without.load("Catalog/Seashells/Conch.json"), nullptr);
  EXPECT_EQ(console.captured().back(),
            "Catalog/Seashells/Conch.json: field \"kind\" names no kind of definition: "
            "\"Seashell\"");

  // Its inventory takes the item in and writes the kind's own file, which a new store reads.
  game::Inventorymanager store(data.path(), console, clock, kinds);
  EXPECT_EQ(store.inventory(seashells).add(shell, 3, false), game::Inventory::Added::placed);
  // No save is asked for; add() alone has to leave the file written. The text is compact with its
  // keys in sorted order, and it refers to the item by its catalog path.
  EXPECT_EQ(engine::read_file(data.path() / "shared_seashell_inventory.json").value_or(""),
            R"([{"icon":"GUI/Assets/Slot.svg","name":"Conch","quantity":3,)"
            R"("resource_path":"Catalog/Seashells/Conch.json"}])");
  // Adding to one kind must not create another kind's file.
  EXPECT_FALSE(std::filesystem::exists(data.path() / "shared_tile_inventory.json"));
  // A second store on the same folder shares nothing with the first but the files, so equal
  // records show that what was written can be read back in full.
  game::Inventorymanager again(data.path(), console, clock, kinds);
  again.load_all();
  EXPECT_EQ(again.records(seashells), store.records(seashells));

  // Its grid is a view of plain slots that show its types, named as its registration says.
  const auto grid = game::InventoryGrid::of_kind(seashell_kind());
  EXPECT_EQ(grid->name(), "SeashellsInventoryGrid");
  ASSERT_EQ(grid->slots().size(), static_cast<std::size_t>(game::Inventory::slot_count));
  game::InventorySlot& slot = *grid->slots()[0];
  EXPECT_EQ(slot.name(), "Slot0");
  // The slot is handed the shell alone, with no count. The "3" expected in its label is the
  // quantity added to the store above.
  slot.set_stats(shell);
  EXPECT_TRUE(slot.holds_placeable());
  EXPECT_EQ(slot.quantity_label->text(), "3");
  EXPECT_TRUE(slot.quantity_label->visible());
}

TEST(KindRegistration, TheCatalogCheckerRunsTheKindsOwnChecks) {
  const auto kinds = with_seashells();
  test::TempDir assets;
  // The checker looks pictures up below the asset folder, so the real GUI pictures are copied in.
  // Without them the entry would be reported for its picture even at a good price.
  std::filesystem::copy(std::filesystem::path(SKYACRE_TEST_ASSETS) / "GUI", assets.path() / "GUI",
                        std::filesystem::copy_options::recursive);
  const auto entry = assets.path() / "Catalog/Seashells/Conch.json";
  std::filesystem::create_directories(entry.parent_path());
  // Each call overwrites the same entry and builds a new renderer and checker, so no problem found
  // at one price can show up in the list for the next.
  const auto problems = [&](std::int64_t price) {
    std::ofstream(entry) << conch(price).dump();
    const auto renderer = engine::Renderer::create_headless(assets.path());
    game::CatalogValidator validator(assets.path(), *renderer, kinds);
    validator.check_catalog();
    return validator.problems();
  };
  const std::string refused = "Catalog/Seashells/Conch.json: sellingprice must be above 0";
  const auto at_zero = problems(0);
  // Only the presence of this line is tested, as the nearly empty asset folder may give the
  // checker other things to report.
  EXPECT_NE(std::find(at_zero.begin(), at_zero.end(), refused), at_zero.end());
  const auto at_three = problems(3);
  EXPECT_EQ(std::find(at_three.begin(), at_three.end(), refused), at_three.end());
  // The entry loads and its picture is found: no line names it.
  EXPECT_TRUE(std::none_of(at_three.begin(), at_three.end(), [](const std::string& line) {
    return line.find("Conch") != std::string::npos;
  }));
}

}  // namespace
