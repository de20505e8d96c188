<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="hu_HU">
<context>
    <name>Menu</name>
    <message>
        <source>Kilép</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Mégis</source>
        <translation type="unfinished">Redo</translation>
    </message>
    <message>
        <source>Hang</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
