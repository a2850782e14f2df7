<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>DialogSuboru</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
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
    <message>
        <source>The shared content cannot be opened</source>
        <translation>Zdieľaný obsah sa nedá otvoriť</translation>
    </message>
    <message>
        <source>The shared content cannot be unpacked</source>
        <translation>Zdieľaný obsah sa nedá rozbaliť</translation>
    </message>
    <message>
        <source>the file is not shared content: it is not a zip archive</source>
        <translation>súbor nie je zdieľaný obsah: nie je to archív zip</translation>
    </message>
    <message>
        <source>the zip archive is damaged or incomplete, so the list of its files cannot be read (was it cut short while being copied or downloaded?)</source>
        <translation>archív zip je poškodený alebo neúplný, zoznam jeho súborov sa nedá prečítať (neprerušilo sa kopírovanie alebo sťahovanie?)</translation>
    </message>
    <message>
        <source>the file is too large for shared content (%1 bytes; at most %2)</source>
        <translation>súbor je na zdieľaný obsah príliš veľký (%1 bajtov; najviac %2)</translation>
    </message>
    <message numerus="yes">
        <source>the archive holds %1 entries; shared content holds at most %n</source>
        <translation>
            <numerusform>archív má %1 položiek; zdieľaný obsah môže mať najviac %n položku</numerusform>
            <numerusform>archív má %1 položiek; zdieľaný obsah môže mať najviac %n položky</numerusform>
            <numerusform>archív má %1 položiek; zdieľaný obsah môže mať najviac %n položiek</numerusform>
        </translation>
    </message>
    <message>
        <source>the archive holds none of the content&apos;s files (hra.txt, logo.png ...)</source>
        <translation>v archíve nie je žiadny súbor obsahu (hra.txt, logo.png …)</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is encrypted (protected by a password): shared content is never encrypted</source>
        <translation>položka „%1“ je zašifrovaná (chránená heslom): zdieľaný obsah nikdy nie je zašifrovaný</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; names a path from the root of a disk: it would be written outside the folder it is unpacked into</source>
        <translation>položka „%1“ má cestu od koreňa disku: zapísala by sa mimo priečinka, do ktorého sa rozbaľuje</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder with &quot;..&quot;: it would be written outside the folder it is unpacked into</source>
        <translation>položka „%1“ vystupuje zo svojho priečinka cez „..“: zapísala by sa mimo priečinka, do ktorého sa rozbaľuje</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has a path with an empty part or a &quot;.&quot; in it</source>
        <translation>položka „%1“ má v ceste prázdnu časť alebo „.“</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link, not a file: a link may point anywhere on the computer</source>
        <translation>položka „%1“ je odkaz, nie súbor: odkaz môže ukazovať hocikam v počítači</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is not an ordinary file (a device, a named pipe, or a folder named as a file)</source>
        <translation>položka „%1“ nie je obyčajný súbor (je to zariadenie, pomenovaná rúra alebo priečinok pomenovaný ako súbor)</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; lies in a folder within a folder: the content&apos;s files lie at the top of the archive or all in one folder</source>
        <translation>položka „%1“ je v priečinku v priečinku: súbory obsahu sú navrchu archívu alebo všetky v jednom priečinku</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is compressed by a method the program cannot unpack (method %2); pack the content again as an ordinary zip archive</source>
        <translation>položka „%1“ je skomprimovaná metódou, ktorú program nevie rozbaliť (metóda %2); zbaľte obsah znova ako obyčajný archív zip</translation>
    </message>
    <message>
        <source>the entries &quot;%1&quot; and &quot;%2&quot; lie in different places: the content&apos;s files lie at the top of the archive or all in one folder</source>
        <translation>položky „%1“ a „%2“ sú na rôznych miestach: súbory obsahu sú navrchu archívu alebo všetky v jednom priečinku</translation>
    </message>
    <message>
        <source>the entries &quot;%1&quot; and &quot;%2&quot; have the same name but for capital letters: unpacked on Windows, one would take the place of the other</source>
        <translation>položky „%1“ a „%2“ sa volajú rovnako, líšia sa len veľkými písmenami: rozbalené vo Windows by jedna nahradila druhú</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is too large (%2 bytes; at most %3)</source>
        <translation>položka „%1“ je príliš veľká (%2 bajtov; najviac %3)</translation>
    </message>
    <message>
        <source>with the entry &quot;%1&quot; the files unpacked would take %2 bytes (at most %3)</source>
        <translation>s položkou „%1“ by rozbalené súbory zabrali %2 bajtov (najviac %3)</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; would grow %2 times when unpacked (at most %3): such a file is made to fill the disk</source>
        <translation>položka „%1“ by sa pri rozbalení zväčšila %2-krát (najviac %3-krát): taký súbor je urobený na zaplnenie disku</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; unpacks to other data than the archive declares for it (its size or its checksum): the file is damaged, or made to deceive</source>
        <translation>položka „%1“ sa rozbalí na iné údaje, ako o nej archív uvádza (veľkosť alebo kontrolný súčet): súbor je poškodený alebo urobený na oklamanie</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not a readable PNG picture</source>
        <translation>obrázok „%1“ nie je čitateľný obrázok PNG</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels (at most %4 x %4)</source>
        <translation>obrázok „%1“ má %2 × %3 bodov (najviac %4 × %4)</translation>
    </message>
    <message>
        <source>with the picture &quot;%1&quot; the pictures would take more than %2 MiB of memory</source>
        <translation>s obrázkom „%1“ by obrázky zabrali viac ako %2 MiB pamäte</translation>
    </message>
    <message>
        <source>its description &quot;%1&quot; (the title, the author and the versions) cannot be read</source>
        <translation>jeho opis „%1“ (názov, autor a verzie) sa nedá prečítať</translation>
    </message>
    <message>
        <source>its description &quot;%1&quot; says it was made by a newer version of the program (%3, format %2): install that version or a newer one to open it</source>
        <translation>podľa opisu „%1“ ho urobila novšia verzia programu (%3, formát %2): na jeho otvorenie nainštalujte túto alebo novšiu verziu</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; already holds files: the content is unpacked only into a new or empty folder, so that nothing is written over</source>
        <translation>v priečinku „%1“ už sú súbory: obsah sa rozbaľuje len do nového alebo prázdneho priečinka, aby sa nič neprepísalo</translation>
    </message>
    <message>
        <source>the file &quot;%2&quot; cannot be written into the folder &quot;%1&quot;</source>
        <translation>súbor „%2“ sa nedá zapísať do priečinka „%1“</translation>
    </message>
    <message>
        <source>connector %2 has the same name, &quot;%1&quot;: the question about either of them can be answered right only by chance</source>
        <translation>rovnaký názov „%1“ má aj konektor %2: otázku na ktorýkoľvek z nich žiak zodpovie správne len náhodou</translation>
    </message>
    <message>
        <source>game 2&apos;s question about the connector &quot;%1&quot; does not fit in its place even in smaller letters over two lines: pupils see only: %2; shorten the name</source>
        <translation>otázka 2. hry o konektore „%1“ sa nezmestí na svoje miesto ani menším písmom na dvoch riadkoch: žiaci uvidia len: %2; skráť názov</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is not a file of a content: shared content holds only hra.txt, hra1.txt, hra2.txt, hra3.txt, popisy.txt, logo.png, pc.png, pc-foto.png, ok.png, zle.png, the numbered pictures (1.png, 2.png ...) and its description edusoft.json</source>
        <translation>položka „%1“ nie je súbor obsahu: zdieľaný obsah má len hra.txt, hra1.txt, hra2.txt, hra3.txt, popisy.txt, logo.png, pc.png, pc-foto.png, ok.png, zle.png, očíslované obrázky (1.png, 2.png …) a svoj opis edusoft.json</translation>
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
    <name>TDelegatKarty</name>
    <message>
        <source>Device name</source>
        <translation>Názov zariadenia</translation>
    </message>
    <message>
        <source>Kind of the device</source>
        <translation>Druh zariadenia</translation>
    </message>
