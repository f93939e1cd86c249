<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>EXPLICACIÓN DE QUÉ ES Y CÓMO FUNCIONA
-------------------------------------
(Si solo quieres empezar, salta a «Cómo usarlo» más abajo y vuelve luego.)

Todo objeto que cambias con un editor vuelve a quedar como el juego lo espera en cuanto
termina una partida, o en cuanto el objeto pasa a otro jugador. Así que ningún objeto
cambiado dura mucho: el juego lo reconstruye a partir de su semilla y sus códigos.

Hay una excepción. Los únicos objetos que pueden llevar información propia son las
orejas. Una oreja guarda el nombre del jugador del que vino:
un nombre de 16 caracteres, más un nivel de jugador (0 a 63).
Nada más se conserva.

Los Vorn-Items son orejas que guardan información codificada en ese nombre de jugador.
Cuando termina una partida, o cuando alguien la entrega, vuelve a ser una oreja
corriente, pero el código de su nombre se queda. El programa compañero lee el código y
convierte la oreja de nuevo en el objeto real dentro del juego.


CÓMO USARLO
-----------
1. Necesitas el trainer. Todo lo que sigue funciona a través de él.
2. Conecta el programa compañero como complemento del trainer (un Mayús-clic en un botón
   de complemento te deja elegir su programa).
3. Conecta también este editor como complemento del trainer, y crea tus Vorn-Items con el
   menú Vorn-Items. Guarda el personaje.
4. Al empezar una partida, pulsa el botón de complemento del compañero. Muestra un menú de
   tres botones; «Intro» (o identificar) convierte los objetos ocultos en los reales.
5. Los objetos que hacen algo (volver indestructibles todas las armas del personaje,
   subir el nivel de los hechizos...) funcionan así: ponte el anillo o el amuleto, vuelve
   a iniciar el programa compañero y pulsa su botón para aplicar objetos usados.

Recuerda: para cualquiera que reciba uno, un Vorn-Item parece una oreja normal. Sin el
programa compañero nadie puede ver ni usar lo que lleva.

Y, POR SUPUESTO: ¡¡¡¡SOLO ES UN JUEGO!!!!

¡Buena suerte y sé feliz!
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
        <translation>(Las imágenes de objetos necesitan la biblioteca de imágenes Pxbmp.dll, copiada en la
carpeta de este editor. Viene con el paquete del programa compañero.)
(Sin imágenes de objetos: elige la carpeta del juego con Ver, Carpeta de datos del
juego... El editor las lee entonces del propio archivo del juego, DIABDAT.MPQ.)
(NOTA: Es aburrido, pero quizá deberías leerlo entero :-)

¿Qué demonios es esto?
----------------------
Un editor de objetos. Lo usas como complemento del trainer: el trainer guarda el
personaje en un archivo, este editor cambia sus objetos y el trainer vuelve a cargar el
personaje.

Sí, pero ¿qué puedo hacer con él?
---------------------------------
Dos tipos de objetos:
   *Permanentes
   *No permanentes

Objetos NO permanentes
----------------------
Son los más poderosos, y los pierdes cuando termina la partida o cuando se los das a otro
jugador. Guarda el personaje antes de terminar la partida y vuelve a cargarlo justo
después de entrar en la siguiente. Puedes guardar objetos en sus propios archivos de
objeto (Archivo, Guardar objeto) y enviarlos a otros jugadores.

Objetos permanentes
-------------------
Sobreviven al final de una partida y se pueden dar a otros jugadores. Sal de la partida y
vuelve a entrar para verlos como los ve el juego. Los tipos:
   - objetos corrientes;
   - objetos mágicos: prueba «Maximizar objeto» con ellos;
   - objetos combinados: objetos únicos convertidos en otro tipo de objeto con el creador
     de combinaciones (Permanentes, Crear objeto combinado). Los marcados con «**» toman
     la forma del nuevo tipo, los demás conservan el aspecto del objeto único;
   - orejas: hechas con el creador de orejas (Permanentes, Crear oreja).

Durabilidad
-----------
Sirve para hacer un objeto indestructible. Siempre es permanente (0-255).

Cargas
------
De cualquier bastón. Es permanente (0-255, los valores mayores no son permanentes).

Maximizar objeto
----------------
Algunos objetos mágicos pueden cambiar de clase dentro de una clase general: arcos;
bastones; escudos; yelmos y armaduras corporales; espadas, mazas y hachas. Funciona cuando
el primer código de control es 0 o impar. Solo una partida nueva muestra si funcionó.

Colgar y estropear tu personaje, y recuperarte de ello
------------------------------------------------------
Experimenta con un personaje del que puedas prescindir. Los objetos hechos sin la ventana
de combinación pueden colgar el juego. Si la lista de personajes se daña, borra el archivo
de personaje oculto más reciente del juego en la carpeta de Windows y el juego reconstruye
la lista. Guarda copias de tus personajes.

Ayúdame
-------
Si sabes qué hacen las entradas marcadas con «????», díselo a los desarrolladores de
Quillmarrow.

¿Por qué escribo tan mal?
-------------------------
El inglés no es la primera lengua de todos los que trabajaron en esto. Perdón por ello.

¿Quién, yo?
-----------
Los desarrolladores de Quillmarrow: gente a la que le gusta el juego, sus objetos y
desmontar cosas para ver cómo funcionan.

Distribución
------------
Quillmarrow es software libre bajo la licencia MIT: puedes usarlo, copiarlo, cambiarlo y
pasarlo a otros, también por dinero, siempre que el texto de la licencia vaya con él. No
tiene garantía de ningún tipo. Mira el archivo LICENSE.

Advertencia
Este programa cambia los archivos de personaje que guardas con él. Lo usas bajo tu propio
riesgo.

Últimas palabras
----------------
   :-)
   ;-)
   :-)
   ;-)
¡Buena suerte y sé feliz!
;-)
</translation>
    </message>
    <message>
        <source>Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game&apos;s files.</source>
        <translation>Abajo está la declaración del registro de objeto tal como lo guarda el archivo de personaje.
Puede ayudar a quienes quieran hacer algo con él: un editor, un visor,
una lista de sus objetos.
Los números son little-endian y el registro está empaquetado.
Gracias a todos los que publicaron lo que descubrieron sobre los archivos del juego.</translation>
    </message>
    <message>
        <source>Quillmarrow Full Item Editor: the item editor for the trainer&apos;s character files.<byte value="xd"/><byte value="xd"/>Build 5, by the Quillmarrow developers, under the MIT licence.<byte value="xd"/><byte value="xd"/>Use at your own risk.<byte value="xd"/><byte value="xd"/>With this editor you can make any item that can be done<byte value="xd"/><byte value="xd"/>If you have good info about the Items,<byte value="xd"/>please share it with the Quillmarrow developers.</source>
        <translation>Quillmarrow Full Item Editor: el editor de objetos para los archivos de personaje del trainer.<byte value="xd"/><byte value="xd"/>Build 5, de los desarrolladores de Quillmarrow, bajo la licencia MIT.<byte value="xd"/><byte value="xd"/>Úsalo bajo tu propio riesgo.<byte value="xd"/><byte value="xd"/>Con este editor puedes hacer cualquier objeto que se pueda hacer<byte value="xd"/><byte value="xd"/>Si tienes buena información sobre los objetos,<byte value="xd"/>compártela con los desarrolladores de Quillmarrow.</translation>
    </message>
