<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>EXPLICATION DE CE QUE C&apos;EST ET DE COMMENT ÇA MARCHE
---------------------------------------------------
(Si vous voulez seulement commencer, sautez à « Comment s&apos;en servir » plus bas et revenez ensuite.)

Tout objet que vous changez avec un éditeur est remis tel que le jeu l&apos;attend dès qu&apos;une
partie se termine, ou dès que l&apos;objet passe à un autre joueur. Aucun objet changé ne
survit donc longtemps : le jeu le reconstruit à partir de sa graine et de ses codes.

Il y a une exception. Les seuls objets qui peuvent porter des informations à eux sont
les oreilles. Une oreille garde le nom du joueur dont elle vient :
un nom de 16 caractères, plus un niveau de joueur (0 à 63).
Rien d&apos;autre n&apos;en est gardé.

Les Vorn-Items sont des oreilles qui gardent des informations codées dans ce nom de
joueur. Quand une partie se termine, ou quand quelqu&apos;un en donne une, elle redevient une
oreille ordinaire, mais le code de son nom reste. Le programme compagnon lit le code et
retransforme l&apos;oreille en l&apos;objet véritable dans le jeu.


COMMENT S&apos;EN SERVIR
-------------------
1. Il vous faut le trainer. Tout ce qui suit passe par lui.
2. Branchez le programme compagnon comme extension du trainer (un Maj-clic sur un bouton
   d&apos;extension permet de choisir son programme).
3. Branchez aussi cet éditeur comme extension du trainer, et créez vos Vorn-Items avec le
   menu Vorn-Items. Enregistrez le personnage.
4. Quand vous commencez une partie, appuyez sur le bouton d&apos;extension du compagnon. Il
   affiche un menu de trois boutons ; « Intro » (ou identifier) transforme les objets
   cachés en objets véritables.
5. Les objets qui font quelque chose (rendre toutes les armes du personnage indestructibles,
   élever le niveau des sorts...) marchent ainsi : portez l&apos;anneau ou l&apos;amulette, relancez
   le programme compagnon et appuyez sur son bouton d&apos;application des objets utilisés.

Rappel : pour quiconque en reçoit un, un Vorn-Item ressemble à une simple oreille. Sans le
programme compagnon, personne ne peut voir ni utiliser ce qu&apos;il porte.

ET BIEN SÛR : CE N&apos;EST QU&apos;UN JEU !!!!

Bonne chance et soyez heureux !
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
        <translation>(Les images d&apos;objets demandent la bibliothèque d&apos;images Pxbmp.dll, copiée dans le dossier
de cet éditeur. Elle vient avec le paquet du programme compagnon.)
(Pas d&apos;images d&apos;objets : choisissez le dossier du jeu avec Affichage, Dossier des données
du jeu... L&apos;éditeur les lit alors dans l&apos;archive du jeu, DIABDAT.MPQ.)
(NOTE : C&apos;est ennuyeux, mais vous devriez peut-être tout lire :-)

C&apos;est quoi, ce truc ?
---------------------
Un éditeur d&apos;objets. Vous vous en servez comme extension du trainer : le trainer
enregistre le personnage dans un fichier, cet éditeur change ses objets, et le trainer
recharge le personnage.

Oui, mais qu&apos;est-ce que je peux en faire ?
------------------------------------------
Deux types d&apos;objets :
   *Permanents
   *Non permanents

Objets NON permanents
---------------------
Ce sont les plus puissants, et vous les perdez quand la partie se termine ou quand vous
les donnez à un autre joueur. Enregistrez le personnage avant de terminer la partie, et
rechargez-le juste après être entré dans la suivante. Vous pouvez garder des objets dans
leurs propres fichiers d&apos;objet (Fichier, Enregistrer l&apos;objet) et les envoyer à d&apos;autres
joueurs.

Objets permanents
-----------------
Ils survivent à la fin d&apos;une partie et peuvent être donnés à d&apos;autres joueurs. Quittez la
partie et revenez-y pour les voir comme le jeu les voit. Les types :
   - objets simples ;
   - objets magiques : essayez « Maximiser l&apos;objet » sur eux ;
   - objets combinés : des objets uniques changés en un autre type d&apos;objet avec le
     créateur de combinaisons (Permanents, Créer un objet combiné). Les objets marqués
     « ** » prennent la forme du nouveau type, les autres gardent l&apos;aspect de l&apos;unique ;
   - oreilles : faites avec le créateur d&apos;oreilles (Permanents, Créer une oreille).

Durabilité
----------
Sert à rendre un objet indestructible. C&apos;est toujours permanent (0-255).

Charges
-------
De n&apos;importe quel bâton. C&apos;est permanent (0-255, les valeurs plus grandes ne le sont pas).

Maximiser l&apos;objet
-----------------
Certains objets magiques peuvent changer de classe au sein d&apos;une classe générale : arcs ;
bâtons ; boucliers ; casques et armures de corps ; épées, masses et haches. Ça marche quand
le premier code de contrôle est 0 ou impair. Seule une nouvelle partie montre si ça a pris.

Planter et casser votre perso, et s&apos;en remettre
-----------------------------------------------
Faites vos essais sur un personnage que vous pouvez jeter. Les objets faits sans la
fenêtre de combinaison peuvent planter le jeu. Si la liste des personnages est abîmée,
supprimez le plus récent fichier de personnage caché du jeu dans le dossier Windows et le
jeu reconstruit la liste. Gardez des copies de vos personnages.

Aidez-moi
---------
Si vous savez ce que font les entrées marquées « ???? », dites-le aux développeurs de
Quillmarrow.

Pourquoi j&apos;écris si mal ?
-------------------------
L&apos;anglais n&apos;est pas la première langue de tous ceux qui ont travaillé là-dessus. Désolé.

Qui, moi ?
----------
Les développeurs de Quillmarrow : des gens qui aiment le jeu, ses objets, et démonter les
choses pour voir comment elles marchent.

Diffusion
---------
Quillmarrow est un logiciel libre sous licence MIT : vous pouvez l&apos;utiliser, le copier, le
modifier et le transmettre, même contre de l&apos;argent, tant que le texte de la licence
l&apos;accompagne. Il est fourni sans aucune garantie. Voir le fichier LICENSE.

Avertissement
Ce programme change les fichiers de personnage que vous enregistrez avec lui. Vous
l&apos;utilisez à vos risques et périls.

Derniers mots
-------------
   :-)
   ;-)
   :-)
   ;-)
Bonne chance et soyez heureux !
;-)
</translation>
    </message>
    <message>
        <source>Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game&apos;s files.</source>
        <translation>Voici la déclaration de l&apos;enregistrement d&apos;objet tel que le fichier de personnage le garde.
Elle peut aider ceux qui veulent en faire quelque chose : un éditeur, une visionneuse,
une liste de leurs objets.
Les nombres sont en petit-boutiste et l&apos;enregistrement est compacté.
Merci à tous ceux qui ont publié ce qu&apos;ils ont découvert sur les fichiers du jeu.</translation>
    </message>
    <message>
        <source>Quillmarrow Full Item Editor: the item editor for the trainer&apos;s character files.<byte value="xd"/><byte value="xd"/>Build 5, by the Quillmarrow developers, under the MIT licence.<byte value="xd"/><byte value="xd"/>Use at your own risk.<byte value="xd"/><byte value="xd"/>With this editor you can make any item that can be done<byte value="xd"/><byte value="xd"/>If you have good info about the Items,<byte value="xd"/>please share it with the Quillmarrow developers.</source>
        <translation>Quillmarrow Full Item Editor : l&apos;éditeur d&apos;objets pour les fichiers de personnage du trainer.<byte value="xd"/><byte value="xd"/>Build 5, par les développeurs de Quillmarrow, sous licence MIT.<byte value="xd"/><byte value="xd"/>À vos risques et périls.<byte value="xd"/><byte value="xd"/>Avec cet éditeur, vous pouvez faire n&apos;importe quel objet faisable<byte value="xd"/><byte value="xd"/>Si vous avez de bonnes infos sur les objets,<byte value="xd"/>partagez-les avec les développeurs de Quillmarrow.</translation>
    </message>
