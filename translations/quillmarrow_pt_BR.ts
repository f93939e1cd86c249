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
        <translation>EXPLICAÇÃO DO QUE É E DE COMO FUNCIONA
--------------------------------------
(Se você só quer começar, pule para “Como usar” mais abaixo e volte depois.)

Todo item que você muda com um editor volta a ficar como o jogo espera assim que uma
partida termina, ou assim que o item passa para outro jogador. Então nenhum item mudado
dura muito: o jogo o reconstrói a partir da sua semente e dos seus códigos.

Há uma exceção. Os únicos itens que podem levar informações próprias são as orelhas.
Uma orelha guarda o nome do jogador de quem veio:
um nome de 16 caracteres, mais um nível de jogador (0 a 63).
Nada mais dela é guardado.

Os Vorn-Items são orelhas que guardam informações codificadas nesse nome de jogador.
Quando uma partida termina, ou quando alguém a entrega, ela volta a ser uma orelha comum,
mas o código no seu nome fica. O programa companheiro lê o código e transforma a orelha de
novo no item verdadeiro dentro do jogo.


COMO USAR
---------
1. Você precisa do trainer. Tudo o que segue funciona por meio dele.
2. Ligue o programa companheiro como complemento do trainer (um Shift-clique em um botão
   de complemento deixa você escolher o programa dele).
3. Ligue também este editor como complemento do trainer e crie os seus Vorn-Items pelo
   menu Vorn-Items. Salve o personagem.
4. Ao começar uma partida, aperte o botão de complemento do companheiro. Ele mostra um
   menu de três botões; “Intro” (ou identificar) transforma os itens ocultos nos itens
   verdadeiros.
5. Itens que fazem algo (tornar indestrutíveis todas as armas do personagem, elevar o
   nível dos feitiços...) funcionam assim: use o anel ou o amuleto, inicie de novo o
   programa companheiro e aperte o botão dele para aplicar itens usados.

Lembre-se: para qualquer um que receba um, um Vorn-Item parece uma orelha comum. Sem o
programa companheiro ninguém pode ver nem usar o que ele leva.

E, É CLARO: É SÓ UM JOGO!!!!

Boa sorte e seja feliz!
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
        <translation>(As imagens de itens precisam da biblioteca de imagens Pxbmp.dll, copiada na pasta deste
editor. Ela vem no pacote do programa companheiro.)
(Sem imagens de itens: escolha a pasta do jogo em Exibir, Pasta dos dados do jogo... O
editor então as lê do próprio arquivo do jogo, DIABDAT.MPQ.)
(NOTA: É chato, mas talvez você deva ler tudo :-)

Que diabos é isto?
------------------
Um editor de itens. Você o usa como complemento do trainer: o trainer salva o personagem
em um arquivo, este editor muda os itens dele e o trainer carrega o personagem de novo.

Sim, mas o que posso fazer com ele?
-----------------------------------
Dois tipos de itens:
   *Permanentes
   *Não permanentes

Itens NÃO permanentes
---------------------
São os mais poderosos, e você os perde quando a partida termina ou quando os dá a outro
jogador. Salve o personagem antes de terminar a partida e carregue-o de novo logo depois
de entrar na próxima. Você pode guardar itens em arquivos de item próprios (Arquivo,
Salvar item) e enviá-los a outros jogadores.

Itens permanentes
-----------------
Eles sobrevivem ao fim de uma partida e podem ser dados a outros jogadores. Saia da
partida e entre de novo para vê-los como o jogo os vê. Os tipos:
   - itens comuns;
   - itens mágicos: experimente “Maximizar item” neles;
   - itens combinados: itens únicos transformados em outro tipo de item com o criador de
     combinações (Permanentes, Criar item combinado). Os marcados com “**” tomam a forma
     do novo tipo, os outros mantêm a aparência do item único;
   - orelhas: feitas com o criador de orelhas (Permanentes, Criar orelha).

Durabilidade
------------
Serve para tornar um item indestrutível. É sempre permanente (0-255).

Cargas
------
De qualquer cajado. É permanente (0-255, valores maiores não são permanentes).

Maximizar item
--------------
Alguns itens mágicos podem mudar de classe dentro de uma classe geral: arcos; cajados;
escudos; elmos e armaduras; espadas, maças e machados. Funciona quando o primeiro código
de controle é 0 ou ímpar. Só uma partida nova mostra se deu certo.

Travar e estragar o seu personagem, e como se recuperar
-------------------------------------------------------
Faça experiências com um personagem que você possa jogar fora. Itens feitos sem a janela
de combinação podem travar o jogo. Se a lista de personagens for danificada, apague o
arquivo de personagem oculto mais recente do jogo na pasta do Windows e o jogo reconstrói
a lista. Guarde cópias dos seus personagens.

Ajude-me
--------
Se você sabe o que fazem as entradas marcadas com “????”, conte aos desenvolvedores do
Quillmarrow.

Por que escrevo tão mal?
------------------------
O inglês não é a primeira língua de todos os que trabalharam nisto. Desculpe por isso.

Quem, eu?
---------
Os desenvolvedores do Quillmarrow: pessoas que gostam do jogo, dos seus itens e de
desmontar coisas para ver como funcionam.

Distribuição
------------
O Quillmarrow é software livre sob a licença MIT: você pode usá-lo, copiá-lo, mudá-lo e
repassá-lo, também por dinheiro, desde que o texto da licença vá junto. Ele não tem
garantia de nenhum tipo. Veja o arquivo LICENSE.

Aviso
Este programa muda os arquivos de personagem que você salva com ele. Você o usa por sua
conta e risco.

Últimas palavras
----------------
   :-)
   ;-)
   :-)
   ;-)
Boa sorte e seja feliz!
;-)
</translation>
    </message>
    <message>
        <source>Below is the declaration of the item record as the character file keeps it.
It may help those who want to make something with it: an editor, a viewer,
a list of their items.
Numbers are little-endian and the record is packed.
Thanks to everybody who published what they found out about the game&apos;s files.</source>
        <translation>Abaixo está a declaração do registro de item como o arquivo de personagem o guarda.
Ela pode ajudar quem quer fazer algo com ele: um editor, um visualizador,
uma lista dos seus itens.
Os números são little-endian e o registro é compactado.
Obrigado a todos que publicaram o que descobriram sobre os arquivos do jogo.</translation>
    </message>
    <message>
        <source>Quillmarrow Full Item Editor: the item editor for the trainer&apos;s character files.<byte value="xd"/><byte value="xd"/>Build 5, by the Quillmarrow developers, under the MIT licence.<byte value="xd"/><byte value="xd"/>Use at your own risk.<byte value="xd"/><byte value="xd"/>With this editor you can make any item that can be done<byte value="xd"/><byte value="xd"/>If you have good info about the Items,<byte value="xd"/>please share it with the Quillmarrow developers.</source>
        <translation>Quillmarrow Full Item Editor: o editor de itens para os arquivos de personagem do trainer.<byte value="xd"/><byte value="xd"/>Build 5, dos desenvolvedores do Quillmarrow, sob a licença MIT.<byte value="xd"/><byte value="xd"/>Use por sua conta e risco.<byte value="xd"/><byte value="xd"/>Com este editor você pode fazer qualquer item que possa ser feito<byte value="xd"/><byte value="xd"/>Se você tem boas informações sobre os itens,<byte value="xd"/>compartilhe-as com os desenvolvedores do Quillmarrow.</translation>
    </message>