</context>
<context>
    <name>MakerDialogs</name>
    <message>
        <source>Make It !</source>
        <translation>¡Hacerlo!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Load Item</source>
        <translation>Cargar objeto</translation>
    </message>
    <message>
        <source>Save Item</source>
        <translation>Guardar objeto</translation>
    </message>
    <message>
        <source>Save and e&amp;Xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurar copia de seg&amp;uridad...</translation>
    </message>
    <message>
        <source>&amp;Copy This Item</source>
        <translation>&amp;Copiar este objeto</translation>
    </message>
    <message>
        <source>&amp;Paste Over This Item</source>
        <translation>&amp;Pegar sobre este objeto</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Especial</translation>
    </message>
    <message>
        <source>Replicate This Item On Belt</source>
        <translation>Replicar este objeto en el cinturón</translation>
    </message>
    <message>
        <source>Replicate This Item On Inventory</source>
        <translation>Replicar este objeto en el inventario</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Belt (Only for me :-)</source>
        <translation>Replicar+Inc este objeto en el cinturón (solo para mí :-)</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Inventory (only for me :-)</source>
        <translation>Replicar+Inc este objeto en el inventario (solo para mí :-)</translation>
    </message>
    <message>
        <source>&amp;Make Quillmarrow Item</source>
        <translation>Crear objeto &amp;Quillmarrow</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Make &amp;Combo Item</source>
        <translation>Crear objeto &amp;combinado</translation>
    </message>
    <message>
        <source>Make &amp;Ear</source>
        <translation>Crear &amp;oreja</translation>
    </message>
    <message>
        <source>Make &amp;Gold</source>
        <translation>Crear o&amp;ro</translation>
    </message>
    <message>
        <source>&amp;Maximize Item</source>
        <translation>&amp;Maximizar objeto</translation>
    </message>
    <message>
        <source>&amp;Fill Belt With...</source>
        <translation>Llenar el cin&amp;turón con...</translation>
    </message>
    <message>
        <source>&amp;New Item from the Game&apos;s Tables...</source>
        <translation>Objeto &amp;nuevo de las tablas del juego...</translation>
    </message>
    <message>
        <source>&amp;Character View</source>
        <translation>Vista del &amp;personaje</translation>
    </message>
    <message>
        <source>Item &amp;Library</source>
        <translation>&amp;Biblioteca de objetos</translation>
    </message>
    <message>
        <source>&amp;Game Data Folder...</source>
        <translation>Carpeta de &amp;datos del juego...</translation>
    </message>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>Guardar &amp;copias de seguridad</translation>
    </message>
    <message>
        <source>La&amp;nguage (from the next start)</source>
        <translation>&amp;Idioma (desde el próximo inicio)</translation>
    </message>
    <message>
        <source>Vorn-Items info</source>
        <translation>Información de Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;Help info</source>
        <translation>&amp;Información de ayuda</translation>
    </message>
    <message>
        <source>Hex &amp;Info</source>
        <translation>Información &amp;hex</translation>
    </message>
    <message>
        <source>&amp;About me :-)</source>
        <translation>&amp;Acerca de mí :-)</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <translation>&amp;Arma</translation>
    </message>
    <message>
        <source>&amp;Shield</source>
        <translation>&amp;Escudo</translation>
    </message>
    <message>
        <source>&amp;Helm</source>
        <translation>&amp;Yelmo</translation>
    </message>
    <message>
        <source>ar&amp;Mor</source>
        <translation>Ar&amp;madura</translation>
    </message>
    <message>
        <source>&amp;Amulet</source>
        <translation>Am&amp;uleto</translation>
    </message>
    <message>
        <source>&amp;Left Ring</source>
        <translation>Anillo &amp;izquierdo</translation>
    </message>
    <message>
        <source>&amp;Right Ring</source>
        <translation>Anillo &amp;derecho</translation>
    </message>
    <message>
        <source>Belt &amp;1</source>
        <translation>Cinturón &amp;1</translation>
    </message>
    <message>
        <source>Belt &amp;2</source>
        <translation>Cinturón &amp;2</translation>
    </message>
    <message>
        <source>Belt &amp;3</source>
        <translation>Cinturón &amp;3</translation>
    </message>
    <message>
        <source>Belt &amp;4</source>
        <translation>Cinturón &amp;4</translation>
    </message>
    <message>
        <source>Belt &amp;5</source>
        <translation>Cinturón &amp;5</translation>
    </message>
    <message>
        <source>Belt &amp;6</source>
        <translation>Cinturón &amp;6</translation>
    </message>
    <message>
        <source>Belt &amp;7</source>
        <translation>Cinturón &amp;7</translation>
    </message>
    <message>
        <source>Belt &amp;8</source>
        <translation>Cinturón &amp;8</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Objetos</translation>
    </message>
    <message>
        <source>I&amp;nventory</source>
        <translation>&amp;Inventario</translation>
    </message>
    <message>
        <source>&amp;Belt</source>
        <translation>&amp;Cinturón</translation>
    </message>
    <message>
        <source>&amp;Permanents</source>
        <translation>&amp;Permanentes</translation>
    </message>
    <message>
        <source>Vorn-Items</source>
        <translation>Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Strength Elixirs</source>
        <translation>Elixires de &amp;fuerza</translation>
    </message>
    <message>
        <source>&amp;Dexterity Elixirs</source>
        <translation>Elixires de &amp;destreza</translation>
    </message>
    <message>
        <source>&amp;Magic Elixirs</source>
        <translation>Elixires de &amp;magia</translation>
    </message>
    <message>
        <source>&amp;Vitality Elixirs</source>
        <translation>Elixires de &amp;vitalidad</translation>
    </message>
    <message>
        <source>Full &amp;Rejuvenation Potions</source>
        <translation>Pociones de &amp;rejuvenecimiento total</translation>
    </message>
    <message>
        <source>Full &amp;Healing Potions</source>
        <translation>Pociones de &amp;curación total</translation>
    </message>
    <message>
        <source>&amp;Full Mana Potions</source>
        <translation>Pociones de ma&amp;ná total</translation>
    </message>
    <message>
        <source>&amp;Gold (5000 coins)</source>
        <translation>&amp;Oro (5000 monedas)</translation>
    </message>
    <message>
        <source>&amp;Standard Ring or Amulet</source>
        <translation>Anillo o amuleto &amp;estándar</translation>
    </message>
    <message>
        <source>Amulet of Char Booster (&amp;Level Up)</source>
        <translation>Amuleto potenciador del personaje (&amp;subir de nivel)</translation>
    </message>
    <message>
        <source>Amulet of &amp;Transformation</source>
        <translation>Amuleto de &amp;transformación</translation>
    </message>
    <message>
        <source>to &amp;Warrior</source>
        <translation>en &amp;guerrero</translation>
    </message>
    <message>
        <source>to &amp;Rogue</source>
        <translation>en &amp;pícara</translation>
    </message>
    <message>
        <source>to &amp;Sorcerer</source>
        <translation>en &amp;hechicero</translation>
    </message>
    <message>
        <source>Amulet of &amp;Maxed Base Stats</source>
        <translation>Amuleto de estadísticas base &amp;máximas</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Learning Spells</source>
        <translation>Amuleto de Adria de aprender hechizos</translation>
    </message>
    <message>
        <source>Pepin&apos;s Amulet Of...</source>
        <translation>Amuleto de Pepin de...</translation>
    </message>
    <message>
        <source>&amp;Life Improving</source>
        <translation>&amp;Mejora de vida</translation>
    </message>
    <message>
        <source>&amp;Powerful Life Improving</source>
        <translation>Mejora de vida &amp;poderosa</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life Improving</source>
        <translation>Mejora de vida &amp;definitiva</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet Of...</source>
        <translation>Amuleto de Adria de...</translation>
    </message>
    <message>
        <source>&amp;Mana Improving</source>
        <translation>&amp;Mejora de maná</translation>
    </message>
    <message>
        <source>&amp;Powerful Mana Improving</source>
        <translation>Mejora de maná &amp;poderosa</translation>
    </message>
    <message>
        <source>&amp;Ultimate Mana Improving</source>
        <translation>Mejora de maná &amp;definitiva</translation>
    </message>
    <message>
        <source>Horadrim&apos;s Amulet Of...</source>
        <translation>Amuleto de los Horadrim de...</translation>
    </message>
    <message>
        <source>&amp;Life+Mana Improving</source>
        <translation>&amp;Mejora de vida+maná</translation>
    </message>
    <message>
        <source>&amp;Powerful Life+Mana Improving</source>
        <translation>Mejora de vida+maná &amp;poderosa</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life+Mana Improving</source>
        <translation>Mejora de vida+maná &amp;definitiva</translation>
    </message>
    <message>
        <source>Amulet of Spell on Weapon</source>
        <translation>Amuleto de hechizo en el arma</translation>
    </message>
    <message>
        <source>Griswold&apos;s Amulet of Total Item Repair</source>
        <translation>Amuleto de Griswold de reparación total</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Total Staff Recharge</source>
        <translation>Amuleto de Adria de recarga total de bastones</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Staff Super-Charge</source>
        <translation>Amuleto de Adria de sobrecarga de bastones</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 %2: the game allows %3 (%4)</source>
        <translation>%1 %2: el juego permite %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2: the game allows %3</source>
        <translation>%1 %2: el juego permite %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>one of the game&apos;s items: 0..155 but not 35..47</source>
        <translation>uno de los objetos del juego: 0..155 pero no 35..47</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <translation>como mucho %1 %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como mucho %1</translation>
    </message>
    <message>
        <source>affixes of level %1..%2</source>
        <translation>afijos de nivel %1..%2</translation>
    </message>
    <message>
        <source>%1 has level %2; an item of level %3 takes affixes from half its level (at most 25) up to its level</source>
        <translation>%1 tiene nivel %2; un objeto de nivel %3 recibe afijos desde la mitad de su nivel (como mucho 25) hasta su nivel</translation>
    </message>
    <message>
        <source>%1 has level %2; Wirt&apos;s items of level %3 take affixes from their level (at most 25) up to twice it</source>
        <translation>%1 tiene nivel %2; los objetos de Wirt de nivel %3 reciben afijos desde su nivel (como mucho 25) hasta el doble</translation>
    </message>
    <message>
        <source>monsters drop items up to level 34 (unique monsters&apos; level and 4), shops sell less</source>
        <translation>los monstruos sueltan objetos hasta el nivel 34 (nivel de los monstruos únicos más 4), las tiendas venden menos</translation>
    </message>
    <message>
        <source>Wirt sells items of the character&apos;s level, which stops at 50</source>
        <translation>Wirt vende objetos del nivel del personaje, que se detiene en 50</translation>
    </message>
    <message>
        <source>0 normal, 1 magic, 2 unique</source>
        <translation>0 normal, 1 mágico, 2 único</translation>
    </message>
    <message>
        <source>class code %1</source>
        <translation>código de clase %1</translation>
    </message>
    <message>
        <source>magic or unique</source>
        <translation>mágico o único</translation>
    </message>
    <message>
        <source>spells the game puts on a %1</source>
        <translation>hechizos que el juego pone en un %1</translation>
    </message>
    <message>
        <source>a spell</source>
        <translation>un hechizo</translation>
    </message>
    <message>
        <source>as a starting or quest item</source>
        <translation>como objeto inicial o de misión</translation>
    </message>
    <message>
        <source>a value other than 0</source>
        <translation>un valor distinto de 0</translation>
    </message>
    <message>
        <source>items of level %1</source>
        <translation>objetos de nivel %1</translation>
    </message>
    <message>
        <source>an effect code of a prefix</source>
        <translation>un código de efecto de prefijo</translation>
    </message>
    <message>
        <source>an effect code of a suffix</source>
        <translation>un código de efecto de sufijo</translation>
    </message>
    <message>
        <source>a magic item carries a prefix or a suffix</source>
        <translation>un objeto mágico lleva un prefijo o un sufijo</translation>
    </message>
    <message>
        <source>affixes the game puts on a %1</source>
        <translation>afijos que el juego pone en un %1</translation>
    </message>
    <message>
        <source>no evil suffix after a good prefix, and no good after an evil one</source>
        <translation>ningún sufijo malo tras un prefijo bueno, ni uno bueno tras uno malo</translation>
    </message>
    <message>
        <source>class code %1 is an empty entry</source>
        <translation>el código de clase %1 es una entrada vacía</translation>
    </message>
    <message>
        <source>the base item list ends at 155</source>
        <translation>la lista de objetos base termina en 155</translation>
    </message>
    <message>
        <source>the game&apos;s item pictures</source>
        <translation>las imágenes de objetos del juego</translation>
    </message>
    <message>
        <source>the game keeps this requirement in a signed byte</source>
        <translation>el juego guarda este requisito en un byte con signo</translation>
    </message>
    <message>
        <source>the game&apos;s spell list</source>
        <translation>la lista de hechizos del juego</translation>
    </message>
    <message>
        <source>an ear is drawn by the player&apos;s class</source>
        <translation>una oreja se dibuja según la clase del jugador</translation>
    </message>
    <message>
        <source>the game rebuilds the unique whose code the seed holds</source>
        <translation>el juego reconstruye el único cuyo código contiene la semilla</translation>
    </message>
    <message>
        <source>0 marks starting equipment</source>
        <translation>0 marca el equipo inicial</translation>
    </message>
    <message>
        <source>the unique list</source>
        <translation>la lista de únicos</translation>
    </message>
    <message>
        <source>unique %1 (code %2)</source>
        <translation>único %1 (código %2)</translation>
    </message>
    <message>
        <source>unique %1 has level %2</source>
        <translation>el único %1 tiene nivel %2</translation>
    </message>
    <message>
        <source>rings and amulets always carry powers</source>
        <translation>los anillos y amuletos siempre llevan poderes</translation>
    </message>
    <message>
        <source>no staff of %1 is ever made</source>
        <translation>nunca se hace un bastón de %1</translation>
    </message>
    <message>
        <source>no book of %1 is ever made</source>
        <translation>nunca se hace un libro de %1</translation>
    </message>
    <message>
        <source>every book teaches one</source>
        <translation>cada libro enseña uno</translation>
    </message>
    <message>
        <source>base item %1 (class code %2)</source>
        <translation>objeto base %1 (código de clase %2)</translation>
    </message>
    <message>
        <source>%1 drops from item level %2</source>
        <translation>%1 cae desde el nivel de objeto %2</translation>
    </message>
    <message>
        <source>spell %1 needs spell level %2, half the item level</source>
        <translation>el hechizo %1 necesita nivel de hechizo %2, la mitad del nivel del objeto</translation>
    </message>
    <message>
        <source>prefix %1</source>
        <translation>prefijo %1</translation>
    </message>
    <message>
        <source>suffix of %1</source>
        <translation>sufijo «of %1»</translation>
    </message>
    <message>
        <source>spell %1</source>
        <translation>hechizo %1</translation>
    </message>
    <message>
        <source>a pile of gold holds at most %1</source>
        <translation>un montón de oro tiene como mucho %1</translation>
    </message>
    <message>
        <source>gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500</source>
        <translation>el oro se dibuja según la cantidad: 4 hasta 1000, 5 hasta 2499, 6 desde 2500</translation>
    </message>
    <message>
        <source>byte 332 holds the game&apos;s prefix effect</source>
        <translation>el byte 332 guarda el efecto de prefijo del juego</translation>
    </message>
    <message>
        <source>byte 333 holds the game&apos;s suffix effect</source>
        <translation>el byte 333 guarda el efecto de sufijo del juego</translation>
    </message>
    <message>
        <source>the affix tables</source>
        <translation>las tablas de afijos</translation>
    </message>
    <message>
        <source>%1 appears on other kinds</source>
        <translation>%1 aparece en otros tipos</translation>
    </message>
    <message>
        <source>%1 has level %2</source>
        <translation>%1 tiene nivel %2</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34, so only Wirt sells it</source>
        <translation>%1 tiene nivel %2; los monstruos sueltan objetos hasta el nivel 34, así que solo Wirt lo vende</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves</source>
        <translation>%1 tiene nivel %2; los monstruos sueltan objetos hasta el nivel 34 y Wirt no vende bastones</translation>
    </message>
    <message>
        <source>prefix %1 and suffix of %2</source>
        <translation>prefijo %1 y sufijo «of %2»</translation>
    </message>
    <message>
        <source>%1 (item level %2)</source>
        <translation>%1 (nivel de objeto %2)</translation>
    </message>
    <message>
        <source>%1 (item level %2 with %3)</source>
        <translation>%1 (nivel de objeto %2 con %3)</translation>
    </message>
    <message>
        <source>the good-affixes bit</source>
        <translation>el bit de afijos buenos</translation>
    </message>
    <message>
        <source>the unique-monster bit</source>
        <translation>el bit de monstruos únicos</translation>
    </message>
    <message>
        <source>the monster-drop bit</source>
        <translation>el bit de botín de monstruos</translation>
    </message>
    <message>
        <source>the unique bit</source>
        <translation>el bit de únicos</translation>
    </message>
    <message>
        <source>Griswold&apos;s bit</source>
        <translation>el bit de Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium bit</source>
        <translation>el bit premium de Griswold</translation>
    </message>
    <message>
        <source>Wirt&apos;s bit</source>
        <translation>el bit de Wirt</translation>
    </message>
    <message>
        <source>Adria&apos;s bit</source>
        <translation>el bit de Adria</translation>
    </message>
    <message>
        <source>Pepin&apos;s bit</source>
        <translation>el bit de Pepin</translation>
    </message>
    <message>
        <source>the pre-generated bit</source>
        <translation>el bit de objetos pregenerados</translation>
    </message>
    <message>
        <source>an item wears down from its maximum durability</source>
        <translation>un objeto se desgasta desde su durabilidad máxima</translation>
    </message>
    <message>
        <source>a hit&apos;s damage is drawn from the minimum up to the maximum</source>
        <translation>el daño de un golpe se sortea entre el mínimo y el máximo</translation>
    </message>
    <message>
        <source>a staff&apos;s charges are used up from its maximum</source>
        <translation>las cargas de un bastón se gastan desde su máximo</translation>
    </message>
    <message>
        <source>Format holds the item&apos;s quality</source>
        <translation>Format guarda la calidad del objeto</translation>
    </message>
    <message>
        <source>the game reads bytes %1..%2 as one number</source>
        <translation>el juego lee los bytes %1..%2 como un solo número</translation>
    </message>
    <message>
        <source>%1 with bytes %2..%3 zero</source>
        <translation>%1 con los bytes %2..%3 a cero</translation>
    </message>
    <message>
        <source>%1 does not hold a %2; it goes in: %3</source>
        <translation>%1 no admite un %2; va en: %3</translation>
    </message>
    <message>
        <source>the belt</source>
        <translation>el cinturón</translation>
    </message>
    <message>
        <source>the inventory</source>
        <translation>el inventario</translation>
    </message>
    <message>
        <source>%1 (%2x%3 cells)</source>
        <translation>%1 (%2x%3 casillas)</translation>
    </message>
    <message>
        <source>the %1x%2 cells the inventory grid gives it</source>
        <translation>las %1x%2 casillas que le da la cuadrícula del inventario</translation>
    </message>
    <message>
        <source>the other hand empty</source>
        <translation>la otra mano vacía</translation>
    </message>
    <message>
        <source>%1 takes both hands</source>
        <translation>%1 ocupa las dos manos</translation>
    </message>
    <message>
        <source>%1 is a quest item, which the game makes only through its quest</source>
        <translation>%1 es un objeto de misión, que el juego solo crea con su misión</translation>
    </message>
    <message>
        <source>%1 is a starting item, which the game never drops or sells</source>
        <translation>%1 es un objeto inicial, que el juego nunca suelta ni vende</translation>
    </message>
    <message>
        <source>the game keeps the bonus in byte 304 and a flag of its own in byte 305</source>
        <translation>el juego guarda la bonificación en el byte 304 y una marca propia en el byte 305</translation>
    </message>
    <message>
        <source>%1 bytes, not a character file of 21064</source>
        <translation>%1 bytes, no un archivo de personaje de 21064</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>no es un archivo legible (una carpeta, tubería o dispositivo)</translation>
    </message>
    <message>
        <source>an item goes into the inventory at its first free place: give no slot</source>
        <translation>un objeto va al inventario en su primer sitio libre: no indiques hueco</translation>
    </message>
    <message>
        <source>%1 holds an item already</source>
        <translation>%1 ya tiene un objeto</translation>
    </message>
    <message>
        <source>the inventory holds 40 records already</source>
        <translation>el inventario ya tiene 40 registros</translation>
    </message>
    <message>
        <source>the inventory has no free place of %1x%2 cells</source>
        <translation>el inventario no tiene sitio libre de %1x%2 casillas</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Archivo no encontrado.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Acceso al archivo denegado.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Lectura más allá del final del archivo.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Disco lleno.</translation>
    </message>
    <message>
        <source>The file is in use by another program; it was left as it was.</source>
        <translation>Otro programa está usando el archivo; se dejó como estaba.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <translation>Error de E/S %1.</translation>
    </message>
    <message>
        <source>Gold: %1 coins</source>
        <translation>Oro: %1 monedas</translation>
    </message>
    <message>
        <source>Magic item</source>
        <translation>Objeto mágico</translation>
    </message>
    <message>
        <source>Unique item</source>
        <translation>Objeto único</translation>
    </message>
    <message>
        <source>Quality code %1 (not one the game knows)</source>
        <translation>Código de calidad %1 (el juego no lo conoce)</translation>
    </message>
    <message>
        <source>Not identified</source>
        <translation>Sin identificar</translation>
    </message>
    <message>
        <source>Damage: %1</source>
        <translation>Daño: %1</translation>
    </message>
    <message>
        <source>Armor: %1</source>
        <translation>Armadura: %1</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Indestructible</translation>
    </message>
    <message>
        <source>Durability: %1/%2</source>
        <translation>Durabilidad: %1/%2</translation>
    </message>
    <message>
        <source> (impossible: above its maximum)</source>
        <translation> (imposible: por encima de su máximo)</translation>
    </message>
    <message>
        <source>Spell: %1</source>
        <translation>Hechizo: %1</translation>
    </message>
    <message>
        <source>Spell code %1 (not a spell the game knows)</source>
        <translation>Código de hechizo %1 (el juego no lo conoce)</translation>
    </message>
    <message>
        <source>, charges %1/%2</source>
        <translation>, cargas %1/%2</translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation>Requiere: %1</translation>
    </message>
    <message>
        <source>Str %1</source>
        <translation>Fue %1</translation>
    </message>
    <message>
        <source>Mag %1</source>
        <translation>Mag %1</translation>
    </message>
    <message>
        <source>Dex %1</source>
        <translation>Des %1</translation>
    </message>
    <message>
        <source>%1% chance to hit</source>
        <translation>%1% de probabilidad de acierto</translation>
    </message>
    <message>
        <source>%1% damage</source>
        <translation>%1% de daño</translation>
    </message>
    <message>
        <source>%1% armor</source>
        <translation>%1% de armadura</translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 de daño</translation>
    </message>
    <message>
        <source>%1 to strength</source>
        <translation>%1 a fuerza</translation>
    </message>
    <message>
        <source>%1 to magic</source>
        <translation>%1 a magia</translation>
    </message>
    <message>
        <source>%1 to dexterity</source>
        <translation>%1 a destreza</translation>
    </message>
    <message>
        <source>%1 to vitality</source>
        <translation>%1 a vitalidad</translation>
    </message>
    <message>
        <source>Resist fire: %1%</source>
        <translation>Resistencia al fuego: %1%</translation>
    </message>
    <message>
        <source>Resist lightning: %1%</source>
        <translation>Resistencia al rayo: %1%</translation>
    </message>
    <message>
        <source>Resist magic: %1%</source>
        <translation>Resistencia a la magia: %1%</translation>
    </message>
    <message>
        <source>%1 to mana</source>
        <translation>%1 a maná</translation>
    </message>
    <message>
        <source>%1 to life</source>
        <translation>%1 a vida</translation>
    </message>
    <message>
        <source>%1 damage from enemies</source>
        <translation>%1 de daño de los enemigos</translation>
    </message>
    <message>
        <source>%1% light radius</source>
        <translation>%1% de radio de luz</translation>
    </message>
    <message>
        <source>%1 to spell levels</source>
        <translation>%1 a niveles de hechizo</translation>
    </message>
    <message>
        <source> (outside the editor&apos;s %1..%2)</source>
        <translation> (fuera del %1..%2 del editor)</translation>
    </message>
    <message>
        <source>Fire damage: %1</source>
        <translation>Daño de fuego: %1</translation>
    </message>
    <message>
        <source>Lightning damage: %1</source>
        <translation>Daño de rayo: %1</translation>
    </message>
    <message>
        <source> (impossible: minimum above maximum)</source>
        <translation> (imposible: mínimo por encima del máximo)</translation>
    </message>
    <message>
        <source> (impossible: negative)</source>
        <translation> (imposible: negativo)</translation>
    </message>
    <message>
        <source>Unknown power (ability bit %1)</source>
        <translation>Poder desconocido (bit de habilidad %1)</translation>
    </message>
    <message>
        <source>Sees in the dark</source>
        <translation>Ve en la oscuridad</translation>
    </message>
    <message>
        <source>Steals life at random</source>
        <translation>Roba vida al azar</translation>
    </message>
    <message>
        <source>Arrows of random speed</source>
        <translation>Flechas de velocidad aleatoria</translation>
    </message>
    <message>
        <source>Fires burning arrows</source>
        <translation>Dispara flechas ardientes</translation>
    </message>
    <message>
        <source>Adds fire damage</source>
        <translation>Añade daño de fuego</translation>
    </message>
    <message>
        <source>Adds lightning damage</source>
        <translation>Añade daño de rayo</translation>
    </message>
    <message>
        <source>Constantly loses life</source>
        <translation>Pierde vida constantemente</translation>
    </message>
    <message>
        <source>Knocks the target back</source>
        <translation>Empuja al objetivo</translation>
    </message>
    <message>
        <source>Steals 3% mana</source>
        <translation>Roba un 3% de maná</translation>
    </message>
    <message>
        <source>Steals 5% mana</source>
        <translation>Roba un 5% de maná</translation>
    </message>
    <message>
        <source>Steals 3% life</source>
        <translation>Roba un 3% de vida</translation>
    </message>
    <message>
        <source>Steals 5% life</source>
        <translation>Roba un 5% de vida</translation>
    </message>
    <message>
        <source>Quick attack</source>
        <translation>Ataque ágil</translation>
    </message>
    <message>
        <source>Fast attack</source>
        <translation>Ataque rápido</translation>
    </message>
    <message>
        <source>Faster attack</source>
        <translation>Ataque más rápido</translation>
    </message>
    <message>
        <source>Fastest attack</source>
        <translation>Ataque rapidísimo</translation>
    </message>
    <message>
        <source>Fast hit recovery</source>
        <translation>Recuperación rápida</translation>
    </message>
    <message>
        <source>Faster hit recovery</source>
        <translation>Recuperación más rápida</translation>
    </message>
    <message>
        <source>Fastest hit recovery</source>
        <translation>Recuperación rapidísima</translation>
    </message>
    <message>
        <source>Fast block</source>
        <translation>Bloqueo rápido</translation>
    </message>
    <message>
        <source>Fires lightning arrows</source>
        <translation>Dispara flechas de rayo</translation>
    </message>
    <message>
        <source>Attacker takes 1-3 damage</source>
        <translation>El atacante sufre 1-3 de daño</translation>
    </message>
    <message>
        <source>Loses all mana</source>
        <translation>Pierde todo el maná</translation>
    </message>
    <message>
        <source>Absorbs half of trap damage</source>
        <translation>Absorbe la mitad del daño de trampas</translation>
    </message>
    <message>
        <source>+200% damage to demons</source>
        <translation>+200% de daño a demonios</translation>
    </message>
    <message>
        <source>All resistances are 0%</source>
        <translation>Todas las resistencias a 0%</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Class code %1</source>
        <translation>Código de clase %1</translation>
    </message>
    <message>
        <source>not an item of the game</source>
        <translation>no es un objeto del juego</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>a pile of gold</source>
        <translation>un montón de oro</translation>
    </message>
    <message>
        <source>a player&apos;s ear</source>
        <translation>la oreja de un jugador</translation>
    </message>
    <message>
        <source>an ear carrying one of the editor&apos;s coded items</source>
        <translation>una oreja que lleva uno de los objetos codificados del editor</translation>
    </message>
    <message>
        <source>Unique code %1</source>
        <translation>Código único %1</translation>
    </message>
    <message>
        <source>combination item on %1</source>
        <translation>objeto combinado sobre %1</translation>
    </message>
    <message>
        <source>normal %1, item level %2</source>
        <translation>normal %1, nivel de objeto %2</translation>
    </message>
    <message>
        <source>magic %1, item level %2</source>
        <translation>mágico %1, nivel de objeto %2</translation>
    </message>
    <message>
        <source>unique %1, item level %2</source>
        <translation>único %1, nivel de objeto %2</translation>
    </message>
    <message>
        <source>quality %1 %2, item level %3</source>
        <translation>calidad %1 %2, nivel de objeto %3</translation>
    </message>
    <message>
        <source>Named &quot;%1&quot;</source>
        <translation>Llamado «%1»</translation>
    </message>
    <message>
        <source>Only weapons and armor can be upgraded.</source>
        <translation>Solo se pueden mejorar armas y armaduras.</translation>
    </message>
    <message>
        <source>Probably works :). Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Probablemente funciona :). Hasta que vuelvas a entrar en una partida,<byte value="xd"/>no sabrás si la mejora funciona. ¡Buena suerte!</translation>
    </message>
    <message>
        <source>Perhaps don&apos;t works :(. Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Quizá no funciona :(. Hasta que vuelvas a entrar en una partida,<byte value="xd"/>no sabrás si la mejora funciona. ¡Buena suerte!</translation>
    </message>
    <message>
        <source>This coded ear cannot be made: its %1 %2 has no code letter, so the item could not be read back.<byte value="xd"/>Choose other values. Nothing was changed.</source>
        <translation>No se puede hacer esta oreja codificada: su %1 %2 no tiene letra de código, así que el objeto no podría leerse de vuelta.<byte value="xd"/>Elige otros valores. No se cambió nada.</translation>
    </message>
    <message>
        <source>picture code</source>
        <translation>código de imagen</translation>
    </message>
    <message>
        <source>primary code</source>
        <translation>código primario</translation>
    </message>
    <message>
        <source>secondary code</source>
        <translation>código secundario</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>valor de control</translation>
    </message>
    <message>
        <source>Class code %1 is not an item the game makes here.</source>
        <translation>El código de clase %1 no es un objeto que el juego haga aquí.</translation>
    </message>
    <message>
        <source>The item level must lie in 1..63.</source>
        <translation>El nivel del objeto debe estar en 1..63.</translation>
    </message>
    <message>
        <source>The choices need an item level of at least %1.</source>
        <translation>Las opciones necesitan un nivel de objeto de al menos %1.</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5.</source>
        <translation>%1 (nivel %2) nunca sale en un objeto de nivel %3: el juego le da afijos de nivel %4..%5.</translation>
    </message>
    <message>
        <source>A unique item carries only the spell its powers give it.</source>
        <translation>Un objeto único solo lleva el hechizo que le dan sus poderes.</translation>
    </message>
    <message>
        <source>No source of the game makes such an item above level %1.</source>
        <translation>Ninguna fuente del juego hace un objeto así por encima del nivel %1.</translation>
    </message>
    <message>
        <source>The game puts no such spell on a %1 of that level.</source>
        <translation>El juego no pone ese hechizo en un %1 de ese nivel.</translation>
    </message>
    <message>
        <source>A %1 carries no spell of its own choosing.</source>
        <translation>Un %1 no lleva un hechizo de su elección.</translation>
    </message>
    <message>
        <source>Books are never magic or unique.</source>
        <translation>Los libros nunca son mágicos ni únicos.</translation>
    </message>
    <message>
        <source>A normal item has no affixes and no unique powers.</source>
        <translation>Un objeto normal no tiene afijos ni poderes únicos.</translation>
    </message>
    <message>
        <source>A staff with a spell is a magic item.</source>
        <translation>Un bastón con hechizo es un objeto mágico.</translation>
    </message>
    <message>
        <source>Rings and amulets always carry affixes or unique powers.</source>
        <translation>Los anillos y amuletos siempre llevan afijos o poderes únicos.</translation>
    </message>
    <message>
        <source>A magic item has no unique powers.</source>
        <translation>Un objeto mágico no tiene poderes únicos.</translation>
    </message>
    <message>
        <source>A magic item needs a prefix or a suffix.</source>
        <translation>Un objeto mágico necesita un prefijo o un sufijo.</translation>
    </message>
    <message>
        <source>The game never puts %1 on a %2 of that level.</source>
        <translation>El juego nunca pone %1 en un %2 de ese nivel.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2.</source>
        <translation>El juego nunca pone «of %1» en este %2.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2 with %3.</source>
        <translation>El juego nunca pone «of %1» en este %2 con %3.</translation>
    </message>
    <message>
        <source>A unique item has no affixes.</source>
        <translation>Un objeto único no tiene afijos.</translation>
    </message>
    <message>
        <source>Choose the unique item.</source>
        <translation>Elige el objeto único.</translation>
    </message>
    <message>
        <source>%1 is never made on a %2 of that level.</source>
        <translation>%1 nunca se hace en un %2 de ese nivel.</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Yelmo</translation>
    </message>
    <message>
        <source>Left Ring</source>
        <translation>Anillo izquierdo</translation>
    </message>
    <message>
        <source>Right Ring</source>
        <translation>Anillo derecho</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amuleto</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Arma</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>Inventory %1</source>
        <translation>Inventario %1</translation>
    </message>
    <message>
        <source>Belt %1</source>
        <translation>Cinturón %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is damaged or is not the game&apos;s archive</source>
        <translation>está dañado o no es el archivo del juego</translation>
    </message>
    <message>
        <source>is not in the game&apos;s archive format</source>
        <translation>no tiene el formato de archivo del juego</translation>
    </message>
    <message>
        <source>is damaged: its sector size is out of range</source>
        <translation>está dañado: su tamaño de sector está fuera de rango</translation>
    </message>
    <message>
        <source>is damaged: its tables are of an impossible size</source>
        <translation>está dañado: sus tablas tienen un tamaño imposible</translation>
    </message>
    <message>
        <source>is damaged: its tables lie outside the file</source>
        <translation>está dañado: sus tablas están fuera del archivo</translation>
    </message>
    <message>
        <source>is damaged: its hash table names files it does not hold</source>
        <translation>está dañado: su tabla hash nombra archivos que no contiene</translation>
    </message>
    <message>
        <source>is damaged: a file in it lies outside it</source>
        <translation>está dañado: un archivo suyo está fuera de él</translation>
    </message>
    <message>
        <source>is damaged: a file in it does not fit its stored size</source>
        <translation>está dañado: un archivo suyo no encaja con su tamaño guardado</translation>
    </message>
    <message>
        <source>is damaged: a file in it has a sector table that does not fit it</source>
        <translation>está dañado: un archivo suyo tiene una tabla de sectores que no le encaja</translation>
    </message>
    <message>
        <source>is damaged: its item pictures do not unpack</source>
        <translation>está dañado: sus imágenes de objetos no se descomprimen</translation>
    </message>
    <message>
        <source>holds no item pictures</source>
        <translation>no contiene imágenes de objetos</translation>
    </message>
    <message>
        <source>is damaged: its town palette does not unpack</source>
        <translation>está dañado: su paleta del pueblo no se descomprime</translation>
    </message>
    <message>
        <source>holds no town palette</source>
        <translation>no contiene paleta del pueblo</translation>
    </message>
    <message>
        <source>holds item pictures that do not decode</source>
        <translation>contiene imágenes de objetos que no se decodifican</translation>
    </message>
    <message>
        <source>is damaged: reading it stopped the picture reader</source>
        <translation>está dañado: leerlo detuvo el lector de imágenes</translation>
    </message>
    <message>
        <source>is damaged: the picture reader gave no usable answer</source>
        <translation>está dañado: el lector de imágenes no dio una respuesta útil</translation>
    </message>
    <message>
        <source>cannot be read: the picture reader (quillmarrow-pictures) does not start</source>
        <translation>no se puede leer: el lector de imágenes (quillmarrow-pictures) no arranca</translation>
    </message>
    <message>
        <source>could not be read in time</source>
        <translation>no se pudo leer a tiempo</translation>
    </message>
    <message>
        <source>The grid names it as the corner of %1 cells.</source>
        <translation>La cuadrícula lo nombra como esquina de %1 casillas.</translation>
    </message>
    <message>
        <source>Its picture takes %1x%2 cells; the grid gives it %3x%4.</source>
        <translation>Su imagen ocupa %1x%2 casillas; la cuadrícula le da %3x%4.</translation>
    </message>
    <message>
        <source>Cells away from its corner say they hold it.</source>
        <translation>Casillas lejos de su esquina dicen que lo contienen.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in Inventory</source>
        <translation>No está en el inventario</translation>
    </message>
    <message>
        <source>Row %1, Object %2</source>
        <translation>Fila %1, objeto %2</translation>
    </message>
    <message>
        <source>OLD GHOST item</source>
        <translation>Objeto FANTASMA ANTIGUO</translation>
    </message>
    <message>
        <source>(old ghost)</source>
        <translation>(fantasma antiguo)</translation>
    </message>
    <message>
        <source>Charges of %1</source>
        <translation>Cargas de %1</translation>
    </message>
    <message>
        <source>%1: chance to hit (%)</source>
        <translation>%1: probabilidad de acierto (%)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 (maximum)</source>
        <translation>%1 (máximo)</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: %1 is %2, the game writes %3</source>
        <translation>no está organizado como el juego organiza sus partidas: %1 es %2, el juego escribe %3</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: its file %1 is stored otherwise</source>
        <translation>no está organizado como el juego organiza sus partidas: su archivo %1 está guardado de otra forma</translation>
    </message>
    <message>
        <source>is damaged: its file %1 does not unpack</source>
        <translation>está dañado: su archivo %1 no se puede descomprimir</translation>
    </message>
    <message>
        <source>is damaged: its file %1 fails its checksum</source>
        <translation>está dañado: la suma de control de su archivo %1 no coincide</translation>
    </message>
    <message>
        <source>is damaged: in its file %1, %2 is %3</source>
        <translation>está dañado: en su archivo %1, %2 es %3</translation>
    </message>
    <message>
        <source>holds a stash of version %1, newer than the editor knows</source>
        <translation>contiene un alijo de la versión %1, más nueva de lo que conoce el editor</translation>
    </message>
    <message>
        <source>is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)</source>
        <translation>no es una partida del juego por su nombre (single_N.sv, multi_N.sv, stash.sv, ...)</translation>
    </message>
    <message>
        <source>is a save of Hellfire, whose items the editor does not know</source>
        <translation>es una partida de Hellfire, cuyos objetos el editor no conoce</translation>
    </message>
    <message>
        <source>is damaged: it has no file %1</source>
        <translation>está dañado: no tiene el archivo %1</translation>
    </message>
    <message>
        <source>the engine empties an item whose base item it does not know (class code %1)</source>
        <translation>el motor vacía un objeto cuyo objeto base no conoce (código de clase %1)</translation>
    </message>
    <message>
        <source>the engine empties a unique item it does not know (unique code %1)</source>
        <translation>el motor vacía un objeto único que no conoce (código único %1)</translation>
    </message>
    <message>
        <source>the engine empties a staff or book whose spell it does not know (spell %1)</source>
        <translation>el motor vacía un bastón o libro cuyo hechizo no conoce (hechizo %1)</translation>
    </message>
    <message>
        <source>the engine makes such items unusable in multiplayer: %1</source>
        <translation>el motor vuelve inservibles tales objetos en multijugador: %1</translation>
    </message>
    <message>
        <source>the stash has no room for it</source>
        <translation>el alijo no tiene sitio para él</translation>
    </message>
    <message>
        <source>the stash&apos;s gold would pass 2147483647</source>
        <translation>el oro del alijo pasaría de 2147483647</translation>
    </message>
    <message>
        <source>is a hero&apos;s save: the editor reads heroes&apos; saves but does not write them</source>
        <translation>es la partida de un héroe: el editor lee las partidas de los héroes pero no las escribe</translation>
    </message>
    <message>
        <source>is being changed by another program for more than %1 seconds: nothing is written</source>
        <translation>otro programa lo está modificando desde hace más de %1 segundos: no se escribe nada</translation>
    </message>
    <message>
        <source>%1 The backup failed: nothing is written</source>
        <translation>%1 La copia de seguridad falló: no se escribe nada</translation>
    </message>
    <message>
        <source>is not an existing folder: nothing is written</source>
        <translation>no es una carpeta existente: no se escribe nada</translation>
    </message>
    <message>
        <source>the save no longer holds that item</source>
        <translation>la partida ya no contiene ese objeto</translation>
    </message>
    <message>
        <source>is a save of the game: a character is saved as a .CHA file, never over a save</source>
        <translation>es una partida del juego: un personaje se guarda como archivo .CHA, nunca sobre una partida</translation>
    </message>
    <message>
        <source>the game makes %1 from this item&apos;s seed</source>
        <translation>el juego hace %1 con la semilla de este objeto</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>un monstruo</translation>
    </message>
    <message>
        <source>a unique monster</source>
        <translation>un monstruo único</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>los objetos especiales de Griswold</translation>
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
        <translation>%1 nunca viene de %2 en el nivel %3</translation>
    </message>
    <message>
        <source>%1 gives no powers to a %2</source>
        <translation>%1 no da poderes a %2</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on a %3 from %4 at level %5, which gives affixes of levels %6</source>
        <translation>%1 (nivel %2) nunca aparece en %3 de %4 en el nivel %5, que da afijos de los niveles %6</translation>
    </message>
    <message>
        <source>at level %1 the game makes %2 on a %3, never %4</source>
        <translation>en el nivel %1 el juego hace %2 sobre %3, nunca %4</translation>
    </message>
    <message>
        <source>no unique</source>
        <translation>ningún único</translation>
    </message>
    <message>
        <source>none of the %1 seeds tried makes such an item</source>
        <translation>ninguna de las %1 semillas probadas hace un objeto así</translation>
    </message>
    <message>
        <source>stopped after %1 seeds</source>
        <translation>detenido tras %1 semillas</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Position in Inventory:</source>
        <translation>Posición en el inventario:</translation>
    </message>
    <message>
        <source>Final Item Name</source>
        <translation>Nombre final</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Original Item Name</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>Item Generator Seed</source>
        <translation>Semilla del objeto</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Código de control</translation>
    </message>
    <message>
        <source>Magical Code (23=staff)</source>
        <translation>Código mágico (23=bastón)</translation>
    </message>
    <message>
        <source>Class Code</source>
        <translation>Código de clase</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Show stats as for this Unique Item Code:</source>
        <translation>Estadísticas como para este código único:</translation>
    </message>
    <message>
        <source>+ Mana</source>
        <translation>+ Maná</translation>
    </message>
    <message>
        <source>+ HP</source>
        <translation>+ PV</translation>
    </message>
    <message>
        <source>Durability</source>
        <translation>Durabilidad</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>+Hit%</source>
        <translation>+Acierto%</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Daño</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>+XX %</source>
        <translation>+XX %</translation>
    </message>
    <message>
        <source>+Dmg</source>
        <translation>+Daño</translation>
    </message>
    <message>
        <source>Fire Damage</source>
        <translation>Daño de fuego</translation>
    </message>
    <message>
        <source>Ligtng</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation>Clase de armadura</translation>
    </message>
    <message>
        <source>+xx %</source>
        <translation>+xx %</translation>
    </message>
    <message>
        <source>± to Received Damage</source>
        <translation>± al daño recibido</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Hechizo</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Cargas</translation>
    </message>
    <message>
        <source>+ Strength</source>
        <translation>+ Fuerza</translation>
    </message>
    <message>
        <source>Req. Strength</source>
        <translation>Fuerza req.</translation>
    </message>
    <message>
        <source>+xx% Fire Resistance</source>
        <translation>+xx% Resist. al fuego</translation>
    </message>
    <message>
        <source>+ Magic</source>
        <translation>+ Magia</translation>
    </message>
    <message>
        <source>Req. Magic</source>
        <translation>Magia req.</translation>
    </message>
    <message>
        <source>+xx% Lightning Resist.</source>
        <translation>+xx% Resist. al rayo</translation>
    </message>
    <message>
        <source>+ Dexterity</source>
        <translation>+ Destreza</translation>
    </message>
    <message>
        <source>Req. Dexterity</source>
        <translation>Destreza req.</translation>
    </message>
    <message>
        <source>+xx% Magic Resistance</source>
        <translation>+xx% Resist. a la magia</translation>
    </message>
    <message>
        <source>+ Vitality</source>
        <translation>+ Vitalidad</translation>
    </message>
    <message>
        <source>Add to Spell Lvl</source>
        <translation>Nivel de hechizo +</translation>
    </message>
    <message>
        <source>+xx% Light Radius</source>
        <translation>+xx% Radio de luz</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Mágico</translation>
    </message>
    <message>
        <source>Unique</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>NonEquip</source>
        <translation>No equipable</translation>
    </message>
    <message>
        <source>One Handed</source>
        <translation>Una mano</translation>
    </message>
    <message>
        <source>Two Handed</source>
        <translation>Dos manos</translation>
    </message>
    <message>
        <source>Body Armor</source>
        <translation>Armadura corporal</translation>
    </message>
    <message>
        <source>Head Gear</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amuleto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Displays Damage</source>
        <translation>Muestra el daño</translation>
    </message>
    <message>
        <source>Displays Armor Class</source>
        <translation>Muestra la clase de armadura</translation>
    </message>
    <message>
        <source>Displays Nothing</source>
        <translation>No muestra nada</translation>
    </message>
    <message>
        <source>Displays Gold</source>
        <translation>Muestra el oro</translation>
    </message>
    <message>
        <source>01-INFRAVISION *all the time*</source>
        <translation>01-INFRAVISIÓN *todo el tiempo*</translation>
    </message>
    <message>
        <source>02-Random LifeStealing (Undead Crown)</source>
        <translation>02-Robo de vida al azar (Undead Crown)</translation>
    </message>
    <message>
        <source>04 Random Speed Arrows</source>
        <translation>04 Flechas de velocidad aleatoria</translation>
    </message>
    <message>
        <source>08 Burning:   Arrows of Fire</source>
        <translation>08 Burning:   Flechas de fuego</translation>
    </message>
    <message>
        <source>10 Extra Fire Damage</source>
        <translation>10 Daño de fuego extra</translation>
    </message>
    <message>
        <source>20 Extra Lightning Damage</source>
        <translation>20 Daño de rayo extra</translation>
    </message>
    <message>
        <source>40 Constantly loses Hit Points (Constricting Ring)</source>
        <translation>40 Pierde vida sin parar (Constricting Ring)</translation>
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
        <translation>08 Bear:      Empuja al objetivo</translation>
    </message>
    <message>
        <source>10 ???</source>
        <translation>10 ???</translation>
    </message>
    <message>
        <source>20 Bat:       Steals 3% Mana</source>
        <translation>20 Bat:       Roba 3% de maná</translation>
    </message>
    <message>
        <source>40 Vampire:   Steals 5% Mana</source>
        <translation>40 Vampire:   Roba 5% de maná</translation>
    </message>
    <message>
        <source>80 Leech:     Steals 3% Life</source>
        <translation>80 Leech:     Roba 3% de vida</translation>
    </message>
    <message>
        <source>01 Blood:     Steals 5% Life</source>
        <translation>01 Blood:     Roba 5% de vida</translation>
    </message>
    <message>
        <source>02 Readyness: Quick Attack</source>
        <translation>02 Readyness: Ataque ágil</translation>
    </message>
    <message>
        <source>04 Swiftness: Fast attack</source>
        <translation>04 Swiftness: Ataque rápido</translation>
    </message>
    <message>
        <source>08 Speed:     Faster attack</source>
        <translation>08 Speed:     Ataque más rápido</translation>
    </message>
    <message>
        <source>10-Haste:     Fastest attack</source>
        <translation>10-Haste:     Ataque rapidísimo</translation>
    </message>
    <message>
        <source>20 Balance:   Fast Hit Recovery</source>
        <translation>20 Balance:   Recuperación rápida</translation>
    </message>
    <message>
        <source>40 Stability: Faster Hit recovery </source>
        <translation>40 Stability: Recuperación más rápida</translation>
    </message>
    <message>
        <source>80-Harmony:   Fastest Hit Recovery</source>
        <translation>80-Harmony:   Recuperación rapidísima</translation>
    </message>
    <message>
        <source>01-Fast Block:Stormshield/Holy Defender</source>
        <translation>01-Fast Block:Stormshield/Holy Defender</translation>
    </message>
    <message>
        <source>02 Thunder:   Lightning Arrows</source>
        <translation>02 Thunder:   Flechas de rayo</translation>
    </message>
    <message>
        <source>04-Thorns:    Attacker takes 1-3 damage</source>
        <translation>04-Thorns:    El atacante sufre 1-3 de daño</translation>
    </message>
    <message>
        <source>08 Corruption:User LOSES *ALL* mana</source>
        <translation>08 Corruption:El usuario PIERDE *TODO* el maná</translation>
    </message>
    <message>
        <source>10-Thieves:   Absorbs half trap damage</source>
        <translation>10-Thieves:   Absorbe medio daño de trampas</translation>
    </message>
    <message>
        <source>20 ???</source>
        <translation>20 ???</translation>
    </message>
    <message>
        <source>40 +200% Damage to Demons</source>
        <translation>40 +200% de daño a demonios</translation>
    </message>
    <message>
        <source>80 Resist NONE (All go to 0% !!)</source>
        <translation>80 Resistencia NINGUNA (¡¡todas a 0%!!)</translation>
    </message>
    <message>
        <source>00000001 Danger! From this point-----</source>
        <translation>00000001 ¡Peligro! Desde aquí-----</translation>
    </message>
    <message>
        <source>00000002 AN ERROR HERE CRASH GAME</source>
        <translation>00000002 UN ERROR AQUÍ CUELGA EL JUEGO</translation>
    </message>
    <message>
        <source>00000004 01=Sword 02=Axe 04=Mace</source>
        <translation>00000004 01=Espada 02=Hacha 04=Maza</translation>
    </message>
    <message>
        <source>00000008 01+02=Bow (Arrow launcher)</source>
        <translation>00000008 01+02=Arco (lanzaflechas)</translation>
    </message>
    <message>
        <source>00000010 02+08=Staff</source>
        <translation>00000010 02+08=Bastón</translation>
    </message>
    <message>
        <source>00000020 01+04=Shield</source>
        <translation>00000020 01+04=Escudo</translation>
    </message>
    <message>
        <source>00000040 01+04+08=Amulet</source>
        <translation>00000040 01+04+08=Amuleto</translation>
    </message>
    <message>
        <source>00000080 -----End of Dangerous Items</source>
        <translation>00000080 -----Fin de objetos peligrosos</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>reading pictures…</source>
        <translation>leyendo imágenes…</translation>
    </message>
</context>
<context>
    <name>SourceProblem</name>
    <message>
        <source>%1 in %2 %3</source>
        <translation>%1 en %2 %3</translation>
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
        <translation>%1: vacío</translation>
    </message>
    <message>
        <source>%1  (inventory %2)</source>
        <translation>%1  (inventario %2)</translation>
    </message>
    <message>
        <source>Inventory %1: empty</source>
        <translation>Inventario %1: vacío</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Vista del personaje</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Cinturón</translation>
    </message>
</context>
<context>
    <name>qm::ComboItemDialog</name>
    <message>
        <source>Make Combo Item</source>
        <translation>Crear objeto combinado</translation>
    </message>
    <message>
        <source>** Means that the new item has the graphic of the Result. In the other case, the new item has the graphic of the Original item.</source>
        <translation>** significa que el objeto nuevo tiene la imagen del resultado. Si no, el objeto nuevo tiene la imagen del objeto original.</translation>
    </message>
    <message>
        <source>The &amp;Original Unique item is...</source>
        <translation>El objeto único &amp;original es...</translation>
    </message>
    <message>
        <source>And the &amp;Resulting Items works as...</source>
        <translation>Y el objeto &amp;resultante funciona como...</translation>
    </message>
    <message>
        <source>HEY! And what is the Original Unique Item, eh?</source>
        <translation>¡EH! ¿Y cuál es el objeto único original?</translation>
    </message>
</context>
<context>
    <name>qm::EarDialog</name>
    <message>
        <source>Player Ear With STEEL EarRing</source>
        <translation>Oreja de jugador con arete de ACERO</translation>
    </message>
    <message>
        <source>Player Ear Without EarRing</source>
        <translation>Oreja de jugador sin arete</translation>
    </message>
    <message>
        <source>Player Ear With GOLD EarRing</source>
        <translation>Oreja de jugador con arete de ORO</translation>
    </message>
    <message>
        <source>HELLRAISER Gold Orb</source>
        <translation>Orbe de oro HELLRAISER</translation>
    </message>
    <message>
        <source>Make Ear</source>
        <translation>Crear oreja</translation>
    </message>
    <message>
        <source>Graphic for the Ear</source>
        <translation>Imagen de la oreja</translation>
    </message>
    <message>
        <source>&amp;Name of ear&apos;s Player</source>
        <translation>&amp;Nombre del jugador de la oreja</translation>
    </message>
    <message>
        <source>Player Ear LEVEL</source>
        <translation>NIVEL de la oreja del jugador</translation>
    </message>
</context>
<context>
    <name>qm::FindingsLine</name>
    <message>
        <source>All findings...</source>
        <translation>Todos los hallazgos...</translation>
    </message>
    <message>
        <source>Every finding of the check; choose one to go to its field</source>
        <translation>Cada hallazgo de la comprobación; elige uno para ir a su campo</translation>
    </message>
</context>
<context>
    <name>qm::FindingsPresenter</name>
    <message numerus="yes">
        <source>%n findings — %1</source>
        <translation>
            <numerusform>%n hallazgo — %1</numerusform>
            <numerusform>%n hallazgos — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by the game from its seed.</source>
        <translation>Hecho por el juego con su semilla.</translation>
    </message>
</context>
<context>
    <name>qm::GameItemDialog</name>
    <message>
        <source>All items</source>
        <translation>Todos los objetos</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Hachas</translation>
    </message>
    <message>
        <source>Maces and clubs</source>
        <translation>Mazas y garrotes</translation>
    </message>
    <message>
        <source>Bows</source>
        <translation>Arcos</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Bastones</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Escudos</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Yelmos</translation>
    </message>
    <message>
        <source>Body armour</source>
        <translation>Armaduras corporales</translation>
    </message>
    <message>
        <source>Rings and amulets</source>
        <translation>Anillos y amuletos</translation>
    </message>
    <message>
        <source>Potions and elixirs</source>
        <translation>Pociones y elixires</translation>
    </message>
    <message>
        <source>Scrolls and books</source>
        <translation>Pergaminos y libros</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>%1  (%2, level %3)</source>
        <translation>%1  (%2, nivel %3)</translation>
    </message>
    <message>
        <source>New Item from the Game&apos;s Tables</source>
        <translation>Objeto nuevo de las tablas del juego</translation>
    </message>
    <message>
        <source>The item made replaces what %1 holds.</source>
        <translation>El objeto creado sustituye lo que contiene %1.</translation>
    </message>
    <message>
        <source>&amp;Identified</source>
        <translation>&amp;Identificado</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Base item:</source>
        <translation>Objeto &amp;base:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Calidad:</translation>
    </message>
    <message>
        <source>&amp;Spell:</source>
        <translation>&amp;Hechizo:</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>&amp;Prefijo:</translation>
    </message>
    <message>
        <source>Su&amp;ffix:</source>
        <translation>Su&amp;fijo:</translation>
    </message>
    <message>
        <source>&amp;Unique item:</source>
        <translation>&amp;Objeto único:</translation>
    </message>
    <message>
        <source>Item &amp;level:</source>
        <translation>Ni&amp;vel del objeto:</translation>
    </message>
    <message>
        <source>Values the game draws</source>
        <translation>Valores que sortea el juego</translation>
    </message>
    <message>
        <source>Mi&amp;nimum</source>
        <translation>Mí&amp;nimo</translation>
    </message>
    <message>
        <source>Ma&amp;ximum</source>
        <translation>Má&amp;ximo</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Aleatorio</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>¡Hacerlo!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The item:</source>
        <translation>El objeto:</translation>
    </message>
    <message>
        <source>%1  (class %2, level %3)</source>
        <translation>%1  (clase %2, nivel %3)</translation>
    </message>
    <message>
        <source>%1  (level %2)</source>
        <translation>%1  (nivel %2)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The check finds nothing: the game could make this item.</source>
        <translation>La comprobación no encuentra nada: el juego podría hacer este objeto.</translation>
    </message>
    <message>
        <source>A monster&apos;s drop</source>
        <translation>Botín de un monstruo</translation>
    </message>
    <message>
        <source>A unique monster&apos;s drop</source>
        <translation>Botín de un monstruo único</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>Objetos especiales de Griswold</translation>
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
        <translation>De una semilla</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijugador</translation>
    </message>
    <message>
        <source>0..4294967295</source>
        <translation>0..4294967295</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emilla:</translation>
    </message>
    <message>
        <source>Searching the seeds...</source>
        <translation>Buscando entre las semillas...</translation>
    </message>
    <message>
        <source>Type a seed, or let Find a Seed search for one that makes these choices.</source>
        <translation>Escriba una semilla, o deje que «Buscar una semilla» encuentre una que haga estas elecciones.</translation>
    </message>
    <message>
        <source>The game makes no item of this seed here.</source>
        <translation>El juego no hace ningún objeto con esta semilla aquí.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, with the choices above.</source>
        <translation>Hecho por el juego con su semilla, con las elecciones de arriba.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, but not with the choices above.</source>
        <translation>Hecho por el juego con su semilla, pero no con las elecciones de arriba.</translation>
    </message>
    <message>
        <source>From &amp;a Seed: the item the game itself makes</source>
        <translation>De un&amp;a semilla: el objeto que hace el propio juego</translation>
    </message>
    <message>
        <source>Fin&amp;d a Seed</source>
        <translation>Buscar una &amp;semilla</translation>
    </message>
    <message>
        <source>Made b&amp;y:</source>
        <translation>&amp;Hecho por:</translation>
    </message>
    <message>
        <source>Searching the seeds; tried: %1...</source>
        <translation>Buscando entre las semillas; probadas: %1...</translation>
    </message>
    <message>
        <source>Seed %1 found; seeds tried: %2.</source>
        <translation>Semilla %1 encontrada; semillas probadas: %2.</translation>
    </message>
</context>
<context>
    <name>qm::GoldDialog</name>
    <message>
        <source>Make Gold</source>
        <translation>Crear oro</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Cantidad</translation>
    </message>
</context>
<context>
    <name>qm::HelpInfoWindow</name>
    <message>
        <source>That&apos;s the only Help I have for You :-)</source>
        <translation>Es la única ayuda que tengo para ti :-)</translation>
    </message>
