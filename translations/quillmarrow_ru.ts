<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>ОБЪЯСНЕНИЕ, ЧТО ЭТО ТАКОЕ И КАК РАБОТАЕТ
----------------------------------------
(Если хотите просто начать, перейдите ниже к «Как этим пользоваться» и вернитесь позже.)

Любой предмет, изменённый редактором, возвращается к виду, которого ждёт игра, как
только заканчивается игра или предмет переходит к другому игроку. Так что ни один
изменённый предмет долго не живёт: игра восстанавливает его по зерну и кодам.

Есть одно исключение. Единственные предметы, которые могут нести свои собственные
сведения, — это уши. Ухо хранит имя игрока, от которого оно:
имя из 16 символов и уровень игрока (от 0 до 63).
Больше от него ничего не сохраняется.

Vorn-Items — это уши, которые хранят закодированные сведения в этом имени игрока. Когда
игра заканчивается или кто-то его передаёт, оно снова становится обычным ухом, но код в
его имени остаётся. Программа-компаньон читает код и превращает ухо обратно в настоящий
предмет внутри игры.


КАК ЭТИМ ПОЛЬЗОВАТЬСЯ
---------------------
1. Вам нужен трейнер. Всё дальнейшее работает через него.
2. Подключите программу-компаньон как дополнение трейнера (щелчок с Shift по кнопке
   дополнения позволяет выбрать для неё программу).
3. Подключите и этот редактор как дополнение трейнера и делайте свои Vorn-Items через
   меню Vorn-Items. Сохраните персонажа.
4. Начав игру, нажмите кнопку дополнения компаньона. Он показывает меню из трёх кнопок;
   «Intro» (или опознание) превращает скрытые предметы в настоящие.
5. Предметы, которые что-то делают (делают всё оружие персонажа неразрушимым, поднимают
   уровень заклинаний...), работают так: наденьте кольцо или амулет, снова запустите
   программу-компаньон и нажмите её кнопку применения использованных предметов.

Помните: для любого, кто его получит, Vorn-Item выглядит как простое ухо. Без
программы-компаньона никто не увидит и не использует то, что оно несёт.

И, КОНЕЧНО: ЭТО ВСЕГО ЛИШЬ ИГРА!!!!

Удачи и будьте счастливы!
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
        <translation>(Картинкам предметов нужна библиотека картинок Pxbmp.dll, скопированная в папку этого
редактора. Она идёт в пакете программы-компаньона.)
(Нет картинок предметов: выберите папку игры через Вид, Папка данных игры... Тогда
редактор читает их из архива самой игры, DIABDAT.MPQ.)
(ПРИМЕЧАНИЕ: Это скучно, но, возможно, стоит прочитать всё :-)

Что это вообще за штука?
------------------------
Редактор предметов. Вы пользуетесь им как дополнением трейнера: трейнер сохраняет
персонажа в файл, этот редактор меняет его предметы, и трейнер загружает персонажа снова.

Да, но что я могу с этим сделать?
---------------------------------
Два вида предметов:
   *Постоянные
   *Непостоянные

НЕпостоянные предметы
---------------------
Это самые мощные, и вы теряете их, когда игра кончается или когда отдаёте их другому
игроку. Сохраните персонажа перед концом игры и загрузите его снова сразу после входа в
следующую. Предметы можно хранить в их собственных файлах предметов (Файл, Сохранить
предмет) и отправлять другим игрокам.

Постоянные предметы
-------------------
Они переживают конец игры, и их можно отдавать другим игрокам. Выйдите из игры и войдите
снова, чтобы увидеть их такими, какими их видит игра. Виды:
   - простые предметы;
   - магические предметы: попробуйте на них «Усилить предмет»;
   - составные предметы: уникальные предметы, превращённые в другой вид предмета
     конструктором составных (Постоянные, Сделать составной предмет). Отмеченные «**»
     принимают облик нового вида, остальные сохраняют вид уникального предмета;
   - уши: делаются конструктором ушей (Постоянные, Сделать ухо).

Прочность
---------
Служит, чтобы сделать предмет неразрушимым. Всегда постоянна (0-255).

Заряды
------
Любого посоха. Постоянны (0-255, большие значения непостоянны).

Усилить предмет
---------------
Некоторые магические предметы могут сменить класс внутри общего класса: луки; посохи;
щиты; шлемы и доспехи; мечи, булавы и топоры. Работает, когда первый управляющий код
равен 0 или нечётен. Только новая игра покажет, сработало ли.

Как обрушить и испортить персонажа и как от этого оправиться
------------------------------------------------------------
Экспериментируйте на персонаже, которого не жалко. Предметы, сделанные без окна составных
предметов, могут обрушить игру. Если список персонажей повреждён, удалите самый новый
скрытый файл персонажа игры в папке Windows, и игра заново построит список. Храните копии
своих персонажей.

Помогите мне
------------
Если знаете, что делают записи, отмеченные «????», расскажите разработчикам Quillmarrow.

Почему я так плохо пишу?
------------------------
Английский не родной язык для всех, кто над этим работал. Простите.

Кто, я?
-------
Разработчики Quillmarrow: люди, которые любят игру, её предметы и разбирать вещи, чтобы
понять, как они работают.

Распространение
---------------
Quillmarrow — свободная программа под лицензией MIT: её можно использовать, копировать,
изменять и передавать дальше, в том числе за деньги, если к ней приложен текст лицензии.
Никаких гарантий. См. файл LICENSE.

Предупреждение
Эта программа изменяет файлы персонажей, которые вы с её помощью сохраняете. Вы
пользуетесь ею на свой страх и риск.

Последние слова
---------------
   :-)
   ;-)
   :-)
   ;-)
Удачи и будьте счастливы!
;-)
</translation>
    </message>
    <message>
        <source>Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game&apos;s files.</source>
        <translation>Ниже приведено объявление записи предмета в том виде, в каком её хранит файл персонажа.
Оно может помочь тем, кто хочет что-то с ней сделать: редактор, просмотрщик,
список своих предметов.
Числа записаны в порядке little-endian, запись упакована.
Спасибо всем, кто опубликовал то, что узнал о файлах игры.</translation>
    </message>
    <message>
        <source>Quillmarrow Full Item Editor: the item editor for the trainer&apos;s character files.<byte value="xd"/><byte value="xd"/>Build 5, by the Quillmarrow developers, under the MIT licence.<byte value="xd"/><byte value="xd"/>Use at your own risk.<byte value="xd"/><byte value="xd"/>With this editor you can make any item that can be done<byte value="xd"/><byte value="xd"/>If you have good info about the Items,<byte value="xd"/>please share it with the Quillmarrow developers.</source>
        <translation>Quillmarrow Full Item Editor: редактор предметов для файлов персонажей трейнера.<byte value="xd"/><byte value="xd"/>Build 5, от разработчиков Quillmarrow, под лицензией MIT.<byte value="xd"/><byte value="xd"/>На свой страх и риск.<byte value="xd"/><byte value="xd"/>Этим редактором можно сделать любой предмет, который можно сделать<byte value="xd"/><byte value="xd"/>Если у вас есть хорошие сведения о предметах,<byte value="xd"/>поделитесь ими с разработчиками Quillmarrow.</translation>
    </message>