</context>
<context>
    <name>TDelegatPopisu</name>
    <message>
        <source>Description of the picture for a screen reader</source>
        <translation>Popis obrázka pre čítačku obrazovky</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>bez popisu</translation>
    </message>
    <message>
        <source>Shape and colours, not the name</source>
        <translation>Tvar a farby, nie názov</translation>
    </message>
</context>
<context>
    <name>TDialogExportu</name>
    <message>
        <source>Shared content (*.edusoft)</source>
        <translation>Zdieľaný obsah (*.edusoft)</translation>
    </message>
    <message>
        <source>Zip archive (*.zip)</source>
        <translation>Archív zip (*.zip)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>The content goes into one file for colleagues: %1 and %2. They open it in the content editor (Import…) or play it in Edukačný softvér.</source>
        <translation>Obsah sa uloží do jedného súboru pre kolegov: %1 a %2. Otvoria ho v úpravách obsahu (Importovať…) alebo ho zahrajú v Edukačnom softvéri.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) of game 1</source>
        <translation>
            <numerusform>%n zariadenie 1. hry</numerusform>
            <numerusform>%n zariadenia 1. hry</numerusform>
            <numerusform>%n zariadení 1. hry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n obrázok</numerusform>
            <numerusform>%n obrázky</numerusform>
            <numerusform>%n obrázkov</numerusform>
        </translation>
    </message>
    <message>
        <source>for example Mgr. Jana Nováková</source>
        <translation>napríklad Mgr. Jana Nováková</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Vybrať…</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Vybrať súbor</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Názov:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Súbor:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>The content goes as you see it, with the changes not saved; the folder itself stays as it was saved.</source>
        <translation>Obsah sa exportuje tak, ako ho vidíte, aj s neuloženými zmenami; samotný priečinok zostane taký, ako bol uložený.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Shared content</source>
        <translation>Zdieľaný obsah</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder. Type the name of a file, or choose one.</source>
        <translation>„%1“ je priečinok. Napíšte meno súboru alebo ho vyberte.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is there already. Replace it?</source>
        <translation>Súbor „%1“ už existuje. Nahradiť ho?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Do not replace</source>
        <translation>Nenahrádzať</translation>
    </message>
</context>
<context>
    <name>TDialogImportu</name>
    <message>
        <source>Shared content</source>
        <translation>Zdieľaný obsah</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Súbor:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žiadny)</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>(not given)</source>
        <translation>(neuvedený)</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Zapísal:</translation>
    </message>
    <message>
        <source>Edukačný softvér %1</source>
        <translation>Edukačný softvér %1</translation>
    </message>
    <message>
        <source>(none: a zip archive packed by hand)</source>
        <translation>(žiadny: archív zip zbalený ručne)</translation>
    </message>
    <message>
        <source>It holds:</source>
        <translation>Obsahuje:</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) of game 1</source>
        <translation>
            <numerusform>%n zariadenie 1. hry</numerusform>
            <numerusform>%n zariadenia 1. hry</numerusform>
            <numerusform>%n zariadení 1. hry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of devices</source>
        <translation>
            <numerusform>%n obrázok zariadení</numerusform>
            <numerusform>%n obrázky zariadení</numerusform>
            <numerusform>%n obrázkov zariadení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connector(s)</source>
        <translation>
            <numerusform>%n konektor</numerusform>
            <numerusform>%n konektory</numerusform>
            <numerusform>%n konektorov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) of game 2</source>
        <translation>
            <numerusform>%n zariadenie 2. hry</numerusform>
            <numerusform>%n zariadenia 2. hry</numerusform>
            <numerusform>%n zariadení 2. hry</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will not start: %2</source>
        <translation>%1 sa nespustí: %2</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 sa spustí</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>1. hra</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>2. hra</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n chyba</numerusform>
            <numerusform>%n chyby</numerusform>
            <numerusform>%n chýb</numerusform>
        </translation>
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
        <source>Check:</source>
        <translation>Kontrola:</translation>
    </message>
    <message>
        <source>What the check found</source>
        <translation>Čo našla kontrola</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Folder to import into</source>
        <translation>Priečinok, do ktorého sa importuje</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Vybrať…</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Vybrať priečinok</translation>
    </message>
    <message>
        <source>It goes into a new &amp;folder:</source>
        <translation>Uloží sa do nového &amp;priečinka:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>This is the example installed with the program, which is never written: choose another folder.</source>
        <translation>Toto je príklad nainštalovaný s programom, do ktorého sa nikdy nezapisuje: vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>Something is there already. Nothing of it is replaced: you will be offered a new folder beside it.</source>
        <translation>Toto miesto už nie je voľné. Nič z neho sa nenahradí: ponúkne sa nový priečinok vedľa neho.</translation>
    </message>
    <message>
        <source>The example installed with the program is never written. Choose another folder.</source>
        <translation>Do príkladu nainštalovaného s programom sa nikdy nezapisuje. Vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is there already and is not empty. Nothing in it is replaced. Import into a new folder &quot;%2&quot; instead?</source>
        <translation>„%1“ už existuje a nie je prázdny. Nič v ňom sa nenahradí. Importovať radšej do nového priečinka „%2“?</translation>
    </message>
    <message>
        <source>Import into &quot;%1&quot;</source>
        <translation>Importovať do „%1“</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Vybrať iný priečinok</translation>
    </message>
