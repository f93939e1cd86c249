<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>ERKLÄRUNG, WAS ES IST UND WIE ES FUNKTIONIERT
---------------------------------------------
(Wer nur loslegen will, springt unten zu „So benutzt man es“ und kommt später zurück.)

Jeder Gegenstand, den du mit einem Editor änderst, wird so zurückgesetzt, wie das Spiel
ihn erwartet, sobald ein Spiel endet oder der Gegenstand an einen anderen Spieler geht.
Kein geänderter Gegenstand überlebt also lange: Das Spiel baut ihn aus seinem Startwert
und seinen Codes neu auf.

Es gibt eine Ausnahme. Die einzigen Gegenstände, die eigene Angaben tragen können, sind
die Ohren. Ein Ohr behält den Namen des Spielers, von dem es stammt:
einen Namen aus 16 Zeichen, dazu eine Spielerstufe (0 bis 63).
Sonst bleibt nichts davon erhalten.

Die Vorn-Items sind Ohren, die in diesem Spielernamen codierte Angaben tragen. Wenn ein
Spiel endet oder jemand eines weitergibt, wird es wieder zu einem gewöhnlichen Ohr, aber
der Code in seinem Namen bleibt. Das Begleitprogramm liest den Code und verwandelt das
Ohr im Spiel wieder in den echten Gegenstand.


SO BENUTZT MAN ES
-----------------
1. Du brauchst den Trainer. Alles Folgende läuft über ihn.
2. Verbinde das Begleitprogramm als Erweiterung des Trainers (ein Umschalt-Klick auf
   eine Erweiterungstaste lässt dich das Programm dafür wählen).
3. Verbinde auch diesen Editor als Erweiterung des Trainers und erstelle deine Vorn-Items
   mit dem Menü Vorn-Items. Speichere den Charakter.
4. Wenn du ein Spiel beginnst, drücke die Erweiterungstaste des Begleitprogramms. Es zeigt
   ein Menü mit drei Tasten; „Intro“ (oder identifizieren) verwandelt die versteckten
   Gegenstände in die echten.
5. Gegenstände, die etwas bewirken (alle Waffen des Charakters unzerstörbar machen, die
   Stufe der Zauber erhöhen...), funktionieren so: Trage den Ring oder das Amulett, starte
   das Begleitprogramm erneut und drücke seine Taste zum Anwenden benutzter Gegenstände.

Denk daran: Für jeden, der eines bekommt, sieht ein Vorn-Item wie ein einfaches Ohr aus.
Ohne das Begleitprogramm kann niemand sehen oder nutzen, was es trägt.

UND NATÜRLICH: ES IST NUR EIN SPIEL!!!!

Viel Glück und sei glücklich!
;-)
</translation>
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
        <translation>(Gegenstandsbilder brauchen die Bildbibliothek Pxbmp.dll, in den Ordner dieses Editors
kopiert. Sie liegt dem Paket des Begleitprogramms bei.)
(Keine Gegenstandsbilder: den Ordner des Spiels mit Ansicht, Ordner der Spieldaten...
wählen. Der Editor liest sie dann aus dem Archiv des Spiels, DIABDAT.MPQ.)
(HINWEIS: Es ist langweilig, aber vielleicht solltest du es ganz lesen :-)

Was zum Teufel ist das?
-----------------------
Ein Gegenstandseditor. Du benutzt ihn als Erweiterung des Trainers: Der Trainer speichert
den Charakter in eine Datei, dieser Editor ändert seine Gegenstände, und der Trainer lädt
den Charakter wieder.

Ja, aber was kann ich damit machen?
-----------------------------------
Zwei Arten von Gegenständen:
   *Permanente
   *Nicht permanente

NICHT permanente Gegenstände
----------------------------
Das sind die mächtigsten, und du verlierst sie, wenn das Spiel endet oder wenn du sie
einem anderen Spieler gibst. Speichere den Charakter, bevor du das Spiel beendest, und
lade ihn gleich nach dem Betreten des nächsten wieder. Du kannst Gegenstände in eigenen
Gegenstandsdateien aufbewahren (Datei, Gegenstand speichern) und an andere Spieler senden.

Permanente Gegenstände
----------------------
Diese überleben das Ende eines Spiels und lassen sich anderen Spielern geben. Verlasse das
Spiel und betritt es erneut, um sie so zu sehen, wie das Spiel sie sieht. Die Arten:
   - einfache Gegenstände;
   - magische Gegenstände: probiere „Gegenstand maximieren“ an ihnen;
   - Kombi-Gegenstände: einzigartige Gegenstände, mit dem Kombi-Ersteller (Permanente,
     Kombi-Gegenstand erstellen) in eine andere Art verwandelt. Mit „**“ markierte nehmen
     die Gestalt der neuen Art an, die anderen behalten das Aussehen des einzigartigen;
   - Ohren: mit dem Ohr-Ersteller gemacht (Permanente, Ohr erstellen).

Haltbarkeit
-----------
Macht einen Gegenstand unzerstörbar. Sie ist immer permanent (0-255).

Ladungen
--------
Jedes Stabs. Permanent (0-255, größere Werte sind nicht permanent).

Gegenstand maximieren
---------------------
Manche magischen Gegenstände können ihre Klasse innerhalb einer Oberklasse wechseln: Bögen;
Stäbe; Schilde; Helme und Körperrüstungen; Schwerter, Streitkolben und Äxte. Es klappt,
wenn der erste Steuercode 0 oder ungerade ist. Erst ein neues Spiel zeigt, ob es griff.

Den Charakter abstürzen lassen und zerstören, und wie man sich davon erholt
---------------------------------------------------------------------------
Probiere an einem Charakter, den du wegwerfen kannst. Gegenstände, die ohne den
Kombi-Dialog gemacht sind, können das Spiel abstürzen lassen. Wenn die Liste der
Charaktere beschädigt wird, lösche die neueste versteckte Charakterdatei des Spiels im
Windows-Ordner, und das Spiel baut die Liste neu auf. Bewahre Kopien deiner Charaktere auf.

Hilf mir
--------
Wenn du weißt, was die mit „????“ markierten Einträge tun, sag es den Quillmarrow-Entwicklern.

Warum schreibe ich so falsch?
-----------------------------
Englisch ist nicht die erste Sprache aller, die hieran gearbeitet haben. Entschuldigung.

Wer, ich?
---------
Die Quillmarrow-Entwickler: Leute, die das Spiel und seine Gegenstände mögen und Dinge
gern auseinandernehmen, um zu sehen, wie sie funktionieren.

Verbreitung
-----------
Quillmarrow ist freie Software unter der MIT-Lizenz: Du darfst es benutzen, kopieren,
ändern und weitergeben, auch gegen Geld, solange der Lizenztext dabei ist. Es kommt ohne
jede Gewährleistung. Siehe die Datei LICENSE.

Warnung
Dieses Programm ändert die Charakterdateien, die du damit speicherst. Du benutzt es auf
eigene Gefahr.

Letzte Worte
------------
   :-)
   ;-)
   :-)
   ;-)
Viel Glück und sei glücklich!
;-)
</translation>
    </message>
    <message>
        <source>Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game&apos;s files.</source>
        <translation>Unten steht die Deklaration des Gegenstandsdatensatzes, wie die Charakterdatei ihn hält.
Sie kann denen helfen, die etwas damit machen wollen: einen Editor, einen Betrachter,
eine Liste ihrer Gegenstände.
Zahlen sind Little-Endian, und der Datensatz ist gepackt.
Danke an alle, die veröffentlicht haben, was sie über die Dateien des Spiels herausfanden.</translation>
    </message>
    <message>
        <source>Quillmarrow Full Item Editor: the item editor for the trainer&apos;s character files.<byte value="xd"/><byte value="xd"/>Build 5, by the Quillmarrow developers, under the MIT licence.<byte value="xd"/><byte value="xd"/>Use at your own risk.<byte value="xd"/><byte value="xd"/>With this editor you can make any item that can be done<byte value="xd"/><byte value="xd"/>If you have good info about the Items,<byte value="xd"/>please share it with the Quillmarrow developers.</source>
        <translation>Quillmarrow Full Item Editor: der Gegenstandseditor für die Charakterdateien des Trainers.<byte value="xd"/><byte value="xd"/>Build 5, von den Quillmarrow-Entwicklern, unter der MIT-Lizenz.<byte value="xd"/><byte value="xd"/>Benutzung auf eigene Gefahr.<byte value="xd"/><byte value="xd"/>Mit diesem Editor kannst du jeden Gegenstand machen, der sich machen lässt<byte value="xd"/><byte value="xd"/>Wenn du gute Infos über die Gegenstände hast,<byte value="xd"/>teile sie bitte mit den Quillmarrow-Entwicklern.</translation>
    </message>
