<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>WYJAŚNIENIE, CO TO JEST I JAK DZIAŁA
------------------------------------
(Jeśli chcesz tylko zacząć, przeskocz niżej do „Jak tego używać” i wróć tu później.)

Każdy przedmiot zmieniony edytorem wraca do postaci, jakiej oczekuje gra, gdy tylko gra
się skończy albo przedmiot przejdzie do innego gracza. Żaden zmieniony przedmiot nie
przetrwa więc długo: gra odtwarza go z jego ziarna i kodów.

Jest jeden wyjątek. Jedyne przedmioty, które mogą nieść własne informacje, to uszy.
Ucho zachowuje imię gracza, od którego pochodzi:
imię z 16 znaków oraz poziom gracza (od 0 do 63).
Nic więcej z niego nie zostaje.

Vorn-Items to uszy, które w tym imieniu gracza przechowują zakodowane informacje. Gdy
gra się skończy albo ktoś je przekaże, stają się znowu zwykłym uchem, ale kod w imieniu
zostaje. Program towarzyszący odczytuje kod i zamienia ucho z powrotem w prawdziwy
przedmiot w grze.


JAK TEGO UŻYWAĆ
---------------
1. Potrzebujesz trenera. Wszystko poniżej działa przez niego.
2. Podłącz program towarzyszący jako dodatek trenera (kliknięcie z Shiftem na przycisku
   dodatku pozwala wybrać dla niego program).
3. Podłącz też ten edytor jako dodatek trenera i twórz swoje Vorn-Items w menu
   Vorn-Items. Zapisz postać.
4. Gdy zaczynasz grę, naciśnij przycisk dodatku programu towarzyszącego. Pokazuje on menu
   z trzema przyciskami; „Intro” (albo identyfikacja) zamienia ukryte przedmioty w
   prawdziwe.
5. Przedmioty, które coś robią (czynią całą broń postaci niezniszczalną, podnoszą poziom
   czarów...), działają tak: załóż pierścień lub amulet, uruchom ponownie program
   towarzyszący i naciśnij jego przycisk do użycia przedmiotów.

Pamiętaj: dla każdego, kto go dostanie, Vorn-Item wygląda jak zwykłe ucho. Bez programu
towarzyszącego nikt nie zobaczy ani nie użyje tego, co niesie.

I OCZYWIŚCIE: TO TYLKO GRA!!!!

Powodzenia i bądź szczęśliwy!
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
        <translation>(Obrazki przedmiotów wymagają biblioteki obrazków Pxbmp.dll skopiowanej do folderu tego
edytora. Jest w pakiecie programu towarzyszącego.)
(Brak obrazków przedmiotów: wybierz folder gry przez Widok, Folder danych gry... Edytor
czyta je wtedy z archiwum samej gry, DIABDAT.MPQ.)
(UWAGA: To nudne, ale może warto przeczytać całość :-)

Co to, u licha, jest?
---------------------
Edytor przedmiotów. Używasz go jako dodatku trenera: trener zapisuje postać do pliku, ten
edytor zmienia jej przedmioty, a trener wczytuje postać z powrotem.

Tak, ale co mogę z tym zrobić?
------------------------------
Dwa rodzaje przedmiotów:
   *Trwałe
   *Nietrwałe

Przedmioty NIETRWAŁE
--------------------
To najpotężniejsze przedmioty, a tracisz je, gdy gra się kończy albo gdy dajesz je innemu
graczowi. Zapisz postać przed końcem gry i wczytaj ją zaraz po wejściu do następnej.
Przedmioty możesz trzymać we własnych plikach przedmiotów (Plik, Zapisz przedmiot) i
wysyłać innym graczom.

Przedmioty trwałe
-----------------
Przetrwają koniec gry i można je dawać innym graczom. Wyjdź z gry i wejdź ponownie, by
zobaczyć je tak, jak widzi je gra. Rodzaje:
   - zwykłe przedmioty;
   - przedmioty magiczne: wypróbuj na nich „Maksymalizuj przedmiot”;
   - przedmioty łączone: przedmioty unikatowe zamienione w inny rodzaj przedmiotu
     kreatorem łączenia (Trwałe, Utwórz przedmiot łączony). Oznaczone „**” przybierają
     kształt nowego rodzaju, pozostałe zachowują wygląd przedmiotu unikatowego;
   - uszy: tworzone kreatorem uszu (Trwałe, Utwórz ucho).

Wytrzymałość
------------
Służy do uczynienia przedmiotu niezniszczalnym. Zawsze jest trwała (0-255).

Ładunki
-------
Dowolnego kostura. Są trwałe (0-255, większe wartości nie są trwałe).

Maksymalizuj przedmiot
----------------------
Niektóre przedmioty magiczne mogą zmienić klasę w obrębie klasy ogólnej: łuki; kostury;
tarcze; hełmy i zbroje; miecze, buławy i topory. Działa, gdy pierwszy kod sterujący to 0
lub liczba nieparzysta. Dopiero nowa gra pokaże, czy się udało.

Zawieszanie i psucie postaci oraz jak się z tego podnieść
---------------------------------------------------------
Eksperymentuj na postaci, której możesz się pozbyć. Przedmioty zrobione bez okna łączenia
mogą zawiesić grę. Jeśli lista postaci się uszkodzi, usuń najnowszy ukryty plik postaci
gry w folderze Windows, a gra odbuduje listę. Trzymaj kopie swoich postaci.

Pomóż mi
--------
Jeśli wiesz, co robią wpisy oznaczone „????”, powiedz o tym twórcom Quillmarrow.

Dlaczego tak źle piszę?
-----------------------
Angielski nie jest pierwszym językiem wszystkich, którzy przy tym pracowali. Przepraszamy.

Kto, ja?
--------
Twórcy Quillmarrow: ludzie, którzy lubią tę grę, jej przedmioty i rozbieranie rzeczy na
części, żeby zobaczyć, jak działają.

Rozpowszechnianie
-----------------
Quillmarrow to wolne oprogramowanie na licencji MIT: możesz go używać, kopiować, zmieniać
i przekazywać dalej, także za pieniądze, o ile dołączasz tekst licencji. Nie ma żadnej
gwarancji. Zobacz plik LICENSE.

Ostrzeżenie
Ten program zmienia pliki postaci, które nim zapisujesz. Używasz go na własne ryzyko.

Ostatnie słowa
--------------
   :-)
   ;-)
   :-)
   ;-)
Powodzenia i bądź szczęśliwy!
;-)
</translation>
    </message>
    <message>
        <source>Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game&apos;s files.</source>
        <translation>Poniżej jest deklaracja rekordu przedmiotu w postaci, w jakiej trzyma go plik postaci.
Może pomóc tym, którzy chcą coś z nim zrobić: edytor, przeglądarkę,
listę swoich przedmiotów.
Liczby są zapisane jako little-endian, a rekord jest spakowany.
Dziękujemy wszystkim, którzy opublikowali to, czego dowiedzieli się o plikach gry.</translation>
    </message>
    <message>
        <source>Quillmarrow Full Item Editor: the item editor for the trainer&apos;s character files.<byte value="xd"/><byte value="xd"/>Build 5, by the Quillmarrow developers, under the MIT licence.<byte value="xd"/><byte value="xd"/>Use at your own risk.<byte value="xd"/><byte value="xd"/>With this editor you can make any item that can be done<byte value="xd"/><byte value="xd"/>If you have good info about the Items,<byte value="xd"/>please share it with the Quillmarrow developers.</source>
        <translation>Quillmarrow Full Item Editor: edytor przedmiotów do plików postaci trenera.<byte value="xd"/><byte value="xd"/>Build 5, od twórców Quillmarrow, na licencji MIT.<byte value="xd"/><byte value="xd"/>Używasz na własne ryzyko.<byte value="xd"/><byte value="xd"/>Tym edytorem możesz zrobić każdy przedmiot, jaki da się zrobić<byte value="xd"/><byte value="xd"/>Jeśli masz dobre informacje o przedmiotach,<byte value="xd"/>podziel się nimi z twórcami Quillmarrow.</translation>
    </message>
