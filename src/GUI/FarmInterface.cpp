/*
 * Assembles the farm's interface under the level node and records its parts in the shared context,
 * through which they find each other later. The order matters: the selection layer must be
 * registered before FarmMenus::build puts boards into it, and the shop and settings layers must
 * exist before the camera is tied to them.
 */
#include "GUI/FarmInterface.h"

#include "GUI/AwaySummary.h"
#include "GUI/FarmMenus.h"
#include "GUI/FarmTopBar.h"
#include "GUI/FirstLoopGuide.h"
#include "GUI/FloatingButton.h"
#include "GUI/InventoryLayer.h"
#include "GUI/ItemCollectedMSGLayer.h"
#include "GUI/MenuShade.h"
#include "GUI/SelectionOptionLayer.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopLayer.h"
#include "OthersFunction/AddItemFunction.h"
#include "engine/render/Camera.h"

namespace game {

void FarmInterface::build(engine::Node& level, FarmLevelContext& parts) {
  auto& inventory = parts.inventory_layer.set(level.add<InventoryLayer>());
  // The inventory layer made these inner parts itself; recording them here lets other code reach
  // them without going through the layer.
  parts.tiles_grid.set(inventory.tiles_grid());
  parts.plants_grid.set(inventory.plants_grid());
  parts.animals_grid.set(inventory.animals_grid());
  parts.resources_grid.set(inventory.resources_grid());
  parts.decorations_grid.set(inventory.decorations_grid());
  parts.item_info_tips_board.set(inventory.tips_board());
  parts.cancel_control.set(inventory.cancel_control());
  parts.selling_dialog.set(inventory.selling_dialog());
  parts.item_collected_msg_layer.set(level.add<ItemCollectedMSGLayer>());
  parts.selection_layer.set(level.add<SelectionOptionLayer>());
  FarmMenus::build(level, parts);
  // With a menu open the farm behind it holds still (in use mode the inventory shows no shade).
  if (engine::Camera* camera = parts.camera.get()) {
    camera->hold_while_shown(inventory.backdrop());
    camera->hold_while_shown(parts.selection_layer());
    camera->hold_while_shown(parts.shop_layer());
    camera->hold_while_shown(parts.settings_layer());
  }
  // Layer 25 lies between the top bar's 12 and the first-loop guide's 30.
  auto& buttons = level.add<engine::CanvasLayer>("FloatingButtonLayer", 25);
  // The inner call runs first: the floating button is created and recorded, then passed to the bar
  // as the node whose visibility it follows.
  level.add<FarmTopBar>(parts.floating_button.set(buttons.add<FloatingButton>()));
  parts.add_item_function.set(level.add<AddItemFunction>());
  parts.away_summary.set(level.add<AwaySummary>());
  level.add<FirstLoopGuide>();
}

}  // namespace game