</context>
<context>
    <name>TDialogPriecinka</name>
    <message>
        <source>New content</source>
        <translation>Nový obsah</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>The new content gets a folder of its own. Its &amp;folder:</source>
        <translation>Nový obsah dostane vlastný priečinok. &amp;Priečinok:</translation>
    </message>
    <message>
        <source>Your changes are saved into a folder of their own. Its &amp;folder:</source>
        <translation>Vaše úpravy sa uložia do vlastného priečinka. &amp;Priečinok:</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Vybrať…</translation>
    </message>
    <message>
        <source>A &amp;copy of the example: twelve devices with their pictures, both games</source>
        <translation>&amp;Kópia príkladu: dvanásť zariadení s obrázkami, obe hry</translation>
    </message>
    <message>
        <source>&amp;Empty: you add the devices yourself</source>
        <translation>Pr&amp;ázdny: zariadenia pridáte sami</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TDialogVlozenia</name>
    <message>
        <source>Add several devices</source>
        <translation>Vložiť viac zariadení</translation>
    </message>
    <message>
        <source>&amp;Text: a device on each line. Copied from a spreadsheet, the last column is its kind (its name or number).</source>
        <translation>&amp;Text: na každom riadku jedno zariadenie. Ak je skopírovaný z tabuľky, posledný stĺpec je jeho druh (názov alebo číslo).</translation>
    </message>
    <message>
        <source>&amp;Text: a device on each line.</source>
        <translation>&amp;Text: na každom riadku jedno zariadenie.</translation>
    </message>
    <message>
        <source>Text to add</source>
        <translation>Text na vloženie</translation>
    </message>
    <message>
        <source>&amp;What will be added:</source>
        <translation>&amp;Čo sa pridá:</translation>
    </message>
    <message>
        <source>Devices to add</source>
        <translation>Zariadenia na pridanie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Kind in the text</source>
        <translation>Druh v texte</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Upravené</translation>
    </message>
    <message>
        <source>&amp;Kind of the selected devices:</source>
        <translation>&amp;Druh vybraných zariadení:</translation>
    </message>
    <message>
        <source>Kind of the selected devices</source>
        <translation>Druh vybraných zariadení</translation>
    </message>
    <message>
        <source>Choose a kind</source>
        <translation>Vyberte druh</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Line %1 of the text</source>
        <translation>Riadok %1 textu</translation>
    </message>
    <message>
        <source>No kind is called &quot;%1&quot;: choose the kind of this device below.</source>
        <translation>Žiadny druh sa nevolá „%1“: vyberte druh tohto zariadenia nižšie.</translation>
    </message>
    <message>
        <source>The text holds no device yet: paste or type one a line.</source>
        <translation>Text zatiaľ nemá žiadne zariadenie: vložte alebo napíšte jedno na riadok.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) will be added.</source>
        <translation>
            <numerusform>Pridá sa %n zariadenie.</numerusform>
            <numerusform>Pridajú sa %n zariadenia.</numerusform>
            <numerusform>Pridá sa %n zariadení.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty line(s) left out.</source>
        <translation>
            <numerusform>%n prázdny riadok sa vynechá.</numerusform>
            <numerusform>%n prázdne riadky sa vynechajú.</numerusform>
            <numerusform>%n prázdnych riadkov sa vynechá.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unticked.</source>
        <translation>
            <numerusform>%n nezaškrtnuté.</numerusform>
            <numerusform>%n nezaškrtnuté.</numerusform>
            <numerusform>%n nezaškrtnutých.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) without a kind: select them and choose their kind.</source>
        <translation>
            <numerusform>%n zariadenie nemá druh: vyberte ho a zvoľte mu druh.</numerusform>
            <numerusform>%n zariadenia nemajú druh: vyberte ich a zvoľte im druh.</numerusform>
            <numerusform>%n zariadení nemá druh: vyberte ich a zvoľte im druh.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Add %n device(s)</source>
        <translation>
            <numerusform>&amp;Pridať %n zariadenie</numerusform>
            <numerusform>&amp;Pridať %n zariadenia</numerusform>
            <numerusform>&amp;Pridať %n zariadení</numerusform>
        </translation>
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
    <message>
        <source>Import the computer&apos;s photo</source>
        <translation>Import fotky počítača</translation>
    </message>
    <message>
        <source>Import the computer&apos;s picture</source>
        <translation>Import obrázka počítača</translation>
    </message>
    <message>
        <source>Place the marker of connector %1</source>
        <translation>Položenie značky konektora %1</translation>
    </message>
    <message>
        <source>Move the marker of connector %1</source>
        <translation>Posunutie značky konektora %1</translation>
    </message>
    <message>
        <source>Rename a connector</source>
        <translation>Premenovanie konektora</translation>
    </message>
    <message>
        <source>Add a device to a connector</source>
        <translation>Pridanie zariadenia ku konektoru</translation>
    </message>
    <message>
        <source>Add devices to a connector</source>
        <translation>Pridanie zariadení ku konektoru</translation>
    </message>
    <message>
        <source>Remove a device from a connector</source>
        <translation>Odstránenie zariadenia z konektora</translation>
    </message>
    <message>
        <source>Rename a device of game 2</source>
        <translation>Premenovanie zariadenia 2. hry</translation>
    </message>
    <message>
        <source>Move a device to another connector</source>
        <translation>Presunutie zariadenia k inému konektoru</translation>
    </message>
    <message numerus="yes">
        <source>Add %n device(s)</source>
        <translation>
            <numerusform>Pridanie %n zariadenia</numerusform>
            <numerusform>Pridanie %n zariadení</numerusform>
            <numerusform>Pridanie %n zariadení</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TNalezyEditora</name>
    <message>
        <source>no picture yet: import one (Ctrl+I), paste one (Ctrl+V) or drop one here</source>
        <translation>zatiaľ bez obrázka: importujte ho (Ctrl+I), vložte (Ctrl+V) alebo ho sem pretiahnite</translation>
    </message>
