// Help texts. Line breaks are part of the texts: the windows show them as fixed lines.
#include "ui/help_texts.h"

#include <QCoreApplication>

namespace qm {

// Keeps the English wording of the Help windows and the About message and turns it into the user's
// language on request. QT_TRANSLATE_NOOP only marks a text for the translation tools; nothing is
// translated when the constants are set up. The functions at the end do the lookup at the moment
// of the call, through Translated, so they follow the translation installed by then. The Hex Info
// text is joined from a translated preface and a declaration that stays the same in every
// language. The context "Help" has to be identical in the markers and in the lookup, or no
// translation is found.
const std::string_view kVornItemsHelpText = QT_TRANSLATE_NOOP("Help", R"(EXPLANATION OF WHAT IS AND HOW WORKS
------------------------------------
(If you only want to get going, jump to "How to use it" below and come back later.)

Every item you change with an editor is put back the way the game expects it as soon
as a game ends, or as soon as the item passes to another player. So no changed item
survives for long: the game rebuilds it from its generator seed and codes.

There is one exception. The only items that can carry information of their own are
the ears. An ear keeps the name of the player it came from:
a name of 16 characters, plus a player level (0 to 63).
Nothing else of it is kept.

The Vorn-Items are ears that keep coded information in that player name. When a game
ends, or when somebody hands one over, it turns back into an ordinary ear, but the
code in its name stays. The companion program reads the code and turns the ear back
into the real item inside the game.


HOW TO USE IT
-------------
1. You need the trainer. Everything below works through it.
2. Connect the companion program as an add-on of the trainer (a shift-click on an
   add-on button lets you choose the program for it).
3. Connect this editor as an add-on of the trainer too, and make your Vorn-Items with
   the Vorn-Items menu. Save the character.
4. When you start a game, press the companion's add-on button. It shows a menu of
   three buttons; "Intro" (or identify) turns the hidden items into the real items.
5. Items that do something (making all the weapons of the character indestructible,
   raising the level of the spells...) work like this: wear the ring or amulet, start
   the companion program again and press its button for applying used items.

Remember: to anybody who gets one, a Vorn-Item looks like a plain ear. Without the
companion program nobody can see or use what it carries.

AND, OF COURSE: IT'S ONLY A GAME!!!!

Good luck and be happy!
;-)
)");

// The raw literal ends at the first closing parenthesis that is directly followed by a double
// quote, so the text must not contain that pair. Of the two parentheses at its start, the first
// belongs to the literal and the second is the first character the user sees. Spaces and line
// breaks are kept as typed, which holds the rows of dashes under their headings and the lists at
// their indent.
const std::string_view kHelpText = QT_TRANSLATE_NOOP(
    "Help", R"((Item pictures need the picture library Pxbmp.dll, copied into the folder of this
editor. It comes with the companion program's package.)
(No item pictures: choose the game's folder with View, Game Data Folder... The editor then
reads them from the game's own archive, DIABDAT.MPQ.)
(NOTE: It's boring, but perhaps you should read it fully :-)

What the heck is this thing?
----------------------------
An item editor. You use it as an add-on of the trainer: the trainer saves the character
to a file, this editor changes its items, and the trainer loads the character again.

Yes, but what can I do with it?
-------------------------------
Two type of items:
   *Permanent
   *Non-Permanent

NON-Permanent Items
-------------------
These are the most powerful ones, and you lose them when the game ends or when you give
them to another player. Save the character before you end the game, and load it again
right after you enter the next one. You can keep items in item files of their own (File,
Save Item) and send them to other players.

Permanent Items
---------------
These survive the end of a game and can be given to other players. Leave the game and
enter it again to see them as the game sees them. The kinds:
   - plain items;
   - magic items: try "Maximize Item" on them;
   - combination items: unique items turned into another kind of item with the
     combination maker (Permanents, Make Combo Item). Items marked "**" take the shape
     of the new kind, the others keep the look of the unique item;
   - ears: made with the ear maker (Permanents, Make Ear).

Durability
----------
Used to make an item indestructible. It's permanent always (0-255).

Charges
-------
Of any staff. Is permanent (0-255, greater values are non-permanent).

Maximize Item
-------------
Some magic items can change their class within a general class: bows; staves; shields;
helms and body armour; swords, maces and axes. It works when the first control code is
0 or odd. Only a new game shows whether it took.

Crashing and Trashing your char, and recovering from it
-------------------------------------------------------
Experiment on a character you can throw away. Items made without the combination
dialog can crash the game. If the list of characters gets damaged, delete the newest
hidden character file of the game in the Windows folder and the game builds the list
again. Keep copies of your characters.

Help me
-------
If you know what the entries marked "????" do, tell the Quillmarrow developers.

Why do I write so wrong?
------------------------
English is not the first language of everybody who worked on this. Sorry for that.

Who, Me?
--------
The Quillmarrow developers: people who like the game, its items, and taking things
apart to see how they work.

Distribution
------------
Quillmarrow is free software under the MIT licence: you may use, copy, change and
pass it on, also for money, as long as the licence text goes with it. It comes with no
warranty of any kind. See the LICENSE file.

Warning
This program changes the character files that you save with it. You use it at your
own risk.

Last words
----------
   :-)
   ;-)
   :-)
   ;-)