</context>
<context>
    <name>MakerDialogs</name>
    <message>
        <source>Make It !</source>
        <translation>Сделать!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Загрузить</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Load Item</source>
        <translation>Загрузить предмет</translation>
    </message>
    <message>
        <source>Save Item</source>
        <translation>Сохранить предмет</translation>
    </message>
    <message>
        <source>Save and e&amp;Xit</source>
        <translation>Сохранить и &amp;выйти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Восстановить из &amp;копии...</translation>
    </message>
    <message>
        <source>&amp;Copy This Item</source>
        <translation>&amp;Копировать этот предмет</translation>
    </message>
    <message>
        <source>&amp;Paste Over This Item</source>
        <translation>&amp;Вставить поверх этого предмета</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>Осо&amp;бое</translation>
    </message>
    <message>
        <source>Replicate This Item On Belt</source>
        <translation>Размножить предмет в поясе</translation>
    </message>
    <message>
        <source>Replicate This Item On Inventory</source>
        <translation>Размножить предмет в инвентаре</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Belt (Only for me :-)</source>
        <translation>Размножить+Inc предмет в поясе (только для меня :-)</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Inventory (only for me :-)</source>
        <translation>Размножить+Inc предмет в инвентаре (только для меня :-)</translation>
    </message>
    <message>
        <source>&amp;Make Quillmarrow Item</source>
        <translation>Сделать предмет &amp;Quillmarrow</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Make &amp;Combo Item</source>
        <translation>Сделать &amp;составной предмет</translation>
    </message>
    <message>
        <source>Make &amp;Ear</source>
        <translation>Сделать &amp;ухо</translation>
    </message>
    <message>
        <source>Make &amp;Gold</source>
        <translation>Сделать &amp;золото</translation>
    </message>
    <message>
        <source>&amp;Maximize Item</source>
        <translation>Уси&amp;лить предмет</translation>
    </message>
    <message>
        <source>&amp;Fill Belt With...</source>
        <translation>Заполнить &amp;пояс...</translation>
    </message>
    <message>
        <source>&amp;New Item from the Game&apos;s Tables...</source>
        <translation>&amp;Новый предмет из таблиц игры...</translation>
    </message>
    <message>
        <source>&amp;Character View</source>
        <translation>&amp;Вид персонажа</translation>
    </message>
    <message>
        <source>Item &amp;Library</source>
        <translation>&amp;Библиотека предметов</translation>
    </message>
    <message>
        <source>&amp;Game Data Folder...</source>
        <translation>Папка &amp;данных игры...</translation>
    </message>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>Хранить &amp;резервные копии</translation>
    </message>
    <message>
        <source>La&amp;nguage (from the next start)</source>
        <translation>&amp;Язык (со следующего запуска)</translation>
    </message>
    <message>
        <source>Vorn-Items info</source>
        <translation>О Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;Help info</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Hex &amp;Info</source>
        <translation>&amp;Шестнадцатеричная справка</translation>
    </message>
    <message>
        <source>&amp;About me :-)</source>
        <translation>&amp;Обо мне :-)</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <translation>&amp;Оружие</translation>
    </message>
    <message>
        <source>&amp;Shield</source>
        <translation>&amp;Щит</translation>
    </message>
    <message>
        <source>&amp;Helm</source>
        <translation>&amp;Шлем</translation>
    </message>
    <message>
        <source>ar&amp;Mor</source>
        <translation>&amp;Доспех</translation>
    </message>
    <message>
        <source>&amp;Amulet</source>
        <translation>&amp;Амулет</translation>
    </message>
    <message>
        <source>&amp;Left Ring</source>
        <translation>&amp;Левое кольцо</translation>
    </message>
    <message>
        <source>&amp;Right Ring</source>
        <translation>&amp;Правое кольцо</translation>
    </message>
    <message>
        <source>Belt &amp;1</source>
        <translation>Пояс &amp;1</translation>
    </message>
    <message>
        <source>Belt &amp;2</source>
        <translation>Пояс &amp;2</translation>
    </message>
    <message>
        <source>Belt &amp;3</source>
        <translation>Пояс &amp;3</translation>
    </message>
    <message>
        <source>Belt &amp;4</source>
        <translation>Пояс &amp;4</translation>
    </message>
    <message>
        <source>Belt &amp;5</source>
        <translation>Пояс &amp;5</translation>
    </message>
    <message>
        <source>Belt &amp;6</source>
        <translation>Пояс &amp;6</translation>
    </message>
    <message>
        <source>Belt &amp;7</source>
        <translation>Пояс &amp;7</translation>
    </message>
    <message>
        <source>Belt &amp;8</source>
        <translation>Пояс &amp;8</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>П&amp;редметы</translation>
    </message>
    <message>
        <source>I&amp;nventory</source>
        <translation>&amp;Инвентарь</translation>
    </message>
    <message>
        <source>&amp;Belt</source>
        <translation>П&amp;ояс</translation>
    </message>
    <message>
        <source>&amp;Permanents</source>
        <translation>Пос&amp;тоянные</translation>
    </message>
    <message>
        <source>Vorn-Items</source>
        <translation>Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Язык &amp;системы</translation>
    </message>
    <message>
        <source>&amp;Strength Elixirs</source>
        <translation>Эликсиры &amp;силы</translation>
    </message>
    <message>
        <source>&amp;Dexterity Elixirs</source>
        <translation>Эликсиры &amp;ловкости</translation>
    </message>
    <message>
        <source>&amp;Magic Elixirs</source>
        <translation>Эликсиры &amp;магии</translation>
    </message>
    <message>
        <source>&amp;Vitality Elixirs</source>
        <translation>Эликсиры &amp;живучести</translation>
    </message>
    <message>
        <source>Full &amp;Rejuvenation Potions</source>
        <translation>Зелья полного &amp;омоложения</translation>
    </message>
    <message>
        <source>Full &amp;Healing Potions</source>
        <translation>Зелья полного &amp;исцеления</translation>
    </message>
    <message>
        <source>&amp;Full Mana Potions</source>
        <translation>Зелья полной ма&amp;ны</translation>
    </message>
    <message>
        <source>&amp;Gold (5000 coins)</source>
        <translation>&amp;Золото (5000 монет)</translation>
    </message>
    <message>
        <source>&amp;Standard Ring or Amulet</source>
        <translation>&amp;Обычное кольцо или амулет</translation>
    </message>
    <message>
        <source>Amulet of Char Booster (&amp;Level Up)</source>
        <translation>Амулет усиления персонажа (&amp;повышение уровня)</translation>
    </message>
    <message>
        <source>Amulet of &amp;Transformation</source>
        <translation>Амулет пре&amp;вращения</translation>
    </message>
    <message>
        <source>to &amp;Warrior</source>
        <translation>в &amp;воина</translation>
    </message>
    <message>
        <source>to &amp;Rogue</source>
        <translation>в &amp;разбойницу</translation>
    </message>
    <message>
        <source>to &amp;Sorcerer</source>
        <translation>в &amp;чародея</translation>
    </message>
    <message>
        <source>Amulet of &amp;Maxed Base Stats</source>
        <translation>Амулет &amp;максимальных базовых характеристик</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Learning Spells</source>
        <translation>Амулет изучения заклинаний Адрии</translation>
    </message>
    <message>
        <source>Pepin&apos;s Amulet Of...</source>
        <translation>Амулет Пепина...</translation>
    </message>
    <message>
        <source>&amp;Life Improving</source>
        <translation>&amp;Улучшение жизни</translation>
    </message>
    <message>
        <source>&amp;Powerful Life Improving</source>
        <translation>&amp;Сильное улучшение жизни</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life Improving</source>
        <translation>&amp;Высшее улучшение жизни</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet Of...</source>
        <translation>Амулет Адрии...</translation>
    </message>
    <message>
        <source>&amp;Mana Improving</source>
        <translation>&amp;Улучшение маны</translation>
    </message>
    <message>
        <source>&amp;Powerful Mana Improving</source>
        <translation>&amp;Сильное улучшение маны</translation>
    </message>
    <message>
        <source>&amp;Ultimate Mana Improving</source>
        <translation>&amp;Высшее улучшение маны</translation>
    </message>
    <message>
        <source>Horadrim&apos;s Amulet Of...</source>
        <translation>Амулет Хорадримов...</translation>
    </message>
    <message>
        <source>&amp;Life+Mana Improving</source>
        <translation>&amp;Улучшение жизни+маны</translation>
    </message>
    <message>
        <source>&amp;Powerful Life+Mana Improving</source>
        <translation>&amp;Сильное улучшение жизни+маны</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life+Mana Improving</source>
        <translation>&amp;Высшее улучшение жизни+маны</translation>
    </message>
    <message>
        <source>Amulet of Spell on Weapon</source>
        <translation>Амулет заклинания на оружии</translation>
    </message>
    <message>
        <source>Griswold&apos;s Amulet of Total Item Repair</source>
        <translation>Амулет полного ремонта Гризвольда</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Total Staff Recharge</source>
        <translation>Амулет полной перезарядки посоха Адрии</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Staff Super-Charge</source>
        <translation>Амулет сверхзарядки посоха Адрии</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 %2: the game allows %3 (%4)</source>
        <translation>%1 %2: игра допускает %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2: the game allows %3</source>
        <translation>%1 %2: игра допускает %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>бит %1</translation>
    </message>
    <message>
        <source>one of the game&apos;s items: 0..155 but not 35..47</source>
        <translation>один из предметов игры: 0..155, но не 35..47</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <translation>не больше %1 %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>не меньше %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>не больше %1</translation>
    </message>
    <message>
        <source>affixes of level %1..%2</source>
        <translation>аффиксы уровня %1..%2</translation>
    </message>
    <message>
        <source>%1 has level %2; an item of level %3 takes affixes from half its level (at most 25) up to its level</source>
        <translation>у %1 уровень %2; предмет уровня %3 получает аффиксы от половины своего уровня (не больше 25) до своего уровня</translation>
    </message>
    <message>
        <source>%1 has level %2; Wirt&apos;s items of level %3 take affixes from their level (at most 25) up to twice it</source>
        <translation>у %1 уровень %2; предметы Вирта уровня %3 получают аффиксы от своего уровня (не больше 25) до удвоенного</translation>
    </message>
    <message>
        <source>monsters drop items up to level 34 (unique monsters&apos; level and 4), shops sell less</source>
        <translation>монстры роняют предметы до уровня 34 (уровень уникальных монстров плюс 4), лавки продают меньше</translation>
    </message>
    <message>
        <source>Wirt sells items of the character&apos;s level, which stops at 50</source>
        <translation>Вирт продаёт предметы уровня персонажа, который останавливается на 50</translation>
    </message>
    <message>
        <source>0 normal, 1 magic, 2 unique</source>
        <translation>0 обычный, 1 магический, 2 уникальный</translation>
    </message>
    <message>
        <source>class code %1</source>
        <translation>код класса %1</translation>
    </message>
    <message>
        <source>magic or unique</source>
        <translation>магический или уникальный</translation>
    </message>
    <message>
        <source>spells the game puts on a %1</source>
        <translation>заклинания, которые игра кладёт на %1</translation>
    </message>
    <message>
        <source>a spell</source>
        <translation>заклинание</translation>
    </message>
    <message>
        <source>as a starting or quest item</source>
        <translation>как начальный или квестовый предмет</translation>
    </message>
    <message>
        <source>a value other than 0</source>
        <translation>значение, отличное от 0</translation>
    </message>
    <message>
        <source>items of level %1</source>
        <translation>предметы уровня %1</translation>
    </message>
    <message>
        <source>an effect code of a prefix</source>
        <translation>код эффекта префикса</translation>
    </message>
    <message>
        <source>an effect code of a suffix</source>
        <translation>код эффекта суффикса</translation>
    </message>
    <message>
        <source>a magic item carries a prefix or a suffix</source>
        <translation>магический предмет несёт префикс или суффикс</translation>
    </message>
    <message>
        <source>affixes the game puts on a %1</source>
        <translation>аффиксы, которые игра кладёт на %1</translation>
    </message>
    <message>
        <source>no evil suffix after a good prefix, and no good after an evil one</source>
        <translation>никакого злого суффикса после доброго префикса и никакого доброго после злого</translation>
    </message>
    <message>
        <source>class code %1 is an empty entry</source>
        <translation>код класса %1 — пустая запись</translation>
    </message>
    <message>
        <source>the base item list ends at 155</source>
        <translation>список базовых предметов кончается на 155</translation>
    </message>
    <message>
        <source>the game&apos;s item pictures</source>
        <translation>картинки предметов игры</translation>
    </message>
    <message>
        <source>the game keeps this requirement in a signed byte</source>
        <translation>игра хранит это требование в знаковом байте</translation>
    </message>
    <message>
        <source>the game&apos;s spell list</source>
        <translation>список заклинаний игры</translation>
    </message>
    <message>
        <source>an ear is drawn by the player&apos;s class</source>
        <translation>ухо рисуется по классу игрока</translation>
    </message>
    <message>
        <source>the game rebuilds the unique whose code the seed holds</source>
        <translation>игра восстанавливает уникальный предмет, чей код хранит зерно</translation>
    </message>
    <message>
        <source>0 marks starting equipment</source>
        <translation>0 отмечает начальное снаряжение</translation>
    </message>
    <message>
        <source>the unique list</source>
        <translation>список уникальных предметов</translation>
    </message>
    <message>
        <source>unique %1 (code %2)</source>
        <translation>уникальный %1 (код %2)</translation>
    </message>
    <message>
        <source>unique %1 has level %2</source>
        <translation>у уникального %1 уровень %2</translation>
    </message>
    <message>
        <source>rings and amulets always carry powers</source>
        <translation>кольца и амулеты всегда несут свойства</translation>
    </message>
    <message>
        <source>no staff of %1 is ever made</source>
        <translation>посох с заклинанием %1 никогда не создаётся</translation>
    </message>
    <message>
        <source>no book of %1 is ever made</source>
        <translation>книга с заклинанием %1 никогда не создаётся</translation>
    </message>
    <message>
        <source>every book teaches one</source>
        <translation>каждая книга учит одному</translation>
    </message>
    <message>
        <source>base item %1 (class code %2)</source>
        <translation>базовый предмет %1 (код класса %2)</translation>
    </message>
    <message>
        <source>%1 drops from item level %2</source>
        <translation>%1 выпадает с уровня предмета %2</translation>
    </message>
    <message>
        <source>spell %1 needs spell level %2, half the item level</source>
        <translation>заклинанию %1 нужен уровень заклинания %2, половина уровня предмета</translation>
    </message>
    <message>
        <source>prefix %1</source>
        <translation>префикс %1</translation>
    </message>
    <message>
        <source>suffix of %1</source>
        <translation>суффикс «of %1»</translation>
    </message>
    <message>
        <source>spell %1</source>
        <translation>заклинание %1</translation>
    </message>
    <message>
        <source>a pile of gold holds at most %1</source>
        <translation>куча золота вмещает не больше %1</translation>
    </message>
    <message>
        <source>gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500</source>
        <translation>золото рисуется по количеству: 4 до 1000, 5 до 2499, 6 от 2500</translation>
    </message>
    <message>
        <source>byte 332 holds the game&apos;s prefix effect</source>
        <translation>байт 332 хранит эффект префикса игры</translation>
    </message>
    <message>
        <source>byte 333 holds the game&apos;s suffix effect</source>
        <translation>байт 333 хранит эффект суффикса игры</translation>
    </message>
    <message>
        <source>the affix tables</source>
        <translation>таблицы аффиксов</translation>
    </message>
    <message>
        <source>%1 appears on other kinds</source>
        <translation>%1 встречается на других видах</translation>
    </message>
    <message>
        <source>%1 has level %2</source>
        <translation>у %1 уровень %2</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34, so only Wirt sells it</source>
        <translation>у %1 уровень %2; монстры роняют предметы до уровня 34, так что его продаёт только Вирт</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves</source>
        <translation>у %1 уровень %2; монстры роняют предметы до уровня 34, а Вирт не продаёт посохи</translation>
    </message>
    <message>
        <source>prefix %1 and suffix of %2</source>
        <translation>префикс %1 и суффикс «of %2»</translation>
    </message>
    <message>
        <source>%1 (item level %2)</source>
        <translation>%1 (уровень предмета %2)</translation>
    </message>
    <message>
        <source>%1 (item level %2 with %3)</source>
        <translation>%1 (уровень предмета %2 с %3)</translation>
    </message>
    <message>
        <source>the good-affixes bit</source>
        <translation>бит добрых аффиксов</translation>
    </message>
    <message>
        <source>the unique-monster bit</source>
        <translation>бит уникальных монстров</translation>
    </message>
    <message>
        <source>the monster-drop bit</source>
        <translation>бит добычи с монстров</translation>
    </message>
    <message>
        <source>the unique bit</source>
        <translation>бит уникальных предметов</translation>
    </message>
    <message>
        <source>Griswold&apos;s bit</source>
        <translation>бит Гризвольда</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium bit</source>
        <translation>премиум-бит Гризвольда</translation>
    </message>
    <message>
        <source>Wirt&apos;s bit</source>
        <translation>бит Вирта</translation>
    </message>
    <message>
        <source>Adria&apos;s bit</source>
        <translation>бит Адрии</translation>
    </message>
    <message>
        <source>Pepin&apos;s bit</source>
        <translation>бит Пепина</translation>
    </message>
    <message>
        <source>the pre-generated bit</source>
        <translation>бит заранее созданных предметов</translation>
    </message>
    <message>
        <source>an item wears down from its maximum durability</source>
        <translation>предмет изнашивается от своей максимальной прочности</translation>
    </message>
    <message>
        <source>a hit&apos;s damage is drawn from the minimum up to the maximum</source>
        <translation>урон удара выбирается от минимума до максимума</translation>
    </message>
    <message>
        <source>a staff&apos;s charges are used up from its maximum</source>
        <translation>заряды посоха тратятся от его максимума</translation>
    </message>
    <message>
        <source>Format holds the item&apos;s quality</source>
        <translation>Format хранит качество предмета</translation>
    </message>
    <message>
        <source>the game reads bytes %1..%2 as one number</source>
        <translation>игра читает байты %1..%2 как одно число</translation>
    </message>
    <message>
        <source>%1 with bytes %2..%3 zero</source>
        <translation>%1 с нулевыми байтами %2..%3</translation>
    </message>
    <message>
        <source>%1 does not hold a %2; it goes in: %3</source>
        <translation>%1 не держит %2; его место: %3</translation>
    </message>
    <message>
        <source>the belt</source>
        <translation>пояс</translation>
    </message>
    <message>
        <source>the inventory</source>
        <translation>инвентарь</translation>
    </message>
    <message>
        <source>%1 (%2x%3 cells)</source>
        <translation>%1 (%2x%3 клеток)</translation>
    </message>
    <message>
        <source>the %1x%2 cells the inventory grid gives it</source>
        <translation>клетки %1x%2, которые даёт ему сетка инвентаря</translation>
    </message>
    <message>
        <source>the other hand empty</source>
        <translation>другая рука пуста</translation>
    </message>
    <message>
        <source>%1 takes both hands</source>
        <translation>%1 занимает обе руки</translation>
    </message>
    <message>
        <source>%1 is a quest item, which the game makes only through its quest</source>
        <translation>%1 — квестовый предмет, который игра создаёт только через свой квест</translation>
    </message>
    <message>
        <source>%1 is a starting item, which the game never drops or sells</source>
        <translation>%1 — начальный предмет, который игра никогда не роняет и не продаёт</translation>
    </message>
    <message>
        <source>the game keeps the bonus in byte 304 and a flag of its own in byte 305</source>
        <translation>игра хранит бонус в байте 304, а свой флаг в байте 305</translation>
    </message>
    <message>
        <source>%1 bytes, not a character file of 21064</source>
        <translation>%1 байт, а не файл персонажа размером 21064</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>это не читаемый файл (папка, канал или устройство)</translation>
    </message>
    <message>
        <source>an item goes into the inventory at its first free place: give no slot</source>
        <translation>предмет ложится в инвентарь на первое свободное место: не указывайте место</translation>
    </message>
    <message>
        <source>%1 holds an item already</source>
        <translation>в %1 уже есть предмет</translation>
    </message>
    <message>
        <source>the inventory holds 40 records already</source>
        <translation>в инвентаре уже 40 записей</translation>
    </message>
    <message>
        <source>the inventory has no free place of %1x%2 cells</source>
        <translation>в инвентаре нет свободного места %1x%2 клеток</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Недопустимое имя файла.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Слишком много открытых файлов.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Доступ к файлу запрещён.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Чтение за концом файла.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The file is in use by another program; it was left as it was.</source>
        <translation>Файл занят другой программой; он оставлен как был.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <translation>Ошибка ввода-вывода %1.</translation>
    </message>
    <message>
        <source>Gold: %1 coins</source>
        <translation>Золото: %1 монет</translation>
    </message>
    <message>
        <source>Magic item</source>
        <translation>Магический предмет</translation>
    </message>
    <message>
        <source>Unique item</source>
        <translation>Уникальный предмет</translation>
    </message>
    <message>
        <source>Quality code %1 (not one the game knows)</source>
        <translation>Код качества %1 (игре неизвестен)</translation>
    </message>
    <message>
        <source>Not identified</source>
        <translation>Не опознан</translation>
    </message>
    <message>
        <source>Damage: %1</source>
        <translation>Урон: %1</translation>
    </message>
    <message>
        <source>Armor: %1</source>
        <translation>Броня: %1</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Неразрушимый</translation>
    </message>
    <message>
        <source>Durability: %1/%2</source>
        <translation>Прочность: %1/%2</translation>
    </message>
    <message>
        <source> (impossible: above its maximum)</source>
        <translation> (невозможно: выше максимума)</translation>
    </message>
    <message>
        <source>Spell: %1</source>
        <translation>Заклинание: %1</translation>
    </message>
    <message>
        <source>Spell code %1 (not a spell the game knows)</source>
        <translation>Код заклинания %1 (игре неизвестен)</translation>
    </message>
    <message>
        <source>, charges %1/%2</source>
        <translation>, заряды %1/%2</translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation>Требуется: %1</translation>
    </message>
    <message>
        <source>Str %1</source>
        <translation>Сил %1</translation>
    </message>
    <message>
        <source>Mag %1</source>
        <translation>Маг %1</translation>
    </message>
    <message>
        <source>Dex %1</source>
        <translation>Лов %1</translation>
    </message>
    <message>
        <source>%1% chance to hit</source>
        <translation>%1% к шансу попадания</translation>
    </message>
    <message>
        <source>%1% damage</source>
        <translation>%1% к урону</translation>
    </message>
    <message>
        <source>%1% armor</source>
        <translation>%1% к броне</translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 к урону</translation>
    </message>
    <message>
        <source>%1 to strength</source>
        <translation>%1 к силе</translation>
    </message>
    <message>
        <source>%1 to magic</source>
        <translation>%1 к магии</translation>
    </message>
    <message>
        <source>%1 to dexterity</source>
        <translation>%1 к ловкости</translation>
    </message>
    <message>
        <source>%1 to vitality</source>
        <translation>%1 к живучести</translation>
    </message>
    <message>
        <source>Resist fire: %1%</source>
        <translation>Сопротивление огню: %1%</translation>
    </message>
    <message>
        <source>Resist lightning: %1%</source>
        <translation>Сопротивление молнии: %1%</translation>
    </message>
    <message>
        <source>Resist magic: %1%</source>
        <translation>Сопротивление магии: %1%</translation>
    </message>
    <message>
        <source>%1 to mana</source>
        <translation>%1 к мане</translation>
    </message>
    <message>
        <source>%1 to life</source>
        <translation>%1 к жизни</translation>
    </message>
    <message>
        <source>%1 damage from enemies</source>
        <translation>%1 к урону от врагов</translation>
    </message>
    <message>
        <source>%1% light radius</source>
        <translation>%1% к радиусу света</translation>
    </message>
    <message>
        <source>%1 to spell levels</source>
        <translation>%1 к уровням заклинаний</translation>
    </message>
    <message>
        <source> (outside the editor&apos;s %1..%2)</source>
        <translation> (вне %1..%2 редактора)</translation>
    </message>
    <message>
        <source>Fire damage: %1</source>
        <translation>Урон огнём: %1</translation>
    </message>
    <message>
        <source>Lightning damage: %1</source>
        <translation>Урон молнией: %1</translation>
    </message>
    <message>
        <source> (impossible: minimum above maximum)</source>
        <translation> (невозможно: минимум выше максимума)</translation>
    </message>
    <message>
        <source> (impossible: negative)</source>
        <translation> (невозможно: отрицательно)</translation>
    </message>
    <message>
        <source>Unknown power (ability bit %1)</source>
        <translation>Неизвестное свойство (бит способности %1)</translation>
    </message>
    <message>
        <source>Sees in the dark</source>
        <translation>Видит в темноте</translation>
    </message>
    <message>
        <source>Steals life at random</source>
        <translation>Случайно крадёт жизнь</translation>
    </message>
    <message>
        <source>Arrows of random speed</source>
        <translation>Стрелы случайной скорости</translation>
    </message>
    <message>
        <source>Fires burning arrows</source>
        <translation>Стреляет горящими стрелами</translation>
    </message>
    <message>
        <source>Adds fire damage</source>
        <translation>Добавляет урон огнём</translation>
    </message>
    <message>
        <source>Adds lightning damage</source>
        <translation>Добавляет урон молнией</translation>
    </message>
    <message>
        <source>Constantly loses life</source>
        <translation>Постоянно теряет жизнь</translation>
    </message>
    <message>
        <source>Knocks the target back</source>
        <translation>Отбрасывает цель</translation>
    </message>
    <message>
        <source>Steals 3% mana</source>
        <translation>Крадёт 3% маны</translation>
    </message>
    <message>
        <source>Steals 5% mana</source>
        <translation>Крадёт 5% маны</translation>
    </message>
    <message>
        <source>Steals 3% life</source>
        <translation>Крадёт 3% жизни</translation>
    </message>
    <message>
        <source>Steals 5% life</source>
        <translation>Крадёт 5% жизни</translation>
    </message>
    <message>
        <source>Quick attack</source>
        <translation>Живая атака</translation>
    </message>
    <message>
        <source>Fast attack</source>
        <translation>Быстрая атака</translation>
    </message>
    <message>
        <source>Faster attack</source>
        <translation>Более быстрая атака</translation>
    </message>
    <message>
        <source>Fastest attack</source>
        <translation>Быстрейшая атака</translation>
    </message>
    <message>
        <source>Fast hit recovery</source>
        <translation>Быстрое восстановление после удара</translation>
    </message>
    <message>
        <source>Faster hit recovery</source>
        <translation>Более быстрое восстановление после удара</translation>
    </message>
    <message>
        <source>Fastest hit recovery</source>
        <translation>Быстрейшее восстановление после удара</translation>
    </message>
    <message>
        <source>Fast block</source>
        <translation>Быстрый блок</translation>
    </message>
    <message>
        <source>Fires lightning arrows</source>
        <translation>Стреляет стрелами-молниями</translation>
    </message>
    <message>
        <source>Attacker takes 1-3 damage</source>
        <translation>Атакующий получает 1-3 урона</translation>
    </message>
    <message>
        <source>Loses all mana</source>
        <translation>Теряет всю ману</translation>
    </message>
    <message>
        <source>Absorbs half of trap damage</source>
        <translation>Поглощает половину урона от ловушек</translation>
    </message>
    <message>
        <source>+200% damage to demons</source>
        <translation>+200% урона демонам</translation>
    </message>
    <message>
        <source>All resistances are 0%</source>
        <translation>Все сопротивления равны 0%</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Class code %1</source>
        <translation>Код класса %1</translation>
    </message>
    <message>
        <source>not an item of the game</source>
        <translation>не предмет игры</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>a pile of gold</source>
        <translation>куча золота</translation>
    </message>
    <message>
        <source>a player&apos;s ear</source>
        <translation>ухо игрока</translation>
    </message>
    <message>
        <source>an ear carrying one of the editor&apos;s coded items</source>
        <translation>ухо, несущее один из закодированных предметов редактора</translation>
    </message>
    <message>
        <source>Unique code %1</source>
        <translation>Уникальный код %1</translation>
    </message>
    <message>
        <source>combination item on %1</source>
        <translation>составной предмет на %1</translation>
    </message>
    <message>
        <source>normal %1, item level %2</source>
        <translation>обычный %1, уровень %2</translation>
    </message>
    <message>
        <source>magic %1, item level %2</source>
        <translation>магический %1, уровень %2</translation>
    </message>
    <message>
        <source>unique %1, item level %2</source>
        <translation>уникальный %1, уровень %2</translation>
    </message>
    <message>
        <source>quality %1 %2, item level %3</source>
        <translation>качество %1 %2, уровень %3</translation>
    </message>
    <message>
        <source>Named &quot;%1&quot;</source>
        <translation>Назван «%1»</translation>
    </message>
    <message>
        <source>Only weapons and armor can be upgraded.</source>
        <translation>Усилить можно только оружие и доспехи.</translation>
    </message>
    <message>
        <source>Probably works :). Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Наверное, работает :). Пока вы снова не войдёте в игру,<byte value="xd"/>неизвестно, сработало ли усиление. Удачи!</translation>
    </message>
    <message>
        <source>Perhaps don&apos;t works :(. Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Может, не работает :(. Пока вы снова не войдёте в игру,<byte value="xd"/>неизвестно, сработало ли усиление. Удачи!</translation>
    </message>
    <message>
        <source>This coded ear cannot be made: its %1 %2 has no code letter, so the item could not be read back.<byte value="xd"/>Choose other values. Nothing was changed.</source>
        <translation>Это закодированное ухо сделать нельзя: у его %1 %2 нет кодовой буквы, так что предмет нельзя было бы прочитать обратно.<byte value="xd"/>Выберите другие значения. Ничего не изменено.</translation>
    </message>
    <message>
        <source>picture code</source>
        <translation>код картинки</translation>
    </message>
    <message>
        <source>primary code</source>
        <translation>основной код</translation>
    </message>
    <message>
        <source>secondary code</source>
        <translation>дополнительный код</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>контрольное значение</translation>
    </message>
    <message>
        <source>Class code %1 is not an item the game makes here.</source>
        <translation>Код класса %1 — не предмет, который игра здесь создаёт.</translation>
    </message>
    <message>
        <source>The item level must lie in 1..63.</source>
        <translation>Уровень предмета должен быть в 1..63.</translation>
    </message>
    <message>
        <source>The choices need an item level of at least %1.</source>
        <translation>Для выбранного нужен уровень предмета не меньше %1.</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5.</source>
        <translation>%1 (уровень %2) никогда не бывает на предмете уровня %3: игра даёт ему аффиксы уровня %4..%5.</translation>
    </message>
    <message>
        <source>A unique item carries only the spell its powers give it.</source>
        <translation>Уникальный предмет несёт только заклинание, которое дают ему его свойства.</translation>
    </message>
    <message>
        <source>No source of the game makes such an item above level %1.</source>
        <translation>Ни один источник игры не создаёт такой предмет выше уровня %1.</translation>
    </message>
    <message>
        <source>The game puts no such spell on a %1 of that level.</source>
        <translation>Игра не кладёт такое заклинание на %1 этого уровня.</translation>
    </message>
    <message>
        <source>A %1 carries no spell of its own choosing.</source>
        <translation>%1 не несёт заклинания по своему выбору.</translation>
    </message>
    <message>
        <source>Books are never magic or unique.</source>
        <translation>Книги никогда не бывают магическими или уникальными.</translation>
    </message>
    <message>
        <source>A normal item has no affixes and no unique powers.</source>
        <translation>У обычного предмета нет аффиксов и уникальных свойств.</translation>
    </message>
    <message>
        <source>A staff with a spell is a magic item.</source>
        <translation>Посох с заклинанием — магический предмет.</translation>
    </message>
    <message>
        <source>Rings and amulets always carry affixes or unique powers.</source>
        <translation>Кольца и амулеты всегда несут аффиксы или уникальные свойства.</translation>
    </message>
    <message>
        <source>A magic item has no unique powers.</source>
        <translation>У магического предмета нет уникальных свойств.</translation>
    </message>
    <message>
        <source>A magic item needs a prefix or a suffix.</source>
        <translation>Магическому предмету нужен префикс или суффикс.</translation>
    </message>
    <message>
        <source>The game never puts %1 on a %2 of that level.</source>
        <translation>Игра никогда не кладёт %1 на %2 этого уровня.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2.</source>
        <translation>Игра никогда не кладёт «of %1» на этот %2.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2 with %3.</source>
        <translation>Игра никогда не кладёт «of %1» на этот %2 с %3.</translation>
    </message>
    <message>
        <source>A unique item has no affixes.</source>
        <translation>У уникального предмета нет аффиксов.</translation>
    </message>
    <message>
        <source>Choose the unique item.</source>
        <translation>Выберите уникальный предмет.</translation>
    </message>
    <message>
        <source>%1 is never made on a %2 of that level.</source>
        <translation>%1 никогда не создаётся на %2 этого уровня.</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Шлем</translation>
    </message>
    <message>
        <source>Left Ring</source>
        <translation>Левое кольцо</translation>
    </message>
    <message>
        <source>Right Ring</source>
        <translation>Правое кольцо</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Амулет</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Щит</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Доспех</translation>
    </message>
    <message>
        <source>Inventory %1</source>
        <translation>Инвентарь %1</translation>
    </message>
    <message>
        <source>Belt %1</source>
        <translation>Пояс %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>is damaged or is not the game&apos;s archive</source>
        <translation>повреждён или не является архивом игры</translation>
    </message>
    <message>
        <source>is not in the game&apos;s archive format</source>
        <translation>не в формате архива игры</translation>
    </message>
    <message>
        <source>is damaged: its sector size is out of range</source>
        <translation>повреждён: размер его сектора вне допустимого</translation>
    </message>
    <message>
        <source>is damaged: its tables are of an impossible size</source>
        <translation>повреждён: его таблицы невозможного размера</translation>
    </message>
    <message>
        <source>is damaged: its tables lie outside the file</source>
        <translation>повреждён: его таблицы лежат за пределами файла</translation>
    </message>
    <message>
        <source>is damaged: its hash table names files it does not hold</source>
        <translation>повреждён: его хеш-таблица называет файлы, которых в нём нет</translation>
    </message>
    <message>
        <source>is damaged: a file in it lies outside it</source>
        <translation>повреждён: файл в нём лежит за его пределами</translation>
    </message>
    <message>
        <source>is damaged: a file in it does not fit its stored size</source>
        <translation>повреждён: файл в нём не соответствует сохранённому размеру</translation>
    </message>
    <message>
        <source>is damaged: a file in it has a sector table that does not fit it</source>
        <translation>повреждён: у файла в нём неподходящая таблица секторов</translation>
    </message>
    <message>
        <source>is damaged: its item pictures do not unpack</source>
        <translation>повреждён: его картинки предметов не распаковываются</translation>
    </message>
    <message>
        <source>holds no item pictures</source>
        <translation>не содержит картинок предметов</translation>
    </message>
    <message>
        <source>is damaged: its town palette does not unpack</source>
        <translation>повреждён: его палитра города не распаковывается</translation>
    </message>
    <message>
        <source>holds no town palette</source>
        <translation>не содержит палитры города</translation>
    </message>
    <message>
        <source>holds item pictures that do not decode</source>
        <translation>содержит картинки предметов, которые не декодируются</translation>
    </message>
    <message>
        <source>is damaged: reading it stopped the picture reader</source>
        <translation>повреждён: его чтение остановило читатель картинок</translation>
    </message>
    <message>
        <source>is damaged: the picture reader gave no usable answer</source>
        <translation>повреждён: читатель картинок не дал пригодного ответа</translation>
    </message>
    <message>
        <source>cannot be read: the picture reader (quillmarrow-pictures) does not start</source>
        <translation>не читается: читатель картинок (quillmarrow-pictures) не запускается</translation>
    </message>
    <message>
        <source>could not be read in time</source>
        <translation>не удалось прочитать вовремя</translation>
    </message>
    <message>
        <source>The grid names it as the corner of %1 cells.</source>
        <translation>Сетка называет его углом %1 клеток.</translation>
    </message>
    <message>
        <source>Its picture takes %1x%2 cells; the grid gives it %3x%4.</source>
        <translation>Его картинка занимает %1x%2 клеток; сетка даёт ему %3x%4.</translation>
    </message>
    <message>
        <source>Cells away from its corner say they hold it.</source>
        <translation>Клетки вдали от его угла говорят, что держат его.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>note</source>
        <translation>примечание</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in Inventory</source>
        <translation>Не в инвентаре</translation>
    </message>
    <message>
        <source>Row %1, Object %2</source>
        <translation>Ряд %1, объект %2</translation>
    </message>
    <message>
        <source>OLD GHOST item</source>
        <translation>Предмет СТАРЫЙ ПРИЗРАК</translation>
    </message>
    <message>
        <source>(old ghost)</source>
        <translation>(старый призрак)</translation>
    </message>
    <message>
        <source>Charges of %1</source>
        <translation>Заряды: %1</translation>
    </message>
    <message>
        <source>%1: chance to hit (%)</source>
        <translation>%1: шанс попадания (%)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 (maximum)</source>
        <translation>%1 (максимум)</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: %1 is %2, the game writes %3</source>
        <translation>устроен не так, как игра устраивает свои сохранения: %1 равно %2, игра пишет %3</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: its file %1 is stored otherwise</source>
        <translation>устроен не так, как игра устраивает свои сохранения: его файл %1 хранится иначе</translation>
    </message>
    <message>
        <source>is damaged: its file %1 does not unpack</source>
        <translation>повреждён: его файл %1 не распаковывается</translation>
    </message>
    <message>
        <source>is damaged: its file %1 fails its checksum</source>
        <translation>повреждён: контрольная сумма его файла %1 не сходится</translation>
    </message>
    <message>
        <source>is damaged: in its file %1, %2 is %3</source>
        <translation>повреждён: в его файле %1 %2 равно %3</translation>
    </message>
    <message>
        <source>holds a stash of version %1, newer than the editor knows</source>
        <translation>содержит тайник версии %1, новее, чем знает редактор</translation>
    </message>
    <message>
        <source>is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)</source>
        <translation>по имени не является сохранением игры (single_N.sv, multi_N.sv, stash.sv, ...)</translation>
    </message>
    <message>
        <source>is a save of Hellfire, whose items the editor does not know</source>
        <translation>это сохранение Hellfire, предметы которого редактор не знает</translation>
    </message>
    <message>
        <source>is damaged: it has no file %1</source>
        <translation>повреждён: в нём нет файла %1</translation>
    </message>
    <message>
        <source>the engine empties an item whose base item it does not know (class code %1)</source>
        <translation>движок опустошает предмет, базовый предмет которого не знает (код класса %1)</translation>
    </message>
    <message>
        <source>the engine empties a unique item it does not know (unique code %1)</source>
        <translation>движок опустошает уникальный предмет, которого не знает (код уникального %1)</translation>
    </message>
    <message>
        <source>the engine empties a staff or book whose spell it does not know (spell %1)</source>
        <translation>движок опустошает посох или книгу, заклинания которых не знает (заклинание %1)</translation>
    </message>
    <message>
        <source>the engine makes such items unusable in multiplayer: %1</source>
        <translation>движок делает такие предметы непригодными в сетевой игре: %1</translation>
    </message>
    <message>
        <source>the stash has no room for it</source>
        <translation>в тайнике нет для него места</translation>
    </message>
    <message>
        <source>the stash&apos;s gold would pass 2147483647</source>
        <translation>золото тайника превысило бы 2147483647</translation>
    </message>
    <message>
        <source>is a hero&apos;s save: the editor reads heroes&apos; saves but does not write them</source>
        <translation>это сохранение героя: редактор читает сохранения героев, но не записывает их</translation>
    </message>
    <message>
        <source>is being changed by another program for more than %1 seconds: nothing is written</source>
        <translation>изменяется другой программой уже более %1 секунд: ничего не записано</translation>
    </message>
    <message>
        <source>%1 The backup failed: nothing is written</source>
        <translation>%1 Не удалось сделать резервную копию: ничего не записано</translation>
    </message>
    <message>
        <source>is not an existing folder: nothing is written</source>
        <translation>не является существующей папкой: ничего не записано</translation>
    </message>
    <message>
        <source>the save no longer holds that item</source>
        <translation>в сохранении больше нет этого предмета</translation>
    </message>
    <message>
        <source>is a save of the game: a character is saved as a .CHA file, never over a save</source>
        <translation>это сохранение игры: персонаж сохраняется как файл .CHA, никогда поверх сохранения</translation>
    </message>
    <message>
        <source>the game makes %1 from this item&apos;s seed</source>
        <translation>игра делает %1 из зерна этого предмета</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>монстра</translation>
    </message>
    <message>
        <source>a unique monster</source>
        <translation>уникального монстра</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Гризвольда</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>особых товаров Гризвольда</translation>
    </message>
    <message>
        <source>Wirt</source>
        <translation>Вирта</translation>
    </message>
    <message>
        <source>Adria</source>
        <translation>Адрии</translation>
    </message>
    <message>
        <source>Pepin</source>
        <translation>Пепина</translation>
    </message>
    <message>
        <source>a %1 never comes from %2 at level %3</source>
        <translation>%1 никогда не приходит от %2 на уровне %3</translation>
    </message>
    <message>
        <source>%1 gives no powers to a %2</source>
        <translation>%1 не даёт свойств предмету %2</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on a %3 from %4 at level %5, which gives affixes of levels %6</source>
        <translation>%1 (уровень %2) никогда не бывает на %3 от %4 на уровне %5, где даются аффиксы уровней %6</translation>
    </message>
    <message>
        <source>at level %1 the game makes %2 on a %3, never %4</source>
        <translation>на уровне %1 игра делает %2 на %3, никогда %4</translation>
    </message>
    <message>
        <source>no unique</source>
        <translation>никакого уникального</translation>
    </message>
    <message>
        <source>none of the %1 seeds tried makes such an item</source>
        <translation>ни одно из %1 проверенных зёрен не даёт такого предмета</translation>
    </message>
    <message>
        <source>stopped after %1 seeds</source>
        <translation>остановлено после %1 зёрен</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Position in Inventory:</source>
        <translation>Место в инвентаре:</translation>
    </message>
    <message>
        <source>Final Item Name</source>
        <translation>Итоговое имя</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Original Item Name</source>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>Item Generator Seed</source>
        <translation>Зерно предмета</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Упр. код</translation>
    </message>
    <message>
        <source>Magical Code (23=staff)</source>
        <translation>Маг. код (23=посох)</translation>
    </message>
    <message>
        <source>Class Code</source>
        <translation>Код класса</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Show stats as for this Unique Item Code:</source>
        <translation>Характеристики как у уникального кода:</translation>
    </message>
    <message>
        <source>+ Mana</source>
        <translation>+ Мана</translation>
    </message>
    <message>
        <source>+ HP</source>
        <translation>+ Жизнь</translation>
    </message>
    <message>
        <source>Durability</source>
        <translation>Прочность</translation>
    </message>
    <message>
        <source>of</source>
        <translation>из</translation>
    </message>
    <message>
        <source>+Hit%</source>
        <translation>+Попад.%</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Урон</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>+XX %</source>
        <translation>+XX %</translation>
    </message>
    <message>
        <source>+Dmg</source>
        <translation>+Урон</translation>
    </message>
    <message>
        <source>Fire Damage</source>
        <translation>Урон огнём</translation>
    </message>
    <message>
        <source>Ligtng</source>
        <translation>Молния</translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation>Класс брони</translation>
    </message>
    <message>
        <source>+xx %</source>
        <translation>+xx %</translation>
    </message>
    <message>
        <source>± to Received Damage</source>
        <translation>± к получаемому урону</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Заклинание</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Заряды</translation>
    </message>
    <message>
        <source>+ Strength</source>
        <translation>+ Сила</translation>
    </message>
    <message>
        <source>Req. Strength</source>
        <translation>Треб. сила</translation>
    </message>
    <message>
        <source>+xx% Fire Resistance</source>
        <translation>+xx% Сопр. огню</translation>
    </message>
    <message>
        <source>+ Magic</source>
        <translation>+ Магия</translation>
    </message>
    <message>
        <source>Req. Magic</source>
        <translation>Треб. магия</translation>
    </message>
    <message>
        <source>+xx% Lightning Resist.</source>
        <translation>+xx% Сопр. молнии</translation>
    </message>
    <message>
        <source>+ Dexterity</source>
        <translation>+ Ловкость</translation>
    </message>
    <message>
        <source>Req. Dexterity</source>
        <translation>Треб. ловк.</translation>
    </message>
    <message>
        <source>+xx% Magic Resistance</source>
        <translation>+xx% Сопр. магии</translation>
    </message>
    <message>
        <source>+ Vitality</source>
        <translation>+ Живучесть</translation>
    </message>
    <message>
        <source>Add to Spell Lvl</source>
        <translation>Ур. заклин. +</translation>
    </message>
    <message>
        <source>+xx% Light Radius</source>
        <translation>+xx% Радиус света</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Магический</translation>
    </message>
    <message>
        <source>Unique</source>
        <translation>Уникальный</translation>
    </message>
    <message>
        <source>NonEquip</source>
        <translation>Не надевается</translation>
    </message>
    <message>
        <source>One Handed</source>
        <translation>Одноручное</translation>
    </message>
    <message>
        <source>Two Handed</source>
        <translation>Двуручное</translation>
    </message>
    <message>
        <source>Body Armor</source>
        <translation>Доспех</translation>
    </message>
    <message>
        <source>Head Gear</source>
        <translation>На голову</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Кольцо</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Амулет</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Displays Damage</source>
        <translation>Показывает урон</translation>
    </message>
    <message>
        <source>Displays Armor Class</source>
        <translation>Показывает класс брони</translation>
    </message>
    <message>
        <source>Displays Nothing</source>
        <translation>Ничего не показывает</translation>
    </message>
    <message>
        <source>Displays Gold</source>
        <translation>Показывает золото</translation>
    </message>
    <message>
        <source>01-INFRAVISION *all the time*</source>
        <translation>01-ИНФРАЗРЕНИЕ *всегда*</translation>
    </message>
    <message>
        <source>02-Random LifeStealing (Undead Crown)</source>
        <translation>02-Случайно крадёт жизнь (Undead Crown)</translation>
    </message>
    <message>
        <source>04 Random Speed Arrows</source>
        <translation>04 Стрелы случайной скорости</translation>
    </message>
    <message>
        <source>08 Burning:   Arrows of Fire</source>
        <translation>08 Burning:   Огненные стрелы</translation>
    </message>
    <message>
        <source>10 Extra Fire Damage</source>
        <translation>10 Доп. урон огнём</translation>
    </message>
    <message>
        <source>20 Extra Lightning Damage</source>
        <translation>20 Доп. урон молнией</translation>
    </message>
    <message>
        <source>40 Constantly loses Hit Points (Constricting Ring)</source>
        <translation>40 Постоянно теряет жизнь (Constricting Ring)</translation>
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
        <translation>08 Bear:      Отбрасывает цель</translation>
    </message>
    <message>
        <source>10 ???</source>
        <translation>10 ???</translation>
    </message>
    <message>
        <source>20 Bat:       Steals 3% Mana</source>
        <translation>20 Bat:       Крадёт 3% маны</translation>
    </message>
    <message>
        <source>40 Vampire:   Steals 5% Mana</source>
        <translation>40 Vampire:   Крадёт 5% маны</translation>
    </message>
    <message>
        <source>80 Leech:     Steals 3% Life</source>
        <translation>80 Leech:     Крадёт 3% жизни</translation>
    </message>
    <message>
        <source>01 Blood:     Steals 5% Life</source>
        <translation>01 Blood:     Крадёт 5% жизни</translation>
    </message>
    <message>
        <source>02 Readyness: Quick Attack</source>
        <translation>02 Readyness: Живая атака</translation>
    </message>
    <message>
        <source>04 Swiftness: Fast attack</source>
        <translation>04 Swiftness: Быстрая атака</translation>
    </message>
    <message>
        <source>08 Speed:     Faster attack</source>
        <translation>08 Speed:     Более быстрая атака</translation>
    </message>
    <message>
        <source>10-Haste:     Fastest attack</source>
        <translation>10-Haste:     Быстрейшая атака</translation>
    </message>
    <message>
        <source>20 Balance:   Fast Hit Recovery</source>
        <translation>20 Balance:   Быстрое восстановление</translation>
    </message>
    <message>
        <source>40 Stability: Faster Hit recovery </source>
        <translation>40 Stability: Более быстрое восстановл.</translation>
    </message>
    <message>
        <source>80-Harmony:   Fastest Hit Recovery</source>
        <translation>80-Harmony:   Быстрейшее восстановление</translation>
    </message>
    <message>
        <source>01-Fast Block:Stormshield/Holy Defender</source>
        <translation>01-Fast Block:Stormshield/Holy Defender</translation>
    </message>
    <message>
        <source>02 Thunder:   Lightning Arrows</source>
        <translation>02 Thunder:   Стрелы-молнии</translation>
    </message>
    <message>
        <source>04-Thorns:    Attacker takes 1-3 damage</source>
        <translation>04-Thorns:    Атакующий получает 1-3 урона</translation>
    </message>
    <message>
        <source>08 Corruption:User LOSES *ALL* mana</source>
        <translation>08 Corruption:Владелец ТЕРЯЕТ *ВСЮ* ману</translation>
    </message>
    <message>
        <source>10-Thieves:   Absorbs half trap damage</source>
        <translation>10-Thieves:   Поглощает пол-урона ловушек</translation>
    </message>
    <message>
        <source>20 ???</source>
        <translation>20 ???</translation>
    </message>
    <message>
        <source>40 +200% Damage to Demons</source>
        <translation>40 +200% урона демонам</translation>
    </message>
    <message>
        <source>80 Resist NONE (All go to 0% !!)</source>
        <translation>80 Сопротивления НЕТ (все на 0% !!)</translation>
    </message>
    <message>
        <source>00000001 Danger! From this point-----</source>
        <translation>00000001 Опасно! С этого места-----</translation>
    </message>
    <message>
        <source>00000002 AN ERROR HERE CRASH GAME</source>
        <translation>00000002 ОШИБКА ЗДЕСЬ ОБРУШИТ ИГРУ</translation>
    </message>
    <message>
        <source>00000004 01=Sword 02=Axe 04=Mace</source>
        <translation>00000004 01=Меч 02=Топор 04=Булава</translation>
    </message>
    <message>
        <source>00000008 01+02=Bow (Arrow launcher)</source>
        <translation>00000008 01+02=Лук (метатель стрел)</translation>
    </message>
    <message>
        <source>00000010 02+08=Staff</source>
        <translation>00000010 02+08=Посох</translation>
    </message>
    <message>
        <source>00000020 01+04=Shield</source>
        <translation>00000020 01+04=Щит</translation>
    </message>
    <message>
        <source>00000040 01+04+08=Amulet</source>
        <translation>00000040 01+04+08=Амулет</translation>
    </message>
    <message>
        <source>00000080 -----End of Dangerous Items</source>
        <translation>00000080 -----Конец опасных предметов</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>reading pictures…</source>
        <translation>чтение картинок…</translation>
    </message>
</context>
<context>
    <name>SourceProblem</name>
    <message>
        <source>%1 in %2 %3</source>
        <translation>%1 в %2 %3</translation>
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
        <translation>%1: пусто</translation>
    </message>
    <message>
        <source>%1  (inventory %2)</source>
        <translation>%1  (инвентарь %2)</translation>
    </message>
    <message>
        <source>Inventory %1: empty</source>
        <translation>Инвентарь %1: пусто</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Вид персонажа</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Инвентарь</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Пояс</translation>
    </message>
</context>
<context>
    <name>qm::ComboItemDialog</name>
    <message>
        <source>Make Combo Item</source>
        <translation>Сделать составной предмет</translation>
    </message>
    <message>
        <source>** Means that the new item has the graphic of the Result. In the other case, the new item has the graphic of the Original item.</source>
        <translation>** значит, что у нового предмета картинка результата. Иначе у нового предмета картинка исходного предмета.</translation>
    </message>
    <message>
        <source>The &amp;Original Unique item is...</source>
        <translation>&amp;Исходный уникальный предмет...</translation>
    </message>
    <message>
        <source>And the &amp;Resulting Items works as...</source>
        <translation>А &amp;получившийся предмет работает как...</translation>
    </message>
    <message>
        <source>HEY! And what is the Original Unique Item, eh?</source>
        <translation>ЭЙ! А какой исходный уникальный предмет?</translation>
    </message>
</context>
<context>
    <name>qm::EarDialog</name>
    <message>
        <source>Player Ear With STEEL EarRing</source>
        <translation>Ухо игрока со СТАЛЬНОЙ серьгой</translation>
    </message>
    <message>
        <source>Player Ear Without EarRing</source>
        <translation>Ухо игрока без серьги</translation>
    </message>
    <message>
        <source>Player Ear With GOLD EarRing</source>
        <translation>Ухо игрока с ЗОЛОТОЙ серьгой</translation>
    </message>
    <message>
        <source>HELLRAISER Gold Orb</source>
        <translation>Золотая сфера HELLRAISER</translation>
    </message>
    <message>
        <source>Make Ear</source>
        <translation>Сделать ухо</translation>
    </message>
    <message>
        <source>Graphic for the Ear</source>
        <translation>Картинка уха</translation>
    </message>
    <message>
        <source>&amp;Name of ear&apos;s Player</source>
        <translation>&amp;Имя игрока, чьё ухо</translation>
    </message>
    <message>
        <source>Player Ear LEVEL</source>
        <translation>УРОВЕНЬ уха игрока</translation>
    </message>
</context>
<context>
    <name>qm::FindingsLine</name>
    <message>
        <source>All findings...</source>
        <translation>Все замечания...</translation>
    </message>
    <message>
        <source>Every finding of the check; choose one to go to its field</source>
        <translation>Все замечания проверки; выберите одно, чтобы перейти к его полю</translation>
    </message>
</context>
<context>
    <name>qm::FindingsPresenter</name>
    <message numerus="yes">
        <source>%n findings — %1</source>
        <translation>
            <numerusform>%n замечание — %1</numerusform>
            <numerusform>%n замечания — %1</numerusform>
            <numerusform>%n замечаний — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by the game from its seed.</source>
        <translation>Сделан игрой из своего зерна.</translation>
    </message>
</context>
<context>
    <name>qm::GameItemDialog</name>
    <message>
        <source>All items</source>
        <translation>Все предметы</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Мечи</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Топоры</translation>
    </message>
    <message>
        <source>Maces and clubs</source>
        <translation>Булавы и дубины</translation>
    </message>
    <message>
        <source>Bows</source>
        <translation>Луки</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Посохи</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Щиты</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Шлемы</translation>
    </message>
    <message>
        <source>Body armour</source>
        <translation>Доспехи</translation>
    </message>
    <message>
        <source>Rings and amulets</source>
        <translation>Кольца и амулеты</translation>
    </message>
    <message>
        <source>Potions and elixirs</source>
        <translation>Зелья и эликсиры</translation>
    </message>
    <message>
        <source>Scrolls and books</source>
        <translation>Свитки и книги</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>%1  (%2, level %3)</source>
        <translation>%1  (%2, уровень %3)</translation>
    </message>
    <message>
        <source>New Item from the Game&apos;s Tables</source>
        <translation>Новый предмет из таблиц игры</translation>
    </message>
    <message>
        <source>The item made replaces what %1 holds.</source>
        <translation>Созданный предмет заменит содержимое: %1.</translation>
    </message>
    <message>
        <source>&amp;Identified</source>
        <translation>&amp;Опознан</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>&amp;Base item:</source>
        <translation>&amp;Базовый предмет:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Качество:</translation>
    </message>
    <message>
        <source>&amp;Spell:</source>
        <translation>&amp;Заклинание:</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>&amp;Префикс:</translation>
    </message>
    <message>
        <source>Su&amp;ffix:</source>
        <translation>Су&amp;ффикс:</translation>
    </message>
    <message>
        <source>&amp;Unique item:</source>
        <translation>&amp;Уникальный предмет:</translation>
    </message>
    <message>
        <source>Item &amp;level:</source>
        <translation>Уров&amp;ень предмета:</translation>
    </message>
    <message>
        <source>Values the game draws</source>
        <translation>Значения, которые выбирает игра</translation>
    </message>
    <message>
        <source>Mi&amp;nimum</source>
        <translation>Ми&amp;нимум</translation>
    </message>
    <message>
        <source>Ma&amp;ximum</source>
        <translation>Макси&amp;мум</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Случайно</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Сделать!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The item:</source>
        <translation>Предмет:</translation>
    </message>
    <message>
        <source>%1  (class %2, level %3)</source>
        <translation>%1  (класс %2, уровень %3)</translation>
    </message>
    <message>
        <source>%1  (level %2)</source>
        <translation>%1  (уровень %2)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The check finds nothing: the game could make this item.</source>
        <translation>Проверка ничего не находит: игра могла бы создать этот предмет.</translation>
    </message>
    <message>
        <source>A monster&apos;s drop</source>
        <translation>Добыча монстра</translation>
    </message>
    <message>
        <source>A unique monster&apos;s drop</source>
        <translation>Добыча уникального монстра</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Гризвольд</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>Особые товары Гризвольда</translation>
    </message>
    <message>
        <source>Wirt</source>
        <translation>Вирт</translation>
    </message>
    <message>
        <source>Adria</source>
        <translation>Адрия</translation>
    </message>
    <message>
        <source>Pepin</source>
        <translation>Пепин</translation>
    </message>
    <message>
        <source>From a Seed</source>
        <translation>Из зерна</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Мультиплеер</translation>
    </message>
    <message>
        <source>0..4294967295</source>
        <translation>0..4294967295</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>Searching the seeds...</source>
        <translation>Поиск по зёрнам...</translation>
    </message>
    <message>
        <source>Type a seed, or let Find a Seed search for one that makes these choices.</source>
        <translation>Введите зерно или дайте «Найти зерно» отыскать то, что даёт этот выбор.</translation>
    </message>
    <message>
        <source>The game makes no item of this seed here.</source>
        <translation>Игра не делает здесь предмета из этого зерна.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, with the choices above.</source>
        <translation>Сделан игрой из своего зерна, с выбором выше.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, but not with the choices above.</source>
        <translation>Сделан игрой из своего зерна, но не с выбором выше.</translation>
    </message>
    <message>
        <source>From &amp;a Seed: the item the game itself makes</source>
        <translation>&amp;Из зерна: предмет, который делает сама игра</translation>
    </message>
    <message>
        <source>Fin&amp;d a Seed</source>
        <translation>&amp;Найти зерно</translation>
    </message>
    <message>
        <source>Made b&amp;y:</source>
        <translation>&amp;Откуда:</translation>
    </message>
    <message>
        <source>Searching the seeds; tried: %1...</source>
        <translation>Поиск по зёрнам; проверено: %1...</translation>
    </message>
    <message>
        <source>Seed %1 found; seeds tried: %2.</source>
        <translation>Найдено зерно %1; проверено зёрен: %2.</translation>
    </message>
</context>
<context>
    <name>qm::GoldDialog</name>
    <message>
        <source>Make Gold</source>
        <translation>Сделать золото</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Количество</translation>
    </message>
</context>
<context>
    <name>qm::HelpInfoWindow</name>
    <message>
        <source>That&apos;s the only Help I have for You :-)</source>
        <translation>Это единственная справка, что у меня для вас есть :-)</translation>
    </message>