</context>
<context>
    <name>MakerDialogs</name>
    <message>
        <source>Make It !</source>
        <translation>Erstellen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Load Item</source>
        <translation>&amp;Gegenstand laden</translation>
    </message>
    <message>
        <source>Save Item</source>
        <translation>Gegenstand s&amp;peichern</translation>
    </message>
    <message>
        <source>Save and e&amp;Xit</source>
        <translation>Speichern und &amp;beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Copy This Item</source>
        <translation>Gegenstand &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Over This Item</source>
        <translation>Über diesen Gegenstand &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Spezial</translation>
    </message>
    <message>
        <source>Replicate This Item On Belt</source>
        <translation>Gegenstand im Gürtel vervielfältigen</translation>
    </message>
    <message>
        <source>Replicate This Item On Inventory</source>
        <translation>Gegenstand im Inventar vervielfältigen</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Belt (Only for me :-)</source>
        <translation>Vervielfältigen+Inc im Gürtel (nur für mich :-)</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Inventory (only for me :-)</source>
        <translation>Vervielfältigen+Inc im Inventar (nur für mich :-)</translation>
    </message>
    <message>
        <source>&amp;Make Quillmarrow Item</source>
        <translation>&amp;Quillmarrow-Gegenstand erstellen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make &amp;Combo Item</source>
        <translation>&amp;Kombi-Gegenstand erstellen</translation>
    </message>
    <message>
        <source>Make &amp;Ear</source>
        <translation>&amp;Ohr erstellen</translation>
    </message>
    <message>
        <source>Make &amp;Gold</source>
        <translation>&amp;Gold erstellen</translation>
    </message>
    <message>
        <source>&amp;Maximize Item</source>
        <translation>Gegenstand &amp;maximieren</translation>
    </message>
    <message>
        <source>&amp;Fill Belt With...</source>
        <translation>Gürtel &amp;füllen mit...</translation>
    </message>
    <message>
        <source>&amp;New Item from the Game&apos;s Tables...</source>
        <translation>&amp;Neuer Gegenstand aus den Tabellen des Spiels...</translation>
    </message>
    <message>
        <source>&amp;Character View</source>
        <translation>&amp;Charakteransicht</translation>
    </message>
    <message>
        <source>Item &amp;Library</source>
        <translation>Gegenstands&amp;bibliothek</translation>
    </message>
    <message>
        <source>&amp;Game Data Folder...</source>
        <translation>&amp;Ordner der Spieldaten...</translation>
    </message>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>&amp;Sicherungen behalten</translation>
    </message>
    <message>
        <source>La&amp;nguage (from the next start)</source>
        <translation>Sp&amp;rache (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>Vorn-Items info</source>
        <translation>Vorn-Items-Info</translation>
    </message>
    <message>
        <source>&amp;Help info</source>
        <translation>&amp;Hilfe-Info</translation>
    </message>
    <message>
        <source>Hex &amp;Info</source>
        <translation>He&amp;x-Info</translation>
    </message>
    <message>
        <source>&amp;About me :-)</source>
        <translation>Ü&amp;ber mich :-)</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <translation>&amp;Waffe</translation>
    </message>
    <message>
        <source>&amp;Shield</source>
        <translation>&amp;Schild</translation>
    </message>
    <message>
        <source>&amp;Helm</source>
        <translation>&amp;Helm</translation>
    </message>
    <message>
        <source>ar&amp;Mor</source>
        <translation>&amp;Rüstung</translation>
    </message>
    <message>
        <source>&amp;Amulet</source>
        <translation>&amp;Amulett</translation>
    </message>
    <message>
        <source>&amp;Left Ring</source>
        <translation>&amp;Linker Ring</translation>
    </message>
    <message>
        <source>&amp;Right Ring</source>
        <translation>R&amp;echter Ring</translation>
    </message>
    <message>
        <source>Belt &amp;1</source>
        <translation>Gürtel &amp;1</translation>
    </message>
    <message>
        <source>Belt &amp;2</source>
        <translation>Gürtel &amp;2</translation>
    </message>
    <message>
        <source>Belt &amp;3</source>
        <translation>Gürtel &amp;3</translation>
    </message>
    <message>
        <source>Belt &amp;4</source>
        <translation>Gürtel &amp;4</translation>
    </message>
    <message>
        <source>Belt &amp;5</source>
        <translation>Gürtel &amp;5</translation>
    </message>
    <message>
        <source>Belt &amp;6</source>
        <translation>Gürtel &amp;6</translation>
    </message>
    <message>
        <source>Belt &amp;7</source>
        <translation>Gürtel &amp;7</translation>
    </message>
    <message>
        <source>Belt &amp;8</source>
        <translation>Gürtel &amp;8</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Gegenstände</translation>
    </message>
    <message>
        <source>I&amp;nventory</source>
        <translation>&amp;Inventar</translation>
    </message>
    <message>
        <source>&amp;Belt</source>
        <translation>G&amp;ürtel</translation>
    </message>
    <message>
        <source>&amp;Permanents</source>
        <translation>&amp;Permanente</translation>
    </message>
    <message>
        <source>Vorn-Items</source>
        <translation>&amp;Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Strength Elixirs</source>
        <translation>&amp;Stärke-Elixiere</translation>
    </message>
    <message>
        <source>&amp;Dexterity Elixirs</source>
        <translation>&amp;Geschick-Elixiere</translation>
    </message>
    <message>
        <source>&amp;Magic Elixirs</source>
        <translation>&amp;Magie-Elixiere</translation>
    </message>
    <message>
        <source>&amp;Vitality Elixirs</source>
        <translation>&amp;Vitalitäts-Elixiere</translation>
    </message>
    <message>
        <source>Full &amp;Rejuvenation Potions</source>
        <translation>&amp;Tränke der vollen Verjüngung</translation>
    </message>
    <message>
        <source>Full &amp;Healing Potions</source>
        <translation>Tränke der vollen &amp;Heilung</translation>
    </message>
    <message>
        <source>&amp;Full Mana Potions</source>
        <translation>Tränke des vollen M&amp;anas</translation>
    </message>
    <message>
        <source>&amp;Gold (5000 coins)</source>
        <translation>G&amp;old (5000 Münzen)</translation>
    </message>
    <message>
        <source>&amp;Standard Ring or Amulet</source>
        <translation>&amp;Standard-Ring oder -Amulett</translation>
    </message>
    <message>
        <source>Amulet of Char Booster (&amp;Level Up)</source>
        <translation>Amulett des Charakterschubs (St&amp;ufenaufstieg)</translation>
    </message>
    <message>
        <source>Amulet of &amp;Transformation</source>
        <translation>Amulett der &amp;Verwandlung</translation>
    </message>
    <message>
        <source>to &amp;Warrior</source>
        <translation>zum &amp;Krieger</translation>
    </message>
    <message>
        <source>to &amp;Rogue</source>
        <translation>zur &amp;Jägerin</translation>
    </message>
    <message>
        <source>to &amp;Sorcerer</source>
        <translation>zum &amp;Magier</translation>
    </message>
    <message>
        <source>Amulet of &amp;Maxed Base Stats</source>
        <translation>Amulett der &amp;maximalen Grundwerte</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Learning Spells</source>
        <translation>Adrias Amulett des Zauberlernens</translation>
    </message>
    <message>
        <source>Pepin&apos;s Amulet Of...</source>
        <translation>Pepins Amulett der...</translation>
    </message>
    <message>
        <source>&amp;Life Improving</source>
        <translation>&amp;Lebensverbesserung</translation>
    </message>
    <message>
        <source>&amp;Powerful Life Improving</source>
        <translation>&amp;Starken Lebensverbesserung</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life Improving</source>
        <translation>&amp;Höchsten Lebensverbesserung</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet Of...</source>
        <translation>Adrias Amulett der...</translation>
    </message>
    <message>
        <source>&amp;Mana Improving</source>
        <translation>&amp;Manaverbesserung</translation>
    </message>
    <message>
        <source>&amp;Powerful Mana Improving</source>
        <translation>&amp;Starken Manaverbesserung</translation>
    </message>
    <message>
        <source>&amp;Ultimate Mana Improving</source>
        <translation>&amp;Höchsten Manaverbesserung</translation>
    </message>
    <message>
        <source>Horadrim&apos;s Amulet Of...</source>
        <translation>Amulett der Horadrim der...</translation>
    </message>
    <message>
        <source>&amp;Life+Mana Improving</source>
        <translation>&amp;Leben+Mana-Verbesserung</translation>
    </message>
    <message>
        <source>&amp;Powerful Life+Mana Improving</source>
        <translation>&amp;Starken Leben+Mana-Verbesserung</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life+Mana Improving</source>
        <translation>&amp;Höchsten Leben+Mana-Verbesserung</translation>
    </message>
    <message>
        <source>Amulet of Spell on Weapon</source>
        <translation>Amulett des Zaubers auf der Waffe</translation>
    </message>
    <message>
        <source>Griswold&apos;s Amulet of Total Item Repair</source>
        <translation>Griswolds Amulett der völligen Reparatur</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Total Staff Recharge</source>
        <translation>Adrias Amulett der völligen Stabaufladung</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Staff Super-Charge</source>
        <translation>Adrias Amulett der Stab-Überladung</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 %2: the game allows %3 (%4)</source>
        <translation>%1 %2: das Spiel erlaubt %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2: the game allows %3</source>
        <translation>%1 %2: das Spiel erlaubt %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>one of the game&apos;s items: 0..155 but not 35..47</source>
        <translation>einen der Gegenstände des Spiels: 0..155, aber nicht 35..47</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <translation>höchstens %1 %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>affixes of level %1..%2</source>
        <translation>Affixe der Stufe %1..%2</translation>
    </message>
    <message>
        <source>%1 has level %2; an item of level %3 takes affixes from half its level (at most 25) up to its level</source>
        <translation>%1 hat Stufe %2; ein Gegenstand der Stufe %3 erhält Affixe ab seiner halben Stufe (höchstens 25) bis zu seiner Stufe</translation>
    </message>
    <message>
        <source>%1 has level %2; Wirt&apos;s items of level %3 take affixes from their level (at most 25) up to twice it</source>
        <translation>%1 hat Stufe %2; Wirts Gegenstände der Stufe %3 erhalten Affixe ab ihrer Stufe (höchstens 25) bis zum Doppelten</translation>
    </message>
    <message>
        <source>monsters drop items up to level 34 (unique monsters&apos; level and 4), shops sell less</source>
        <translation>Monster lassen Gegenstände bis Stufe 34 fallen (Stufe einzigartiger Monster plus 4), Läden verkaufen weniger</translation>
    </message>
    <message>
        <source>Wirt sells items of the character&apos;s level, which stops at 50</source>
        <translation>Wirt verkauft Gegenstände der Charakterstufe, die bei 50 endet</translation>
    </message>
    <message>
        <source>0 normal, 1 magic, 2 unique</source>
        <translation>0 normal, 1 magisch, 2 einzigartig</translation>
    </message>
    <message>
        <source>class code %1</source>
        <translation>Klassencode %1</translation>
    </message>
    <message>
        <source>magic or unique</source>
        <translation>magisch oder einzigartig</translation>
    </message>
    <message>
        <source>spells the game puts on a %1</source>
        <translation>Zauber, die das Spiel auf einen %1 legt</translation>
    </message>
    <message>
        <source>a spell</source>
        <translation>ein Zauber</translation>
    </message>
    <message>
        <source>as a starting or quest item</source>
        <translation>als Start- oder Questgegenstand</translation>
    </message>
    <message>
        <source>a value other than 0</source>
        <translation>ein Wert ungleich 0</translation>
    </message>
    <message>
        <source>items of level %1</source>
        <translation>Gegenstände der Stufe %1</translation>
    </message>
    <message>
        <source>an effect code of a prefix</source>
        <translation>ein Wirkungscode eines Präfixes</translation>
    </message>
    <message>
        <source>an effect code of a suffix</source>
        <translation>ein Wirkungscode eines Suffixes</translation>
    </message>
    <message>
        <source>a magic item carries a prefix or a suffix</source>
        <translation>ein magischer Gegenstand trägt ein Präfix oder ein Suffix</translation>
    </message>
    <message>
        <source>affixes the game puts on a %1</source>
        <translation>Affixe, die das Spiel auf einen %1 legt</translation>
    </message>
    <message>
        <source>no evil suffix after a good prefix, and no good after an evil one</source>
        <translation>kein böses Suffix nach einem guten Präfix und kein gutes nach einem bösen</translation>
    </message>
    <message>
        <source>class code %1 is an empty entry</source>
        <translation>Klassencode %1 ist ein leerer Eintrag</translation>
    </message>
    <message>
        <source>the base item list ends at 155</source>
        <translation>die Liste der Grundgegenstände endet bei 155</translation>
    </message>
    <message>
        <source>the game&apos;s item pictures</source>
        <translation>die Gegenstandsbilder des Spiels</translation>
    </message>
    <message>
        <source>the game keeps this requirement in a signed byte</source>
        <translation>das Spiel speichert diese Anforderung in einem Byte mit Vorzeichen</translation>
    </message>
    <message>
        <source>the game&apos;s spell list</source>
        <translation>die Zauberliste des Spiels</translation>
    </message>
    <message>
        <source>an ear is drawn by the player&apos;s class</source>
        <translation>ein Ohr wird nach der Klasse des Spielers gezeichnet</translation>
    </message>
    <message>
        <source>the game rebuilds the unique whose code the seed holds</source>
        <translation>das Spiel baut den Einzigartigen neu auf, dessen Code der Startwert trägt</translation>
    </message>
    <message>
        <source>0 marks starting equipment</source>
        <translation>0 kennzeichnet Startausrüstung</translation>
    </message>
    <message>
        <source>the unique list</source>
        <translation>die Liste der einzigartigen Gegenstände</translation>
    </message>
    <message>
        <source>unique %1 (code %2)</source>
        <translation>Einzigartiger %1 (Code %2)</translation>
    </message>
    <message>
        <source>unique %1 has level %2</source>
        <translation>Einzigartiger %1 hat Stufe %2</translation>
    </message>
    <message>
        <source>rings and amulets always carry powers</source>
        <translation>Ringe und Amulette tragen immer Kräfte</translation>
    </message>
    <message>
        <source>no staff of %1 is ever made</source>
        <translation>ein Stab mit %1 wird nie hergestellt</translation>
    </message>
    <message>
        <source>no book of %1 is ever made</source>
        <translation>ein Buch mit %1 wird nie hergestellt</translation>
    </message>
    <message>
        <source>every book teaches one</source>
        <translation>jedes Buch lehrt einen</translation>
    </message>
    <message>
        <source>base item %1 (class code %2)</source>
        <translation>Grundgegenstand %1 (Klassencode %2)</translation>
    </message>
    <message>
        <source>%1 drops from item level %2</source>
        <translation>%1 fällt ab Gegenstandsstufe %2</translation>
    </message>
    <message>
        <source>spell %1 needs spell level %2, half the item level</source>
        <translation>Zauber %1 braucht Zauberstufe %2, die halbe Gegenstandsstufe</translation>
    </message>
    <message>
        <source>prefix %1</source>
        <translation>Präfix %1</translation>
    </message>
    <message>
        <source>suffix of %1</source>
        <translation>Suffix „of %1“</translation>
    </message>
    <message>
        <source>spell %1</source>
        <translation>Zauber %1</translation>
    </message>
    <message>
        <source>a pile of gold holds at most %1</source>
        <translation>ein Goldhaufen fasst höchstens %1</translation>
    </message>
    <message>
        <source>gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500</source>
        <translation>Gold wird nach Menge gezeichnet: 4 bis 1000, 5 bis 2499, 6 ab 2500</translation>
    </message>
    <message>
        <source>byte 332 holds the game&apos;s prefix effect</source>
        <translation>Byte 332 enthält die Präfixwirkung des Spiels</translation>
    </message>
    <message>
        <source>byte 333 holds the game&apos;s suffix effect</source>
        <translation>Byte 333 enthält die Suffixwirkung des Spiels</translation>
    </message>
    <message>
        <source>the affix tables</source>
        <translation>die Affixtabellen</translation>
    </message>
    <message>
        <source>%1 appears on other kinds</source>
        <translation>%1 erscheint auf anderen Arten</translation>
    </message>
    <message>
        <source>%1 has level %2</source>
        <translation>%1 hat Stufe %2</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34, so only Wirt sells it</source>
        <translation>%1 hat Stufe %2; Monster lassen Gegenstände bis Stufe 34 fallen, also verkauft ihn nur Wirt</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves</source>
        <translation>%1 hat Stufe %2; Monster lassen Gegenstände bis Stufe 34 fallen, und Wirt verkauft keine Stäbe</translation>
    </message>
    <message>
        <source>prefix %1 and suffix of %2</source>
        <translation>Präfix %1 und Suffix „of %2“</translation>
    </message>
    <message>
        <source>%1 (item level %2)</source>
        <translation>%1 (Gegenstandsstufe %2)</translation>
    </message>
    <message>
        <source>%1 (item level %2 with %3)</source>
        <translation>%1 (Gegenstandsstufe %2 mit %3)</translation>
    </message>
    <message>
        <source>the good-affixes bit</source>
        <translation>das Bit der guten Affixe</translation>
    </message>
    <message>
        <source>the unique-monster bit</source>
        <translation>das Bit der einzigartigen Monster</translation>
    </message>
    <message>
        <source>the monster-drop bit</source>
        <translation>das Bit der Monsterbeute</translation>
    </message>
    <message>
        <source>the unique bit</source>
        <translation>das Bit der Einzigartigen</translation>
    </message>
    <message>
        <source>Griswold&apos;s bit</source>
        <translation>Griswolds Bit</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium bit</source>
        <translation>Griswolds Premium-Bit</translation>
    </message>
    <message>
        <source>Wirt&apos;s bit</source>
        <translation>Wirts Bit</translation>
    </message>
    <message>
        <source>Adria&apos;s bit</source>
        <translation>Adrias Bit</translation>
    </message>
    <message>
        <source>Pepin&apos;s bit</source>
        <translation>Pepins Bit</translation>
    </message>
    <message>
        <source>the pre-generated bit</source>
        <translation>das Bit der vorab erzeugten Gegenstände</translation>
    </message>
    <message>
        <source>an item wears down from its maximum durability</source>
        <translation>ein Gegenstand nutzt sich von seiner höchsten Haltbarkeit aus ab</translation>
    </message>
    <message>
        <source>a hit&apos;s damage is drawn from the minimum up to the maximum</source>
        <translation>der Schaden eines Treffers wird zwischen Minimum und Maximum gewürfelt</translation>
    </message>
    <message>
        <source>a staff&apos;s charges are used up from its maximum</source>
        <translation>die Ladungen eines Stabs werden von seinem Maximum aus verbraucht</translation>
    </message>
    <message>
        <source>Format holds the item&apos;s quality</source>
        <translation>Format enthält die Qualität des Gegenstands</translation>
    </message>
    <message>
        <source>the game reads bytes %1..%2 as one number</source>
        <translation>das Spiel liest die Bytes %1..%2 als eine Zahl</translation>
    </message>
    <message>
        <source>%1 with bytes %2..%3 zero</source>
        <translation>%1 mit den Bytes %2..%3 auf null</translation>
    </message>
    <message>
        <source>%1 does not hold a %2; it goes in: %3</source>
        <translation>%1 nimmt keinen %2 auf; sein Platz: %3</translation>
    </message>
    <message>
        <source>the belt</source>
        <translation>der Gürtel</translation>
    </message>
    <message>
        <source>the inventory</source>
        <translation>das Inventar</translation>
    </message>
    <message>
        <source>%1 (%2x%3 cells)</source>
        <translation>%1 (%2x%3 Felder)</translation>
    </message>
    <message>
        <source>the %1x%2 cells the inventory grid gives it</source>
        <translation>die %1x%2 Felder, die das Inventarraster ihm gibt</translation>
    </message>
    <message>
        <source>the other hand empty</source>
        <translation>die andere Hand leer</translation>
    </message>
    <message>
        <source>%1 takes both hands</source>
        <translation>%1 braucht beide Hände</translation>
    </message>
    <message>
        <source>%1 is a quest item, which the game makes only through its quest</source>
        <translation>%1 ist ein Questgegenstand, den das Spiel nur über seine Quest erzeugt</translation>
    </message>
    <message>
        <source>%1 is a starting item, which the game never drops or sells</source>
        <translation>%1 ist ein Startgegenstand, den das Spiel nie fallen lässt oder verkauft</translation>
    </message>
    <message>
        <source>the game keeps the bonus in byte 304 and a flag of its own in byte 305</source>
        <translation>das Spiel speichert den Bonus in Byte 304 und ein eigenes Kennzeichen in Byte 305</translation>
    </message>
    <message>
        <source>%1 bytes, not a character file of 21064</source>
        <translation>%1 Bytes, keine Charakterdatei mit 21064</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>keine lesbare Datei (ein Ordner, eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <source>an item goes into the inventory at its first free place: give no slot</source>
        <translation>ein Gegenstand kommt an den ersten freien Platz im Inventar: keinen Platz angeben</translation>
    </message>
    <message>
        <source>%1 holds an item already</source>
        <translation>%1 hält schon einen Gegenstand</translation>
    </message>
    <message>
        <source>the inventory holds 40 records already</source>
        <translation>das Inventar hält schon 40 Einträge</translation>
    </message>
    <message>
        <source>the inventory has no free place of %1x%2 cells</source>
        <translation>im Inventar ist kein freier Platz von %1x%2 Feldern</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Zu viele offene Dateien.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Zugriff auf die Datei verweigert.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Lesen über das Dateiende hinaus.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Datenträger voll.</translation>
    </message>
    <message>
        <source>The file is in use by another program; it was left as it was.</source>
        <translation>Die Datei wird von einem anderen Programm benutzt; sie blieb unverändert.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <translation>E/A-Fehler %1.</translation>
    </message>
    <message>
        <source>Gold: %1 coins</source>
        <translation>Gold: %1 Münzen</translation>
    </message>
    <message>
        <source>Magic item</source>
        <translation>Magischer Gegenstand</translation>
    </message>
    <message>
        <source>Unique item</source>
        <translation>Einzigartiger Gegenstand</translation>
    </message>
    <message>
        <source>Quality code %1 (not one the game knows)</source>
        <translation>Qualitätscode %1 (dem Spiel unbekannt)</translation>
    </message>
    <message>
        <source>Not identified</source>
        <translation>Nicht identifiziert</translation>
    </message>
    <message>
        <source>Damage: %1</source>
        <translation>Schaden: %1</translation>
    </message>
    <message>
        <source>Armor: %1</source>
        <translation>Rüstungsklasse: %1</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Unzerstörbar</translation>
    </message>
    <message>
        <source>Durability: %1/%2</source>
        <translation>Haltbarkeit: %1/%2</translation>
    </message>
    <message>
        <source> (impossible: above its maximum)</source>
        <translation> (unmöglich: über dem Maximum)</translation>
    </message>
    <message>
        <source>Spell: %1</source>
        <translation>Zauber: %1</translation>
    </message>
    <message>
        <source>Spell code %1 (not a spell the game knows)</source>
        <translation>Zaubercode %1 (dem Spiel unbekannt)</translation>
    </message>
    <message>
        <source>, charges %1/%2</source>
        <translation>, Ladungen %1/%2</translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation>Benötigt: %1</translation>
    </message>
    <message>
        <source>Str %1</source>
        <translation>Stä %1</translation>
    </message>
    <message>
        <source>Mag %1</source>
        <translation>Mag %1</translation>
    </message>
    <message>
        <source>Dex %1</source>
        <translation>Ges %1</translation>
    </message>
    <message>
        <source>%1% chance to hit</source>
        <translation>%1% Trefferchance</translation>
    </message>
    <message>
        <source>%1% damage</source>
        <translation>%1% Schaden</translation>
    </message>
    <message>
        <source>%1% armor</source>
        <translation>%1% Rüstung</translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 Schaden</translation>
    </message>
    <message>
        <source>%1 to strength</source>
        <translation>%1 auf Stärke</translation>
    </message>
    <message>
        <source>%1 to magic</source>
        <translation>%1 auf Magie</translation>
    </message>
    <message>
        <source>%1 to dexterity</source>
        <translation>%1 auf Geschicklichkeit</translation>
    </message>
    <message>
        <source>%1 to vitality</source>
        <translation>%1 auf Vitalität</translation>
    </message>
    <message>
        <source>Resist fire: %1%</source>
        <translation>Widerstand gegen Feuer: %1%</translation>
    </message>
    <message>
        <source>Resist lightning: %1%</source>
        <translation>Widerstand gegen Blitz: %1%</translation>
    </message>
    <message>
        <source>Resist magic: %1%</source>
        <translation>Widerstand gegen Magie: %1%</translation>
    </message>
    <message>
        <source>%1 to mana</source>
        <translation>%1 auf Mana</translation>
    </message>
    <message>
        <source>%1 to life</source>
        <translation>%1 auf Leben</translation>
    </message>
    <message>
        <source>%1 damage from enemies</source>
        <translation>%1 Schaden durch Gegner</translation>
    </message>
    <message>
        <source>%1% light radius</source>
        <translation>%1% Lichtradius</translation>
    </message>
    <message>
        <source>%1 to spell levels</source>
        <translation>%1 auf Zauberstufen</translation>
    </message>
    <message>
        <source> (outside the editor&apos;s %1..%2)</source>
        <translation> (außerhalb der %1..%2 des Editors)</translation>
    </message>
    <message>
        <source>Fire damage: %1</source>
        <translation>Feuerschaden: %1</translation>
    </message>
    <message>
        <source>Lightning damage: %1</source>
        <translation>Blitzschaden: %1</translation>
    </message>
    <message>
        <source> (impossible: minimum above maximum)</source>
        <translation> (unmöglich: Minimum über Maximum)</translation>
    </message>
    <message>
        <source> (impossible: negative)</source>
        <translation> (unmöglich: negativ)</translation>
    </message>
    <message>
        <source>Unknown power (ability bit %1)</source>
        <translation>Unbekannte Kraft (Fähigkeitsbit %1)</translation>
    </message>
    <message>
        <source>Sees in the dark</source>
        <translation>Sieht im Dunkeln</translation>
    </message>
    <message>
        <source>Steals life at random</source>
        <translation>Stiehlt zufällig Leben</translation>
    </message>
    <message>
        <source>Arrows of random speed</source>
        <translation>Pfeile mit zufälliger Geschwindigkeit</translation>
    </message>
    <message>
        <source>Fires burning arrows</source>
        <translation>Verschießt brennende Pfeile</translation>
    </message>
    <message>
        <source>Adds fire damage</source>
        <translation>Fügt Feuerschaden hinzu</translation>
    </message>
    <message>
        <source>Adds lightning damage</source>
        <translation>Fügt Blitzschaden hinzu</translation>
    </message>
    <message>
        <source>Constantly loses life</source>
        <translation>Verliert ständig Leben</translation>
    </message>
    <message>
        <source>Knocks the target back</source>
        <translation>Stößt das Ziel zurück</translation>
    </message>
    <message>
        <source>Steals 3% mana</source>
        <translation>Stiehlt 3% Mana</translation>
    </message>
    <message>
        <source>Steals 5% mana</source>
        <translation>Stiehlt 5% Mana</translation>
    </message>
    <message>
        <source>Steals 3% life</source>
        <translation>Stiehlt 3% Leben</translation>
    </message>
    <message>
        <source>Steals 5% life</source>
        <translation>Stiehlt 5% Leben</translation>
    </message>
    <message>
        <source>Quick attack</source>
        <translation>Schneller Angriff</translation>
    </message>
    <message>
        <source>Fast attack</source>
        <translation>Rascher Angriff</translation>
    </message>
    <message>
        <source>Faster attack</source>
        <translation>Rascherer Angriff</translation>
    </message>
    <message>
        <source>Fastest attack</source>
        <translation>Raschester Angriff</translation>
    </message>
    <message>
        <source>Fast hit recovery</source>
        <translation>Schnelle Erholung von Treffern</translation>
    </message>
    <message>
        <source>Faster hit recovery</source>
        <translation>Schnellere Erholung von Treffern</translation>
    </message>
    <message>
        <source>Fastest hit recovery</source>
        <translation>Schnellste Erholung von Treffern</translation>
    </message>
    <message>
        <source>Fast block</source>
        <translation>Schnelles Blocken</translation>
    </message>
    <message>
        <source>Fires lightning arrows</source>
        <translation>Verschießt Blitzpfeile</translation>
    </message>
    <message>
        <source>Attacker takes 1-3 damage</source>
        <translation>Angreifer erleidet 1-3 Schaden</translation>
    </message>
    <message>
        <source>Loses all mana</source>
        <translation>Verliert alles Mana</translation>
    </message>
    <message>
        <source>Absorbs half of trap damage</source>
        <translation>Fängt die Hälfte des Fallenschadens ab</translation>
    </message>
    <message>
        <source>+200% damage to demons</source>
        <translation>+200% Schaden gegen Dämonen</translation>
    </message>
    <message>
        <source>All resistances are 0%</source>
        <translation>Alle Widerstände sind 0%</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Class code %1</source>
        <translation>Klassencode %1</translation>
    </message>
    <message>
        <source>not an item of the game</source>
        <translation>kein Gegenstand des Spiels</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>a pile of gold</source>
        <translation>ein Goldhaufen</translation>
    </message>
    <message>
        <source>a player&apos;s ear</source>
        <translation>das Ohr eines Spielers</translation>
    </message>
    <message>
        <source>an ear carrying one of the editor&apos;s coded items</source>
        <translation>ein Ohr, das einen der codierten Gegenstände des Editors trägt</translation>
    </message>
    <message>
        <source>Unique code %1</source>
        <translation>Einzigartiger Code %1</translation>
    </message>
    <message>
        <source>combination item on %1</source>
        <translation>Kombi-Gegenstand auf %1</translation>
    </message>
    <message>
        <source>normal %1, item level %2</source>
        <translation>normal %1, Gegenstandsstufe %2</translation>
    </message>
    <message>
        <source>magic %1, item level %2</source>
        <translation>magisch %1, Gegenstandsstufe %2</translation>
    </message>
    <message>
        <source>unique %1, item level %2</source>
        <translation>einzigartig %1, Gegenstandsstufe %2</translation>
    </message>
    <message>
        <source>quality %1 %2, item level %3</source>
        <translation>Qualität %1 %2, Gegenstandsstufe %3</translation>
    </message>
    <message>
        <source>Named &quot;%1&quot;</source>
        <translation>Benannt „%1“</translation>
    </message>
    <message>
        <source>Only weapons and armor can be upgraded.</source>
        <translation>Nur Waffen und Rüstungen lassen sich verbessern.</translation>
    </message>
    <message>
        <source>Probably works :). Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Klappt wahrscheinlich :). Bis du wieder ein Spiel betrittst,<byte value="xd"/>weißt du nicht, ob die Verbesserung klappt. Viel Glück!</translation>
    </message>
    <message>
        <source>Perhaps don&apos;t works :(. Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Klappt vielleicht nicht :(. Bis du wieder ein Spiel betrittst,<byte value="xd"/>weißt du nicht, ob die Verbesserung klappt. Viel Glück!</translation>
    </message>
    <message>
        <source>This coded ear cannot be made: its %1 %2 has no code letter, so the item could not be read back.<byte value="xd"/>Choose other values. Nothing was changed.</source>
        <translation>Dieses codierte Ohr lässt sich nicht erstellen: Sein %1 %2 hat keinen Codebuchstaben, so dass der Gegenstand nicht zurückgelesen werden könnte.<byte value="xd"/>Wähle andere Werte. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>picture code</source>
        <translation>Bildcode</translation>
    </message>
    <message>
        <source>primary code</source>
        <translation>Primärcode</translation>
    </message>
    <message>
        <source>secondary code</source>
        <translation>Sekundärcode</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>Prüfwert</translation>
    </message>
    <message>
        <source>Class code %1 is not an item the game makes here.</source>
        <translation>Klassencode %1 ist hier kein Gegenstand, den das Spiel erzeugt.</translation>
    </message>
    <message>
        <source>The item level must lie in 1..63.</source>
        <translation>Die Gegenstandsstufe muss in 1..63 liegen.</translation>
    </message>
    <message>
        <source>The choices need an item level of at least %1.</source>
        <translation>Die Auswahl braucht eine Gegenstandsstufe von mindestens %1.</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5.</source>
        <translation>%1 (Stufe %2) kommt nie auf einem Gegenstand der Stufe %3 vor: Das Spiel gibt ihm Affixe der Stufe %4..%5.</translation>
    </message>
    <message>
        <source>A unique item carries only the spell its powers give it.</source>
        <translation>Ein einzigartiger Gegenstand trägt nur den Zauber, den seine Kräfte ihm geben.</translation>
    </message>
    <message>
        <source>No source of the game makes such an item above level %1.</source>
        <translation>Keine Quelle des Spiels erzeugt einen solchen Gegenstand über Stufe %1.</translation>
    </message>
    <message>
        <source>The game puts no such spell on a %1 of that level.</source>
        <translation>Das Spiel legt keinen solchen Zauber auf einen %1 dieser Stufe.</translation>
    </message>
    <message>
        <source>A %1 carries no spell of its own choosing.</source>
        <translation>Ein %1 trägt keinen frei gewählten Zauber.</translation>
    </message>
    <message>
        <source>Books are never magic or unique.</source>
        <translation>Bücher sind nie magisch oder einzigartig.</translation>
    </message>
    <message>
        <source>A normal item has no affixes and no unique powers.</source>
        <translation>Ein normaler Gegenstand hat keine Affixe und keine einzigartigen Kräfte.</translation>
    </message>
    <message>
        <source>A staff with a spell is a magic item.</source>
        <translation>Ein Stab mit einem Zauber ist ein magischer Gegenstand.</translation>
    </message>
    <message>
        <source>Rings and amulets always carry affixes or unique powers.</source>
        <translation>Ringe und Amulette tragen immer Affixe oder einzigartige Kräfte.</translation>
    </message>
    <message>
        <source>A magic item has no unique powers.</source>
        <translation>Ein magischer Gegenstand hat keine einzigartigen Kräfte.</translation>
    </message>
    <message>
        <source>A magic item needs a prefix or a suffix.</source>
        <translation>Ein magischer Gegenstand braucht ein Präfix oder ein Suffix.</translation>
    </message>
    <message>
        <source>The game never puts %1 on a %2 of that level.</source>
        <translation>Das Spiel legt %1 nie auf einen %2 dieser Stufe.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2.</source>
        <translation>Das Spiel legt „of %1“ nie auf diesen %2.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2 with %3.</source>
        <translation>Das Spiel legt „of %1“ nie auf diesen %2 mit %3.</translation>
    </message>
    <message>
        <source>A unique item has no affixes.</source>
        <translation>Ein einzigartiger Gegenstand hat keine Affixe.</translation>
    </message>
    <message>
        <source>Choose the unique item.</source>
        <translation>Wähle den einzigartigen Gegenstand.</translation>
    </message>
    <message>
        <source>%1 is never made on a %2 of that level.</source>
        <translation>%1 wird nie auf einem %2 dieser Stufe erzeugt.</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>Left Ring</source>
        <translation>Linker Ring</translation>
    </message>
    <message>
        <source>Right Ring</source>
        <translation>Rechter Ring</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulett</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>Inventory %1</source>
        <translation>Inventar %1</translation>
    </message>
    <message>
        <source>Belt %1</source>
        <translation>Gürtel %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is damaged or is not the game&apos;s archive</source>
        <translation>ist beschädigt oder nicht das Archiv des Spiels</translation>
    </message>
    <message>
        <source>is not in the game&apos;s archive format</source>
        <translation>hat nicht das Archivformat des Spiels</translation>
    </message>
    <message>
        <source>is damaged: its sector size is out of range</source>
        <translation>ist beschädigt: seine Sektorgröße liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>is damaged: its tables are of an impossible size</source>
        <translation>ist beschädigt: seine Tabellen haben eine unmögliche Größe</translation>
    </message>
    <message>
        <source>is damaged: its tables lie outside the file</source>
        <translation>ist beschädigt: seine Tabellen liegen außerhalb der Datei</translation>
    </message>
    <message>
        <source>is damaged: its hash table names files it does not hold</source>
        <translation>ist beschädigt: seine Hashtabelle nennt Dateien, die es nicht enthält</translation>
    </message>
    <message>
        <source>is damaged: a file in it lies outside it</source>
        <translation>ist beschädigt: eine Datei darin liegt außerhalb</translation>
    </message>
    <message>
        <source>is damaged: a file in it does not fit its stored size</source>
        <translation>ist beschädigt: eine Datei darin passt nicht zu ihrer gespeicherten Größe</translation>
    </message>
    <message>
        <source>is damaged: a file in it has a sector table that does not fit it</source>
        <translation>ist beschädigt: eine Datei darin hat eine unpassende Sektortabelle</translation>
    </message>
    <message>
        <source>is damaged: its item pictures do not unpack</source>
        <translation>ist beschädigt: seine Gegenstandsbilder lassen sich nicht entpacken</translation>
    </message>
    <message>
        <source>holds no item pictures</source>
        <translation>enthält keine Gegenstandsbilder</translation>
    </message>
    <message>
        <source>is damaged: its town palette does not unpack</source>
        <translation>ist beschädigt: seine Stadtpalette lässt sich nicht entpacken</translation>
    </message>
    <message>
        <source>holds no town palette</source>
        <translation>enthält keine Stadtpalette</translation>
    </message>
    <message>
        <source>holds item pictures that do not decode</source>
        <translation>enthält Gegenstandsbilder, die sich nicht entschlüsseln lassen</translation>
    </message>
    <message>
        <source>is damaged: reading it stopped the picture reader</source>
        <translation>ist beschädigt: beim Lesen hielt der Bildleser an</translation>
    </message>
    <message>
        <source>is damaged: the picture reader gave no usable answer</source>
        <translation>ist beschädigt: der Bildleser gab keine brauchbare Antwort</translation>
    </message>
    <message>
        <source>cannot be read: the picture reader (quillmarrow-pictures) does not start</source>
        <translation>lässt sich nicht lesen: der Bildleser (quillmarrow-pictures) startet nicht</translation>
    </message>
    <message>
        <source>could not be read in time</source>
        <translation>ließ sich nicht rechtzeitig lesen</translation>
    </message>
    <message>
        <source>The grid names it as the corner of %1 cells.</source>
        <translation>Das Raster nennt ihn als Ecke von %1 Feldern.</translation>
    </message>
    <message>
        <source>Its picture takes %1x%2 cells; the grid gives it %3x%4.</source>
        <translation>Sein Bild nimmt %1x%2 Felder ein; das Raster gibt ihm %3x%4.</translation>
    </message>
    <message>
        <source>Cells away from its corner say they hold it.</source>
        <translation>Felder abseits seiner Ecke geben an, ihn zu halten.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in Inventory</source>
        <translation>Nicht im Inventar</translation>
    </message>
    <message>
        <source>Row %1, Object %2</source>
        <translation>Reihe %1, Objekt %2</translation>
    </message>
    <message>
        <source>OLD GHOST item</source>
        <translation>ALTER GEIST-Gegenstand</translation>
    </message>
    <message>
        <source>(old ghost)</source>
        <translation>(alter Geist)</translation>
    </message>
    <message>
        <source>Charges of %1</source>
        <translation>Ladungen von %1</translation>
    </message>
    <message>
        <source>%1: chance to hit (%)</source>
        <translation>%1: Trefferchance (%)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 (maximum)</source>
        <translation>%1 (Höchstwert)</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: %1 is %2, the game writes %3</source>
        <translation>ist nicht so aufgebaut, wie das Spiel seine Spielstände aufbaut: %1 ist %2, das Spiel schreibt %3</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: its file %1 is stored otherwise</source>
        <translation>ist nicht so aufgebaut, wie das Spiel seine Spielstände aufbaut: die Datei %1 darin ist anders gespeichert</translation>
    </message>
    <message>
        <source>is damaged: its file %1 does not unpack</source>
        <translation>ist beschädigt: die Datei %1 darin lässt sich nicht entpacken</translation>
    </message>
    <message>
        <source>is damaged: its file %1 fails its checksum</source>
        <translation>ist beschädigt: die Prüfsumme der Datei %1 darin stimmt nicht</translation>
    </message>
    <message>
        <source>is damaged: in its file %1, %2 is %3</source>
        <translation>ist beschädigt: in der Datei %1 darin ist %2 %3</translation>
    </message>
    <message>
        <source>holds a stash of version %1, newer than the editor knows</source>
        <translation>enthält eine Truhe der Version %1, neuer als der Editor kennt</translation>
    </message>
    <message>
        <source>is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)</source>
        <translation>ist dem Namen nach kein Spielstand des Spiels (single_N.sv, multi_N.sv, stash.sv, ...)</translation>
    </message>
    <message>
        <source>is a save of Hellfire, whose items the editor does not know</source>
        <translation>ist ein Spielstand von Hellfire, dessen Gegenstände der Editor nicht kennt</translation>
    </message>
    <message>
        <source>is damaged: it has no file %1</source>
        <translation>ist beschädigt: die Datei %1 fehlt darin</translation>
    </message>
    <message>
        <source>the engine empties an item whose base item it does not know (class code %1)</source>
        <translation>die Engine leert einen Gegenstand, dessen Grundgegenstand sie nicht kennt (Klassencode %1)</translation>
    </message>
    <message>
        <source>the engine empties a unique item it does not know (unique code %1)</source>
        <translation>die Engine leert einen einzigartigen Gegenstand, den sie nicht kennt (Unique-Code %1)</translation>
    </message>
    <message>
        <source>the engine empties a staff or book whose spell it does not know (spell %1)</source>
        <translation>die Engine leert einen Stab oder ein Buch, dessen Zauber sie nicht kennt (Zauber %1)</translation>
    </message>
    <message>
        <source>the engine makes such items unusable in multiplayer: %1</source>
        <translation>die Engine macht solche Gegenstände im Mehrspielermodus unbrauchbar: %1</translation>
    </message>
    <message>
        <source>the stash has no room for it</source>
        <translation>die Truhe hat keinen Platz dafür</translation>
    </message>
    <message>
        <source>the stash&apos;s gold would pass 2147483647</source>
        <translation>das Gold der Truhe würde 2147483647 übersteigen</translation>
    </message>
    <message>
        <source>is a hero&apos;s save: the editor reads heroes&apos; saves but does not write them</source>
        <translation>ist der Spielstand eines Helden: der Editor liest Heldenspielstände, schreibt sie aber nicht</translation>
    </message>
    <message>
        <source>is being changed by another program for more than %1 seconds: nothing is written</source>
        <translation>wird seit mehr als %1 Sekunden von einem anderen Programm geändert: nichts wird geschrieben</translation>
    </message>
    <message>
        <source>%1 The backup failed: nothing is written</source>
        <translation>%1 Die Sicherung ist fehlgeschlagen: nichts wird geschrieben</translation>
    </message>
    <message>
        <source>is not an existing folder: nothing is written</source>
        <translation>ist kein vorhandener Ordner: nichts wird geschrieben</translation>
    </message>
    <message>
        <source>the save no longer holds that item</source>
        <translation>der Spielstand enthält diesen Gegenstand nicht mehr</translation>
    </message>
    <message>
        <source>is a save of the game: a character is saved as a .CHA file, never over a save</source>
        <translation>ist ein Spielstand des Spiels: ein Charakter wird als .CHA-Datei gespeichert, nie über einen Spielstand</translation>
    </message>
    <message>
        <source>the game makes %1 from this item&apos;s seed</source>
        <translation>das Spiel macht aus dem Startwert dieses Gegenstands %1</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>einem Monster</translation>
    </message>
    <message>
        <source>a unique monster</source>
        <translation>einem einzigartigen Monster</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>Griswolds besonderen Waren</translation>
    </message>
    <message>
        <source>Wirt</source>
        <translation>Wirt</translation>
    </message>
    <message>
        <source>Adria</source>
        <translation>Adria</translation>
    </message>
    <message>
        <source>Pepin</source>
        <translation>Pepin</translation>
    </message>
    <message>
        <source>a %1 never comes from %2 at level %3</source>
        <translation>%1 kommt nie von %2 auf Stufe %3</translation>
    </message>
    <message>
        <source>%1 gives no powers to a %2</source>
        <translation>%1 gibt %2 keine Kräfte</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on a %3 from %4 at level %5, which gives affixes of levels %6</source>
        <translation>%1 (Stufe %2) kommt nie auf %3 von %4 auf Stufe %5, die Affixe der Stufen %6 gibt</translation>
    </message>
    <message>
        <source>at level %1 the game makes %2 on a %3, never %4</source>
        <translation>auf Stufe %1 macht das Spiel %2 auf %3, nie %4</translation>
    </message>
    <message>
        <source>no unique</source>
        <translation>keinen Einzigartigen</translation>
    </message>
    <message>
        <source>none of the %1 seeds tried makes such an item</source>
        <translation>keiner der %1 versuchten Startwerte macht einen solchen Gegenstand</translation>
    </message>
    <message>
        <source>stopped after %1 seeds</source>
        <translation>nach %1 Startwerten angehalten</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Position in Inventory:</source>
        <translation>Position im Inventar:</translation>
    </message>
    <message>
        <source>Final Item Name</source>
        <translation>Endgültiger Name</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Original Item Name</source>
        <translation>Ursprünglicher Name</translation>
    </message>
    <message>
        <source>Item Generator Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Steuercode</translation>
    </message>
    <message>
        <source>Magical Code (23=staff)</source>
        <translation>Magiecode (23=Stab)</translation>
    </message>
    <message>
        <source>Class Code</source>
        <translation>Klassencode</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Show stats as for this Unique Item Code:</source>
        <translation>Werte zeigen wie für diesen Einzigartigen-Code:</translation>
    </message>
    <message>
        <source>+ Mana</source>
        <translation>+ Mana</translation>
    </message>
    <message>
        <source>+ HP</source>
        <translation>+ LP</translation>
    </message>
    <message>
        <source>Durability</source>
        <translation>Haltbarkeit</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>+Hit%</source>
        <translation>+Treffer%</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>+XX %</source>
        <translation>+XX %</translation>
    </message>
    <message>
        <source>+Dmg</source>
        <translation>+Schad.</translation>
    </message>
    <message>
        <source>Fire Damage</source>
        <translation>Feuerschaden</translation>
    </message>
    <message>
        <source>Ligtng</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation>Rüstungsklasse</translation>
    </message>
    <message>
        <source>+xx %</source>
        <translation>+xx %</translation>
    </message>
    <message>
        <source>± to Received Damage</source>
        <translation>± erlittener Schaden</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Ladungen</translation>
    </message>
    <message>
        <source>+ Strength</source>
        <translation>+ Stärke</translation>
    </message>
    <message>
        <source>Req. Strength</source>
        <translation>Ben. Stärke</translation>
    </message>
    <message>
        <source>+xx% Fire Resistance</source>
        <translation>+xx% Feuerwiderstand</translation>
    </message>
    <message>
        <source>+ Magic</source>
        <translation>+ Magie</translation>
    </message>
    <message>
        <source>Req. Magic</source>
        <translation>Ben. Magie</translation>
    </message>
    <message>
        <source>+xx% Lightning Resist.</source>
        <translation>+xx% Blitzwiderst.</translation>
    </message>
    <message>
        <source>+ Dexterity</source>
        <translation>+ Geschick</translation>
    </message>
    <message>
        <source>Req. Dexterity</source>
        <translation>Ben. Geschick</translation>
    </message>
    <message>
        <source>+xx% Magic Resistance</source>
        <translation>+xx% Magiewiderstand</translation>
    </message>
    <message>
        <source>+ Vitality</source>
        <translation>+ Vitalität</translation>
    </message>
    <message>
        <source>Add to Spell Lvl</source>
        <translation>Zauberstufe +</translation>
    </message>
    <message>
        <source>+xx% Light Radius</source>
        <translation>+xx% Lichtradius</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magisch</translation>
    </message>
    <message>
        <source>Unique</source>
        <translation>Einzigartig</translation>
    </message>
    <message>
        <source>NonEquip</source>
        <translation>Nicht tragbar</translation>
    </message>
    <message>
        <source>One Handed</source>
        <translation>Einhändig</translation>
    </message>
    <message>
        <source>Two Handed</source>
        <translation>Zweihändig</translation>
    </message>
    <message>
        <source>Body Armor</source>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>Head Gear</source>
        <translation>Kopfschutz</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulett</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Displays Damage</source>
        <translation>Zeigt Schaden</translation>
    </message>
    <message>
        <source>Displays Armor Class</source>
        <translation>Zeigt Rüstungsklasse</translation>
    </message>
    <message>
        <source>Displays Nothing</source>
        <translation>Zeigt nichts</translation>
    </message>
    <message>
        <source>Displays Gold</source>
        <translation>Zeigt Gold</translation>
    </message>
    <message>
        <source>01-INFRAVISION *all the time*</source>
        <translation>01-INFRAVISION *immer*</translation>
    </message>
    <message>
        <source>02-Random LifeStealing (Undead Crown)</source>
        <translation>02-Stiehlt zufällig Leben (Undead Crown)</translation>
    </message>
    <message>
        <source>04 Random Speed Arrows</source>
        <translation>04 Pfeile zufälliger Geschwindigkeit</translation>
    </message>
    <message>
        <source>08 Burning:   Arrows of Fire</source>
        <translation>08 Burning:   Feuerpfeile</translation>
    </message>
    <message>
        <source>10 Extra Fire Damage</source>
        <translation>10 Zusätzlicher Feuerschaden</translation>
    </message>
    <message>
        <source>20 Extra Lightning Damage</source>
        <translation>20 Zusätzlicher Blitzschaden</translation>
    </message>
    <message>
        <source>40 Constantly loses Hit Points (Constricting Ring)</source>
        <translation>40 Verliert ständig Leben (Constricting Ring)</translation>
    </message>
    <message>
        <source>80 ???</source>
        <translation>80 ???</translation>
    </message>
    <message>
        <source>01 ???</source>
        <translation>01 ???</translation>
    </message>
    <message>
        <source>02 ???</source>
        <translation>02 ???</translation>
    </message>
    <message>
        <source>04 ???</source>
        <translation>04 ???</translation>
    </message>
    <message>
        <source>08 Bear:      Knocks Target Back</source>
        <translation>08 Bear:      Stößt Ziel zurück</translation>
    </message>
    <message>
        <source>10 ???</source>
        <translation>10 ???</translation>
    </message>
    <message>
        <source>20 Bat:       Steals 3% Mana</source>
        <translation>20 Bat:       Stiehlt 3% Mana</translation>
    </message>
    <message>
        <source>40 Vampire:   Steals 5% Mana</source>
        <translation>40 Vampire:   Stiehlt 5% Mana</translation>
    </message>
    <message>
        <source>80 Leech:     Steals 3% Life</source>
        <translation>80 Leech:     Stiehlt 3% Leben</translation>
    </message>
    <message>
        <source>01 Blood:     Steals 5% Life</source>
        <translation>01 Blood:     Stiehlt 5% Leben</translation>
    </message>
    <message>
        <source>02 Readyness: Quick Attack</source>
        <translation>02 Readyness: Schneller Angriff</translation>
    </message>
    <message>
        <source>04 Swiftness: Fast attack</source>
        <translation>04 Swiftness: Rascher Angriff</translation>
    </message>
    <message>
        <source>08 Speed:     Faster attack</source>
        <translation>08 Speed:     Rascherer Angriff</translation>
    </message>
    <message>
        <source>10-Haste:     Fastest attack</source>
        <translation>10-Haste:     Raschester Angriff</translation>
    </message>
    <message>
        <source>20 Balance:   Fast Hit Recovery</source>
        <translation>20 Balance:   Schnelle Treffererholung</translation>
    </message>
    <message>
        <source>40 Stability: Faster Hit recovery </source>
        <translation>40 Stability: Schnellere Treffererholung</translation>
    </message>
    <message>
        <source>80-Harmony:   Fastest Hit Recovery</source>
        <translation>80-Harmony:   Schnellste Treffererholung</translation>
    </message>
    <message>
        <source>01-Fast Block:Stormshield/Holy Defender</source>
        <translation>01-Fast Block:Stormshield/Holy Defender</translation>
    </message>
    <message>
        <source>02 Thunder:   Lightning Arrows</source>
        <translation>02 Thunder:   Blitzpfeile</translation>
    </message>
    <message>
        <source>04-Thorns:    Attacker takes 1-3 damage</source>
        <translation>04-Thorns:    Angreifer erleidet 1-3 Schaden</translation>
    </message>
    <message>
        <source>08 Corruption:User LOSES *ALL* mana</source>
        <translation>08 Corruption:Träger VERLIERT *ALLES* Mana</translation>
    </message>
    <message>
        <source>10-Thieves:   Absorbs half trap damage</source>
        <translation>10-Thieves:   Fängt halben Fallenschaden ab</translation>
    </message>
    <message>
        <source>20 ???</source>
        <translation>20 ???</translation>
    </message>
    <message>
        <source>40 +200% Damage to Demons</source>
        <translation>40 +200% Schaden gegen Dämonen</translation>
    </message>
    <message>
        <source>80 Resist NONE (All go to 0% !!)</source>
        <translation>80 Widerstand KEINER (alle auf 0% !!)</translation>
    </message>
    <message>
        <source>00000001 Danger! From this point-----</source>
        <translation>00000001 Gefahr! Ab hier-----</translation>
    </message>
    <message>
        <source>00000002 AN ERROR HERE CRASH GAME</source>
        <translation>00000002 EIN FEHLER HIER STÜRZT DAS SPIEL AB</translation>
    </message>
    <message>
        <source>00000004 01=Sword 02=Axe 04=Mace</source>
        <translation>00000004 01=Schwert 02=Axt 04=Keule</translation>
    </message>
    <message>
        <source>00000008 01+02=Bow (Arrow launcher)</source>
        <translation>00000008 01+02=Bogen (Pfeilwerfer)</translation>
    </message>
    <message>
        <source>00000010 02+08=Staff</source>
        <translation>00000010 02+08=Stab</translation>
    </message>
    <message>
        <source>00000020 01+04=Shield</source>
        <translation>00000020 01+04=Schild</translation>
    </message>
    <message>
        <source>00000040 01+04+08=Amulet</source>
        <translation>00000040 01+04+08=Amulett</translation>
    </message>
    <message>
        <source>00000080 -----End of Dangerous Items</source>
        <translation>00000080 -----Ende gefährlicher Gegenstände</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>reading pictures…</source>
        <translation>Bilder werden gelesen…</translation>
    </message>
</context>
<context>
    <name>SourceProblem</name>
    <message>
        <source>%1 in %2 %3</source>
        <translation>%1 in %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>qm::CharacterView</name>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1  (inventory %2)</source>
        <translation>%1  (Inventar %2)</translation>
    </message>
    <message>
        <source>Inventory %1: empty</source>
        <translation>Inventar %1: leer</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Charakteransicht</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Gürtel</translation>
    </message>
</context>
<context>
    <name>qm::ComboItemDialog</name>
    <message>
        <source>Make Combo Item</source>
        <translation>Kombi-Gegenstand erstellen</translation>
    </message>
    <message>
        <source>** Means that the new item has the graphic of the Result. In the other case, the new item has the graphic of the Original item.</source>
        <translation>** bedeutet, dass der neue Gegenstand die Grafik des Ergebnisses hat. Sonst hat der neue Gegenstand die Grafik des ursprünglichen Gegenstands.</translation>
    </message>
    <message>
        <source>The &amp;Original Unique item is...</source>
        <translation>Der &amp;ursprüngliche einzigartige Gegenstand ist...</translation>
    </message>
    <message>
        <source>And the &amp;Resulting Items works as...</source>
        <translation>Und der &amp;entstehende Gegenstand wirkt als...</translation>
    </message>
    <message>
        <source>HEY! And what is the Original Unique Item, eh?</source>
        <translation>HEY! Und welcher ist der ursprüngliche einzigartige Gegenstand, hm?</translation>
    </message>
</context>
<context>
    <name>qm::EarDialog</name>
    <message>
        <source>Player Ear With STEEL EarRing</source>
        <translation>Spielerohr mit STAHL-Ohrring</translation>
    </message>
    <message>
        <source>Player Ear Without EarRing</source>
        <translation>Spielerohr ohne Ohrring</translation>
    </message>
    <message>
        <source>Player Ear With GOLD EarRing</source>
        <translation>Spielerohr mit GOLD-Ohrring</translation>
    </message>
    <message>
        <source>HELLRAISER Gold Orb</source>
        <translation>HELLRAISER-Goldkugel</translation>
    </message>
    <message>
        <source>Make Ear</source>
        <translation>Ohr erstellen</translation>
    </message>
    <message>
        <source>Graphic for the Ear</source>
        <translation>Grafik des Ohrs</translation>
    </message>
    <message>
        <source>&amp;Name of ear&apos;s Player</source>
        <translation>&amp;Name des Spielers des Ohrs</translation>
    </message>
    <message>
        <source>Player Ear LEVEL</source>
        <translation>STUFE des Spielerohrs</translation>
    </message>
</context>
<context>
    <name>qm::FindingsLine</name>
    <message>
        <source>All findings...</source>
        <translation>Alle Befunde...</translation>
    </message>
    <message>
        <source>Every finding of the check; choose one to go to its field</source>
        <translation>Jeder Befund der Prüfung; wähle einen, um zu seinem Feld zu gehen</translation>
    </message>
</context>
<context>
    <name>qm::FindingsPresenter</name>
    <message numerus="yes">
        <source>%n findings — %1</source>
        <translation>
            <numerusform>%n Befund — %1</numerusform>
            <numerusform>%n Befunde — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by the game from its seed.</source>
        <translation>Vom Spiel aus seinem Startwert gemacht.</translation>
    </message>
</context>
<context>
    <name>qm::GameItemDialog</name>
    <message>
        <source>All items</source>
        <translation>Alle Gegenstände</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Äxte</translation>
    </message>
    <message>
        <source>Maces and clubs</source>
        <translation>Streitkolben und Keulen</translation>
    </message>
    <message>
        <source>Bows</source>
        <translation>Bögen</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Helme</translation>
    </message>
    <message>
        <source>Body armour</source>
        <translation>Körperrüstungen</translation>
    </message>
    <message>
        <source>Rings and amulets</source>
        <translation>Ringe und Amulette</translation>
    </message>
    <message>
        <source>Potions and elixirs</source>
        <translation>Tränke und Elixiere</translation>
    </message>
    <message>
        <source>Scrolls and books</source>
        <translation>Spruchrollen und Bücher</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keins)</translation>
    </message>
    <message>
        <source>%1  (%2, level %3)</source>
        <translation>%1  (%2, Stufe %3)</translation>
    </message>
    <message>
        <source>New Item from the Game&apos;s Tables</source>
        <translation>Neuer Gegenstand aus den Tabellen des Spiels</translation>
    </message>
    <message>
        <source>The item made replaces what %1 holds.</source>
        <translation>Der erstellte Gegenstand ersetzt, was %1 enthält.</translation>
    </message>
    <message>
        <source>&amp;Identified</source>
        <translation>&amp;Identifiziert</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Base item:</source>
        <translation>&amp;Grundgegenstand:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>&amp;Spell:</source>
        <translation>&amp;Zauber:</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>&amp;Präfix:</translation>
    </message>
    <message>
        <source>Su&amp;ffix:</source>
        <translation>Su&amp;ffix:</translation>
    </message>
    <message>
        <source>&amp;Unique item:</source>
        <translation>&amp;Einzigartiger Gegenstand:</translation>
    </message>
    <message>
        <source>Item &amp;level:</source>
        <translation>Gegenstands&amp;stufe:</translation>
    </message>
    <message>
        <source>Values the game draws</source>
        <translation>Werte, die das Spiel würfelt</translation>
    </message>
    <message>
        <source>Mi&amp;nimum</source>
        <translation>Mi&amp;nimum</translation>
    </message>
    <message>
        <source>Ma&amp;ximum</source>
        <translation>Ma&amp;ximum</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Zufa&amp;ll</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Erstellen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The item:</source>
        <translation>Der Gegenstand:</translation>
    </message>
    <message>
        <source>%1  (class %2, level %3)</source>
        <translation>%1  (Klasse %2, Stufe %3)</translation>
    </message>
    <message>
        <source>%1  (level %2)</source>
        <translation>%1  (Stufe %2)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The check finds nothing: the game could make this item.</source>
        <translation>Die Prüfung findet nichts: Das Spiel könnte diesen Gegenstand erzeugen.</translation>
    </message>
    <message>
        <source>A monster&apos;s drop</source>
        <translation>Beute eines Monsters</translation>
    </message>
    <message>
        <source>A unique monster&apos;s drop</source>
        <translation>Beute eines einzigartigen Monsters</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>Griswolds besondere Waren</translation>
    </message>
    <message>
        <source>Wirt</source>
        <translation>Wirt</translation>
    </message>
    <message>
        <source>Adria</source>
        <translation>Adria</translation>
    </message>
    <message>
        <source>Pepin</source>
        <translation>Pepin</translation>
    </message>
    <message>
        <source>From a Seed</source>
        <translation>Aus einem Startwert</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Mehrspieler</translation>
    </message>
    <message>
        <source>0..4294967295</source>
        <translation>0..4294967295</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Anhal&amp;ten</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>Searching the seeds...</source>
        <translation>Startwerte werden durchsucht...</translation>
    </message>
    <message>
        <source>Type a seed, or let Find a Seed search for one that makes these choices.</source>
        <translation>Einen Startwert eingeben oder mit „Startwert finden“ einen suchen lassen, der diese Wahl macht.</translation>
    </message>
    <message>
        <source>The game makes no item of this seed here.</source>
        <translation>Das Spiel macht aus diesem Startwert hier keinen Gegenstand.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, with the choices above.</source>
        <translation>Vom Spiel aus seinem Startwert gemacht, mit der Wahl oben.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, but not with the choices above.</source>
        <translation>Vom Spiel aus seinem Startwert gemacht, aber nicht mit der Wahl oben.</translation>
    </message>
    <message>
        <source>From &amp;a Seed: the item the game itself makes</source>
        <translation>&amp;Aus einem Startwert: der Gegenstand, den das Spiel selbst macht</translation>
    </message>
    <message>
        <source>Fin&amp;d a Seed</source>
        <translation>Startwert &amp;finden</translation>
    </message>
    <message>
        <source>Made b&amp;y:</source>
        <translation>&amp;Gemacht von:</translation>
    </message>
    <message>
        <source>Searching the seeds; tried: %1...</source>
        <translation>Startwerte werden durchsucht; versucht: %1...</translation>
    </message>
    <message>
        <source>Seed %1 found; seeds tried: %2.</source>
        <translation>Startwert %1 gefunden; versuchte Startwerte: %2.</translation>
    </message>