</context>
<context>
    <name>TOknoEditora</name>
    <message>
        <source>Parts of the content</source>
        <translation>Časti obsahu</translation>
    </message>
    <message>
        <source>Game &amp;1</source>
        <translation>Hra &amp;1</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Obrázky</translation>
    </message>
    <message>
        <source>&amp;New content…</source>
        <translation>&amp;Nový obsah…</translation>
    </message>
    <message>
        <source>&amp;Open content…</source>
        <translation>&amp;Otvoriť obsah…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Uložiť &amp;ako…</translation>
    </message>
    <message>
        <source>&amp;Play this content</source>
        <translation>&amp;Hrať tento obsah</translation>
    </message>
    <message>
        <source>Try game &amp;1</source>
        <translation>Vyskúšať hru &amp;1</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Recent folders</source>
        <translation>Nedávne &amp;priečinky</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Devices</source>
        <translation>&amp;Zariadenia</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>No content open</source>
        <translation>Nie je otvorený žiadny obsah</translation>
    </message>
    <message>
        <source>The example installed with the program (not changed: save as your own)</source>
        <translation>Príklad nainštalovaný s programom (nemení sa: uložte ho ako vlastný)</translation>
    </message>
    <message>
        <source>%1[*] – Content editor – Edukačný softvér</source>
        <translation>%1[*] – Úpravy obsahu – Edukačný softvér</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(zatiaľ žiadne)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Open content</source>
        <translation>Otvoriť obsah</translation>
    </message>
    <message>
        <source>The folder could not be opened.</source>
        <translation>Priečinok sa nedá otvoriť.</translation>
    </message>
    <message>
        <source>Saving this content was cut short last time (the editor or the computer stopped). The folder is as it was before that save, and it plays.</source>
        <translation>Minulé ukladanie tohto obsahu sa prerušilo (zastavil sa program alebo počítač). Priečinok je taký, aký bol pred tým uložením, a dá sa hrať.</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Otvorené: %1</translation>
    </message>
    <message>
        <source>Unsaved changes found</source>
        <translation>Našli sa neuložené zmeny</translation>
    </message>
    <message>
        <source>The editor did not close properly last time: changes of this content from %1 were not saved. Restore them, or discard them and keep the content as it was saved?</source>
        <translation>Program sa minule neskončil správne: zmeny tohto obsahu z %1 sa neuložili. Obnoviť ich, alebo ich zahodiť a nechať obsah taký, aký bol uložený?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>The unsaved changes are back; Undo (Ctrl+Z) takes them away again.</source>
        <translation>Neuložené zmeny sú späť; Späť (Ctrl+Z) ich znova odstráni.</translation>
    </message>
    <message>
        <source>New content</source>
        <translation>Nový obsah</translation>
    </message>
    <message>
        <source>The content could not be made.</source>
        <translation>Obsah sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>New content in %1</source>
        <translation>Nový obsah v %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The window will not show its title picture: %1</source>
        <translation>Okno neukáže úvodný obrázok: %1</translation>
    </message>
    <message>
        <source>Game 1 will not start: %1</source>
        <translation>1. hra sa nespustí: %1</translation>
    </message>
    <message>
        <source>Game 2 will not start: %1</source>
        <translation>2. hra sa nespustí: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Saved like this, the content does not play:

%1

Save it anyway?</source>
        <translation>Takto uložený obsah sa nedá hrať:

%1

Uložiť ho aj tak?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Uložiť aj tak</translation>
    </message>
    <message>
        <source>Do not save</source>
        <translation>Neukladať</translation>
    </message>
    <message>
        <source>Saved into %1. Edukačný softvér plays this content from its menu now.</source>
        <translation>Uložené do %1. Edukačný softvér spustený z ponuky teraz hrá tento obsah.</translation>
    </message>
    <message>
        <source>%1

Nothing of your changes is lost: they are still here, not saved.</source>
        <translation>%1

