<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>deskcalc::DisplayBox</name>
    <message numerus="yes">
        <source>Nothing was pasted: the clipboard holds %n character(s), and a paste may leave at most %1 in the display.</source>
        <extracomment>The error box after a paste the display box refused; %n is the number of characters on the clipboard, %1 the most a paste may leave in the display.</extracomment>
        <translation>
            <numerusform>Nothing was pasted: the clipboard holds %n character, and a paste may leave at most %1 in the display.</numerusform>
            <numerusform>Nothing was pasted: the clipboard holds %n characters, and a paste may leave at most %1 in the display.</numerusform>
        </translation>
    </message>
</context>
</TS>