</context>
<context>
    <name>MakerDialogs</name>
    <message>
        <source>Make It !</source>
        <translation>Fazer!</translation>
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
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Load Item</source>
        <translation>Carregar item</translation>
    </message>
    <message>
        <source>Save Item</source>
        <translation>Salvar item</translation>
    </message>
    <message>
        <source>Save and e&amp;Xit</source>
        <translation>Salvar e sa&amp;ir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurar &amp;backup...</translation>
    </message>
    <message>
        <source>&amp;Copy This Item</source>
        <translation>&amp;Copiar este item</translation>
    </message>
    <message>
        <source>&amp;Paste Over This Item</source>
        <translation>Co&amp;lar sobre este item</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Especial</translation>
    </message>
    <message>
        <source>Replicate This Item On Belt</source>
        <translation>Replicar este item no cinto</translation>
    </message>
    <message>
        <source>Replicate This Item On Inventory</source>
        <translation>Replicar este item no inventário</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Belt (Only for me :-)</source>
        <translation>Replicar+Inc este item no cinto (só para mim :-)</translation>
    </message>
    <message>
        <source>Replicate+Inc This Item On Inventory (only for me :-)</source>
        <translation>Replicar+Inc este item no inventário (só para mim :-)</translation>
    </message>
    <message>
        <source>&amp;Make Quillmarrow Item</source>
        <translation>Criar item &amp;Quillmarrow</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Make &amp;Combo Item</source>
        <translation>Criar item &amp;combinado</translation>
    </message>
    <message>
        <source>Make &amp;Ear</source>
        <translation>Criar &amp;orelha</translation>
    </message>
    <message>
        <source>Make &amp;Gold</source>
        <translation>Criar o&amp;uro</translation>
    </message>
    <message>
        <source>&amp;Maximize Item</source>
        <translation>&amp;Maximizar item</translation>
    </message>
    <message>
        <source>&amp;Fill Belt With...</source>
        <translation>Encher o c&amp;into com...</translation>
    </message>
    <message>
        <source>&amp;New Item from the Game&apos;s Tables...</source>
        <translation>&amp;Novo item das tabelas do jogo...</translation>
    </message>
    <message>
        <source>&amp;Character View</source>
        <translation>Visão do &amp;personagem</translation>
    </message>
    <message>
        <source>Item &amp;Library</source>
        <translation>&amp;Biblioteca de itens</translation>
    </message>
    <message>
        <source>&amp;Game Data Folder...</source>
        <translation>Pasta dos &amp;dados do jogo...</translation>
    </message>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>Manter bac&amp;kups</translation>
    </message>
    <message>
        <source>La&amp;nguage (from the next start)</source>
        <translation>&amp;Idioma (a partir da próxima inicialização)</translation>
    </message>
    <message>
        <source>Vorn-Items info</source>
        <translation>Informações dos Vorn-Items</translation>
    </message>
    <message>
        <source>&amp;Help info</source>
        <translation>&amp;Informações de ajuda</translation>
    </message>
    <message>
        <source>Hex &amp;Info</source>
        <translation>Informações &amp;hex</translation>
    </message>
    <message>
        <source>&amp;About me :-)</source>
        <translation>&amp;Sobre mim :-)</translation>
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
        <translation>E&amp;lmo</translation>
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
        <translation>Anel es&amp;querdo</translation>
    </message>
    <message>
        <source>&amp;Right Ring</source>
        <translation>Anel &amp;direito</translation>
    </message>
    <message>
        <source>Belt &amp;1</source>
        <translation>Cinto &amp;1</translation>
    </message>
    <message>
        <source>Belt &amp;2</source>
        <translation>Cinto &amp;2</translation>
    </message>
    <message>
        <source>Belt &amp;3</source>
        <translation>Cinto &amp;3</translation>
    </message>
    <message>
        <source>Belt &amp;4</source>
        <translation>Cinto &amp;4</translation>
    </message>
    <message>
        <source>Belt &amp;5</source>
        <translation>Cinto &amp;5</translation>
    </message>
    <message>
        <source>Belt &amp;6</source>
        <translation>Cinto &amp;6</translation>
    </message>
    <message>
        <source>Belt &amp;7</source>
        <translation>Cinto &amp;7</translation>
    </message>
    <message>
        <source>Belt &amp;8</source>
        <translation>Cinto &amp;8</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>I&amp;tens</translation>
    </message>
    <message>
        <source>I&amp;nventory</source>
        <translation>&amp;Inventário</translation>
    </message>
    <message>
        <source>&amp;Belt</source>
        <translation>&amp;Cinto</translation>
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
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Strength Elixirs</source>
        <translation>Elixires de &amp;força</translation>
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
        <translation>Elixires de &amp;vitalidade</translation>
    </message>
    <message>
        <source>Full &amp;Rejuvenation Potions</source>
        <translation>Poções de &amp;rejuvenescimento total</translation>
    </message>
    <message>
        <source>Full &amp;Healing Potions</source>
        <translation>Poções de &amp;cura total</translation>
    </message>
    <message>
        <source>&amp;Full Mana Potions</source>
        <translation>Poções de ma&amp;na total</translation>
    </message>
    <message>
        <source>&amp;Gold (5000 coins)</source>
        <translation>&amp;Ouro (5000 moedas)</translation>
    </message>
    <message>
        <source>&amp;Standard Ring or Amulet</source>
        <translation>Anel ou amuleto &amp;padrão</translation>
    </message>
    <message>
        <source>Amulet of Char Booster (&amp;Level Up)</source>
        <translation>Amuleto de reforço do personagem (&amp;subir de nível)</translation>
    </message>
    <message>
        <source>Amulet of &amp;Transformation</source>
        <translation>Amuleto de &amp;transformação</translation>
    </message>
    <message>
        <source>to &amp;Warrior</source>
        <translation>em &amp;guerreiro</translation>
    </message>
    <message>
        <source>to &amp;Rogue</source>
        <translation>em &amp;ladina</translation>
    </message>
    <message>
        <source>to &amp;Sorcerer</source>
        <translation>em &amp;feiticeiro</translation>
    </message>
    <message>
        <source>Amulet of &amp;Maxed Base Stats</source>
        <translation>Amuleto de atributos básicos &amp;máximos</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Learning Spells</source>
        <translation>Amuleto de Adria de aprender feitiços</translation>
    </message>
    <message>
        <source>Pepin&apos;s Amulet Of...</source>
        <translation>Amuleto de Pepin de...</translation>
    </message>
    <message>
        <source>&amp;Life Improving</source>
        <translation>&amp;Melhoria de vida</translation>
    </message>
    <message>
        <source>&amp;Powerful Life Improving</source>
        <translation>Melhoria de vida &amp;poderosa</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life Improving</source>
        <translation>Melhoria de vida &amp;suprema</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet Of...</source>
        <translation>Amuleto de Adria de...</translation>
    </message>
    <message>
        <source>&amp;Mana Improving</source>
        <translation>&amp;Melhoria de mana</translation>
    </message>
    <message>
        <source>&amp;Powerful Mana Improving</source>
        <translation>Melhoria de mana &amp;poderosa</translation>
    </message>
    <message>
        <source>&amp;Ultimate Mana Improving</source>
        <translation>Melhoria de mana &amp;suprema</translation>
    </message>
    <message>
        <source>Horadrim&apos;s Amulet Of...</source>
        <translation>Amuleto dos Horadrim de...</translation>
    </message>
    <message>
        <source>&amp;Life+Mana Improving</source>
        <translation>&amp;Melhoria de vida+mana</translation>
    </message>
    <message>
        <source>&amp;Powerful Life+Mana Improving</source>
        <translation>Melhoria de vida+mana &amp;poderosa</translation>
    </message>
    <message>
        <source>&amp;Ultimate Life+Mana Improving</source>
        <translation>Melhoria de vida+mana &amp;suprema</translation>
    </message>
    <message>
        <source>Amulet of Spell on Weapon</source>
        <translation>Amuleto de feitiço na arma</translation>
    </message>
    <message>
        <source>Griswold&apos;s Amulet of Total Item Repair</source>
        <translation>Amuleto de Griswold de reparo total</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Total Staff Recharge</source>
        <translation>Amuleto de Adria de recarga total de cajado</translation>
    </message>
    <message>
        <source>Adria&apos;s Amulet of Staff Super-Charge</source>
        <translation>Amuleto de Adria de sobrecarga de cajado</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 %2: the game allows %3 (%4)</source>
        <translation>%1 %2: o jogo permite %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2: the game allows %3</source>
        <translation>%1 %2: o jogo permite %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>one of the game&apos;s items: 0..155 but not 35..47</source>
        <translation>um dos itens do jogo: 0..155, mas não 35..47</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <translation>no máximo %1 %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>no mínimo %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>no máximo %1</translation>
    </message>
    <message>
        <source>affixes of level %1..%2</source>
        <translation>afixos de nível %1..%2</translation>
    </message>
    <message>
        <source>%1 has level %2; an item of level %3 takes affixes from half its level (at most 25) up to its level</source>
        <translation>%1 tem nível %2; um item de nível %3 recebe afixos da metade do seu nível (no máximo 25) até o seu nível</translation>
    </message>
    <message>
        <source>%1 has level %2; Wirt&apos;s items of level %3 take affixes from their level (at most 25) up to twice it</source>
        <translation>%1 tem nível %2; os itens de Wirt de nível %3 recebem afixos do seu nível (no máximo 25) até o dobro</translation>
    </message>
    <message>
        <source>monsters drop items up to level 34 (unique monsters&apos; level and 4), shops sell less</source>
        <translation>monstros deixam cair itens até o nível 34 (nível dos monstros únicos mais 4), as lojas vendem menos</translation>
    </message>
    <message>
        <source>Wirt sells items of the character&apos;s level, which stops at 50</source>
        <translation>Wirt vende itens do nível do personagem, que para em 50</translation>
    </message>
    <message>
        <source>0 normal, 1 magic, 2 unique</source>
        <translation>0 normal, 1 mágico, 2 único</translation>
    </message>
    <message>
        <source>class code %1</source>
        <translation>código de classe %1</translation>
    </message>
    <message>
        <source>magic or unique</source>
        <translation>mágico ou único</translation>
    </message>
    <message>
        <source>spells the game puts on a %1</source>
        <translation>feitiços que o jogo põe em um %1</translation>
    </message>
    <message>
        <source>a spell</source>
        <translation>um feitiço</translation>
    </message>
    <message>
        <source>as a starting or quest item</source>
        <translation>como item inicial ou de missão</translation>
    </message>
    <message>
        <source>a value other than 0</source>
        <translation>um valor diferente de 0</translation>
    </message>
    <message>
        <source>items of level %1</source>
        <translation>itens de nível %1</translation>
    </message>
    <message>
        <source>an effect code of a prefix</source>
        <translation>um código de efeito de prefixo</translation>
    </message>
    <message>
        <source>an effect code of a suffix</source>
        <translation>um código de efeito de sufixo</translation>
    </message>
    <message>
        <source>a magic item carries a prefix or a suffix</source>
        <translation>um item mágico leva um prefixo ou um sufixo</translation>
    </message>
    <message>
        <source>affixes the game puts on a %1</source>
        <translation>afixos que o jogo põe em um %1</translation>
    </message>
    <message>
        <source>no evil suffix after a good prefix, and no good after an evil one</source>
        <translation>nenhum sufixo maligno após um prefixo bom, nem um bom após um maligno</translation>
    </message>
    <message>
        <source>class code %1 is an empty entry</source>
        <translation>o código de classe %1 é uma entrada vazia</translation>
    </message>
    <message>
        <source>the base item list ends at 155</source>
        <translation>a lista de itens básicos termina em 155</translation>
    </message>
    <message>
        <source>the game&apos;s item pictures</source>
        <translation>as imagens de itens do jogo</translation>
    </message>
    <message>
        <source>the game keeps this requirement in a signed byte</source>
        <translation>o jogo guarda este requisito em um byte com sinal</translation>
    </message>
    <message>
        <source>the game&apos;s spell list</source>
        <translation>a lista de feitiços do jogo</translation>
    </message>
    <message>
        <source>an ear is drawn by the player&apos;s class</source>
        <translation>uma orelha é desenhada pela classe do jogador</translation>
    </message>
    <message>
        <source>the game rebuilds the unique whose code the seed holds</source>
        <translation>o jogo reconstrói o único cujo código a semente guarda</translation>
    </message>
    <message>
        <source>0 marks starting equipment</source>
        <translation>0 marca o equipamento inicial</translation>
    </message>
    <message>
        <source>the unique list</source>
        <translation>a lista de únicos</translation>
    </message>
    <message>
        <source>unique %1 (code %2)</source>
        <translation>único %1 (código %2)</translation>
    </message>
    <message>
        <source>unique %1 has level %2</source>
        <translation>o único %1 tem nível %2</translation>
    </message>
    <message>
        <source>rings and amulets always carry powers</source>
        <translation>anéis e amuletos sempre levam poderes</translation>
    </message>
    <message>
        <source>no staff of %1 is ever made</source>
        <translation>nenhum cajado de %1 é feito</translation>
    </message>
    <message>
        <source>no book of %1 is ever made</source>
        <translation>nenhum livro de %1 é feito</translation>
    </message>
    <message>
        <source>every book teaches one</source>
        <translation>cada livro ensina um</translation>
    </message>
    <message>
        <source>base item %1 (class code %2)</source>
        <translation>item básico %1 (código de classe %2)</translation>
    </message>
    <message>
        <source>%1 drops from item level %2</source>
        <translation>%1 cai a partir do nível de item %2</translation>
    </message>
    <message>
        <source>spell %1 needs spell level %2, half the item level</source>
        <translation>o feitiço %1 precisa do nível de feitiço %2, metade do nível do item</translation>
    </message>
    <message>
        <source>prefix %1</source>
        <translation>prefixo %1</translation>
    </message>
    <message>
        <source>suffix of %1</source>
        <translation>sufixo “of %1”</translation>
    </message>
    <message>
        <source>spell %1</source>
        <translation>feitiço %1</translation>
    </message>
    <message>
        <source>a pile of gold holds at most %1</source>
        <translation>uma pilha de ouro guarda no máximo %1</translation>
    </message>
    <message>
        <source>gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500</source>
        <translation>o ouro é desenhado pela quantidade: 4 até 1000, 5 até 2499, 6 a partir de 2500</translation>
    </message>
    <message>
        <source>byte 332 holds the game&apos;s prefix effect</source>
        <translation>o byte 332 guarda o efeito de prefixo do jogo</translation>
    </message>
    <message>
        <source>byte 333 holds the game&apos;s suffix effect</source>
        <translation>o byte 333 guarda o efeito de sufixo do jogo</translation>
    </message>
    <message>
        <source>the affix tables</source>
        <translation>as tabelas de afixos</translation>
    </message>
    <message>
        <source>%1 appears on other kinds</source>
        <translation>%1 aparece em outros tipos</translation>
    </message>
    <message>
        <source>%1 has level %2</source>
        <translation>%1 tem nível %2</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34, so only Wirt sells it</source>
        <translation>%1 tem nível %2; monstros deixam cair itens até o nível 34, então só Wirt o vende</translation>
    </message>
    <message>
        <source>%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves</source>
        <translation>%1 tem nível %2; monstros deixam cair itens até o nível 34 e Wirt não vende cajados</translation>
    </message>
    <message>
        <source>prefix %1 and suffix of %2</source>
        <translation>prefixo %1 e sufixo “of %2”</translation>
    </message>
    <message>
        <source>%1 (item level %2)</source>
        <translation>%1 (nível de item %2)</translation>
    </message>
    <message>
        <source>%1 (item level %2 with %3)</source>
        <translation>%1 (nível de item %2 com %3)</translation>
    </message>
    <message>
        <source>the good-affixes bit</source>
        <translation>o bit de afixos bons</translation>
    </message>
    <message>
        <source>the unique-monster bit</source>
        <translation>o bit de monstros únicos</translation>
    </message>
    <message>
        <source>the monster-drop bit</source>
        <translation>o bit de espólio de monstros</translation>
    </message>
    <message>
        <source>the unique bit</source>
        <translation>o bit de únicos</translation>
    </message>
    <message>
        <source>Griswold&apos;s bit</source>
        <translation>o bit de Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium bit</source>
        <translation>o bit premium de Griswold</translation>
    </message>
    <message>
        <source>Wirt&apos;s bit</source>
        <translation>o bit de Wirt</translation>
    </message>
    <message>
        <source>Adria&apos;s bit</source>
        <translation>o bit de Adria</translation>
    </message>
    <message>
        <source>Pepin&apos;s bit</source>
        <translation>o bit de Pepin</translation>
    </message>
    <message>
        <source>the pre-generated bit</source>
        <translation>o bit de itens pré-gerados</translation>
    </message>
    <message>
        <source>an item wears down from its maximum durability</source>
        <translation>um item se desgasta a partir da sua durabilidade máxima</translation>
    </message>
    <message>
        <source>a hit&apos;s damage is drawn from the minimum up to the maximum</source>
        <translation>o dano de um golpe é sorteado do mínimo ao máximo</translation>
    </message>
    <message>
        <source>a staff&apos;s charges are used up from its maximum</source>
        <translation>as cargas de um cajado são gastas a partir do seu máximo</translation>
    </message>
    <message>
        <source>Format holds the item&apos;s quality</source>
        <translation>Format guarda a qualidade do item</translation>
    </message>
    <message>
        <source>the game reads bytes %1..%2 as one number</source>
        <translation>o jogo lê os bytes %1..%2 como um só número</translation>
    </message>
    <message>
        <source>%1 with bytes %2..%3 zero</source>
        <translation>%1 com os bytes %2..%3 zerados</translation>
    </message>
    <message>
        <source>%1 does not hold a %2; it goes in: %3</source>
        <translation>%1 não guarda um %2; ele vai em: %3</translation>
    </message>
    <message>
        <source>the belt</source>
        <translation>o cinto</translation>
    </message>
    <message>
        <source>the inventory</source>
        <translation>o inventário</translation>
    </message>
    <message>
        <source>%1 (%2x%3 cells)</source>
        <translation>%1 (%2x%3 casas)</translation>
    </message>
    <message>
        <source>the %1x%2 cells the inventory grid gives it</source>
        <translation>as %1x%2 casas que a grade do inventário lhe dá</translation>
    </message>
    <message>
        <source>the other hand empty</source>
        <translation>a outra mão vazia</translation>
    </message>
    <message>
        <source>%1 takes both hands</source>
        <translation>%1 ocupa as duas mãos</translation>
    </message>
    <message>
        <source>%1 is a quest item, which the game makes only through its quest</source>
        <translation>%1 é um item de missão, que o jogo só faz pela sua missão</translation>
    </message>
    <message>
        <source>%1 is a starting item, which the game never drops or sells</source>
        <translation>%1 é um item inicial, que o jogo nunca deixa cair nem vende</translation>
    </message>
    <message>
        <source>the game keeps the bonus in byte 304 and a flag of its own in byte 305</source>
        <translation>o jogo guarda o bônus no byte 304 e uma marca própria no byte 305</translation>
    </message>
    <message>
        <source>%1 bytes, not a character file of 21064</source>
        <translation>%1 bytes, não um arquivo de personagem de 21064</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>não é um arquivo legível (uma pasta, pipe ou dispositivo)</translation>
    </message>
    <message>
        <source>an item goes into the inventory at its first free place: give no slot</source>
        <translation>um item vai para o inventário no seu primeiro lugar livre: não indique espaço</translation>
    </message>
    <message>
        <source>%1 holds an item already</source>
        <translation>%1 já tem um item</translation>
    </message>
    <message>
        <source>the inventory holds 40 records already</source>
        <translation>o inventário já tem 40 registros</translation>
    </message>
    <message>
        <source>the inventory has no free place of %1x%2 cells</source>
        <translation>o inventário não tem lugar livre de %1x%2 casas</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Arquivo não encontrado.</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nome de arquivo inválido.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Arquivos abertos demais.</translation>
    </message>
    <message>
        <source>File access denied.</source>
        <translation>Acesso ao arquivo negado.</translation>
    </message>
    <message>
        <source>Read beyond end of file.</source>
        <translation>Leitura além do fim do arquivo.</translation>
    </message>
    <message>
        <source>Disk full.</source>
        <translation>Disco cheio.</translation>
    </message>
    <message>
        <source>The file is in use by another program; it was left as it was.</source>
        <translation>O arquivo está em uso por outro programa; foi deixado como estava.</translation>
    </message>
    <message>
        <source>I/O error %1.</source>
        <translation>Erro de E/S %1.</translation>
    </message>
    <message>
        <source>Gold: %1 coins</source>
        <translation>Ouro: %1 moedas</translation>
    </message>
    <message>
        <source>Magic item</source>
        <translation>Item mágico</translation>
    </message>
    <message>
        <source>Unique item</source>
        <translation>Item único</translation>
    </message>
    <message>
        <source>Quality code %1 (not one the game knows)</source>
        <translation>Código de qualidade %1 (o jogo não conhece)</translation>
    </message>
    <message>
        <source>Not identified</source>
        <translation>Não identificado</translation>
    </message>
    <message>
        <source>Damage: %1</source>
        <translation>Dano: %1</translation>
    </message>
    <message>
        <source>Armor: %1</source>
        <translation>Armadura: %1</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Indestrutível</translation>
    </message>
    <message>
        <source>Durability: %1/%2</source>
        <translation>Durabilidade: %1/%2</translation>
    </message>
    <message>
        <source> (impossible: above its maximum)</source>
        <translation> (impossível: acima do máximo)</translation>
    </message>
    <message>
        <source>Spell: %1</source>
        <translation>Feitiço: %1</translation>
    </message>
    <message>
        <source>Spell code %1 (not a spell the game knows)</source>
        <translation>Código de feitiço %1 (o jogo não conhece)</translation>
    </message>
    <message>
        <source>, charges %1/%2</source>
        <translation>, cargas %1/%2</translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation>Requer: %1</translation>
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
        <translation>Des %1</translation>
    </message>
    <message>
        <source>%1% chance to hit</source>
        <translation>%1% de chance de acerto</translation>
    </message>
    <message>
        <source>%1% damage</source>
        <translation>%1% de dano</translation>
    </message>
    <message>
        <source>%1% armor</source>
        <translation>%1% de armadura</translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 de dano</translation>
    </message>
    <message>
        <source>%1 to strength</source>
        <translation>%1 de força</translation>
    </message>
    <message>
        <source>%1 to magic</source>
        <translation>%1 de magia</translation>
    </message>
    <message>
        <source>%1 to dexterity</source>
        <translation>%1 de destreza</translation>
    </message>
    <message>
        <source>%1 to vitality</source>
        <translation>%1 de vitalidade</translation>
    </message>
    <message>
        <source>Resist fire: %1%</source>
        <translation>Resistência a fogo: %1%</translation>
    </message>
    <message>
        <source>Resist lightning: %1%</source>
        <translation>Resistência a raio: %1%</translation>
    </message>
    <message>
        <source>Resist magic: %1%</source>
        <translation>Resistência a magia: %1%</translation>
    </message>
    <message>
        <source>%1 to mana</source>
        <translation>%1 de mana</translation>
    </message>
    <message>
        <source>%1 to life</source>
        <translation>%1 de vida</translation>
    </message>
    <message>
        <source>%1 damage from enemies</source>
        <translation>%1 de dano dos inimigos</translation>
    </message>
    <message>
        <source>%1% light radius</source>
        <translation>%1% de raio de luz</translation>
    </message>
    <message>
        <source>%1 to spell levels</source>
        <translation>%1 nos níveis de feitiço</translation>
    </message>
    <message>
        <source> (outside the editor&apos;s %1..%2)</source>
        <translation> (fora do %1..%2 do editor)</translation>
    </message>
    <message>
        <source>Fire damage: %1</source>
        <translation>Dano de fogo: %1</translation>
    </message>
    <message>
        <source>Lightning damage: %1</source>
        <translation>Dano de raio: %1</translation>
    </message>
    <message>
        <source> (impossible: minimum above maximum)</source>
        <translation> (impossível: mínimo acima do máximo)</translation>
    </message>
    <message>
        <source> (impossible: negative)</source>
        <translation> (impossível: negativo)</translation>
    </message>
    <message>
        <source>Unknown power (ability bit %1)</source>
        <translation>Poder desconhecido (bit de habilidade %1)</translation>
    </message>
    <message>
        <source>Sees in the dark</source>
        <translation>Enxerga no escuro</translation>
    </message>
    <message>
        <source>Steals life at random</source>
        <translation>Rouba vida ao acaso</translation>
    </message>
    <message>
        <source>Arrows of random speed</source>
        <translation>Flechas de velocidade aleatória</translation>
    </message>
    <message>
        <source>Fires burning arrows</source>
        <translation>Dispara flechas flamejantes</translation>
    </message>
    <message>
        <source>Adds fire damage</source>
        <translation>Adiciona dano de fogo</translation>
    </message>
    <message>
        <source>Adds lightning damage</source>
        <translation>Adiciona dano de raio</translation>
    </message>
    <message>
        <source>Constantly loses life</source>
        <translation>Perde vida sem parar</translation>
    </message>
    <message>
        <source>Knocks the target back</source>
        <translation>Empurra o alvo</translation>
    </message>
    <message>
        <source>Steals 3% mana</source>
        <translation>Rouba 3% de mana</translation>
    </message>
    <message>
        <source>Steals 5% mana</source>
        <translation>Rouba 5% de mana</translation>
    </message>
    <message>
        <source>Steals 3% life</source>
        <translation>Rouba 3% de vida</translation>
    </message>
    <message>
        <source>Steals 5% life</source>
        <translation>Rouba 5% de vida</translation>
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
        <translation>Ataque mais rápido</translation>
    </message>
    <message>
        <source>Fastest attack</source>
        <translation>Ataque rapidíssimo</translation>
    </message>
    <message>
        <source>Fast hit recovery</source>
        <translation>Recuperação rápida</translation>
    </message>
    <message>
        <source>Faster hit recovery</source>
        <translation>Recuperação mais rápida</translation>
    </message>
    <message>
        <source>Fastest hit recovery</source>
        <translation>Recuperação rapidíssima</translation>
    </message>
    <message>
        <source>Fast block</source>
        <translation>Bloqueio rápido</translation>
    </message>
    <message>
        <source>Fires lightning arrows</source>
        <translation>Dispara flechas de raio</translation>
    </message>
    <message>
        <source>Attacker takes 1-3 damage</source>
        <translation>O atacante sofre 1-3 de dano</translation>
    </message>
    <message>
        <source>Loses all mana</source>
        <translation>Perde toda a mana</translation>
    </message>
    <message>
        <source>Absorbs half of trap damage</source>
        <translation>Absorve metade do dano de armadilhas</translation>
    </message>
    <message>
        <source>+200% damage to demons</source>
        <translation>+200% de dano contra demônios</translation>
    </message>
    <message>
        <source>All resistances are 0%</source>
        <translation>Todas as resistências em 0%</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Class code %1</source>
        <translation>Código de classe %1</translation>
    </message>
    <message>
        <source>not an item of the game</source>
        <translation>não é um item do jogo</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>a pile of gold</source>
        <translation>uma pilha de ouro</translation>
    </message>
    <message>
        <source>a player&apos;s ear</source>
        <translation>a orelha de um jogador</translation>
    </message>
    <message>
        <source>an ear carrying one of the editor&apos;s coded items</source>
        <translation>uma orelha que leva um dos itens codificados do editor</translation>
    </message>
    <message>
        <source>Unique code %1</source>
        <translation>Código único %1</translation>
    </message>
    <message>
        <source>combination item on %1</source>
        <translation>item combinado sobre %1</translation>
    </message>
    <message>
        <source>normal %1, item level %2</source>
        <translation>normal %1, nível de item %2</translation>
    </message>
    <message>
        <source>magic %1, item level %2</source>
        <translation>mágico %1, nível de item %2</translation>
    </message>
    <message>
        <source>unique %1, item level %2</source>
        <translation>único %1, nível de item %2</translation>
    </message>
    <message>
        <source>quality %1 %2, item level %3</source>
        <translation>qualidade %1 %2, nível de item %3</translation>
    </message>
    <message>
        <source>Named &quot;%1&quot;</source>
        <translation>Chamado “%1”</translation>
    </message>
    <message>
        <source>Only weapons and armor can be upgraded.</source>
        <translation>Só armas e armaduras podem ser melhoradas.</translation>
    </message>
    <message>
        <source>Probably works :). Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Provavelmente funciona :). Até você entrar de novo em um jogo,<byte value="xd"/>não sabe se a melhoria funcionou. Boa sorte!</translation>
    </message>
    <message>
        <source>Perhaps don&apos;t works :(. Until you re-enter a game,<byte value="xd"/>you don&apos;t know if the upgrade works. Good Luck!</source>
        <translation>Talvez não funcione :(. Até você entrar de novo em um jogo,<byte value="xd"/>não sabe se a melhoria funcionou. Boa sorte!</translation>
    </message>
    <message>
        <source>This coded ear cannot be made: its %1 %2 has no code letter, so the item could not be read back.<byte value="xd"/>Choose other values. Nothing was changed.</source>
        <translation>Esta orelha codificada não pode ser feita: o seu %1 %2 não tem letra de código, então o item não poderia ser lido de volta.<byte value="xd"/>Escolha outros valores. Nada foi alterado.</translation>
    </message>
    <message>
        <source>picture code</source>
        <translation>código de imagem</translation>
    </message>
    <message>
        <source>primary code</source>
        <translation>código primário</translation>
    </message>
    <message>
        <source>secondary code</source>
        <translation>código secundário</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>valor de verificação</translation>
    </message>
    <message>
        <source>Class code %1 is not an item the game makes here.</source>
        <translation>O código de classe %1 não é um item que o jogo faz aqui.</translation>
    </message>
    <message>
        <source>The item level must lie in 1..63.</source>
        <translation>O nível do item deve ficar em 1..63.</translation>
    </message>
    <message>
        <source>The choices need an item level of at least %1.</source>
        <translation>As escolhas precisam de um nível de item de pelo menos %1.</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on an item of level %3: the game gives it affixes of level %4..%5.</source>
        <translation>%1 (nível %2) nunca vem em um item de nível %3: o jogo lhe dá afixos de nível %4..%5.</translation>
    </message>
    <message>
        <source>A unique item carries only the spell its powers give it.</source>
        <translation>Um item único só leva o feitiço que os seus poderes lhe dão.</translation>
    </message>
    <message>
        <source>No source of the game makes such an item above level %1.</source>
        <translation>Nenhuma fonte do jogo faz um item assim acima do nível %1.</translation>
    </message>
    <message>
        <source>The game puts no such spell on a %1 of that level.</source>
        <translation>O jogo não põe esse feitiço em um %1 desse nível.</translation>
    </message>
    <message>
        <source>A %1 carries no spell of its own choosing.</source>
        <translation>Um %1 não leva um feitiço à sua escolha.</translation>
    </message>
    <message>
        <source>Books are never magic or unique.</source>
        <translation>Livros nunca são mágicos nem únicos.</translation>
    </message>
    <message>
        <source>A normal item has no affixes and no unique powers.</source>
        <translation>Um item normal não tem afixos nem poderes únicos.</translation>
    </message>
    <message>
        <source>A staff with a spell is a magic item.</source>
        <translation>Um cajado com feitiço é um item mágico.</translation>
    </message>
    <message>
        <source>Rings and amulets always carry affixes or unique powers.</source>
        <translation>Anéis e amuletos sempre levam afixos ou poderes únicos.</translation>
    </message>
    <message>
        <source>A magic item has no unique powers.</source>
        <translation>Um item mágico não tem poderes únicos.</translation>
    </message>
    <message>
        <source>A magic item needs a prefix or a suffix.</source>
        <translation>Um item mágico precisa de um prefixo ou de um sufixo.</translation>
    </message>
    <message>
        <source>The game never puts %1 on a %2 of that level.</source>
        <translation>O jogo nunca põe %1 em um %2 desse nível.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2.</source>
        <translation>O jogo nunca põe “of %1” neste %2.</translation>
    </message>
    <message>
        <source>The game never puts &quot;of %1&quot; on this %2 with %3.</source>
        <translation>O jogo nunca põe “of %1” neste %2 com %3.</translation>
    </message>
    <message>
        <source>A unique item has no affixes.</source>
        <translation>Um item único não tem afixos.</translation>
    </message>
    <message>
        <source>Choose the unique item.</source>
        <translation>Escolha o item único.</translation>
    </message>
    <message>
        <source>%1 is never made on a %2 of that level.</source>
        <translation>%1 nunca é feito em um %2 desse nível.</translation>
    </message>
    <message>
        <source>Helm</source>
        <translation>Elmo</translation>
    </message>
    <message>
        <source>Left Ring</source>
        <translation>Anel esquerdo</translation>
    </message>
    <message>
        <source>Right Ring</source>
        <translation>Anel direito</translation>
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
        <translation>Inventário %1</translation>
    </message>
    <message>
        <source>Belt %1</source>
        <translation>Cinto %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is damaged or is not the game&apos;s archive</source>
        <translation>está danificado ou não é o arquivo do jogo</translation>
    </message>
    <message>
        <source>is not in the game&apos;s archive format</source>
        <translation>não está no formato de arquivo do jogo</translation>
    </message>
    <message>
        <source>is damaged: its sector size is out of range</source>
        <translation>está danificado: o tamanho do seu setor está fora do intervalo</translation>
    </message>
    <message>
        <source>is damaged: its tables are of an impossible size</source>
        <translation>está danificado: as suas tabelas têm um tamanho impossível</translation>
    </message>
    <message>
        <source>is damaged: its tables lie outside the file</source>
        <translation>está danificado: as suas tabelas ficam fora do arquivo</translation>
    </message>
    <message>
        <source>is damaged: its hash table names files it does not hold</source>
        <translation>está danificado: a sua tabela hash cita arquivos que ele não contém</translation>
    </message>
    <message>
        <source>is damaged: a file in it lies outside it</source>
        <translation>está danificado: um arquivo dentro dele fica fora dele</translation>
    </message>
    <message>
        <source>is damaged: a file in it does not fit its stored size</source>
        <translation>está danificado: um arquivo dentro dele não cabe no tamanho gravado</translation>
    </message>
    <message>
        <source>is damaged: a file in it has a sector table that does not fit it</source>
        <translation>está danificado: um arquivo dentro dele tem uma tabela de setores que não lhe serve</translation>
    </message>
    <message>
        <source>is damaged: its item pictures do not unpack</source>
        <translation>está danificado: as suas imagens de itens não se descompactam</translation>
    </message>
    <message>
        <source>holds no item pictures</source>
        <translation>não contém imagens de itens</translation>
    </message>
    <message>
        <source>is damaged: its town palette does not unpack</source>
        <translation>está danificado: a sua paleta da cidade não se descompacta</translation>
    </message>
    <message>
        <source>holds no town palette</source>
        <translation>não contém paleta da cidade</translation>
    </message>
    <message>
        <source>holds item pictures that do not decode</source>
        <translation>contém imagens de itens que não se decodificam</translation>
    </message>
    <message>
        <source>is damaged: reading it stopped the picture reader</source>
        <translation>está danificado: lê-lo parou o leitor de imagens</translation>
    </message>
    <message>
        <source>is damaged: the picture reader gave no usable answer</source>
        <translation>está danificado: o leitor de imagens não deu uma resposta útil</translation>
    </message>
    <message>
        <source>cannot be read: the picture reader (quillmarrow-pictures) does not start</source>
        <translation>não pode ser lido: o leitor de imagens (quillmarrow-pictures) não inicia</translation>
    </message>
    <message>
        <source>could not be read in time</source>
        <translation>não pôde ser lido a tempo</translation>
    </message>
    <message>
        <source>The grid names it as the corner of %1 cells.</source>
        <translation>A grade o indica como canto de %1 casas.</translation>
    </message>
    <message>
        <source>Its picture takes %1x%2 cells; the grid gives it %3x%4.</source>
        <translation>A sua imagem ocupa %1x%2 casas; a grade lhe dá %3x%4.</translation>
    </message>
    <message>
        <source>Cells away from its corner say they hold it.</source>
        <translation>Casas longe do seu canto dizem contê-lo.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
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
        <translation>Fora do inventário</translation>
    </message>
    <message>
        <source>Row %1, Object %2</source>
        <translation>Linha %1, objeto %2</translation>
    </message>
    <message>
        <source>OLD GHOST item</source>
        <translation>Item FANTASMA ANTIGO</translation>
    </message>
    <message>
        <source>(old ghost)</source>
        <translation>(fantasma antigo)</translation>
    </message>
    <message>
        <source>Charges of %1</source>
        <translation>Cargas de %1</translation>
    </message>
    <message>
        <source>%1: chance to hit (%)</source>
        <translation>%1: chance de acerto (%)</translation>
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
        <translation>não está organizado como o jogo organiza seus salvamentos: %1 é %2, o jogo escreve %3</translation>
    </message>
    <message>
        <source>is not laid out as the game lays out its saves: its file %1 is stored otherwise</source>
        <translation>não está organizado como o jogo organiza seus salvamentos: seu arquivo %1 está guardado de outra forma</translation>
    </message>
    <message>
        <source>is damaged: its file %1 does not unpack</source>
        <translation>está danificado: seu arquivo %1 não descompacta</translation>
    </message>
    <message>
        <source>is damaged: its file %1 fails its checksum</source>
        <translation>está danificado: a soma de verificação do seu arquivo %1 não confere</translation>
    </message>
    <message>
        <source>is damaged: in its file %1, %2 is %3</source>
        <translation>está danificado: em seu arquivo %1, %2 é %3</translation>
    </message>
    <message>
        <source>holds a stash of version %1, newer than the editor knows</source>
        <translation>contém um baú da versão %1, mais nova do que o editor conhece</translation>
    </message>
    <message>
        <source>is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)</source>
        <translation>não é um salvamento do jogo pelo nome (single_N.sv, multi_N.sv, stash.sv, ...)</translation>
    </message>
    <message>
        <source>is a save of Hellfire, whose items the editor does not know</source>
        <translation>é um salvamento de Hellfire, cujos itens o editor não conhece</translation>
    </message>
    <message>
        <source>is damaged: it has no file %1</source>
        <translation>está danificado: não tem o arquivo %1</translation>
    </message>
    <message>
        <source>the engine empties an item whose base item it does not know (class code %1)</source>
        <translation>o motor esvazia um item cujo item base não conhece (código de classe %1)</translation>
    </message>
    <message>
        <source>the engine empties a unique item it does not know (unique code %1)</source>
        <translation>o motor esvazia um item único que não conhece (código único %1)</translation>
    </message>
    <message>
        <source>the engine empties a staff or book whose spell it does not know (spell %1)</source>
        <translation>o motor esvazia um cajado ou livro cujo feitiço não conhece (feitiço %1)</translation>
    </message>
    <message>
        <source>the engine makes such items unusable in multiplayer: %1</source>
        <translation>o motor torna tais itens inutilizáveis no multijogador: %1</translation>
    </message>
    <message>
        <source>the stash has no room for it</source>
        <translation>o baú não tem espaço para ele</translation>
    </message>
    <message>
        <source>the stash&apos;s gold would pass 2147483647</source>
        <translation>o ouro do baú passaria de 2147483647</translation>
    </message>
    <message>
        <source>is a hero&apos;s save: the editor reads heroes&apos; saves but does not write them</source>
        <translation>é o salvamento de um herói: o editor lê salvamentos de heróis mas não os escreve</translation>
    </message>
    <message>
        <source>is being changed by another program for more than %1 seconds: nothing is written</source>
        <translation>está sendo alterado por outro programa há mais de %1 segundos: nada é gravado</translation>
    </message>
    <message>
        <source>%1 The backup failed: nothing is written</source>
        <translation>%1 O backup falhou: nada é gravado</translation>
    </message>
    <message>
        <source>is not an existing folder: nothing is written</source>
        <translation>não é uma pasta existente: nada é gravado</translation>
    </message>
    <message>
        <source>the save no longer holds that item</source>
        <translation>o salvamento não contém mais esse item</translation>
    </message>
    <message>
        <source>is a save of the game: a character is saved as a .CHA file, never over a save</source>
        <translation>é um salvamento do jogo: um personagem é salvo como arquivo .CHA, nunca sobre um salvamento</translation>
    </message>
    <message>
        <source>the game makes %1 from this item&apos;s seed</source>
        <translation>o jogo faz %1 a partir da semente deste item</translation>
    </message>
    <message>
        <source>a monster</source>
        <translation>um monstro</translation>
    </message>
    <message>
        <source>a unique monster</source>
        <translation>um monstro único</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>os itens especiais de Griswold</translation>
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
        <translation>%1 nunca vem de %2 no nível %3</translation>
    </message>
    <message>
        <source>%1 gives no powers to a %2</source>
        <translation>%1 não dá poderes a %2</translation>
    </message>
    <message>
        <source>%1 (level %2) never comes on a %3 from %4 at level %5, which gives affixes of levels %6</source>
        <translation>%1 (nível %2) nunca vem em %3 de %4 no nível %5, que dá afixos dos níveis %6</translation>
    </message>
    <message>
        <source>at level %1 the game makes %2 on a %3, never %4</source>
        <translation>no nível %1 o jogo faz %2 em %3, nunca %4</translation>
    </message>
    <message>
        <source>no unique</source>
        <translation>nenhum único</translation>
    </message>
    <message>
        <source>none of the %1 seeds tried makes such an item</source>
        <translation>nenhuma das %1 sementes tentadas faz tal item</translation>
    </message>
    <message>
        <source>stopped after %1 seeds</source>
        <translation>parado após %1 sementes</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Position in Inventory:</source>
        <translation>Posição no inventário:</translation>
    </message>
    <message>
        <source>Final Item Name</source>
        <translation>Nome final</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Original Item Name</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>Item Generator Seed</source>
        <translation>Semente do item</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Código de controle</translation>
    </message>
    <message>
        <source>Magical Code (23=staff)</source>
        <translation>Código mágico (23=cajado)</translation>
    </message>
    <message>
        <source>Class Code</source>
        <translation>Código de classe</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Show stats as for this Unique Item Code:</source>
        <translation>Atributos como para este código único:</translation>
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
        <translation>Durabilidade</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>+Hit%</source>
        <translation>+Acerto%</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Dano</translation>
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
        <translation>+Dano</translation>
    </message>
    <message>
        <source>Fire Damage</source>
        <translation>Dano de fogo</translation>
    </message>
    <message>
        <source>Ligtng</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Armor Class</source>
        <translation>Classe de armadura</translation>
    </message>
    <message>
        <source>+xx %</source>
        <translation>+xx %</translation>
    </message>
    <message>
        <source>± to Received Damage</source>
        <translation>± ao dano recebido</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Feitiço</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Cargas</translation>
    </message>
    <message>
        <source>+ Strength</source>
        <translation>+ Força</translation>
    </message>
    <message>
        <source>Req. Strength</source>
        <translation>Força req.</translation>
    </message>
    <message>
        <source>+xx% Fire Resistance</source>
        <translation>+xx% Resist. a fogo</translation>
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
        <translation>+xx% Resist. a raio</translation>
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
        <translation>+xx% Resist. a magia</translation>
    </message>
    <message>
        <source>+ Vitality</source>
        <translation>+ Vitalidade</translation>
    </message>
    <message>
        <source>Add to Spell Lvl</source>
        <translation>Nível de feitiço +</translation>
    </message>
    <message>
        <source>+xx% Light Radius</source>
        <translation>+xx% Raio de luz</translation>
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
        <translation>Não equipável</translation>
    </message>
    <message>
        <source>One Handed</source>
        <translation>Uma mão</translation>
    </message>
    <message>
        <source>Two Handed</source>
        <translation>Duas mãos</translation>
    </message>
    <message>
        <source>Body Armor</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>Head Gear</source>
        <translation>Cabeça</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anel</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amuleto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Displays Damage</source>
        <translation>Mostra o dano</translation>
    </message>
    <message>
        <source>Displays Armor Class</source>
        <translation>Mostra a classe de armadura</translation>
    </message>
    <message>
        <source>Displays Nothing</source>
        <translation>Não mostra nada</translation>
    </message>
    <message>
        <source>Displays Gold</source>
        <translation>Mostra o ouro</translation>
    </message>
    <message>
        <source>01-INFRAVISION *all the time*</source>
        <translation>01-INFRAVISÃO *o tempo todo*</translation>
    </message>
    <message>
        <source>02-Random LifeStealing (Undead Crown)</source>
        <translation>02-Roubo de vida aleatório (Undead Crown)</translation>
    </message>
    <message>
        <source>04 Random Speed Arrows</source>
        <translation>04 Flechas de velocidade aleatória</translation>
    </message>
    <message>
        <source>08 Burning:   Arrows of Fire</source>
        <translation>08 Burning:   Flechas de fogo</translation>
    </message>
    <message>
        <source>10 Extra Fire Damage</source>
        <translation>10 Dano de fogo extra</translation>
    </message>
    <message>
        <source>20 Extra Lightning Damage</source>
        <translation>20 Dano de raio extra</translation>
    </message>
    <message>
        <source>40 Constantly loses Hit Points (Constricting Ring)</source>
        <translation>40 Perde vida sem parar (Constricting Ring)</translation>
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
        <translation>08 Bear:      Empurra o alvo</translation>
    </message>
    <message>
        <source>10 ???</source>
        <translation>10 ???</translation>
    </message>
    <message>
        <source>20 Bat:       Steals 3% Mana</source>
        <translation>20 Bat:       Rouba 3% de mana</translation>
    </message>
    <message>
        <source>40 Vampire:   Steals 5% Mana</source>
        <translation>40 Vampire:   Rouba 5% de mana</translation>
    </message>
    <message>
        <source>80 Leech:     Steals 3% Life</source>
        <translation>80 Leech:     Rouba 3% de vida</translation>
    </message>
    <message>
        <source>01 Blood:     Steals 5% Life</source>
        <translation>01 Blood:     Rouba 5% de vida</translation>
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
        <translation>08 Speed:     Ataque mais rápido</translation>
    </message>
    <message>
        <source>10-Haste:     Fastest attack</source>
        <translation>10-Haste:     Ataque rapidíssimo</translation>
    </message>
    <message>
        <source>20 Balance:   Fast Hit Recovery</source>
        <translation>20 Balance:   Recuperação rápida</translation>
    </message>
    <message>
        <source>40 Stability: Faster Hit recovery </source>
        <translation>40 Stability: Recuperação mais rápida</translation>
    </message>
    <message>
        <source>80-Harmony:   Fastest Hit Recovery</source>
        <translation>80-Harmony:   Recuperação rapidíssima</translation>
    </message>
    <message>
        <source>01-Fast Block:Stormshield/Holy Defender</source>
        <translation>01-Fast Block:Stormshield/Holy Defender</translation>
    </message>
    <message>
        <source>02 Thunder:   Lightning Arrows</source>
        <translation>02 Thunder:   Flechas de raio</translation>
    </message>
    <message>
        <source>04-Thorns:    Attacker takes 1-3 damage</source>
        <translation>04-Thorns:    O atacante sofre 1-3 de dano</translation>
    </message>
    <message>
        <source>08 Corruption:User LOSES *ALL* mana</source>
        <translation>08 Corruption:O usuário PERDE *TODA* a mana</translation>
    </message>
    <message>
        <source>10-Thieves:   Absorbs half trap damage</source>
        <translation>10-Thieves:   Absorve meio dano de armadilhas</translation>
    </message>
    <message>
        <source>20 ???</source>
        <translation>20 ???</translation>
    </message>
    <message>
        <source>40 +200% Damage to Demons</source>
        <translation>40 +200% de dano contra demônios</translation>
    </message>
    <message>
        <source>80 Resist NONE (All go to 0% !!)</source>
        <translation>80 Resistência NENHUMA (todas em 0% !!)</translation>
    </message>
    <message>
        <source>00000001 Danger! From this point-----</source>
        <translation>00000001 Perigo! A partir daqui-----</translation>
    </message>
    <message>
        <source>00000002 AN ERROR HERE CRASH GAME</source>
        <translation>00000002 UM ERRO AQUI TRAVA O JOGO</translation>
    </message>
    <message>
        <source>00000004 01=Sword 02=Axe 04=Mace</source>
        <translation>00000004 01=Espada 02=Machado 04=Maça</translation>
    </message>
    <message>
        <source>00000008 01+02=Bow (Arrow launcher)</source>
        <translation>00000008 01+02=Arco (lançador de flechas)</translation>
    </message>
    <message>
        <source>00000010 02+08=Staff</source>
        <translation>00000010 02+08=Cajado</translation>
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
        <translation>00000080 -----Fim dos itens perigosos</translation>
    </message>
</context>
<context>
    <name>PictureSource</name>
    <message>
        <source>reading pictures…</source>
        <translation>lendo imagens…</translation>
    </message>
</context>
<context>
    <name>SourceProblem</name>
    <message>
        <source>%1 in %2 %3</source>
        <translation>%1 em %2 %3</translation>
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
        <translation>%1: vazio</translation>
    </message>
    <message>
        <source>%1  (inventory %2)</source>
        <translation>%1  (inventário %2)</translation>
    </message>
    <message>
        <source>Inventory %1: empty</source>
        <translation>Inventário %1: vazio</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Visão do personagem</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Cinto</translation>
    </message>
</context>
<context>
    <name>qm::ComboItemDialog</name>
    <message>
        <source>Make Combo Item</source>
        <translation>Criar item combinado</translation>
    </message>
    <message>
        <source>** Means that the new item has the graphic of the Result. In the other case, the new item has the graphic of the Original item.</source>
        <translation>** significa que o item novo tem a imagem do resultado. Se não, o item novo tem a imagem do item original.</translation>
    </message>
    <message>
        <source>The &amp;Original Unique item is...</source>
        <translation>O item único &amp;original é...</translation>
    </message>
    <message>
        <source>And the &amp;Resulting Items works as...</source>
        <translation>E o item &amp;resultante funciona como...</translation>
    </message>
    <message>
        <source>HEY! And what is the Original Unique Item, eh?</source>
        <translation>EI! E qual é o item único original, hein?</translation>
    </message>
</context>
<context>
    <name>qm::EarDialog</name>
    <message>
        <source>Player Ear With STEEL EarRing</source>
        <translation>Orelha de jogador com brinco de AÇO</translation>
    </message>
    <message>
        <source>Player Ear Without EarRing</source>
        <translation>Orelha de jogador sem brinco</translation>
    </message>
    <message>
        <source>Player Ear With GOLD EarRing</source>
        <translation>Orelha de jogador com brinco de OURO</translation>
    </message>
    <message>
        <source>HELLRAISER Gold Orb</source>
        <translation>Orbe de ouro HELLRAISER</translation>
    </message>
    <message>
        <source>Make Ear</source>
        <translation>Criar orelha</translation>
    </message>
    <message>
        <source>Graphic for the Ear</source>
        <translation>Imagem da orelha</translation>
    </message>
    <message>
        <source>&amp;Name of ear&apos;s Player</source>
        <translation>&amp;Nome do jogador da orelha</translation>
    </message>
    <message>
        <source>Player Ear LEVEL</source>
        <translation>NÍVEL da orelha do jogador</translation>
    </message>
</context>
<context>
    <name>qm::FindingsLine</name>
    <message>
        <source>All findings...</source>
        <translation>Todos os achados...</translation>
    </message>
    <message>
        <source>Every finding of the check; choose one to go to its field</source>
        <translation>Cada achado da verificação; escolha um para ir ao seu campo</translation>
    </message>
</context>
<context>
    <name>qm::FindingsPresenter</name>
    <message numerus="yes">
        <source>%n findings — %1</source>
        <translation>
            <numerusform>%n achado — %1</numerusform>
            <numerusform>%n achados — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Made by the game from its seed.</source>
        <translation>Feito pelo jogo a partir de sua semente.</translation>
    </message>
</context>
<context>
    <name>qm::GameItemDialog</name>
    <message>
        <source>All items</source>
        <translation>Todos os itens</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Machados</translation>
    </message>
    <message>
        <source>Maces and clubs</source>
        <translation>Maças e clavas</translation>
    </message>
    <message>
        <source>Bows</source>
        <translation>Arcos</translation>
    </message>
    <message>
        <source>Staves</source>
        <translation>Cajados</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Escudos</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Elmos</translation>
    </message>
    <message>
        <source>Body armour</source>
        <translation>Armaduras</translation>
    </message>
    <message>
        <source>Rings and amulets</source>
        <translation>Anéis e amuletos</translation>
    </message>
    <message>
        <source>Potions and elixirs</source>
        <translation>Poções e elixires</translation>
    </message>
    <message>
        <source>Scrolls and books</source>
        <translation>Pergaminhos e livros</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>%1  (%2, level %3)</source>
        <translation>%1  (%2, nível %3)</translation>
    </message>
    <message>
        <source>New Item from the Game&apos;s Tables</source>
        <translation>Novo item das tabelas do jogo</translation>
    </message>
    <message>
        <source>The item made replaces what %1 holds.</source>
        <translation>O item feito substitui o que %1 contém.</translation>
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
        <translation>Item &amp;básico:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualidade:</translation>
    </message>
    <message>
        <source>&amp;Spell:</source>
        <translation>&amp;Feitiço:</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>&amp;Prefixo:</translation>
    </message>
    <message>
        <source>Su&amp;ffix:</source>
        <translation>S&amp;ufixo:</translation>
    </message>
    <message>
        <source>&amp;Unique item:</source>
        <translation>Item úni&amp;co:</translation>
    </message>
    <message>
        <source>Item &amp;level:</source>
        <translation>Ní&amp;vel do item:</translation>
    </message>
    <message>
        <source>Values the game draws</source>
        <translation>Valores que o jogo sorteia</translation>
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
        <translation>&amp;Aleatório</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Fazer!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The item:</source>
        <translation>O item:</translation>
    </message>
    <message>
        <source>%1  (class %2, level %3)</source>
        <translation>%1  (classe %2, nível %3)</translation>
    </message>
    <message>
        <source>%1  (level %2)</source>
        <translation>%1  (nível %2)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The check finds nothing: the game could make this item.</source>
        <translation>A verificação não encontra nada: o jogo poderia fazer este item.</translation>
    </message>
    <message>
        <source>A monster&apos;s drop</source>
        <translation>Saque de um monstro</translation>
    </message>
    <message>
        <source>A unique monster&apos;s drop</source>
        <translation>Saque de um monstro único</translation>
    </message>
    <message>
        <source>Griswold</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>Griswold&apos;s premium items</source>
        <translation>Itens especiais de Griswold</translation>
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
        <translation>De uma semente</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijogador</translation>
    </message>
    <message>
        <source>0..4294967295</source>
        <translation>0..4294967295</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emente:</translation>
    </message>
    <message>
        <source>Searching the seeds...</source>
        <translation>Procurando entre as sementes...</translation>
    </message>
    <message>
        <source>Type a seed, or let Find a Seed search for one that makes these choices.</source>
        <translation>Digite uma semente, ou deixe “Procurar uma semente” achar uma que faça essas escolhas.</translation>
    </message>
    <message>
        <source>The game makes no item of this seed here.</source>
        <translation>O jogo não faz nenhum item desta semente aqui.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, with the choices above.</source>
        <translation>Feito pelo jogo a partir de sua semente, com as escolhas acima.</translation>
    </message>
    <message>
        <source>Made by the game from its seed, but not with the choices above.</source>
        <translation>Feito pelo jogo a partir de sua semente, mas não com as escolhas acima.</translation>
    </message>
    <message>
        <source>From &amp;a Seed: the item the game itself makes</source>
        <translation>De um&amp;a semente: o item que o próprio jogo faz</translation>
    </message>
    <message>
        <source>Fin&amp;d a Seed</source>
        <translation>&amp;Procurar uma semente</translation>
    </message>
    <message>
        <source>Made b&amp;y:</source>
        <translation>Fe&amp;ito por:</translation>
    </message>
    <message>
        <source>Searching the seeds; tried: %1...</source>
        <translation>Procurando entre as sementes; tentadas: %1...</translation>
    </message>
    <message>
        <source>Seed %1 found; seeds tried: %2.</source>
        <translation>Semente %1 encontrada; sementes tentadas: %2.</translation>
    </message>
</context>
<context>
    <name>qm::GoldDialog</name>
    <message>
        <source>Make Gold</source>
        <translation>Criar ouro</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Quantidade</translation>
    </message>
</context>
<context>
    <name>qm::HelpInfoWindow</name>
    <message>
        <source>That&apos;s the only Help I have for You :-)</source>
        <translation>Esta é a única ajuda que tenho para você :-)</translation>
    </message>