Z vašich úprav sa nič nestratilo: sú stále tu, neuložené.</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložiť ako…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Neuložené zmeny</translation>
    </message>
    <message>
        <source>The content &quot;%1&quot; has changes that are not saved. Save them?</source>
        <translation>Obsah „%1“ má neuložené zmeny. Uložiť ich?</translation>
    </message>
    <message>
        <source>example</source>
        <translation>príklad</translation>
    </message>
    <message>
        <source>Discard the changes</source>
        <translation>Zahodiť zmeny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Play this content</source>
        <translation>Hrať tento obsah</translation>
    </message>
    <message>
        <source>Edukačný softvér plays the content as it is saved. Save your changes first?</source>
        <translation>Edukačný softvér hrá obsah tak, ako je uložený. Uložiť najprv vaše zmeny?</translation>
    </message>
    <message>
        <source>Save and play</source>
        <translation>Uložiť a hrať</translation>
    </message>
    <message>
        <source>Edukačný softvér plays %1, from its menu too.</source>
        <translation>Edukačný softvér hrá %1, aj keď sa spustí z ponuky.</translation>
    </message>
    <message>
        <source>Edukačný softvér plays %1 when started from its menu.</source>
        <translation>Edukačný softvér spustený z ponuky hrá %1.</translation>
    </message>
    <message>
        <source>en_GB</source>
        <comment>the locale (language_COUNTRY) whose dates this translation uses</comment>
        <translation>sk_SK</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Ďalšie nástroje</translation>
    </message>
    <message>
        <source>Game &amp;2</source>
        <translation>Hra &amp;2</translation>
    </message>
    <message>
        <source>Game 2 &amp;questions</source>
        <translation>Otáz&amp;ky 2. hry</translation>
    </message>
    <message>
        <source>Try game &amp;2</source>
        <translation>Vyskúšať hru &amp;2</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportovať…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importovať…</translation>
    </message>
    <message>
        <source>Export the content as one file for colleagues (%1)</source>
        <translation>Exportovať obsah ako jeden súbor pre kolegov (%1)</translation>
    </message>
    <message>
        <source>Import a content shared as one file (%1)</source>
        <translation>Importovať obsah zdieľaný ako jeden súbor (%1)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>The content has changes that are not saved. Export it as you see it, with the changes? The export does not save the folder.</source>
        <translation>Obsah má neuložené zmeny. Exportovať ho tak, ako ho vidíte, aj so zmenami? Export priečinok neuloží.</translation>
    </message>
    <message>
        <source>Export with the changes</source>
        <translation>Exportovať so zmenami</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Príklad</translation>
    </message>
    <message>
        <source>The title or the author is too long.</source>
        <translation>Názov alebo autor je príliš dlhý.</translation>
    </message>
    <message>
        <source>Exported into %1.</source>
        <translation>Exportované do %1.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Shared content (*.edusoft *.zip)</source>
        <translation>Zdieľaný obsah (*.edusoft *.zip)</translation>
    </message>
    <message>
        <source>Every file (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Imported into %1.</source>
        <translation>Importované do %1.</translation>
    </message>
</context>
<context>
    <name>TOrezanieObrazka</name>
    <message>
        <source>Crop the picture</source>
        <translation>Orezať obrázok</translation>
    </message>
    <message>
        <source>Drag the frame onto the part of the picture to keep, or its corners to resize it. With the keys: the arrows move it, + and − resize it, Home offers the largest frame again.</source>
        <translation>Posuňte rámik na tú časť obrázka, ktorá sa má ponechať, alebo ťahajte za jeho rohy a zmeňte jeho veľkosť. Klávesmi: šípky ho posúvajú, + a − menia jeho veľkosť, Home znova ponúkne najväčší rámik.</translation>
    </message>
    <message>
        <source>What the pupils will see:</source>
        <translation>Takto ho uvidia žiaci:</translation>
    </message>
    <message>
        <source>Preview of the picture</source>
        <translation>Náhľad obrázka</translation>
    </message>
    <message>
        <source>&amp;Whole picture, not cropped</source>
        <translation>&amp;Celý obrázok, bez orezania</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Description of the picture for a screen reader (optional):</source>
        <translation>&amp;Popis obrázka pre čítačku obrazovky (nepovinný):</translation>
    </message>
    <message>
        <source>Description of the picture for a screen reader</source>
        <translation>Popis obrázka pre čítačku obrazovky</translation>
    </message>
    <message>
        <source>Shape and colours, not the name</source>
        <translation>Tvar a farby, nie názov</translation>
    </message>
    <message>
        <source>A blind pupil hears it instead of seeing the picture: say what it shows, its shape and colours, but not the device&apos;s name, which the pupil is to find. Leave it empty to skip it.</source>
        <translation>Nevidiaci žiak ho počuje namiesto obrázka: napíšte, čo obrázok ukazuje, jeho tvar a farby, ale nie názov zariadenia, ten má žiak nájsť. Ak ho chcete preskočiť, nechajte ho prázdny.</translation>
    </message>
    <message>
        <source>%1 characters: too long for the pupil to listen to, at most %2.</source>
        <translation>%1 znakov: pridlhý na počúvanie, najviac %2.</translation>
    </message>
    <message>
        <source>%1 of at most %2 characters.</source>
        <translation>%1 z najviac %2 znakov.</translation>
    </message>
</context>
<context>
    <name>TPanelDruhov</name>
    <message>
        <source>Kinds of devices</source>
        <translation>Druhy zariadení</translation>
    </message>
    <message>
        <source>Add &amp;kind</source>
        <translation>Pridať &amp;druh</translation>
    </message>
    <message>
        <source>&amp;Rename kind</source>
        <translation>Pre&amp;menovať druh</translation>
    </message>
    <message>
        <source>D&amp;elete kind</source>
        <translation>Odstrá&amp;niť druh</translation>
    </message>
    <message>
        <source>New kind</source>
        <translation>Nový druh</translation>
    </message>
    <message>
        <source>Delete kind</source>
        <translation>Odstrániť druh</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) have the kind &quot;%1&quot;, the only kind there is. Deleted, they will have no kind until you add one and choose it for them.</source>
        <translation>
            <numerusform>Druh „%1“, jediný druh, má %n zariadenie. Po odstránení nebude mať žiadny druh, kým nejaký nepridáte a nevyberiete mu ho.</numerusform>
            <numerusform>Druh „%1“, jediný druh, majú %n zariadenia. Po odstránení nebudú mať žiadny druh, kým nejaký nepridáte a nevyberiete im ho.</numerusform>
            <numerusform>Druh „%1“, jediný druh, má %n zariadení. Po odstránení nebudú mať žiadny druh, kým nejaký nepridáte a nevyberiete im ho.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) have the kind &quot;%1&quot;. Which kind do they get instead?</source>
        <translation>
            <numerusform>Druh „%1“ má %n zariadenie. Aký druh dostane namiesto neho?</numerusform>
            <numerusform>Druh „%1“ majú %n zariadenia. Aký druh dostanú namiesto neho?</numerusform>
            <numerusform>Druh „%1“ má %n zariadení. Aký druh dostanú namiesto neho?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPanelKonektora</name>
    <message>
        <source>Connector %1</source>
        <translation>Konektor %1</translation>
    </message>
    <message>
        <source>Devices of no connector</source>
        <translation>Zariadenia bez konektora</translation>
    </message>
    <message>
        <source>Name of connector %1</source>
        <translation>Názov konektora %1</translation>
    </message>
    <message>
        <source>e.g. USB</source>
        <translation>napr. USB</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Názov:</translation>
    </message>
    <message>
        <source>What connector %1 looks like</source>
        <translation>Ako vyzerá konektor %1</translation>
    </message>
    <message>
        <source>Read to a pupil who cannot see the picture; without its name</source>
        <translation>Prečíta sa žiakovi, ktorý nevidí obrázok; bez názvu konektora</translation>
    </message>
    <message>
        <source>e.g. two narrow slots, blue inside</source>
        <translation>napr. dva úzke otvory, vnútri modré</translation>
    </message>
    <message>
        <source>&amp;Looks:</source>
        <translation>&amp;Vyzerá:</translation>
    </message>
    <message>
        <source>New device for connector %1</source>
        <translation>Nové zariadenie ku konektoru %1</translation>
    </message>
    <message>
        <source>Type a name or choose a device of game 1</source>
        <translation>Napíšte názov alebo vyberte zariadenie 1. hry</translation>
    </message>
    <message>
        <source>New device…</source>
        <translation>Nové zariadenie…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Add a device to connector %1</source>
        <translation>Pridať zariadenie ku konektoru %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Remove the device from connector %1</source>
        <translation>Odstrániť zariadenie z konektora %1</translation>
    </message>
    <message>
        <source>Remove the device of no connector</source>
        <translation>Odstrániť zariadenie bez konektora</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Move the device to connector %1</source>
        <translation>Presunúť zariadenie ku konektoru %1</translation>
    </message>
    <message>
        <source>Move the device to connector %1 (Alt+Left, or Ctrl+%1)</source>
        <translation>Presunúť zariadenie ku konektoru %1 (Alt+šípka vľavo alebo Ctrl+%1)</translation>
    </message>
    <message>
        <source>Move the device to connector %1 (Alt+Right, or Ctrl+%1)</source>
        <translation>Presunúť zariadenie ku konektoru %1 (Alt+šípka vpravo alebo Ctrl+%1)</translation>
    </message>
    <message>
        <source>Type the device&apos;s name, or choose a device of game 1, then add it.</source>
        <translation>Napíšte názov zariadenia alebo vyberte zariadenie 1. hry, potom ho pridajte.</translation>
    </message>
</context>
<context>
    <name>TPanelSurovych</name>
    <message>
        <source>Lines that could not be read</source>
        <translation>Riadky, ktoré sa nedali prečítať</translation>
    </message>
    <message>
        <source>Correct the &amp;line…</source>
        <translation>Opr&amp;aviť riadok…</translation>
    </message>
    <message>
        <source>Delete the li&amp;ne</source>
        <translation>Odstrániť riado&amp;k</translation>
    </message>
    <message>
        <source>past the most the file may hold</source>
        <translation>za najväčším počtom záznamov, aký súbor môže mať</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; – %3</source>
        <translation>%1: „%2“ – %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: the end of the file that is not read (%n byte(s))</source>
        <translation>
            <numerusform>%1: koniec súboru, ktorý sa nečíta (%n bajt)</numerusform>
            <numerusform>%1: koniec súboru, ktorý sa nečíta (%n bajty)</numerusform>
            <numerusform>%1: koniec súboru, ktorý sa nečíta (%n bajtov)</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct the line</source>
        <translation>Opraviť riadok</translation>
    </message>
    <message>
        <source>A kind: its number, a blank and its name (&quot;1 Input device&quot;).</source>
        <translation>Druh: jeho číslo, medzera a jeho názov („1 Vstupné zariadenie“).</translation>
    </message>
    <message>
        <source>A device: its picture&apos;s number, its kind&apos;s number and its name, each after a blank (&quot;3 2 Monitor&quot;).</source>
        <translation>Zariadenie: číslo jeho obrázka, číslo jeho druhu a jeho názov, každé za medzerou („3 2 Monitor“).</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Opraviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TPlochaZnaciek</name>
    <message>
        <source>Computer&apos;s picture with the connector markers</source>
        <translation>Obrázok počítača so značkami konektorov</translation>
    </message>
    <message>
        <source>Markers can be placed on a photo of the computer imported here.</source>
        <translation>Značky sa kladú na fotku počítača importovanú sem.</translation>
    </message>
    <message>
        <source>No marker placed.</source>
        <translation>Žiadna značka nie je položená.</translation>
    </message>
    <message>
        <source>Markers placed: %1.</source>
        <translation>Položené značky: %1.</translation>
    </message>
    <message>
        <source>A click places marker %1.</source>
        <translation>Kliknutie položí značku %1.</translation>
    </message>
    <message>
        <source>Chosen marker: %1; the arrow keys move it.</source>
        <translation>Vybraná značka: %1; šípky ju posúvajú.</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>bez obrázka</translation>
    </message>
    <message>
        <source>Import a photo of the computer&apos;s back first; the markers are placed on it.</source>
        <translation>Najprv importujte fotku zadnej strany počítača; značky sa kladú na ňu.</translation>
    </message>