</context>
<context>
    <name>qm::HexInfoWindow</name>
    <message>
        <source>Hex Info for all!!!  :-)</source>
        <translation>¡¡¡Información hex para todos!!!  :-)</translation>
    </message>
</context>
<context>
    <name>qm::ItemCompareDialog</name>
    <message>
        <source>Compare Items</source>
        <translation>Comparar objetos</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Only &amp;differences (the items are the same)</source>
        <translation>Solo &amp;diferencias (los objetos son iguales)</translation>
    </message>
    <message numerus="yes">
        <source>Only &amp;differences (%1 of %n fields)</source>
        <translation>
            <numerusform>Solo &amp;diferencias (%1 de %n campo)</numerusform>
            <numerusform>Solo &amp;diferencias (%1 de %n campos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::ItemLibraryPanel</name>
    <message>
        <source>clean</source>
        <translation>limpio</translation>
    </message>
    <message>
        <source>item file</source>
        <translation>archivo de objeto</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>Choose the folder of character and item files the library lists</source>
        <translation>Elegir la carpeta de archivos de personaje y de objeto que lista la biblioteca</translation>
    </message>
    <message>
        <source>Filter: unique, helm, &quot;of haste&quot;, error, a file name</source>
        <translation>Filtro: único, yelmo, &quot;of haste&quot;, error, archivo</translation>
    </message>
    <message>
        <source>Every word must be found in an item&apos;s names, base, affixes, unique, quality, kind, slot, findings or file name; &quot;two words&quot; in quotes as one</source>
        <translation>Cada palabra debe aparecer en los nombres, la base, los afijos, el único, la calidad, el tipo, el hueco, los hallazgos o el nombre de archivo de un objeto; &quot;dos palabras&quot; entre comillas cuentan como una</translation>
    </message>
    <message>
        <source>&amp;Group by file</source>
        <translation>&amp;Agrupar por archivo</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>Select two items to see them side by side, field by field</source>
        <translation>Selecciona dos objetos para verlos uno junto a otro, campo por campo</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 of %n files</source>
        <translation>
            <numerusform>Leyendo %1 de %n archivo</numerusform>
            <numerusform>Leyendo %1 de %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1, files: %2</source>
        <translation>Objetos: %1, archivos: %2</translation>
    </message>
    <message>
        <source>Items: %1, files: %2, not read: %3</source>
        <translation>Objetos: %1, archivos: %2, sin leer: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3</source>
        <translation>Objetos mostrados: %1 de %2, archivos: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3, not read: %4</source>
        <translation>Objetos mostrados: %1 de %2, archivos: %3, sin leer: %4</translation>
    </message>
    <message>
        <source>An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).</source>
        <translation>Un archivo de objeto: arrástralo a un hueco, o cópialo (Ctrl+C) y pégalo sobre uno (Ctrl+V).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, página %2</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>multijugador</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>un jugador</translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <translation>Elegir una carpeta...</translation>
    </message>
    <message>
        <source>The game&apos;s saves: %1</source>
        <translation>Las partidas del juego: %1</translation>
    </message>
