// The three code tables behind the panel's lists: unique items (0..89), class codes (0..156)
// and graphic codes (0..167). Each is one constant array indexed by code.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Names as the panel lists them; a trailing " **" marks a unique item whose combination items
// take the picture of the resulting kind.
inline constexpr std::array<std::string_view, 90> kUniqueItemNames = {
    "BUTCHER'S CLEAVER",      // 0
    "UNDEAD CROWN",            // 1
    "EMPYREAN BAND",           // 2
    "OPTIC AMULET",            // 3
    "RING OF TRUTH",           // 4
    "HARLEQUINS CREST",        // 5
    "VEIL OF STEEL **",        // 6
    "ARKAINE'S VALOR **",     // 7
    "GRISWOLD'S EDGE **",     // 8
    "LIGHTFORGE **",           // 9
    "RIFT BOW **",             // 10
    "NEEDLER",                 // 11
    "CELESTIAL BOW",           // 12
    "DEADLY HUNTER",           // 13
    "BOW OF DEAD",             // 14
    "BLACKOAK **",             // 15
    "FLAMEDART **",            // 16
    "FLESHSTINGER **",         // 17
    "WINDFORCE",               // 18
    "EAGLEHORN",               // 19
    "GONNAGAL'S DIRK",        // 20
    "THE DEFENDER **",         // 21
    "GRYPHON'S CLAW",         // 22
    "BLACK RAZOR",             // 23
    "GIBBOUS MOON **",         // 24
    "ICESHANK **",             // 25
    "EXECUTIONER'S BLADE **", // 26
    "BONESAW **",              // 27
    "SHADOWHAWK **",           // 28
    "WIZARDSPIKE",             // 29
    "LIGHTSABER **",           // 30
    "FALCON'S TALON",         // 31
    "INFERNO **",              // 32
    "DOOMBRINGER **",          // 33
    "GRIZZLY",                 // 34
    "GRANDFATHER",             // 35
    "MANGLER",                 // 36
    "SHARPBEAK",               // 37
    "BLOODSLAYER",             // 38
    "CELESTIAL AXE **",        // 39
    "WICKED AXE",              // 40
    "STONECLEAVER",            // 41
    "AGUINARA'S HATCHET **",  // 42
    "HELLSLAYER **",           // 43
    "MESSERSCHMIDT'S REAVER", // 44
    "CRACKRUST **",            // 45
    "HAMMER OF JHOLM **",      // 46
    "CIVERB'S CUDGEL **",     // 47
    "THE CELESTIAL STAR",      // 48
    "BARANAR'S STAR **",      // 49
    "GNARLED ROOT **",         // 50
    "CRANIUM BASHER",          // 51
    "SCHAEFER'S HAMMER",      // 52
    "DREAMFLANGE **",          // 53
    "STAFF OF SHADOWS **",     // 54
    "IMMOLATOR **",            // 55
    "STORM SPIRE **",          // 56
    "GLEAMSONG **",            // 57
    "THUNDERCALL **",          // 58
    "THE PROTECTOR",           // 59
    "NAJ'S PUZZLER **",        // 60
    "MINDCRY **",              // 61
    "ROD OF ONAN **",          // 62
    "HELM OF SPRITS",          // 63
    "THINKING CAP",            // 64
    "OVERLORD'S HELM",         // 65
    "FOOL'S CREST",            // 66
    "GOTTERDAMMERUNG",         // 67
    "ROYAL CIRCLET",           // 68
    "TORN FLESH OF SOULS",     // 69
    "GLADIATOR'S BANE **",     // 70
    "RAINBOW CLOAK",           // 71
    "LEATHER OF AUT **",       // 72
    "WISDOM'S WRAP",           // 73
    "SPARKLING MAIL **",       // 74
    "SCAVENGER CARAPACE **",   // 75
    "NIGHTSCAPE",              // 76
    "NAJ'S LIGHT PLATE",       // 77
    "DEMONSPIKE COAT **",      // 78
    "THE DEFLECTOR",           // 79
    "SPLIT SKULL SHIELD",      // 80
    "DRAGON'S BREACH",         // 81
    "BLACKOAK SHIELD",         // 82
    "HOLY DEFENDER",           // 83
    "STORMSHIELD",             // 84
    "BRAMBLE",                 // 85
    "RING OF REGHA",           // 86
    "THE BLEEDER",             // 87
    "CONSTRICTING RING",       // 88
    "RING OF ENGAGEMENT",      // 89
};

