#!/usr/bin/env python3
"""Writes the item catalog, assets/Catalog/**.json, from the tables below.

    python3 tools/make_catalog.py [--assets DIR]

One file per definition, in the form assets/Catalog/README.md describes. Prices, growth times,
weights and names live here, so the whole catalog can be balanced in one place; the pictures it
names are drawn by tools/art/make_catalog_art.py. A load path, once players may hold the item,
must not change: saved records and inventory files refer to it.
"""

import argparse
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# The level tile set's layer and terrains that the tile items paint. Seeds and decorations stand
# on the mud layer: its tiles carry "can_place_plants".
MUD_LAYER = 1
MUD_TERRAIN = (0, 0)  # (terrain set, terrain)
WALL_LAYER = 1
WALL_TERRAIN = (1, 0)

STAGES = ("SPROUT", "SEMI_SPROUT", "LEAFSPROUT", "SMALL_PLANT", "MEDIUM_PLANT", "MATURE_PLANT")
STAGE_TEXTURES = ("sprout_texture", "semi_sprout_texture", "leaf_sprout_texture",
                  "small_plant_texture", "medium_plant_texture", "mature_plant_texture")

# crop: (type, seed cost, seed selling price, seconds per stage, crop grams min..max,
#        crop price per gram, seed rarity, seed blurb, crop blurb)
CROPS = {
    "Lettuce": ("Vegetables", 15, 7.0, (60, 90, 120, 180, 240, 300), (150, 300), 0.1, "Common",
                "The quickest crop on the farm.", "Crisp lettuce leaves."),
    "Carrot": ("Vegetables", 20, 10.0, (90, 120, 180, 300, 420, 600), (80, 160), 0.25,
               "Common", "Sprouts fast and loves a watered mud tile.", "A crunchy carrot."),
    "Strawberry": ("Fruits", 35, 17.0, (120, 240, 360, 600, 900, 900), (120, 260), 0.3,
                   "Common", "Flowers first, then sweet berries.", "A handful of strawberries."),
    "Potato": ("Vegetables", 40, 20.0, (180, 300, 600, 900, 1200, 1200), (200, 450), 0.2,
               "Common", "Dig up a few tubers from every plant.", "Earthy potatoes."),
    "Wheat": ("Vegetables", 50, 25.0, (240, 480, 900, 1200, 1800, 1800), (400, 900), 0.15,
              "Common", "Golden ears sway in the wind.", "A sheaf of wheat."),
    "Tomato": ("Fruits", 60, 30.0, (300, 600, 900, 1500, 2400, 2400), (150, 350), 0.4, "Common",
               "Climbs its stake and ripens red.", "Juicy red tomatoes."),
    "Corn": ("Vegetables", 90, 45.0, (600, 1200, 1800, 3600, 5400, 5400), (250, 500), 0.6,
             "Rare", "Grows taller than the farmer.", "Sweet corn on the cob."),
    "Grape": ("Fruits", 150, 75.0, (900, 1800, 3600, 5400, 7200, 7200), (300, 700), 0.5, "Rare",
              "A vine for the patient farmer.", "A bunch of purple grapes."),
    "Pumpkin": ("Vegetables", 120, 60.0, (1200, 2400, 3600, 7200, 10800, 10800), (800, 1600),
                0.25, "Epic", "Slow to swell, but a giant at harvest.", "A round orange pumpkin."),
}

# produce: (file name, price each, blurb; large price, large blurb)
PRODUCE = {
    "Egg": ("Egg", 15, "A fresh egg from a content hen.", 40, "A golden egg from a very happy hen."),
    "Duck Egg": ("DuckEgg", 20, "A speckled duck egg.", 50, "A big duck egg from a happy duck."),
    "Milk": ("Milk", 35, "A bottle of fresh milk.", 90, "A whole churn of creamy milk."),
    "Goat Milk": ("GoatMilk", 45, "A bottle of goat milk.", 110, "A churn of rich goat milk."),
    "Truffle": ("Truffle", 80, "A truffle the pig sniffed out.", 200,
                "A huge truffle from a happy pig."),
    "Wool": ("Wool", 50, "A ball of soft wool.", 130, "Two balls of the finest wool."),
}

# How an animal's description names its produce.
GIVES = {"Egg": "an egg", "Duck Egg": "a duck egg", "Milk": "milk", "Goat Milk": "goat milk",
         "Truffle": "a truffle", "Wool": "wool"}

