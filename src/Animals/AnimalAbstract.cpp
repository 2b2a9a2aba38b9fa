#include "Animals/AnimalAbstract.h"

namespace game {

AnimalAbstract::AnimalAbstract(std::string name) : Node(std::move(name)) { add_to_group(group); }

}  // namespace game
