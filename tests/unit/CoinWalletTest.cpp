/*
 * Checks how a coin balance is written as text and how a change to it spreads from a wallet to its
 * labels, the globals and the save data. One test follows a single balance across two screens: the
 * first wallet adds coins, and the wallet of the next screen has to start from the result and
 * shrink its text when it grows too long.
 */
#include <gtest/gtest.h>

#include "GlobalAccess/GetGlobal.h"
#include "GlobalAccess/Saveloadmanager.h"
#include "OthersFunction/CoinWallets.h"
#include "OthersFunction/InGameCoinWallet.h"
#include "TestGame.h"

namespace {

// The negative case is there for its sign: -0.001 rounds to zero and must not show as "-0.00". The
// sum 0.1 + 0.2 is not exactly 0.3 as a double but still shows as "0.30".
TEST(CoinWalletTest, TheBalanceShowsWithTwoDecimals) {
  struct Case {
    double coins;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "0.00"}, Case{7.5, "7.50"}, Case{8500, "8500.00"}, Case{1234567.891, "1234567.89"},
        Case{-0.001, "0.00"}, Case{0.1 + 0.2, "0.30"}})
    EXPECT_EQ(game::CoinWalletBase::coin_text(c.coins), c.text) << c.coins;
}

TEST(CoinWalletTest, AddCoinsReachesEveryLabelTheGlobalsAndTheSaveFile) {
  test::TempDir dir;
  test::TestGame t(dir.path());
  // Set before the wallet exists, so the labels' first text, 100.00, shows that the wallet starts
  // from the global balance.
  t.game().get_global().coinscurrency = 100;
  auto screen = std::make_unique<engine::Node>("Level");
  auto& wallet = screen->add<game::InGameCoinWallet>();
  std::vector<engine::Label*> labels;
  for (const char* name : {"Board", "Shop", "Inventory"})
    labels.push_back(&screen->add<engine::Label>(name));
  auto* gone = &screen->add<engine::Label>("Gone");
  t.tree().change_screen(std::move(screen));
  for (auto* l : labels) wallet.add_label(*l);
  wallet.add_label(*gone);
  EXPECT_EQ(labels[0]->text(), "100.00");
  // The label is still registered with the wallet when it is freed. The frame that follows lets
  // the deletion happen, so add_coins must cope with a label that is gone.
  gone->queue_free();
  t.frames(1);

  wallet.add_coins(36);
  for (auto* l : labels) EXPECT_EQ(l->text(), "136.00") << l->name();
  EXPECT_EQ(wallet.currentcoins(), 136);
  EXPECT_EQ(t.game().get_global().coinscurrency, 136);
  EXPECT_EQ(t.game().saveloadmanager().save_data()["coinscurrency"], 136);
  EXPECT_EQ(t.tree().find("CoinWalletInGame"), &wallet);

  // A later wallet, on the next screen, starts from what this one left.
  auto next = std::make_unique<engine::Node>("Menu");
  auto& menu_wallet = next->add<game::CoinWallets>();
  t.tree().change_screen(std::move(next));
  t.frames(1);
  EXPECT_EQ(menu_wallet.currentcoins(), 136);
  EXPECT_EQ(t.tree().find("CoinWallet/CoinLabel")->shown_text(), "136.00");

  // A balance too long for a wallet's box is drawn smaller rather than over the coin icon.
  auto& label = *t.find<engine::Label>("CoinWallet/CoinLabel");
  EXPECT_EQ(label.drawn_font_size(t.renderer()), 32) << "136.00 fits as it is";
  menu_wallet.add_coins(1234567);
  ASSERT_EQ(label.text(), "1234703.00");
  // The size is right if the text fits the box at this size and no longer fits at one more. The
  // balance by now is 136 + 1234567 = 1234703.
  const int size = label.drawn_font_size(t.renderer());
  EXPECT_LT(size, 32);
  EXPECT_LE(t.renderer().measure_text(label.text(), size, true).x, label.size().x);
  EXPECT_GT(t.renderer().measure_text(label.text(), size + 1, true).x, label.size().x)
      << "the largest size that fits";
}

}  // namespace