# animal: (type, cost, selling price, produce, blurb)
ANIMALS = {
    "Chicken": ("Coops Animal", 300, 150, "Egg", "Clucks about the farm."),
    "Duck": ("Coops Animal", 350, 175, "Duck Egg", "A little duck that loves puddles."),
    "Cow": ("Barns Animal", 1200, 600, "Milk", "A gentle, patient cow."),
    "Pig": ("Barns Animal", 900, 450, "Truffle", "A snuffly pig with a keen nose."),
    "Goat": ("Barns Animal", 1000, 500, "Goat Milk", "A sure-footed, curious goat."),
    "Sheep": ("Barns Animal", 1100, 550, "Wool", "A woolly, easy-going sheep."),
}

# feed: (file name, name, feed type, cost, selling price, picture, blurb)
FEED = (
    ("CoopsFeed", "Chicken Feed", "Coops Feed", 10, 5, "Feed/ChickenFeed",
     "Grain for chickens and ducks."),
    ("BarnsFeed", "Hay Bale", "Barns Feed", 25, 12, "Feed/HayBale",
     "Sweet hay for cows, pigs, goats and sheep."),
)

# decoration: (file name, type, subtype, cost, selling price, blurb)
DECORATIONS = {
    "Lamp Post": ("LampPost", "Lights", "Lamp Post", 250, 120, "Lights up by itself at night."),
    "Wooden Fence": ("WoodenFence", "Fences", "", 40, 20, "A fence strung with little lights."),
    "Garden Bench": ("GardenBench", "Furnitures", "", 150, 75,
                     "A bench with a lantern for evenings."),
}


def duration(seconds):
    minutes = round(seconds / 60)
    if minutes < 90:
        return "%d minutes" % minutes
    hours = seconds / 3600
    return ("%.1f hours" % hours).replace(".0 ", " ")


def common(kind, name, type_, icon, cost, rarity, description):
    return {"kind": kind, "name": name, "type": type_, "icon": icon, "cost": cost,
            "rarity": rarity, "description": description}


def plants_entry(name, type_, icon, cost, rarity, description, **fields):
    entry = common("PlacingPlants", name, type_, icon, cost, rarity, description)
    entry.update({"planttexture": icon, "path": "", "sellingprice": 0.0, "min_weight": 0,
                  "max_weight": 0})
    entry.update({stage: 0 for stage in STAGES})
    entry.update({texture: "" for texture in STAGE_TEXTURES})
    entry.update({"tile_layer_index": MUD_LAYER, "terrain_set_index": MUD_TERRAIN[0],
                  "fertboost": 0, "seedtype": "", "subtype": "", "cropsubtype": "",
                  "harvested_item_scene": "", "harvested_item_texture": ""})
    entry.update(fields)
    return entry


def plants():
    out = {}
    for crop, (type_, cost, sell, times, (lo, hi), per_gram, rarity, blurb, crop_blurb) in \
            CROPS.items():
        art = "Plants/%s/" % crop
        crop_path = "Catalog/Plants/%sCrop.json" % crop
        out[crop_path] = plants_entry(
            crop, "HarvestCrops", art + "Crop.svg", 0, "Common",
            "%s\nSold by the gram." % crop_blurb, path=art + "Crop.svg", sellingprice=per_gram,
            min_weight=lo, max_weight=hi, tile_layer_index=0, terrain_set_index=0,
            subtype=crop, harvested_item_texture=art + "CropSmall.svg")
        seed = plants_entry(
            crop + " Seed", type_, art + "Seed.svg", cost, rarity,
            "%s\nReady to harvest in about %s." % (blurb, duration(sum(times[:5]))),
            sellingprice=sell, seedtype=crop + " Seed", subtype=crop,
            harvested_item_scene=crop_path, harvested_item_texture=art + "CropSmall.svg")
        for stage, texture, seconds, i in zip(STAGES, STAGE_TEXTURES, times, range(6)):
            seed[stage] = seconds
            seed[texture] = art + "Stage%d.svg" % i
        out["Catalog/Plants/%sSeed.json" % crop] = seed
    out["Catalog/Plants/PlantSlasher.json"] = plants_entry(
        "Plant Slasher", "Plant Slasher", "Tools/PlantSlasher.svg", 0, "Common",
        "Clears a plant from its cell.\nThe seed and the crop are lost.")
    return out


