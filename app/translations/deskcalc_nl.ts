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
        <extracomment>The first line of --help; -platform and -style are the toolkit&apos;s option names and stay as they are.</extracomment>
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
        <extracomment>A start whose window system failed, no platform plug-in named; the line goes on with the toolkit&apos;s reasons, in English (&quot;deskcalc: …: could not connect to display&quot;).</extracomment>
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
        <translation>De bewerking van de toets is afgebroken door een onverwachte fout</translation>
    </message>
</context>
<context>
    <name>screen reader</name>
    <message>
        <source>Display</source>
        <extracomment>The name a screen reader says for the display box, where numbers are typed and results shown.</extracomment>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>The number being typed, or the last result; its first line is what the keys read</source>
        <extracomment>What a screen reader says of the display box after its name.</extracomment>
        <translation>Het getal dat wordt getypt, of de laatste uitkomst; de eerste regel ervan is wat de toetsen lezen</translation>
    </message>
    <message>
        <source>Trace of the last evaluation: operator code, result, second operand, result</source>
        <extracomment>What a screen reader says of the trace, a line of figures under the keys that shows the last evaluation.</extracomment>
        <translation>Spoor van de laatste berekening: operatorcode, uitkomst, tweede operand, uitkomst</translation>
    </message>
    <message>
        <source>Memory recall (MR)</source>
        <extracomment>The name a screen reader says for the key MR: memory recall. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Geheugen oproepen (MR)</translation>
    </message>
    <message>
        <source>Shows the value held in memory</source>
        <extracomment>What the key MR does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Toont de waarde in het geheugen</translation>
    </message>
    <message>
        <source>Memory clear (MC)</source>
        <extracomment>The name a screen reader says for the key MC: memory clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Geheugen wissen (MC)</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <extracomment>What the key MC does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Zet het geheugen op nul</translation>
    </message>
    <message>
        <source>Memory add (M+)</source>
        <extracomment>The name a screen reader says for the key M+: add to memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Bij geheugen optellen (M+)</translation>
    </message>
    <message>
        <source>Adds the shown number to the memory</source>
        <extracomment>What the key M+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Telt het getoonde getal bij het geheugen op</translation>
    </message>
    <message>
        <source>Memory subtract (M-)</source>
        <extracomment>The name a screen reader says for the key M-: subtract from memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Van geheugen aftrekken (M-)</translation>
    </message>
    <message>
        <source>Subtracts the shown number from the memory</source>
        <extracomment>What the key M- does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Trekt het getoonde getal van het geheugen af</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <extracomment>What the digit key 7 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 7</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <extracomment>What the digit key 4 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 4</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <extracomment>What the digit key 1 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 1</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <extracomment>What the digit key 0 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 0</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <extracomment>What the digit key 8 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 8</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <extracomment>What the digit key 5 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 5</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <extracomment>What the digit key 2 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 2</translation>
    </message>
    <message>
        <source>Change sign (-/+)</source>
        <extracomment>The name a screen reader says for the key -/+: change sign. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Voorteken wisselen (-/+)</translation>
    </message>
    <message>
        <source>Changes the sign of the shown number</source>
        <extracomment>What the key -/+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Wisselt het voorteken van het getoonde getal</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <extracomment>What the digit key 9 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 9</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <extracomment>What the digit key 6 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 6</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <extracomment>What the digit key 3 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het cijfer 3</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <extracomment>The name a screen reader says for the key .: the decimal point. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Decimaalteken (.)</translation>
    </message>
    <message>
        <source>Types the decimal point</source>
        <extracomment>What the key . does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Typt het decimaalteken</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>The name a screen reader says for the key /: divide. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Delen (/)</translation>
    </message>
    <message>
        <source>Takes the shown number as the dividend</source>
        <extracomment>What the key / does, as a screen reader says it after the key&apos;s name (the dividend: the number to be divided).</extracomment>
        <translation>Neemt het getoonde getal als deeltal</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>The name a screen reader says for the key *: multiply. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Vermenigvuldigen (*)</translation>
    </message>
    <message>
        <source>Takes the shown number as the first factor</source>
        <extracomment>What the key * does, as a screen reader says it after the key&apos;s name (the first factor: the first of the numbers multiplied).</extracomment>
        <translation>Neemt het getoonde getal als eerste factor</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <extracomment>The name a screen reader says for the key -: subtract. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Aftrekken (-)</translation>
    </message>
    <message>
        <source>Takes the shown number as the minuend</source>
        <extracomment>What the key - does, as a screen reader says it after the key&apos;s name (the minuend: the number from which another is subtracted).</extracomment>
        <translation>Neemt het getoonde getal als aftrektal</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <extracomment>The name a screen reader says for the key +: add. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Optellen (+)</translation>
    </message>
    <message>
        <source>Takes the shown number as the first addend</source>
        <extracomment>What the key + does, as a screen reader says it after the key&apos;s name (the first addend: the first of the numbers added).</extracomment>
        <translation>Neemt het getoonde getal als eerste term</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>The name a screen reader says for the key Backspace: the key that removes the last character; its caption is the English word.</extracomment>
        <translation>Terugtoets (Backspace)</translation>
    </message>
    <message>
        <source>Removes the last character of the display</source>
        <extracomment>What the key Backspace does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Wist het laatste teken van de weergave</translation>
    </message>
    <message>
        <source>Clear (C)</source>
        <extracomment>The name a screen reader says for the key C: clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Wissen (C)</translation>
    </message>
    <message>
        <source>Clears the display and the operands</source>
        <extracomment>What the key C does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Wist de weergave en de operanden</translation>
    </message>
    <message>
        <source>Square root (Sqrt)</source>
        <extracomment>The name a screen reader says for the key Sqrt: square root. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Vierkantswortel (Sqrt)</translation>
    </message>
    <message>
        <source>Shows the square root of the shown number</source>
        <extracomment>What the key Sqrt does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Toont de vierkantswortel van het getoonde getal</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <extracomment>The name a screen reader says for the key 1/X: reciprocal, one divided by the number. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Omgekeerde (1/X)</translation>
    </message>
    <message>
        <source>Shows one divided by the shown number</source>
        <extracomment>What the key 1/X does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Toont één gedeeld door het getoonde getal</translation>
    </message>
    <message>
        <source>Equals (=)</source>
        <extracomment>The name a screen reader says for the key =: equals. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Is gelijk aan (=)</translation>
    </message>
    <message>
        <source>Evaluates the pending operation</source>
        <extracomment>What the key = does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Voert de openstaande bewerking uit</translation>
    </message>
</context>
</TS>