Good luck and be happy!
;-)
)"
);

// Ends without a line break, unlike the two long help texts, because HexInfoText adds the breaks
// between this preface and the declaration. A break added here, or at the end of a translation,
// would widen that gap by one more line. The opening words "Below is the declaration" also depend
// on HexInfoText putting the declaration after the preface.
const std::string_view kHexInfoPreface =
    QT_TRANSLATE_NOOP("Help", R"(Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game's files.)");

// The declaration is code: its names and comments are the same in every language.
const std::string_view kItemRecordDeclaration = R"(type
  TItemName = array[0..63] of char;

  Titem = packed record
    ItemGeneratorSeed        : longword;      //OK
    ControlCode              : word;          //OK
    Some21                   : byte;          //Undefined
    Some22                   : byte;          //Undefined
    ItemUseClass             : byte;          //The last 8 bits of the check list:
                                              //  01=Sword  01+02=Bow  02=Axe
                                              //  04=Club/Mace  01+02+04=Helm
                                              //  02+08=Staff  01+08=Plate
                                              //  01+04=Shield  04+08=Ring
                                              //  01+04+08=Amulet
                                              //Trick: a sword with the bow bits and a
                                              //shield with the amulet bits make the
                                              //warrior fire arrows from the sword.
    Some24                   : byte;          //Undefined
    Some3                    : array[0..10] of longint; //Undefined
    Some4                    : word;          //Undefined
    Identified               : longint;       //OK (1 identified, 0 not)
    Format                   : byte;          //OK (0 normal, 1 magic, 2 unique)
    OriginalItemName         : TItemName;     //OK
    FinalItemName            : TItemName;     //OK
    Emplazamiento            : byte;          //OK (where it is worn)
    ShowStats                : byte;          //OK
    Nothing1                 : byte;          //MUST BE 0
    DisplayGraphic           : longint;       //OK
    UnidentifiedGold         : longint;       //OK
    IdentifiedGold           : longint;       //OK
    MinimumDamage            : longint;       //OK
    MaximumDamage            : longint;       //OK
    ArmorClass               : longint;       //OK
    CombatTransferAbility    : byte;          //These four bytes are the
    MagicTransferAbility     : byte;          //first 32 bits of the
    CombatTransferAbility2   : byte;          //check list
    AdditionalDamage         : byte;          //
    MagicalItem              : longint;       //Must be 23 for a weapon's spell to work:
                                              //  $02 PFullHealing
                                              //  $03 PHealing
                                              //  $06 PMana
                                              //  $07 PFullMana
                                              //  $0A 10 EStrenght
                                              //  $0B 11 EMagic
                                              //  $0C 12 EDexterity
                                              //  $0D 13 EVitality
                                              //  $12 18 PRejuvenation
                                              //  $13 19 PFullRejuvenation
                                              //  $15 21 SApocalypse/Nova
                                              //         SHealing, SIdentify, SInfravision,
                                              //         SNova, SPhasing, STeleport,
                                              //         STownPortal
                                              //  $16 22 SChainLighting
                                              //         SFireBall, SFireWall, SFlash,
                                              //         SGolem, SGuardian, SInferno,
                                              //         SLightning, SResurrect,
                                              //         SStoneCurse
                                              //  $17 23 Staff
                                              //  $18 24 Book
                                              //  $19 25 Ring
                                              //  $1A 26 Amulet
                                              //  $1B 27 Item Único
                                              //      42 Map of the Stars
                                              //      43 Oreja
                                              //  $2C 44 ESpectral
                                              //  (P potion, S scroll, E elixir)
    Spells                   : longint;       //OK
    CurrentCharges           : longint;       //OK
    MaxCharges               : longint;       //OK
    CurrentDurability        : longint;       //OK
    MaxDurability            : longint;       //OK
    DamageBonusIncrementPercent : longint;    //OK
    ToHitBonus               : longint;       //OK
    ArmorBonus               : longint;       //OK
    PlusToStrength           : longint;       //OK
    PlusToMagic              : longint;       //OK
    PlusToDexterity          : longint;       //OK
    PlusToVitality           : longint;       //OK
    PlusToFireResistance     : longint;       //OK
    PlusToLightningResistance: longint;       //OK
    PlusToMagicResistance    : longint;       //OK
    AddToMana                : longint;       //Points multiplied by 64
    AddToHP                  : longint;       //Points multiplied by 64
    AddToDamage              : longint;       //OK
    DeflectionAbsorptionItem : longint;       //-1 to -6 lowers the damage taken,
                                              //+4 adds to it
    LightRadius              : longint;       //In steps of 10%
    AddToSpellLevel          : longint;       //Counts modulo 256: "+10" and "+266"
                                              //are the same
    UniqueItemWindow         : longint;       //The window the game shows at the
                                              //left for a unique item
    MinFireDamage            : longint;       //OK
    MaxFireDamage            : longint;       //OK
    MinLightningDamage       : longint;       //OK
    MaxLightningDamage       : longint;       //OK
    Unknown2                 : word;          //Undefined
    Prefix                   : byte;          //OK
    Sufix                    : byte;          //OK
    Unknown3                 : array[0..19] of byte;  //Undefined
    RequiredStrength         : word;          //OK
    RequiredMagic            : word;          //OK
    RequiredDexterity        : word;          //OK
    Unknown4                 : word;          //Undefined
    ClassCode                : word;          //OK
    Hueco                    : array[0..5] of byte;   //Undefined
  end;
)";