</context>
<context>
    <name>qm::HexInfoWindow</name>
    <message>
        <source>Hex Info for all!!!  :-)</source>
        <translation>Шестнадцатеричная справка для всех!!!  :-)</translation>
    </message>
</context>
<context>
    <name>qm::ItemCompareDialog</name>
    <message>
        <source>Compare Items</source>
        <translation>Сравнить предметы</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Only &amp;differences (the items are the same)</source>
        <translation>Только &amp;различия (предметы одинаковы)</translation>
    </message>
    <message numerus="yes">
        <source>Only &amp;differences (%1 of %n fields)</source>
        <translation>
            <numerusform>Только &amp;различия (%1 из %n поля)</numerusform>
            <numerusform>Только &amp;различия (%1 из %n полей)</numerusform>
            <numerusform>Только &amp;различия (%1 из %n полей)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::ItemLibraryPanel</name>
    <message>
        <source>clean</source>
        <translation>чисто</translation>
    </message>
    <message>
        <source>item file</source>
        <translation>файл предмета</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Предмет</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Папка...</translation>
    </message>
    <message>
        <source>Choose the folder of character and item files the library lists</source>
        <translation>Выбрать папку файлов персонажей и предметов, которую показывает библиотека</translation>
    </message>
    <message>
        <source>Filter: unique, helm, &quot;of haste&quot;, error, a file name</source>
        <translation>Фильтр: уникальный, шлем, &quot;of haste&quot;, ошибка, файл</translation>
    </message>
    <message>
        <source>Every word must be found in an item&apos;s names, base, affixes, unique, quality, kind, slot, findings or file name; &quot;two words&quot; in quotes as one</source>
        <translation>Каждое слово должно найтись в именах, базе, аффиксах, уникальном, качестве, виде, месте, замечаниях или имени файла предмета; &quot;два слова&quot; в кавычках — как одно</translation>
    </message>
    <message>
        <source>&amp;Group by file</source>
        <translation>&amp;Группировать по файлам</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>С&amp;равнить</translation>
    </message>
    <message>
        <source>Select two items to see them side by side, field by field</source>
        <translation>Выберите два предмета, чтобы увидеть их рядом, поле за полем</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 of %n files</source>
        <translation>
            <numerusform>Чтение %1 из %n файла</numerusform>
            <numerusform>Чтение %1 из %n файлов</numerusform>
            <numerusform>Чтение %1 из %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1, files: %2</source>
        <translation>Предметы: %1, файлы: %2</translation>
    </message>
    <message>
        <source>Items: %1, files: %2, not read: %3</source>
        <translation>Предметы: %1, файлы: %2, не прочитано: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3</source>
        <translation>Показано предметов: %1 из %2, файлы: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3, not read: %4</source>
        <translation>Показано предметов: %1 из %2, файлы: %3, не прочитано: %4</translation>
    </message>
    <message>
        <source>An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).</source>
        <translation>Файл предмета: перетащите его на место или скопируйте (Ctrl+C) и вставьте поверх (Ctrl+V).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, страница %2</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>сетевой</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>одиночный</translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>The game&apos;s saves: %1</source>
        <translation>Сохранения игры: %1</translation>
    </message>
