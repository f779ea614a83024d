<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>calc</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>An error message: the display text is not a number; %1 is that text, as typed.</extracomment>
        <translation>‘%1’ is geen geldige drijvendekommawaarde</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>An error message: a result, or a number on the display, is too large.</extracomment>
        <translation>Drijvendekommaoverloop</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>An error message: a number was divided by zero.</extracomment>
        <translation>Drijvendekommadeling door nul</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The mark that ends a sentence: an error box adds it to a message whose last character is not one.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>deskcalc::CommandLine</name>
    <message>
        <source>A small, exact desktop calculator. The toolkit&apos;s own options, such as -platform and -style, are taken too.</source>
        <extracomment>The first line of --help.</extracomment>
        <translation>Een kleine, exacte rekenmachine voor het bureaublad. De eigen opties van de toolkit, zoals -platform en -style, worden ook aanvaard.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &apos;%1&apos;</source>
        <extracomment>The command line held more than options; %1 is what it held, each word in quotes (&quot;7&apos; &apos;8&quot;).</extracomment>
        <translation>accepteert geen argumenten, maar kreeg &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>deskcalc::DisplayBox</name>
    <message numerus="yes">
        <source>Nothing was pasted: the clipboard holds %n character(s), and a paste may leave at most %1 in the display.</source>
        <extracomment>The error box after a paste the display box refused; %n is the number of characters on the clipboard, %1 the most a paste may leave in the display.</extracomment>
        <translation>
            <numerusform>Er is niets geplakt: het klembord bevat %n teken, en na het plakken mogen er hoogstens %1 tekens in de weergave staan.</numerusform>
            <numerusform>Er is niets geplakt: het klembord bevat %n tekens, en na het plakken mogen er hoogstens %1 tekens in de weergave staan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>deskcalc::Startup</name>
    <message>
        <source>%1 is not set</source>
        <extracomment>Where the program looked for a display: %1 is the name of an environment variable.</extracomment>
        <translation>%1 is niet ingesteld</translation>
    </message>
    <message>
        <source>no display to show the window on (%1, %2)</source>
        <extracomment>A start that found no display; %1 and %2 say where it looked (&quot;DISPLAY=:7&quot;, &quot;WAYLAND_DISPLAY is not set&quot;).</extracomment>
        <translation>geen beeldscherm om het venster op te tonen (%1, %2)</translation>
    </message>
    <message>
        <source>the window system could not be started (platform %1)</source>
        <extracomment>A start whose window system failed; %1 names the toolkit&apos;s platform plug-in (&quot;xcb&quot;, &quot;wayland&quot;).</extracomment>
        <translation>het venstersysteem kon niet worden gestart (platform %1)</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>het venstersysteem kon niet worden gestart</translation>
    </message>
</context>
<context>
    <name>deskcalc::TForm1</name>
    <message>
        <source>Not enough memory to finish the key</source>
        <extracomment>An error message: the computer ran out of memory while a key was working.</extracomment>
        <translation>Onvoldoende geheugen om de toets af te handelen</translation>
    </message>
    <message>
        <source>The key stopped on an unexpected error</source>
        <extracomment>An error message: a key stopped on an error nobody foresaw.</extracomment>
        <translation>De toets is gestopt door een onverwachte fout</translation>
    </message>
</context>
</TS>
