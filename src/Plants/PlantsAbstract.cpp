#include "Plants/PlantsAbstract.h"

#include <algorithm>
#include <cstdio>

#include "CustomResourceScripts/PlacingPlants.h"
#include "Game.h"
#include "GameLevel/map_level.h"
#include "GlobalAccess/FileTransaction.h"
#include "Music/SoundAssets.h"
#include "Music/SoundPlayer.h"
#include "OthersFunction/PlantsPlacing.h"
#include "Plants/CropsAbstract.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextureRect.h"

namespace game {
namespace {

constexpr const char* watering_picture = "GUI/Assets/WaterButton.svg";
constexpr const char* harvest_picture = "GUI/Assets/HarvestButton.svg";
// The crop's picture inside the harvest button, above the basket's rim.
constexpr engine::Rect harvesting_icon_rect{8.0f, 3.0f, 16.0f, 16.0f};

constexpr const char* stage_names[PlantsAbstract::stage_count] = {
    "SPROUT", "SEMI_SPROUT", "LEAFSPROUT", "SMALL_PLANT", "MEDIUM_PLANT", "MATURE_PLANT"};

const engine::Color dead_tint{128, 128, 128, 128};
const engine::Color dry_tint{255, 255, 255, 128};

}  // namespace

PlantsAbstract::PlantsAbstract(std::string name)
    : Node(std::move(name)),
      sprite_(&add<engine::Sprite>("SpritePlants")),
      sound_(&add<SoundPlayer>("PlantSoundFX", "SoundFX", false)) {
  add_to_group(group);
}

PlantsAbstract::~PlantsAbstract() = default;

std::array<const std::string*, PlantsAbstract::stage_count> PlantsAbstract::stage_pictures(
    const PlacingPlants& plants) {
  return {&plants.sprout_texture,      &plants.semi_sprout_texture,  &plants.leaf_sprout_texture,
          &plants.small_plant_texture, &plants.medium_plant_texture, &plants.mature_plant_texture};
}

std::array<std::int64_t, PlantsAbstract::stage_count> PlantsAbstract::stage_times(
    const PlacingPlants& plants) {
  return {plants.SPROUT,      plants.SEMI_SPROUT,  plants.LEAFSPROUT,
          plants.SMALL_PLANT, plants.MEDIUM_PLANT, plants.MATURE_PLANT};
}

double PlantsAbstract::now() const { return Game::of(*this).clock().unix_time(); }

PlantsPlacing* PlantsAbstract::placer() const {
  const FarmLevelContext* parts = map_level::find_context(*this);
  return parts == nullptr ? nullptr : parts->plants_placing.get();
}

CellPos PlantsAbstract::cell() const {
  const PlantsPlacing* p = placer();
  return p == nullptr ? CellPos{} : p->cell_at(global_position());
}

void PlantsAbstract::ready() {
  if (!statsplants) return;
  if (planting_time == 0.0) planting_time = now();
  if (last_hydration_time == 0.0) last_hydration_time = planting_time;
  if (hydration == 0.0) hydration = max_hydration;
  set_growth_stage(current_stage);
  _update_real_time_growth();
}

void PlantsAbstract::process(double /*dt*/) { _update_real_time_growth(); }

void PlantsAbstract::_update_real_time_growth() {
  if (!statsplants || is_dead) return;
  const double at = now();
  // Real seconds: the water lost in play is the rate times the time passed, as while closed. A
  // clock set back gives water back, up to the cap.
  hydration =
      std::clamp(hydration - hydration_decay_rate * (at - last_hydration_time), 0.0, max_hydration);
  last_hydration_time = at;
  is_dead = hydration <= 0.0;
  is_dry = hydration <= dry_level;

  const auto times = stage_times(*statsplants);
  double t = at - planting_time;
  for (int i = static_cast<int>(current_stage);
       i < stage_count && t >= static_cast<double>(times[static_cast<std::size_t>(i)]); ++i) {
    t -= static_cast<double>(times[static_cast<std::size_t>(i)]);
    advance_growth_stage();
    planting_time = at - t;
  }

  if (hydration < thirst_level && !is_dead && !watering_button_) show_watering_button();
  if (is_dead) die();
}

void PlantsAbstract::die() {
  set_process(false);
  if (PlantsPlacing* p = placer()) {
    const CellPos c = cell();
    p->free_cell(c);
    p->remove_crop_data(c);
  }
  hide();
  queue_free();
}

void PlantsAbstract::set_growth_stage(GrowthStage stage) {
  current_stage = stage;
  update_plant_sprite();
  // A ripe plant goes on drying on screen as it does while away: the player sees it thirst
  // before it withers, rather than find it gone at the next entry.
  if (stage == GrowthStage::MATURE_PLANT) show_harvest_button();
}

void PlantsAbstract::advance_growth_stage() {
  if (current_stage == GrowthStage::MATURE_PLANT) return;
  set_growth_stage(static_cast<GrowthStage>(static_cast<int>(current_stage) + 1));
}

void PlantsAbstract::update_plant_sprite() {
  if (!statsplants || !is_inside_tree()) return;
  const std::string& path = *stage_pictures(*statsplants)[static_cast<std::size_t>(current_stage)];
  auto picture = path.empty() ? nullptr : Game::of(*this).renderer().texture(path);
  // Standing on the plant's origin: the picture's bottom edge on the tile's top.
  const float lift = picture ? static_cast<float>(picture->height() / 2) : 0.0f;
  sprite_->set_texture(std::move(picture));
  sprite_->set_position({0.0f, -lift});
  sprite_->set_modulate(is_dead ? dead_tint : is_dry ? dry_tint : engine::Color{});
  // A button shown at an earlier stage follows the picture as it grows.
  if (engine::Button* b = watering_button_.get()) b->set_rect(watering_button_rect());
}

void PlantsAbstract::water_plant(double amount) {
  if (!takes_water()) return;
  // Water the disk refuses is not given: the next update shows the button again if needed.
  FileTransaction transaction(Game::of(*this));
  transaction.on_refused([this, water = hydration, stamp = last_hydration_time] {
    hydration = water;
    last_hydration_time = stamp;
  });
  give_water(amount);
  if (!transaction.commit()) return;
  if (hydration >= thirst_level) drop_button(watering_button_);
  // Heard and seen where the water lands: on the plant's foot.
  sound_->SoundFX_Button_Menu_Play(sounds::water_splash, -2.0);
  Game::of(*this).splash(to_frame(global_position()));
}

void PlantsAbstract::water_by_rain(double amount) {
  if (!takes_water()) return;
  give_water(amount);
  if (hydration >= thirst_level) drop_button(watering_button_);
}

bool PlantsAbstract::takes_water() const {
  // A plant being removed (harvested, slashed, dead) is leaving with its record: rain on it in
  // its last frame or its last 0.2 s must not write the record back.
  return !is_dead && !harvested_ && !is_queued_for_deletion() && hydration < max_hydration;
}

void PlantsAbstract::give_water(double amount) {
  hydration = std::min(hydration + amount, max_hydration);
  last_hydration_time = now();
  if (PlantsPlacing* p = placer()) p->save_crop_data(cell(), *this);
}

void PlantsAbstract::drop_button(engine::NodeHandle<engine::Button>& button) {
  // Queued, not removed: this may run inside the button's own press.
  if (engine::Button* b = button.get()) {
    b->hide();
    b->queue_free();
  }
  button.reset();
}

engine::Rect PlantsAbstract::watering_button_rect() const {
  // In the band above the picture, as wide as it: the button never hides the plant.
  const auto& picture = sprite_->texture();
  if (!picture) return {0.0f, -40.0f, button_size, watering_button_height};
  return {static_cast<float>(-(picture->width() / 2)), static_cast<float>(-picture->height() - 20),
          static_cast<float>(picture->width()), watering_button_height};
}

engine::Rect PlantsAbstract::harvest_button_rect() const {
  const auto& picture = sprite_->texture();
  if (!picture) return {0.0f, -40.0f, button_size, button_size};
  const int w = picture->width();
  const int h = picture->height();
  const int sx = static_cast<int>(sprite_->position().x);
  const int sy = static_cast<int>(sprite_->position().y);
  const int side = static_cast<int>(button_size);
  return {static_cast<float>(sx - w / 2 + (w - side) / 2),
          static_cast<float>(sy - h / 2 - h - 16 + 10), button_size, button_size};
}

void PlantsAbstract::show_watering_button() {
  const engine::Rect r = watering_button_rect();
  auto& button = add<engine::Button>("WateringButton", "", r);
  button.set_min_tap_size({button_size, button_size});
  if (is_inside_tree())
    button.set_textures(Game::of(*this).renderer().texture_sized(
        watering_picture, static_cast<int>(r.w), static_cast<int>(r.h)));
  watering_tie_ = button.pressed.connect([this] { water_plant(watering_amount); });
  watering_button_ = &button;
}

void PlantsAbstract::show_harvest_button() {
  if (harvest_button_ || harvested_) return;
  auto& button = add<engine::Button>("HarvestButton", "", harvest_button_rect());
  button.set_min_tap_size({button_size, button_size});
  auto& icon = button.add<engine::TextureRect>("HarvestingIcon", nullptr, harvesting_icon_rect);
  // In front of a watering button it may overlap over a short picture.
  button.set_z_index(1);
  icon.set_z_index(1);
  if (is_inside_tree()) {
    engine::Renderer& renderer = Game::of(*this).renderer();
    const int side = static_cast<int>(button_size);
    button.set_textures(renderer.texture_sized(harvest_picture, side, side));
    if (statsplants && !statsplants->harvested_item_texture.empty())
      icon.set_texture(renderer.texture(statsplants->harvested_item_texture));
  }
  harvest_tie_ = button.pressed.connect([this] { harvest(); });
  harvest_button_ = &button;
}

void PlantsAbstract::harvest() {
  if (harvested_ || !is_inside_tree()) return;
  PlantsPlacing* p = placer();
  const CellPos c = cell();
  // The plant's record goes as the crop's comes, in one write: a refused write leaves the plant
  // as it was, ripe, with its buttons, and no crop.
  FileTransaction transaction(Game::of(*this));
  if (p != nullptr) p->remove_crop_data(c);
  engine::NodeHandle<CropsAbstract> dropped;
  if (statsplants && statsplants->harvested_item_scene && parent() != nullptr) {
    auto crop = std::make_unique<CropsAbstract>();
    crop->statscrops = statsplants->harvested_item_scene;
    crop->set_position(position());
    dropped = &static_cast<CropsAbstract&>(parent()->add_child(std::move(crop)));
  }
  transaction.on_refused([dropped] {
    if (dropped) {
      dropped->hide();
      dropped->queue_free();
    }
  });
  if (!transaction.commit()) return;
  harvested_ = true;
  // Leaving: no more thirst, no button shown again in its last 0.2 s.
  set_process(false);
  sound_->SoundFX_Button_Menu_Play(sounds::animal_placing, -2.0);
  if (p != nullptr) p->free_cell(c);
  drop_button(harvest_button_);
  drop_button(watering_button_);
  tree()->after(
      harvest_removal_delay, [this] { queue_free(); }, this);
}

std::string PlantsAbstract::state_text() const {
  char water[32];
  std::snprintf(water, sizeof water, "%.2f", hydration);
  std::string text =
      std::string(stage_names[static_cast<std::size_t>(current_stage)]) + ", hydration " + water;
  if (is_dry) text += ", dry";
  if (is_dead) text += ", dead";
  if (harvested_) text += ", harvested";
  return text;
}

}  // namespace game