</context>
<context>
    <name>TPolickoObrazka</name>
    <message>
        <source>Import picture…</source>
        <translation>Importovať obrázok…</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Vložiť obrázok</translation>
    </message>
    <message>
        <source>Restore the original</source>
        <translation>Vrátiť pôvodný</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>bez obrázka</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 bodov</translation>
    </message>
    <message>
        <source>There is no picture in the clipboard. Copy a picture (in a browser: right click, &quot;Copy image&quot;) and paste it again.</source>
        <translation>V schránke nie je obrázok. Skopírujte obrázok (v prehliadači: pravé tlačidlo, „Kopírovať obrázok“) a vložte ho znova.</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Obrázok sa nedá prečítať.</translation>
    </message>
</context>
<context>
    <name>TPrikazovyRiadok</name>
    <message>
        <source>FOLDER</source>
        <translation>PRIEČINOK</translation>
    </message>
    <message>
        <source>only one folder can be played at a time</source>
        <translation>naraz sa dá hrať len jeden priečinok</translation>
    </message>
    <message>
        <source>Edukačný softvér: two games that teach pupils the parts of a computer.
It plays the content (text files and PNG pictures) of FOLDER; without it, of the working
folder when that holds content, otherwise the example content installed with the program.
A FILE of content shared as one file (.edusoft, or .zip) is checked and played without
being unpacked for good.</source>
        <translation>Edukačný softvér: dve hry, v ktorých sa žiaci učia o častiach počítača.
Hrá obsah (textové súbory a obrázky PNG) z PRIEČINKA; bez neho z pracovného priečinka,
ak je v ňom obsah, inak dodaný obsah nainštalovaný s programom.
SÚBOR so zdieľaným obsahom (.edusoft alebo .zip) najprv skontroluje a hrá ho bez toho,
aby ho natrvalo rozbalil.</translation>
    </message>
    <message>
        <source>The content folder, or a FILE of shared content.</source>
        <translation>Priečinok s obsahom alebo SÚBOR so zdieľaným obsahom.</translation>
    </message>
    <message>
        <source>[FOLDER | FILE]</source>
        <translation>[PRIEČINOK | SÚBOR]</translation>
    </message>
</context>
<context>
    <name>TPrikazovyRiadokEditora</name>
    <message>
        <source>The content editor of Edukačný softvér: the devices, kinds and pictures of its games.
It opens FOLDER; without it, the folder last opened, else the example content installed
with the program (which it never changes: it saves your own copy). A FILE of content
shared as one file (.edusoft, .zip) is checked, shown and imported into a new folder.</source>
        <translation>Úpravy obsahu Edukačného softvéru: zariadenia, druhy a obrázky jeho hier.
Otvorí PRIEČINOK; bez neho naposledy otvorený priečinok, inak príklad obsahu
nainštalovaný s programom (ten nikdy nemení: uloží vašu vlastnú kópiu). SÚBOR obsahu
zdieľaného ako jeden súbor (.edusoft, .zip) skontroluje, ukáže a importuje do nového priečinka.</translation>
    </message>
    <message>
        <source>FOLDER|FILE</source>
        <translation>PRIEČINOK|SÚBOR</translation>
    </message>
    <message>
        <source>The content folder, or a shared content file to import.</source>
        <translation>Priečinok s obsahom alebo súbor zdieľaného obsahu na import.</translation>
    </message>
    <message>
        <source>[FOLDER|FILE]</source>
        <translation>[PRIEČINOK|SÚBOR]</translation>
    </message>
    <message>
        <source>only one folder or file can be opened at a time</source>
        <translation>naraz sa dá otvoriť iba jeden priečinok alebo súbor</translation>
    </message>
</context>
<context>
    <name>TStrankaHry1</name>
    <message>
        <source>Add device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Duplicate device</source>
        <translation>Duplikovať zariadenie</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Odstrániť zariadenie</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť vyššie</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nižšie</translation>
    </message>
    <message>
        <source>Import picture…</source>
        <translation>Importovať obrázok…</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Vložiť obrázok</translation>
    </message>
    <message>
        <source>The devices cannot be changed here: %1</source>
        <translation>Zariadenia sa tu nedajú meniť: %1</translation>
    </message>
    <message>
        <source>The device &quot;%1&quot; was deleted; Undo (Ctrl+Z) brings it back.</source>
        <translation>Zariadenie „%1“ je odstránené; Späť (Ctrl+Z) ho vráti.</translation>
    </message>
    <message>
        <source>There is no picture in the clipboard. Copy a picture (in a browser: right click, &quot;Copy image&quot;) and paste it again.</source>
        <translation>V schránke nie je obrázok. Skopírujte obrázok (v prehliadači: pravé tlačidlo, „Kopírovať obrázok“) a vložte ho znova.</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Obrázok sa nedá prečítať.</translation>
    </message>
    <message>
        <source>Change a device&apos;s picture</source>
        <translation>Zmena obrázka zariadenia</translation>
    </message>
    <message>
        <source>The picture is in, its description is not: %1</source>
        <translation>Obrázok je vložený, jeho popis nie: %1</translation>
    </message>
    <message>
        <source>Paste several devices…</source>
        <translation>Vložiť viac zariadení…</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) added; Undo (Ctrl+Z) takes them all away again.</source>
        <translation>
            <numerusform>Pridané %n zariadenie; Späť (Ctrl+Z) ho znova odstráni.</numerusform>
            <numerusform>Pridané %n zariadenia; Späť (Ctrl+Z) ich všetky znova odstráni.</numerusform>
            <numerusform>Pridaných %n zariadení; Späť (Ctrl+Z) ich všetky znova odstráni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStrankaHry2</name>
    <message>
        <source>Computer&apos;s picture</source>
        <translation>Obrázok počítača</translation>
    </message>
    <message>
        <source>Import a photo…</source>
        <translation>Importovať fotku…</translation>
    </message>
    <message>
        <source>Import a photo of the computer&apos;s back…</source>
        <translation>Importovať fotku zadnej strany počítača…</translation>
    </message>
    <message>
        <source>Ready picture…</source>
        <translation>Hotový obrázok…</translation>
    </message>
    <message>
        <source>Import a ready picture with its markers, as it is…</source>
        <translation>Importovať hotový obrázok so značkami, taký, aký je…</translation>
    </message>
    <message>
        <source>Click the photo where connector 1 is, then 2 … up to 6. Drag a marker to move it, or choose it with the keys 1 to 6 and move it with the arrows. No file keeps where the markers are: after the folder is opened again, place them anew on the clean photo kept with it.</source>
        <translation>Kliknite na fotku tam, kde je konektor 1, potom 2 … až 6. Značku posuniete potiahnutím, alebo ju vyberte klávesmi 1 až 6 a posuňte šípkami. Polohy značiek sa neukladajú do žiadneho súboru: po opätovnom otvorení priečinka ich položte nanovo na čistú fotku uloženú s ním.</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Konektory</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Obrázok sa nedá prečítať.</translation>
    </message>
    <message>
        <source>Now click the photo where connector 1 is.</source>
        <translation>Teraz kliknite na fotku tam, kde je konektor 1.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 × %2 pixels); the computer&apos;s picture is %3 × %4.</source>
        <translation>Obrázok je príliš veľký (%1 × %2 bodov); obrázok počítača má %3 × %4.</translation>
    </message>
