#include "GUI/FarmInterface.h"

#include "GUI/FarmMenus.h"
#include "GUI/FloatingButton.h"
#include "GUI/InventoryLayer.h"
#include "GUI/ItemCollectedMSGLayer.h"
#include "GUI/SelectionOptionLayer.h"
#include "OthersFunction/AddItemFunction.h"

namespace game {

void FarmInterface::build(engine::Node& level) {
  level.add<InventoryLayer>();
  level.add<ItemCollectedMSGLayer>();
  level.add<SelectionOptionLayer>();
  FarmMenus::build(level);
  auto& buttons = level.add<engine::CanvasLayer>("FloatingButtonLayer", 25);
  buttons.add<FloatingButton>();
  // After the inventory layer: it finds the grids when it enters the level.
  level.add<AddItemFunction>();
}

}  // namespace game
