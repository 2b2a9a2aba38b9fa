/*
 * Compares the cards of the drawn catalog sheet with the entries the registry loads, then draws
 * the sheet to a file. The drawing call has to return 0 with a non-empty picture, and 1 when the
 * picture cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "BuildSettings.h"
#include "CustomResourceScripts/CatalogSheet.h"
#include "CustomResourceScripts/ResourceRegistry.h"
#include "TestGame.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"

namespace {

TEST(CatalogSheet, ShowsACardForEveryEntryAndWritesThePicture) {
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  renderer->set_fonts(build::font_path, build::bold_font_path);
  game::CatalogSheet sheet(SKYACRE_TEST_ASSETS, *renderer);

  // A multiset keeps repeated names, so a card drawn twice or left out fails the comparison even
  // if another entry has the same title.
  std::multiset<std::string> titles;
  for (const auto& section : sheet.sections())
    for (const auto& card : section.cards) titles.insert(card.title);
  engine::Console console(nullptr);
  game::ResourceRegistry registry(SKYACRE_TEST_ASSETS, console);
  std::multiset<std::string> names;
  for (const auto& path : registry.catalog_paths()) names.insert(registry.load(path)->name);
  EXPECT_EQ(titles, names);

  test::TempDir out;
  const auto png = out.path() / "sheet.png";
  EXPECT_EQ(game::draw_catalog_sheet(SKYACRE_TEST_ASSETS, png, *renderer), 0);
  EXPECT_GT(std::filesystem::file_size(png), 0u);
  // Nothing creates no/such/dir inside the temporary folder, so the picture has nowhere to go.
  EXPECT_EQ(
      game::draw_catalog_sheet(SKYACRE_TEST_ASSETS, out.path() / "no/such/dir/x.png", *renderer),
      1);
}

}  // namespace