// The adjacent literals are joined by the compiler into one string, so the whole message is a
// single entry for the translators. A line that holds only "\r" follows a line that already ends
// in one, and the two together make the empty line between paragraphs. The last two lines are
// parted by a single "\r" and so belong to one paragraph. Translated does not turn the carriage
// returns into newlines, so whoever shows the message gets them as they are.
const std::string_view kAboutText = QT_TRANSLATE_NOOP(
    "Help", "Quillmarrow Full Item Editor: the item editor for the trainer's character files.\r"
            "\r"
            "Build 5, by the Quillmarrow developers, under the MIT licence.\r"
            "\r"
            "Use at your own risk.\r"
            "\r"
            "With this editor you can make any item that can be done\r"
            "\r"
            "If you have good info about the Items,\r"
            "please share it with the Quillmarrow developers."
);

namespace {
// Hands on only the start of the view, not its length, because translate takes a zero-terminated
// string. That works for the constants above since each view covers a whole string literal, and
// the literal's closing zero stands right behind the view's last character. A view of part of a
// text would not do: translate would read past the view's end up to the next zero, and the lookup
// would use the longer text.
QString Translated(std::string_view text) {
    // The complete English text is the key of the lookup. Changing one letter, space or line break
    // in a constant therefore leaves its existing translations without a match until they are
    // updated too. With no match translate gives back the English text itself, so a window shows
    // English and never stays empty for want of a translation.
    return QCoreApplication::translate("Help", text.data());
}
} // namespace

// Looks the text up anew at each call and keeps no copy. A window that is already open holds the
// string it was given and does not follow a later change of language.
QString VornItemsHelpText() {
    return Translated(kVornItemsHelpText);
}
// The text comes back with its own line breaks and a final newline. A translation has to bring
// breaks of its own, because nothing here wraps or joins lines.
QString HelpText() {
    return Translated(kHelpText);
}
// Joins two parts that are treated differently. The preface goes through the translation, while
// the declaration is converted directly, since its names and comments are meant to read the same
// everywhere. Looking the declaration up as well would be pointless: it carries no
// QT_TRANSLATE_NOOP marker, so the translation tools would not collect it.
QString HexInfoText() {
    // The first of the two newlines ends the preface's last line and the second makes the empty
    // line. The declaration is decoded as UTF-8 because its comments hold a letter outside ASCII,
    // in "Único"; here the length is passed along, so this conversion does not depend on a closing
    // zero.
    return Translated(kHexInfoPreface) + QStringLiteral("\n\n") +
           QString::fromUtf8(
               kItemRecordDeclaration.data(), static_cast<qsizetype>(kItemRecordDeclaration.size())
           );
}
// Unlike the other texts this one has lone carriage returns for line breaks, and they are still in
// the returned string. Code that splits the message into lines or paragraphs has to look for "\r",
// not "\n".
QString AboutText() {
    return Translated(kAboutText);
}

} // namespace qm
