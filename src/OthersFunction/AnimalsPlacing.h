#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Animals/AnimalRecord.h"
#include "engine/core/Node.h"

namespace game {

class AnimalAbstract;
class PlacingAnimal;

// The level's animal placer: puts an animal from the animals inventory where the player taps
// while that grid is in use mode, keeps one AnimalRecord per animal of the current farm in the
// save store, and rebuilds the farm's animals from their records when the level starts, caught
// up for the time away. The animals are its children. It also holds the drag lock that lets one
// animal at a time be carried. Main loop only; it must start after the block placer, whose
// occupancy list it adds to.
class AnimalsPlacing final : public engine::Node {
 public:
  // Seconds: the petting cooldown, and minus it the petting time of a record without one.
  static constexpr double COOLDOWN_TIME = 8 * 3600.0;

  AnimalsPlacing();

  // Set after every placement and by the animals slot after every use; while set, no animal is
  // placed. The slot clears it when the press ends.
  bool animal_just_placed = false;
  // The animal carried now, if any; it lets go when the animal is freed.
  engine::NodeHandle<AnimalAbstract> global_drag_lock;

  // Places one animal of `animalstats` at the pointer, or refuses and changes nothing.
  void place_animals(const std::shared_ptr<PlacingAnimal>& animalstats);
  // "Chicken_53210": the name and the program's milliseconds, counted on while an animal of any
  // farm in the save already has the id.
  std::string unique_id(const PlacingAnimal& animalstats) const;
  // Writes the animal's record (replacing the one of its id), or nothing for an animal without
  // a definition path. Null: "No animal instance found to save."
  void save_animal_data(const AnimalAbstract* animal);
  // The record the animal's state makes now.
  AnimalRecord record_of(const AnimalAbstract& animal) const;
  const nlohmann::json& get_saved_animals_data() const;
  // Rebuilds the farm's animals from their records; records that cannot be read stay untouched.
  void load_animals_data();
  // Takes one animal of that name out of the animals grid.
  void reduce_animal_inventory_quantity(const PlacingAnimal& animalstats);

  std::string class_name() const override { return "AnimalsPlacing"; }

 private:
  // A new animal of `animalstats`, not yet in the tree.
  std::unique_ptr<AnimalAbstract> make_animal(std::shared_ptr<PlacingAnimal> animalstats) const;
};

}  // namespace game