</context>
<context>
    <name>qm::ItemPanel</name>
    <message>
        <source>Identified</source>
        <translation>Identificado</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Usable</translation>
    </message>
    <message>
        <source>Item Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>Maximize Weapon</source>
        <translation>Maximizar arma</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Prefix Code</source>
        <translation>Código prefijo</translation>
    </message>
    <message>
        <source>Sufix Code</source>
        <translation>Código sufijo</translation>
    </message>
    <message>
        <source>Graphic-&gt;</source>
        <translation>Imagen-&gt;</translation>
    </message>
    <message>
        <source>Unique Item Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Código de objeto único DESCONOCIDO.<byte value="xd"/>Úsalo bajo tu propio riesgo.</translation>
    </message>
    <message>
        <source>Transfer Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Código de transferencia DESCONOCIDO.<byte value="xd"/>Úsalo bajo tu propio riesgo.</translation>
    </message>
    <message>
        <source>Combo</source>
        <translation>Combo</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Indestructible</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>(unusable)</source>
        <translation>(inutilizable)</translation>
    </message>
</context>
<context>
    <name>qm::LevelDialog</name>
    <message>
        <source>Make It !</source>
        <translation>¡Hacerlo!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>qm::LevelUpDialog</name>
    <message>
        <source>Level Up</source>
        <translation>Subir de nivel</translation>
    </message>
    <message>
        <source>When used, this Amulet changes the Level of the character to...</source>
        <translation>Al usarlo, este amuleto cambia el nivel del personaje a...</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Make Quillmarrow Item on %1</source>
        <translation>Crear objeto Quillmarrow en %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Make Standard Coded Item on %1</source>
        <translation>Crear objeto codificado estándar en %1</translation>
    </message>
    <message>
        <source>Make Level Up Amulet on %1</source>
        <translation>Crear amuleto de subir de nivel en %1</translation>
    </message>
    <message>
        <source>Make Spell Boost Amulet on %1</source>
        <translation>Crear amuleto potenciador de hechizos en %1</translation>
    </message>
    <message>
        <source>Character Files (*.CHA)</source>
        <translation>Archivos de personaje (*.CHA)</translation>
    </message>
    <message>
        <source>The backup is kept as %1</source>
        <translation>La copia de seguridad se guarda como %1</translation>
    </message>
    <message>
        <source>From its next start the editor speaks the system&apos;s language.</source>
        <translation>Desde su próximo inicio, el editor habla el idioma del sistema.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>Desde su próximo inicio, el editor habla %1.</translation>
    </message>
    <message>
        <source>There is no backup of this file:<byte value="xd"/>%1</source>
        <translation>No hay copia de seguridad de este archivo:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Restored from %1: save to keep it.</source>
        <translation>Restaurado desde %1: guarda para conservarlo.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Archivo cambiado en el disco</translation>
    </message>
    <message>
        <source>Another program changed this file after it was loaded.<byte value="xd"/>Reload it (your changes are lost), or overwrite it with your version?</source>
        <translation>Otro programa cambió este archivo después de cargarlo.<byte value="xd"/>¿Recargarlo (se pierden tus cambios) o sobrescribirlo con tu versión?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program; saving creates it again.</source>
        <translation>Otro programa eliminó o renombró %1; al guardar se crea de nuevo.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and is loaded again.</source>
        <translation>Otro programa cambió %1 y se vuelve a cargar.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The character has changes that are not saved.<byte value="xd"/>Do you want to save them first?</source>
        <translation>El personaje tiene cambios sin guardar.<byte value="xd"/>¿Quieres guardarlos primero?</translation>
    </message>
    <message>
        <source>Drop one file at a time: a character file (.CHA) or an item file.</source>
        <translation>Suelta un archivo cada vez: un archivo de personaje (.CHA) o un archivo de objeto.</translation>
    </message>
    <message>
        <source>A folder cannot be opened: drop a character file (.CHA) or an item file.</source>
        <translation>No se puede abrir una carpeta: suelta un archivo de personaje (.CHA) o un archivo de objeto.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>¿ Do you want to CANCEL all the changes made?<byte value="xd"/>(Remember: ALT-X exits saving the changes)</source>
        <translation>¿ Quieres CANCELAR todos los cambios hechos?<byte value="xd"/>(Recuerda: ALT-X sale guardando los cambios)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Version %2</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Versión %2</translation>
    </message>
    <message>
        <source>Load Item into %1</source>
        <translation>Cargar objeto en %1</translation>
    </message>
    <message>
        <source>Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.</source>
        <translation>%1 copiado: Pegar sobre este objeto (Ctrl+V) lo pone en un hueco.</translation>
    </message>
    <message>
        <source>Paste Over %1</source>
        <translation>Pegar sobre %1</translation>
    </message>
    <message>
        <source>Replicate+Inc on Inventory</source>
        <translation>Replicar+Inc en el inventario</translation>
    </message>
    <message>
        <source>Replicate+Inc on Belt</source>
        <translation>Replicar+Inc en el cinturón</translation>
    </message>
    <message>
        <source>Replicate on Inventory</source>
        <translation>Replicar en el inventario</translation>
    </message>
    <message>
        <source>Replicate on Belt</source>
        <translation>Replicar en el cinturón</translation>
    </message>
    <message>
        <source>Item Library</source>
        <translation>Biblioteca de objetos</translation>
    </message>
    <message>
        <source>Folder of the item library (character and item files)</source>
        <translation>Carpeta de la biblioteca de objetos (archivos de personaje y de objeto)</translation>
    </message>
    <message>
        <source>Copy Into %1</source>
        <translation>Copiar en %1</translation>
    </message>
    <message>
        <source>Copied into %1 of this character: save to keep it.</source>
        <translation>Copiado en %1 de este personaje: guarda para conservarlo.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Nothing was saved.</source>
        <translation>%1<byte value="xd"/>No se guardó nada.</translation>
    </message>
    <message>
        <source>Copied into %1 of %2.</source>
        <translation>Copiado en %1 de %2.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Make Combo Item on %1</source>
        <translation>Crear objeto combinado en %1</translation>
    </message>
    <message>
        <source>Make Ear on %1</source>
        <translation>Crear oreja en %1</translation>
    </message>
    <message>
        <source>Make Gold on %1</source>
        <translation>Crear oro en %1</translation>
    </message>
    <message>
        <source>New Item on %1</source>
        <translation>Objeto nuevo en %1</translation>
    </message>
    <message>
        <source>Maximize Item on %1</source>
        <translation>Maximizar objeto en %1</translation>
    </message>
    <message>
        <source>Maximize Weapon on %1</source>
        <translation>Maximizar arma en %1</translation>
    </message>
    <message>
        <source>Fill Belt with %1</source>
        <translation>Llenar el cinturón con %1</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Vista del personaje</translation>
    </message>
    <message>
        <source>Folder of the game&apos;s data (DIABDAT.MPQ)</source>
        <translation>Carpeta de datos del juego (DIABDAT.MPQ)</translation>
    </message>
    <message>
        <source>%1 holds no DIABDAT.MPQ.</source>
        <translation>%1 no contiene DIABDAT.MPQ.</translation>
    </message>
    <message>
        <source>Game Data Folder</source>
        <translation>Carpeta de datos del juego</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>The editor cannot take item pictures from it. Use this folder all the same?</source>
        <translation>%1<byte value="xd"/>El editor no puede sacar imágenes de objetos de ella. ¿Usar esta carpeta de todos modos?</translation>
    </message>
    <message>
        <source>Item Files (*.ITM)</source>
        <translation>Archivos de objeto (*.ITM)</translation>
    </message>
    <message>
        <source>Dump Item Files (*.DIE)</source>
        <translation>Archivos de volcado de objeto (*.DIE)</translation>
    </message>
    <message>
        <source>Oskelin Item Dump Files (*.MIF)</source>
        <translation>Archivos de volcado de objeto de Oskelin (*.MIF)</translation>
    </message>
    <message>
        <source>Dump Item Data (*.DID)</source>
        <translation>Datos de volcado de objeto (*.DID)</translation>
    </message>
    <message>
        <source>Multiplayer stash</source>
        <translation>Alijo multijugador</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Put it into the multiplayer stash all the same?</source>
        <translation>%1<byte value="xd"/>¿Ponerlo en el alijo multijugador de todos modos?</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>multijugador</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>un jugador</translation>
    </message>
    <message>
        <source>Copied into the %1 stash of %2, page %3. The game must not be running while its stash is written.</source>
        <translation>Copiado en el alijo de %1 de %2, página %3. El juego no debe estar en marcha mientras se escribe su alijo.</translation>
    </message>
    <message>
        <source>Added to the gold of the %1 stash of %2. The game must not be running while its stash is written.</source>
        <translation>Añadido al oro del alijo de %1 de %2. El juego no debe estar en marcha mientras se escribe su alijo.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (solo lectura)</translation>
    </message>
    <message>
        <source>%1 is a save of the game, shown read-only: Save writes it as a character file.</source>
        <translation>%1 es una partida del juego, mostrada en solo lectura: Guardar la escribe como archivo de personaje.</translation>
    </message>
    <message>
        <source>Take Out of the Stash Into %1</source>
        <translation>Sacar del alijo a %1</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2: save the character to keep it. The game must not be running while its stash is written.</source>
        <translation>Sacado de %1 a %2: guarde el personaje para conservarlo. El juego no debe estar en marcha mientras se escribe su alijo.</translation>
    </message>
    <message>
        <source>It was left as it was: the item is now in both files.</source>
        <translation>Quedó como estaba: el objeto está ahora en ambos archivos.</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2 of %3. The game must not be running while its stash is written.</source>
        <translation>Sacado de %1 a %2 de %3. El juego no debe estar en marcha mientras se escribe su alijo.</translation>
    </message>
    <message>
        <source>A save of the game is shown read-only. Save it as a character file (Save, Alt+S) to change it.</source>
        <translation>Una partida del juego se muestra en solo lectura. Guárdela como archivo de personaje (Guardar, Alt+S) para cambiarla.</translation>
    </message>