</context>
<context>
    <name>MakerDialogs</name>
    <message>
        <source>Make It !</source>
        <translation>Créer !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Load Item</source>
        <translation>Charger un objet</translation>
    </message>
    <message>
        <source>Save Item</source>
        <translation>Enregistrer l&apos;objet</translation>
    </message>
    <message>
        <source>Save and e&amp;Xit</source>
        <translation>Enregistrer et &amp;quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurer la &amp;sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Copy This Item</source>
        <translation>&amp;Copier cet objet</translation>
    </message>
    <message>
        <source>&amp;Paste Over This Item</source>
        <translation>Co&amp;ller sur cet objet</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Spécial</translation>
    </message>
    <message>
        <source>Replicate This Item On Belt</source>
        <translation>Répliquer cet objet dans la ceinture</translation>
    </message>
    <message>
        <source>Replicate This Item On Inventory</source>
        <translation>Répliquer cet objet dans l&apos;inventaire</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Belt (Only for me :-)</source>
        <translation>Répliquer+Inc cet objet dans la ceinture (rien que pour moi :-)</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Inventory (only for me :-)</source>
        <translation>Répliquer+Inc cet objet dans l&apos;inventaire (rien que pour moi :-)</translation>
    </message>
    <message>
        <source>&amp;Make Quillmarrow Item</source>
        <translation>Créer un objet &amp;Quillmarrow</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Make &amp;Combo Item</source>
        <translation>Créer un objet &amp;combiné</translation>
    </message>
    <message>
        <source>Make &amp;Ear</source>
        <translation>Créer une &amp;oreille</translation>
    </message>
    <message>
        <source>Make &amp;Gold</source>
        <translation>Créer de l&apos;o&amp;r</translation>
    </message>
    <message>
        <source>&amp;Maximize Item</source>
        <translation>&amp;Maximiser l&apos;objet</translation>
    </message>
    <message>
        <source>&amp;Fill Belt With...</source>
        <translation>Remplir la cein&amp;ture de...</translation>
    </message>
    <message>
        <source>&amp;New Item from the Game&apos;s Tables...</source>
        <translation>&amp;Nouvel objet d&apos;après les tables du jeu...</translation>
    </message>
    <message>
        <source>&amp;Character View</source>
        <translation>Vue du &amp;personnage</translation>
    </message>
    <message>
        <source>Item &amp;Library</source>
        <translation>&amp;Bibliothèque d&apos;objets</translation>
    </message>
    <message>
        <source>&amp;Game Data Folder...</source>
        <translation>Dossier des &amp;données du jeu...</translation>
    </message>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>Garder les &amp;sauvegardes</translation>
    </message>
    <message>
        <source>La&amp;nguage (from the next start)</source>
        <translation>&amp;Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>Vorn-Items info</source>
        <translation>Infos Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;Help info</source>
        <translation>&amp;Infos d&apos;aide</translation>
    </message>
    <message>
        <source>Hex &amp;Info</source>
        <translation>Infos &amp;hexa</translation>
    </message>
    <message>
        <source>&amp;About me :-)</source>
        <translation>À &amp;propos de moi :-)</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <translation>A&amp;rme</translation>
    </message>
    <message>
        <source>&amp;Shield</source>
        <translation>&amp;Bouclier</translation>
    </message>
    <message>
        <source>&amp;Helm</source>
        <translation>&amp;Casque</translation>
    </message>
    <message>
        <source>ar&amp;Mor</source>
        <translation>Ar&amp;mure</translation>
    </message>
    <message>
        <source>&amp;Amulet</source>
        <translation>&amp;Amulette</translation>
    </message>
    <message>
        <source>&amp;Left Ring</source>
        <translation>Anneau &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right Ring</source>
        <translation>Anneau &amp;droit</translation>
    </message>
    <message>
        <source>Belt &amp;1</source>
        <translation>Ceinture &amp;1</translation>
    </message>
    <message>
        <source>Belt &amp;2</source>
        <translation>Ceinture &amp;2</translation>
    </message>
    <message>
        <source>Belt &amp;3</source>
        <translation>Ceinture &amp;3</translation>
    </message>
    <message>
        <source>Belt &amp;4</source>
        <translation>Ceinture &amp;4</translation>
    </message>
    <message>
        <source>Belt &amp;5</source>
        <translation>Ceinture &amp;5</translation>
    </message>
    <message>
        <source>Belt &amp;6</source>
        <translation>Ceinture &amp;6</translation>
    </message>
    <message>
        <source>Belt &amp;7</source>
        <translation>Ceinture &amp;7</translation>
    </message>
    <message>
        <source>Belt &amp;8</source>
        <translation>Ceinture &amp;8</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>I&amp;nventory</source>
        <translation>&amp;Inventaire</translation>
    </message>
    <message>
        <source>&amp;Belt</source>
        <translation>&amp;Ceinture</translation>
    </message>
    <message>
        <source>&amp;Permanents</source>
        <translation>&amp;Permanents</translation>
    </message>
    <message>
        <source>Vorn-Items</source>
        <translation>Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>&amp;Strength Elixirs</source>
        <translation>Élixirs de &amp;force</translation>
    </message>
    <message>
        <source>&amp;Dexterity Elixirs</source>
        <translation>Élixirs de &amp;dextérité</translation>
    </message>
    <message>
        <source>&amp;Magic Elixirs</source>
        <translation>Élixirs de &amp;magie</translation>
    </message>
    <message>
        <source>&amp;Vitality Elixirs</source>
        <translation>Élixirs de &amp;vitalité</translation>
    </message>
    <message>
        <source>Full &amp;Rejuvenation Potions</source>
        <translation>Potions de &amp;rajeunissement total</translation>
    </message>
    <message>
        <source>Full &amp;Healing Potions</source>
        <translation>Potions de &amp;soins complets</translation>
    </message>
    <message>
        <source>&amp;Full Mana Potions</source>
        <translation>Potions de ma&amp;na complet</translation>
    </message>
    <message>
        <source>&amp;Gold (5000 coins)</source>
        <translation>&amp;Or (5000 pièces)</translation>
    </message>
    <message>
        <source>&amp;Standard Ring or Amulet</source>
        <translation>Anneau ou amulette &amp;standard</translation>
    </message>
    <message>
        <source>Amulet of Char Booster (&amp;Level Up)</source>
        <translation>Amulette d&apos;amélioration du personnage (&amp;gain de niveau)</translation>
    </message>
    <message>
        <source>Amulet of &amp;Transformation</source>
        <translation>Amulette de &amp;transformation</translation>
    </message>
    <message>
        <source>to &amp;Warrior</source>
        <translation>en &amp;guerrier</translation>
    </message>
    <message>
        <source>to &amp;Rogue</source>
        <translation>en &amp;voleuse</translation>
    </message>
    <message>
        <source>to &amp;Sorcerer</source>
        <translation>en &amp;sorcier</translation>
    </message>
    <message>
        <source>Amulet of &amp;Maxed Base Stats</source>
        <translation>Amulette des statistiques de base &amp;maximales</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Learning Spells</source>
        <translation>Amulette d&apos;Adria d&apos;apprentissage des sorts</translation>
    </message>
    <message>
        <source>Pepin&apos;s Amulet Of...</source>
        <translation>Amulette de Pepin de...</translation>
    </message>
    <message>
        <source>&amp;Life Improving</source>
        <translation>&amp;Vie améliorée</translation>
    </message>
    <message>
        <source>&amp;Powerful Life Improving</source>
        <translation>Vie &amp;puissamment améliorée</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life Improving</source>
        <translation>Vie &amp;ultimement améliorée</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet Of...</source>
        <translation>Amulette d&apos;Adria de...</translation>
    </message>
    <message>
        <source>&amp;Mana Improving</source>
        <translation>&amp;Mana amélioré</translation>
    </message>
    <message>
        <source>&amp;Powerful Mana Improving</source>
        <translation>Mana &amp;puissamment amélioré</translation>
    </message>
    <message>
        <source>&amp;Ultimate Mana Improving</source>
        <translation>Mana &amp;ultimement amélioré</translation>
    </message>
    <message>
        <source>Horadrim&apos;s Amulet Of...</source>
        <translation>Amulette des Horadrim de...</translation>
    </message>
    <message>
        <source>&amp;Life+Mana Improving</source>
        <translation>&amp;Vie+mana améliorés</translation>
    </message>
    <message>
        <source>&amp;Powerful Life+Mana Improving</source>
        <translation>Vie+mana &amp;puissamment améliorés</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life+Mana Improving</source>
        <translation>Vie+mana &amp;ultimement améliorés</translation>
    </message>
    <message>
        <source>Amulet of Spell on Weapon</source>
        <translation>Amulette de sort sur l&apos;arme</translation>
    </message>
    <message>
        <source>Griswold&apos;s Amulet of Total Item Repair</source>
        <translation>Amulette de Griswold de réparation totale</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Total Staff Recharge</source>
        <translation>Amulette d&apos;Adria de recharge totale de bâton</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Staff Super-Charge</source>
        <translation>Amulette d&apos;Adria de surcharge de bâton</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 %2: the game allows %3 (%4)</source>
        <translation>%1 %2 : le jeu permet %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2: the game allows %3</source>
        <translation>%1 %2 : le jeu permet %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>one of the game&apos;s items: 0..155 but not 35..47</source>
        <translation>un des objets du jeu : 0..155 mais pas 35..47</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <translation>au plus %1 %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>affixes of level %1..%2</source>
        <translation>affixes de niveau %1..%2</translation>
    </message>
    <message>
        <source>%1 has level %2; an item of level %3 takes affixes from half its level (at most 25) up to its level</source>
        <translation>%1 a le niveau %2 ; un objet de niveau %3 reçoit des affixes de la moitié de son niveau (25 au plus) jusqu&apos;à son niveau</translation>
    </message>
    <message>
        <source>%1 has level %2; Wirt&apos;s items of level %3 take affixes from their level (at most 25) up to twice it</source>
        <translation>%1 a le niveau %2 ; les objets de Wirt de niveau %3 reçoivent des affixes de leur niveau (25 au plus) jusqu&apos;au double</translation>
    </message>
    <message>
        <source>monsters drop items up to level 34 (unique monsters&apos; level and 4), shops sell less</source>
        <translation>les monstres lâchent des objets jusqu&apos;au niveau 34 (niveau des monstres uniques plus 4), les boutiques vendent moins</translation>
    </message>
    <message>
        <source>Wirt sells items of the character&apos;s level, which stops at 50</source>
        <translation>Wirt vend des objets du niveau du personnage, qui s&apos;arrête à 50</translation>
    </message>
    <message>
        <source>0 normal, 1 magic, 2 unique</source>
        <translation>0 normal, 1 magique, 2 unique</translation>
    </message>
    <message>
        <source>class code %1</source>
        <translation>code de classe %1</translation>
    </message>
    <message>
        <source>magic or unique</source>
        <translation>magique ou unique</translation>
    </message>
    <message>
        <source>spells the game puts on a %1</source>
        <translation>sorts que le jeu met sur un %1</translation>
    </message>
    <message>
        <source>a spell</source>
        <translation>un sort</translation>
    </message>
    <message>
        <source>as a starting or quest item</source>
        <translation>comme objet de départ ou de quête</translation>
    </message>
    <message>
        <source>a value other than 0</source>
        <translation>une valeur autre que 0</translation>
    </message>
    <message>
        <source>items of level %1</source>
        <translation>objets de niveau %1</translation>
    </message>
    <message>
        <source>an effect code of a prefix</source>
        <translation>un code d&apos;effet de préfixe</translation>
    </message>
    <message>
        <source>an effect code of a suffix</source>
        <translation>un code d&apos;effet de suffixe</translation>
    </message>
    <message>
        <source>a magic item carries a prefix or a suffix</source>
        <translation>un objet magique porte un préfixe ou un suffixe</translation>
    </message>
    <message>
        <source>affixes the game puts on a %1</source>
        <translation>affixes que le jeu met sur un %1</translation>
    </message>
    <message>
        <source>no evil suffix after a good prefix, and no good after an evil one</source>
        <translation>pas de suffixe maléfique après un bon préfixe, ni de bon après un maléfique</translation>
    </message>
    <message>
        <source>class code %1 is an empty entry</source>
        <translation>le code de classe %1 est une entrée vide</translation>
    </message>
    <message>
        <source>the base item list ends at 155</source>
        <translation>la liste des objets de base s&apos;arrête à 155</translation>
    </message>
    <message>
        <source>the game&apos;s item pictures</source>
        <translation>les images d&apos;objets du jeu</translation>
    </message>
    <message>
        <source>the game keeps this requirement in a signed byte</source>
        <translation>le jeu garde cette condition dans un octet signé</translation>
    </message>
    <message>
        <source>the game&apos;s spell list</source>
        <translation>la liste des sorts du jeu</translation>
    </message>
    <message>
        <source>an ear is drawn by the player&apos;s class</source>
        <translation>une oreille est dessinée selon la classe du joueur</translation>
    </message>
    <message>
        <source>the game rebuilds the unique whose code the seed holds</source>
        <translation>le jeu reconstruit l&apos;unique dont la graine contient le code</translation>
    </message>
    <message>
        <source>0 marks starting equipment</source>
        <translation>0 marque l&apos;équipement de départ</translation>
    </message>
    <message>
        <source>the unique list</source>
        <translation>la liste des uniques</translation>
    </message>
    <message>
        <source>unique %1 (code %2)</source>
        <translation>unique %1 (code %2)</translation>
    </message>
    <message>
        <source>unique %1 has level %2</source>
        <translation>l&apos;unique %1 a le niveau %2</translation>
    </message>
    <message>
        <source>rings and amulets always carry powers</source>
        <translation>les anneaux et amulettes portent toujours des pouvoirs</translation>
    </message>
    <message>
        <source>no staff of %1 is ever made</source>
        <translation>aucun bâton de %1 n&apos;est jamais créé</translation>
    </message>
    <message>
        <source>no book of %1 is ever made</source>
        <translation>aucun livre de %1 n&apos;est jamais créé</translation>
    </message>
    <message>
        <source>every book teaches one</source>
        <translation>chaque livre en enseigne un</translation>
    </message>
    <message>
        <source>base item %1 (class code %2)</source>
        <translation>objet de base %1 (code de classe %2)</translation>
    </message>
    <message>
        <source>%1 drops from item level %2</source>
        <translation>%1 tombe à partir du niveau d&apos;objet %2</translation>
    </message>
    <message>
        <source>spell %1 needs spell level %2, half the item level</source>
        <translation>le sort %1 demande le niveau de sort %2, la moitié du niveau de l&apos;objet</translation>
    </message>
    <message>
        <source>prefix %1</source>
        <translation>préfixe %1</translation>
    </message>
    <message>
        <source>suffix of %1</source>
        <translation>suffixe « of %1 »</translation>
    </message>
    <message>
        <source>spell %1</source>
        <translation>sort %1</translation>
    </message>
    <message>
        <source>a pile of gold holds at most %1</source>
        <translation>un tas d&apos;or contient au plus %1</translation>
    </message>
    <message>
        <source>gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500</source>
        <translation>l&apos;or est dessiné selon la quantité : 4 jusqu&apos;à 1000, 5 jusqu&apos;à 2499, 6 dès 2500</translation>
    </message>
    <message>
        <source>byte 332 holds the game&apos;s prefix effect</source>
        <translation>l&apos;octet 332 contient l&apos;effet de préfixe du jeu</translation>
    </message>
    <message>
        <source>byte 333 holds the game&apos;s suffix effect</source>
        <translation>l&apos;octet 333 contient l&apos;effet de suffixe du jeu</translation>
    </message>
    <message>
        <source>the affix tables</source>
        <translation>les tables d&apos;affixes</translation>
    </message>
    <message>
        <source>%1 appears on other kinds</source>
        <translation>%1 apparaît sur d&apos;autres types</translation>
    </message>
    <message>
        <source>%1 has level %2</source>
        <translation>%1 a le niveau %2</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34, so only Wirt sells it</source>
        <translation>%1 a le niveau %2 ; les monstres lâchent des objets jusqu&apos;au niveau 34, donc seul Wirt le vend</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves</source>
        <translation>%1 a le niveau %2 ; les monstres lâchent des objets jusqu&apos;au niveau 34 et Wirt ne vend pas de bâtons</translation>
    </message>
    <message>
        <source>prefix %1 and suffix of %2</source>
        <translation>préfixe %1 et suffixe « of %2 »</translation>
    </message>
    <message>
        <source>%1 (item level %2)</source>
        <translation>%1 (niveau d&apos;objet %2)</translation>
    </message>
    <message>
        <source>%1 (item level %2 with %3)</source>
        <translation>%1 (niveau d&apos;objet %2 avec %3)</translation>
    </message>
    <message>
        <source>the good-affixes bit</source>
        <translation>le bit des bons affixes</translation>
    </message>
    <message>
        <source>the unique-monster bit</source>
        <translation>le bit des monstres uniques</translation>
    </message>
    <message>
        <source>the monster-drop bit</source>
        <translation>le bit du butin des monstres</translation>
    </message>
    <message>
        <source>the unique bit</source>
        <translation>le bit des uniques</translation>
    </message>
    <message>
        <source>Griswold&apos;s bit</source>
        <translation>le bit de Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium bit</source>
        <translation>le bit premium de Griswold</translation>
    </message>
    <message>
        <source>Wirt&apos;s bit</source>
        <translation>le bit de Wirt</translation>
    </message>
    <message>
        <source>Adria&apos;s bit</source>
        <translation>le bit d&apos;Adria</translation>
    </message>
    <message>
        <source>Pepin&apos;s bit</source>
        <translation>le bit de Pepin</translation>
    </message>
    <message>
        <source>the pre-generated bit</source>
        <translation>le bit des objets pré-générés</translation>
    </message>
    <message>
        <source>an item wears down from its maximum durability</source>
        <translation>un objet s&apos;use à partir de sa durabilité maximale</translation>
    </message>
    <message>
        <source>a hit&apos;s damage is drawn from the minimum up to the maximum</source>
        <translation>les dégâts d&apos;un coup sont tirés entre le minimum et le maximum</translation>
    </message>
    <message>
        <source>a staff&apos;s charges are used up from its maximum</source>
        <translation>les charges d&apos;un bâton s&apos;épuisent à partir de son maximum</translation>
    </message>
    <message>
        <source>Format holds the item&apos;s quality</source>
        <translation>Format contient la qualité de l&apos;objet</translation>
    </message>
    <message>
        <source>the game reads bytes %1..%2 as one number</source>
        <translation>le jeu lit les octets %1..%2 comme un seul nombre</translation>
    </message>
    <message>
        <source>%1 with bytes %2..%3 zero</source>
        <translation>%1 avec les octets %2..%3 à zéro</translation>
    </message>
    <message>
        <source>%1 does not hold a %2; it goes in: %3</source>
        <translation>%1 ne contient pas de %2 ; il va dans : %3</translation>
    </message>
    <message>
        <source>the belt</source>
        <translation>la ceinture</translation>
    </message>
    <message>
        <source>the inventory</source>
        <translation>l&apos;inventaire</translation>
    </message>
    <message>
        <source>%1 (%2x%3 cells)</source>
        <translation>%1 (%2x%3 cases)</translation>
    </message>
    <message>
        <source>the %1x%2 cells the inventory grid gives it</source>
        <translation>les %1x%2 cases que la grille d&apos;inventaire lui donne</translation>
    </message>
    <message>
        <source>the other hand empty</source>
        <translation>l&apos;autre main vide</translation>
    </message>
    <message>
        <source>%1 takes both hands</source>
        <translation>%1 prend les deux mains</translation>
    </message>
    <message>
        <source>%1 is a quest item, which the game makes only through its quest</source>
        <translation>%1 est un objet de quête, que le jeu ne crée que par sa quête</translation>
    </message>
    <message>
        <source>%1 is a starting item, which the game never drops or sells</source>
        <translation>%1 est un objet de départ, que le jeu ne lâche ni ne vend jamais</translation>
    </message>
    <message>
        <source>the game keeps the bonus in byte 304 and a flag of its own in byte 305</source>
        <translation>le jeu garde le bonus dans l&apos;octet 304 et un indicateur à lui dans l&apos;octet 305</translation>
    </message>
    <message>
        <source>%1 bytes, not a character file of 21064</source>
        <translation>%1 octets, pas un fichier de personnage de 21064</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>pas un fichier lisible (un dossier, un tube ou un périphérique)</translation>
    </message>
    <message>
        <source>an item goes into the inventory at its first free place: give no slot</source>
        <translation>un objet va dans l&apos;inventaire à sa première place libre : n&apos;indiquez pas d&apos;emplacement</translation>
    </message>
    <message>
        <source>%1 holds an item already</source>
        <translation>%1 contient déjà un objet</translation>
    </message>
    <message>
        <source>the inventory holds 40 records already</source>
        <translation>l&apos;inventaire contient déjà 40 entrées</translation>
    </message>
    <message>
        <source>the inventory has no free place of %1x%2 cells</source>
        <translation>l&apos;inventaire n&apos;a pas de place libre de %1x%2 cases</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nom de fichier non valide.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Trop de fichiers ouverts.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Accès au fichier refusé.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Lecture au-delà de la fin du fichier.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Disque plein.</translation>
    </message>
    <message>
        <source>The file is in use by another program; it was left as it was.</source>
        <translation>Le fichier est utilisé par un autre programme ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <translation>Erreur d&apos;E/S %1.</translation>
    </message>
    <message>
        <source>Gold: %1 coins</source>
        <translation>Or : %1 pièces</translation>
    </message>
    <message>
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message>
        <source>Unique item</source>
        <translation>Objet unique</translation>
    </message>
    <message>
        <source>Quality code %1 (not one the game knows)</source>
        <translation>Code de qualité %1 (inconnu du jeu)</translation>
    </message>
    <message>
        <source>Not identified</source>
        <translation>Non identifié</translation>
    </message>
    <message>
        <source>Damage: %1</source>
        <translation>Dégâts : %1</translation>
    </message>
    <message>
        <source>Armor: %1</source>
        <translation>Armure : %1</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Indestructible</translation>
    </message>
    <message>
        <source>Durability: %1/%2</source>
        <translation>Durabilité : %1/%2</translation>
    </message>
    <message>
        <source> (impossible: above its maximum)</source>
        <translation> (impossible : au-dessus de son maximum)</translation>
    </message>
    <message>
        <source>Spell: %1</source>
        <translation>Sort : %1</translation>
    </message>
    <message>
        <source>Spell code %1 (not a spell the game knows)</source>
        <translation>Code de sort %1 (sort inconnu du jeu)</translation>
    </message>
    <message>
        <source>, charges %1/%2</source>
        <translation>, charges %1/%2</translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation>Requis : %1</translation>
    </message>
    <message>
        <source>Str %1</source>
        <translation>For %1</translation>
    </message>
    <message>
        <source>Mag %1</source>
        <translation>Mag %1</translation>
    </message>
    <message>
        <source>Dex %1</source>
        <translation>Dex %1</translation>
    </message>
    <message>
        <source>%1% chance to hit</source>
        <translation>%1% de chances de toucher</translation>
    </message>
    <message>
        <source>%1% damage</source>
        <translation>%1% de dégâts</translation>
    </message>
    <message>
        <source>%1% armor</source>
        <translation>%1% d&apos;armure</translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 de dégâts</translation>
    </message>
    <message>
        <source>%1 to strength</source>
        <translation>%1 en force</translation>
    </message>
    <message>
        <source>%1 to magic</source>
        <translation>%1 en magie</translation>
    </message>
    <message>
        <source>%1 to dexterity</source>
        <translation>%1 en dextérité</translation>
    </message>
    <message>
        <source>%1 to vitality</source>
        <translation>%1 en vitalité</translation>
    </message>
    <message>
        <source>Resist fire: %1%</source>
        <translation>Résistance au feu : %1%</translation>
    </message>
    <message>
        <source>Resist lightning: %1%</source>
        <translation>Résistance à la foudre : %1%</translation>
    </message>
    <message>
        <source>Resist magic: %1%</source>
        <translation>Résistance à la magie : %1%</translation>
    </message>
    <message>
        <source>%1 to mana</source>
        <translation>%1 en mana</translation>
    </message>
    <message>
        <source>%1 to life</source>
        <translation>%1 en vie</translation>
    </message>
    <message>
        <source>%1 damage from enemies</source>
        <translation>%1 de dégâts des ennemis</translation>
    </message>
    <message>
        <source>%1% light radius</source>
        <translation>%1% de rayon de lumière</translation>
    </message>
    <message>
        <source>%1 to spell levels</source>
        <translation>%1 aux niveaux de sort</translation>
    </message>
    <message>
        <source> (outside the editor&apos;s %1..%2)</source>
        <translation> (hors des %1..%2 de l&apos;éditeur)</translation>
    </message>
    <message>
        <source>Fire damage: %1</source>
        <translation>Dégâts de feu : %1</translation>
    </message>
    <message>
        <source>Lightning damage: %1</source>
        <translation>Dégâts de foudre : %1</translation>
    </message>
    <message>
        <source> (impossible: minimum above maximum)</source>
        <translation> (impossible : minimum au-dessus du maximum)</translation>
    </message>
    <message>
        <source> (impossible: negative)</source>
        <translation> (impossible : négatif)</translation>
    </message>
    <message>
        <source>Unknown power (ability bit %1)</source>
        <translation>Pouvoir inconnu (bit de capacité %1)</translation>
    </message>
    <message>
        <source>Sees in the dark</source>
        <translation>Voit dans le noir</translation>
    </message>
    <message>
        <source>Steals life at random</source>
        <translation>Vole de la vie au hasard</translation>
    </message>
    <message>
        <source>Arrows of random speed</source>
        <translation>Flèches de vitesse aléatoire</translation>
    </message>
    <message>
        <source>Fires burning arrows</source>
        <translation>Tire des flèches enflammées</translation>
    </message>
    <message>
        <source>Adds fire damage</source>
        <translation>Ajoute des dégâts de feu</translation>
    </message>
    <message>
        <source>Adds lightning damage</source>
        <translation>Ajoute des dégâts de foudre</translation>
    </message>
    <message>
        <source>Constantly loses life</source>
        <translation>Perd constamment de la vie</translation>
    </message>
    <message>
        <source>Knocks the target back</source>
        <translation>Repousse la cible</translation>
    </message>
    <message>
        <source>Steals 3% mana</source>
        <translation>Vole 3 % de mana</translation>
    </message>
    <message>
        <source>Steals 5% mana</source>
        <translation>Vole 5 % de mana</translation>
    </message>
    <message>
        <source>Steals 3% life</source>
        <translation>Vole 3 % de vie</translation>
    </message>
    <message>
        <source>Steals 5% life</source>
        <translation>Vole 5 % de vie</translation>
    </message>
    <message>
        <source>Quick attack</source>
        <translation>Attaque vive</translation>
    </message>
    <message>
        <source>Fast attack</source>
        <translation>Attaque rapide</translation>
    </message>
    <message>
        <source>Faster attack</source>
        <translation>Attaque plus rapide</translation>
    </message>
    <message>
        <source>Fastest attack</source>
        <translation>Attaque la plus rapide</translation>
    </message>
    <message>
        <source>Fast hit recovery</source>
        <translation>Récupération rapide</translation>
    </message>
    <message>
        <source>Faster hit recovery</source>
        <translation>Récupération plus rapide</translation>
    </message>
    <message>
        <source>Fastest hit recovery</source>
        <translation>Récupération la plus rapide</translation>
    </message>
    <message>
        <source>Fast block</source>
        <translation>Blocage rapide</translation>
    </message>
    <message>
        <source>Fires lightning arrows</source>
        <translation>Tire des flèches de foudre</translation>
    </message>
    <message>
        <source>Attacker takes 1-3 damage</source>
        <translation>L&apos;attaquant subit 1-3 de dégâts</translation>
    </message>
    <message>
        <source>Loses all mana</source>
        <translation>Perd tout le mana</translation>
    </message>
    <message>
        <source>Absorbs half of trap damage</source>
        <translation>Absorbe la moitié des dégâts des pièges</translation>
    </message>
    <message>
        <source>+200% damage to demons</source>
        <translation>+200 % de dégâts contre les démons</translation>
    </message>
    <message>
        <source>All resistances are 0%</source>
        <translation>Toutes les résistances à 0 %</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Class code %1</source>
        <translation>Code de classe %1</translation>
    </message>
    <message>
        <source>not an item of the game</source>
        <translation>pas un objet du jeu</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>a pile of gold</source>
        <translation>un tas d&apos;or</translation>
    </message>
    <message>
        <source>a player&apos;s ear</source>
        <translation>l&apos;oreille d&apos;un joueur</translation>
    </message>
    <message>
        <source>an ear carrying one of the editor&apos;s coded items</source>
        <translation>une oreille portant un des objets codés de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Unique code %1</source>
        <translation>Code unique %1</translation>
    </message>
    <message>
        <source>combination item on %1</source>
        <translation>objet combiné sur %1</translation>
    </message>
    <message>
        <source>normal %1, item level %2</source>
        <translation>normal %1, niveau d&apos;objet %2</translation>
    </message>
    <message>
        <source>magic %1, item level %2</source>
        <translation>magique %1, niveau d&apos;objet %2</translation>
    </message>
    <message>
        <source>unique %1, item level %2</source>
        <translation>unique %1, niveau d&apos;objet %2</translation>
    </message>
    <message>
        <source>quality %1 %2, item level %3</source>
        <translation>qualité %1 %2, niveau d&apos;objet %3</translation>
    </message>
    <message>
        <source>Named &quot;%1&quot;</source>
        <translation>Nommé « %1 »</translation>
    </message>
    <message>
        <source>Only weapons and armor can be upgraded.</source>
        <translation>Seules les armes et les armures peuvent être améliorées.</translation>
    </message>
    <message>
        <source>Probably works :). Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Ça marche probablement :). Tant que vous ne rentrez pas dans une partie,<byte value="xd"/>vous ne savez pas si l&apos;amélioration marche. Bonne chance !</translation>
    </message>
    <message>
        <source>Perhaps don&apos;t works :(. Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Ça ne marche peut-être pas :(. Tant que vous ne rentrez pas dans une partie,<byte value="xd"/>vous ne savez pas si l&apos;amélioration marche. Bonne chance !</translation>
    </message>
    <message>
        <source>This coded ear cannot be made: its %1 %2 has no code letter, so the item could not be read back.<byte value="xd"/>Choose other values. Nothing was changed.</source>
        <translation>Cette oreille codée ne peut pas être créée : son %1 %2 n&apos;a pas de lettre de code, l&apos;objet ne pourrait donc pas être relu.<byte value="xd"/>Choisissez d&apos;autres valeurs. Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>picture code</source>
        <translation>code d&apos;image</translation>
    </message>
    <message>
        <source>primary code</source>
        <translation>code primaire</translation>
    </message>
    <message>
        <source>secondary code</source>
        <translation>code secondaire</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>valeur de contrôle</translation>
    </message>
    <message>
        <source>Class code %1 is not an item the game makes here.</source>
        <translation>Le code de classe %1 n&apos;est pas un objet que le jeu crée ici.</translation>
    </message>
    <message>
        <source>The item level must lie in 1..63.</source>
        <translation>Le niveau de l&apos;objet doit être dans 1..63.</translation>
    </message>
    <message>
        <source>The choices need an item level of at least %1.</source>
        <translation>Ces choix demandent un niveau d&apos;objet d&apos;au moins %1.</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5.</source>
        <translation>%1 (niveau %2) ne vient jamais sur un objet de niveau %3 : le jeu lui donne des affixes de niveau %4..%5.</translation>
    </message>
    <message>
        <source>A unique item carries only the spell its powers give it.</source>
        <translation>Un objet unique ne porte que le sort que ses pouvoirs lui donnent.</translation>
    </message>
    <message>
        <source>No source of the game makes such an item above level %1.</source>
        <translation>Aucune source du jeu ne crée un tel objet au-dessus du niveau %1.</translation>
    </message>
    <message>
        <source>The game puts no such spell on a %1 of that level.</source>
        <translation>Le jeu ne met pas un tel sort sur un %1 de ce niveau.</translation>
    </message>
    <message>
        <source>A %1 carries no spell of its own choosing.</source>
        <translation>Un %1 ne porte pas de sort de son choix.</translation>
    </message>
    <message>
        <source>Books are never magic or unique.</source>
        <translation>Les livres ne sont jamais magiques ni uniques.</translation>
    </message>
    <message>
        <source>A normal item has no affixes and no unique powers.</source>
        <translation>Un objet normal n&apos;a ni affixes ni pouvoirs uniques.</translation>
    </message>
    <message>
        <source>A staff with a spell is a magic item.</source>
        <translation>Un bâton avec un sort est un objet magique.</translation>
    </message>
    <message>
        <source>Rings and amulets always carry affixes or unique powers.</source>
        <translation>Les anneaux et amulettes portent toujours des affixes ou des pouvoirs uniques.</translation>
    </message>
    <message>
        <source>A magic item has no unique powers.</source>
        <translation>Un objet magique n&apos;a pas de pouvoirs uniques.</translation>
    </message>
    <message>
        <source>A magic item needs a prefix or a suffix.</source>
        <translation>Un objet magique a besoin d&apos;un préfixe ou d&apos;un suffixe.</translation>
    </message>
    <message>
        <source>The game never puts %1 on a %2 of that level.</source>
        <translation>Le jeu ne met jamais %1 sur un %2 de ce niveau.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2.</source>
        <translation>Le jeu ne met jamais « of %1 » sur ce %2.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2 with %3.</source>
        <translation>Le jeu ne met jamais « of %1 » sur ce %2 avec %3.</translation>
    </message>
    <message>
        <source>A unique item has no affixes.</source>
        <translation>Un objet unique n&apos;a pas d&apos;affixes.</translation>
    </message>
    <message>
        <source>Choose the unique item.</source>
        <translation>Choisissez l&apos;objet unique.</translation>
    </message>
    <message>
        <source>%1 is never made on a %2 of that level.</source>
        <translation>%1 n&apos;est jamais créé sur un %2 de ce niveau.</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>Left Ring</source>
        <translation>Anneau gauche</translation>
    </message>
    <message>
        <source>Right Ring</source>
        <translation>Anneau droit</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulette</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Inventory %1</source>
        <translation>Inventaire %1</translation>
    </message>
    <message>
        <source>Belt %1</source>
        <translation>Ceinture %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is damaged or is not the game&apos;s archive</source>
        <translation>est endommagé ou n&apos;est pas l&apos;archive du jeu</translation>
    </message>
    <message>
        <source>is not in the game&apos;s archive format</source>
        <translation>n&apos;est pas au format d&apos;archive du jeu</translation>
    </message>
    <message>
        <source>is damaged: its sector size is out of range</source>
        <translation>est endommagé : sa taille de secteur est hors limites</translation>
    </message>
    <message>
        <source>is damaged: its tables are of an impossible size</source>
        <translation>est endommagé : ses tables ont une taille impossible</translation>
    </message>
    <message>
        <source>is damaged: its tables lie outside the file</source>
        <translation>est endommagé : ses tables sont hors du fichier</translation>
    </message>
    <message>
        <source>is damaged: its hash table names files it does not hold</source>
        <translation>est endommagé : sa table de hachage nomme des fichiers qu&apos;il ne contient pas</translation>
    </message>
    <message>
        <source>is damaged: a file in it lies outside it</source>
        <translation>est endommagé : un de ses fichiers est hors de lui</translation>
    </message>
    <message>
        <source>is damaged: a file in it does not fit its stored size</source>
        <translation>est endommagé : un de ses fichiers ne correspond pas à sa taille enregistrée</translation>
    </message>
    <message>
        <source>is damaged: a file in it has a sector table that does not fit it</source>
        <translation>est endommagé : un de ses fichiers a une table de secteurs qui ne lui correspond pas</translation>
    </message>
    <message>
        <source>is damaged: its item pictures do not unpack</source>
        <translation>est endommagé : ses images d&apos;objets ne se décompressent pas</translation>
    </message>
    <message>
        <source>holds no item pictures</source>
        <translation>ne contient pas d&apos;images d&apos;objets</translation>
    </message>
    <message>
        <source>is damaged: its town palette does not unpack</source>
        <translation>est endommagé : sa palette de la ville ne se décompresse pas</translation>
    </message>
    <message>
        <source>holds no town palette</source>
        <translation>ne contient pas de palette de la ville</translation>
    </message>
    <message>
        <source>holds item pictures that do not decode</source>
        <translation>contient des images d&apos;objets qui ne se décodent pas</translation>
    </message>
    <message>
        <source>is damaged: reading it stopped the picture reader</source>
        <translation>est endommagé : sa lecture a arrêté le lecteur d&apos;images</translation>
    </message>
    <message>
        <source>is damaged: the picture reader gave no usable answer</source>
        <translation>est endommagé : le lecteur d&apos;images n&apos;a donné aucune réponse utilisable</translation>
    </message>
    <message>
        <source>cannot be read: the picture reader (quillmarrow-pictures) does not start</source>
        <translation>ne peut pas être lu : le lecteur d&apos;images (quillmarrow-pictures) ne démarre pas</translation>
    </message>
    <message>
        <source>could not be read in time</source>
        <translation>n&apos;a pas pu être lu à temps</translation>
    </message>
    <message>
        <source>The grid names it as the corner of %1 cells.</source>
        <translation>La grille le désigne comme coin de %1 cases.</translation>
    </message>
    <message>
        <source>Its picture takes %1x%2 cells; the grid gives it %3x%4.</source>
        <translation>Son image prend %1x%2 cases ; la grille lui en donne %3x%4.</translation>
    </message>
    <message>
        <source>Cells away from its corner say they hold it.</source>
        <translation>Des cases éloignées de son coin disent le contenir.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>note</source>
        <translation>remarque</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Not in Inventory</source>
        <translation>Pas dans l&apos;inventaire</translation>
    </message>
    <message>
        <source>Row %1, Object %2</source>
        <translation>Rangée %1, objet %2</translation>
    </message>
    <message>
        <source>OLD GHOST item</source>
        <translation>Objet FANTÔME ANCIEN</translation>
    </message>
    <message>
        <source>(old ghost)</source>
        <translation>(fantôme ancien)</translation>
    </message>
    <message>
        <source>Charges of %1</source>
        <translation>Charges de %1</translation>
    </message>
    <message>
        <source>%1: chance to hit (%)</source>
        <translation>%1 : chances de toucher (%)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>%1 (maximum)</source>
        <translation>%1 (maximum)</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: %1 is %2, the game writes %3</source>
        <translation>n&apos;est pas organisé comme le jeu organise ses sauvegardes : %1 vaut %2, le jeu écrit %3</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: its file %1 is stored otherwise</source>
        <translation>n&apos;est pas organisé comme le jeu organise ses sauvegardes : son fichier %1 est stocké autrement</translation>
    </message>
    <message>
        <source>is damaged: its file %1 does not unpack</source>
        <translation>est endommagé : son fichier %1 ne se décompresse pas</translation>
    </message>
    <message>
        <source>is damaged: its file %1 fails its checksum</source>
        <translation>est endommagé : la somme de contrôle de son fichier %1 est fausse</translation>
    </message>
    <message>
        <source>is damaged: in its file %1, %2 is %3</source>
        <translation>est endommagé : dans son fichier %1, %2 vaut %3</translation>
    </message>
    <message>
        <source>holds a stash of version %1, newer than the editor knows</source>
        <translation>contient une réserve de version %1, plus récente que ce que l&apos;éditeur connaît</translation>
    </message>
    <message>
        <source>is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)</source>
        <translation>n&apos;est pas une sauvegarde du jeu d&apos;après son nom (single_N.sv, multi_N.sv, stash.sv, ...)</translation>
    </message>
    <message>
        <source>is a save of Hellfire, whose items the editor does not know</source>
        <translation>est une sauvegarde de Hellfire, dont l&apos;éditeur ne connaît pas les objets</translation>
    </message>
    <message>
        <source>is damaged: it has no file %1</source>
        <translation>est endommagé : il n&apos;a pas de fichier %1</translation>
    </message>
    <message>
        <source>the engine empties an item whose base item it does not know (class code %1)</source>
        <translation>le moteur vide un objet dont il ne connaît pas l&apos;objet de base (code de classe %1)</translation>
    </message>
    <message>
        <source>the engine empties a unique item it does not know (unique code %1)</source>
        <translation>le moteur vide un objet unique qu&apos;il ne connaît pas (code unique %1)</translation>
    </message>
    <message>
        <source>the engine empties a staff or book whose spell it does not know (spell %1)</source>
        <translation>le moteur vide un bâton ou un livre dont il ne connaît pas le sort (sort %1)</translation>
    </message>
    <message>
        <source>the engine makes such items unusable in multiplayer: %1</source>
        <translation>le moteur rend ces objets inutilisables en multijoueur : %1</translation>
    </message>
    <message>
        <source>the stash has no room for it</source>
        <translation>la réserve n&apos;a pas de place pour lui</translation>
    </message>
    <message>
        <source>the stash&apos;s gold would pass 2147483647</source>
        <translation>l&apos;or de la réserve dépasserait 2147483647</translation>
    </message>
    <message>
        <source>is a hero&apos;s save: the editor reads heroes&apos; saves but does not write them</source>
        <translation>est la sauvegarde d&apos;un héros : l&apos;éditeur lit les sauvegardes des héros mais ne les écrit pas</translation>
    </message>
    <message>
        <source>is being changed by another program for more than %1 seconds: nothing is written</source>
        <translation>est modifié par un autre programme depuis plus de %1 secondes : rien n’est écrit</translation>
    </message>
    <message>
        <source>%1 The backup failed: nothing is written</source>
        <translation>%1 La sauvegarde a échoué : rien n’est écrit</translation>
    </message>
    <message>
        <source>is not an existing folder: nothing is written</source>
        <translation>n’est pas un dossier existant : rien n’est écrit</translation>
    </message>
    <message>
        <source>the save no longer holds that item</source>
        <translation>la sauvegarde ne contient plus cet objet</translation>
    </message>
    <message>
        <source>is a save of the game: a character is saved as a .CHA file, never over a save</source>
        <translation>est une sauvegarde du jeu : un personnage est enregistré comme fichier .CHA, jamais par-dessus une sauvegarde</translation>
    </message>
    <message>
        <source>the game makes %1 from this item&apos;s seed</source>
        <translation>le jeu fait %1 à partir de la graine de cet objet</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>un monstre</translation>
    </message>
    <message>
        <source>a unique monster</source>
        <translation>un monstre unique</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>les objets de choix de Griswold</translation>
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
        <translation>%1 ne vient jamais de %2 au niveau %3</translation>
    </message>
    <message>
        <source>%1 gives no powers to a %2</source>
        <translation>%1 ne donne aucun pouvoir à %2</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on a %3 from %4 at level %5, which gives affixes of levels %6</source>
        <translation>%1 (niveau %2) ne vient jamais sur %3 de %4 au niveau %5, qui donne des affixes des niveaux %6</translation>
    </message>
    <message>
        <source>at level %1 the game makes %2 on a %3, never %4</source>
        <translation>au niveau %1 le jeu fait %2 sur %3, jamais %4</translation>
    </message>
    <message>
        <source>no unique</source>
        <translation>aucun unique</translation>
    </message>
    <message>
        <source>none of the %1 seeds tried makes such an item</source>
        <translation>aucune des %1 graines essayées ne fait un tel objet</translation>
    </message>
    <message>
        <source>stopped after %1 seeds</source>
        <translation>arrêté après %1 graines</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Position in Inventory:</source>
        <translation>Position dans l&apos;inventaire :</translation>
    </message>
    <message>
        <source>Final Item Name</source>
        <translation>Nom final</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Original Item Name</source>
        <translation>Nom d&apos;origine</translation>
    </message>
    <message>
        <source>Item Generator Seed</source>
        <translation>Graine de l&apos;objet</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Code de contrôle</translation>
    </message>
    <message>
        <source>Magical Code (23=staff)</source>
        <translation>Code magique (23=bâton)</translation>
    </message>
    <message>
        <source>Class Code</source>
        <translation>Code de classe</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Show stats as for this Unique Item Code:</source>
        <translation>Stats comme pour ce code unique :</translation>
    </message>
    <message>
        <source>+ Mana</source>
        <translation>+ Mana</translation>
    </message>
    <message>
        <source>+ HP</source>
        <translation>+ PV</translation>
    </message>
    <message>
        <source>Durability</source>
        <translation>Durabilité</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>+Hit%</source>
        <translation>+Toucher%</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Dégâts</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>+XX %</source>
        <translation>+XX %</translation>
    </message>
    <message>
        <source>+Dmg</source>
        <translation>+Dég</translation>
    </message>
    <message>
        <source>Fire Damage</source>
        <translation>Dégâts de feu</translation>
    </message>
    <message>
        <source>Ligtng</source>
        <translation>Foudre</translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation>Classe d&apos;armure</translation>
    </message>
    <message>
        <source>+xx %</source>
        <translation>+xx %</translation>
    </message>
    <message>
        <source>± to Received Damage</source>
        <translation>± aux dégâts reçus</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>+ Strength</source>
        <translation>+ Force</translation>
    </message>
    <message>
        <source>Req. Strength</source>
        <translation>Force req.</translation>
    </message>
    <message>
        <source>+xx% Fire Resistance</source>
        <translation>+xx% Rés. au feu</translation>
    </message>
    <message>
        <source>+ Magic</source>
        <translation>+ Magie</translation>
    </message>
    <message>
        <source>Req. Magic</source>
        <translation>Magie req.</translation>
    </message>
    <message>
        <source>+xx% Lightning Resist.</source>
        <translation>+xx% Rés. à la foudre</translation>
    </message>
    <message>
        <source>+ Dexterity</source>
        <translation>+ Dextérité</translation>
    </message>
    <message>
        <source>Req. Dexterity</source>
        <translation>Dextérité req.</translation>
    </message>
    <message>
        <source>+xx% Magic Resistance</source>
        <translation>+xx% Rés. à la magie</translation>
    </message>
    <message>
        <source>+ Vitality</source>
        <translation>+ Vitalité</translation>
    </message>
    <message>
        <source>Add to Spell Lvl</source>
        <translation>Niv. de sort +</translation>
    </message>
    <message>
        <source>+xx% Light Radius</source>
        <translation>+xx% Rayon de lumière</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magique</translation>
    </message>
    <message>
        <source>Unique</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>NonEquip</source>
        <translation>Non équipable</translation>
    </message>
    <message>
        <source>One Handed</source>
        <translation>Une main</translation>
    </message>
    <message>
        <source>Two Handed</source>
        <translation>Deux mains</translation>
    </message>
    <message>
        <source>Body Armor</source>
        <translation>Armure de corps</translation>
    </message>
    <message>
        <source>Head Gear</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulette</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Displays Damage</source>
        <translation>Affiche les dégâts</translation>
    </message>
    <message>
        <source>Displays Armor Class</source>
        <translation>Affiche la classe d&apos;armure</translation>
    </message>
    <message>
        <source>Displays Nothing</source>
        <translation>N&apos;affiche rien</translation>
    </message>
    <message>
        <source>Displays Gold</source>
        <translation>Affiche l&apos;or</translation>
    </message>
    <message>
        <source>01-INFRAVISION *all the time*</source>
        <translation>01-INFRAVISION *en permanence*</translation>
    </message>
    <message>
        <source>02-Random LifeStealing (Undead Crown)</source>
        <translation>02-Vol de vie aléatoire (Undead Crown)</translation>
    </message>
    <message>
        <source>04 Random Speed Arrows</source>
        <translation>04 Flèches de vitesse aléatoire</translation>
    </message>
    <message>
        <source>08 Burning:   Arrows of Fire</source>
        <translation>08 Burning:   Flèches de feu</translation>
    </message>
    <message>
        <source>10 Extra Fire Damage</source>
        <translation>10 Dégâts de feu en plus</translation>
    </message>
    <message>
        <source>20 Extra Lightning Damage</source>
        <translation>20 Dégâts de foudre en plus</translation>
    </message>
    <message>
        <source>40 Constantly loses Hit Points (Constricting Ring)</source>
        <translation>40 Perd sans cesse des PV (Constricting Ring)</translation>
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
        <translation>08 Bear:      Repousse la cible</translation>
    </message>
    <message>
        <source>10 ???</source>
        <translation>10 ???</translation>
    </message>
    <message>
        <source>20 Bat:       Steals 3% Mana</source>
        <translation>20 Bat:       Vole 3 % de mana</translation>
    </message>
    <message>
        <source>40 Vampire:   Steals 5% Mana</source>
        <translation>40 Vampire:   Vole 5 % de mana</translation>
    </message>
    <message>
        <source>80 Leech:     Steals 3% Life</source>
        <translation>80 Leech:     Vole 3 % de vie</translation>
    </message>
    <message>
        <source>01 Blood:     Steals 5% Life</source>
        <translation>01 Blood:     Vole 5 % de vie</translation>
    </message>
    <message>
        <source>02 Readyness: Quick Attack</source>
        <translation>02 Readyness: Attaque vive</translation>
    </message>
    <message>
        <source>04 Swiftness: Fast attack</source>
        <translation>04 Swiftness: Attaque rapide</translation>
    </message>
    <message>
        <source>08 Speed:     Faster attack</source>
        <translation>08 Speed:     Attaque plus rapide</translation>
    </message>
    <message>
        <source>10-Haste:     Fastest attack</source>
        <translation>10-Haste:     Attaque la plus rapide</translation>
    </message>
    <message>
        <source>20 Balance:   Fast Hit Recovery</source>
        <translation>20 Balance:   Récupération rapide</translation>
    </message>
    <message>
        <source>40 Stability: Faster Hit recovery </source>
        <translation>40 Stability: Récupération plus rapide</translation>
    </message>
    <message>
        <source>80-Harmony:   Fastest Hit Recovery</source>
        <translation>80-Harmony:   Récupération la plus rapide</translation>
    </message>
    <message>
        <source>01-Fast Block:Stormshield/Holy Defender</source>
        <translation>01-Fast Block:Stormshield/Holy Defender</translation>
    </message>
    <message>
        <source>02 Thunder:   Lightning Arrows</source>
        <translation>02 Thunder:   Flèches de foudre</translation>
    </message>
    <message>
        <source>04-Thorns:    Attacker takes 1-3 damage</source>
        <translation>04-Thorns:    L&apos;attaquant subit 1-3 dégâts</translation>
    </message>
    <message>
        <source>08 Corruption:User LOSES *ALL* mana</source>
        <translation>08 Corruption:Le porteur PERD *TOUT* le mana</translation>
    </message>
    <message>
        <source>10-Thieves:   Absorbs half trap damage</source>
        <translation>10-Thieves:   Absorbe la moitié des pièges</translation>
    </message>
    <message>
        <source>20 ???</source>
        <translation>20 ???</translation>
    </message>
    <message>
        <source>40 +200% Damage to Demons</source>
        <translation>40 +200 % de dégâts aux démons</translation>
    </message>
    <message>
        <source>80 Resist NONE (All go to 0% !!)</source>
        <translation>80 Résistance AUCUNE (toutes à 0 % !!)</translation>
    </message>
    <message>
        <source>00000001 Danger! From this point-----</source>
        <translation>00000001 Danger ! À partir d&apos;ici-----</translation>
    </message>
    <message>
        <source>00000002 AN ERROR HERE CRASH GAME</source>
        <translation>00000002 UNE ERREUR ICI PLANTE LE JEU</translation>
    </message>
    <message>
        <source>00000004 01=Sword 02=Axe 04=Mace</source>
        <translation>00000004 01=Épée 02=Hache 04=Masse</translation>
    </message>
    <message>
        <source>00000008 01+02=Bow (Arrow launcher)</source>
        <translation>00000008 01+02=Arc (lance-flèches)</translation>
    </message>
    <message>
        <source>00000010 02+08=Staff</source>
        <translation>00000010 02+08=Bâton</translation>
    </message>
    <message>
        <source>00000020 01+04=Shield</source>
        <translation>00000020 01+04=Bouclier</translation>
    </message>
    <message>
        <source>00000040 01+04+08=Amulet</source>
        <translation>00000040 01+04+08=Amulette</translation>
    </message>
    <message>
        <source>00000080 -----End of Dangerous Items</source>
        <translation>00000080 -----Fin des objets dangereux</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>reading pictures…</source>
        <translation>lecture des images…</translation>
    </message>
</context>
<context>
    <name>SourceProblem</name>
    <message>
        <source>%1 in %2 %3</source>
        <translation>%1 dans %2 %3</translation>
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
        <translation>%1 : vide</translation>
    </message>
    <message>
        <source>%1  (inventory %2)</source>
        <translation>%1  (inventaire %2)</translation>
    </message>
    <message>
        <source>Inventory %1: empty</source>
        <translation>Inventaire %1 : vide</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Vue du personnage</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Ceinture</translation>
    </message>
</context>
<context>
    <name>qm::ComboItemDialog</name>
    <message>
        <source>Make Combo Item</source>
        <translation>Créer un objet combiné</translation>
    </message>
    <message>
        <source>** Means that the new item has the graphic of the Result. In the other case, the new item has the graphic of the Original item.</source>
        <translation>** signifie que le nouvel objet a l&apos;image du résultat. Sinon, le nouvel objet a l&apos;image de l&apos;objet d&apos;origine.</translation>
    </message>
    <message>
        <source>The &amp;Original Unique item is...</source>
        <translation>L&apos;objet unique d&apos;&amp;origine est...</translation>
    </message>
    <message>
        <source>And the &amp;Resulting Items works as...</source>
        <translation>Et l&apos;objet &amp;résultant fonctionne comme...</translation>
    </message>
    <message>
        <source>HEY! And what is the Original Unique Item, eh?</source>
        <translation>HÉ ! Et quel est l&apos;objet unique d&apos;origine, hein ?</translation>
    </message>
</context>
<context>
    <name>qm::EarDialog</name>
    <message>
        <source>Player Ear With STEEL EarRing</source>
        <translation>Oreille de joueur avec boucle d&apos;ACIER</translation>
    </message>
    <message>
        <source>Player Ear Without EarRing</source>
        <translation>Oreille de joueur sans boucle</translation>
    </message>
    <message>
        <source>Player Ear With GOLD EarRing</source>
        <translation>Oreille de joueur avec boucle d&apos;OR</translation>
    </message>
    <message>
        <source>HELLRAISER Gold Orb</source>
        <translation>Orbe d&apos;or HELLRAISER</translation>
    </message>
    <message>
        <source>Make Ear</source>
        <translation>Créer une oreille</translation>
    </message>
    <message>
        <source>Graphic for the Ear</source>
        <translation>Image de l&apos;oreille</translation>
    </message>
    <message>
        <source>&amp;Name of ear&apos;s Player</source>
        <translation>&amp;Nom du joueur de l&apos;oreille</translation>
    </message>
    <message>
        <source>Player Ear LEVEL</source>
        <translation>NIVEAU de l&apos;oreille du joueur</translation>
    </message>
</context>
<context>
    <name>qm::FindingsLine</name>
    <message>
        <source>All findings...</source>
        <translation>Tous les constats...</translation>
    </message>
    <message>
        <source>Every finding of the check; choose one to go to its field</source>
        <translation>Chaque constat de la vérification ; choisissez-en un pour aller à son champ</translation>
    </message>
</context>
<context>
    <name>qm::FindingsPresenter</name>
    <message numerus="yes">
        <source>%n findings — %1</source>
        <translation>
            <numerusform>%n constat — %1</numerusform>
            <numerusform>%n constats — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by the game from its seed.</source>
        <translation>Fait par le jeu à partir de sa graine.</translation>
    </message>
</context>
<context>
    <name>qm::GameItemDialog</name>
    <message>
        <source>All items</source>
        <translation>Tous les objets</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Épées</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Haches</translation>
    </message>
    <message>
        <source>Maces and clubs</source>
        <translation>Masses et gourdins</translation>
    </message>
    <message>
        <source>Bows</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Bâtons</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Boucliers</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Casques</translation>
    </message>
    <message>
        <source>Body armour</source>
        <translation>Armures de corps</translation>
    </message>
    <message>
        <source>Rings and amulets</source>
        <translation>Anneaux et amulettes</translation>
    </message>
    <message>
        <source>Potions and elixirs</source>
        <translation>Potions et élixirs</translation>
    </message>
    <message>
        <source>Scrolls and books</source>
        <translation>Parchemins et livres</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1  (%2, level %3)</source>
        <translation>%1  (%2, niveau %3)</translation>
    </message>
    <message>
        <source>New Item from the Game&apos;s Tables</source>
        <translation>Nouvel objet d&apos;après les tables du jeu</translation>
    </message>
    <message>
        <source>The item made replaces what %1 holds.</source>
        <translation>L&apos;objet créé remplace ce que contient %1.</translation>
    </message>
    <message>
        <source>&amp;Identified</source>
        <translation>&amp;Identifié</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>&amp;Base item:</source>
        <translation>Objet de &amp;base :</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualité :</translation>
    </message>
    <message>
        <source>&amp;Spell:</source>
        <translation>&amp;Sort :</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>&amp;Préfixe :</translation>
    </message>
    <message>
        <source>Su&amp;ffix:</source>
        <translation>Su&amp;ffixe :</translation>
    </message>
    <message>
        <source>&amp;Unique item:</source>
        <translation>Objet &amp;unique :</translation>
    </message>
    <message>
        <source>Item &amp;level:</source>
        <translation>Ni&amp;veau de l&apos;objet :</translation>
    </message>
    <message>
        <source>Values the game draws</source>
        <translation>Valeurs que le jeu tire</translation>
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
        <translation>&amp;Aléatoire</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Créer !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The item:</source>
        <translation>L&apos;objet :</translation>
    </message>
    <message>
        <source>%1  (class %2, level %3)</source>
        <translation>%1  (classe %2, niveau %3)</translation>
    </message>
    <message>
        <source>%1  (level %2)</source>
        <translation>%1  (niveau %2)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>The check finds nothing: the game could make this item.</source>
        <translation>La vérification ne trouve rien : le jeu pourrait créer cet objet.</translation>
    </message>
    <message>
        <source>A monster&apos;s drop</source>
        <translation>Butin d&apos;un monstre</translation>
    </message>
    <message>
        <source>A unique monster&apos;s drop</source>
        <translation>Butin d&apos;un monstre unique</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>Objets de choix de Griswold</translation>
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
        <translation>À partir d&apos;une graine</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijoueur</translation>
    </message>
    <message>
        <source>0..4294967295</source>
        <translation>0..4294967295</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Gra&amp;ine :</translation>
    </message>
    <message>
        <source>Searching the seeds...</source>
        <translation>Recherche parmi les graines...</translation>
    </message>
    <message>
        <source>Type a seed, or let Find a Seed search for one that makes these choices.</source>
        <translation>Tapez une graine, ou laissez « Chercher une graine » en trouver une qui fait ces choix.</translation>
    </message>
    <message>
        <source>The game makes no item of this seed here.</source>
        <translation>Le jeu ne fait aucun objet de cette graine ici.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, with the choices above.</source>
        <translation>Fait par le jeu à partir de sa graine, avec les choix ci-dessus.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, but not with the choices above.</source>
        <translation>Fait par le jeu à partir de sa graine, mais pas avec les choix ci-dessus.</translation>
    </message>
    <message>
        <source>From &amp;a Seed: the item the game itself makes</source>
        <translation>À p&amp;artir d&apos;une graine : l&apos;objet que fait le jeu lui-même</translation>
    </message>
    <message>
        <source>Fin&amp;d a Seed</source>
        <translation>&amp;Chercher une graine</translation>
    </message>
    <message>
        <source>Made b&amp;y:</source>
        <translation>&amp;Fait par :</translation>
    </message>
    <message>
        <source>Searching the seeds; tried: %1...</source>
        <translation>Recherche parmi les graines ; essayées : %1...</translation>
    </message>
    <message>
        <source>Seed %1 found; seeds tried: %2.</source>
        <translation>Graine %1 trouvée ; graines essayées : %2.</translation>
    </message>
</context>
<context>
    <name>qm::GoldDialog</name>
    <message>
        <source>Make Gold</source>
        <translation>Créer de l&apos;or</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Quantité</translation>
    </message>
</context>
<context>
    <name>qm::HelpInfoWindow</name>
    <message>
        <source>That&apos;s the only Help I have for You :-)</source>
        <translation>C&apos;est la seule aide que j&apos;ai pour vous :-)</translation>
    </message>