</context>
<context>
    <name>MakerDialogs</name>
    <message>
        <source>Make It !</source>
        <translation>Zrób to!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Wczytaj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Load Item</source>
        <translation>Wczytaj przedmiot</translation>
    </message>
    <message>
        <source>Save Item</source>
        <translation>Zapisz przedmiot</translation>
    </message>
    <message>
        <source>Save and e&amp;Xit</source>
        <translation>Zapisz i w&amp;yjdź</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Przywróć &amp;kopię zapasową...</translation>
    </message>
    <message>
        <source>&amp;Copy This Item</source>
        <translation>&amp;Kopiuj ten przedmiot</translation>
    </message>
    <message>
        <source>&amp;Paste Over This Item</source>
        <translation>Wkl&amp;ej na ten przedmiot</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Specjalne</translation>
    </message>
    <message>
        <source>Replicate This Item On Belt</source>
        <translation>Powiel ten przedmiot w pasie</translation>
    </message>
    <message>
        <source>Replicate This Item On Inventory</source>
        <translation>Powiel ten przedmiot w ekwipunku</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Belt (Only for me :-)</source>
        <translation>Powiel+Inc ten przedmiot w pasie (tylko dla mnie :-)</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Inventory (only for me :-)</source>
        <translation>Powiel+Inc ten przedmiot w ekwipunku (tylko dla mnie :-)</translation>
    </message>
    <message>
        <source>&amp;Make Quillmarrow Item</source>
        <translation>Utwórz przedmiot &amp;Quillmarrow</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Make &amp;Combo Item</source>
        <translation>Utwórz przedmiot &amp;łączony</translation>
    </message>
    <message>
        <source>Make &amp;Ear</source>
        <translation>Utwórz &amp;ucho</translation>
    </message>
    <message>
        <source>Make &amp;Gold</source>
        <translation>Utwórz &amp;złoto</translation>
    </message>
    <message>
        <source>&amp;Maximize Item</source>
        <translation>&amp;Maksymalizuj przedmiot</translation>
    </message>
    <message>
        <source>&amp;Fill Belt With...</source>
        <translation>Wypełnij &amp;pas...</translation>
    </message>
    <message>
        <source>&amp;New Item from the Game&apos;s Tables...</source>
        <translation>&amp;Nowy przedmiot z tabel gry...</translation>
    </message>
    <message>
        <source>&amp;Character View</source>
        <translation>Widok &amp;postaci</translation>
    </message>
    <message>
        <source>Item &amp;Library</source>
        <translation>&amp;Biblioteka przedmiotów</translation>
    </message>
    <message>
        <source>&amp;Game Data Folder...</source>
        <translation>Folder &amp;danych gry...</translation>
    </message>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>Zachowuj &amp;kopie zapasowe</translation>
    </message>
    <message>
        <source>La&amp;nguage (from the next start)</source>
        <translation>&amp;Język (od następnego uruchomienia)</translation>
    </message>
    <message>
        <source>Vorn-Items info</source>
        <translation>Informacje o Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;Help info</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Hex &amp;Info</source>
        <translation>Informacje &amp;hex</translation>
    </message>
    <message>
        <source>&amp;About me :-)</source>
        <translation>&amp;O mnie :-)</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <translation>&amp;Broń</translation>
    </message>
    <message>
        <source>&amp;Shield</source>
        <translation>&amp;Tarcza</translation>
    </message>
    <message>
        <source>&amp;Helm</source>
        <translation>&amp;Hełm</translation>
    </message>
    <message>
        <source>ar&amp;Mor</source>
        <translation>&amp;Zbroja</translation>
    </message>
    <message>
        <source>&amp;Amulet</source>
        <translation>&amp;Amulet</translation>
    </message>
    <message>
        <source>&amp;Left Ring</source>
        <translation>&amp;Lewy pierścień</translation>
    </message>
    <message>
        <source>&amp;Right Ring</source>
        <translation>&amp;Prawy pierścień</translation>
    </message>
    <message>
        <source>Belt &amp;1</source>
        <translation>Pas &amp;1</translation>
    </message>
    <message>
        <source>Belt &amp;2</source>
        <translation>Pas &amp;2</translation>
    </message>
    <message>
        <source>Belt &amp;3</source>
        <translation>Pas &amp;3</translation>
    </message>
    <message>
        <source>Belt &amp;4</source>
        <translation>Pas &amp;4</translation>
    </message>
    <message>
        <source>Belt &amp;5</source>
        <translation>Pas &amp;5</translation>
    </message>
    <message>
        <source>Belt &amp;6</source>
        <translation>Pas &amp;6</translation>
    </message>
    <message>
        <source>Belt &amp;7</source>
        <translation>Pas &amp;7</translation>
    </message>
    <message>
        <source>Belt &amp;8</source>
        <translation>Pas &amp;8</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>P&amp;rzedmioty</translation>
    </message>
    <message>
        <source>I&amp;nventory</source>
        <translation>E&amp;kwipunek</translation>
    </message>
    <message>
        <source>&amp;Belt</source>
        <translation>P&amp;as</translation>
    </message>
    <message>
        <source>&amp;Permanents</source>
        <translation>&amp;Trwałe</translation>
    </message>
    <message>
        <source>Vorn-Items</source>
        <translation>Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoc</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Język &amp;systemu</translation>
    </message>
    <message>
        <source>&amp;Strength Elixirs</source>
        <translation>Eliksiry &amp;siły</translation>
    </message>
    <message>
        <source>&amp;Dexterity Elixirs</source>
        <translation>Eliksiry &amp;zręczności</translation>
    </message>
    <message>
        <source>&amp;Magic Elixirs</source>
        <translation>Eliksiry &amp;magii</translation>
    </message>
    <message>
        <source>&amp;Vitality Elixirs</source>
        <translation>Eliksiry &amp;witalności</translation>
    </message>
    <message>
        <source>Full &amp;Rejuvenation Potions</source>
        <translation>Mikstury pełnego &amp;odmłodzenia</translation>
    </message>
    <message>
        <source>Full &amp;Healing Potions</source>
        <translation>Mikstury pełnego &amp;leczenia</translation>
    </message>
    <message>
        <source>&amp;Full Mana Potions</source>
        <translation>Mikstury pełnej m&amp;any</translation>
    </message>
    <message>
        <source>&amp;Gold (5000 coins)</source>
        <translation>Zło&amp;to (5000 monet)</translation>
    </message>
    <message>
        <source>&amp;Standard Ring or Amulet</source>
        <translation>&amp;Standardowy pierścień lub amulet</translation>
    </message>
    <message>
        <source>Amulet of Char Booster (&amp;Level Up)</source>
        <translation>Amulet wzmocnienia postaci (&amp;awans)</translation>
    </message>
    <message>
        <source>Amulet of &amp;Transformation</source>
        <translation>Amulet &amp;przemiany</translation>
    </message>
    <message>
        <source>to &amp;Warrior</source>
        <translation>w &amp;wojownika</translation>
    </message>
    <message>
        <source>to &amp;Rogue</source>
        <translation>w ło&amp;trzyka</translation>
    </message>
    <message>
        <source>to &amp;Sorcerer</source>
        <translation>w &amp;czarodzieja</translation>
    </message>
    <message>
        <source>Amulet of &amp;Maxed Base Stats</source>
        <translation>Amulet &amp;maksymalnych statystyk bazowych</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Learning Spells</source>
        <translation>Amulet nauki czarów Adrii</translation>
    </message>
    <message>
        <source>Pepin&apos;s Amulet Of...</source>
        <translation>Amulet Pepina...</translation>
    </message>
    <message>
        <source>&amp;Life Improving</source>
        <translation>&amp;Poprawa życia</translation>
    </message>
    <message>
        <source>&amp;Powerful Life Improving</source>
        <translation>&amp;Silna poprawa życia</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life Improving</source>
        <translation>&amp;Ostateczna poprawa życia</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet Of...</source>
        <translation>Amulet Adrii...</translation>
    </message>
    <message>
        <source>&amp;Mana Improving</source>
        <translation>&amp;Poprawa many</translation>
    </message>
    <message>
        <source>&amp;Powerful Mana Improving</source>
        <translation>&amp;Silna poprawa many</translation>
    </message>
    <message>
        <source>&amp;Ultimate Mana Improving</source>
        <translation>&amp;Ostateczna poprawa many</translation>
    </message>
    <message>
        <source>Horadrim&apos;s Amulet Of...</source>
        <translation>Amulet Horadrimów...</translation>
    </message>
    <message>
        <source>&amp;Life+Mana Improving</source>
        <translation>&amp;Poprawa życia+many</translation>
    </message>
    <message>
        <source>&amp;Powerful Life+Mana Improving</source>
        <translation>&amp;Silna poprawa życia+many</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life+Mana Improving</source>
        <translation>&amp;Ostateczna poprawa życia+many</translation>
    </message>
    <message>
        <source>Amulet of Spell on Weapon</source>
        <translation>Amulet czaru na broni</translation>
    </message>
    <message>
        <source>Griswold&apos;s Amulet of Total Item Repair</source>
        <translation>Amulet całkowitej naprawy Griswolda</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Total Staff Recharge</source>
        <translation>Amulet całkowitego ładowania kostura Adrii</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Staff Super-Charge</source>
        <translation>Amulet przeładowania kostura Adrii</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 %2: the game allows %3 (%4)</source>
        <translation>%1 %2: gra dopuszcza %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2: the game allows %3</source>
        <translation>%1 %2: gra dopuszcza %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>one of the game&apos;s items: 0..155 but not 35..47</source>
        <translation>jeden z przedmiotów gry: 0..155, ale nie 35..47</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <translation>najwyżej %1 %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>co najmniej %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>najwyżej %1</translation>
    </message>
    <message>
        <source>affixes of level %1..%2</source>
        <translation>afiksy poziomu %1..%2</translation>
    </message>
    <message>
        <source>%1 has level %2; an item of level %3 takes affixes from half its level (at most 25) up to its level</source>
        <translation>%1 ma poziom %2; przedmiot poziomu %3 dostaje afiksy od połowy swojego poziomu (najwyżej 25) do swojego poziomu</translation>
    </message>
    <message>
        <source>%1 has level %2; Wirt&apos;s items of level %3 take affixes from their level (at most 25) up to twice it</source>
        <translation>%1 ma poziom %2; przedmioty Wirta poziomu %3 dostają afiksy od swojego poziomu (najwyżej 25) do jego podwojenia</translation>
    </message>
    <message>
        <source>monsters drop items up to level 34 (unique monsters&apos; level and 4), shops sell less</source>
        <translation>potwory upuszczają przedmioty do poziomu 34 (poziom unikatowych potworów plus 4), sklepy sprzedają mniej</translation>
    </message>
    <message>
        <source>Wirt sells items of the character&apos;s level, which stops at 50</source>
        <translation>Wirt sprzedaje przedmioty na poziomie postaci, który kończy się na 50</translation>
    </message>
    <message>
        <source>0 normal, 1 magic, 2 unique</source>
        <translation>0 zwykły, 1 magiczny, 2 unikatowy</translation>
    </message>
    <message>
        <source>class code %1</source>
        <translation>kod klasy %1</translation>
    </message>
    <message>
        <source>magic or unique</source>
        <translation>magiczny lub unikatowy</translation>
    </message>
    <message>
        <source>spells the game puts on a %1</source>
        <translation>czary, które gra nakłada na %1</translation>
    </message>
    <message>
        <source>a spell</source>
        <translation>czar</translation>
    </message>
    <message>
        <source>as a starting or quest item</source>
        <translation>jako przedmiot startowy lub z zadania</translation>
    </message>
    <message>
        <source>a value other than 0</source>
        <translation>wartość różna od 0</translation>
    </message>
    <message>
        <source>items of level %1</source>
        <translation>przedmioty poziomu %1</translation>
    </message>
    <message>
        <source>an effect code of a prefix</source>
        <translation>kod efektu prefiksu</translation>
    </message>
    <message>
        <source>an effect code of a suffix</source>
        <translation>kod efektu sufiksu</translation>
    </message>
    <message>
        <source>a magic item carries a prefix or a suffix</source>
        <translation>magiczny przedmiot ma prefiks lub sufiks</translation>
    </message>
    <message>
        <source>affixes the game puts on a %1</source>
        <translation>afiksy, które gra nakłada na %1</translation>
    </message>
    <message>
        <source>no evil suffix after a good prefix, and no good after an evil one</source>
        <translation>żadnego złego sufiksu po dobrym prefiksie ani dobrego po złym</translation>
    </message>
    <message>
        <source>class code %1 is an empty entry</source>
        <translation>kod klasy %1 to pusty wpis</translation>
    </message>
    <message>
        <source>the base item list ends at 155</source>
        <translation>lista przedmiotów bazowych kończy się na 155</translation>
    </message>
    <message>
        <source>the game&apos;s item pictures</source>
        <translation>obrazki przedmiotów gry</translation>
    </message>
    <message>
        <source>the game keeps this requirement in a signed byte</source>
        <translation>gra trzyma to wymaganie w bajcie ze znakiem</translation>
    </message>
    <message>
        <source>the game&apos;s spell list</source>
        <translation>lista czarów gry</translation>
    </message>
    <message>
        <source>an ear is drawn by the player&apos;s class</source>
        <translation>ucho jest rysowane według klasy gracza</translation>
    </message>
    <message>
        <source>the game rebuilds the unique whose code the seed holds</source>
        <translation>gra odtwarza unikat, którego kod zawiera ziarno</translation>
    </message>
    <message>
        <source>0 marks starting equipment</source>
        <translation>0 oznacza wyposażenie startowe</translation>
    </message>
    <message>
        <source>the unique list</source>
        <translation>lista unikatów</translation>
    </message>
    <message>
        <source>unique %1 (code %2)</source>
        <translation>unikat %1 (kod %2)</translation>
    </message>
    <message>
        <source>unique %1 has level %2</source>
        <translation>unikat %1 ma poziom %2</translation>
    </message>
    <message>
        <source>rings and amulets always carry powers</source>
        <translation>pierścienie i amulety zawsze mają moce</translation>
    </message>
    <message>
        <source>no staff of %1 is ever made</source>
        <translation>kostur z czarem %1 nigdy nie powstaje</translation>
    </message>
    <message>
        <source>no book of %1 is ever made</source>
        <translation>księga z czarem %1 nigdy nie powstaje</translation>
    </message>
    <message>
        <source>every book teaches one</source>
        <translation>każda księga uczy jednego</translation>
    </message>
    <message>
        <source>base item %1 (class code %2)</source>
        <translation>przedmiot bazowy %1 (kod klasy %2)</translation>
    </message>
    <message>
        <source>%1 drops from item level %2</source>
        <translation>%1 wypada od poziomu przedmiotu %2</translation>
    </message>
    <message>
        <source>spell %1 needs spell level %2, half the item level</source>
        <translation>czar %1 wymaga poziomu czaru %2, połowy poziomu przedmiotu</translation>
    </message>
    <message>
        <source>prefix %1</source>
        <translation>prefiks %1</translation>
    </message>
    <message>
        <source>suffix of %1</source>
        <translation>sufiks „of %1”</translation>
    </message>
    <message>
        <source>spell %1</source>
        <translation>czar %1</translation>
    </message>
    <message>
        <source>a pile of gold holds at most %1</source>
        <translation>stos złota mieści najwyżej %1</translation>
    </message>
    <message>
        <source>gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500</source>
        <translation>złoto rysuje się według ilości: 4 do 1000, 5 do 2499, 6 od 2500</translation>
    </message>
    <message>
        <source>byte 332 holds the game&apos;s prefix effect</source>
        <translation>bajt 332 zawiera efekt prefiksu gry</translation>
    </message>
    <message>
        <source>byte 333 holds the game&apos;s suffix effect</source>
        <translation>bajt 333 zawiera efekt sufiksu gry</translation>
    </message>
    <message>
        <source>the affix tables</source>
        <translation>tabele afiksów</translation>
    </message>
    <message>
        <source>%1 appears on other kinds</source>
        <translation>%1 pojawia się na innych rodzajach</translation>
    </message>
    <message>
        <source>%1 has level %2</source>
        <translation>%1 ma poziom %2</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34, so only Wirt sells it</source>
        <translation>%1 ma poziom %2; potwory upuszczają przedmioty do poziomu 34, więc sprzedaje go tylko Wirt</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves</source>
        <translation>%1 ma poziom %2; potwory upuszczają przedmioty do poziomu 34, a Wirt nie sprzedaje kosturów</translation>
    </message>
    <message>
        <source>prefix %1 and suffix of %2</source>
        <translation>prefiks %1 i sufiks „of %2”</translation>
    </message>
    <message>
        <source>%1 (item level %2)</source>
        <translation>%1 (poziom przedmiotu %2)</translation>
    </message>
    <message>
        <source>%1 (item level %2 with %3)</source>
        <translation>%1 (poziom przedmiotu %2 z %3)</translation>
    </message>
    <message>
        <source>the good-affixes bit</source>
        <translation>bit dobrych afiksów</translation>
    </message>
    <message>
        <source>the unique-monster bit</source>
        <translation>bit unikatowych potworów</translation>
    </message>
    <message>
        <source>the monster-drop bit</source>
        <translation>bit łupu z potworów</translation>
    </message>
    <message>
        <source>the unique bit</source>
        <translation>bit unikatów</translation>
    </message>
    <message>
        <source>Griswold&apos;s bit</source>
        <translation>bit Griswolda</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium bit</source>
        <translation>bit premium Griswolda</translation>
    </message>
    <message>
        <source>Wirt&apos;s bit</source>
        <translation>bit Wirta</translation>
    </message>
    <message>
        <source>Adria&apos;s bit</source>
        <translation>bit Adrii</translation>
    </message>
    <message>
        <source>Pepin&apos;s bit</source>
        <translation>bit Pepina</translation>
    </message>
    <message>
        <source>the pre-generated bit</source>
        <translation>bit przedmiotów wygenerowanych wcześniej</translation>
    </message>
    <message>
        <source>an item wears down from its maximum durability</source>
        <translation>przedmiot zużywa się od swojej maksymalnej wytrzymałości</translation>
    </message>
    <message>
        <source>a hit&apos;s damage is drawn from the minimum up to the maximum</source>
        <translation>obrażenia trafienia losowane są od minimum do maksimum</translation>
    </message>
    <message>
        <source>a staff&apos;s charges are used up from its maximum</source>
        <translation>ładunki kostura zużywają się od jego maksimum</translation>
    </message>
    <message>
        <source>Format holds the item&apos;s quality</source>
        <translation>Format zawiera jakość przedmiotu</translation>
    </message>
    <message>
        <source>the game reads bytes %1..%2 as one number</source>
        <translation>gra czyta bajty %1..%2 jako jedną liczbę</translation>
    </message>
    <message>
        <source>%1 with bytes %2..%3 zero</source>
        <translation>%1 z bajtami %2..%3 równymi zero</translation>
    </message>
    <message>
        <source>%1 does not hold a %2; it goes in: %3</source>
        <translation>%1 nie mieści %2; pasuje do: %3</translation>
    </message>
    <message>
        <source>the belt</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>the inventory</source>
        <translation>ekwipunek</translation>
    </message>
    <message>
        <source>%1 (%2x%3 cells)</source>
        <translation>%1 (%2x%3 pól)</translation>
    </message>
    <message>
        <source>the %1x%2 cells the inventory grid gives it</source>
        <translation>pola %1x%2, które daje mu siatka ekwipunku</translation>
    </message>
    <message>
        <source>the other hand empty</source>
        <translation>druga ręka pusta</translation>
    </message>
    <message>
        <source>%1 takes both hands</source>
        <translation>%1 zajmuje obie ręce</translation>
    </message>
    <message>
        <source>%1 is a quest item, which the game makes only through its quest</source>
        <translation>%1 to przedmiot z zadania, który gra tworzy tylko przez jego zadanie</translation>
    </message>
    <message>
        <source>%1 is a starting item, which the game never drops or sells</source>
        <translation>%1 to przedmiot startowy, którego gra nigdy nie upuszcza ani nie sprzedaje</translation>
    </message>
    <message>
        <source>the game keeps the bonus in byte 304 and a flag of its own in byte 305</source>
        <translation>gra trzyma premię w bajcie 304, a własny znacznik w bajcie 305</translation>
    </message>
    <message>
        <source>%1 bytes, not a character file of 21064</source>
        <translation>%1 bajtów, to nie plik postaci o rozmiarze 21064</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>to nie plik do odczytu (folder, potok lub urządzenie)</translation>
    </message>
    <message>
        <source>an item goes into the inventory at its first free place: give no slot</source>
        <translation>przedmiot trafia na pierwsze wolne miejsce ekwipunku: nie podawaj miejsca</translation>
    </message>
    <message>
        <source>%1 holds an item already</source>
        <translation>%1 ma już przedmiot</translation>
    </message>
    <message>
        <source>the inventory holds 40 records already</source>
        <translation>ekwipunek ma już 40 wpisów</translation>
    </message>
    <message>
        <source>the inventory has no free place of %1x%2 cells</source>
        <translation>w ekwipunku nie ma wolnego miejsca %1x%2 pól</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nieprawidłowa nazwa pliku.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Zbyt wiele otwartych plików.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Odmowa dostępu do pliku.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Odczyt poza końcem pliku.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Dysk pełny.</translation>
    </message>
    <message>
        <source>The file is in use by another program; it was left as it was.</source>
        <translation>Plik jest używany przez inny program; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <translation>Błąd we/wy %1.</translation>
    </message>
    <message>
        <source>Gold: %1 coins</source>
        <translation>Złoto: %1 monet</translation>
    </message>
    <message>
        <source>Magic item</source>
        <translation>Przedmiot magiczny</translation>
    </message>
    <message>
        <source>Unique item</source>
        <translation>Przedmiot unikatowy</translation>
    </message>
    <message>
        <source>Quality code %1 (not one the game knows)</source>
        <translation>Kod jakości %1 (nieznany grze)</translation>
    </message>
    <message>
        <source>Not identified</source>
        <translation>Niezidentyfikowany</translation>
    </message>
    <message>
        <source>Damage: %1</source>
        <translation>Obrażenia: %1</translation>
    </message>
    <message>
        <source>Armor: %1</source>
        <translation>Pancerz: %1</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Niezniszczalny</translation>
    </message>
    <message>
        <source>Durability: %1/%2</source>
        <translation>Wytrzymałość: %1/%2</translation>
    </message>
    <message>
        <source> (impossible: above its maximum)</source>
        <translation> (niemożliwe: ponad maksimum)</translation>
    </message>
    <message>
        <source>Spell: %1</source>
        <translation>Czar: %1</translation>
    </message>
    <message>
        <source>Spell code %1 (not a spell the game knows)</source>
        <translation>Kod czaru %1 (nieznany grze)</translation>
    </message>
    <message>
        <source>, charges %1/%2</source>
        <translation>, ładunki %1/%2</translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation>Wymaga: %1</translation>
    </message>
    <message>
        <source>Str %1</source>
        <translation>Sił %1</translation>
    </message>
    <message>
        <source>Mag %1</source>
        <translation>Mag %1</translation>
    </message>
    <message>
        <source>Dex %1</source>
        <translation>Zr %1</translation>
    </message>
    <message>
        <source>%1% chance to hit</source>
        <translation>%1% szansy na trafienie</translation>
    </message>
    <message>
        <source>%1% damage</source>
        <translation>%1% obrażeń</translation>
    </message>
    <message>
        <source>%1% armor</source>
        <translation>%1% pancerza</translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 obrażeń</translation>
    </message>
    <message>
        <source>%1 to strength</source>
        <translation>%1 do siły</translation>
    </message>
    <message>
        <source>%1 to magic</source>
        <translation>%1 do magii</translation>
    </message>
    <message>
        <source>%1 to dexterity</source>
        <translation>%1 do zręczności</translation>
    </message>
    <message>
        <source>%1 to vitality</source>
        <translation>%1 do witalności</translation>
    </message>
    <message>
        <source>Resist fire: %1%</source>
        <translation>Odporność na ogień: %1%</translation>
    </message>
    <message>
        <source>Resist lightning: %1%</source>
        <translation>Odporność na błyskawice: %1%</translation>
    </message>
    <message>
        <source>Resist magic: %1%</source>
        <translation>Odporność na magię: %1%</translation>
    </message>
    <message>
        <source>%1 to mana</source>
        <translation>%1 do many</translation>
    </message>
    <message>
        <source>%1 to life</source>
        <translation>%1 do życia</translation>
    </message>
    <message>
        <source>%1 damage from enemies</source>
        <translation>%1 obrażeń od wrogów</translation>
    </message>
    <message>
        <source>%1% light radius</source>
        <translation>%1% promienia światła</translation>
    </message>
    <message>
        <source>%1 to spell levels</source>
        <translation>%1 do poziomów czarów</translation>
    </message>
    <message>
        <source> (outside the editor&apos;s %1..%2)</source>
        <translation> (poza zakresem %1..%2 edytora)</translation>
    </message>
    <message>
        <source>Fire damage: %1</source>
        <translation>Obrażenia od ognia: %1</translation>
    </message>
    <message>
        <source>Lightning damage: %1</source>
        <translation>Obrażenia od błyskawic: %1</translation>
    </message>
    <message>
        <source> (impossible: minimum above maximum)</source>
        <translation> (niemożliwe: minimum ponad maksimum)</translation>
    </message>
    <message>
        <source> (impossible: negative)</source>
        <translation> (niemożliwe: ujemne)</translation>
    </message>
    <message>
        <source>Unknown power (ability bit %1)</source>
        <translation>Nieznana moc (bit zdolności %1)</translation>
    </message>
    <message>
        <source>Sees in the dark</source>
        <translation>Widzi w ciemności</translation>
    </message>
    <message>
        <source>Steals life at random</source>
        <translation>Losowo kradnie życie</translation>
    </message>
    <message>
        <source>Arrows of random speed</source>
        <translation>Strzały o losowej szybkości</translation>
    </message>
    <message>
        <source>Fires burning arrows</source>
        <translation>Strzela płonącymi strzałami</translation>
    </message>
    <message>
        <source>Adds fire damage</source>
        <translation>Dodaje obrażenia od ognia</translation>
    </message>
    <message>
        <source>Adds lightning damage</source>
        <translation>Dodaje obrażenia od błyskawic</translation>
    </message>
    <message>
        <source>Constantly loses life</source>
        <translation>Stale traci życie</translation>
    </message>
    <message>
        <source>Knocks the target back</source>
        <translation>Odrzuca cel</translation>
    </message>
    <message>
        <source>Steals 3% mana</source>
        <translation>Kradnie 3% many</translation>
    </message>
    <message>
        <source>Steals 5% mana</source>
        <translation>Kradnie 5% many</translation>
    </message>
    <message>
        <source>Steals 3% life</source>
        <translation>Kradnie 3% życia</translation>
    </message>
    <message>
        <source>Steals 5% life</source>
        <translation>Kradnie 5% życia</translation>
    </message>
    <message>
        <source>Quick attack</source>
        <translation>Żwawy atak</translation>
    </message>
    <message>
        <source>Fast attack</source>
        <translation>Szybki atak</translation>
    </message>
    <message>
        <source>Faster attack</source>
        <translation>Szybszy atak</translation>
    </message>
    <message>
        <source>Fastest attack</source>
        <translation>Najszybszy atak</translation>
    </message>
    <message>
        <source>Fast hit recovery</source>
        <translation>Szybkie dochodzenie do siebie</translation>
    </message>
    <message>
        <source>Faster hit recovery</source>
        <translation>Szybsze dochodzenie do siebie</translation>
    </message>
    <message>
        <source>Fastest hit recovery</source>
        <translation>Najszybsze dochodzenie do siebie</translation>
    </message>
    <message>
        <source>Fast block</source>
        <translation>Szybki blok</translation>
    </message>
    <message>
        <source>Fires lightning arrows</source>
        <translation>Strzela strzałami błyskawic</translation>
    </message>
    <message>
        <source>Attacker takes 1-3 damage</source>
        <translation>Atakujący otrzymuje 1-3 obrażeń</translation>
    </message>
    <message>
        <source>Loses all mana</source>
        <translation>Traci całą manę</translation>
    </message>
    <message>
        <source>Absorbs half of trap damage</source>
        <translation>Pochłania połowę obrażeń od pułapek</translation>
    </message>
    <message>
        <source>+200% damage to demons</source>
        <translation>+200% obrażeń demonom</translation>
    </message>
    <message>
        <source>All resistances are 0%</source>
        <translation>Wszystkie odporności wynoszą 0%</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Class code %1</source>
        <translation>Kod klasy %1</translation>
    </message>
    <message>
        <source>not an item of the game</source>
        <translation>nie jest przedmiotem gry</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>a pile of gold</source>
        <translation>stos złota</translation>
    </message>
    <message>
        <source>a player&apos;s ear</source>
        <translation>ucho gracza</translation>
    </message>
    <message>
        <source>an ear carrying one of the editor&apos;s coded items</source>
        <translation>ucho niosące jeden z kodowanych przedmiotów edytora</translation>
    </message>
    <message>
        <source>Unique code %1</source>
        <translation>Kod unikatu %1</translation>
    </message>
    <message>
        <source>combination item on %1</source>
        <translation>przedmiot łączony na %1</translation>
    </message>
    <message>
        <source>normal %1, item level %2</source>
        <translation>zwykły %1, poziom przedmiotu %2</translation>
    </message>
    <message>
        <source>magic %1, item level %2</source>
        <translation>magiczny %1, poziom przedmiotu %2</translation>
    </message>
    <message>
        <source>unique %1, item level %2</source>
        <translation>unikatowy %1, poziom przedmiotu %2</translation>
    </message>
    <message>
        <source>quality %1 %2, item level %3</source>
        <translation>jakość %1 %2, poziom przedmiotu %3</translation>
    </message>
    <message>
        <source>Named &quot;%1&quot;</source>
        <translation>Nazwany „%1”</translation>
    </message>
    <message>
        <source>Only weapons and armor can be upgraded.</source>
        <translation>Ulepszać można tylko broń i zbroje.</translation>
    </message>
    <message>
        <source>Probably works :). Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Pewnie działa :). Dopóki nie wejdziesz ponownie do gry,<byte value="xd"/>nie wiesz, czy ulepszenie działa. Powodzenia!</translation>
    </message>
    <message>
        <source>Perhaps don&apos;t works :(. Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Może nie działać :(. Dopóki nie wejdziesz ponownie do gry,<byte value="xd"/>nie wiesz, czy ulepszenie działa. Powodzenia!</translation>
    </message>
    <message>
        <source>This coded ear cannot be made: its %1 %2 has no code letter, so the item could not be read back.<byte value="xd"/>Choose other values. Nothing was changed.</source>
        <translation>Tego kodowanego ucha nie da się utworzyć: jego %1 %2 nie ma litery kodu, więc przedmiotu nie dałoby się odczytać z powrotem.<byte value="xd"/>Wybierz inne wartości. Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>picture code</source>
        <translation>kod obrazka</translation>
    </message>
    <message>
        <source>primary code</source>
        <translation>kod główny</translation>
    </message>
    <message>
        <source>secondary code</source>
        <translation>kod dodatkowy</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>wartość kontrolna</translation>
    </message>
    <message>
        <source>Class code %1 is not an item the game makes here.</source>
        <translation>Kod klasy %1 nie jest tu przedmiotem, który tworzy gra.</translation>
    </message>
    <message>
        <source>The item level must lie in 1..63.</source>
        <translation>Poziom przedmiotu musi mieścić się w 1..63.</translation>
    </message>
    <message>
        <source>The choices need an item level of at least %1.</source>
        <translation>Wybrane opcje wymagają poziomu przedmiotu co najmniej %1.</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5.</source>
        <translation>%1 (poziom %2) nigdy nie pojawia się na przedmiocie poziomu %3: gra daje mu afiksy poziomu %4..%5.</translation>
    </message>
    <message>
        <source>A unique item carries only the spell its powers give it.</source>
        <translation>Przedmiot unikatowy ma tylko czar, który dają mu jego moce.</translation>
    </message>
    <message>
        <source>No source of the game makes such an item above level %1.</source>
        <translation>Żadne źródło w grze nie tworzy takiego przedmiotu powyżej poziomu %1.</translation>
    </message>
    <message>
        <source>The game puts no such spell on a %1 of that level.</source>
        <translation>Gra nie nakłada takiego czaru na %1 tego poziomu.</translation>
    </message>
    <message>
        <source>A %1 carries no spell of its own choosing.</source>
        <translation>%1 nie ma czaru według własnego wyboru.</translation>
    </message>
    <message>
        <source>Books are never magic or unique.</source>
        <translation>Księgi nigdy nie są magiczne ani unikatowe.</translation>
    </message>
    <message>
        <source>A normal item has no affixes and no unique powers.</source>
        <translation>Zwykły przedmiot nie ma afiksów ani unikatowych mocy.</translation>
    </message>
    <message>
        <source>A staff with a spell is a magic item.</source>
        <translation>Kostur z czarem jest przedmiotem magicznym.</translation>
    </message>
    <message>
        <source>Rings and amulets always carry affixes or unique powers.</source>
        <translation>Pierścienie i amulety zawsze mają afiksy lub unikatowe moce.</translation>
    </message>
    <message>
        <source>A magic item has no unique powers.</source>
        <translation>Przedmiot magiczny nie ma unikatowych mocy.</translation>
    </message>
    <message>
        <source>A magic item needs a prefix or a suffix.</source>
        <translation>Przedmiot magiczny potrzebuje prefiksu lub sufiksu.</translation>
    </message>
    <message>
        <source>The game never puts %1 on a %2 of that level.</source>
        <translation>Gra nigdy nie nakłada %1 na %2 tego poziomu.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2.</source>
        <translation>Gra nigdy nie nakłada „of %1” na ten %2.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2 with %3.</source>
        <translation>Gra nigdy nie nakłada „of %1” na ten %2 z %3.</translation>
    </message>
    <message>
        <source>A unique item has no affixes.</source>
        <translation>Przedmiot unikatowy nie ma afiksów.</translation>
    </message>
    <message>
        <source>Choose the unique item.</source>
        <translation>Wybierz przedmiot unikatowy.</translation>
    </message>
    <message>
        <source>%1 is never made on a %2 of that level.</source>
        <translation>%1 nigdy nie powstaje na %2 tego poziomu.</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Hełm</translation>
    </message>
    <message>
        <source>Left Ring</source>
        <translation>Lewy pierścień</translation>
    </message>
    <message>
        <source>Right Ring</source>
        <translation>Prawy pierścień</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulet</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Broń</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Tarcza</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Zbroja</translation>
    </message>
    <message>
        <source>Inventory %1</source>
        <translation>Ekwipunek %1</translation>
    </message>
    <message>
        <source>Belt %1</source>
        <translation>Pas %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie da się odczytać</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>is damaged or is not the game&apos;s archive</source>
        <translation>jest uszkodzony lub nie jest archiwum gry</translation>
    </message>
    <message>
        <source>is not in the game&apos;s archive format</source>
        <translation>nie ma formatu archiwum gry</translation>
    </message>
    <message>
        <source>is damaged: its sector size is out of range</source>
        <translation>jest uszkodzony: rozmiar sektora poza zakresem</translation>
    </message>
    <message>
        <source>is damaged: its tables are of an impossible size</source>
        <translation>jest uszkodzony: jego tabele mają niemożliwy rozmiar</translation>
    </message>
    <message>
        <source>is damaged: its tables lie outside the file</source>
        <translation>jest uszkodzony: jego tabele leżą poza plikiem</translation>
    </message>
    <message>
        <source>is damaged: its hash table names files it does not hold</source>
        <translation>jest uszkodzony: jego tablica skrótów wymienia pliki, których nie zawiera</translation>
    </message>
    <message>
        <source>is damaged: a file in it lies outside it</source>
        <translation>jest uszkodzony: plik w nim leży poza nim</translation>
    </message>
    <message>
        <source>is damaged: a file in it does not fit its stored size</source>
        <translation>jest uszkodzony: plik w nim nie pasuje do zapisanego rozmiaru</translation>
    </message>
    <message>
        <source>is damaged: a file in it has a sector table that does not fit it</source>
        <translation>jest uszkodzony: plik w nim ma niepasującą tabelę sektorów</translation>
    </message>
    <message>
        <source>is damaged: its item pictures do not unpack</source>
        <translation>jest uszkodzony: jego obrazki przedmiotów się nie rozpakowują</translation>
    </message>
    <message>
        <source>holds no item pictures</source>
        <translation>nie zawiera obrazków przedmiotów</translation>
    </message>
    <message>
        <source>is damaged: its town palette does not unpack</source>
        <translation>jest uszkodzony: jego paleta miasta się nie rozpakowuje</translation>
    </message>
    <message>
        <source>holds no town palette</source>
        <translation>nie zawiera palety miasta</translation>
    </message>
    <message>
        <source>holds item pictures that do not decode</source>
        <translation>zawiera obrazki przedmiotów, których nie da się zdekodować</translation>
    </message>
    <message>
        <source>is damaged: reading it stopped the picture reader</source>
        <translation>jest uszkodzony: jego odczyt zatrzymał czytnik obrazków</translation>
    </message>
    <message>
        <source>is damaged: the picture reader gave no usable answer</source>
        <translation>jest uszkodzony: czytnik obrazków nie dał użytecznej odpowiedzi</translation>
    </message>
    <message>
        <source>cannot be read: the picture reader (quillmarrow-pictures) does not start</source>
        <translation>nie da się odczytać: czytnik obrazków (quillmarrow-pictures) się nie uruchamia</translation>
    </message>
    <message>
        <source>could not be read in time</source>
        <translation>nie dało się odczytać na czas</translation>
    </message>
    <message>
        <source>The grid names it as the corner of %1 cells.</source>
        <translation>Siatka wskazuje go jako róg %1 pól.</translation>
    </message>
    <message>
        <source>Its picture takes %1x%2 cells; the grid gives it %3x%4.</source>
        <translation>Jego obrazek zajmuje %1x%2 pól; siatka daje mu %3x%4.</translation>
    </message>
    <message>
        <source>Cells away from its corner say they hold it.</source>
        <translation>Pola z dala od jego rogu twierdzą, że go mieszczą.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>note</source>
        <translation>uwaga</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in Inventory</source>
        <translation>Nie w ekwipunku</translation>
    </message>
    <message>
        <source>Row %1, Object %2</source>
        <translation>Rząd %1, obiekt %2</translation>
    </message>
    <message>
        <source>OLD GHOST item</source>
        <translation>Przedmiot STARY DUCH</translation>
    </message>
    <message>
        <source>(old ghost)</source>
        <translation>(stary duch)</translation>
    </message>
    <message>
        <source>Charges of %1</source>
        <translation>Ładunki: %1</translation>
    </message>
    <message>
        <source>%1: chance to hit (%)</source>
        <translation>%1: szansa na trafienie (%)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 (maximum)</source>
        <translation>%1 (maksimum)</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: %1 is %2, the game writes %3</source>
        <translation>nie ma układu, w jakim gra zapisuje stany gry: %1 to %2, gra zapisuje %3</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: its file %1 is stored otherwise</source>
        <translation>nie ma układu, w jakim gra zapisuje stany gry: jego plik %1 jest zapisany inaczej</translation>
    </message>
    <message>
        <source>is damaged: its file %1 does not unpack</source>
        <translation>jest uszkodzony: jego pliku %1 nie da się rozpakować</translation>
    </message>
    <message>
        <source>is damaged: its file %1 fails its checksum</source>
        <translation>jest uszkodzony: suma kontrolna jego pliku %1 się nie zgadza</translation>
    </message>
    <message>
        <source>is damaged: in its file %1, %2 is %3</source>
        <translation>jest uszkodzony: w jego pliku %1 %2 to %3</translation>
    </message>
    <message>
        <source>holds a stash of version %1, newer than the editor knows</source>
        <translation>zawiera skrytkę w wersji %1, nowszej niż zna edytor</translation>
    </message>
    <message>
        <source>is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)</source>
        <translation>z nazwy nie jest stanem gry (single_N.sv, multi_N.sv, stash.sv, ...)</translation>
    </message>
    <message>
        <source>is a save of Hellfire, whose items the editor does not know</source>
        <translation>jest stanem gry Hellfire, którego przedmiotów edytor nie zna</translation>
    </message>
    <message>
        <source>is damaged: it has no file %1</source>
        <translation>jest uszkodzony: nie ma pliku %1</translation>
    </message>
    <message>
        <source>the engine empties an item whose base item it does not know (class code %1)</source>
        <translation>silnik opróżnia przedmiot, którego przedmiotu bazowego nie zna (kod klasy %1)</translation>
    </message>
    <message>
        <source>the engine empties a unique item it does not know (unique code %1)</source>
        <translation>silnik opróżnia unikat, którego nie zna (kod unikatu %1)</translation>
    </message>
    <message>
        <source>the engine empties a staff or book whose spell it does not know (spell %1)</source>
        <translation>silnik opróżnia kostur lub księgę, której czaru nie zna (czar %1)</translation>
    </message>
    <message>
        <source>the engine makes such items unusable in multiplayer: %1</source>
        <translation>silnik czyni takie przedmioty bezużytecznymi w grze wieloosobowej: %1</translation>
    </message>
    <message>
        <source>the stash has no room for it</source>
        <translation>skrytka nie ma na niego miejsca</translation>
    </message>
    <message>
        <source>the stash&apos;s gold would pass 2147483647</source>
        <translation>złoto skrytki przekroczyłoby 2147483647</translation>
    </message>
    <message>
        <source>is a hero&apos;s save: the editor reads heroes&apos; saves but does not write them</source>
        <translation>to stan gry bohatera: edytor czyta stany gry bohaterów, ale ich nie zapisuje</translation>
    </message>
    <message>
        <source>is being changed by another program for more than %1 seconds: nothing is written</source>
        <translation>inny program zmienia go od ponad %1 sekund: nic nie zostaje zapisane</translation>
    </message>
    <message>
        <source>%1 The backup failed: nothing is written</source>
        <translation>%1 Kopia zapasowa się nie powiodła: nic nie zostaje zapisane</translation>
    </message>
    <message>
        <source>is not an existing folder: nothing is written</source>
        <translation>nie jest istniejącym folderem: nic nie zostaje zapisane</translation>
    </message>
    <message>
        <source>the save no longer holds that item</source>
        <translation>stan gry nie zawiera już tego przedmiotu</translation>
    </message>
    <message>
        <source>is a save of the game: a character is saved as a .CHA file, never over a save</source>
        <translation>to stan gry: postać zapisuje się jako plik .CHA, nigdy na stanie gry</translation>
    </message>
    <message>
        <source>the game makes %1 from this item&apos;s seed</source>
        <translation>gra robi %1 z ziarna tego przedmiotu</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>potwora</translation>
    </message>
    <message>
        <source>a unique monster</source>
        <translation>unikalnego potwora</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswolda</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>specjalnych towarów Griswolda</translation>
    </message>
    <message>
        <source>Wirt</source>
        <translation>Wirta</translation>
    </message>
    <message>
        <source>Adria</source>
        <translation>Adrii</translation>
    </message>
    <message>
        <source>Pepin</source>
        <translation>Pepina</translation>
    </message>
    <message>
        <source>a %1 never comes from %2 at level %3</source>
        <translation>%1 nigdy nie pochodzi od %2 na poziomie %3</translation>
    </message>
    <message>
        <source>%1 gives no powers to a %2</source>
        <translation>%1 nie daje mocy przedmiotowi %2</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on a %3 from %4 at level %5, which gives affixes of levels %6</source>
        <translation>%1 (poziom %2) nigdy nie trafia na %3 od %4 na poziomie %5, który daje afiksy poziomów %6</translation>
    </message>
    <message>
        <source>at level %1 the game makes %2 on a %3, never %4</source>
        <translation>na poziomie %1 gra robi %2 na %3, nigdy %4</translation>
    </message>
    <message>
        <source>no unique</source>
        <translation>żadnego unikatu</translation>
    </message>
    <message>
        <source>none of the %1 seeds tried makes such an item</source>
        <translation>żadne z %1 sprawdzonych ziaren nie daje takiego przedmiotu</translation>
    </message>
    <message>
        <source>stopped after %1 seeds</source>
        <translation>zatrzymano po %1 ziarnach</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Position in Inventory:</source>
        <translation>Miejsce w ekwipunku:</translation>
    </message>
    <message>
        <source>Final Item Name</source>
        <translation>Nazwa końcowa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Original Item Name</source>
        <translation>Nazwa pierwotna</translation>
    </message>
    <message>
        <source>Item Generator Seed</source>
        <translation>Ziarno przedmiotu</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Kod sterujący</translation>
    </message>
    <message>
        <source>Magical Code (23=staff)</source>
        <translation>Kod magiczny (23=kostur)</translation>
    </message>
    <message>
        <source>Class Code</source>
        <translation>Kod klasy</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Show stats as for this Unique Item Code:</source>
        <translation>Statystyki jak dla kodu unikatu:</translation>
    </message>
    <message>
        <source>+ Mana</source>
        <translation>+ Mana</translation>
    </message>
    <message>
        <source>+ HP</source>
        <translation>+ PŻ</translation>
    </message>
    <message>
        <source>Durability</source>
        <translation>Wytrzymałość</translation>
    </message>
    <message>
        <source>of</source>
        <translation>z</translation>
    </message>
    <message>
        <source>+Hit%</source>
        <translation>+Traf.%</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Obrażenia</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>+XX %</source>
        <translation>+XX %</translation>
    </message>
    <message>
        <source>+Dmg</source>
        <translation>+Obr.</translation>
    </message>
    <message>
        <source>Fire Damage</source>
        <translation>Obr. od ognia</translation>
    </message>
    <message>
        <source>Ligtng</source>
        <translation>Błysk.</translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation>Klasa pancerza</translation>
    </message>
    <message>
        <source>+xx %</source>
        <translation>+xx %</translation>
    </message>
    <message>
        <source>± to Received Damage</source>
        <translation>± do otrzym. obrażeń</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Czar</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Ładunki</translation>
    </message>
    <message>
        <source>+ Strength</source>
        <translation>+ Siła</translation>
    </message>
    <message>
        <source>Req. Strength</source>
        <translation>Wym. siła</translation>
    </message>
    <message>
        <source>+xx% Fire Resistance</source>
        <translation>+xx% Odp. na ogień</translation>
    </message>
    <message>
        <source>+ Magic</source>
        <translation>+ Magia</translation>
    </message>
    <message>
        <source>Req. Magic</source>
        <translation>Wym. magia</translation>
    </message>
    <message>
        <source>+xx% Lightning Resist.</source>
        <translation>+xx% Odp. na błysk.</translation>
    </message>
    <message>
        <source>+ Dexterity</source>
        <translation>+ Zręczność</translation>
    </message>
    <message>
        <source>Req. Dexterity</source>
        <translation>Wym. zręczn.</translation>
    </message>
    <message>
        <source>+xx% Magic Resistance</source>
        <translation>+xx% Odp. na magię</translation>
    </message>
    <message>
        <source>+ Vitality</source>
        <translation>+ Witalność</translation>
    </message>
    <message>
        <source>Add to Spell Lvl</source>
        <translation>Poziom czaru +</translation>
    </message>
    <message>
        <source>+xx% Light Radius</source>
        <translation>+xx% Promień światła</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magiczny</translation>
    </message>
    <message>
        <source>Unique</source>
        <translation>Unikatowy</translation>
    </message>
    <message>
        <source>NonEquip</source>
        <translation>Nie do noszenia</translation>
    </message>
    <message>
        <source>One Handed</source>
        <translation>Jednoręczny</translation>
    </message>
    <message>
        <source>Two Handed</source>
        <translation>Dwuręczny</translation>
    </message>
    <message>
        <source>Body Armor</source>
        <translation>Zbroja</translation>
    </message>
    <message>
        <source>Head Gear</source>
        <translation>Na głowę</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Pierścień</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Displays Damage</source>
        <translation>Pokazuje obrażenia</translation>
    </message>
    <message>
        <source>Displays Armor Class</source>
        <translation>Pokazuje klasę pancerza</translation>
    </message>
    <message>
        <source>Displays Nothing</source>
        <translation>Nic nie pokazuje</translation>
    </message>
    <message>
        <source>Displays Gold</source>
        <translation>Pokazuje złoto</translation>
    </message>
    <message>
        <source>01-INFRAVISION *all the time*</source>
        <translation>01-INFRAWIZJA *cały czas*</translation>
    </message>
    <message>
        <source>02-Random LifeStealing (Undead Crown)</source>
        <translation>02-Losowa kradzież życia (Undead Crown)</translation>
    </message>
    <message>
        <source>04 Random Speed Arrows</source>
        <translation>04 Strzały o losowej szybkości</translation>
    </message>
    <message>
        <source>08 Burning:   Arrows of Fire</source>
        <translation>08 Burning:   Ogniste strzały</translation>
    </message>
    <message>
        <source>10 Extra Fire Damage</source>
        <translation>10 Dodatkowe obrażenia od ognia</translation>
    </message>
    <message>
        <source>20 Extra Lightning Damage</source>
        <translation>20 Dodatkowe obrażenia od błyskawic</translation>
    </message>
    <message>
        <source>40 Constantly loses Hit Points (Constricting Ring)</source>
        <translation>40 Stale traci punkty życia (Constricting Ring)</translation>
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
        <translation>08 Bear:      Odrzuca cel</translation>
    </message>
    <message>
        <source>10 ???</source>
        <translation>10 ???</translation>
    </message>
    <message>
        <source>20 Bat:       Steals 3% Mana</source>
        <translation>20 Bat:       Kradnie 3% many</translation>
    </message>
    <message>
        <source>40 Vampire:   Steals 5% Mana</source>
        <translation>40 Vampire:   Kradnie 5% many</translation>
    </message>
    <message>
        <source>80 Leech:     Steals 3% Life</source>
        <translation>80 Leech:     Kradnie 3% życia</translation>
    </message>
    <message>
        <source>01 Blood:     Steals 5% Life</source>
        <translation>01 Blood:     Kradnie 5% życia</translation>
    </message>
    <message>
        <source>02 Readyness: Quick Attack</source>
        <translation>02 Readyness: Żwawy atak</translation>
    </message>
    <message>
        <source>04 Swiftness: Fast attack</source>
        <translation>04 Swiftness: Szybki atak</translation>
    </message>
    <message>
        <source>08 Speed:     Faster attack</source>
        <translation>08 Speed:     Szybszy atak</translation>
    </message>
    <message>
        <source>10-Haste:     Fastest attack</source>
        <translation>10-Haste:     Najszybszy atak</translation>
    </message>
    <message>
        <source>20 Balance:   Fast Hit Recovery</source>
        <translation>20 Balance:   Szybkie odzyskiwanie</translation>
    </message>
    <message>
        <source>40 Stability: Faster Hit recovery </source>
        <translation>40 Stability: Szybsze odzyskiwanie</translation>
    </message>
    <message>
        <source>80-Harmony:   Fastest Hit Recovery</source>
        <translation>80-Harmony:   Najszybsze odzyskiwanie</translation>
    </message>
    <message>
        <source>01-Fast Block:Stormshield/Holy Defender</source>
        <translation>01-Fast Block:Stormshield/Holy Defender</translation>
    </message>
    <message>
        <source>02 Thunder:   Lightning Arrows</source>
        <translation>02 Thunder:   Strzały błyskawic</translation>
    </message>
    <message>
        <source>04-Thorns:    Attacker takes 1-3 damage</source>
        <translation>04-Thorns:    Atakujący dostaje 1-3 obr.</translation>
    </message>
    <message>
        <source>08 Corruption:User LOSES *ALL* mana</source>
        <translation>08 Corruption:Użytkownik TRACI *CAŁĄ* manę</translation>
    </message>
    <message>
        <source>10-Thieves:   Absorbs half trap damage</source>
        <translation>10-Thieves:   Pochłania pół obr. pułapek</translation>
    </message>
    <message>
        <source>20 ???</source>
        <translation>20 ???</translation>
    </message>
    <message>
        <source>40 +200% Damage to Demons</source>
        <translation>40 +200% obrażeń demonom</translation>
    </message>
    <message>
        <source>80 Resist NONE (All go to 0% !!)</source>
        <translation>80 Odporność ŻADNA (wszystkie na 0% !!)</translation>
    </message>
    <message>
        <source>00000001 Danger! From this point-----</source>
        <translation>00000001 Uwaga! Od tego miejsca-----</translation>
    </message>
    <message>
        <source>00000002 AN ERROR HERE CRASH GAME</source>
        <translation>00000002 BŁĄD TUTAJ ZAWIESZA GRĘ</translation>
    </message>
    <message>
        <source>00000004 01=Sword 02=Axe 04=Mace</source>
        <translation>00000004 01=Miecz 02=Topór 04=Buława</translation>
    </message>
    <message>
        <source>00000008 01+02=Bow (Arrow launcher)</source>
        <translation>00000008 01+02=Łuk (miotacz strzał)</translation>
    </message>
    <message>
        <source>00000010 02+08=Staff</source>
        <translation>00000010 02+08=Kostur</translation>
    </message>
    <message>
        <source>00000020 01+04=Shield</source>
        <translation>00000020 01+04=Tarcza</translation>
    </message>
    <message>
        <source>00000040 01+04+08=Amulet</source>
        <translation>00000040 01+04+08=Amulet</translation>
    </message>
    <message>
        <source>00000080 -----End of Dangerous Items</source>
        <translation>00000080 -----Koniec groźnych przedmiotów</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>reading pictures…</source>
        <translation>wczytywanie obrazków…</translation>
    </message>
</context>
<context>
    <name>SourceProblem</name>
    <message>
        <source>%1 in %2 %3</source>
        <translation>%1 w %2 %3</translation>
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
        <translation>%1: puste</translation>
    </message>
    <message>
        <source>%1  (inventory %2)</source>
        <translation>%1  (ekwipunek %2)</translation>
    </message>
    <message>
        <source>Inventory %1: empty</source>
        <translation>Ekwipunek %1: puste</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Widok postaci</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Ekwipunek</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Pas</translation>
    </message>
</context>
<context>
    <name>qm::ComboItemDialog</name>
    <message>
        <source>Make Combo Item</source>
        <translation>Utwórz przedmiot łączony</translation>
    </message>
    <message>
        <source>** Means that the new item has the graphic of the Result. In the other case, the new item has the graphic of the Original item.</source>
        <translation>** oznacza, że nowy przedmiot ma obrazek wyniku. W przeciwnym razie nowy przedmiot ma obrazek przedmiotu pierwotnego.</translation>
    </message>
    <message>
        <source>The &amp;Original Unique item is...</source>
        <translation>&amp;Pierwotny przedmiot unikatowy to...</translation>
    </message>
    <message>
        <source>And the &amp;Resulting Items works as...</source>
        <translation>A &amp;wynikowy przedmiot działa jak...</translation>
    </message>
    <message>
        <source>HEY! And what is the Original Unique Item, eh?</source>
        <translation>HEJ! A jaki jest pierwotny przedmiot unikatowy, co?</translation>
    </message>
</context>
<context>
    <name>qm::EarDialog</name>
    <message>
        <source>Player Ear With STEEL EarRing</source>
        <translation>Ucho gracza ze STALOWYM kolczykiem</translation>
    </message>
    <message>
        <source>Player Ear Without EarRing</source>
        <translation>Ucho gracza bez kolczyka</translation>
    </message>
    <message>
        <source>Player Ear With GOLD EarRing</source>
        <translation>Ucho gracza ze ZŁOTYM kolczykiem</translation>
    </message>
    <message>
        <source>HELLRAISER Gold Orb</source>
        <translation>Złota kula HELLRAISER</translation>
    </message>
    <message>
        <source>Make Ear</source>
        <translation>Utwórz ucho</translation>
    </message>
    <message>
        <source>Graphic for the Ear</source>
        <translation>Obrazek ucha</translation>
    </message>
    <message>
        <source>&amp;Name of ear&apos;s Player</source>
        <translation>&amp;Nazwa gracza ucha</translation>
    </message>
    <message>
        <source>Player Ear LEVEL</source>
        <translation>POZIOM ucha gracza</translation>
    </message>
</context>
<context>
    <name>qm::FindingsLine</name>
    <message>
        <source>All findings...</source>
        <translation>Wszystkie uwagi...</translation>
    </message>
    <message>
        <source>Every finding of the check; choose one to go to its field</source>
        <translation>Każda uwaga kontroli; wybierz jedną, by przejść do jej pola</translation>
    </message>
</context>
<context>
    <name>qm::FindingsPresenter</name>
    <message numerus="yes">
        <source>%n findings — %1</source>
        <translation>
            <numerusform>%n uwaga — %1</numerusform>
            <numerusform>%n uwagi — %1</numerusform>
            <numerusform>%n uwag — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by the game from its seed.</source>
        <translation>Zrobiony przez grę z jego ziarna.</translation>
    </message>
</context>
<context>
    <name>qm::GameItemDialog</name>
    <message>
        <source>All items</source>
        <translation>Wszystkie przedmioty</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Miecze</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Topory</translation>
    </message>
    <message>
        <source>Maces and clubs</source>
        <translation>Buławy i maczugi</translation>
    </message>
    <message>
        <source>Bows</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Kostury</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Tarcze</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Hełmy</translation>
    </message>
    <message>
        <source>Body armour</source>
        <translation>Zbroje</translation>
    </message>
    <message>
        <source>Rings and amulets</source>
        <translation>Pierścienie i amulety</translation>
    </message>
    <message>
        <source>Potions and elixirs</source>
        <translation>Mikstury i eliksiry</translation>
    </message>
    <message>
        <source>Scrolls and books</source>
        <translation>Zwoje i księgi</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>%1  (%2, level %3)</source>
        <translation>%1  (%2, poziom %3)</translation>
    </message>
    <message>
        <source>New Item from the Game&apos;s Tables</source>
        <translation>Nowy przedmiot z tabel gry</translation>
    </message>
    <message>
        <source>The item made replaces what %1 holds.</source>
        <translation>Utworzony przedmiot zastąpi zawartość: %1.</translation>
    </message>
    <message>
        <source>&amp;Identified</source>
        <translation>&amp;Zidentyfikowany</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>&amp;Base item:</source>
        <translation>Przedmiot &amp;bazowy:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Jakość:</translation>
    </message>
    <message>
        <source>&amp;Spell:</source>
        <translation>&amp;Czar:</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>&amp;Prefiks:</translation>
    </message>
    <message>
        <source>Su&amp;ffix:</source>
        <translation>Su&amp;fiks:</translation>
    </message>
    <message>
        <source>&amp;Unique item:</source>
        <translation>Przedmiot &amp;unikatowy:</translation>
    </message>
    <message>
        <source>Item &amp;level:</source>
        <translation>Poz&amp;iom przedmiotu:</translation>
    </message>
    <message>
        <source>Values the game draws</source>
        <translation>Wartości losowane przez grę</translation>
    </message>
    <message>
        <source>Mi&amp;nimum</source>
        <translation>Mi&amp;nimum</translation>
    </message>
    <message>
        <source>Ma&amp;ximum</source>
        <translation>Ma&amp;ksimum</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Losowo</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Zrób to!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The item:</source>
        <translation>Przedmiot:</translation>
    </message>
    <message>
        <source>%1  (class %2, level %3)</source>
        <translation>%1  (klasa %2, poziom %3)</translation>
    </message>
    <message>
        <source>%1  (level %2)</source>
        <translation>%1  (poziom %2)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The check finds nothing: the game could make this item.</source>
        <translation>Kontrola nic nie znajduje: gra mogłaby stworzyć ten przedmiot.</translation>
    </message>
    <message>
        <source>A monster&apos;s drop</source>
        <translation>Łup potwora</translation>
    </message>
    <message>
        <source>A unique monster&apos;s drop</source>
        <translation>Łup unikalnego potwora</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>Specjalne towary Griswolda</translation>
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
        <translation>Z ziarna</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Wieloosobowa</translation>
    </message>
    <message>
        <source>0..4294967295</source>
        <translation>0..4294967295</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Zi&amp;arno:</translation>
    </message>
    <message>
        <source>Searching the seeds...</source>
        <translation>Przeszukiwanie ziaren...</translation>
    </message>
    <message>
        <source>Type a seed, or let Find a Seed search for one that makes these choices.</source>
        <translation>Wpisz ziarno albo pozwól, by „Znajdź ziarno” wyszukało takie, które daje te wybory.</translation>
    </message>
    <message>
        <source>The game makes no item of this seed here.</source>
        <translation>Gra nie robi tu żadnego przedmiotu z tego ziarna.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, with the choices above.</source>
        <translation>Zrobiony przez grę z jego ziarna, z wyborami powyżej.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, but not with the choices above.</source>
        <translation>Zrobiony przez grę z jego ziarna, ale nie z wyborami powyżej.</translation>
    </message>
    <message>
        <source>From &amp;a Seed: the item the game itself makes</source>
        <translation>Z zi&amp;arna: przedmiot, który robi sama gra</translation>
    </message>
    <message>
        <source>Fin&amp;d a Seed</source>
        <translation>&amp;Znajdź ziarno</translation>
    </message>
    <message>
        <source>Made b&amp;y:</source>
        <translation>Z&amp;robiony przez:</translation>
    </message>
    <message>
        <source>Searching the seeds; tried: %1...</source>
        <translation>Przeszukiwanie ziaren; sprawdzono: %1...</translation>
    </message>
    <message>
        <source>Seed %1 found; seeds tried: %2.</source>
        <translation>Znaleziono ziarno %1; sprawdzone ziarna: %2.</translation>
    </message>
</context>
<context>
    <name>qm::GoldDialog</name>
    <message>
        <source>Make Gold</source>
        <translation>Utwórz złoto</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Ilość</translation>
    </message>
</context>
<context>
    <name>qm::HelpInfoWindow</name>
    <message>
        <source>That&apos;s the only Help I have for You :-)</source>
        <translation>To jedyna pomoc, jaką mam dla ciebie :-)</translation>
    </message>