</context>
<context>
    <name>qm::PictureBox</name>
    <message>
        <source>You Need PXBMP.DLL for graphics</source>
        <translation>Necesitas PXBMP.DLL para las imágenes</translation>
    </message>
    <message>
        <source>No item pictures: choose the game&apos;s folder with View, Game Data Folder...</source>
        <translation>Sin imágenes de objetos: elige la carpeta del juego con Ver, Carpeta de datos del juego...</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Graphic for:<byte value="xd"/>%1<byte value="xd"/>Not Available</source>
        <translation>Imagen de:<byte value="xd"/>%1<byte value="xd"/>No disponible</translation>
    </message>
</context>
<context>
    <name>qm::SaveFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
La ruta no existe.
Comprueba la ruta e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>qm::SpellBoostDialog</name>
    <message>
        <source>Spell Boost</source>
        <translation>Potenciador de hechizos</translation>
    </message>
    <message>
        <source>When used, this Amulet boosts the level of all the Spells of the character to...</source>
        <translation>Al usarlo, este amuleto sube el nivel de todos los hechizos del personaje a...</translation>
    </message>
</context>
<context>
    <name>qm::StandardCodedItemDialog</name>
    <message>
        <source>URANIUM (+75% Resist All)</source>
        <translation>URANIUM (+75% a todas las resistencias)</translation>
    </message>
    <message>
        <source>BLACK (Infravision and others...)</source>
        <translation>BLACK (infravisión y otros...)</translation>
    </message>
    <message>
        <source>ELF (+200% To Hit)</source>
        <translation>ELF (+200% al acierto)</translation>
    </message>
    <message>
        <source>ELVES (+500% To Hit)</source>
        <translation>ELVES (+500% al acierto)</translation>
    </message>
    <message>
        <source>ROBIN HOOD (+1000% To Hit)</source>
        <translation>ROBIN HOOD (+1000% al acierto)</translation>
    </message>
    <message>
        <source>INFALIBLE (+10.000% To Hit)</source>
        <translation>INFALIBLE (+10.000% al acierto)</translation>
    </message>
    <message>
        <source>SHAMAN&apos;S (+50 To Magic)</source>
        <translation>SHAMAN&apos;S (+50 a magia)</translation>
    </message>
    <message>
        <source>MYSTIC (+100 To Magic)</source>
        <translation>MYSTIC (+100 a magia)</translation>
    </message>
    <message>
        <source>GANDALF&apos;S (+250 To Magic)</source>
        <translation>GANDALF&apos;S (+250 a magia)</translation>
    </message>
    <message>
        <source>ALCHEMYST (+500 To Magic)</source>
        <translation>ALCHEMYST (+500 a magia)</translation>
    </message>
    <message>
        <source>BATTLE  (+100 DAMAGE)</source>
        <translation>BATTLE  (+100 DE DAÑO)</translation>
    </message>
    <message>
        <source>WAR     (+200 DAMAGE)</source>
        <translation>WAR     (+200 DE DAÑO)</translation>
    </message>
    <message>
        <source>DESTRUCTION (+500 DAMAGE)</source>
        <translation>DESTRUCTION (+500 DE DAÑO)</translation>
    </message>
    <message>
        <source>ANIHILATION (+1000 DAMAGE)</source>
        <translation>ANIHILATION (+1000 DE DAÑO)</translation>
    </message>
    <message>
        <source>UNIVERSE (+100 TO ALL)</source>
        <translation>UNIVERSE (+100 A TODO)</translation>
    </message>
    <message>
        <source>COSMOS (+200 TO ALL)</source>
        <translation>COSMOS (+200 A TODO)</translation>
    </message>
    <message>
        <source>INFINITUM (+400 TO ALL)</source>
        <translation>INFINITUM (+400 A TODO)</translation>
    </message>
    <message>
        <source>STONE SKIN (500 AC)</source>
        <translation>STONE SKIN (500 CA)</translation>
    </message>
    <message>
        <source>IRON SKIN (1.000 AC)</source>
        <translation>IRON SKIN (1.000 CA)</translation>
    </message>
    <message>
        <source>STEEL SKIN (2.500 AC)</source>
        <translation>STEEL SKIN (2.500 CA)</translation>
    </message>
    <message>
        <source>DRAKE SKIN (5.000 AC)</source>
        <translation>DRAKE SKIN (5.000 CA)</translation>
    </message>
    <message>
        <source>DAEMON SKIN (10.000 AC)</source>
        <translation>DAEMON SKIN (10.000 CA)</translation>
    </message>
    <message>
        <source>DIABLO SKIN (100.000 AC)</source>
        <translation>DIABLO SKIN (100.000 CA)</translation>
    </message>
    <message>
        <source>LONG LIFE (+500 HP)</source>
        <translation>LONG LIFE (+500 PV)</translation>
    </message>
    <message>
        <source>LAZARUS (+1.000 HP)</source>
        <translation>LAZARUS (+1.000 PV)</translation>
    </message>
    <message>
        <source>MATUSALEN (+2.000 HP)</source>
        <translation>MATUSALEN (+2.000 PV)</translation>
    </message>
    <message>
        <source>IMMORTALS (+4.000 HP)</source>
        <translation>IMMORTALS (+4.000 PV)</translation>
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
        <translation>WISDOM (+5 AL NIVEL DE HECHIZO)</translation>
    </message>
    <message>
        <source>INSPIRATION (+10 TO SPELL LEVEL)</source>
        <translation>INSPIRATION (+10 AL NIVEL DE HECHIZO)</translation>
    </message>
    <message>
        <source>KNOWLEDGE (+15 TO SPELL LEVEL)</source>
        <translation>KNOWLEDGE (+15 AL NIVEL DE HECHIZO)</translation>
    </message>
    <message>
        <source>VISIONERY (+25 TO SPELL LEVEL)</source>
        <translation>VISIONERY (+25 AL NIVEL DE HECHIZO)</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amuleto</translation>
    </message>
    <message>
        <source>Vorn-Items &quot;Standard&quot;</source>
        <translation>Vorn-Items «Estándar»</translation>
    </message>
    <message>
        <source>The &amp;Primary property is...</source>
        <translation>La propiedad &amp;primaria es...</translation>
    </message>
    <message>
        <source>The &amp;Format is...</source>
        <translation>El &amp;formato es...</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>¡Hacerlo!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>And the &amp;Secondary is...</source>
        <translation>Y la &amp;secundaria es...</translation>
    </message>
</context>
<context>
    <name>qm::TextWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>qm::VornItemsInfoWindow</name>
    <message>
        <source>What are the Vorn-Items?</source>
        <translation>¿Qué son los Vorn-Items?</translation>
    </message>
</context>
</TS>