</context>
<context>
    <name>qm::HexInfoWindow</name>
    <message>
        <source>Hex Info for all!!!  :-)</source>
        <translation>Infos hexa pour tous !!!  :-)</translation>
    </message>
</context>
<context>
    <name>qm::ItemCompareDialog</name>
    <message>
        <source>Compare Items</source>
        <translation>Comparer des objets</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Only &amp;differences (the items are the same)</source>
        <translation>Seulement les &amp;différences (les objets sont identiques)</translation>
    </message>
    <message numerus="yes">
        <source>Only &amp;differences (%1 of %n fields)</source>
        <translation>
            <numerusform>Seulement les &amp;différences (%1 sur %n champ)</numerusform>
            <numerusform>Seulement les &amp;différences (%1 sur %n champs)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::ItemLibraryPanel</name>
    <message>
        <source>clean</source>
        <translation>propre</translation>
    </message>
    <message>
        <source>item file</source>
        <translation>fichier d&apos;objet</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérif.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>Choose the folder of character and item files the library lists</source>
        <translation>Choisir le dossier de fichiers de personnages et d&apos;objets que la bibliothèque liste</translation>
    </message>
    <message>
        <source>Filter: unique, helm, &quot;of haste&quot;, error, a file name</source>
        <translation>Filtre : unique, casque, &quot;of haste&quot;, erreur, fichier</translation>
    </message>
    <message>
        <source>Every word must be found in an item&apos;s names, base, affixes, unique, quality, kind, slot, findings or file name; &quot;two words&quot; in quotes as one</source>
        <translation>Chaque mot doit se trouver dans les noms, la base, les affixes, l&apos;unique, la qualité, le type, l&apos;emplacement, les constats ou le nom de fichier d&apos;un objet ; &quot;deux mots&quot; entre guillemets comptent pour un</translation>
    </message>
    <message>
        <source>&amp;Group by file</source>
        <translation>&amp;Grouper par fichier</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Co&amp;mparer</translation>
    </message>
    <message>
        <source>Select two items to see them side by side, field by field</source>
        <translation>Sélectionnez deux objets pour les voir côte à côte, champ par champ</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 of %n files</source>
        <translation>
            <numerusform>Lecture de %1 sur %n fichier</numerusform>
            <numerusform>Lecture de %1 sur %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1, files: %2</source>
        <translation>Objets : %1, fichiers : %2</translation>
    </message>
    <message>
        <source>Items: %1, files: %2, not read: %3</source>
        <translation>Objets : %1, fichiers : %2, non lus : %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3</source>
        <translation>Objets affichés : %1 sur %2, fichiers : %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3, not read: %4</source>
        <translation>Objets affichés : %1 sur %2, fichiers : %3, non lus : %4</translation>
    </message>
    <message>
        <source>An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).</source>
        <translation>Un fichier d&apos;objet : glissez-le sur un emplacement, ou copiez-le (Ctrl+C) et collez-le sur un (Ctrl+V).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, page %2</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>multijoueur</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>The game&apos;s saves: %1</source>
        <translation>Les sauvegardes du jeu : %1</translation>
    </message>