</context>
<context>
    <name>qm::GoldDialog</name>
    <message>
        <source>Make Gold</source>
        <translation>Gold erstellen</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Menge</translation>
    </message>
</context>
<context>
    <name>qm::HelpInfoWindow</name>
    <message>
        <source>That&apos;s the only Help I have for You :-)</source>
        <translation>Das ist die einzige Hilfe, die ich für dich habe :-)</translation>
    </message>
</context>
<context>
    <name>qm::HexInfoWindow</name>
    <message>
        <source>Hex Info for all!!!  :-)</source>
        <translation>Hex-Info für alle!!!  :-)</translation>
    </message>
</context>
<context>
    <name>qm::ItemCompareDialog</name>
    <message>
        <source>Compare Items</source>
        <translation>Gegenstände vergleichen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Only &amp;differences (the items are the same)</source>
        <translation>Nur &amp;Unterschiede (die Gegenstände sind gleich)</translation>
    </message>
    <message numerus="yes">
        <source>Only &amp;differences (%1 of %n fields)</source>
        <translation>
            <numerusform>Nur &amp;Unterschiede (%1 von %n Feld)</numerusform>
            <numerusform>Nur &amp;Unterschiede (%1 von %n Feldern)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::ItemLibraryPanel</name>
    <message>
        <source>clean</source>
        <translation>sauber</translation>
    </message>
    <message>
        <source>item file</source>
        <translation>Gegenstandsdatei</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>Choose the folder of character and item files the library lists</source>
        <translation>Den Ordner mit Charakter- und Gegenstandsdateien wählen, den die Bibliothek auflistet</translation>
    </message>
    <message>
        <source>Filter: unique, helm, &quot;of haste&quot;, error, a file name</source>
        <translation>Filter: Helm, einzigartig, &quot;of haste&quot;, Fehler</translation>
    </message>
    <message>
        <source>Every word must be found in an item&apos;s names, base, affixes, unique, quality, kind, slot, findings or file name; &quot;two words&quot; in quotes as one</source>
        <translation>Jedes Wort muss sich in Namen, Grundgegenstand, Affixen, Einzigartigem, Qualität, Art, Platz, Befunden oder Dateiname eines Gegenstands finden; &quot;zwei Wörter&quot; in Anführungszeichen als eins</translation>
    </message>
    <message>
        <source>&amp;Group by file</source>
        <translation>Nach Datei &amp;gruppieren</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Select two items to see them side by side, field by field</source>
        <translation>Zwei Gegenstände wählen, um sie Feld für Feld nebeneinander zu sehen</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 of %n files</source>
        <translation>
            <numerusform>Lese %1 von %n Datei</numerusform>
            <numerusform>Lese %1 von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1, files: %2</source>
        <translation>Gegenstände: %1, Dateien: %2</translation>
    </message>
    <message>
        <source>Items: %1, files: %2, not read: %3</source>
        <translation>Gegenstände: %1, Dateien: %2, nicht gelesen: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3</source>
        <translation>Gezeigte Gegenstände: %1 von %2, Dateien: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3, not read: %4</source>
        <translation>Gezeigte Gegenstände: %1 von %2, Dateien: %3, nicht gelesen: %4</translation>
    </message>
    <message>
        <source>An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).</source>
        <translation>Eine Gegenstandsdatei: auf einen Platz ziehen, oder kopieren (Strg+C) und über einen einfügen (Strg+V).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, Seite %2</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>Mehrspieler</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>Einzelspieler</translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>The game&apos;s saves: %1</source>
        <translation>Die Spielstände des Spiels: %1</translation>
    </message>