</context>
<context>
    <name>qm::ItemPanel</name>
    <message>
        <source>Identified</source>
        <translation>Опознан</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Годен</translation>
    </message>
    <message>
        <source>Item Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>НЕИЗВЕСТНО</translation>
    </message>
    <message>
        <source>Maximize Weapon</source>
        <translation>Усилить оружие</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Prefix Code</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Sufix Code</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Graphic-&gt;</source>
        <translation>Картинка-&gt;</translation>
    </message>
    <message>
        <source>Unique Item Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Код уникального предмета НЕИЗВЕСТЕН.<byte value="xd"/>На ваш страх и риск.</translation>
    </message>
    <message>
        <source>Transfer Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Код переноса НЕИЗВЕСТЕН.<byte value="xd"/>На ваш страх и риск.</translation>
    </message>
    <message>
        <source>Combo</source>
        <translation>Составной</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Неразрушимый</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>(unusable)</source>
        <translation>(непригодно)</translation>
    </message>
</context>
<context>
    <name>qm::LevelDialog</name>
    <message>
        <source>Make It !</source>
        <translation>Сделать!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>qm::LevelUpDialog</name>
    <message>
        <source>Level Up</source>
        <translation>Повышение уровня</translation>
    </message>
    <message>
        <source>When used, this Amulet changes the Level of the character to...</source>
        <translation>При использовании этот амулет меняет уровень персонажа на...</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Make Quillmarrow Item on %1</source>
        <translation>Сделать предмет Quillmarrow: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Make Standard Coded Item on %1</source>
        <translation>Сделать обычный закодированный предмет: %1</translation>
    </message>
    <message>
        <source>Make Level Up Amulet on %1</source>
        <translation>Сделать амулет повышения уровня: %1</translation>
    </message>
    <message>
        <source>Make Spell Boost Amulet on %1</source>
        <translation>Сделать амулет усиления заклинаний: %1</translation>
    </message>
    <message>
        <source>Character Files (*.CHA)</source>
        <translation>Файлы персонажей (*.CHA)</translation>
    </message>
    <message>
        <source>The backup is kept as %1</source>
        <translation>Резервная копия сохранена как %1</translation>
    </message>
    <message>
        <source>From its next start the editor speaks the system&apos;s language.</source>
        <translation>Со следующего запуска редактор говорит на языке системы.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>Со следующего запуска язык редактора: %1.</translation>
    </message>
    <message>
        <source>There is no backup of this file:<byte value="xd"/>%1</source>
        <translation>Резервной копии этого файла нет:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Восстановить из копии</translation>
    </message>
    <message>
        <source>Restored from %1: save to keep it.</source>
        <translation>Восстановлено из %1: сохраните, чтобы оставить.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Файл изменён на диске</translation>
    </message>
    <message>
        <source>Another program changed this file after it was loaded.<byte value="xd"/>Reload it (your changes are lost), or overwrite it with your version?</source>
        <translation>Другая программа изменила этот файл после загрузки.<byte value="xd"/>Загрузить его заново (ваши изменения пропадут) или перезаписать вашей версией?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program; saving creates it again.</source>
        <translation>Другая программа удалила или переименовала %1; сохранение создаст его снова.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and is loaded again.</source>
        <translation>Другая программа изменила %1, он загружается заново.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>The character has changes that are not saved.<byte value="xd"/>Do you want to save them first?</source>
        <translation>У персонажа есть несохранённые изменения.<byte value="xd"/>Сохранить их сначала?</translation>
    </message>
    <message>
        <source>Drop one file at a time: a character file (.CHA) or an item file.</source>
        <translation>Бросайте по одному файлу: файл персонажа (.CHA) или файл предмета.</translation>
    </message>
    <message>
        <source>A folder cannot be opened: drop a character file (.CHA) or an item file.</source>
        <translation>Папку открыть нельзя: бросьте файл персонажа (.CHA) или файл предмета.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>¿ Do you want to CANCEL all the changes made?<byte value="xd"/>(Remember: ALT-X exits saving the changes)</source>
        <translation>¿ ОТМЕНИТЬ все сделанные изменения?<byte value="xd"/>(Помните: ALT-X выходит с сохранением изменений)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Version %2</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Версия %2</translation>
    </message>
    <message>
        <source>Load Item into %1</source>
        <translation>Загрузить предмет: %1</translation>
    </message>
    <message>
        <source>Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.</source>
        <translation>Скопирован %1: «Вставить поверх этого предмета» (Ctrl+V) кладёт его в место.</translation>
    </message>
    <message>
        <source>Paste Over %1</source>
        <translation>Вставить поверх: %1</translation>
    </message>
    <message>
        <source>Replicate+Inc on Inventory</source>
        <translation>Размножить+Inc в инвентаре</translation>
    </message>
    <message>
        <source>Replicate+Inc on Belt</source>
        <translation>Размножить+Inc в поясе</translation>
    </message>
    <message>
        <source>Replicate on Inventory</source>
        <translation>Размножить в инвентаре</translation>
    </message>
    <message>
        <source>Replicate on Belt</source>
        <translation>Размножить в поясе</translation>
    </message>
    <message>
        <source>Item Library</source>
        <translation>Библиотека предметов</translation>
    </message>
    <message>
        <source>Folder of the item library (character and item files)</source>
        <translation>Папка библиотеки предметов (файлы персонажей и предметов)</translation>
    </message>
    <message>
        <source>Copy Into %1</source>
        <translation>Копировать в %1</translation>
    </message>
    <message>
        <source>Copied into %1 of this character: save to keep it.</source>
        <translation>Скопировано в %1 этого персонажа: сохраните, чтобы оставить.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Nothing was saved.</source>
        <translation>%1<byte value="xd"/>Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Copied into %1 of %2.</source>
        <translation>Скопировано в %1 файла %2.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Сохранено как %1.</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Правка: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Make Combo Item on %1</source>
        <translation>Сделать составной предмет: %1</translation>
    </message>
    <message>
        <source>Make Ear on %1</source>
        <translation>Сделать ухо: %1</translation>
    </message>
    <message>
        <source>Make Gold on %1</source>
        <translation>Сделать золото: %1</translation>
    </message>
    <message>
        <source>New Item on %1</source>
        <translation>Новый предмет: %1</translation>
    </message>
    <message>
        <source>Maximize Item on %1</source>
        <translation>Усилить предмет: %1</translation>
    </message>
    <message>
        <source>Maximize Weapon on %1</source>
        <translation>Усилить оружие: %1</translation>
    </message>
    <message>
        <source>Fill Belt with %1</source>
        <translation>Заполнить пояс: %1</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Вид персонажа</translation>
    </message>
    <message>
        <source>Folder of the game&apos;s data (DIABDAT.MPQ)</source>
        <translation>Папка данных игры (DIABDAT.MPQ)</translation>
    </message>
    <message>
        <source>%1 holds no DIABDAT.MPQ.</source>
        <translation>В %1 нет DIABDAT.MPQ.</translation>
    </message>
    <message>
        <source>Game Data Folder</source>
        <translation>Папка данных игры</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>The editor cannot take item pictures from it. Use this folder all the same?</source>
        <translation>%1<byte value="xd"/>Редактор не может взять оттуда картинки предметов. Всё равно использовать эту папку?</translation>
    </message>
    <message>
        <source>Item Files (*.ITM)</source>
        <translation>Файлы предметов (*.ITM)</translation>
    </message>
    <message>
        <source>Dump Item Files (*.DIE)</source>
        <translation>Файлы дампа предметов (*.DIE)</translation>
    </message>
    <message>
        <source>Oskelin Item Dump Files (*.MIF)</source>
        <translation>Файлы дампа предметов Oskelin (*.MIF)</translation>
    </message>
    <message>
        <source>Dump Item Data (*.DID)</source>
        <translation>Данные дампа предметов (*.DID)</translation>
    </message>
    <message>
        <source>Multiplayer stash</source>
        <translation>Сетевой тайник</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Put it into the multiplayer stash all the same?</source>
        <translation>%1<byte value="xd"/>Всё равно положить в сетевой тайник?</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>сетевой</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>одиночный</translation>
    </message>
    <message>
        <source>Copied into the %1 stash of %2, page %3. The game must not be running while its stash is written.</source>
        <translation>Скопировано в %1 тайник файла %2, страница %3. Игра не должна работать, пока записывается её тайник.</translation>
    </message>
    <message>
        <source>Added to the gold of the %1 stash of %2. The game must not be running while its stash is written.</source>
        <translation>Добавлено к золоту в %1 тайнике файла %2. Игра не должна работать, пока записывается её тайник.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (только чтение)</translation>
    </message>
    <message>
        <source>%1 is a save of the game, shown read-only: Save writes it as a character file.</source>
        <translation>%1 — сохранение игры, показано только для чтения: «Сохранить» записывает его как файл персонажа.</translation>
    </message>
    <message>
        <source>Take Out of the Stash Into %1</source>
        <translation>Взять из тайника в %1</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2: save the character to keep it. The game must not be running while its stash is written.</source>
        <translation>Взято из %1 в %2: сохраните персонажа, чтобы оставить предмет. Игра не должна работать, пока записывается её тайник.</translation>
    </message>
    <message>
        <source>It was left as it was: the item is now in both files.</source>
        <translation>Он остался как был: предмет теперь в обоих файлах.</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2 of %3. The game must not be running while its stash is written.</source>
        <translation>Взято из %1 в %2 файла %3. Игра не должна работать, пока записывается её тайник.</translation>
    </message>
    <message>
        <source>A save of the game is shown read-only. Save it as a character file (Save, Alt+S) to change it.</source>
        <translation>Сохранение игры показано только для чтения. Сохраните его как файл персонажа («Сохранить», Alt+S), чтобы изменить.</translation>
    </message>
