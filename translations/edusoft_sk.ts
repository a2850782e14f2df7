<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>EChyba</name>
    <message>
        <source>Invalid input</source>
        <translation>Neplatný vstup</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Súbor „%1“ sa nedá otvoriť</translation>
    </message>
    <message>
        <source>Unable to read the picture</source>
        <translation>Obrázok sa nedá prečítať</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>there is no such file in the content folder</source>
        <translation>taký súbor v priečinku s obsahom nie je</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je to priečinok</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>súbor sa nedá prečítať</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Prístup zamietnutý</translation>
    </message>
    <message>
        <source>this is not an ordinary file</source>
        <translation>toto nie je obyčajný súbor</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; at most %2)</source>
        <translation>súbor je príliš veľký (%1 bajtov, najviac %2)</translation>
    </message>
    <message>
        <source>the file is too large (at most %1 bytes)</source>
        <translation>súbor je príliš veľký (najviac %1 bajtov)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ nie je číslo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number; the file begins with a byte-order mark: save it as UTF-8 without BOM</source>
        <translation>„%1“ nie je číslo; súbor začína značkou poradia bajtov: ulož ho ako UTF-8 bez BOM</translation>
    </message>
    <message>
        <source>the name is %1 bytes long (at most %2)</source>
        <translation>názov má %1 bajtov (najviac %2)</translation>
    </message>
    <message>
        <source>the text is not UTF-8 (save the file in the UTF-8 encoding)</source>
        <translation>text nie je v kódovaní UTF-8: ulož súbor ako UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>one record too many: the file may hold at most %n records</source>
        <translation>
            <numerusform>záznam navyše: súbor môže mať najviac %n záznam</numerusform>
            <numerusform>záznam navyše: súbor môže mať najviac %n záznamy</numerusform>
            <numerusform>záznam navyše: súbor môže mať najviac %n záznamov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one record too many: the file must hold exactly %n records, one per line</source>
        <translation>
            <numerusform>záznam navyše: súbor musí mať presne %n záznam</numerusform>
            <numerusform>záznam navyše: súbor musí mať presne %n záznamy, každý na vlastnom riadku</numerusform>
            <numerusform>záznam navyše: súbor musí mať presne %n záznamov, každý na vlastnom riadku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the game needs at least %n devices, one per line, but the file holds %1</source>
        <translation>
            <numerusform>hra potrebuje aspoň %n zariadenie, ale súbor ich má %1</numerusform>
            <numerusform>hra potrebuje aspoň %n zariadenia, každé na vlastnom riadku, ale súbor ich má %1</numerusform>
            <numerusform>hra potrebuje aspoň %n zariadení, každé na vlastnom riadku, ale súbor ich má %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file must hold exactly %n connectors, one per line, but it holds %1</source>
        <translation>
            <numerusform>súbor musí mať presne %n konektor, ale má ich %1</numerusform>
            <numerusform>súbor musí mať presne %n konektory, každý na vlastnom riadku, ale má ich %1</numerusform>
            <numerusform>súbor musí mať presne %n konektorov, každý na vlastnom riadku, ale má ich %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the game needs at least %n different device names, but the file holds %1</source>
        <translation>
            <numerusform>hra potrebuje aspoň %n názov zariadenia, ale súbor ich má %1</numerusform>
            <numerusform>hra potrebuje aspoň %n rôzne názvy zariadení, ale súbor ich má %1</numerusform>
            <numerusform>hra potrebuje aspoň %n rôznych názvov zariadení, ale súbor ich má %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture is not in the content folder</source>
        <translation>obrázok nie je v priečinku s obsahom</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is not in the content folder: add it, or correct the picture number</source>
        <translation>obrázok „%1“ z tohto riadku nie je v priečinku s obsahom: pridaj ho tam alebo oprav číslo obrázka</translation>
    </message>
    <message>
        <source>the picture is not a file</source>
        <translation>obrázok nie je súbor</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is not a file</source>
        <translation>obrázok „%1“ z tohto riadku nie je súbor</translation>
    </message>
    <message>
        <source>the picture is not a PNG picture</source>
        <translation>obrázok nie je vo formáte PNG</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is not a PNG picture</source>
        <translation>obrázok „%1“ z tohto riadku nie je vo formáte PNG</translation>
    </message>
    <message>
        <source>the picture is not a readable PNG picture</source>
        <translation>obrázok PNG sa nedá prečítať (je poškodený alebo neúplný)</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is not a readable PNG picture</source>
        <translation>obrázok „%1“ z tohto riadku sa nedá prečítať (je poškodený alebo neúplný)</translation>
    </message>
    <message>
        <source>Image too large</source>
        <translation>Obrázok je príliš veľký</translation>
    </message>
    <message>
        <source>the picture is %2 x %3 pixels (at most %4 x %4)</source>
        <translation>obrázok má %2 × %3 bodov (najviac %4 × %4)</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is %2 x %3 pixels (at most %4 x %4)</source>
        <translation>obrázok „%1“ z tohto riadku má %2 × %3 bodov (najviac %4 × %4)</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line would take the pictures in memory past %2 MiB (too many large pictures; a device picture should be %3 x %3)</source>
        <translation>s obrázkom „%1“ z tohto riadku by obrázky zabrali v pamäti viac ako %2 MiB (priveľa veľkých obrázkov; obrázok zariadenia má mať %3 × %3 bodov)</translation>
    </message>
    <message>
        <source>No content found</source>
        <translation>Obsah sa nenašiel</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Priečinok sa nenašiel</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, named on the command line, is not a folder</source>
        <translation>„%1“ z príkazového riadka nie je priečinok</translation>
    </message>
    <message>
        <source>the program cannot open the folder &quot;%1&quot;</source>
        <translation>program nemôže otvoriť priečinok „%1“</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, riadok %2</translation>
    </message>
    <message>
        <source>None of the content files (hra.txt, logo.png ...) is in the folders tried:
  %1 (the working folder)
  %2 (the content installed with the program)
