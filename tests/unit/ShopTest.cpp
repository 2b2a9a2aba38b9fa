/*
 * Drives the shop inside a running test game and checks what its cards show, what a purchase costs
 * and where the item ends up. enter() sets the coins, opens the level's interface and shows the
 * shop, so it comes before the lookups of shop(), card() and the grids. A purchase is then made by
 * tapping the button or by calling the card's handler, and the tests compare coins, labels,
 * inventory slots, console lines and saved files. The test game and its folder last for the whole
 * test, so a second enter() finds what the first round left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "CustomResourceScripts/PlacingPlants.h"
#include "CustomResourceScripts/ResourcesProduce.h"
#include "GUI/BlockTilesPanel.h"
#include "GUI/DurationText.h"
#include "GUI/InventoryLayer.h"
#include "GUI/InventorySlot.h"
#include "GUI/NavigationBoard.h"
#include "GUI/PlantsInventoryGrid.h"
#include "GUI/PlantsShopPanel.h"
#include "GUI/ShopCard.h"
#include "GUI/ShopLayer.h"
#include "GUI/TilesInventoryGrid.h"
#include "GameLevel/map_level.h"
#include "Music/IngameSoundFX.h"
#include "Music/SoundAssets.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "TestGame.h"
#include "engine/io/AtomicFile.h"

namespace {

using game::InventoryGrid;

// Public, so that the cases of a table can reach it.
class ShopTest : public ::testing::Test {
 public:
  // The folder must be declared before the game, whose initializer takes its path.
  test::TempDir dir;
  test::TestGame t{dir.path()};

  // The level's interface with the wallet holding `coins`.
  void enter(double coins) {
    // The coins go in before the level is built, so that its wallet and labels start from this
    // balance.
    t.game().get_global().coinscurrency = coins;
    auto level = game::map_level::create_interface_only();
    t.tree().change_screen(std::move(level));
    t.frames(1);
    // The shop can be found only after the level is on screen; the frame after show() lets the
    // cards settle before a test taps them.
    shop().show();
    t.frames(1);
  }
  game::ShopLayer& shop() { return *t.find<game::ShopLayer>("ShopLayer"); }
  game::ShopCard& card(const char* name) {
    game::ShopCard* c = shop().card(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  // Presses a card's buy button as the player does.
  void buy(const char* name) {
    // Looked up only for its check, so a missing card is reported by name before the tap. Tests
    // tap a mud tiles card right after enter(), but open the page's tab first for cards of other
    // pages.
    card(name);
    t.tap_node(std::string(name) + "/BuyButton");
  }
  double balance() { return t.find<game::InGameCoinWallet>("CoinWalletInGame")->currentcoins(); }
  game::TilesInventoryGrid& tiles() {
    return *t.find<game::TilesInventoryGrid>("TilesInventoryGrid");
  }
  game::PlantsInventoryGrid& plants() {
    return *t.find<game::PlantsInventoryGrid>("PlantsInventoryGrid");
  }
  std::string file(const char* name) {
    return engine::read_file(dir.path() / name).value_or("<none>");
  }
  bool heard(std::string_view sound) {
    auto& player = *t.find<game::IngameSoundFX>("InGameSoundFX");
    // The name is compared before the player is stopped, and stopping keeps the sound from running
    // on into the test's next step.
    const bool yes = player.current_sound() == sound;
    player.stop();
    return yes;
  }
  std::vector<std::string> three_labels() {
    return {shop().coin_label().text(),
            t.find<game::InventoryLayer>("InventoryLayer")->coin_label().text(),
            t.find<game::NavigationBoard>("NavigationBoard")->coin_label().text()};
  }
  // The balance a new run reads back from the save file.
  double saved_balance() {
    // A second game on the same folder knows only what the first one has written, so coins changed
    // in memory but not saved do not show up here.
    test::TestGame again{dir.path()};
    return again.game().get_global().coinscurrency;
  }
  // A card for a made-up item, added to the shop's plants page.
  template <class Card>
  Card& add_card(std::string name, std::string type, std::int64_t cost, std::int64_t quantity) {
    auto item = std::make_shared<game::PlacingPlants>();
    item->name = std::move(name);
    item->type = std::move(type);
    item->cost = cost;
    // The node gets its name from the same card_name() that the catalog test uses to look cards
    // up.
    const std::string node = game::ShopCard::card_name(item->name);
    return shop().find("PlantsShopPageGrid")->add<Card>(node, item, quantity);
  }
  // Fills every empty slot of a grid with a different made-up item.
  template <class Kind>
  void fill(InventoryGrid& grid, const char* type) {
    // Names differ so that each filler takes a slot of its own instead of joining a stack. The
    // grid must accept this kind and type: if nothing were added, is_full() would stay false and
    // the loop would not end.
    for (int i = 0; !grid.is_full(); ++i) {
      auto filler = std::make_shared<Kind>();
      filler->name = "Filler " + std::to_string(i);
      filler->type = type;
      grid.add_item(filler, 1, false);
    }
  }
};

TEST_F(ShopTest, OffersACardForEveryItemAPlayerCanBuy) {
  enter(0);
  std::set<std::string> cards;
  for (const std::string& path : t.game().registry().catalog_paths()) {
    auto item = t.game().registry().load(path);
    ASSERT_NE(item, nullptr) << path;
    const bool crop = item->type == "HarvestCrops";
    // Produce is what the player grows or collects, so it has no card. Feeds are of the same kind
    // but are sold, which is why their type is let through.
    const bool produce =
        item->kind() == game::ResourcesProduce::kind_name && item->type != "Feed Resourced";
    if (crop || produce) continue;
    const std::string name = game::ShopCard::card_name(item->name);
    game::ShopCard* c = shop().card(name);
    ASSERT_NE(c, nullptr) << "no card for " << path;
    // Compares the pointers, not the contents: the card must hold the very object that the
    // registry returns.
    EXPECT_EQ(c->stats(), item) << "the card shares the catalog's definition";
    EXPECT_NE(c->child("BuyButton"), nullptr);
    EXPECT_EQ(c->cost_label().text(), "$:" + std::to_string(item->cost));
    EXPECT_NE(c->picture().texture(), nullptr) << name;
    cards.insert(name);
  }
  // The loop has shown that each buyable catalog item has a card, so equal counts mean that offers
  // lists nothing beyond them.
  EXPECT_EQ(cards.size(), game::ShopLayer::offers.size()) << "an offer outside the catalog";
  EXPECT_TRUE(cards.count("MudTilesCard") && cards.count("PickaxeCard") &&
              cards.count("HammerCard"));

  // Tiles and feeds show their bundle with the name.
  EXPECT_EQ(card("MudTilesCard").name_label().text(), "Mud Tiles X 1");
  EXPECT_EQ(card("ChickenFeedCard").name_label().text(), "Chicken Feed X 1");
  EXPECT_EQ(card("CarrotSeedCard").name_label().text(), "Carrot Seed");
  EXPECT_EQ(card("CowCard").name_label().text(), "Cow");
  EXPECT_EQ(card("CowCard").cost_label().text(), "$:1200");
  for (const char* tab :
       {"TilesShopTab", "PlantsShopTab", "AnimalsShopTab", "FeedsShopTab", "DecorationsShopTab"})
    EXPECT_NE(t.find(std::string("ShopLayer/") + tab), nullptr) << tab;
}

TEST_F(ShopTest, CardsTellWhatTheItemGivesAndHowManyThePlayerHolds) {
  enter(1000);
  // Lettuce ripens in 60 + 90 + 120 + 180 + 240 s; its crop weighs 150 to 300 g.
  EXPECT_EQ(card("LettuceSeedCard").facts_label().text(), "Ripe in 12 min,\n150-300 g");
  EXPECT_EQ(card("ChickenCard").facts_label().text(), "Egg every 12 h\nfrom day 6");
  EXPECT_EQ(card("MudTilesCard").facts_label().text(), "Soft soil in the sky.")
      << "the others tell the first line of their description";
  t.tap_node("PlantsShopTab");
  EXPECT_EQ(card("LettuceSeedCard").held_label().text(), "You have none");
  buy("LettuceSeedCard");
  buy("LettuceSeedCard");
  t.frames(1);
  EXPECT_EQ(card("LettuceSeedCard").held_label().text(), "You have 2");
  // Takes a seed straight from the inventory. The label falls from 2 to 1, so it counts what the
  // player holds and not what was bought.
  plants().take_one("Lettuce Seed");
  t.frames(1);
  EXPECT_EQ(card("LettuceSeedCard").held_label().text(), "You have 1") << "a seed planted";
}

TEST(DurationTextTest, ReadsAsAPlayerCountsTime) {
  // Minutes are rounded before the hours are split off: 690 s is 11.5 and reads 12 min, and 3599 s
  // rounds to 60 minutes and so reads 1 h. 4620 s is 77 minutes, or 1 h 17 min.
  const std::vector<std::pair<double, const char*>> cases{
      {0, "0 s"},           {45, "45 s"},    {690, "12 min"},    {3599, "1 h"},
      {4620, "1 h 17 min"}, {43200, "12 h"}, {172800, "2 days"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(game::duration_text(seconds), text) << seconds;
}

TEST_F(ShopTest, ABalanceEqualToThePriceIsEnoughAndOneCentLessBuysNothing) {
  struct Case {
    double coins;
    bool bought;
    const char* labels;
  };
  // The refused case has to come first. Both rounds share one folder, and the successful purchase
  // creates the two files whose absence the refused round checks.
  for (const Case c : {Case{99.99, false, "99.99"}, Case{100.0, true, "0.00"}}) {
    SCOPED_TRACE(c.coins);
    enter(c.coins);
    t.console().clear_captured();
    auto& seed = add_card<game::PlantsShopPanel>("Dear Seed", "Vegetables", 100, 1);
    t.frames(1);
    // Calls the purchase directly, so the made-up card need not be in view.
    seed.purchase_plants_tile();
    EXPECT_TRUE(heard(game::sounds::purchase_success))
        << "the sound plays also when nothing is bought";
    EXPECT_EQ(t.console().has_line("Insufficient funds!"), !c.bought);
    // The shop, the inventory and the navigation board must agree, each with two decimals, in the
    // same frame as the purchase.
    EXPECT_EQ(three_labels(), std::vector<std::string>(3, c.labels));
    EXPECT_DOUBLE_EQ(t.game().get_global().coinscurrency, c.bought ? 0.0 : c.coins);
    EXPECT_EQ(plants().slots()[0]->stats() != nullptr, c.bought);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "shared_plant_inventory.json"), c.bought);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "save_game.json"), c.bought);
  }
  // The last round spent all 100 coins, and a new run must find that zero in the save file.
  EXPECT_DOUBLE_EQ(saved_balance(), 0.0);
}

TEST_F(ShopTest, AFingerThatLandsOnBuyAndScrollsBuysNothingWhileATapBuys) {
  enter(10000.0);
  // The local variable hides the method of the same name, hence this->card.
  game::ShopCard& card = this->card("MudTilesCard");
  const engine::Vec2 at = card.buy_button().rect().center();
  // Each event gets a frame of its own, so the drag arrives as a gradual movement and not as one
  // jump.
  const auto push = [this](engine::PointerEvent::Type type, engine::Vec2 p, bool first = false) {
    t.tree().push_input(engine::InputEvent::make_pointer(type, p, first));
    t.frames(1);
  };
  push(engine::PointerEvent::Type::Press, at, true);
  // Six motions of 20 units carry the finger 120 units away from where it pressed the button.
  for (float dy = 20.0f; dy <= 120.0f; dy += 20.0f)
    push(engine::PointerEvent::Type::Motion, at - engine::Vec2{0.0f, dy});
  push(engine::PointerEvent::Type::Release, at - engine::Vec2{0.0f, 120.0f});
  EXPECT_DOUBLE_EQ(t.game().get_global().coinscurrency, 10000.0);
  // The button's place is read again because the scrolling may have moved it. This tap also shows
  // that the button works, so the unchanged balance above is due to the scroll.
  t.tap(card.buy_button().rect().center());
  EXPECT_LT(t.game().get_global().coinscurrency, 10000.0);
}

TEST_F(ShopTest, ACardWithoutItsEntryShowsNoPictureAndSellsNothing) {
  enter(100);
  // A card built with no item has to cope with the null entry in its picture, both labels and its
  // purchase method.
  auto& ghost =
      shop().find("TilesShopPageGrid")->add<game::BlockTilesPanel>("GhostCard", nullptr, 5);
  t.frames(1);
  EXPECT_EQ(ghost.picture().texture(), nullptr);
  EXPECT_EQ(ghost.name_label().text(), "Unavailable");
  EXPECT_EQ(ghost.cost_label().text(), "$:-");
  ghost.purchase_block_tile();
  EXPECT_TRUE(heard(game::sounds::purchase_success));
  EXPECT_DOUBLE_EQ(balance(), 100.0);
  EXPECT_EQ(tiles().slots()[0]->stats(), nullptr);
}

// Unlike the plants card, which prints a line when it refuses, this card prints nothing, whether
// the coins are short or the grid is full. The success sound plays all the same.
TEST_F(ShopTest, TheBlockTilesCardRefusesSilently) {
  enter(4.99);  // mud tiles cost 5
  t.console().clear_captured();
  buy("MudTilesCard");
  EXPECT_TRUE(heard(game::sounds::purchase_success));
  EXPECT_TRUE(t.console().captured().empty());
  EXPECT_EQ(tiles().slots()[0]->stats(), nullptr);

  enter(100);
  // The fillers have the type Mud Tiles but other names, so the bought tile finds no stack to join
  // and no free slot.
  fill<game::PlacingObjectTiles>(tiles(), "Mud Tiles");
  t.console().clear_captured();
  buy("MudTilesCard");
  EXPECT_TRUE(t.console().captured().empty());
  EXPECT_DOUBLE_EQ(balance(), 100.0);
}

TEST_F(ShopTest, ABundleIsPaidOnceAndDeliveredWhole) {
  enter(500);
  auto& wheat = add_card<game::PlantsShopPanel>("Bundle Seed", "Vegetables", 50, 10);
  t.frames(1);
  // Drops the lines from entering the level, so that the searches below find those of this
  // purchase.
  t.console().clear_captured();
  wheat.purchase_plants_tile();
  EXPECT_DOUBLE_EQ(balance(), 450.0);
  // The save file gets the lower balance before the inventory file gets the seeds.
  const auto& lines = t.console().captured();
  const auto saved = std::find(lines.begin(), lines.end(), "Game saved successfully.");
  const auto stocked = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("Saved shared_plant_inventory.json");
  });
  // Both lines must have been found before their order is compared: a missing inventory line would
  // give the end iterator, and the comparison would pass for the wrong reason.
  ASSERT_NE(saved, lines.end());
  ASSERT_NE(stocked, lines.end());
  EXPECT_LT(saved, stocked);
  ASSERT_NE(plants().slots()[0]->stats(), nullptr);
  // The price covers the whole bundle: 50 coins bring 10 seeds. The second purchase raises the
  // stack to 20 and the coins go from 500 over 450 to 400.
  EXPECT_EQ(plants().slots()[0]->stats()->quantity, 10);
  wheat.purchase_plants_tile();  // onto the same stack
  EXPECT_EQ(plants().slots()[0]->stats()->quantity, 20);
  EXPECT_EQ(plants().slots()[1]->stats(), nullptr);
  EXPECT_DOUBLE_EQ(balance(), 400.0);
  EXPECT_DOUBLE_EQ(saved_balance(), 400.0);
}

TEST_F(ShopTest, RealCardsDeliverIntoTheirInventories) {
  enter(10000);
  struct Case {
    const char* tab;
    const char* card;
    const char* grid;
  };
  for (const Case c : {Case{"TilesShopTab", "MudTilesCard", "TilesInventoryGrid"},
                       Case{"TilesShopTab", "PickaxeCard", "TilesInventoryGrid"},
                       Case{"PlantsShopTab", "CarrotSeedCard", "PlantsInventoryGrid"},
                       Case{"AnimalsShopTab", "ChickenCard", "AnimalsInventoryGrid"},
                       Case{"FeedsShopTab", "HayBaleCard", "ResourcesInventoryGrid"},
                       Case{"DecorationsShopTab", "LampPostCard", "DecorationsInventoryGrid"}}) {
    SCOPED_TRACE(c.card);
    // Read anew in each round, since the purchases of earlier rounds have already lowered the
    // balance.
    const double before = balance();
    game::ShopCard& offer = card(c.card);
    t.tap_node(std::string("ShopLayer/") + c.tab);
    EXPECT_TRUE(heard(game::sounds::tap_notify));
    buy(c.card);
    EXPECT_DOUBLE_EQ(balance(), before - static_cast<double>(offer.stats()->cost));
    auto* grid = t.find<InventoryGrid>(c.grid);
    bool held = false;
    for (const game::InventorySlot* slot : grid->slots())
      held = held || slot->stats() == offer.stats();
    EXPECT_TRUE(held);
  }
}

TEST_F(ShopTest, APurchaseWithNoRoomKeepsTheCoins) {
  // Each case leaves the grid without room for the card's item, then buys once.
  struct Case {
    const char* what;
    std::function<void(ShopTest&, game::ShopCard&)> crowd;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"every plant slot taken",
       [](ShopTest& s, game::ShopCard&) { s.fill<game::PlacingPlants>(s.plants(), "Vegetables"); },
       "No empty slot available!"},
      {"crops at the weight cap",
       [](ShopTest& s, game::ShopCard&) {
         // A harvested crop counts by weight, so an amount equal to weight_cap uses up the
         // allowance while nearly every slot is still free.
         auto crop = std::make_shared<game::PlacingPlants>();
         crop->name = "Heavy Carrot";
         crop->type = "HarvestCrops";
         s.plants().plants_add_item(crop, InventoryGrid::weight_cap, true);
       },
       "Weight limit reached: the inventory holds at most 99999 g!"},
      {"its stack at the limit",
       [](ShopTest& s, game::ShopCard& c) {
         // Puts the card's own item into the grid at the limit, so that a single further seed is
         // already too many.
         s.plants().plants_add_item(c.stats(), InventoryGrid::stack_limit);
       },
       "Stack full: Carrot Seed is at 99999!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game outlives each round, so the last crowd has to be removed before enter() builds the
    // next grid.
    t.game().inventorymanager().shared_plant_inventory.clear();
    enter(1000);
    game::ShopCard& seed = card("CarrotSeedCard");
    c.crowd(*this, seed);
    // Taken after the crowding, which may itself change the inventory, so that any later
    // difference comes from the purchase.
    const std::string file_before = file("shared_plant_inventory.json");
    // The card and the grid can share one item object, so a refused purchase must also leave that
    // object's quantity alone.
    const std::int64_t quantity_before = seed.stats()->quantity;
    t.console().clear_captured();
    seed._on_buy_button_pressed();
    EXPECT_TRUE(heard(game::sounds::purchase_success));
    EXPECT_EQ(t.console().captured(), std::vector<std::string>{c.line});
    EXPECT_DOUBLE_EQ(balance(), 1000.0);
    EXPECT_DOUBLE_EQ(t.game().get_global().coinscurrency, 1000.0);
    EXPECT_EQ(file("shared_plant_inventory.json"), file_before);
    EXPECT_EQ(seed.stats()->quantity, quantity_before);
  }
}

TEST_F(ShopTest, AFullGridStillTakesAnItemItAlreadyHolds) {
  enter(1000);
  t.tap_node("PlantsShopTab");
  buy("CarrotSeedCard");
  // Slot 0 already holds one carrot seed and the fillers take the rest. The second purchase joins
  // that stack, giving 2 seeds, and at 20 coins each the balance falls from 1000 to 960.
  fill<game::PlacingPlants>(plants(), "Vegetables");
  t.console().clear_captured();
  card("CarrotSeedCard")._on_buy_button_pressed();
  EXPECT_FALSE(t.console().has_line("No empty slot available!"));
  EXPECT_EQ(plants().slots()[0]->stats()->quantity, 2);
  EXPECT_DOUBLE_EQ(balance(), 960.0);
}

TEST_F(ShopTest, TheCloseButtonAndEscGoBackToTheSelectionLayer) {
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Esc" : "close button");
    enter(0);
    if (by_key) {
      t.tree().push_input(engine::InputEvent::make_key("Escape", true));
      t.frames(1);
    } else {
      t.tap_node("ShopLayer/CloseButton");
    }
    EXPECT_TRUE(heard(game::sounds::tap_notify));
    EXPECT_FALSE(shop().visible());
    EXPECT_TRUE(t.find("SelectionOptionLayer")->visible());
    EXPECT_TRUE(t.find("OptionBoard")->is_visible_in_tree());
  }
  // Hidden, the shop leaves the key alone.
  t.find("SelectionOptionLayer")->hide();
  t.tree().push_input(engine::InputEvent::make_key("Escape", true));
  t.frames(1);
  EXPECT_FALSE(t.find("SelectionOptionLayer")->visible());
}

}  // namespace