</context>
<context>
    <name>qm::ItemPanel</name>
    <message>
        <source>Identified</source>
        <translation>Identifiziert</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Benutzbar</translation>
    </message>
    <message>
        <source>Item Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Maximize Weapon</source>
        <translation>Waffe maximieren</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Werteanzeige</translation>
    </message>
    <message>
        <source>Prefix Code</source>
        <translation>Präfixcode</translation>
    </message>
    <message>
        <source>Sufix Code</source>
        <translation>Suffixcode</translation>
    </message>
    <message>
        <source>Graphic-&gt;</source>
        <translation>Grafik-&gt;</translation>
    </message>
    <message>
        <source>Unique Item Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Einzigartiger-Code UNBEKANNT.<byte value="xd"/>Benutzung auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Transfer Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Transfercode UNBEKANNT.<byte value="xd"/>Benutzung auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Combo</source>
        <translation>Kombi</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Unzerstörbar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>(unusable)</source>
        <translation>(unbrauchbar)</translation>
    </message>
</context>
<context>
    <name>qm::LevelDialog</name>
    <message>
        <source>Make It !</source>
        <translation>Erstellen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>qm::LevelUpDialog</name>
    <message>
        <source>Level Up</source>
        <translation>Stufenaufstieg</translation>
    </message>
    <message>
        <source>When used, this Amulet changes the Level of the character to...</source>
        <translation>Bei Benutzung ändert dieses Amulett die Stufe des Charakters auf...</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Make Quillmarrow Item on %1</source>
        <translation>Quillmarrow-Gegenstand erstellen auf %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Make Standard Coded Item on %1</source>
        <translation>Codierten Standard-Gegenstand erstellen auf %1</translation>
    </message>
    <message>
        <source>Make Level Up Amulet on %1</source>
        <translation>Stufenaufstiegs-Amulett erstellen auf %1</translation>
    </message>
    <message>
        <source>Make Spell Boost Amulet on %1</source>
        <translation>Zauberschub-Amulett erstellen auf %1</translation>
    </message>
    <message>
        <source>Character Files (*.CHA)</source>
        <translation>Charakterdateien (*.CHA)</translation>
    </message>
    <message>
        <source>The backup is kept as %1</source>
        <translation>Die Sicherung liegt als %1 vor</translation>
    </message>
    <message>
        <source>From its next start the editor speaks the system&apos;s language.</source>
        <translation>Ab dem nächsten Start spricht der Editor die Sprache des Systems.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>Ab dem nächsten Start spricht der Editor %1.</translation>
    </message>
    <message>
        <source>There is no backup of this file:<byte value="xd"/>%1</source>
        <translation>Es gibt keine Sicherung dieser Datei:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restored from %1: save to keep it.</source>
        <translation>Aus %1 wiederhergestellt: zum Behalten speichern.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>Another program changed this file after it was loaded.<byte value="xd"/>Reload it (your changes are lost), or overwrite it with your version?</source>
        <translation>Ein anderes Programm hat diese Datei nach dem Laden geändert.<byte value="xd"/>Neu laden (deine Änderungen gehen verloren) oder mit deiner Fassung überschreiben?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program; saving creates it again.</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt; Speichern legt sie neu an.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and is loaded again.</source>
        <translation>%1 wurde von einem anderen Programm geändert und wird neu geladen.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The character has changes that are not saved.<byte value="xd"/>Do you want to save them first?</source>
        <translation>Der Charakter hat Änderungen, die nicht gespeichert sind.<byte value="xd"/>Möchtest du sie zuerst speichern?</translation>
    </message>
    <message>
        <source>Drop one file at a time: a character file (.CHA) or an item file.</source>
        <translation>Eine Datei nach der anderen ablegen: eine Charakterdatei (.CHA) oder eine Gegenstandsdatei.</translation>
    </message>
    <message>
        <source>A folder cannot be opened: drop a character file (.CHA) or an item file.</source>
        <translation>Ein Ordner lässt sich nicht öffnen: eine Charakterdatei (.CHA) oder eine Gegenstandsdatei ablegen.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>¿ Do you want to CANCEL all the changes made?<byte value="xd"/>(Remember: ALT-X exits saving the changes)</source>
        <translation>¿ Möchtest du ALLE Änderungen VERWERFEN?<byte value="xd"/>(Denk daran: ALT-X beendet und speichert die Änderungen)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Version %2</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Version %2</translation>
    </message>
    <message>
        <source>Load Item into %1</source>
        <translation>Gegenstand laden in %1</translation>
    </message>
    <message>
        <source>Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.</source>
        <translation>%1 kopiert: Über diesen Gegenstand einfügen (Strg+V) legt ihn in einen Platz.</translation>
    </message>
    <message>
        <source>Paste Over %1</source>
        <translation>Einfügen über %1</translation>
    </message>
    <message>
        <source>Replicate+Inc on Inventory</source>
        <translation>Vervielfältigen+Inc im Inventar</translation>
    </message>
    <message>
        <source>Replicate+Inc on Belt</source>
        <translation>Vervielfältigen+Inc im Gürtel</translation>
    </message>
    <message>
        <source>Replicate on Inventory</source>
        <translation>Vervielfältigen im Inventar</translation>
    </message>
    <message>
        <source>Replicate on Belt</source>
        <translation>Vervielfältigen im Gürtel</translation>
    </message>
    <message>
        <source>Item Library</source>
        <translation>Gegenstandsbibliothek</translation>
    </message>
    <message>
        <source>Folder of the item library (character and item files)</source>
        <translation>Ordner der Gegenstandsbibliothek (Charakter- und Gegenstandsdateien)</translation>
    </message>
    <message>
        <source>Copy Into %1</source>
        <translation>Kopieren in %1</translation>
    </message>
    <message>
        <source>Copied into %1 of this character: save to keep it.</source>
        <translation>In %1 dieses Charakters kopiert: zum Behalten speichern.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Nothing was saved.</source>
        <translation>%1<byte value="xd"/>Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Copied into %1 of %2.</source>
        <translation>In %1 von %2 kopiert.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Make Combo Item on %1</source>
        <translation>Kombi-Gegenstand erstellen auf %1</translation>
    </message>
    <message>
        <source>Make Ear on %1</source>
        <translation>Ohr erstellen auf %1</translation>
    </message>
    <message>
        <source>Make Gold on %1</source>
        <translation>Gold erstellen auf %1</translation>
    </message>
    <message>
        <source>New Item on %1</source>
        <translation>Neuer Gegenstand auf %1</translation>
    </message>
    <message>
        <source>Maximize Item on %1</source>
        <translation>Gegenstand maximieren auf %1</translation>
    </message>
    <message>
        <source>Maximize Weapon on %1</source>
        <translation>Waffe maximieren auf %1</translation>
    </message>
    <message>
        <source>Fill Belt with %1</source>
        <translation>Gürtel füllen mit %1</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Charakteransicht</translation>
    </message>
    <message>
        <source>Folder of the game&apos;s data (DIABDAT.MPQ)</source>
        <translation>Ordner der Spieldaten (DIABDAT.MPQ)</translation>
    </message>
    <message>
        <source>%1 holds no DIABDAT.MPQ.</source>
        <translation>%1 enthält keine DIABDAT.MPQ.</translation>
    </message>
    <message>
        <source>Game Data Folder</source>
        <translation>Ordner der Spieldaten</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>The editor cannot take item pictures from it. Use this folder all the same?</source>
        <translation>%1<byte value="xd"/>Der Editor kann daraus keine Gegenstandsbilder nehmen. Diesen Ordner trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Item Files (*.ITM)</source>
        <translation>Gegenstandsdateien (*.ITM)</translation>
    </message>
    <message>
        <source>Dump Item Files (*.DIE)</source>
        <translation>Dump-Gegenstandsdateien (*.DIE)</translation>
    </message>
    <message>
        <source>Oskelin Item Dump Files (*.MIF)</source>
        <translation>Oskelin-Gegenstands-Dumpdateien (*.MIF)</translation>
    </message>
    <message>
        <source>Dump Item Data (*.DID)</source>
        <translation>Dump-Gegenstandsdaten (*.DID)</translation>
    </message>
    <message>
        <source>Multiplayer stash</source>
        <translation>Mehrspieler-Truhe</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Put it into the multiplayer stash all the same?</source>
        <translation>%1<byte value="xd"/>Trotzdem in die Mehrspieler-Truhe legen?</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>Mehrspieler</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>Einzelspieler</translation>
    </message>
    <message>
        <source>Copied into the %1 stash of %2, page %3. The game must not be running while its stash is written.</source>
        <translation>In die %1-Truhe von %2 kopiert, Seite %3. Das Spiel darf nicht laufen, während seine Truhe geschrieben wird.</translation>
    </message>
    <message>
        <source>Added to the gold of the %1 stash of %2. The game must not be running while its stash is written.</source>
        <translation>Zum Gold der %1-Truhe von %2 hinzugefügt. Das Spiel darf nicht laufen, während seine Truhe geschrieben wird.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>%1 is a save of the game, shown read-only: Save writes it as a character file.</source>
        <translation>%1 ist ein Spielstand des Spiels und wird schreibgeschützt gezeigt: Speichern schreibt ihn als Charakterdatei.</translation>
    </message>
    <message>
        <source>Take Out of the Stash Into %1</source>
        <translation>Aus der Truhe nehmen in %1</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2: save the character to keep it. The game must not be running while its stash is written.</source>
        <translation>Aus %1 in %2 genommen: den Charakter speichern, um ihn zu behalten. Das Spiel darf nicht laufen, während seine Truhe geschrieben wird.</translation>
    </message>
    <message>
        <source>It was left as it was: the item is now in both files.</source>
        <translation>Sie blieb, wie sie war: der Gegenstand ist jetzt in beiden Dateien.</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2 of %3. The game must not be running while its stash is written.</source>
        <translation>Aus %1 in %2 von %3 genommen. Das Spiel darf nicht laufen, während seine Truhe geschrieben wird.</translation>
    </message>
    <message>
        <source>A save of the game is shown read-only. Save it as a character file (Save, Alt+S) to change it.</source>
        <translation>Ein Spielstand des Spiels wird schreibgeschützt gezeigt. Als Charakterdatei speichern (Speichern, Alt+S), um ihn zu ändern.</translation>
    </message>
