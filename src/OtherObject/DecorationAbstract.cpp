#include "OtherObject/DecorationAbstract.h"

#include "CustomResourceScripts/PlacingDecoration.h"

namespace game {

DecorationAbstract::DecorationAbstract(std::string name) : Node(std::move(name)) {
  add_to_group(group);
}

}  // namespace game