</context>
<context>
    <name>qm::ItemPanel</name>
    <message>
        <source>Identified</source>
        <translation>Identifié</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Utilisable</translation>
    </message>
    <message>
        <source>Item Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>Maximize Weapon</source>
        <translation>Maximiser l&apos;arme</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Prefix Code</source>
        <translation>Code préfixe</translation>
    </message>
    <message>
        <source>Sufix Code</source>
        <translation>Code suffixe</translation>
    </message>
    <message>
        <source>Graphic-&gt;</source>
        <translation>Image-&gt;</translation>
    </message>
    <message>
        <source>Unique Item Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Code d&apos;objet unique INCONNU.<byte value="xd"/>À vos risques et périls.</translation>
    </message>
    <message>
        <source>Transfer Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Code de transfert INCONNU.<byte value="xd"/>À vos risques et périls.</translation>
    </message>
    <message>
        <source>Combo</source>
        <translation>Combiné</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Indestructible</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>(unusable)</source>
        <translation>(inutilisable)</translation>
    </message>
</context>
<context>
    <name>qm::LevelDialog</name>
    <message>
        <source>Make It !</source>
        <translation>Créer !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>qm::LevelUpDialog</name>
    <message>
        <source>Level Up</source>
        <translation>Gain de niveau</translation>
    </message>
    <message>
        <source>When used, this Amulet changes the Level of the character to...</source>
        <translation>Une fois utilisée, cette amulette change le niveau du personnage en...</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Make Quillmarrow Item on %1</source>
        <translation>Créer un objet Quillmarrow sur %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Make Standard Coded Item on %1</source>
        <translation>Créer un objet codé standard sur %1</translation>
    </message>
    <message>
        <source>Make Level Up Amulet on %1</source>
        <translation>Créer une amulette de gain de niveau sur %1</translation>
    </message>
    <message>
        <source>Make Spell Boost Amulet on %1</source>
        <translation>Créer une amulette d&apos;amélioration des sorts sur %1</translation>
    </message>
    <message>
        <source>Character Files (*.CHA)</source>
        <translation>Fichiers de personnage (*.CHA)</translation>
    </message>
    <message>
        <source>The backup is kept as %1</source>
        <translation>La sauvegarde est gardée sous %1</translation>
    </message>
    <message>
        <source>From its next start the editor speaks the system&apos;s language.</source>
        <translation>Au prochain démarrage, l&apos;éditeur parlera la langue du système.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>Au prochain démarrage, l&apos;éditeur parlera %1.</translation>
    </message>
    <message>
        <source>There is no backup of this file:<byte value="xd"/>%1</source>
        <translation>Il n&apos;y a pas de sauvegarde de ce fichier :<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>Restored from %1: save to keep it.</source>
        <translation>Restauré depuis %1 : enregistrez pour le garder.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>Another program changed this file after it was loaded.<byte value="xd"/>Reload it (your changes are lost), or overwrite it with your version?</source>
        <translation>Un autre programme a modifié ce fichier après son chargement.<byte value="xd"/>Le recharger (vos modifications sont perdues) ou l&apos;écraser avec votre version ?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program; saving creates it again.</source>
        <translation>%1 a été supprimé ou renommé par un autre programme ; l&apos;enregistrer le recrée.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and is loaded again.</source>
        <translation>%1 a été modifié par un autre programme et est rechargé.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The character has changes that are not saved.<byte value="xd"/>Do you want to save them first?</source>
        <translation>Le personnage a des modifications non enregistrées.<byte value="xd"/>Voulez-vous d&apos;abord les enregistrer ?</translation>
    </message>
    <message>
        <source>Drop one file at a time: a character file (.CHA) or an item file.</source>
        <translation>Déposez un fichier à la fois : un fichier de personnage (.CHA) ou un fichier d&apos;objet.</translation>
    </message>
    <message>
        <source>A folder cannot be opened: drop a character file (.CHA) or an item file.</source>
        <translation>Un dossier ne peut pas être ouvert : déposez un fichier de personnage (.CHA) ou un fichier d&apos;objet.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>¿ Do you want to CANCEL all the changes made?<byte value="xd"/>(Remember: ALT-X exits saving the changes)</source>
        <translation>¿ Voulez-vous ANNULER toutes les modifications faites ?<byte value="xd"/>(Rappel : ALT-X quitte en enregistrant les modifications)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Version %2</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Version %2</translation>
    </message>
    <message>
        <source>Load Item into %1</source>
        <translation>Charger un objet dans %1</translation>
    </message>
    <message>
        <source>Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.</source>
        <translation>%1 copié : Coller sur cet objet (Ctrl+V) le met dans un emplacement.</translation>
    </message>
    <message>
        <source>Paste Over %1</source>
        <translation>Coller sur %1</translation>
    </message>
    <message>
        <source>Replicate+Inc on Inventory</source>
        <translation>Répliquer+Inc dans l&apos;inventaire</translation>
    </message>
    <message>
        <source>Replicate+Inc on Belt</source>
        <translation>Répliquer+Inc dans la ceinture</translation>
    </message>
    <message>
        <source>Replicate on Inventory</source>
        <translation>Répliquer dans l&apos;inventaire</translation>
    </message>
    <message>
        <source>Replicate on Belt</source>
        <translation>Répliquer dans la ceinture</translation>
    </message>
    <message>
        <source>Item Library</source>
        <translation>Bibliothèque d&apos;objets</translation>
    </message>
    <message>
        <source>Folder of the item library (character and item files)</source>
        <translation>Dossier de la bibliothèque d&apos;objets (fichiers de personnages et d&apos;objets)</translation>
    </message>
    <message>
        <source>Copy Into %1</source>
        <translation>Copier dans %1</translation>
    </message>
    <message>
        <source>Copied into %1 of this character: save to keep it.</source>
        <translation>Copié dans %1 de ce personnage : enregistrez pour le garder.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Nothing was saved.</source>
        <translation>%1<byte value="xd"/>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Copied into %1 of %2.</source>
        <translation>Copié dans %1 de %2.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Make Combo Item on %1</source>
        <translation>Créer un objet combiné sur %1</translation>
    </message>
    <message>
        <source>Make Ear on %1</source>
        <translation>Créer une oreille sur %1</translation>
    </message>
    <message>
        <source>Make Gold on %1</source>
        <translation>Créer de l&apos;or sur %1</translation>
    </message>
    <message>
        <source>New Item on %1</source>
        <translation>Nouvel objet sur %1</translation>
    </message>
    <message>
        <source>Maximize Item on %1</source>
        <translation>Maximiser l&apos;objet sur %1</translation>
    </message>
    <message>
        <source>Maximize Weapon on %1</source>
        <translation>Maximiser l&apos;arme sur %1</translation>
    </message>
    <message>
        <source>Fill Belt with %1</source>
        <translation>Remplir la ceinture de %1</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Vue du personnage</translation>
    </message>
    <message>
        <source>Folder of the game&apos;s data (DIABDAT.MPQ)</source>
        <translation>Dossier des données du jeu (DIABDAT.MPQ)</translation>
    </message>
    <message>
        <source>%1 holds no DIABDAT.MPQ.</source>
        <translation>%1 ne contient pas de DIABDAT.MPQ.</translation>
    </message>
    <message>
        <source>Game Data Folder</source>
        <translation>Dossier des données du jeu</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>The editor cannot take item pictures from it. Use this folder all the same?</source>
        <translation>%1<byte value="xd"/>L&apos;éditeur ne peut pas en tirer d&apos;images d&apos;objets. Utiliser ce dossier quand même ?</translation>
    </message>
    <message>
        <source>Item Files (*.ITM)</source>
        <translation>Fichiers d&apos;objet (*.ITM)</translation>
    </message>
    <message>
        <source>Dump Item Files (*.DIE)</source>
        <translation>Fichiers de vidage d&apos;objet (*.DIE)</translation>
    </message>
    <message>
        <source>Oskelin Item Dump Files (*.MIF)</source>
        <translation>Fichiers de vidage d&apos;objet Oskelin (*.MIF)</translation>
    </message>
    <message>
        <source>Dump Item Data (*.DID)</source>
        <translation>Données de vidage d&apos;objet (*.DID)</translation>
    </message>
    <message>
        <source>Multiplayer stash</source>
        <translation>Réserve multijoueur</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Put it into the multiplayer stash all the same?</source>
        <translation>%1<byte value="xd"/>Le mettre quand même dans la réserve multijoueur ?</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>multijoueur</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>Copied into the %1 stash of %2, page %3. The game must not be running while its stash is written.</source>
        <translation>Copié dans la réserve %1 de %2, page %3. Le jeu ne doit pas tourner pendant que sa réserve est écrite.</translation>
    </message>
    <message>
        <source>Added to the gold of the %1 stash of %2. The game must not be running while its stash is written.</source>
        <translation>Ajouté à l&apos;or de la réserve %1 de %2. Le jeu ne doit pas tourner pendant que sa réserve est écrite.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
    <message>
        <source>%1 is a save of the game, shown read-only: Save writes it as a character file.</source>
        <translation>%1 est une sauvegarde du jeu, affichée en lecture seule : Enregistrer l&apos;écrit comme fichier de personnage.</translation>
    </message>
    <message>
        <source>Take Out of the Stash Into %1</source>
        <translation>Sortir de la réserve vers %1</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2: save the character to keep it. The game must not be running while its stash is written.</source>
        <translation>Sorti de %1 vers %2 : enregistrez le personnage pour le garder. Le jeu ne doit pas tourner pendant que sa réserve est écrite.</translation>
    </message>
    <message>
        <source>It was left as it was: the item is now in both files.</source>
        <translation>Il est resté tel quel : l&apos;objet est maintenant dans les deux fichiers.</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2 of %3. The game must not be running while its stash is written.</source>
        <translation>Sorti de %1 vers %2 de %3. Le jeu ne doit pas tourner pendant que sa réserve est écrite.</translation>
    </message>
    <message>
        <source>A save of the game is shown read-only. Save it as a character file (Save, Alt+S) to change it.</source>
        <translation>Une sauvegarde du jeu est affichée en lecture seule. Enregistrez-la comme fichier de personnage (Enregistrer, Alt+S) pour la modifier.</translation>
    </message>