Start the program in a content folder, or name the folder: edusoft FOLDER</source>
        <translation>Program hľadal súbory obsahu (hra.txt, logo.png …) v týchto priečinkoch a nenašiel ich:
  %1 (pracovný priečinok)
  %2 (obsah nainštalovaný s programom)
Spusti program v priečinku s obsahom alebo ho zadaj: edusoft PRIEČINOK</translation>
    </message>
    <message>
        <source>there is no such file in the content folder, but there is &quot;%1&quot;: the program tells capital letters from small ones, rename it to &quot;%2&quot;</source>
        <translation>taký súbor v priečinku s obsahom nie je, ale je tam „%1“: program rozlišuje veľké a malé písmená, premenuj ho na „%2“</translation>
    </message>
    <message>
        <source>there is no such file in the content folder, but there is &quot;%1&quot;, whose name ends in the extension twice (Windows hides the last one): rename it to &quot;%2&quot;</source>
        <translation>taký súbor v priečinku s obsahom nie je, ale je tam „%1“, ktorého názov má príponu dvakrát (Windows tú poslednú skrýva): premenuj ho na „%2“</translation>
    </message>
    <message>
        <source>there is no such file in the content folder, but there is &quot;%1&quot;, a word processor&apos;s document: save it as plain text in the UTF-8 encoding, named &quot;%2&quot;</source>
        <translation>taký súbor v priečinku s obsahom nie je, ale je tam „%1“, dokument z Wordu alebo podobného programu: ulož ho ako obyčajný text v kódovaní UTF-8 s názvom „%2“</translation>
    </message>
    <message>
        <source>the file is a Word document, not plain text: save it as plain text in the UTF-8 encoding (in Word: Save As, Plain Text)</source>
        <translation>súbor je dokument z Wordu, nie obyčajný text: ulož ho ako obyčajný text v kódovaní UTF-8 (vo Worde: Uložiť ako, Obyčajný text)</translation>
    </message>
    <message>
        <source>the file is a zip archive, not plain text: unpack it and put the files from it in the content folder</source>
        <translation>súbor je archív zip, nie obyčajný text: rozbaľ ho a súbory z neho daj do priečinka s obsahom</translation>
    </message>
    <message>
        <source>the picture is not in the content folder, but &quot;%2&quot; is: the program tells capital letters from small ones, rename it to &quot;%1&quot;</source>
        <translation>obrázok nie je v priečinku s obsahom, ale je tam „%2“: program rozlišuje veľké a malé písmená, premenuj ho na „%1“</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is not in the content folder, but &quot;%2&quot; is: the program tells capital letters from small ones, rename it to &quot;%1&quot;</source>
        <translation>obrázok „%1“ z tohto riadku nie je v priečinku s obsahom, ale je tam „%2“: program rozlišuje veľké a malé písmená, premenuj ho na „%1“</translation>
    </message>
    <message>
        <source>the picture is not in the content folder, but &quot;%2&quot; is, whose name ends in the extension twice (Windows hides the last one): rename it to &quot;%1&quot;</source>
        <translation>obrázok nie je v priečinku s obsahom, ale je tam „%2“, ktorého názov má príponu dvakrát (Windows tú poslednú skrýva): premenuj ho na „%1“</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is not in the content folder, but &quot;%2&quot; is, whose name ends in the extension twice (Windows hides the last one): rename it to &quot;%1&quot;</source>
        <translation>obrázok „%1“ z tohto riadku nie je v priečinku s obsahom, ale je tam „%2“, ktorého názov má príponu dvakrát (Windows tú poslednú skrýva): premenuj ho na „%1“</translation>
    </message>
    <message>
        <source>the picture is not in the content folder, but &quot;%2&quot; is: save it as a PNG picture named &quot;%1&quot;</source>
        <translation>obrázok nie je v priečinku s obsahom, ale je tam „%2“: ulož ho ako obrázok PNG s názvom „%1“</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is not in the content folder, but &quot;%2&quot; is: save it as a PNG picture named &quot;%1&quot;</source>
        <translation>obrázok „%1“ z tohto riadku nie je v priečinku s obsahom, ale je tam „%2“: ulož ho ako obrázok PNG s názvom „%1“</translation>
    </message>
    <message>
        <source>the picture is a %2 picture, not PNG: open it in a drawing program and save it as PNG</source>
        <translation>obrázok je vo formáte %2, nie PNG: otvor ho v kresliacom programe a ulož ako PNG</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; named on this line is a %2 picture, not PNG: open it in a drawing program and save it as PNG</source>
        <translation>obrázok „%1“ z tohto riadku je vo formáte %2, nie PNG: otvor ho v kresliacom programe a ulož ako PNG</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels, not %4 x %4: the game scales it into its place, keeping its proportions</source>
        <translation>obrázok „%1“ má %2 × %3 bodov, nie %4 × %4: hra ho zmenší alebo zväčší na jeho miesto a zachová mu pomer strán</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, larger than the drawing surface (%3 x %4): the rest is cut off</source>
        <translation>obrázok má %1 × %2 bodov, viac ako plocha na kreslenie (%3 × %4): zvyšok sa odreže</translation>
    </message>
    <message>
        <source>only the picture number %1 is on this line: the game takes the kind number and the name from line %2 as the rest of this record</source>
        <translation>na tomto riadku je len číslo obrázka %1: číslo druhu a názov si hra vezme z riadka %2 ako zvyšok tohto záznamu</translation>
    </message>
    <message>
        <source>the device has no name: its name card would be blank</source>
        <translation>zariadenie nemá názov: jeho kartička s názvom by bola prázdna</translation>
    </message>
    <message>
        <source>the kind has no name: its kind card would be blank</source>
        <translation>druh nemá názov: jeho kartička by bola prázdna</translation>
    </message>
    <message>
        <source>the connector has no name: its card and the question about it would be blank</source>
        <translation>konektor nemá názov: jeho kartička aj otázka naň by boli prázdne</translation>
    </message>
    <message>
        <source>the device has no name: its card would be blank</source>
        <translation>zariadenie nemá názov: jeho kartička by bola prázdna</translation>
    </message>
    <message>
        <source>an empty line is read as a device with no name: its card would be blank</source>
        <translation>prázdny riadok sa číta ako zariadenie bez názvu: jeho kartička by bola prázdna</translation>
    </message>
    <message numerus="yes">
        <source>only %n kind cards fit on the drawing surface: this kind and those after it would lie off its edge</source>
        <translation>
            <numerusform>na plochu na kreslenie sa zmestí len %n kartička druhu: tento druh a tie za ním by ležali mimo nej</numerusform>
            <numerusform>na plochu na kreslenie sa zmestia len %n kartičky druhov: tento druh a tie za ním by ležali mimo nej</numerusform>
            <numerusform>na plochu na kreslenie sa zmestí len %n kartičiek druhov: tento druh a tie za ním by ležali mimo nej</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no kinds: no kind card can be placed, game 1 cannot be finished</source>
        <translation>v súbore nie sú žiadne druhy: nedá sa položiť žiadna kartička druhu, 1. hra sa nedá dokončiť</translation>
    </message>
    <message>
        <source>kind %1 is not in %2: no kind card would be right for this device</source>
        <translation>druh %1 nie je v súbore %2: pre toto zariadenie by nebola správna žiadna kartička druhu</translation>
    </message>
    <message>
        <source>the number %1 is written here, but the game numbers the connectors by their order in the file: this is connector %2 (write the connectors in the order of the numbers on %3)</source>
        <translation>je tu napísané číslo %1, ale hra čísluje konektory podľa poradia v súbore: toto je konektor %2 (napíš konektory v poradí čísel na obrázku %3)</translation>
    </message>
    <message>
        <source>connector %1 is not one of 1 to %2 (%3): the devices of this group cannot be answered right</source>
        <translation>konektor %1 nie je žiadny z 1 až %2 (%3): zariadenia tejto skupiny sa nedajú zodpovedať správne</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its card: the card shows it in smaller letters</source>
        <translation>názov „%1“ je na kartičku priširoký: kartička ho ukáže menším písmom</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too wide for its card even in smaller letters: pupils see only &quot;%2&quot;; shorten it</source>
        <translation>názov „%1“ je na kartičku priširoký aj menším písmom: žiaci uvidia len „%2“; skráť ho</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds two blanks in a row: the card shows a wide gap; leave one blank</source>
        <translation>názov „%1“ obsahuje dve medzery za sebou: na kartičke bude široká medzera; nechaj len jednu</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; begins with a blank: the card shows it moved to the right; delete the blank</source>
        <translation>názov „%1“ začína medzerou: na kartičke bude posunutý doprava; medzeru vymaž</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends with a blank, which no one sees, but the game takes it as part of the name; delete it</source>
        <translation>názov „%1“ končí medzerou, ktorú nikto nevidí, ale hra ju berie ako časť názvu; vymaž ju</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds a tab (shown here as &lt;U+0009&gt;; it comes with text copied from a spreadsheet): the card shows a wide gap there; write one blank instead</source>
        <translation>názov „%1“ obsahuje tabulátor (tu vypísaný ako &lt;U+0009&gt;; prichádza s textom skopírovaným z tabuľky): na kartičke bude na tom mieste široká medzera; napíš namiesto neho jednu medzeru</translation>
    </message>
    <message numerus="yes">
        <source>the file ends with %n empty lines: each is read as a device with no name, and pupils would see an empty card; delete them</source>
        <translation>
            <numerusform>súbor končí %n prázdnym riadkom: číta sa ako zariadenie bez názvu a žiaci by videli prázdnu kartičku; vymaž ho</numerusform>
            <numerusform>súbor končí %n prázdnymi riadkami: každý sa číta ako zariadenie bez názvu a žiaci by videli prázdnu kartičku; vymaž ich</numerusform>
            <numerusform>súbor končí %n prázdnymi riadkami: každý sa číta ako zariadenie bez názvu a žiaci by videli prázdnu kartičku; vymaž ich</numerusform>
        </translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds a special blank, shown here as a code (&lt;U+00A0&gt; is Word&apos;s non-breaking space): it prints as a plain blank, so the line looks right, but it is not one; write a plain blank instead</source>
        <translation>názov „%1“ obsahuje zvláštnu medzeru, tu vypísanú ako kód (&lt;U+00A0&gt; je nedeliteľná medzera z Wordu): vyzerá ako obyčajná medzera, takže riadok sa zdá v poriadku, ale nie je ňou; napíš namiesto nej obyčajnú medzeru</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds characters that cannot be seen, shown here as codes (such as &lt;U+200B&gt;, a zero-width space, or &lt;U+FEFF&gt;, a byte-order mark): delete them</source>
        <translation>názov „%1“ obsahuje neviditeľné znaky, tu vypísané ako kódy (napríklad &lt;U+200B&gt;, medzera nulovej šírky, alebo &lt;U+FEFF&gt;, značka BOM): vymaž ich</translation>
    </message>
    <message>
        <source>The file cannot be saved</source>
        <translation>Súbor sa nedá uložiť</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds a line break: a name is one line</source>
        <translation>názov „%1“ obsahuje koniec riadka: názov musí byť na jednom riadku</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds the byte Ctrl-Z (code 26), which ends the file</source>
        <translation>názov „%1“ obsahuje bajt Ctrl-Z (kód 26), ktorý ukončí súbor</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; does not begin with a blank: the number before it would take it in</source>
        <translation>názov „%1“ sa nezačína medzerou: číslo pred ním by ho pohltilo</translation>
    </message>
    <message>
        <source>a device cannot be named &quot;;&quot;: a line of only &quot;;&quot; ends a group</source>
        <translation>zariadenie sa nemôže volať „;“: riadok, na ktorom je iba „;“, ukončí skupinu</translation>
    </message>
    <message>
        <source>the last device has an empty name, which is read only when a line end ends the file</source>
        <translation>posledné zariadenie má prázdny názov, ktorý sa prečíta, len keď súbor končí koncom riadka</translation>
    </message>
    <message>
        <source>line %1, kept as it was read since it could not be read, would read otherwise here: correct it or delete it</source>
        <translation>riadok %1, ponechaný tak, ako bol, lebo sa nedal prečítať, by sa tu prečítal inak: oprav ho alebo ho vymaž</translation>
    </message>
    <message>
        <source>the end of the file, left unread after too many faults, would now be read: save it as it is and open it again</source>
        <translation>koniec súboru, ktorý sa po priveľa chybách nečítal, by sa teraz prečítal: ulož súbor tak, ako je, a otvor ho znova</translation>
    </message>
    <message>
        <source>the description &quot;%1&quot; names &quot;%2&quot;, which the pupil is to find: it gives the answer away; say what the picture shows instead</source>
        <translation>popis „%1“ menuje „%2“, čo má žiak sám nájsť: prezrádza odpoveď; napíš radšej, čo je na obrázku</translation>
    </message>
    <message>
        <source>no device of %2 has picture %1: this description is never heard</source>
        <translation>žiadne zariadenie v %2 nemá obrázok %1: tento popis nikto nepočuje</translation>
    </message>
    <message>
        <source>connector %1 is not one of 1 to %2: this description is never heard</source>
        <translation>konektor %1 nie je z čísel 1 až %2: tento popis nikto nepočuje</translation>
    </message>
    <message>
        <source>picture %1 is described on line %2 already: the game says only that description</source>
        <translation>obrázok %1 je popísaný už na riadku %2: hra povie len ten popis</translation>
    </message>
    <message>
        <source>connector %1 is described on line %2 already: the game says only that description</source>
        <translation>konektor %1 je popísaný už na riadku %2: hra povie len ten popis</translation>
    </message>
    <message>
        <source>the description &quot;%1&quot; is %2 characters long: the pupil hears it each time he comes to the picture, and a screen reader takes over three seconds for more than %3; shorten it</source>
        <translation>popis „%1“ má %2 znakov: žiak ho počuje zakaždým, keď príde k obrázku, a viac ako %3 znakov číta čítačka obrazovky dlhšie ako tri sekundy; skráť ho</translation>
    </message>
    <message>
        <source>only the number %1 is on this line: write its description after it, or delete the line</source>
        <translation>na riadku je len číslo %1: napíš zaň popis alebo riadok vymaž</translation>
    </message>
    <message>
        <source>the description &quot;%1&quot; holds characters that cannot be seen, shown here as codes (such as &lt;U+200B&gt;, a zero-width space): a screen reader may stumble over them; delete them</source>
        <translation>popis „%1“ obsahuje znaky, ktoré nevidno, tu vypísané ako kódy (napríklad &lt;U+200B&gt;, medzera nulovej šírky): čítačka obrazovky sa na nich môže zaseknúť; vymaž ich</translation>
    </message>
    <message numerus="yes">
        <source>%n device pictures of %2 have no description (%1): a pupil who cannot see them hears only &quot;Obrázok&quot; and a number</source>
        <translation>
            <numerusform>%n obrázok zariadenia z %2 nemá popis (%1): žiak, ktorý ho nevidí, počuje len „Obrázok“ a číslo</numerusform>
            <numerusform>%n obrázky zariadení z %2 nemajú popis (%1): žiak, ktorý ich nevidí, počuje len „Obrázok“ a číslo</numerusform>
            <numerusform>%n obrázkov zariadení z %2 nemá popis (%1): žiak, ktorý ich nevidí, počuje len „Obrázok“ a číslo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connectors have no description (%1): a pupil who cannot see the computer does not hear what they look like</source>
        <translation>
            <numerusform>%n konektor nemá popis (%1): žiak, ktorý nevidí počítač, nepočuje, ako vyzerá</numerusform>
            <numerusform>%n konektory nemajú popis (%1): žiak, ktorý nevidí počítač, nepočuje, ako vyzerajú</numerusform>
            <numerusform>%n konektorov nemá popis (%1): žiak, ktorý nevidí počítač, nepočuje, ako vyzerajú</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použitie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[voľby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Vypíše pomoc k voľbám príkazového riadka.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Vypíše pomoc aj s voľbami knižnice Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Vypíše verziu programu.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Za „%1“ chýba hodnota.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Za „%1“ nemá byť hodnota.</translation>
    </message>
</context>
<context>
    <name>TChybaEditora</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Priečinok „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder of content.</source>
        <translation>„%1“ je súbor, nie priečinok s obsahom.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened: you have no right to enter it.</source>
        <translation>Priečinok „%1“ sa nedá otvoriť: nemáte právo doň vstúpiť.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is already open in another editor (%2). Close it there first, so that one editor does not overwrite the other&apos;s work.</source>
        <translation>Priečinok „%1“ je už otvorený v inom editore (%2). Najprv ho zatvorte tam, aby jeden editor neprepísal prácu druhého.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the example content installed with the program, which stays as it is. Save your content into a folder of your own.</source>
        <translation>„%1“ je ukážkový obsah nainštalovaný s programom, ten zostáva taký, aký je. Uložte svoj obsah do vlastného priečinka.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written (&quot;%2&quot; could not be saved): it is read-only or you have no right to change it. Save the content into another folder.</source>
        <translation>Do priečinka „%1“ sa nedá zapisovať („%2“ sa nepodarilo uložiť): je len na čítanie alebo nemáte právo ho meniť. Uložte obsah do iného priečinka.</translation>
    </message>
    <message>
        <source>The disk of the folder &quot;%1&quot; is full (&quot;%2&quot; could not be saved). Free some space, or save the content into another folder.</source>
        <translation>Disk s priečinkom „%1“ je plný („%2“ sa nepodarilo uložiť). Uvoľnite miesto alebo uložte obsah do iného priečinka.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is no longer there: was the USB stick removed? Put it back and save again, or save the content into another folder.</source>
        <translation>Priečinok „%1“ už nie je k dispozícii: nevytiahli ste USB kľúč? Zasuňte ho späť a uložte znova, alebo uložte obsah do iného priečinka.</translation>
    </message>
    <message>
        <source>&quot;%2&quot; could not be saved in the folder &quot;%1&quot;. Save the content into another folder.</source>
        <translation>„%2“ sa nepodarilo uložiť do priečinka „%1“. Uložte obsah do iného priečinka.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the folder but could not be read, so the editor leaves it as it is.</source>
        <translation>„%1“ v priečinku je, ale nedá sa prečítať, preto ho editor nechá tak, ako je.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds content. Choose an empty or a new folder.</source>
        <translation>V priečinku „%1“ už obsah je. Vyberte prázdny alebo nový priečinok.</translation>
    </message>
    <message>
        <source>A save of the folder &quot;%1&quot; stopped part way and its files could not all be put back. The files as they were before are kept in &quot;%2&quot;.</source>
        <translation>Ukladanie priečinka „%1“ sa prerušilo a jeho súbory sa nepodarilo všetky vrátiť. Súbory v pôvodnom stave sú odložené v „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture the editor can read. Use a PNG, JPEG, GIF or BMP picture.</source>
        <translation>„%1“ nie je obrázok, ktorý editor vie prečítať. Použite obrázok PNG, JPEG, GIF alebo BMP.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged and cannot be read.</source>
        <translation>Obrázok „%1“ je poškodený a nedá sa prečítať.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large (%2 x %3 pixels; at most %4 megapixels). Make it smaller in a picture program first.</source>
        <translation>Obrázok „%1“ je príliš veľký (%2 × %3 pixelov; najviac %4 megapixelov). Najprv ho zmenšite v kresliacom programe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no picture.</source>
        <translation>V „%1“ nie je žiadny obrázok.</translation>
    </message>
    <message>
        <source>The unsaved work kept in &quot;%1&quot; is damaged and cannot be restored.</source>
        <translation>Neuložená práca odložená v „%1“ je poškodená a nedá sa obnoviť.</translation>
    </message>
</context>
<context>
    <name>TModelEditora</name>
    <message>
        <source>My content</source>
        <translation>Môj obsah</translation>
    </message>
    <message>
        <source>Add a device</source>
        <translation>Pridanie zariadenia</translation>
    </message>
    <message>
        <source>Duplicate a device</source>
        <translation>Duplikovanie zariadenia</translation>
    </message>
    <message>
        <source>Delete a device</source>
        <translation>Odstránenie zariadenia</translation>
    </message>
    <message>
        <source>Move a device</source>
        <translation>Presun zariadenia</translation>
    </message>
    <message>
        <source>Rename a device</source>
        <translation>Premenovanie zariadenia</translation>
    </message>
    <message>
        <source>Change a device&apos;s kind</source>
        <translation>Zmena druhu zariadenia</translation>
    </message>
    <message>
        <source>Change a device&apos;s picture</source>
        <translation>Zmena obrázka zariadenia</translation>
    </message>
    <message>
        <source>Add a kind</source>
        <translation>Pridanie druhu</translation>
    </message>
    <message>
        <source>Rename a kind</source>
        <translation>Premenovanie druhu</translation>
    </message>
    <message>
        <source>Delete a kind</source>
        <translation>Odstránenie druhu</translation>
    </message>
    <message>
        <source>Change a picture</source>
        <translation>Zmena obrázka</translation>
    </message>
    <message>
        <source>Restore the original picture</source>
        <translation>Vrátenie pôvodného obrázka</translation>
    </message>
    <message>
        <source>Edit a line</source>
        <translation>Úprava riadka</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Odstránenie riadka</translation>
    </message>
    <message>
        <source>Delete the end of a file</source>
        <translation>Odstránenie konca súboru</translation>
    </message>
    <message>
        <source>Change the connectors</source>
        <translation>Zmena konektorov</translation>
    </message>
    <message>
        <source>Change game 2&apos;s devices</source>
        <translation>Zmena zariadení hry 2</translation>
    </message>
    <message>
        <source>Restore unsaved work</source>
        <translation>Obnovenie neuloženej práce</translation>
    </message>
    <message>
        <source>Describe a picture</source>
        <translation>Popis obrázka</translation>
    </message>
</context>
<context>
    <name>TPrikazovyRiadok</name>
    <message>
        <source>Edukačný softvér: two games that teach pupils the parts of a computer.
It plays the content (text files and PNG pictures) of FOLDER; without it, of the working
folder when that holds content, otherwise the example content installed with the program.</source>
        <translation>Edukačný softvér: dve hry, v ktorých sa žiaci učia o častiach počítača.
Hrá obsah (textové súbory a obrázky PNG) z PRIEČINKA; bez neho z pracovného priečinka,
ak je v ňom obsah, inak dodaný obsah nainštalovaný s programom.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>PRIEČINOK</translation>
    </message>
    <message>
        <source>The content folder.</source>
        <translation>Priečinok s obsahom.</translation>
    </message>
    <message>
        <source>[FOLDER]</source>
        <translation>[PRIEČINOK]</translation>
    </message>
    <message>
        <source>only one folder can be played at a time</source>
        <translation>naraz sa dá hrať len jeden priečinok</translation>
    </message>
</context>
<context>
    <name>TVypisKontroly</name>
    <message numerus="yes">
        <source>%n more error(s) not listed</source>
        <translation>
            <numerusform>ďalšia %n chyba sa nevypísala</numerusform>
            <numerusform>ďalšie %n chyby sa nevypísali</numerusform>
            <numerusform>ďalších %n chýb sa nevypísalo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more warning(s) not listed</source>
        <translation>
            <numerusform>ďalšie %n upozornenie sa nevypísalo</numerusform>
            <numerusform>ďalšie %n upozornenia sa nevypísali</numerusform>
            <numerusform>ďalších %n upozornení sa nevypísalo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n faults found, the rest of the file is not checked</source>
        <translation>
            <numerusform>našla sa %n chyba, zvyšok súboru sa nekontroloval</numerusform>
            <numerusform>našli sa %n chyby, zvyšok súboru sa nekontroloval</numerusform>
            <numerusform>našlo sa %n chýb, zvyšok súboru sa nekontroloval</numerusform>
        </translation>
    </message>
    <message>
        <source>error on line %1: %2 (%3)</source>
        <translation>chyba na riadku %1: %2 (%3)</translation>
    </message>
    <message>
        <source>error: %1 (%2)</source>
        <translation>chyba: %1 (%2)</translation>
    </message>
    <message>
        <source>warning on line %1: %2</source>
        <translation>upozornenie na riadku %1: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>upozornenie: %1</translation>
    </message>
    <message>
        <source>%1, %2: %3%4, %5.</source>
        <translation>%1, %2: %3%4, %5.</translation>
    </message>
    <message>
        <source>no errors</source>
        <translation>žiadna chyba</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n chyba</numerusform>
            <numerusform>%n chyby</numerusform>
            <numerusform>%n chýb</numerusform>
        </translation>
    </message>
    <message>
        <source>no warnings</source>
        <translation>žiadne upozornenie</translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n upozornenie</numerusform>
            <numerusform>%n upozornenia</numerusform>
            <numerusform>%n upozornení</numerusform>
        </translation>
    </message>
    <message>
        <source>the program would show an error box when it opens, </source>
        <translation>program by pri otvorení ukázal chybové okno, </translation>
    </message>
    <message>
        <source>game 1 starts</source>
        <translation>1. hra sa spustí</translation>
    </message>
    <message>
        <source>game 1 would not start</source>
        <translation>1. hra by sa nespustila</translation>
    </message>
    <message>
        <source>game 2 starts</source>
        <translation>2. hra sa spustí</translation>
    </message>
    <message>
        <source>game 2 would not start</source>
        <translation>2. hra by sa nespustila</translation>
    </message>
    <message>
        <source>edusoft-check: unexpected argument &quot;%1&quot;</source>
        <translation>edusoft-check: nečakaný argument „%1“</translation>
    </message>
    <message>
        <source>edusoft-check: &quot;%1&quot; is not a folder</source>
        <translation>edusoft-check: „%1“ nie je priečinok</translation>
    </message>
    <message>
        <source>edusoft-check: cannot enter the folder &quot;%1&quot;</source>
        <translation>edusoft-check: do priečinka „%1“ sa nedá vojsť</translation>
    </message>
    <message>
        <source>Usage: edusoft-check [DIR]
Checks the content folder DIR (default: the current folder) of Edukacny softver:
the data files hra.txt, hra1.txt, hra2.txt, hra3.txt, every picture they need and
the descriptions in popisy.txt if there are any, read exactly as the games read them.
Lists every problem, file by file, one per line:
  error:   the program would stop there with its error box
  warning: the games start, but a pupil would meet something odd
Exit status: 0 when both games start (warnings allowed), 1 when there are errors,
2 when the command is wrong.
</source>
        <translation>Použitie: edusoft-check [PRIEČINOK]
Skontroluje PRIEČINOK s obsahom Edukačného softvéru (bez neho pracovný priečinok):
súbory hra.txt, hra1.txt, hra2.txt, hra3.txt, každý obrázok, ktorý potrebujú, a popisy
v súbore popisy.txt, ak nejaké sú, prečítané presne tak, ako ich čítajú hry.
Vypíše všetky problémy po súboroch, jeden na riadok:
  chyba:        program by sa tu zastavil a ukázal chybové okno
  upozornenie:  hry sa spustia, ale žiak by narazil na niečo zvláštne
Návratová hodnota: 0, keď sa spustia obe hry (upozornenia nevadia), 1, keď sú chyby,
2, keď je zle zadaný príkaz.
</translation>
    </message>
</context>
<context>
    <name>TZamokPriecinka</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, proces %2 na počítači %3</translation>
    </message>
</context>
</TS>
