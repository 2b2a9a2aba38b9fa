#pragma once

#include <utility>

#include "CustomResourceScripts/ItemDefinition.h"

namespace game {

class PlacingAnimal;
class PlacingDecoration;
class PlacingObjectTiles;
class PlacingPlants;
class ResourcesProduce;

// One member for each kind of item: what a reader of the catalog does with the fields only that
// kind has. ItemDefinition::accept picks the member.
class ItemVisitor {
 public:
  virtual void visit(const PlacingObjectTiles& item) = 0;
  virtual void visit(const PlacingPlants& item) = 0;
  virtual void visit(const PlacingAnimal& item) = 0;
  virtual void visit(const ResourcesProduce& item) = 0;
  virtual void visit(const PlacingDecoration& item) = 0;

 protected:
  ~ItemVisitor() = default;
};

// Calls the one of `f` (one callable for each kind) that takes the item's kind.
template <class... F>
void visit_item(const ItemDefinition& item, F&&... f) {
  struct Overload : std::decay_t<F>... {
    using std::decay_t<F>::operator()...;
  };
  class Visit final : public ItemVisitor {
   public:
    explicit Visit(Overload o) : o_(std::move(o)) {}
    void visit(const PlacingObjectTiles& i) override { o_(i); }
    void visit(const PlacingPlants& i) override { o_(i); }
    void visit(const PlacingAnimal& i) override { o_(i); }
    void visit(const ResourcesProduce& i) override { o_(i); }
    void visit(const PlacingDecoration& i) override { o_(i); }

   private:
    Overload o_;
  };
  Visit visit(Overload{std::forward<F>(f)...});
  item.accept(visit);
}

}  // namespace game