</context>
<context>
    <name>qm::PictureBox</name>
    <message>
        <source>You Need PXBMP.DLL for graphics</source>
        <translation>Il vous faut PXBMP.DLL pour les images</translation>
    </message>
    <message>
        <source>No item pictures: choose the game&apos;s folder with View, Game Data Folder...</source>
        <translation>Pas d&apos;images d&apos;objets : choisissez le dossier du jeu avec Affichage, Dossier des données du jeu...</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Graphic for:<byte value="xd"/>%1<byte value="xd"/>Not Available</source>
        <translation>Image de :<byte value="xd"/>%1<byte value="xd"/>Non disponible</translation>
    </message>
</context>
<context>
    <name>qm::SaveFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Le chemin n&apos;existe pas.
Vérifiez le chemin et réessayez.</translation>
    </message>
</context>
<context>
    <name>qm::SpellBoostDialog</name>
    <message>
        <source>Spell Boost</source>
        <translation>Amélioration des sorts</translation>
    </message>
    <message>
        <source>When used, this Amulet boosts the level of all the Spells of the character to...</source>
        <translation>Une fois utilisée, cette amulette élève le niveau de tous les sorts du personnage à...</translation>
    </message>
</context>
<context>
    <name>qm::StandardCodedItemDialog</name>
    <message>
        <source>URANIUM (+75% Resist All)</source>
        <translation>URANIUM (+75 % à toutes les résistances)</translation>
    </message>
    <message>
        <source>BLACK (Infravision and others...)</source>
        <translation>BLACK (infravision et autres...)</translation>
    </message>
    <message>
        <source>ELF (+200% To Hit)</source>
        <translation>ELF (+200 % pour toucher)</translation>
    </message>
    <message>
        <source>ELVES (+500% To Hit)</source>
        <translation>ELVES (+500 % pour toucher)</translation>
    </message>
    <message>
        <source>ROBIN HOOD (+1000% To Hit)</source>
        <translation>ROBIN HOOD (+1000 % pour toucher)</translation>
    </message>
    <message>
        <source>INFALIBLE (+10.000% To Hit)</source>
        <translation>INFALIBLE (+10.000 % pour toucher)</translation>
    </message>
    <message>
        <source>SHAMAN&apos;S (+50 To Magic)</source>
        <translation>SHAMAN&apos;S (+50 en magie)</translation>
    </message>
    <message>
        <source>MYSTIC (+100 To Magic)</source>
        <translation>MYSTIC (+100 en magie)</translation>
    </message>
    <message>
        <source>GANDALF&apos;S (+250 To Magic)</source>
        <translation>GANDALF&apos;S (+250 en magie)</translation>
    </message>
    <message>
        <source>ALCHEMYST (+500 To Magic)</source>
        <translation>ALCHEMYST (+500 en magie)</translation>
    </message>
    <message>
        <source>BATTLE  (+100 DAMAGE)</source>
        <translation>BATTLE  (+100 DÉGÂTS)</translation>
    </message>
    <message>
        <source>WAR     (+200 DAMAGE)</source>
        <translation>WAR     (+200 DÉGÂTS)</translation>
    </message>
    <message>
        <source>DESTRUCTION (+500 DAMAGE)</source>
        <translation>DESTRUCTION (+500 DÉGÂTS)</translation>
    </message>
    <message>
        <source>ANIHILATION (+1000 DAMAGE)</source>
        <translation>ANIHILATION (+1000 DÉGÂTS)</translation>
    </message>
    <message>
        <source>UNIVERSE (+100 TO ALL)</source>
        <translation>UNIVERSE (+100 À TOUT)</translation>
    </message>
    <message>
        <source>COSMOS (+200 TO ALL)</source>
        <translation>COSMOS (+200 À TOUT)</translation>
    </message>
    <message>
        <source>INFINITUM (+400 TO ALL)</source>
        <translation>INFINITUM (+400 À TOUT)</translation>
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
        <translation>WISDOM (+5 AU NIVEAU DE SORT)</translation>
    </message>
    <message>
        <source>INSPIRATION (+10 TO SPELL LEVEL)</source>
        <translation>INSPIRATION (+10 AU NIVEAU DE SORT)</translation>
    </message>
    <message>
        <source>KNOWLEDGE (+15 TO SPELL LEVEL)</source>
        <translation>KNOWLEDGE (+15 AU NIVEAU DE SORT)</translation>
    </message>
    <message>
        <source>VISIONERY (+25 TO SPELL LEVEL)</source>
        <translation>VISIONERY (+25 AU NIVEAU DE SORT)</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulette</translation>
    </message>
    <message>
        <source>Vorn-Items &quot;Standard&quot;</source>
        <translation>Vorn-Items « Standard »</translation>
    </message>
    <message>
        <source>The &amp;Primary property is...</source>
        <translation>La propriété &amp;primaire est...</translation>
    </message>
    <message>
        <source>The &amp;Format is...</source>
        <translation>Le &amp;format est...</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Créer !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>And the &amp;Secondary is...</source>
        <translation>Et la &amp;secondaire est...</translation>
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
        <translation>Que sont les Vorn-Items ?</translation>
    </message>
</context>
</TS>