</context>
<context>
    <name>TStrankaObrazkov</name>
    <message>
        <source>Title picture</source>
        <translation>Úvodný obrázok</translation>
    </message>
    <message>
        <source>Mark of a right answer</source>
        <translation>Značka správnej odpovede</translation>
    </message>
    <message>
        <source>Mark of a wrong answer</source>
        <translation>Značka nesprávnej odpovede</translation>
    </message>
</context>
<context>
    <name>TStrankaOtazok</name>
    <message>
        <source>Does not fit: pupils see the question cut. Shorten the connector&apos;s name.</source>
        <translation>Nezmestí sa: žiaci uvidia otázku skrátenú. Skráťte názov konektora.</translation>
    </message>
    <message>
        <source>Fits, in smaller letters over more lines</source>
        <translation>Zmestí sa, menším písmom na viac riadkoch</translation>
    </message>
    <message>
        <source>Fits, in smaller letters</source>
        <translation>Zmestí sa, menším písmom</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Zmestí sa</translation>
    </message>
    <message>
        <source>Game 2 asks one of these questions in each round, about one connector. Each is shown here as the pupil sees it in the game&apos;s window; one that does not fit is marked.</source>
        <translation>2. hra sa v každom kole pýta jednu z týchto otázok, o jednom konektore. Každá je tu tak, ako ju žiak uvidí v okne hry; otázka, ktorá sa nezmestí, je označená.</translation>
    </message>
    <message>
        <source>Questions of game 2</source>
        <translation>Otázky 2. hry</translation>
    </message>
    <message>
        <source>&amp;Try this question</source>
        <translation>&amp;Vyskúšať túto otázku</translation>
    </message>
    <message>
        <source>Opens game 2 on the content not saved, asking the chosen question</source>
        <translation>Otvorí 2. hru s neuloženým obsahom a vybranou otázkou</translation>
    </message>
    <message>
        <source>Game 2 will not start with this content: %1</source>
        <translation>Hra 2 sa s týmto obsahom nezačne: %1</translation>
    </message>
    <message>
        <source>Connector %1: %2</source>
        <translation>Konektor %1: %2</translation>
    </message>
    <message>
        <source>Question about connector %1: %2</source>
        <translation>Otázka o konektore %1: %2</translation>
    </message>
    <message>
        <source>Game 2 asks no question: the content has no connectors.</source>
        <translation>2. hra sa nepýta nič: obsah nemá konektory.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s), every one fits.</source>
        <translation>
            <numerusform>%n otázka, zmestí sa.</numerusform>
            <numerusform>%n otázky, všetky sa zmestia.</numerusform>
            <numerusform>%n otázok, všetky sa zmestia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) do not fit.</source>
        <translation>
            <numerusform>%n otázka sa nezmestí.</numerusform>
            <numerusform>%n otázky sa nezmestia.</numerusform>
            <numerusform>%n otázok sa nezmestí.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTabulkaZariadeni</name>
    <message>
        <source>(no kind numbered %1)</source>
        <translation>(druh číslo %1 neexistuje)</translation>
    </message>
    <message>
        <source>Device without a name</source>
        <translation>Zariadenie bez názvu</translation>
    </message>
    <message>
        <source>%1: no picture</source>
        <translation>%1: bez obrázka</translation>
    </message>
    <message>
        <source>%1: picture</source>
        <translation>%1: obrázok</translation>
    </message>
    <message>
        <source>Import a picture (Ctrl+I), paste one (Ctrl+V) or drop one here</source>
        <translation>Importujte obrázok (Ctrl+I), vložte ho (Ctrl+V) alebo ho sem pretiahnite</translation>
    </message>
    <message>
        <source>%1: kind %2</source>
        <translation>%1: druh %2</translation>
    </message>
    <message>
        <source>%1: all right</source>
        <translation>%1: v poriadku</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>%1: the picture has no description</source>
        <translation>%1: obrázok nemá popis</translation>
    </message>
    <message>
        <source>%1: description of the picture: %2</source>
        <translation>%1: popis obrázka: %2</translation>
    </message>
    <message>
        <source>What the picture shows, read to a blind pupil instead of it: its shape and colours, not the device&apos;s name (at most %1 characters)</source>
        <translation>Čo obrázok ukazuje, prečíta sa nevidiacemu žiakovi namiesto neho: tvar a farby, nie názov zariadenia (najviac %1 znakov)</translation>
    </message>
    <message>
        <source>Description of the picture</source>
        <translation>Popis obrázka</translation>
    </message>
</context>
<context>
    <name>TUprava</name>
    <message>
        <source>blanks at the ends, in a row or tabs removed</source>
        <translation>odstránené medzery na krajoch, viac medzier za sebou alebo tabulátory</translation>
    </message>
    <message>
        <source>a special blank (no-break space) made a plain one</source>
        <translation>zvláštna medzera (nezlomiteľná) nahradená obyčajnou</translation>
    </message>
    <message>
        <source>characters that cannot be seen removed</source>
        <translation>odstránené neviditeľné znaky</translation>
    </message>
    <message>
        <source>no such kind: added without a kind</source>
        <translation>taký druh nie je: pridá sa bez druhu</translation>
    </message>
    <message>
        <source>the name cut to the longest a name may be</source>
        <translation>názov skrátený na najdlhší povolený</translation>
    </message>
</context>
<context>
    <name>TVyberOrezu</name>
    <message>
        <source>Part of the picture to keep</source>
        <translation>Časť obrázka, ktorá sa ponechá</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, %3 from the left, %4 from the top. Arrows move it, plus and minus resize it.</source>
        <translation>%1 × %2 bodov, %3 zľava, %4 zhora. Šípky ho posúvajú, plus a mínus menia jeho veľkosť.</translation>
    </message>
