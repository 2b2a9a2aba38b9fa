#include "GUI/FarmMenus.h"

#include "GUI/NavigationBoard.h"
#include "GUI/OptionBoard.h"
#include "GUI/SettingInGame.h"
#include "GUI/ShopLayer.h"

namespace game {

void FarmMenus::build(engine::Node& level) {
  level.add<ShopLayer>();
  level.add<SettingInGame>();
  if (engine::Node* selection = level.find("SelectionOptionLayer")) {
    selection->add<NavigationBoard>();
    selection->add<OptionBoard>();
  }
}

}  // namespace game