// The index of a name is its class code, so the order is fixed: a line inserted or removed shifts
// the later codes. kUpgrades in upgrade.cpp refers to these entries by plain numbers, such as 48
// to 53 for the helms with 53, the Great Helm, as their top item, and would silently point at
// other items after a shift. The entries at 35 to 47 and 156 have to stay for the same reason.
// Names repeat, as Short Sword does at 1 and 114, so a name alone cannot be turned back into a
// code.
inline constexpr std::array<std::string_view, 157> kClassCodeNames = {
    "Gold",                                    // 0
    "Short Sword",                             // 1
    "Buckler",                                 // 2
    "Club",                                    // 3
    "Short Bow",                               // 4
    "Staff of Healing",                        // 5
    "Cleaver (2-HANDED WEAPON/STABLE)",        // 6
    "The Undead Crown",                        // 7
    "EMPYREAN BAND (RING/STABLE)",             // 8
    "Magic Rock",                              // 9
    "OPTIC AMULET (AMULET/STABLE)",            // 10
    "Ring of Truth (RING/STABLE)",             // 11
    "Tavern Sign",                             // 12
    "Harlequin Crest (HELM/STABLE)",           // 13
    "Veil of Steel (18 AC HELM/STABLE)",       // 14
    "Golden Elixir",                           // 15
    "Anvil of Fury",                           // 16
    "Black Mushroom",                          // 17
    "Brain",                                   // 18
    "Fungal Tome",                             // 19
    "Spectral Elixir",                         // 20
    "Blood Stone",                             // 21
    "Map of the Stars",                        // 22
    "Ear of player (EAR/STABLE)",              // 23
    "Potion of Healing",                       // 24
    "Potion of Mana",                          // 25
    "Scroll of (Identify?)",                   // 26
    "Scroll of (Town Portal?)",                // 27
    "Arkaine's Valor (ARMOR/STABLE)",          // 28
    "Potion of Full Healing",                  // 29
    "Potion of Full Mana",                     // 30
    "Griswold's Edge (SWORD 4-12 DMG/STABLE)", // 31
    "Lightforge (MACE 1-8 DMG/STABLE)",        // 32
    "Staff of Lazarus",                        // 33
    "Scroll of (Resurrect?)",                  // 34
    "CRASH!!!!!!!!!",                          // 35
    "CRASH!!!!!!!!!",                          // 36
    "CRASH!!!!!!!!!",                          // 37
    "CRASH!!!!!!!!!",                          // 38
    "CRASH!!!!!!!!!",                          // 39
    "CRASH!!!!!!!!!",                          // 40
    "CRASH!!!!!!!!!",                          // 41
    "CRASH!!!!!!!!!",                          // 42
    "CRASH!!!!!!!!!",                          // 43
    "CRASH!!!!!!!!!",                          // 44
    "CRASH!!!!!!!!!",                          // 45
    "CRASH!!!!!!!!!",                          // 46
    "CRASH!!!!!!!!!",                          // 47
    "Cap",                                     // 48
    "Skull Cap",                               // 49
    "Helm",                                    // 50
    "Full Helm",                               // 51
    "Crown",                                   // 52
    "Great Helm",                              // 53
    "Cape",                                    // 54
    "Rags",                                    // 55
    "Cloak",                                   // 56
    "Robe",                                    // 57
    "Quilted Armor",                           // 58
    "Leather Armor",                           // 59
    "Hard Leather Armor",                      // 60
    "Studded Leather Armor",                   // 61
    "Ring Mail",                               // 62
    "Chain Mail",                              // 63
    "Scale Mail",                              // 64
    "Breast Plate",                            // 65
    "Splint Mail",                             // 66
    "Plate Mail",                              // 67
    "Field Plate",                             // 68
    "Gothic Plate",                            // 69
    "Full Plate Mail",                         // 70
    "Buckler",                                 // 71
    "Small Shield",                            // 72
    "Large Shield",                            // 73
    "Kite Shield",                             // 74
    "Tower Shield",                            // 75
    "Gothic Shield",                           // 76
    "Potion of Healing",                       // 77
    "Potion of Full Healing",                  // 78
    "Potion of Mana",                          // 79
    "Potion of Full Mana",                     // 80
    "Potion of Rejuvenation",                  // 81
    "Potion of Full Rejuvenation",             // 82
    "Elixir of Strength",                      // 83
    "Elixir of Magic",                         // 84
    "Elixir of Dexterity",                     // 85
    "Elixir of Vitality",                      // 86
    "Scroll of (Healing?)",                    // 87
    "Scroll of (Lightning?)",                  // 88
    "Scroll of (Identify?)",                   // 89
    "Scroll of (Resurrect?)",                  // 90
    "Scroll of (Fire Wall?)",                  // 91
    "Scroll of (Inferno?)",                    // 92
    "Scroll of (Town Portal?)",                // 93
    "Scroll of (Flash?)",                      // 94
    "Scroll of (Infravision?)",                // 95
    "Scroll of (Phasing?)",                    // 96
    "Scroll of (Mana Shield?)",                // 97
    "Scroll of (Flame Wave?)",                 // 98
    "Scroll of (Fireball?)",                   // 99
    "Scroll of (Stone Curse?)",                // 100
    "Scroll of (Chain Lightning?)",            // 101
    "Scroll of (Guardian?)",                   // 102
    "Non Item",                                // 103
    "Scroll of (Nova?)",                       // 104
    "Scroll of (Golem?)",                      // 105
    "Scroll of (None?)",                       // 106
    "Scroll of (Teleport?)",                   // 107
    "Scroll of (Apocalypse?)",                 // 108
    "Magic Book.",                             // 109
    "Magic Book.",                             // 110
    "Magic Book.",                             // 111
    "Magic Book.",                             // 112
    "Dagger",                                  // 113
    "Short Sword",                             // 114
    "Falchion",                                // 115
    "Scimitar",                                // 116
    "Claymore",                                // 117
    "Blade",                                   // 118
    "Sabre",                                   // 119
    "Long Sword",                              // 120
    "Broad Sword",                             // 121
    "Bastard Sword",                           // 122
    "Two-Handed Sword",                        // 123
    "Great Sword",                             // 124
    "Small Axe",                               // 125
    "Axe",                                     // 126
    "Large Axe",                               // 127
    "Broad Axe",                               // 128
    "Battle Axe",                              // 129
    "Great Axe",                               // 130
    "Mace",                                    // 131
    "Morning Star",                            // 132
    "War Hammer",                              // 133
    "Spiked Club",                             // 134
    "Club",                                    // 135
    "Flail",                                   // 136
    "Maul",                                    // 137
    "Short Bow",                               // 138
    "Hunter's Bow",                            // 139
    "Long Bow",                                // 140
    "Composite Bow",                           // 141
    "Short Battle Bow",                        // 142
    "Long Battle Bow",                         // 143
    "Short War Bow",                           // 144
    "Long War Bow",                            // 145
    "Short Staff",                             // 146
    "Long Staff",                              // 147
    "Composite Staff",                         // 148
    "Quarter Staff",                           // 149
    "War Staff",                               // 150
    "Ring",                                    // 151
    "Ring",                                    // 152
    "Ring",                                    // 153
    "Amulet",                                  // 154
    "Amulet",                                  // 155
    "CRASH FROM HERE !!!!",                    // 156
};

