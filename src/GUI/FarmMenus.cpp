/*
 * Creates the shop and settings layers on the level and the two boards inside the existing
 * selection layer, recording each in the context as it goes.
 */
#include "GUI/FarmMenus.h"

#include "GUI/NavigationBoard.h"
#include "GUI/OptionBoard.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopLayer.h"

namespace game {

void FarmMenus::build(engine::Node& level, FarmLevelContext& parts) {
  parts.shop_layer.set(level.add<ShopLayer>());
  parts.settings_layer.set(level.add<SettingInGame>());
  SelectionOptionLayer& selection = parts.selection_layer();
  parts.navigation_board.set(selection.add<NavigationBoard>());
  parts.option_board.set(selection.add<OptionBoard>());
}

}  // namespace game
