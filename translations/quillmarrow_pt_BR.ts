<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Help</name>
    <message>
        <source>EXPLANATION OF WHAT IS AND HOW WORKS
------------------------------------
(If you only want to get going, jump to &quot;How to use it&quot; below and come back later.)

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
4. When you start a game, press the companion&apos;s add-on button. It shows a menu of
   three buttons; &quot;Intro&quot; (or identify) turns the hidden items into the real items.
5. Items that do something (making all the weapons of the character indestructible,
   raising the level of the spells...) work like this: wear the ring or amulet, start
   the companion program again and press its button for applying used items.

Remember: to anybody who gets one, a Vorn-Item looks like a plain ear. Without the
companion program nobody can see or use what it carries.

AND, OF COURSE: IT&apos;S ONLY A GAME!!!!

Good luck and be happy!
;-)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Item pictures need the picture library Pxbmp.dll, copied into the folder of this
editor. It comes with the companion program&apos;s package.)
(No item pictures: choose the game&apos;s folder with View, Game Data Folder... The editor then
reads them from the game&apos;s own archive, DIABDAT.MPQ.)
(NOTE: It&apos;s boring, but perhaps you should read it fully :-)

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
   - magic items: try &quot;Maximize Item&quot; on them;
   - combination items: unique items turned into another kind of item with the
     combination maker (Permanents, Make Combo Item). Items marked &quot;**&quot; take the shape
     of the new kind, the others keep the look of the unique item;
   - ears: made with the ear maker (Permanents, Make Ear).