// Indexed by graphic code, a numbering separate from the class codes: Cap is class code 48 but
// graphic 91, so never use one code to index the other table. The relation is not one to one
// either. Class codes 2 and 71 are both called Buckler while graphic 83 is the one entry of that
// name here, and graphic 119 names both the Long Battle Bow and the Long War Bow. CodedList copies
// the text as it stands, so the slashes and closing full stops appear in the panel's list. As with
// the other tables, keep the order when editing.
inline constexpr std::array<std::string_view, 168> kGraphicNames = {
    "Potion of Full Mana",                        // 0
    "White Scroll",                               // 1
    "Brown Scroll",                               // 2
    "Blue Scroll",                                // 3
    "Small Gold Pile",                            // 4
    "Medium Gold Pile",                           // 5
    "Large Gold Pile",                            // 6
    "Thick Gold Ring.",                           // 7
    "Big Ruby Ring.",                             // 8
    "Thorny Ring",                                // 9
    "Ring of Truth",                              // 10
    "Skull Ring.",                                // 11
    "Ring",                                       // 12
    "Ebony Gold Ring.",                           // 13
    "Constricting Ring",                          // 14
    "Spectral Elixir",                            // 15
    "Rainbow Elixir.",                            // 16
    "Golden Elixir",                              // 17
    "Empyrean Band",                              // 18
    "Player Ear w/ Steel Earring",                // 19
    "Player Ear w/o Earring",                     // 20
    "Player Ear w/ Gold Earring",                 // 21
    "Hellraiser Orb.",                            // 22
    "Hellraiser Box.",                            // 23
    "Hellraiser Pyramid.",                        // 24
    "Blood Stone",                                // 25
    "Red Ruby Sphere.",                           // 26
    "Blue Sapphire Cube.",                        // 27
    "Orange Jewel Pyramid.",                      // 28
    "Thin Black Vial.",                           // 29
    "Large Black Vial.",                          // 30
    "Elixir of Vitality",                         // 31
    "Potion of Healing",                          // 32
    "Potion of Full Rejuvenation",                // 33
    "Elixir of Magic",                            // 34
    "Potion of Full Healing",                     // 35
    "Elixir of Dexterity",                        // 36
    "Potion of Rejuvenation",                     // 37
    "Elixir of Strength",                         // 38
    "Potion of Mana",                             // 39
    "Brain",                                      // 40
    "Drake's Claw.",                              // 41
    "Drake's Tooth.",                             // 42
    "Brush.",                                     // 43
    "Optic Amulet",                               // 44
    "Standard Amulet.",                           // 45
    "Black Eye Amulet.",                          // 46
    "Bug Brooch.",                                // 47
    "Ankh Amulet.",                               // 48
    "Pouch.",                                     // 49
    "Bastard Dagger.",                            // 50
    "Dagger",                                     // 51
    "A Bottle of Brew.",                          // 52
    "Jagged Dagger.",                             // 53
    "Black Handle Dagger.",                       // 54
    "Snap Blade.",                                // 55
    "Blade",                                      // 56
    "Bastard Sword",                              // 57
    "Jagged Sword",                               // 58
    "Mace/Lightforge",                            // 59
    "Long Sword",                                 // 60
    "Broad Sword/Griswold's Edge",                // 61
    "Falchion",                                   // 62
    "Morning Star",                               // 63
    "Short Sword",                                // 64
    "Claymore",                                   // 65
    "Club",                                       // 66
    "Sabre",                                      // 67
    "Legion Sword.",                              // 68
    "Bone Club.",                                 // 69
    "Spiked Club",                                // 70
    "A Board With A Nail.",                       // 71
    "Scimitar",                                   // 72
    "Blood Angel Sword.",                         // 73
    "Pain Sword.",                                // 74
    "Full Helm",                                  // 75
    "Magic Rock",                                 // 76
    "Spiked Crown.",                              // 77
    "The Undead Crown",                           // 78
    "Leorics Helm.",                              // 79
    "Jester Cap.",                                // 80
    "Harlequin Crest",                            // 81
    "Helm",                                       // 82
    "Buckler",                                    // 83
    "Horned Helm.",                               // 84
    "Veil of Steel",                              // 85
    "Black Magic Book.",                          // 86
    "Red Magic Book.",                            // 87
    "Blue Magic Book.",                           // 88
    "Black Mushroom",                             // 89
    "Skull Cap",                                  // 90
    "Cap",                                        // 91
    "Mined Gold.",                                // 92
    "Thinking Cap",                               // 93
    "Red Tunic.",                                 // 94
    "Crown",                                      // 95
    "Map of the Stars",                           // 96
    "Fungal Tome",                                // 97
    "Great Helm",                                 // 98
    "Samurai Helm.",                              // 99
    "Great Shield of Lightning.",                 // 100
    "Battle Axe",                                 // 101
    "Hunter's Bow/Long Bow",                      // 102
    "Field Plate/Plate Mail",                     // 103
    "Hack Axe.",                                  // 104
    "Small Shield",                               // 105
    "Cleaver",                                    // 106
    "Studded Leather Armor",                      // 107
    "Bone Bow.",                                  // 108
    "Quarter Staff/Short Staff/Staff of Healing", // 109
    "Two-Handed Sword",                           // 110
    "Chain Mail",                                 // 111
    "Small Axe",                                  // 112
    "Kite Shield",                                // 113
    "Scale Mail",                                 // 114
    "Thick Shield.",                              // 115
    "Grinning Death Shield.",                     // 116
    "Devils Shield.",                             // 117
    "Short Bow",                                  // 118
    "Long Battle Bow/Long War Bow",               // 119
    "Fish Bow.",                                  // 120
    "War Hammer",                                 // 121
    "Maul",                                       // 122
    "Long Staff",                                 // 123
    "War Staff",                                  // 124
    "Shamans Staff.",                             // 125
    "Tavern Sign",                                // 126
    "Hard Leather Armor",                         // 127
    "Rags",                                       // 128
    "Quilted Armor",                              // 129
    "Three Ball Chain Whip.",                     // 130
    "Flail",                                      // 131
    "Tower Shield",                               // 132
    "Composite Bow",                              // 133
    "Great Sword",                                // 134
    "Leather Armor",                              // 135
    "Splint Mail",                                // 136
    "Robe",                                       // 137
    "Dark Mage Robes.",                           // 138
    "Leather Shirt.",                             // 139
    "Anvil of Fury",                              // 140
    "Broad Axe",                                  // 141
    "Large Axe",                                  // 142
    "Great Axe",                                  // 143
    "Axe",                                        // 144
    "Ancient Cleaver.",                           // 145
    "Lion Shield.",                               // 146
    "Large Shield",                               // 147
    "Gothic Shield",                              // 148
    "Cloak",                                      // 149
    "Cape",                                       // 150
    "Full Plate Mail",                            // 151
    "Gothic Plate",                               // 152
    "Breast Plate",                               // 153
    "Ring Mail",                                  // 154
    "Staff of Lazarus",                           // 155
    "Ripper Axe.",                                // 156
    "Arkaine's Valor",                            // 157
    "Crossbow.",                                  // 158
    "Horned Dragon Plate Armor.",                 // 159
    "Runed Cleaver.",                             // 160
    "Ivory Katana.",                              // 161
    "Spiked Baseball Bat.",                       // 162
    "Dwarves Double-Bladed Axe.",                 // 163
    "Windforce Bow",                              // 164
    "Short War Bow",                              // 165
    "Composite Staff",                            // 166
    "Short Battle Bow",                           // 167
};