</context>
<context>
    <name>qm::HexInfoWindow</name>
    <message>
        <source>Hex Info for all!!!  :-)</source>
        <translation>Informacje hex dla wszystkich!!!  :-)</translation>
    </message>
</context>
<context>
    <name>qm::ItemCompareDialog</name>
    <message>
        <source>Compare Items</source>
        <translation>Porównaj przedmioty</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Only &amp;differences (the items are the same)</source>
        <translation>Tylko &amp;różnice (przedmioty są takie same)</translation>
    </message>
    <message numerus="yes">
        <source>Only &amp;differences (%1 of %n fields)</source>
        <translation>
            <numerusform>Tylko &amp;różnice (%1 z %n pola)</numerusform>
            <numerusform>Tylko &amp;różnice (%1 z %n pól)</numerusform>
            <numerusform>Tylko &amp;różnice (%1 z %n pól)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::ItemLibraryPanel</name>
    <message>
        <source>clean</source>
        <translation>czysty</translation>
    </message>
    <message>
        <source>item file</source>
        <translation>plik przedmiotu</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Przedmiot</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Folder...</translation>
    </message>
    <message>
        <source>Choose the folder of character and item files the library lists</source>
        <translation>Wybierz folder plików postaci i przedmiotów, który wymienia biblioteka</translation>
    </message>
    <message>
        <source>Filter: unique, helm, &quot;of haste&quot;, error, a file name</source>
        <translation>Filtr: unikatowy, hełm, &quot;of haste&quot;, błąd, plik</translation>
    </message>
    <message>
        <source>Every word must be found in an item&apos;s names, base, affixes, unique, quality, kind, slot, findings or file name; &quot;two words&quot; in quotes as one</source>
        <translation>Każde słowo musi się znaleźć w nazwach, bazie, afiksach, unikacie, jakości, rodzaju, miejscu, uwagach lub nazwie pliku przedmiotu; &quot;dwa słowa&quot; w cudzysłowie liczą się jako jedno</translation>
    </message>
    <message>
        <source>&amp;Group by file</source>
        <translation>&amp;Grupuj według pliku</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Po&amp;równaj</translation>
    </message>
    <message>
        <source>Select two items to see them side by side, field by field</source>
        <translation>Zaznacz dwa przedmioty, by zobaczyć je obok siebie, pole po polu</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 of %n files</source>
        <translation>
            <numerusform>Wczytywanie %1 z %n pliku</numerusform>
            <numerusform>Wczytywanie %1 z %n plików</numerusform>
            <numerusform>Wczytywanie %1 z %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1, files: %2</source>
        <translation>Przedmioty: %1, pliki: %2</translation>
    </message>
    <message>
        <source>Items: %1, files: %2, not read: %3</source>
        <translation>Przedmioty: %1, pliki: %2, nieodczytane: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3</source>
        <translation>Pokazane przedmioty: %1 z %2, pliki: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3, not read: %4</source>
        <translation>Pokazane przedmioty: %1 z %2, pliki: %3, nieodczytane: %4</translation>
    </message>
    <message>
        <source>An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).</source>
        <translation>Plik przedmiotu: przeciągnij go na miejsce albo skopiuj go (Ctrl+C) i wklej na jedno (Ctrl+V).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, strona %2</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>wieloosobowa</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>jednoosobowa</translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>The game&apos;s saves: %1</source>
        <translation>Stany gry: %1</translation>
    </message>