</context>
<context>
    <name>qm::HexInfoWindow</name>
    <message>
        <source>Hex Info for all!!!  :-)</source>
        <translation>Informações hex para todos!!!  :-)</translation>
    </message>
</context>
<context>
    <name>qm::ItemCompareDialog</name>
    <message>
        <source>Compare Items</source>
        <translation>Comparar itens</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Only &amp;differences (the items are the same)</source>
        <translation>Só as &amp;diferenças (os itens são iguais)</translation>
    </message>
    <message numerus="yes">
        <source>Only &amp;differences (%1 of %n fields)</source>
        <translation>
            <numerusform>Só as &amp;diferenças (%1 de %n campo)</numerusform>
            <numerusform>Só as &amp;diferenças (%1 de %n campos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::ItemLibraryPanel</name>
    <message>
        <source>clean</source>
        <translation>limpo</translation>
    </message>
    <message>
        <source>item file</source>
        <translation>arquivo de item</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verif.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Pasta...</translation>
    </message>
    <message>
        <source>Choose the folder of character and item files the library lists</source>
        <translation>Escolher a pasta de arquivos de personagem e de item que a biblioteca lista</translation>
    </message>
    <message>
        <source>Filter: unique, helm, &quot;of haste&quot;, error, a file name</source>
        <translation>Filtro: único, elmo, &quot;of haste&quot;, erro, arquivo</translation>
    </message>
    <message>
        <source>Every word must be found in an item&apos;s names, base, affixes, unique, quality, kind, slot, findings or file name; &quot;two words&quot; in quotes as one</source>
        <translation>Cada palavra deve aparecer nos nomes, na base, nos afixos, no único, na qualidade, no tipo, no espaço, nos achados ou no nome de arquivo de um item; &quot;duas palavras&quot; entre aspas valem como uma</translation>
    </message>
    <message>
        <source>&amp;Group by file</source>
        <translation>&amp;Agrupar por arquivo</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>Select two items to see them side by side, field by field</source>
        <translation>Selecione dois itens para vê-los lado a lado, campo a campo</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 of %n files</source>
        <translation>
            <numerusform>Lendo %1 de %n arquivo</numerusform>
            <numerusform>Lendo %1 de %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1, files: %2</source>
        <translation>Itens: %1, arquivos: %2</translation>
    </message>
    <message>
        <source>Items: %1, files: %2, not read: %3</source>
        <translation>Itens: %1, arquivos: %2, não lidos: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3</source>
        <translation>Itens mostrados: %1 de %2, arquivos: %3</translation>
    </message>
    <message>
        <source>Items shown: %1 of %2, files: %3, not read: %4</source>
        <translation>Itens mostrados: %1 de %2, arquivos: %3, não lidos: %4</translation>
    </message>
    <message>
        <source>An item file: drag it onto a slot, or copy it (Ctrl+C) and paste it over one (Ctrl+V).</source>
        <translation>Um arquivo de item: arraste-o para um espaço, ou copie-o (Ctrl+C) e cole-o sobre um (Ctrl+V).</translation>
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
        <translation>multijogador</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>um jogador</translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <translation>Escolher uma pasta...</translation>
    </message>
    <message>
        <source>The game&apos;s saves: %1</source>
        <translation>Os salvamentos do jogo: %1</translation>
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
        <translation>Usável</translation>
    </message>
    <message>
        <source>Item Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Próprio</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
    <message>
        <source>Maximize Weapon</source>
        <translation>Maximizar arma</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Prefix Code</source>
        <translation>Código prefixo</translation>
    </message>
    <message>
        <source>Sufix Code</source>
        <translation>Código sufixo</translation>
    </message>
    <message>
        <source>Graphic-&gt;</source>
        <translation>Imagem-&gt;</translation>
    </message>
    <message>
        <source>Unique Item Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Código de item único DESCONHECIDO.<byte value="xd"/>Use por sua conta e risco.</translation>
    </message>
    <message>
        <source>Transfer Code UNKNOWN.<byte value="xd"/>Use at your own risk.</source>
        <translation>Código de transferência DESCONHECIDO.<byte value="xd"/>Use por sua conta e risco.</translation>
    </message>
    <message>
        <source>Combo</source>
        <translation>Combo</translation>
    </message>
    <message>
        <source>Indestructible</source>
        <translation>Indestrutível</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>(unusable)</source>
        <translation>(inutilizável)</translation>
    </message>
</context>
<context>
    <name>qm::LevelDialog</name>
    <message>
        <source>Make It !</source>
        <translation>Fazer!</translation>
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
        <translation>Subir de nível</translation>
    </message>
    <message>
        <source>When used, this Amulet changes the Level of the character to...</source>
        <translation>Ao ser usado, este amuleto muda o nível do personagem para...</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Make Quillmarrow Item on %1</source>
        <translation>Criar item Quillmarrow em %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Make Standard Coded Item on %1</source>
        <translation>Criar item codificado padrão em %1</translation>
    </message>
    <message>
        <source>Make Level Up Amulet on %1</source>
        <translation>Criar amuleto de subir de nível em %1</translation>
    </message>
    <message>
        <source>Make Spell Boost Amulet on %1</source>
        <translation>Criar amuleto de reforço de feitiços em %1</translation>
    </message>
    <message>
        <source>Character Files (*.CHA)</source>
        <translation>Arquivos de personagem (*.CHA)</translation>
    </message>
    <message>
        <source>The backup is kept as %1</source>
        <translation>O backup foi guardado como %1</translation>
    </message>
    <message>
        <source>From its next start the editor speaks the system&apos;s language.</source>
        <translation>A partir da próxima inicialização, o editor fala o idioma do sistema.</translation>
    </message>
    <message>
        <source>From its next start the editor speaks %1.</source>
        <translation>A partir da próxima inicialização, o editor fala %1.</translation>
    </message>
    <message>
        <source>There is no backup of this file:<byte value="xd"/>%1</source>
        <translation>Não há backup deste arquivo:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Restored from %1: save to keep it.</source>
        <translation>Restaurado de %1: salve para mantê-lo.</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Arquivo alterado no disco</translation>
    </message>
    <message>
        <source>Another program changed this file after it was loaded.<byte value="xd"/>Reload it (your changes are lost), or overwrite it with your version?</source>
        <translation>Outro programa alterou este arquivo depois que ele foi carregado.<byte value="xd"/>Recarregá-lo (suas alterações se perdem) ou sobrescrevê-lo com a sua versão?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program; saving creates it again.</source>
        <translation>%1 foi removido ou renomeado por outro programa; salvar o cria de novo.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and is loaded again.</source>
        <translation>%1 foi alterado por outro programa e é carregado de novo.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>The character has changes that are not saved.<byte value="xd"/>Do you want to save them first?</source>
        <translation>O personagem tem alterações não salvas.<byte value="xd"/>Deseja salvá-las primeiro?</translation>
    </message>
    <message>
        <source>Drop one file at a time: a character file (.CHA) or an item file.</source>
        <translation>Solte um arquivo por vez: um arquivo de personagem (.CHA) ou um arquivo de item.</translation>
    </message>
    <message>
        <source>A folder cannot be opened: drop a character file (.CHA) or an item file.</source>
        <translation>Uma pasta não pode ser aberta: solte um arquivo de personagem (.CHA) ou um arquivo de item.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>¿ Do you want to CANCEL all the changes made?<byte value="xd"/>(Remember: ALT-X exits saving the changes)</source>
        <translation>¿ Deseja CANCELAR todas as alterações feitas?<byte value="xd"/>(Lembre-se: ALT-X sai salvando as alterações)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Version %2</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Versão %2</translation>
    </message>
    <message>
        <source>Load Item into %1</source>
        <translation>Carregar item em %1</translation>
    </message>
    <message>
        <source>Copied %1: Paste Over This Item (Ctrl+V) puts it into a slot.</source>
        <translation>%1 copiado: Colar sobre este item (Ctrl+V) o põe em um espaço.</translation>
    </message>
    <message>
        <source>Paste Over %1</source>
        <translation>Colar sobre %1</translation>
    </message>
    <message>
        <source>Replicate+Inc on Inventory</source>
        <translation>Replicar+Inc no inventário</translation>
    </message>
    <message>
        <source>Replicate+Inc on Belt</source>
        <translation>Replicar+Inc no cinto</translation>
    </message>
    <message>
        <source>Replicate on Inventory</source>
        <translation>Replicar no inventário</translation>
    </message>
    <message>
        <source>Replicate on Belt</source>
        <translation>Replicar no cinto</translation>
    </message>
    <message>
        <source>Item Library</source>
        <translation>Biblioteca de itens</translation>
    </message>
    <message>
        <source>Folder of the item library (character and item files)</source>
        <translation>Pasta da biblioteca de itens (arquivos de personagem e de item)</translation>
    </message>
    <message>
        <source>Copy Into %1</source>
        <translation>Copiar para %1</translation>
    </message>
    <message>
        <source>Copied into %1 of this character: save to keep it.</source>
        <translation>Copiado para %1 deste personagem: salve para mantê-lo.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Nothing was saved.</source>
        <translation>%1<byte value="xd"/>Nada foi salvo.</translation>
    </message>
    <message>
        <source>Copied into %1 of %2.</source>
        <translation>Copiado para %1 de %2.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Salvo como %1.</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Make Combo Item on %1</source>
        <translation>Criar item combinado em %1</translation>
    </message>
    <message>
        <source>Make Ear on %1</source>
        <translation>Criar orelha em %1</translation>
    </message>
    <message>
        <source>Make Gold on %1</source>
        <translation>Criar ouro em %1</translation>
    </message>
    <message>
        <source>New Item on %1</source>
        <translation>Novo item em %1</translation>
    </message>
    <message>
        <source>Maximize Item on %1</source>
        <translation>Maximizar item em %1</translation>
    </message>
    <message>
        <source>Maximize Weapon on %1</source>
        <translation>Maximizar arma em %1</translation>
    </message>
    <message>
        <source>Fill Belt with %1</source>
        <translation>Encher o cinto com %1</translation>
    </message>
    <message>
        <source>Character View</source>
        <translation>Visão do personagem</translation>
    </message>
    <message>
        <source>Folder of the game&apos;s data (DIABDAT.MPQ)</source>
        <translation>Pasta dos dados do jogo (DIABDAT.MPQ)</translation>
    </message>
    <message>
        <source>%1 holds no DIABDAT.MPQ.</source>
        <translation>%1 não contém DIABDAT.MPQ.</translation>
    </message>
    <message>
        <source>Game Data Folder</source>
        <translation>Pasta dos dados do jogo</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>The editor cannot take item pictures from it. Use this folder all the same?</source>
        <translation>%1<byte value="xd"/>O editor não pode tirar imagens de itens dela. Usar esta pasta mesmo assim?</translation>
    </message>
    <message>
        <source>Item Files (*.ITM)</source>
        <translation>Arquivos de item (*.ITM)</translation>
    </message>
    <message>
        <source>Dump Item Files (*.DIE)</source>
        <translation>Arquivos de despejo de item (*.DIE)</translation>
    </message>
    <message>
        <source>Oskelin Item Dump Files (*.MIF)</source>
        <translation>Arquivos de despejo de item Oskelin (*.MIF)</translation>
    </message>
    <message>
        <source>Dump Item Data (*.DID)</source>
        <translation>Dados de despejo de item (*.DID)</translation>
    </message>
    <message>
        <source>Multiplayer stash</source>
        <translation>Baú multijogador</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Put it into the multiplayer stash all the same?</source>
        <translation>%1<byte value="xd"/>Colocá-lo no baú multijogador mesmo assim?</translation>
    </message>
    <message>
        <source>multiplayer</source>
        <translation>multijogador</translation>
    </message>
    <message>
        <source>single player</source>
        <translation>um jogador</translation>
    </message>
    <message>
        <source>Copied into the %1 stash of %2, page %3. The game must not be running while its stash is written.</source>
        <translation>Copiado para o baú %1 de %2, página %3. O jogo não deve estar rodando enquanto seu baú é escrito.</translation>
    </message>
    <message>
        <source>Added to the gold of the %1 stash of %2. The game must not be running while its stash is written.</source>
        <translation>Somado ao ouro do baú %1 de %2. O jogo não deve estar rodando enquanto seu baú é escrito.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (somente leitura)</translation>
    </message>
    <message>
        <source>%1 is a save of the game, shown read-only: Save writes it as a character file.</source>
        <translation>%1 é um salvamento do jogo, mostrado somente para leitura: Salvar o grava como arquivo de personagem.</translation>
    </message>
    <message>
        <source>Take Out of the Stash Into %1</source>
        <translation>Tirar do baú para %1</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2: save the character to keep it. The game must not be running while its stash is written.</source>
        <translation>Tirado de %1 para %2: salve o personagem para mantê-lo. O jogo não deve estar rodando enquanto seu baú é escrito.</translation>
    </message>
    <message>
        <source>It was left as it was: the item is now in both files.</source>
        <translation>Ficou como estava: o item agora está nos dois arquivos.</translation>
    </message>
    <message>
        <source>Taken out of %1 into %2 of %3. The game must not be running while its stash is written.</source>
        <translation>Tirado de %1 para %2 de %3. O jogo não deve estar rodando enquanto seu baú é escrito.</translation>
    </message>
    <message>
        <source>A save of the game is shown read-only. Save it as a character file (Save, Alt+S) to change it.</source>
        <translation>Um salvamento do jogo é mostrado somente para leitura. Salve-o como arquivo de personagem (Salvar, Alt+S) para alterá-lo.</translation>
    </message>
</context>
<context>
    <name>qm::PictureBox</name>
    <message>
        <source>You Need PXBMP.DLL for graphics</source>
        <translation>Você precisa de PXBMP.DLL para as imagens</translation>
    </message>
    <message>
        <source>No item pictures: choose the game&apos;s folder with View, Game Data Folder...</source>
        <translation>Sem imagens de itens: escolha a pasta do jogo em Exibir, Pasta dos dados do jogo...</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Graphic for:<byte value="xd"/>%1<byte value="xd"/>Not Available</source>
        <translation>Imagem de:<byte value="xd"/>%1<byte value="xd"/>Indisponível</translation>
    </message>
</context>
<context>
    <name>qm::SaveFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
O caminho não existe.
Verifique o caminho e tente de novo.</translation>
    </message>
</context>
<context>
    <name>qm::SpellBoostDialog</name>
    <message>
        <source>Spell Boost</source>
        <translation>Reforço de feitiços</translation>
    </message>
    <message>
        <source>When used, this Amulet boosts the level of all the Spells of the character to...</source>
        <translation>Ao ser usado, este amuleto eleva o nível de todos os feitiços do personagem a...</translation>
    </message>
</context>
<context>
    <name>qm::StandardCodedItemDialog</name>
    <message>
        <source>URANIUM (+75% Resist All)</source>
        <translation>URANIUM (+75% em todas as resistências)</translation>
    </message>
    <message>
        <source>BLACK (Infravision and others...)</source>
        <translation>BLACK (infravisão e outros...)</translation>
    </message>
    <message>
        <source>ELF (+200% To Hit)</source>
        <translation>ELF (+200% de acerto)</translation>
    </message>
    <message>
        <source>ELVES (+500% To Hit)</source>
        <translation>ELVES (+500% de acerto)</translation>
    </message>
    <message>
        <source>ROBIN HOOD (+1000% To Hit)</source>
        <translation>ROBIN HOOD (+1000% de acerto)</translation>
    </message>
    <message>
        <source>INFALIBLE (+10.000% To Hit)</source>
        <translation>INFALIBLE (+10.000% de acerto)</translation>
    </message>
    <message>
        <source>SHAMAN&apos;S (+50 To Magic)</source>
        <translation>SHAMAN&apos;S (+50 de magia)</translation>
    </message>
    <message>
        <source>MYSTIC (+100 To Magic)</source>
        <translation>MYSTIC (+100 de magia)</translation>
    </message>
    <message>
        <source>GANDALF&apos;S (+250 To Magic)</source>
        <translation>GANDALF&apos;S (+250 de magia)</translation>
    </message>
    <message>
        <source>ALCHEMYST (+500 To Magic)</source>
        <translation>ALCHEMYST (+500 de magia)</translation>
    </message>
    <message>
        <source>BATTLE  (+100 DAMAGE)</source>
        <translation>BATTLE  (+100 DE DANO)</translation>
    </message>
    <message>
        <source>WAR     (+200 DAMAGE)</source>
        <translation>WAR     (+200 DE DANO)</translation>
    </message>
    <message>
        <source>DESTRUCTION (+500 DAMAGE)</source>
        <translation>DESTRUCTION (+500 DE DANO)</translation>
    </message>
    <message>
        <source>ANIHILATION (+1000 DAMAGE)</source>
        <translation>ANIHILATION (+1000 DE DANO)</translation>
    </message>
    <message>
        <source>UNIVERSE (+100 TO ALL)</source>
        <translation>UNIVERSE (+100 EM TUDO)</translation>
    </message>
    <message>
        <source>COSMOS (+200 TO ALL)</source>
        <translation>COSMOS (+200 EM TUDO)</translation>
    </message>
    <message>
        <source>INFINITUM (+400 TO ALL)</source>
        <translation>INFINITUM (+400 EM TUDO)</translation>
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
        <translation>WISDOM (+5 NO NÍVEL DE FEITIÇO)</translation>
    </message>
    <message>
        <source>INSPIRATION (+10 TO SPELL LEVEL)</source>
        <translation>INSPIRATION (+10 NO NÍVEL DE FEITIÇO)</translation>
    </message>
    <message>
        <source>KNOWLEDGE (+15 TO SPELL LEVEL)</source>
        <translation>KNOWLEDGE (+15 NO NÍVEL DE FEITIÇO)</translation>
    </message>
    <message>
        <source>VISIONERY (+25 TO SPELL LEVEL)</source>
        <translation>VISIONERY (+25 NO NÍVEL DE FEITIÇO)</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anel</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amuleto</translation>
    </message>
    <message>
        <source>Vorn-Items &quot;Standard&quot;</source>
        <translation>Vorn-Items “Padrão”</translation>
    </message>
    <message>
        <source>The &amp;Primary property is...</source>
        <translation>A propriedade &amp;primária é...</translation>
    </message>
    <message>
        <source>The &amp;Format is...</source>
        <translation>O &amp;formato é...</translation>
    </message>
    <message>
        <source>Make It !</source>
        <translation>Fazer!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>And the &amp;Secondary is...</source>
        <translation>E a &amp;secundária é...</translation>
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
        <translation>O que são os Vorn-Items?</translation>
    </message>
</context>
</TS>
