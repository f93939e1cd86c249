#!/usr/bin/env python3
"""Writes the reviewed table of made items: what the game writes into the record of every base
item, affix, unique item and spell at the lowest and at the highest of its random values.

It works from the game's facts as they are written down (base items, affixes, uniques and what
each power does, as prose formulas; the spells' numbers), not from the editor's own tables or
code, so that a changed entry of those tables or a changed power makes the editor's items differ
from this table and its test fail. Its output is read by a person before it is committed.

Usage: review_made_items.py FACTS_FOLDER SPELLS_TSV > made_items_reviewed.tsv
  FACTS_FOLDER holds base_items.tsv, affixes.tsv, uniques.tsv (the game's item facts);
  SPELLS_TSV lists the spells: id, name, ..., bookCost10, staffCost10, ..., bookLevel,
  staffLevel, minIntelligence, ..., staffMin, staffMax.
"""
import csv
import sys


def read(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def num(text, default=0):
    return int(text) if text not in ("", None) else default


# The game's version holds the first 36 spells; the rest are the later expansion's.
CLASSIC_SPELLS = 36


def trunc_div(a, b):
    """Integer division as the game's C does it: toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


# Bits of ExtraAbilities, as the facts name them.
BITS = {
    "random_life_steal": 1 << 1, "random_arrow_speed": 1 << 2, "fire_arrows": 1 << 3,
    "fire_hit_damage": 1 << 4, "lightning_hit_damage": 1 << 5, "life_drain": 1 << 6,
    "knockback": 1 << 11, "fast_block": 1 << 24, "lightning_arrows": 1 << 25, "thorns": 1 << 26,
    "mana_loss_all": 1 << 27, "half_trap_damage": 1 << 28, "demon_damage_triple": 1 << 30,
    "resist_all_zero": 1 << 31,
}
STEAL_BITS = {"mana_steal": {3: 1 << 13, 5: 1 << 14}, "life_steal": {3: 1 << 15, 5: 1 << 16}}
SPEED_BITS = {"attack_speed": {1: 1 << 17, 2: 1 << 18, 3: 1 << 19, 4: 1 << 20},
              "hit_recovery": {1: 1 << 21, 2: 1 << 22, 3: 1 << 23}}
# The damage and to-hit prefixes' second value: its band chosen by the prefix's least damage.
TO_HIT_BANDS = {"damage_pct_and_to_hit": {20: (1, 5), 36: (6, 10), 51: (11, 15), 66: (16, 20), 81: (21, 30),
                                          96: (31, 40), 111: (41, 50), 126: (51, 75), 151: (76, 100)},
                "damage_pct_and_to_hit_minus": {25: (1, 5), 50: (6, 10)}}
ADDED = {"to_hit": "IncToHit", "damage_pct": "IncDamage", "armor_pct": "IncArmor",
         "resist_fire": "PlusFireResistance", "resist_lightning": "PlusLightningResistance",
         "resist_magic": "PlusMagicResistance", "strength": "PlusStrength", "magic": "PlusMagic",
         "dexterity": "PlusDexterity", "vitality": "PlusVitality", "damage_taken_plus": "DeflectionAbsorption",
         "damage_add": "AddDamage"}
RESISTANCES = ["PlusFireResistance", "PlusLightningResistance", "PlusMagicResistance"]
ATTRIBUTES = ["PlusStrength", "PlusMagic", "PlusDexterity", "PlusVitality"]
# Powers that take no random value: their numbers are used as they stand.
UNROLLED = {"light_radius", "light_radius_minus", "fire_arrows", "lightning_arrows", "fire_hit_damage",
            "lightning_hit_damage", "picture_set", "charges_multiply", "mana_steal", "life_steal",
            "attack_speed", "hit_recovery", "damage_set", "durability_set", "staff_spell", "indestructible",
            "no_strength_requirement", "one_handed"} | set(BITS)


def apply(fields, effect, lo, hi, v, w=0):
    """What the power does to the record's fields (a dict), with its drawn value v (and w)."""
    f = fields
    if effect in ADDED:
        f[ADDED[effect]] += v
    elif effect.endswith("_minus") and effect[:-6] in ADDED and effect != "damage_taken_minus":
        f[ADDED[effect[:-6]]] -= v
    elif effect == "damage_taken_minus":
        f["DeflectionAbsorption"] -= v
    elif effect == "damage_pct_and_to_hit":
        f["IncDamage"] += v
        f["IncToHit"] += w
    elif effect == "damage_pct_and_to_hit_minus":
        f["IncDamage"] -= v
        f["IncToHit"] -= w
    elif effect in ("resist_all", "resist_all_minus"):
        for r in RESISTANCES:
            f[r] = max(0, f[r] + (v if effect == "resist_all" else -v))
    elif effect in ("all_attributes", "all_attributes_minus"):
        for a in ATTRIBUTES:
            f[a] += v if effect == "all_attributes" else -v
    elif effect == "spell_levels":
        f["AddToSpellLevel"] = v
    elif effect in ("life", "life_minus"):
        f["AddToHP"] += v * 64 if effect == "life" else -v * 64
    elif effect in ("mana", "mana_minus"):
        f["AddToMana"] += v * 64 if effect == "mana" else -v * 64
    elif effect == "durability_pct":
        d = v * f["MaxDurability"] // 100
        f["MaxDurability"] += d
        f["CurrentDurability"] += d
    elif effect == "durability_pct_minus":
        f["MaxDurability"] = max(1, f["MaxDurability"] - v * f["MaxDurability"] // 100)
        f["CurrentDurability"] = f["MaxDurability"]
    elif effect == "indestructible":
        f["CurrentDurability"] = f["MaxDurability"] = 255
    elif effect == "light_radius":
        f["LightRadius"] += lo
    elif effect == "light_radius_minus":
        f["LightRadius"] -= lo
    elif effect in ("fire_arrows", "fire_hit_damage"):
        f["ExtraAbilities"] |= BITS[effect]
        f["MinFireDamage"], f["MaxFireDamage"] = lo, hi
    elif effect in ("lightning_arrows", "lightning_hit_damage"):
        f["ExtraAbilities"] |= BITS[effect]
        f["MinLightningDamage"], f["MaxLightningDamage"] = lo, hi
    elif effect in BITS:
        f["ExtraAbilities"] |= BITS[effect]
    elif effect in STEAL_BITS:
        f["ExtraAbilities"] |= STEAL_BITS[effect][lo]
    elif effect in SPEED_BITS:
        f["ExtraAbilities"] |= SPEED_BITS[effect][lo]
    elif effect == "picture_set":
        f["Graphic"] = lo
    elif effect == "target_armor_minus":
        f["Unknown2"] += v
    elif effect == "damage_set":
        f["MinDamage"], f["MaxDamage"] = lo, hi
    elif effect == "durability_set":
        f["CurrentDurability"] = f["MaxDurability"] = lo
    elif effect == "no_strength_requirement":
        f["ReqStrength"] = 0
    elif effect == "staff_spell":
        f["Spell"], f["CurrentCharges"], f["MaxCharges"] = lo, lo, hi
    elif effect == "one_handed":
        f["Placement"] = 1
    elif effect == "armor_set":
        f["ArmorClass"] = v
    elif effect == "armor_minus":
        f["ArmorClass"] -= v
    elif effect == "charges_multiply":
        f["CurrentCharges"] *= lo
        f["MaxCharges"] = f["CurrentCharges"]
    else:
        raise SystemExit(f"no rule for the power {effect}")
    return f


def affix_level(min_level, base_level):
    """The lowest item level at which the game gives the affix to an item of the base: a drop's
    affixes lie between half its level (at most 25) and its level, up to level 34; Wirt's between
    its level (at most 25) and twice it, up to 50."""
    for level in range(max(1, base_level), 35):
        if min(level // 2, 25) <= min_level <= level:
            return level
    for level in range(max(1, base_level), 51):
        if min(level, 25) <= min_level <= 2 * level:
            return level
    return None


def base_fields(row, high):
    return {
        "ClassCode": num(row["class_code"]), "Graphic": num(row["picture_code"]),
        "ItemUseClass": num(row["item_type_code"]), "ShowStats": num(row["show_stats_code"]),
        "Placement": num(row["placement_code"]), "MinDamage": num(row["min_damage"]),
        "MaxDamage": num(row["max_damage"]),
        "ArmorClass": num(row["max_armor"] if high else row["min_armor"]),
        "MaxDurability": num(row["durability"]), "CurrentDurability": num(row["durability"]),
        "ReqStrength": num(row["req_strength"]), "ReqMagic": num(row["req_magic"]),
        "ReqDexterity": num(row["req_dexterity"]), "OriginalItemGold": num(row["base_value"]),
        "IncToHit": 0, "IncDamage": 0, "IncArmor": 0, "PlusFireResistance": 0, "PlusLightningResistance": 0,
        "PlusMagicResistance": 0, "PlusStrength": 0, "PlusMagic": 0, "PlusDexterity": 0, "PlusVitality": 0,
        "DeflectionAbsorption": 0, "AddDamage": 0, "AddToSpellLevel": 0, "AddToHP": 0, "AddToMana": 0,
        "LightRadius": 0, "ExtraAbilities": 0, "MinFireDamage": 0, "MaxFireDamage": 0,
        "MinLightningDamage": 0, "MaxLightningDamage": 0, "Unknown2": 0, "Spell": num(row["spell"]),
        "CurrentCharges": 0, "MaxCharges": 0,
    }


class Written(dict):
    """The record's fields, remembering which of them a power wrote."""

    def __init__(self, fields):
        super().__init__(fields)
        self.written = []

    def __setitem__(self, key, value):
        if key not in self.written:
            self.written.append(key)
        super().__setitem__(key, value)


def listed(fields, keys):
    return " ".join(f"{k}={fields[k]}" for k in keys)


def main():
    facts, spells_path = sys.argv[1], sys.argv[2]
    bases = read(f"{facts}/base_items.tsv")
    affixes = read(f"{facts}/affixes.tsv")
    uniques = read(f"{facts}/uniques.tsv")
    spells = read(spells_path)[:CLASSIC_SPELLS]
    by_name = {}
    for r in bases:
        if r["drop"] != "never":
            by_name.setdefault(r["game_name"], r)
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    out.writerow(["what", "number", "name", "roll", "base", "spell", "level", "expected"])

    # Base items the game drops or sells, but gold and what takes a spell: plain, as made.
    for row in bases:
        kind = row["kind"]
        # Rings and amulets always come with powers: their rows are those of the affixes.
        if row["drop"] == "never" or kind in ("gold", "none", "book", "ring", "amulet") or "staff" in kind:
            continue
        for high in (False, True):
            f = base_fields(row, high)
            keep = ["ClassCode", "Graphic", "ItemUseClass", "ShowStats", "Placement", "MinDamage", "MaxDamage",
                    "ArmorClass", "MaxDurability", "CurrentDurability", "ReqStrength", "ReqMagic", "ReqDexterity",
                    "OriginalItemGold"]
            out.writerow(["base", row["class_code"], row["game_name"], "high" if high else "low", row["class_code"], 0,
                          max(1, num(row["quality_level"])), listed(f, keep)])

    # Each affix on a base of the first class it goes on, at the affix's own level.
    carriers = {"weapon": "Dagger", "armor": "Cape", "shield": "Buckler", "jewelry": "Ring", "bow": "Short Bow",
                "staff": "Short Staff"}
    for a in affixes:
        if a["v109"] != "yes":
            continue
        allowed = a["allowed_on"].split(",")
        effect = a["effect"]
        spell = 1 if effect == "charges_multiply" else 0  # the charge prefixes go on staves with a spell
        order = ["staff"] if spell else [c for c in ("weapon", "armor", "shield", "jewelry", "bow", "staff")
                                          if c in allowed]
        lo, hi = num(a["min_value"]), num(a["max_value"])
        base, level = None, None
        for on in order:
            base = by_name[carriers[on]]
            level = affix_level(num(a["min_level"]), num(base["quality_level"]))
            if level:
                break
        # A staff's own prefix above the drops' levels comes only from Adria's shelf (her staves
        # take powers of twice her level), which is no source the maker offers.
        if order == ["staff"] and num(a["min_level"]) > 34:
            continue
        for high in (False, True):
            f = Written(base_fields(base, high))
            if spell:
                firebolt = spells[0]
                f["Spell"] = 1
                f["CurrentCharges"] = f["MaxCharges"] = num(firebolt["staffMax" if high else "staffMin"])
            f.written = []
            v = hi if high else lo
            w = 0
            if effect in TO_HIT_BANDS:
                band = TO_HIT_BANDS[effect][lo]
                w = band[1] if high else band[0]
            apply(f, effect, lo, hi, v, w)
            # The price: the affix's share at its value, with its multiplier on the base's value.
            mult = num(a["value_multiplier"])
            share = num(a["max_price"] if high and hi > lo else a["min_price"])
            value = f["OriginalItemGold"]
            price = share + mult * value if mult > 0 else share + trunc_div(value, mult) if mult < 0 else share
            # A staff's price takes in its charges: left out where the prefix multiplies them.
            if not spell:
                f["FinalItemGold"] = max(price, 1)
            out.writerow([a["kind"], a["table_index"], a["name"], "high" if high else "low", base["class_code"],
                          spell, level, listed(f, f.written)])

    # Each unique on its base, every power at its least or its most.
    for u in uniques:
        # Its base item, or where the facts name none, the first candidate the game drops.
        code = u["base_class_code"]
        if not code:
            candidates = [r for r in bases if r["class_code"] in u["candidate_class_codes"].split(",")]
            code = next((r for r in candidates if r["drop"] != "never"), candidates[0])["class_code"]
        base = next(r for r in bases if r["class_code"] == code)
        # The quest's own uniques are made by their quests on bases the game never drops.
        if base["drop"] == "never":
            continue
        level = max(1, num(u["min_level"]), num(base["quality_level"]))
        for high in (False, True):
            f = Written(base_fields(base, high))
            for i in range(1, 7):
                effect = u[f"effect{i}"]
                if not effect:
                    continue
                lo, hi = num(u[f"min{i}"]), num(u[f"max{i}"])
                v = lo if effect in UNROLLED else (hi if high else lo)
                apply(f, effect, lo, hi, v)
            f["FinalItemGold"] = num(u["value"])
            f["UniqueItemWindow"] = num(u["unique_code"])
            out.writerow(["unique", u["unique_code"], u["game_name"], "high" if high else "low", code, 0,
                          level, listed(f, f.written)])

    # Books and staves of each spell the game puts on them.
    book = next(r for r in bases if r["kind"] == "book" and r["drop"] != "never")["class_code"]
    staff = by_name["Short Staff"]["class_code"]
    for number, s in enumerate(spells, start=1):
        # The game has no books of Nova or Apocalypse (the later expansion added them).
        if num(s["bookLevel"], -1) > 0 and s["name"] not in ("Nova", "Apocalypse"):
            level = 2 * num(s["bookLevel"])
            out.writerow(["book", number, s["name"], "low", book, number, level,
                          f"Spell={number} ReqMagic={num(s['minIntelligence'])} "
                          f"OriginalItemGold={num(s['bookCost10']) * 10}"])
        if num(s["staffLevel"], -1) > 0:
            level = 2 * num(s["staffLevel"])
            for high in (False, True):
                charges = num(s["staffMax" if high else "staffMin"])
                out.writerow(["staff", number, s["name"], "high" if high else "low", staff, number, level,
                              f"Spell={number} CurrentCharges={charges} MaxCharges={charges} "
                              f"ReqMagic={num(s['minIntelligence'])}"])


if __name__ == "__main__":
    main()