</context>
<context>
    <name>qm::ItemPanel</name>
    <message>
        <source>Identified</source>
        <translation>Zidentyfikowany</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Użyteczny</translation>
    </message>
    <message>
        <source>Item Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NIEZNANY</translation>
    </message>
    <message>
        <source>Maximize Weapon</source>
        <translation>Maksymalizuj broń</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Prefix Code</source>
        <translation>Kod prefiksu</translation>
    </message>
    <message>
        <source>Sufix Code</source>
        <translation>Kod sufiksu</translation>
    </message>
    <message>
        <source>Graphic-&gt;</source>
        <translation>Obrazek-&gt;</translation>
    </message>
    <message>
        <source>Unique Item Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Kod przedmiotu unikatowego NIEZNANY.<byte value="xd"/>Używasz na własne ryzyko.</translation>
    </message>
    <message>
        <source>Transfer Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Kod transferu NIEZNANY.<byte value="xd"/>Używasz na własne ryzyko.</translation>
    </message>
    <message>
        <source>Combo</source>
        <translation>Łączony</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Niezniszczalny</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>(unusable)</source>
        <translation>(nieużywalny)</translation>
    </message>
</context>
<context>
    <name>qm::LevelDialog</name>
    <message>
        <source>Make It !</source>
        <translation>Zrób to!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>qm::LevelUpDialog</name>
    <message>
        <source>Level Up</source>
        <translation>Awans</translation>
    </message>
    <message>
        <source>When used, this Amulet changes the Level of the character to...</source>
        <translation>Po użyciu ten amulet zmienia poziom postaci na...</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Make Quillmarrow Item on %1</source>
        <translation>Utwórz przedmiot Quillmarrow na %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Make Standard Coded Item on %1</source>
        <translation>Utwórz standardowy kodowany przedmiot na %1</translation>
    </message>
    <message>
        <source>Make Level Up Amulet on %1</source>
        <translation>Utwórz amulet awansu na %1</translation>
    </message>
    <message>
        <source>Make Spell Boost Amulet on %1</source>
        <translation>Utwórz amulet wzmocnienia czarów na %1</translation>
    </message>
    <message>
        <source>Character Files (*.CHA)</source>
        <translation>Pliki postaci (*.CHA)</translation>
    </message>
    <message>
        <source>The backup is kept as %1</source>
        <translation>Kopia zapasowa zostaje jako %1</translation>
    </message>
    <message>
        <source>From its next start the editor speaks the system&apos;s language.</source>
        <translation>Od następnego uruchomienia edytor mówi językiem systemu.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>Od następnego uruchomienia edytor mówi: %1.</translation>
    </message>
    <message>
        <source>There is no backup of this file:<byte value="xd"/>%1</source>
        <translation>Nie ma kopii zapasowej tego pliku:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Restored from %1: save to keep it.</source>
        <translation>Przywrócono z %1: zapisz, by zachować.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Plik zmieniony na dysku</translation>
    </message>
    <message>
        <source>Another program changed this file after it was loaded.<byte value="xd"/>Reload it (your changes are lost), or overwrite it with your version?</source>
        <translation>Inny program zmienił ten plik po jego wczytaniu.<byte value="xd"/>Wczytać go ponownie (twoje zmiany przepadną) czy nadpisać twoją wersją?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program; saving creates it again.</source>
        <translation>Inny program usunął %1 lub zmienił jego nazwę; zapis utworzy go ponownie.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and is loaded again.</source>
        <translation>Inny program zmienił %1 i jest on wczytywany ponownie.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>The character has changes that are not saved.<byte value="xd"/>Do you want to save them first?</source>
        <translation>Postać ma niezapisane zmiany.<byte value="xd"/>Czy chcesz je najpierw zapisać?</translation>
    </message>
    <message>
        <source>Drop one file at a time: a character file (.CHA) or an item file.</source>
        <translation>Upuszczaj po jednym pliku: plik postaci (.CHA) lub plik przedmiotu.</translation>
    </message>
    <message>
        <source>A folder cannot be opened: drop a character file (.CHA) or an item file.</source>
        <translation>Nie można otworzyć folderu: upuść plik postaci (.CHA) lub plik przedmiotu.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>¿ Do you want to CANCEL all the changes made?<byte value="xd"/>(Remember: ALT-X exits saving the changes)</source>
        <translation>¿ Czy chcesz ANULOWAĆ wszystkie wprowadzone zmiany?<byte value="xd"/>(Pamiętaj: ALT-X wychodzi, zapisując zmiany)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Version %2</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Wersja %2</translation>
    </message>
    <message>
        <source>Load Item into %1</source>
        <translation>Wczytaj przedmiot do: %1</translation>
    </message>
    <message>
        <source>Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.</source>
        <translation>Skopiowano %1: Wklej na ten przedmiot (Ctrl+V) wkłada go do miejsca.</translation>
    </message>
    <message>
        <source>Paste Over %1</source>
        <translation>Wklej na: %1</translation>
    </message>
    <message>
        <source>Replicate+Inc on Inventory</source>
        <translation>Powiel+Inc w ekwipunku</translation>
    </message>
    <message>
        <source>Replicate+Inc on Belt</source>
        <translation>Powiel+Inc w pasie</translation>
    </message>
    <message>
        <source>Replicate on Inventory</source>
        <translation>Powiel w ekwipunku</translation>
    </message>
    <message>
        <source>Replicate on Belt</source>
        <translation>Powiel w pasie</translation>
    </message>
    <message>
        <source>Item Library</source>
        <translation>Biblioteka przedmiotów</translation>
    </message>
    <message>
        <source>Folder of the item library (character and item files)</source>
        <translation>Folder biblioteki przedmiotów (pliki postaci i przedmiotów)</translation>
    </message>
    <message>
        <source>Copy Into %1</source>
        <translation>Kopiuj do: %1</translation>
    </message>
    <message>
        <source>Copied into %1 of this character: save to keep it.</source>
        <translation>Skopiowano do %1 tej postaci: zapisz, by zachować.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Nothing was saved.</source>
        <translation>%1<byte value="xd"/>Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Copied into %1 of %2.</source>
        <translation>Skopiowano do %1 w %2.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Zapisano jako %1.</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edycja: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Make Combo Item on %1</source>
        <translation>Utwórz przedmiot łączony na %1</translation>
    </message>
    <message>
        <source>Make Ear on %1</source>
        <translation>Utwórz ucho na %1</translation>
    </message>
    <message>
        <source>Make Gold on %1</source>
        <translation>Utwórz złoto na %1</translation>
    </message>
    <message>
        <source>New Item on %1</source>
        <translation>Nowy przedmiot na %1</translation>
    </message>
    <message>
        <source>Maximize Item on %1</source>
        <translation>Maksymalizuj przedmiot na %1</translation>
    </message>
    <message>
        <source>Maximize Weapon on %1</source>
        <translation>Maksymalizuj broń na %1</translation>
    </message>
    <message>
        <source>Fill Belt with %1</source>
        <translation>Wypełnij pas: %1</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Widok postaci</translation>
    </message>
    <message>
        <source>Folder of the game&apos;s data (DIABDAT.MPQ)</source>
        <translation>Folder danych gry (DIABDAT.MPQ)</translation>
    </message>
    <message>
        <source>%1 holds no DIABDAT.MPQ.</source>
        <translation>%1 nie zawiera DIABDAT.MPQ.</translation>
    </message>
    <message>
        <source>Game Data Folder</source>
        <translation>Folder danych gry</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>The editor cannot take item pictures from it. Use this folder all the same?</source>
        <translation>%1<byte value="xd"/>Edytor nie może wziąć z niego obrazków przedmiotów. Użyć mimo to tego folderu?</translation>
    </message>
    <message>
        <source>Item Files (*.ITM)</source>
        <translation>Pliki przedmiotów (*.ITM)</translation>
    </message>
    <message>
        <source>Dump Item Files (*.DIE)</source>
        <translation>Pliki zrzutu przedmiotów (*.DIE)</translation>
    </message>
    <message>
        <source>Oskelin Item Dump Files (*.MIF)</source>
        <translation>Pliki zrzutu przedmiotów Oskelin (*.MIF)</translation>
    </message>
    <message>
        <source>Dump Item Data (*.DID)</source>
        <translation>Dane zrzutu przedmiotów (*.DID)</translation>
    </message>
    <message>
        <source>Multiplayer stash</source>
        <translation>Skrytka wieloosobowa</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Put it into the multiplayer stash all the same?</source>
        <translation>%1<byte value="xd"/>Mimo to włożyć do skrytki wieloosobowej?</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>wieloosobowa</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>jednoosobowa</translation>
    </message>
    <message>
        <source>Copied into the %1 stash of %2, page %3. The game must not be running while its stash is written.</source>
        <translation>Skopiowano do skrytki (%1) pliku %2, strona %3. Gra nie może działać, gdy jej skrytka jest zapisywana.</translation>
    </message>
    <message>
        <source>Added to the gold of the %1 stash of %2. The game must not be running while its stash is written.</source>
        <translation>Dodano do złota skrytki (%1) pliku %2. Gra nie może działać, gdy jej skrytka jest zapisywana.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (tylko do odczytu)</translation>
    </message>
    <message>
        <source>%1 is a save of the game, shown read-only: Save writes it as a character file.</source>
        <translation>%1 to stan gry, pokazany tylko do odczytu: Zapisz zapisuje go jako plik postaci.</translation>
    </message>
    <message>
        <source>Take Out of the Stash Into %1</source>
        <translation>Wyjmij ze skrytki do %1</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2: save the character to keep it. The game must not be running while its stash is written.</source>
        <translation>Wyjęto z %1 do %2: zapisz postać, aby go zachować. Gra nie może działać, gdy jej skrytka jest zapisywana.</translation>
    </message>
    <message>
        <source>It was left as it was: the item is now in both files.</source>
        <translation>Pozostał bez zmian: przedmiot jest teraz w obu plikach.</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2 of %3. The game must not be running while its stash is written.</source>
        <translation>Wyjęto z %1 do %2 pliku %3. Gra nie może działać, gdy jej skrytka jest zapisywana.</translation>
    </message>
    <message>
        <source>A save of the game is shown read-only. Save it as a character file (Save, Alt+S) to change it.</source>
        <translation>Stan gry jest pokazany tylko do odczytu. Zapisz go jako plik postaci (Zapisz, Alt+S), aby go zmienić.</translation>
    </message>