Durability
----------
Used to make an item indestructible. It&apos;s permanent always (0-255).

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
If you know what the entries marked &quot;????&quot; do, tell the Quillmarrow developers.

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
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmarrow Full Item Editor: the item editor for the trainer&apos;s character files.<byte value="xd"/><byte value="xd"/>Build 5, by the Quillmarrow developers, under the MIT licence.<byte value="xd"/><byte value="xd"/>Use at your own risk.<byte value="xd"/><byte value="xd"/>With this editor you can make any item that can be done<byte value="xd"/><byte value="xd"/>If you have good info about the Items,<byte value="xd"/>please share it with the Quillmarrow developers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakerDialogs</name>
    <message>
        <source>Make It !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and e&amp;Xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy This Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Over This Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate This Item On Belt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate This Item On Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Belt (Only for me :-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Inventory (only for me :-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Quillmarrow Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &amp;Combo Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &amp;Ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &amp;Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maximize Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill Belt With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Item from the Game&apos;s Tables...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Character View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item &amp;Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Data Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;nguage (from the next start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn-Items info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex &amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About me :-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Helm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ar&amp;Mor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amulet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt &amp;8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;nventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Belt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Permanents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn-Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strength Elixirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dexterity Elixirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Magic Elixirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vitality Elixirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Rejuvenation Potions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full &amp;Healing Potions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Mana Potions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gold (5000 coins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard Ring or Amulet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet of Char Booster (&amp;Level Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet of &amp;Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to &amp;Warrior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to &amp;Rogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to &amp;Sorcerer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet of &amp;Maxed Base Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Learning Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pepin&apos;s Amulet Of...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Life Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Powerful Life Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ultimate Life Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet Of...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mana Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Powerful Mana Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ultimate Mana Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horadrim&apos;s Amulet Of...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Life+Mana Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Powerful Life+Mana Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ultimate Life+Mana Improving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet of Spell on Weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Griswold&apos;s Amulet of Total Item Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Total Staff Recharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Staff Super-Charge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 %2: the game allows %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: the game allows %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of the game&apos;s items: 0..155 but not 35..47</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affixes of level %1..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has level %2; an item of level %3 takes affixes from half its level (at most 25) up to its level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has level %2; Wirt&apos;s items of level %3 take affixes from their level (at most 25) up to twice it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monsters drop items up to level 34 (unique monsters&apos; level and 4), shops sell less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirt sells items of the character&apos;s level, which stops at 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 normal, 1 magic, 2 unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magic or unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spells the game puts on a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a spell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as a starting or quest item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value other than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items of level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an effect code of a prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an effect code of a suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a magic item carries a prefix or a suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affixes the game puts on a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no evil suffix after a good prefix, and no good after an evil one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class code %1 is an empty entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the base item list ends at 155</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s item pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game keeps this requirement in a signed byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s spell list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an ear is drawn by the player&apos;s class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game rebuilds the unique whose code the seed holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 marks starting equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unique list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unique %1 (code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unique %1 has level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rings and amulets always carry powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no staff of %1 is ever made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no book of %1 is ever made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every book teaches one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base item %1 (class code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 drops from item level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spell %1 needs spell level %2, half the item level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prefix %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suffix of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spell %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pile of gold holds at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte 332 holds the game&apos;s prefix effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte 333 holds the game&apos;s suffix effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the affix tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 appears on other kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34, so only Wirt sells it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prefix %1 and suffix of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (item level %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (item level %2 with %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the good-affixes bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unique-monster bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the monster-drop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unique bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Griswold&apos;s bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Griswold&apos;s premium bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirt&apos;s bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adria&apos;s bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pepin&apos;s bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pre-generated bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item wears down from its maximum durability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hit&apos;s damage is drawn from the minimum up to the maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a staff&apos;s charges are used up from its maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format holds the item&apos;s quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game reads bytes %1..%2 as one number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with bytes %2..%3 zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not hold a %2; it goes in: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the belt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item that goes in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes in: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2x%3 cells)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1x%2 cells the inventory grid gives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the other hand empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes both hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a quest item, which the game makes only through its quest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a starting item, which the game never drops or sells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game keeps the bonus in byte 304 and a flag of its own in byte 305</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes, not a character file of 21064</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item goes into the inventory at its first free place: give no slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds an item already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the inventory holds 40 records already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the inventory has no free place of %1x%2 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is in use by another program; it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold: %1 coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality code %1 (not one the game knows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durability: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (impossible: above its maximum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell code %1 (not a spell the game knows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, charges %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Str %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dex %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% chance to hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% armor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to dexterity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to vitality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resist fire: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resist lightning: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resist magic: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damage from enemies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% light radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to spell levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (outside the editor&apos;s %1..%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire damage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightning damage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (impossible: minimum above maximum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (impossible: negative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown power (ability bit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sees in the dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steals life at random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows of random speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fires burning arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds fire damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds lightning damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constantly loses life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knocks the target back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steals 3% mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steals 5% mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steals 3% life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steals 5% life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast hit recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster hit recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest hit recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fires lightning arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacker takes 1-3 damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loses all mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absorbs half of trap damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+200% damage to demons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All resistances are 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an item of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pile of gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a player&apos;s ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an ear carrying one of the editor&apos;s coded items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combination item on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal %1, item level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magic %1, item level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unique %1, item level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality %1 %2, item level %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only weapons and armor can be upgraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probably works :). Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perhaps don&apos;t works :(. Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This coded ear cannot be made: its %1 %2 has no code letter, so the item could not be read back.<byte value="xd"/>Choose other values. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>primary code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secondary code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class code %1 is not an item the game makes here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item level must lie in 1..63.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choices need an item level of at least %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A unique item carries only the spell its powers give it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source of the game makes such an item above level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game puts no such spell on a %1 of that level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 carries no spell of its own choosing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books are never magic or unique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A normal item has no affixes and no unique powers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A staff with a spell is a magic item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings and amulets always carry affixes or unique powers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A magic item has no unique powers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A magic item needs a prefix or a suffix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game never puts %1 on a %2 of that level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2 with %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A unique item has no affixes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the unique item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is never made on a %2 of that level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged or is not the game&apos;s archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not in the game&apos;s archive format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its sector size is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its tables are of an impossible size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its tables lie outside the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its hash table names files it does not hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: a file in it lies outside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: a file in it does not fit its stored size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: a file in it has a sector table that does not fit it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its item pictures do not unpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no item pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its town palette does not unpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no town palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds item pictures that do not decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: reading it stopped the picture reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: the picture reader gave no usable answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: the picture reader (quillmarrow-pictures) does not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid names it as the corner of %1 cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its picture takes %1x%2 cells; the grid gives it %3x%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells away from its corner say they hold it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, Object %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OLD GHOST item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(old ghost)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charges of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: chance to hit (%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Position in Inventory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Item Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Item Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Generator Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical Code (23=staff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show stats as for this Unique Item Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Hit%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+XX %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Dmg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligtng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+xx %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± to Received Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Req. Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+xx% Fire Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Req. Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+xx% Lightning Resist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Dexterity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Req. Dexterity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+xx% Magic Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Vitality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Spell Lvl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+xx% Light Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NonEquip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Handed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Handed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Armor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays Armor Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01-INFRAVISION *all the time*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02-Random LifeStealing (Undead Crown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 Random Speed Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 Burning:   Arrows of Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Extra Fire Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Extra Lightning Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 Constantly loses Hit Points (Constricting Ring)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80 ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01 ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02 ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 Bear:      Knocks Target Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Bat:       Steals 3% Mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 Vampire:   Steals 5% Mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80 Leech:     Steals 3% Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01 Blood:     Steals 5% Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02 Readyness: Quick Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 Swiftness: Fast attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 Speed:     Faster attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-Haste:     Fastest attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Balance:   Fast Hit Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 Stability: Faster Hit recovery </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80-Harmony:   Fastest Hit Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01-Fast Block:Stormshield/Holy Defender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02 Thunder:   Lightning Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04-Thorns:    Attacker takes 1-3 damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 Corruption:User LOSES *ALL* mana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-Thieves:   Absorbs half trap damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 +200% Damage to Demons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80 Resist NONE (All go to 0% !!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000001 Danger! From this point-----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000002 AN ERROR HERE CRASH GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000004 01=Sword 02=Axe 04=Mace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000008 01+02=Bow (Arrow launcher)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000010 02+08=Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000020 01+04=Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000040 01+04+08=Amulet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00000080 -----End of Dangerous Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>reading pictures…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceProblem</name>
    <message>
        <source>%1 in %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::CharacterView</name>
    <message>
        <source>%1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (inventory %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::ComboItemDialog</name>
    <message>
        <source>Make Combo Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>** Means that the new item has the graphic of the Result. In the other case, the new item has the graphic of the Original item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;Original Unique item is...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And the &amp;Resulting Items works as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEY! And what is the Original Unique Item, eh?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::EarDialog</name>
    <message>
        <source>Player Ear With STEEL EarRing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Ear Without EarRing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Ear With GOLD EarRing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELLRAISER Gold Orb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic for the Ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name of ear&apos;s Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Ear LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::FindingsLine</name>
    <message>
        <source>All findings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every finding of the check; choose one to go to its field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::GameItemDialog</name>
    <message>
        <source>All items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maces and clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body armour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings and amulets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potions and elixirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolls and books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2, level %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Item from the Game&apos;s Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item made replaces what %1 holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Base item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;ffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unique item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values the game draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (class %2, level %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (level %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check finds nothing: the game could make this item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::GoldDialog</name>
    <message>
        <source>Make Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::HelpInfoWindow</name>
    <message>
        <source>That&apos;s the only Help I have for You :-)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::HexInfoWindow</name>
    <message>
        <source>Hex Info for all!!!  :-)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::ItemCompareDialog</name>
    <message>
        <source>Compare Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only &amp;differences (the items are the same)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Only &amp;differences (%1 of %n fields)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::ItemLibraryPanel</name>
    <message>
        <source>clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder of character and item files the library lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: unique, helm, &quot;of haste&quot;, error, a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every word must be found in an item&apos;s names, base, affixes, unique, quality, kind, slot, findings or file name; &quot;two words&quot; in quotes as one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group by file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two items to see them side by side, field by field</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 of %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1, files: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items: %1, files: %2, not read: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3, not read: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::ItemPanel</name>
    <message>
        <source>Identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sufix Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique Item Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::LevelDialog</name>
    <message>
        <source>Make It !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::LevelUpDialog</name>
    <message>
        <source>Level Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When used, this Amulet changes the Level of the character to...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Make Quillmarrow Item on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Standard Coded Item on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Level Up Amulet on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Spell Boost Amulet on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Files (*.CHA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is writing this file. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be written: %1<byte value="xd"/>Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From its next start the editor speaks the system&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup of this file:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored from %1: save to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program changed this file after it was loaded.<byte value="xd"/>Reload it (your changes are lost), or overwrite it with your version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program; saving creates it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program and is loaded again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character has changes that are not saved.<byte value="xd"/>Do you want to save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop one file at a time: a character file (.CHA) or an item file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder cannot be opened: drop a character file (.CHA) or an item file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿ Do you want to CANCEL all the changes made?<byte value="xd"/>(Remember: ALT-X exits saving the changes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Item into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate+Inc on Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate+Inc on Belt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate on Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replicate on Belt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the item library (character and item files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied into %1 of this character: save to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied into %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Combo Item on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Ear on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Gold on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Item on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Item on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Weapon on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Belt with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character View</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n findings — %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Folder of the game&apos;s data (DIABDAT.MPQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no DIABDAT.MPQ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Data Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>The editor cannot take item pictures from it. Use this folder all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Files (*.ITM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump Item Files (*.DIE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oskelin Item Dump Files (*.MIF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump Item Data (*.DID)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::PictureBox</name>
    <message>
        <source>You Need PXBMP.DLL for graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item pictures: choose the game&apos;s folder with View, Game Data Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic for:<byte value="xd"/>%1<byte value="xd"/>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::SaveFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::SpellBoostDialog</name>
    <message>
        <source>Spell Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When used, this Amulet boosts the level of all the Spells of the character to...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::StandardCodedItemDialog</name>
    <message>
        <source>URANIUM (+75% Resist All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLACK (Infravision and others...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELF (+200% To Hit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELVES (+500% To Hit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROBIN HOOD (+1000% To Hit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFALIBLE (+10.000% To Hit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHAMAN&apos;S (+50 To Magic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MYSTIC (+100 To Magic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GANDALF&apos;S (+250 To Magic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALCHEMYST (+500 To Magic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATTLE  (+100 DAMAGE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAR     (+200 DAMAGE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESTRUCTION (+500 DAMAGE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANIHILATION (+1000 DAMAGE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNIVERSE (+100 TO ALL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COSMOS (+200 TO ALL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFINITUM (+400 TO ALL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STONE SKIN (500 AC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRON SKIN (1.000 AC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEEL SKIN (2.500 AC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRAKE SKIN (5.000 AC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAEMON SKIN (10.000 AC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIABLO SKIN (100.000 AC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LONG LIFE (+500 HP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAZARUS (+1.000 HP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATUSALEN (+2.000 HP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMMORTALS (+4.000 HP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANA (+500 MP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL MANA (+1.000 MP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHAMAN (+2.000 MP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GREAT MAGIC (+4.000 MP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WISDOM (+5 TO SPELL LEVEL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSPIRATION (+10 TO SPELL LEVEL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNOWLEDGE (+15 TO SPELL LEVEL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VISIONERY (+25 TO SPELL LEVEL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorn-Items &quot;Standard&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;Primary property is...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;Format is...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And the &amp;Secondary is...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::TextWindow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::VornItemsInfoWindow</name>
    <message>
        <source>What are the Vorn-Items?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