</context>
<context>
    <name>TVyberSkusky</name>
    <message>
        <source>Try game 1</source>
        <translation>Vyskúšať hru 1</translation>
    </message>
    <message>
        <source>Game 1 shows five devices. Tick the five to play with; the game opens on the content as it is now, saved or not.</source>
        <translation>1. hra ukazuje päť zariadení. Zaškrtnite päť, s ktorými sa bude hrať; hra sa otvorí s obsahom tak, ako je teraz, uloženým aj neuloženým.</translation>
    </message>
    <message>
        <source>Devices to play with</source>
        <translation>Zariadenia do hry</translation>
    </message>
    <message>
        <source>Device %1 without a name</source>
        <translation>Zariadenie %1 bez názvu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Hrať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ticked: %1 of %2</source>
        <translation>Zaškrtnuté: %1 z %2</translation>
    </message>
    <message>
        <source>Trying the content not saved – %1</source>
        <translation>Skúška neuloženého obsahu – %1</translation>
    </message>
</context>
<context>
    <name>TVyberSkuskyHry2</name>
    <message>
        <source>Try game 2</source>
        <translation>Vyskúšať hru 2</translation>
    </message>
    <message>
        <source>Game 2 shows six devices and asks about one connector. Tick the six devices to play with and choose the question; the game opens on the content as it is now, saved or not.</source>
        <translation>2. hra ukazuje šesť zariadení a pýta sa na jeden konektor. Zaškrtnite šesť zariadení, s ktorými sa bude hrať, a vyberte otázku; hra sa otvorí s obsahom, aký je teraz, uložený či nie.</translation>
    </message>
    <message>
        <source>Devices to play with</source>
        <translation>Zariadenia do hry</translation>
    </message>
    <message>
        <source>%1 (connector %2)</source>
        <translation>%1 (konektor %2)</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Otázka:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Hrať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ticked: %1 of %2</source>
        <translation>Zaškrtnuté: %1 z %2</translation>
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
<context>
    <name>TZoznamNalezov</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Nájdené problémy</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Kde</translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation>Čo je zle</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Zariadenie %1</translation>
    </message>
    <message>
        <source>Device %1 %2</source>
        <translation>Zariadenie %1 %2</translation>
    </message>
    <message>
        <source>%1, name</source>
        <translation>%1, názov</translation>
    </message>
    <message>
        <source>%1, kind</source>
        <translation>%1, druh</translation>
    </message>
    <message>
        <source>%1, picture</source>
        <translation>%1, obrázok</translation>
    </message>
    <message>
        <source>Kind %1</source>
        <translation>Druh %1</translation>
    </message>
    <message>
        <source>A line of %1 that could not be read</source>
        <translation>Riadok súboru %1, ktorý sa nedal prečítať</translation>
    </message>
    <message>
        <source>Title picture</source>
        <translation>Úvodný obrázok</translation>
    </message>
    <message>
        <source>Mark of a right answer</source>
        <translation>Značka správnej odpovede</translation>
    </message>
    <message>
        <source>Mark of a wrong answer</source>
        <translation>Značka nesprávnej odpovede</translation>
    </message>
    <message>
        <source>Game 2: the computer&apos;s picture</source>
        <translation>2. hra: obrázok počítača</translation>
    </message>
    <message>
        <source>Game 2: connector %1</source>
        <translation>2. hra: konektor %1</translation>
    </message>
    <message>
        <source>Game 2: group %1 of devices</source>
        <translation>2. hra: skupina zariadení %1</translation>
    </message>
    <message>
        <source>Game 2: device %1</source>
        <translation>2. hra: zariadenie %1</translation>
    </message>
    <message>
        <source>Devices of game 1</source>
        <translation>Zariadenia 1. hry</translation>
    </message>
    <message>
        <source>Kinds of devices</source>
        <translation>Druhy zariadení</translation>
    </message>
    <message>
        <source>Game 2: connectors</source>
        <translation>2. hra: konektory</translation>
    </message>
    <message>
        <source>Game 2: devices by connector</source>
        <translation>2. hra: zariadenia podľa konektorov</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Chyba: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Upozornenie: %1</translation>
    </message>
    <message>
        <source>Checked: all is right, both games start.</source>
        <translation>Skontrolované: všetko je v poriadku, obe hry sa spustia.</translation>
    </message>
    <message>
        <source>Checked: %1, %2.</source>
        <translation>Skontrolované: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n chyba</numerusform>
            <numerusform>%n chyby</numerusform>
            <numerusform>%n chýb</numerusform>
        </translation>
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
        <source>Game 1 will not start.</source>
        <translation>1. hra sa nespustí.</translation>
    </message>
    <message>
        <source>Game 2 will not start.</source>
        <translation>2. hra sa nespustí.</translation>
    </message>
    <message>
        <source>The title picture will not show.</source>
        <translation>Úvodný obrázok sa neukáže.</translation>
    </message>
    <message>
        <source>%1, description of its picture</source>
        <translation>%1, popis jeho obrázka</translation>
    </message>
    <message>
        <source>Description of picture %1</source>
        <translation>Popis obrázka %1</translation>
    </message>
    <message>
        <source>Game 2: description of connector %1</source>
        <translation>2. hra: popis konektora %1</translation>
    </message>
    <message>
        <source>Descriptions of pictures and connectors</source>
        <translation>Popisy obrázkov a konektorov</translation>
    </message>
</context>
<context>
    <name>TZoznamSkupiny</name>
    <message>
        <source>Devices of connector %1</source>
        <translation>Zariadenia konektora %1</translation>
    </message>
    <message>
        <source>Devices of no connector</source>
        <translation>Zariadenia bez konektora</translation>
    </message>
    <message>
        <source>There is no text in the clipboard: copy the devices&apos; names, one a line.</source>
        <translation>Schránka neobsahuje text: skopírujte názvy zariadení, jeden na riadok.</translation>
    </message>
</context>
<context>
    <name>TZoznamZariadeni</name>
    <message>
        <source>Devices of game 1</source>
        <translation>Zariadenia 1. hry</translation>
    </message>
</context>
<context>
    <name>VlozenieObrazka</name>
    <message>
        <source>Import a picture</source>
        <translation>Importovať obrázok</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.PNG *.JPG *.JPEG *.GIF *.BMP);;All files (*)</source>
        <translation>Obrázky (*.png *.jpg *.jpeg *.gif *.bmp *.PNG *.JPG *.JPEG *.GIF *.BMP);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Only the picture&apos;s address on the web came, not the picture. In the browser, right click the picture, &quot;Copy image&quot;, and paste it here (Ctrl+V); or save it and import the file.</source>
        <translation>Prišla len adresa obrázka na webe, nie obrázok. V prehliadači kliknite na obrázok pravým tlačidlom, „Kopírovať obrázok“, a vložte ho sem (Ctrl+V); alebo ho uložte a importujte súbor.</translation>
    </message>
</context>
</TS>