</context>
<context>
    <name>qm::PictureBox</name>
    <message>
        <source>You Need PXBMP.DLL for graphics</source>
        <translation>Для картинок нужен PXBMP.DLL</translation>
    </message>
    <message>
        <source>No item pictures: choose the game&apos;s folder with View, Game Data Folder...</source>
        <translation>Нет картинок предметов: выберите папку игры через Вид, Папка данных игры...</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Graphic for:<byte value="xd"/>%1<byte value="xd"/>Not Available</source>
        <translation>Картинка для:<byte value="xd"/>%1<byte value="xd"/>Недоступна</translation>
    </message>
</context>
<context>
    <name>qm::SaveFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Путь не существует.
Проверьте путь и попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>qm::SpellBoostDialog</name>
    <message>
        <source>Spell Boost</source>
        <translation>Усиление заклинаний</translation>
    </message>
    <message>
        <source>When used, this Amulet boosts the level of all the Spells of the character to...</source>
        <translation>При использовании этот амулет поднимает уровень всех заклинаний персонажа до...</translation>
    </message>
</context>
<context>
    <name>qm::StandardCodedItemDialog</name>
    <message>
        <source>URANIUM (+75% Resist All)</source>
        <translation>URANIUM (+75% ко всем сопротивлениям)</translation>
    </message>
    <message>
        <source>BLACK (Infravision and others...)</source>
        <translation>BLACK (инфразрение и другое...)</translation>
    </message>
    <message>
        <source>ELF (+200% To Hit)</source>
        <translation>ELF (+200% к попаданию)</translation>
    </message>
    <message>
        <source>ELVES (+500% To Hit)</source>
        <translation>ELVES (+500% к попаданию)</translation>
    </message>
    <message>
        <source>ROBIN HOOD (+1000% To Hit)</source>
        <translation>ROBIN HOOD (+1000% к попаданию)</translation>
    </message>
    <message>
        <source>INFALIBLE (+10.000% To Hit)</source>
        <translation>INFALIBLE (+10.000% к попаданию)</translation>
    </message>
    <message>
        <source>SHAMAN&apos;S (+50 To Magic)</source>
        <translation>SHAMAN&apos;S (+50 к магии)</translation>
    </message>
    <message>
        <source>MYSTIC (+100 To Magic)</source>
        <translation>MYSTIC (+100 к магии)</translation>
    </message>
    <message>
        <source>GANDALF&apos;S (+250 To Magic)</source>
        <translation>GANDALF&apos;S (+250 к магии)</translation>
    </message>
    <message>
        <source>ALCHEMYST (+500 To Magic)</source>
        <translation>ALCHEMYST (+500 к магии)</translation>
    </message>
    <message>
        <source>BATTLE  (+100 DAMAGE)</source>
        <translation>BATTLE  (+100 УРОНА)</translation>
    </message>
    <message>
        <source>WAR     (+200 DAMAGE)</source>
        <translation>WAR     (+200 УРОНА)</translation>
    </message>
    <message>
        <source>DESTRUCTION (+500 DAMAGE)</source>
        <translation>DESTRUCTION (+500 УРОНА)</translation>
    </message>
    <message>
        <source>ANIHILATION (+1000 DAMAGE)</source>
        <translation>ANIHILATION (+1000 УРОНА)</translation>
    </message>
    <message>
        <source>UNIVERSE (+100 TO ALL)</source>
        <translation>UNIVERSE (+100 КО ВСЕМУ)</translation>
    </message>
    <message>
        <source>COSMOS (+200 TO ALL)</source>
        <translation>COSMOS (+200 КО ВСЕМУ)</translation>
    </message>
    <message>
        <source>INFINITUM (+400 TO ALL)</source>
        <translation>INFINITUM (+400 КО ВСЕМУ)</translation>
    </message>
    <message>
        <source>STONE SKIN (500 AC)</source>
        <translation>STONE SKIN (500 КБ)</translation>
    </message>
    <message>
        <source>IRON SKIN (1.000 AC)</source>
        <translation>IRON SKIN (1.000 КБ)</translation>
    </message>
    <message>
        <source>STEEL SKIN (2.500 AC)</source>
        <translation>STEEL SKIN (2.500 КБ)</translation>
    </message>
    <message>
        <source>DRAKE SKIN (5.000 AC)</source>
        <translation>DRAKE SKIN (5.000 КБ)</translation>
    </message>
    <message>
        <source>DAEMON SKIN (10.000 AC)</source>
        <translation>DAEMON SKIN (10.000 КБ)</translation>
    </message>
    <message>
        <source>DIABLO SKIN (100.000 AC)</source>
        <translation>DIABLO SKIN (100.000 КБ)</translation>
    </message>
    <message>
        <source>LONG LIFE (+500 HP)</source>
        <translation>LONG LIFE (+500 ЖИЗНИ)</translation>
    </message>
    <message>
        <source>LAZARUS (+1.000 HP)</source>
        <translation>LAZARUS (+1.000 ЖИЗНИ)</translation>
    </message>
    <message>
        <source>MATUSALEN (+2.000 HP)</source>
        <translation>MATUSALEN (+2.000 ЖИЗНИ)</translation>
    </message>
    <message>
        <source>IMMORTALS (+4.000 HP)</source>
        <translation>IMMORTALS (+4.000 ЖИЗНИ)</translation>
    </message>
    <message>
        <source>MANA (+500 MP)</source>
        <translation>MANA (+500 МАНЫ)</translation>
    </message>
    <message>
        <source>FULL MANA (+1.000 MP)</source>
        <translation>FULL MANA (+1.000 МАНЫ)</translation>
    </message>
    <message>
        <source>SHAMAN (+2.000 MP)</source>
        <translation>SHAMAN (+2.000 МАНЫ)</translation>
    </message>
    <message>
        <source>GREAT MAGIC (+4.000 MP)</source>
        <translation>GREAT MAGIC (+4.000 МАНЫ)</translation>
    </message>
    <message>
        <source>WISDOM (+5 TO SPELL LEVEL)</source>
        <translation>WISDOM (+5 К УРОВНЮ ЗАКЛИНАНИЙ)</translation>
    </message>
    <message>
        <source>INSPIRATION (+10 TO SPELL LEVEL)</source>
        <translation>INSPIRATION (+10 К УРОВНЮ ЗАКЛИНАНИЙ)</translation>
    </message>
    <message>
        <source>KNOWLEDGE (+15 TO SPELL LEVEL)</source>
        <translation>KNOWLEDGE (+15 К УРОВНЮ ЗАКЛИНАНИЙ)</translation>
    </message>
    <message>
        <source>VISIONERY (+25 TO SPELL LEVEL)</source>
        <translation>VISIONERY (+25 К УРОВНЮ ЗАКЛИНАНИЙ)</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Кольцо</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Амулет</translation>
    </message>
    <message>
        <source>Vorn-Items &quot;Standard&quot;</source>
        <translation>Vorn-Items «Обычный»</translation>
    </message>
    <message>
        <source>The &amp;Primary property is...</source>
        <translation>&amp;Основное свойство...</translation>
    </message>
    <message>
        <source>The &amp;Format is...</source>
        <translation>&amp;Формат...</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Сделать!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>And the &amp;Secondary is...</source>
        <translation>А &amp;дополнительное...</translation>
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
        <translation>Что такое Vorn-Items?</translation>
    </message>
</context>
</TS>