// Codes run from 0 to one less than this count, so 89 is the last unique item; the list made from
// the table has one entry more. The count comes from the array's declared size, not from the
// number of names written in it. Changing the table's length therefore means changing the array's
// size argument and the assertion in code_tables.cpp together with the names. The cast to int lets
// the count be compared with signed codes without mixing signed and unsigned types.
inline constexpr int kUniqueItemCount = static_cast<int>(kUniqueItemNames.size());
// A class code c has a name when 0 <= c and c < 157. In the panel's list this number is itself a
// valid position, the last one, because the leading entry moves code 156 to position 157. Do not
// use a list position as an index into the table without first taking off one: position 157 would
// read past the end. The targets in kUpgrades all lie below this count, the highest being 150, the
// War Staff.
inline constexpr int kClassCodeCount = static_cast<int>(kClassCodeNames.size());
// Graphic codes are valid from 0 to 167. This is larger than the class code count, so a bound
// check has to use the count of its own table: 160 is a graphic code but no class code.
inline constexpr int kGraphicCount = static_cast<int>(kGraphicNames.size());

// "  7 The Undead Crown": the code right-aligned in three characters, a blank, the name.
std::string CodeEntryText(int code, std::string_view name);

// The panel's lists: position 0 stands for a code the table does not name,
// position code + 1 for the code's entry.
std::vector<std::string> UniqueItemListEntries(); // "Custom", then the names
// Position 0 has no class code behind it, which is why MaximizeRecipe returns early for an entry
// of 0 or less and takes off one before it asks for the upgrade. For example, position 49 is code
// 48, the Cap, and UpgradedClassCode(48) gives 53, the Great Helm, which stands at position 54.
// Each call builds a new vector of 158 strings that the caller owns, so keep the result rather
// than calling this once per lookup. The number in front tells apart entries that share a name,
// such as the three Rings at 151 to 153.
std::vector<std::string> ClassCodeListEntries();  // "UNKNOWN", then "  0 Gold" ...
// Builds 169 strings in a new vector that belongs to the caller. Position 92 shows code 91, the
// Cap, and position 168 shows code 167, the Short Battle Bow. When turning a chosen position into
// a code, handle 0 first: taking off one would give -1, which is no index into kGraphicNames. To
// add a graphic, append it at the end of the table, so that existing codes and positions keep
// their meaning.
std::vector<std::string> GraphicListEntries();    // "UNKNOWN", then "  0 Potion of Full Mana" ...

} // namespace qm