</context>
<context>
    <name>qm::PictureBox</name>
    <message>
        <source>You Need PXBMP.DLL for graphics</source>
        <translation>Do grafiki potrzebujesz PXBMP.DLL</translation>
    </message>
    <message>
        <source>No item pictures: choose the game&apos;s folder with View, Game Data Folder...</source>
        <translation>Brak obrazków przedmiotów: wybierz folder gry przez Widok, Folder danych gry...</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Graphic for:<byte value="xd"/>%1<byte value="xd"/>Not Available</source>
        <translation>Obrazek dla:<byte value="xd"/>%1<byte value="xd"/>Niedostępny</translation>
    </message>
</context>
<context>
    <name>qm::SaveFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Ścieżka nie istnieje.
Sprawdź ścieżkę i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>qm::SpellBoostDialog</name>
    <message>
        <source>Spell Boost</source>
        <translation>Wzmocnienie czarów</translation>
    </message>
    <message>
        <source>When used, this Amulet boosts the level of all the Spells of the character to...</source>
        <translation>Po użyciu ten amulet podnosi poziom wszystkich czarów postaci do...</translation>
    </message>
</context>
<context>
    <name>qm::StandardCodedItemDialog</name>
    <message>
        <source>URANIUM (+75% Resist All)</source>
        <translation>URANIUM (+75% do wszystkich odporności)</translation>
    </message>
    <message>
        <source>BLACK (Infravision and others...)</source>
        <translation>BLACK (infrawizja i inne...)</translation>
    </message>
    <message>
        <source>ELF (+200% To Hit)</source>
        <translation>ELF (+200% do trafienia)</translation>
    </message>
    <message>
        <source>ELVES (+500% To Hit)</source>
        <translation>ELVES (+500% do trafienia)</translation>
    </message>
    <message>
        <source>ROBIN HOOD (+1000% To Hit)</source>
        <translation>ROBIN HOOD (+1000% do trafienia)</translation>
    </message>
    <message>
        <source>INFALIBLE (+10.000% To Hit)</source>
        <translation>INFALIBLE (+10.000% do trafienia)</translation>
    </message>
    <message>
        <source>SHAMAN&apos;S (+50 To Magic)</source>
        <translation>SHAMAN&apos;S (+50 do magii)</translation>
    </message>
    <message>
        <source>MYSTIC (+100 To Magic)</source>
        <translation>MYSTIC (+100 do magii)</translation>
    </message>
    <message>
        <source>GANDALF&apos;S (+250 To Magic)</source>
        <translation>GANDALF&apos;S (+250 do magii)</translation>
    </message>
    <message>
        <source>ALCHEMYST (+500 To Magic)</source>
        <translation>ALCHEMYST (+500 do magii)</translation>
    </message>
    <message>
        <source>BATTLE  (+100 DAMAGE)</source>
        <translation>BATTLE  (+100 OBRAŻEŃ)</translation>
    </message>
    <message>
        <source>WAR     (+200 DAMAGE)</source>
        <translation>WAR     (+200 OBRAŻEŃ)</translation>
    </message>
    <message>
        <source>DESTRUCTION (+500 DAMAGE)</source>
        <translation>DESTRUCTION (+500 OBRAŻEŃ)</translation>
    </message>
    <message>
        <source>ANIHILATION (+1000 DAMAGE)</source>
        <translation>ANIHILATION (+1000 OBRAŻEŃ)</translation>
    </message>
    <message>
        <source>UNIVERSE (+100 TO ALL)</source>
        <translation>UNIVERSE (+100 DO WSZYSTKIEGO)</translation>
    </message>
    <message>
        <source>COSMOS (+200 TO ALL)</source>
        <translation>COSMOS (+200 DO WSZYSTKIEGO)</translation>
    </message>
    <message>
        <source>INFINITUM (+400 TO ALL)</source>
        <translation>INFINITUM (+400 DO WSZYSTKIEGO)</translation>
    </message>
    <message>
        <source>STONE SKIN (500 AC)</source>
        <translation>STONE SKIN (500 KP)</translation>
    </message>
    <message>
        <source>IRON SKIN (1.000 AC)</source>
        <translation>IRON SKIN (1.000 KP)</translation>
    </message>
    <message>
        <source>STEEL SKIN (2.500 AC)</source>
        <translation>STEEL SKIN (2.500 KP)</translation>
    </message>
    <message>
        <source>DRAKE SKIN (5.000 AC)</source>
        <translation>DRAKE SKIN (5.000 KP)</translation>
    </message>
    <message>
        <source>DAEMON SKIN (10.000 AC)</source>
        <translation>DAEMON SKIN (10.000 KP)</translation>
    </message>
    <message>
        <source>DIABLO SKIN (100.000 AC)</source>
        <translation>DIABLO SKIN (100.000 KP)</translation>
    </message>
    <message>
        <source>LONG LIFE (+500 HP)</source>
        <translation>LONG LIFE (+500 PŻ)</translation>
    </message>
    <message>
        <source>LAZARUS (+1.000 HP)</source>
        <translation>LAZARUS (+1.000 PŻ)</translation>
    </message>
    <message>
        <source>MATUSALEN (+2.000 HP)</source>
        <translation>MATUSALEN (+2.000 PŻ)</translation>
    </message>
    <message>
        <source>IMMORTALS (+4.000 HP)</source>
        <translation>IMMORTALS (+4.000 PŻ)</translation>
    </message>
    <message>
        <source>MANA (+500 MP)</source>
        <translation>MANA (+500 PM)</translation>
    </message>
    <message>
        <source>FULL MANA (+1.000 MP)</source>
        <translation>FULL MANA (+1.000 PM)</translation>
    </message>
    <message>
        <source>SHAMAN (+2.000 MP)</source>
        <translation>SHAMAN (+2.000 PM)</translation>
    </message>
    <message>
        <source>GREAT MAGIC (+4.000 MP)</source>
        <translation>GREAT MAGIC (+4.000 PM)</translation>
    </message>
    <message>
        <source>WISDOM (+5 TO SPELL LEVEL)</source>
        <translation>WISDOM (+5 DO POZIOMU CZARÓW)</translation>
    </message>
    <message>
        <source>INSPIRATION (+10 TO SPELL LEVEL)</source>
        <translation>INSPIRATION (+10 DO POZIOMU CZARÓW)</translation>
    </message>
    <message>
        <source>KNOWLEDGE (+15 TO SPELL LEVEL)</source>
        <translation>KNOWLEDGE (+15 DO POZIOMU CZARÓW)</translation>
    </message>
    <message>
        <source>VISIONERY (+25 TO SPELL LEVEL)</source>
        <translation>VISIONERY (+25 DO POZIOMU CZARÓW)</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Pierścień</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulet</translation>
    </message>
    <message>
        <source>Vorn-Items &quot;Standard&quot;</source>
        <translation>Vorn-Items „Standard”</translation>
    </message>
    <message>
        <source>The &amp;Primary property is...</source>
        <translation>&amp;Główna właściwość to...</translation>
    </message>
    <message>
        <source>The &amp;Format is...</source>
        <translation>&amp;Format to...</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Zrób to!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>And the &amp;Secondary is...</source>
        <translation>A &amp;dodatkowa to...</translation>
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
        <translation>Czym są Vorn-Items?</translation>
    </message>
</context>
</TS>