</context>
<context>
    <name>qm::PictureBox</name>
    <message>
        <source>You Need PXBMP.DLL for graphics</source>
        <translation>Für Grafiken brauchst du PXBMP.DLL</translation>
    </message>
    <message>
        <source>No item pictures: choose the game&apos;s folder with View, Game Data Folder...</source>
        <translation>Keine Gegenstandsbilder: den Ordner des Spiels mit Ansicht, Ordner der Spieldaten... wählen</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Graphic for:<byte value="xd"/>%1<byte value="xd"/>Not Available</source>
        <translation>Grafik für:<byte value="xd"/>%1<byte value="xd"/>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>qm::SaveFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Pfad existiert nicht.
Pfad prüfen und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>qm::SpellBoostDialog</name>
    <message>
        <source>Spell Boost</source>
        <translation>Zauberschub</translation>
    </message>
    <message>
        <source>When used, this Amulet boosts the level of all the Spells of the character to...</source>
        <translation>Bei Benutzung hebt dieses Amulett die Stufe aller Zauber des Charakters auf...</translation>
    </message>
</context>
<context>
    <name>qm::StandardCodedItemDialog</name>
    <message>
        <source>URANIUM (+75% Resist All)</source>
        <translation>URANIUM (+75% auf alle Widerstände)</translation>
    </message>
    <message>
        <source>BLACK (Infravision and others...)</source>
        <translation>BLACK (Infravision und anderes...)</translation>
    </message>
    <message>
        <source>ELF (+200% To Hit)</source>
        <translation>ELF (+200% Trefferchance)</translation>
    </message>
    <message>
        <source>ELVES (+500% To Hit)</source>
        <translation>ELVES (+500% Trefferchance)</translation>
    </message>
    <message>
        <source>ROBIN HOOD (+1000% To Hit)</source>
        <translation>ROBIN HOOD (+1000% Trefferchance)</translation>
    </message>
    <message>
        <source>INFALIBLE (+10.000% To Hit)</source>
        <translation>INFALIBLE (+10.000% Trefferchance)</translation>
    </message>
    <message>
        <source>SHAMAN&apos;S (+50 To Magic)</source>
        <translation>SHAMAN&apos;S (+50 auf Magie)</translation>
    </message>
    <message>
        <source>MYSTIC (+100 To Magic)</source>
        <translation>MYSTIC (+100 auf Magie)</translation>
    </message>
    <message>
        <source>GANDALF&apos;S (+250 To Magic)</source>
        <translation>GANDALF&apos;S (+250 auf Magie)</translation>
    </message>
    <message>
        <source>ALCHEMYST (+500 To Magic)</source>
        <translation>ALCHEMYST (+500 auf Magie)</translation>
    </message>
    <message>
        <source>BATTLE  (+100 DAMAGE)</source>
        <translation>BATTLE  (+100 SCHADEN)</translation>
    </message>
    <message>
        <source>WAR     (+200 DAMAGE)</source>
        <translation>WAR     (+200 SCHADEN)</translation>
    </message>
    <message>
        <source>DESTRUCTION (+500 DAMAGE)</source>
        <translation>DESTRUCTION (+500 SCHADEN)</translation>
    </message>
    <message>
        <source>ANIHILATION (+1000 DAMAGE)</source>
        <translation>ANIHILATION (+1000 SCHADEN)</translation>
    </message>
    <message>
        <source>UNIVERSE (+100 TO ALL)</source>
        <translation>UNIVERSE (+100 AUF ALLES)</translation>
    </message>
    <message>
        <source>COSMOS (+200 TO ALL)</source>
        <translation>COSMOS (+200 AUF ALLES)</translation>
    </message>
    <message>
        <source>INFINITUM (+400 TO ALL)</source>
        <translation>INFINITUM (+400 AUF ALLES)</translation>
    </message>
    <message>
        <source>STONE SKIN (500 AC)</source>
        <translation>STONE SKIN (500 RK)</translation>
    </message>
    <message>
        <source>IRON SKIN (1.000 AC)</source>
        <translation>IRON SKIN (1.000 RK)</translation>
    </message>
    <message>
        <source>STEEL SKIN (2.500 AC)</source>
        <translation>STEEL SKIN (2.500 RK)</translation>
    </message>
    <message>
        <source>DRAKE SKIN (5.000 AC)</source>
        <translation>DRAKE SKIN (5.000 RK)</translation>
    </message>
    <message>
        <source>DAEMON SKIN (10.000 AC)</source>
        <translation>DAEMON SKIN (10.000 RK)</translation>
    </message>
    <message>
        <source>DIABLO SKIN (100.000 AC)</source>
        <translation>DIABLO SKIN (100.000 RK)</translation>
    </message>
    <message>
        <source>LONG LIFE (+500 HP)</source>
        <translation>LONG LIFE (+500 LP)</translation>
    </message>
    <message>
        <source>LAZARUS (+1.000 HP)</source>
        <translation>LAZARUS (+1.000 LP)</translation>
    </message>
    <message>
        <source>MATUSALEN (+2.000 HP)</source>
        <translation>MATUSALEN (+2.000 LP)</translation>
    </message>
    <message>
        <source>IMMORTALS (+4.000 HP)</source>
        <translation>IMMORTALS (+4.000 LP)</translation>
    </message>
    <message>
        <source>MANA (+500 MP)</source>
        <translation>MANA (+500 MP)</translation>
    </message>
    <message>
        <source>FULL MANA (+1.000 MP)</source>
        <translation>FULL MANA (+1.000 MP)</translation>
    </message>
    <message>
        <source>SHAMAN (+2.000 MP)</source>
        <translation>SHAMAN (+2.000 MP)</translation>
    </message>
    <message>
        <source>GREAT MAGIC (+4.000 MP)</source>
        <translation>GREAT MAGIC (+4.000 MP)</translation>
    </message>
    <message>
        <source>WISDOM (+5 TO SPELL LEVEL)</source>
        <translation>WISDOM (+5 AUF ZAUBERSTUFE)</translation>
    </message>
    <message>
        <source>INSPIRATION (+10 TO SPELL LEVEL)</source>
        <translation>INSPIRATION (+10 AUF ZAUBERSTUFE)</translation>
    </message>
    <message>
        <source>KNOWLEDGE (+15 TO SPELL LEVEL)</source>
        <translation>KNOWLEDGE (+15 AUF ZAUBERSTUFE)</translation>
    </message>
    <message>
        <source>VISIONERY (+25 TO SPELL LEVEL)</source>
        <translation>VISIONERY (+25 AUF ZAUBERSTUFE)</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulett</translation>
    </message>
    <message>
        <source>Vorn-Items &quot;Standard&quot;</source>
        <translation>Vorn-Items „Standard“</translation>
    </message>
    <message>
        <source>The &amp;Primary property is...</source>
        <translation>Die &amp;primäre Eigenschaft ist...</translation>
    </message>
    <message>
        <source>The &amp;Format is...</source>
        <translation>Das &amp;Format ist...</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Erstellen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>And the &amp;Secondary is...</source>
        <translation>Und die &amp;sekundäre ist...</translation>
    </message>
</context>
<context>
    <name>qm::TextWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qm::VornItemsInfoWindow</name>
    <message>
        <source>What are the Vorn-Items?</source>
        <translation>Was sind die Vorn-Items?</translation>
    </message>
</context>
</TS>
