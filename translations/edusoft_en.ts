<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EChyba</name>
    <message numerus="yes">
        <source>one record too many: the file may hold at most %n records</source>
        <translation>
            <numerusform>one record too many: the file may hold at most %n record</numerusform>
            <numerusform>one record too many: the file may hold at most %n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>one record too many: the file must hold exactly %n records, one per line</source>
        <translation>
            <numerusform>one record too many: the file must hold exactly %n record</numerusform>
            <numerusform>one record too many: the file must hold exactly %n records, one per line</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the game needs at least %n devices, one per line, but the file holds %1</source>
        <translation>
            <numerusform>the game needs at least %n device, but the file holds %1</numerusform>
            <numerusform>the game needs at least %n devices, one per line, but the file holds %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file must hold exactly %n connectors, one per line, but it holds %1</source>
        <translation>
            <numerusform>the file must hold exactly %n connector, but it holds %1</numerusform>
            <numerusform>the file must hold exactly %n connectors, one per line, but it holds %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the game needs at least %n different device names, but the file holds %1</source>
        <translation>
            <numerusform>the game needs at least %n device name, but the file holds %1</numerusform>
            <numerusform>the game needs at least %n different device names, but the file holds %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %n kind cards fit on the drawing surface: this kind and those after it would lie off its edge</source>
        <translation>
            <numerusform>only %n kind card fits on the drawing surface: this kind and those after it would lie off its edge</numerusform>
            <numerusform>only %n kind cards fit on the drawing surface: this kind and those after it would lie off its edge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends with %n empty lines: each is read as a device with no name, and pupils would see an empty card; delete them</source>
        <translation>
            <numerusform>the file ends with %n empty line: it is read as a device with no name, and pupils would see an empty card; delete it</numerusform>
            <numerusform>the file ends with %n empty lines: each is read as a device with no name, and pupils would see an empty card; delete them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the archive holds %1 entries; shared content holds at most %n</source>
        <translation>
            <numerusform>the archive holds %1 entries; shared content holds at most %n</numerusform>
            <numerusform>the archive holds %1 entries; shared content holds at most %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device pictures of %2 have no description (%1): a pupil who cannot see them hears only &quot;Obrázok&quot; and a number</source>
        <translation>
            <numerusform>%n device picture of %2 has no description (%1): a pupil who cannot see it hears only &quot;Obrázok&quot; and a number</numerusform>
            <numerusform>%n device pictures of %2 have no description (%1): a pupil who cannot see them hears only &quot;Obrázok&quot; and a number</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connectors have no description (%1): a pupil who cannot see the computer does not hear what they look like</source>
        <translation>
            <numerusform>%n connector has no description (%1): a pupil who cannot see the computer does not hear what it looks like</numerusform>
            <numerusform>%n connectors have no description (%1): a pupil who cannot see the computer does not hear what they look like</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDialogExportu</name>
    <message numerus="yes">
        <source>%n device(s) of game 1</source>
        <translation>
            <numerusform>%n device of game 1</numerusform>
            <numerusform>%n devices of game 1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDialogImportu</name>
    <message numerus="yes">
        <source>%n device(s) of game 1</source>
        <translation>
            <numerusform>%n device of game 1</numerusform>
            <numerusform>%n devices of game 1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of devices</source>
        <translation>
            <numerusform>%n picture of devices</numerusform>
            <numerusform>%n pictures of devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connector(s)</source>
        <translation>
            <numerusform>%n connector</numerusform>
            <numerusform>%n connectors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) of game 2</source>
        <translation>
            <numerusform>%n device of game 2</numerusform>
            <numerusform>%n devices of game 2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDialogVlozenia</name>
    <message numerus="yes">
        <source>%n device(s) will be added.</source>
        <translation>
            <numerusform>%n device will be added.</numerusform>
            <numerusform>%n devices will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty line(s) left out.</source>
        <translation>
            <numerusform>%n empty line left out.</numerusform>
            <numerusform>%n empty lines left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unticked.</source>
        <translation>
            <numerusform>%n unticked.</numerusform>
            <numerusform>%n unticked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) without a kind: select them and choose their kind.</source>
        <translation>
            <numerusform>%n device without a kind: select it and choose its kind.</numerusform>
            <numerusform>%n devices without a kind: select them and choose their kind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Add %n device(s)</source>
        <translation>
            <numerusform>&amp;Add %n device</numerusform>
            <numerusform>&amp;Add %n devices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TModelEditora</name>
    <message numerus="yes">
        <source>Add %n device(s)</source>
        <translation>
            <numerusform>Add %n device</numerusform>
            <numerusform>Add %n devices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPanelDruhov</name>
    <message numerus="yes">
        <source>%n device(s) have the kind &quot;%1&quot;, the only kind there is. Deleted, they will have no kind until you add one and choose it for them.</source>
        <translation>
            <numerusform>%n device has the kind &quot;%1&quot;, the only kind there is. Deleted, it will have no kind until you add one and choose it for it.</numerusform>
            <numerusform>%n devices have the kind &quot;%1&quot;, the only kind there is. Deleted, they will have no kind until you add one and choose it for them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) have the kind &quot;%1&quot;. Which kind do they get instead?</source>
        <translation>
            <numerusform>%n device has the kind &quot;%1&quot;. Which kind does it get instead?</numerusform>
            <numerusform>%n devices have the kind &quot;%1&quot;. Which kind do they get instead?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPanelSurovych</name>
    <message numerus="yes">
        <source>%1: the end of the file that is not read (%n byte(s))</source>
        <translation>
            <numerusform>%1: the end of the file that is not read (%n byte)</numerusform>
            <numerusform>%1: the end of the file that is not read (%n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStrankaHry1</name>
    <message numerus="yes">
        <source>%n device(s) added; Undo (Ctrl+Z) takes them all away again.</source>
        <translation>
            <numerusform>%n device added; Undo (Ctrl+Z) takes it away again.</numerusform>
            <numerusform>%n devices added; Undo (Ctrl+Z) takes them all away again.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStrankaOtazok</name>
    <message numerus="yes">
        <source>%n question(s), every one fits.</source>
        <translation>
            <numerusform>%n question, it fits.</numerusform>
            <numerusform>%n questions, every one fits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) do not fit.</source>
        <translation>
            <numerusform>%n question does not fit.</numerusform>
            <numerusform>%n questions do not fit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TVypisKontroly</name>
    <message numerus="yes">
        <source>%n more error(s) not listed</source>
        <translation>
            <numerusform>%n more error not listed</numerusform>
            <numerusform>%n more errors not listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more warning(s) not listed</source>
        <translation>
            <numerusform>%n more warning not listed</numerusform>
            <numerusform>%n more warnings not listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n faults found, the rest of the file is not checked</source>
        <translation>
            <numerusform>%n fault found, the rest of the file is not checked</numerusform>
            <numerusform>%n faults found, the rest of the file is not checked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TZoznamNalezov</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
</TS>