def produce():
    out = {}
    for name, (file, price, blurb, large_price, large_blurb) in PRODUCE.items():
        for title, f, p, b, size, rarity in (
                (name, file, price, blurb, "Normal Resourced", "Common"),
                ("Large " + name, "Large" + file, large_price, large_blurb, "Large Resourced",
                 "Rare")):
            entry = common("ResourcesProduce", title, "Resources Food", "Produce/%s.svg" % f, 0,
                           rarity, b)
            entry.update({"producing_item_texture": "Produce/%sSmall.svg" % f,
                          "path": "Produce/%s.svg" % f, "sellingprice": p, "feedtype": "",
                          "sizetype": size})
            out["Catalog/Produce/%s.json" % f] = entry
    for file, name, feedtype, cost, sell, picture, blurb in FEED:
        entry = common("ResourcesProduce", name, "Feed Resourced", picture + ".svg", cost,
                       "Common", blurb + "\nPut it down near a hungry animal.")
        entry.update({"producing_item_texture": picture + "Small.svg", "path": picture + ".svg",
                      "sellingprice": sell, "feedtype": feedtype, "sizetype": "Normal Resourced"})
        out["Catalog/Feed/%s.json" % file] = entry
    return out


def animals():
    out = {}
    for name, (type_, cost, sell, made, blurb) in ANIMALS.items():
        art = "Animals/%s/" % name
        file = PRODUCE[made][0]
        entry = common("PlacingAnimal", name, type_, art + "Icon.svg", cost, "Common",
                       "%s\nGives %s twice a day once six days old and happy." % (
                           blurb, GIVES[made]))
        entry.update({"animaltexture": art + "Icon.svg",
                      "AnimatedSpriteIcon": art + name + ".anim.json", "sellingprice": sell,
                      "subtype": name,
                      "producing_normal_scene": "Catalog/Produce/%s.json" % file,
                      "producing_large_scene": "Catalog/Produce/Large%s.json" % file,
                      "producing_item_texture": "Produce/%sSmall.svg" % file})
        out["Catalog/Animals/%s.json" % name] = entry
    return out


def tile_entry(name, type_, icon, cost, sell, layer, terrain, description):
    entry = common("PlacingObjectTiles", name, type_, icon, cost, "Common", description)
    entry.update({"tilestexture": icon, "sellingprice": sell, "tile_layer_index": layer,
                  "terrain_set_index": terrain[0], "terrain_index": terrain[1],
                  "empty_terrain": False, "fertboost": 0})
    return entry


def tiles():
    return {
        "Catalog/Tiles/MudTiles.json": tile_entry(
            "Mud Tiles", "Mud Tiles", "Tiles/MudTiles.svg", 5, 2, MUD_LAYER, MUD_TERRAIN,
            "Soft soil in the sky.\nSeeds and decorations stand on it."),
        "Catalog/Tiles/WallBackground.json": tile_entry(
            "Wall Background", "Wall Background", "Tiles/WallBackground.svg", 8, 4, WALL_LAYER,
            WALL_TERRAIN, "Sturdy planks to build with.\nNothing grows on them."),
        "Catalog/Tiles/Pickaxe.json": tile_entry(
            "Pickaxe", "Pickaxe", "Tools/Pickaxe.svg", 0, 0, MUD_LAYER, MUD_TERRAIN,
            "Breaks a painted tile.\nThe tile is lost."),
    }


def decoration_entry(name, type_, subtype, icon, animations, cost, sell, description):
    entry = common("PlacingDecoration", name, type_, icon, cost, "Common", description)
    entry.update({"decotexture": icon, "AnimatedSpriteIcon": animations, "path": "",
                  "sellingprice": sell, "tile_layer_index": MUD_LAYER,
                  "terrain_set_index": MUD_TERRAIN[0], "fertboost": 0, "subtype": subtype})
    return entry


def decorations():
    out = {}
    for name, (file, type_, subtype, cost, sell, blurb) in DECORATIONS.items():
        art = "Decorations/%s/" % file
        out["Catalog/Decorations/%s.json" % file] = decoration_entry(
            name, type_, subtype, art + "Icon.svg", art + file + ".anim.json", cost, sell,
            blurb + "\nStands on a mud tile.")
    out["Catalog/Decorations/HammerRemove.json"] = decoration_entry(
        "Hammer", "HammerRemove", "", "Tools/Hammer.svg", "", 0, 0,
        "Takes a decoration away.\nThe decoration is lost.")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    entries = {}
    for part in (plants(), produce(), animals(), tiles(), decorations()):
        entries.update(part)
    for load_path, entry in entries.items():
        path = os.path.join(args.assets, load_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(entry, indent=2, ensure_ascii=False) + "\n")
    print("wrote %d catalog entries under %s" % (len(entries), args.assets))


if __name__ == "__main__":
    main()
