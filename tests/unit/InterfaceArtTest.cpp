/*
 * Loads a table of interface pictures through a headless renderer and compares each one's natural
 * size with the size listed for it. The table is the whole specification: a picture that is
 * resized on purpose needs its row changed together with the layout that relies on it. A failed
 * load or a wrong size is reported by path, and the loop goes on to the next row.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"

namespace {

// The screens place and cut these pictures by their natural size (board insets, heart widths,
// wheel and slot layout), so a picture that is missing, fails to parse or changes size breaks a
// screen even though it still "loads".
TEST(InterfaceArt, PicturesTheScreensLayOutHaveTheirAgreedSizes) {
  // Paths are relative to the asset folder given to the renderer below. In the heart strips one
  // heart is 85 / 5 = 17 units wide, so an animal at 2/5 of its happiness shows a cut of 34 units,
  // exactly two hearts; another width would cut through the middle of a heart.
  const struct {
    const char* path;
    // Width and height are the picture's own size in whole units, before a screen scales it.
    int width;
    int height;
  } pictures[] = {
      {"UI/Menu/Sky.svg", 640, 1424},
      {"UI/Menu/CloudsSmall.svg", 640, 160},
      {"UI/Menu/CloudsMedium.svg", 640, 220},
      {"UI/Menu/CloudsBig.svg", 640, 320},
      {"UI/Menu/CloudsGround.svg", 640, 260},
      {"UI/Menu/Title.svg", 560, 260},
      {"UI/Icons/Start.svg", 64, 64},
      {"UI/Icons/Settings.svg", 64, 64},
      {"UI/Icons/Exit.svg", 64, 64},
      {"UI/Icons/Back.svg", 64, 64},
      {"UI/Icons/Coin.svg", 64, 64},
      {"UI/Icons/TikTok.svg", 96, 96},
      {"UI/Icons/X.svg", 96, 96},
      {"UI/Icons/Plus.svg", 64, 64},
      {"UI/Icons/Trash.svg", 64, 64},
      {"UI/Icons/Enter.svg", 64, 64},
      {"UI/Icons/Check.svg", 64, 64},
      {"UI/Icons/Cross.svg", 64, 64},
      {"UI/Icons/Speaker.svg", 64, 64},
      {"UI/Splash/Logo.svg", 400, 400},
      {"UI/Splash/Sprout0.svg", 160, 160},
      {"UI/Splash/Sprout5.svg", 160, 160},
      {"UI/Panels/Board.svg", 600, 760},
      {"UI/Panels/BoardTall.svg", 600, 800},
      {"UI/Panels/BoardWide.svg", 600, 300},
      {"UI/Panels/EntryCard.svg", 560, 150},
      {"UI/Panels/Loading.svg", 480, 200},
      {"UI/Panels/BarBack.svg", 400, 36},
      {"UI/Panels/BarFill.svg", 400, 36},
      {"UI/Panels/SliderKnob.svg", 48, 48},
      {"UI/Maps/OceanView.svg", 260, 170},
      {"UI/Maps/BeachVilla.svg", 260, 170},
      {"UI/Maps/NatureField.svg", 260, 170},
      {"UI/Maps/MountainGreen.svg", 260, 170},
      {"UI/Maps/MapSelected.svg", 270, 180},
      {"GUI/Assets/TileTabIcon.png", 96, 96},
      {"GUI/Assets/SeedTabIcon.png", 96, 96},
      {"GUI/Assets/AnimalTabIcon.png", 96, 96},
      {"GUI/Assets/ResourceTabIcon.png", 96, 96},
      {"GUI/Assets/DecoTabIcon.png", 96, 96},
      {"GUI/Assets/FloatingButton.svg", 120, 120},
      {"GUI/Assets/WheelInventory.svg", 96, 96},
      {"GUI/Assets/WheelShop.svg", 96, 96},
      {"GUI/Assets/WheelSettings.svg", 96, 96},
      {"GUI/Assets/WheelClose.svg", 96, 96},
      {"GUI/Assets/Slot.svg", 110, 110},
      {"GUI/Assets/SlotFocused.svg", 110, 110},
      {"GUI/Assets/Cancel.svg", 96, 96},
      {"GUI/Assets/Sell.svg", 64, 64},
      {"GUI/Assets/Use.svg", 64, 64},
      {"GUI/Assets/Close.svg", 64, 64},
      {"GUI/Assets/ShopCard.svg", 180, 310},
      {"GUI/Assets/TipsBoard.svg", 420, 220},
      {"GUI/Assets/Heart.svg", 40, 40},
      {"GUI/Assets/HeartEmpty.svg", 40, 40},
      // five hearts of 17 units: the animal board cuts the full strip to happiness / max x 85
      {"GUI/Assets/HeartsFull.svg", 85, 17},
      {"GUI/Assets/HeartsEmpty.svg", 85, 17},
      {"GUI/Assets/MoodHappy.svg", 48, 48},
      {"GUI/Assets/MoodOkay.svg", 48, 48},
      {"GUI/Assets/MoodSad.svg", 48, 48},
      {"GUI/Assets/MoodHungry.svg", 48, 48},
      // drawn 32 x 20 in the band above a plant's picture
      {"GUI/Assets/WaterButton.svg", 64, 40},
      {"GUI/Assets/HarvestButton.svg", 56, 56},
      {"GUI/Assets/RainDrop.svg", 6, 18},
      {"GUI/Assets/Lightning.svg", 120, 400},
      {"GameLevel/Background/SkyOceanView.svg", 640, 1424},
      {"GameLevel/Background/SkyBeachVilla.svg", 640, 1424},
      {"GameLevel/Background/SkyNatureField.svg", 640, 1424},
      {"GameLevel/Background/SkyMountainGreen.svg", 640, 1424},
      {"GameLevel/Background/CloudsSmall.svg", 640, 160},
      {"GameLevel/Background/CloudsMedium.svg", 640, 220},
      {"GameLevel/Background/CloudsBig.svg", 640, 320},
      {"GameLevel/Background/CloudsGround.svg", 640, 260},
  };
  // Headless, so the pictures can be loaded and measured without opening a window.
  const auto renderer = engine::Renderer::create_headless(SKYACRE_TEST_ASSETS);
  // A fatal check, because the loop below dereferences the renderer for every row.
  ASSERT_TRUE(renderer);
  for (const auto& p : pictures) {
    const auto tex = renderer->texture(p.path);
    // Recorded as a non-fatal failure, so one run lists every broken picture. The continue is
    // needed because the size checks below would otherwise dereference an empty texture.
    if (!tex) {
      ADD_FAILURE() << p.path << " does not load";
      continue;
    }
    // Width and height are checked separately, so a picture that is wrong in both reports both
    // numbers along with its path.
    EXPECT_EQ(tex->width(), p.width) << p.path;
    EXPECT_EQ(tex->height(), p.height) << p.path;
  }
}

}  // namespace
