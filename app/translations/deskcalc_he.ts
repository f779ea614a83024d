<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>calc</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>An error message: the display text is not a number; %1 is that text, as typed.</extracomment>
        <translation>הערך &quot;⁨%1⁩&quot; אינו מספר נקודה צפה תקין</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>An error message: a result, or a number on the display, is too large.</extracomment>
        <translation>גלישה בחישוב נקודה צפה</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>An error message: a number was divided by zero.</extracomment>
        <translation>חילוק באפס בחישוב נקודה צפה</translation>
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
        <translation>מחשבון שולחני קטן ומדויק. גם האפשרויות של ערכת הכלים עצמה, כגון ‎-platform‎ ו־‎-style‎, מתקבלות.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &apos;%1&apos;</source>
        <extracomment>The command line held more than options; %1 is what it held, each word in quotes (&quot;7&apos; &apos;8&quot;).</extracomment>
        <translation>אינו מקבל ארגומנטים, אבל קיבל &apos;⁨%1⁩&apos;</translation>
    </message>
</context>
<context>
    <name>deskcalc::DisplayBox</name>
    <message numerus="yes">
        <source>Nothing was pasted: the clipboard holds %n character(s), and a paste may leave at most %1 in the display.</source>
        <extracomment>The error box after a paste the display box refused; %n is the number of characters on the clipboard, %1 the most a paste may leave in the display.</extracomment>
        <translation>
            <numerusform>לא הודבק דבר: בלוח הגזירים יש תו אחד, ואחרי הדבקה יכולים להישאר בתצוגה ⁨%1⁩ תווים לכל היותר.</numerusform>
            <numerusform>לא הודבק דבר: בלוח הגזירים יש %n תווים, ואחרי הדבקה יכולים להישאר בתצוגה ⁨%1⁩ תווים לכל היותר.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>deskcalc::Startup</name>
    <message>
        <source>%1 is not set</source>
        <extracomment>Where the program looked for a display: %1 is the name of an environment variable.</extracomment>
        <translation>⁨%1⁩ אינו מוגדר</translation>
    </message>
    <message>
        <source>no display to show the window on (%1, %2)</source>
        <extracomment>A start that found no display; %1 and %2 say where it looked (&quot;DISPLAY=:7&quot;, &quot;WAYLAND_DISPLAY is not set&quot;).</extracomment>
        <translation>אין תצוגה שאפשר להציג בה את החלון (⁨%1⁩, ⁨%2⁩)</translation>
    </message>
    <message>
        <source>the window system could not be started (platform %1)</source>
        <extracomment>A start whose window system failed; %1 names the toolkit&apos;s platform plug-in (&quot;xcb&quot;, &quot;wayland&quot;).</extracomment>
        <translation>לא ניתן היה להפעיל את מערכת החלונות (פלטפורמה ⁨%1⁩)</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <extracomment>A start whose window system failed, no platform plug-in named; the line goes on with the toolkit&apos;s reasons, in English (&quot;deskcalc: …: could not connect to display&quot;).</extracomment>
        <translation>לא ניתן היה להפעיל את מערכת החלונות</translation>
    </message>
</context>
<context>
    <name>deskcalc::TForm1</name>
    <message>
        <source>Not enough memory to finish the key</source>
        <extracomment>An error message: the computer ran out of memory while a key was working.</extracomment>
        <translation>אין די זיכרון כדי לסיים את פעולת המקש</translation>
    </message>
    <message>
        <source>The key stopped on an unexpected error</source>
        <extracomment>An error message: a key stopped on an error nobody foresaw.</extracomment>
        <translation>פעולת המקש נעצרה בשל שגיאה בלתי צפויה</translation>
    </message>
</context>
<context>
    <name>screen reader</name>
    <message>
        <source>Display</source>
        <extracomment>The name a screen reader says for the display box, where numbers are typed and results shown.</extracomment>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>The number being typed, or the last result; its first line is what the keys read</source>
        <extracomment>What a screen reader says of the display box after its name.</extracomment>
        <translation>המספר שמוקלד כעת, או התוצאה האחרונה; המקשים קוראים את השורה הראשונה שלה</translation>
    </message>
    <message>
        <source>Trace of the last evaluation: operator code, result, second operand, result</source>
        <extracomment>What a screen reader says of the trace, a line of figures under the keys that shows the last evaluation.</extracomment>
        <translation>מעקב אחר החישוב האחרון: קוד הפעולה, תוצאה, האופרנד השני, תוצאה</translation>
    </message>
    <message>
        <source>Memory recall (MR)</source>
        <extracomment>The name a screen reader says for the key MR: memory recall. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>שליפה מהזיכרון (⁦MR⁩)</translation>
    </message>
    <message>
        <source>Shows the value held in memory</source>
        <extracomment>What the key MR does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מציג את הערך השמור בזיכרון</translation>
    </message>
    <message>
        <source>Memory clear (MC)</source>
        <extracomment>The name a screen reader says for the key MC: memory clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>ניקוי הזיכרון (⁦MC⁩)</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <extracomment>What the key MC does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מאפס את הזיכרון</translation>
    </message>
    <message>
        <source>Memory add (M+)</source>
        <extracomment>The name a screen reader says for the key M+: add to memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>הוספה לזיכרון (⁦M+⁩)</translation>
    </message>
    <message>
        <source>Adds the shown number to the memory</source>
        <extracomment>What the key M+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מוסיף את המספר המוצג לזיכרון</translation>
    </message>
    <message>
        <source>Memory subtract (M-)</source>
        <extracomment>The name a screen reader says for the key M-: subtract from memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>החסרה מהזיכרון (⁦M-⁩)</translation>
    </message>
    <message>
        <source>Subtracts the shown number from the memory</source>
        <extracomment>What the key M- does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מחסר את המספר המוצג מהזיכרון</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <extracomment>What the digit key 7 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 7</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <extracomment>What the digit key 4 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 4</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <extracomment>What the digit key 1 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 1</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <extracomment>What the digit key 0 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 0</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <extracomment>What the digit key 8 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 8</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <extracomment>What the digit key 5 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 5</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <extracomment>What the digit key 2 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 2</translation>
    </message>
    <message>
        <source>Change sign (-/+)</source>
        <extracomment>The name a screen reader says for the key -/+: change sign. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>החלפת סימן (⁦-/+⁩)</translation>
    </message>
    <message>
        <source>Changes the sign of the shown number</source>
        <extracomment>What the key -/+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מחליף את הסימן של המספר המוצג</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <extracomment>What the digit key 9 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 9</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <extracomment>What the digit key 6 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 6</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <extracomment>What the digit key 3 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הספרה 3</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <extracomment>The name a screen reader says for the key .: the decimal point. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>נקודה עשרונית (⁦.⁩)</translation>
    </message>
    <message>
        <source>Types the decimal point</source>
        <extracomment>What the key . does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מקליד את הנקודה העשרונית</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>The name a screen reader says for the key /: divide. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>חילוק (⁦/⁩)</translation>
    </message>
    <message>
        <source>Takes the shown number as the dividend</source>
        <extracomment>What the key / does, as a screen reader says it after the key&apos;s name (the dividend: the number to be divided).</extracomment>
        <translation>לוקח את המספר המוצג כמחולק</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>The name a screen reader says for the key *: multiply. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>כפל (⁦*⁩)</translation>
    </message>
    <message>
        <source>Takes the shown number as the first factor</source>
        <extracomment>What the key * does, as a screen reader says it after the key&apos;s name (the first factor: the first of the numbers multiplied).</extracomment>
        <translation>לוקח את המספר המוצג כגורם הראשון</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <extracomment>The name a screen reader says for the key -: subtract. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>חיסור (⁦-⁩)</translation>
    </message>
    <message>
        <source>Takes the shown number as the minuend</source>
        <extracomment>What the key - does, as a screen reader says it after the key&apos;s name (the minuend: the number from which another is subtracted).</extracomment>
        <translation>לוקח את המספר המוצג כמחוסר</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <extracomment>The name a screen reader says for the key +: add. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>חיבור (⁦+⁩)</translation>
    </message>
    <message>
        <source>Takes the shown number as the first addend</source>
        <extracomment>What the key + does, as a screen reader says it after the key&apos;s name (the first addend: the first of the numbers added).</extracomment>
        <translation>לוקח את המספר המוצג כמחובר הראשון</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>The name a screen reader says for the key Backspace: the key that removes the last character; its caption is the English word.</extracomment>
        <translation>מחיקה לאחור (⁦Backspace⁩)</translation>
    </message>
    <message>
        <source>Removes the last character of the display</source>
        <extracomment>What the key Backspace does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מוחק את התו האחרון בתצוגה</translation>
    </message>
    <message>
        <source>Clear (C)</source>
        <extracomment>The name a screen reader says for the key C: clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>ניקוי (⁦C⁩)</translation>
    </message>
    <message>
        <source>Clears the display and the operands</source>
        <extracomment>What the key C does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מנקה את התצוגה ואת האופרנדים</translation>
    </message>
    <message>
        <source>Square root (Sqrt)</source>
        <extracomment>The name a screen reader says for the key Sqrt: square root. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>שורש ריבועי (⁦Sqrt⁩)</translation>
    </message>
    <message>
        <source>Shows the square root of the shown number</source>
        <extracomment>What the key Sqrt does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מציג את השורש הריבועי של המספר המוצג</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <extracomment>The name a screen reader says for the key 1/X: reciprocal, one divided by the number. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>ערך הופכי (⁦1/X⁩)</translation>
    </message>
    <message>
        <source>Shows one divided by the shown number</source>
        <extracomment>What the key 1/X does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מציג אחד חלקי המספר המוצג</translation>
    </message>
    <message>
        <source>Equals (=)</source>
        <extracomment>The name a screen reader says for the key =: equals. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>שווה (⁦=⁩)</translation>
    </message>
    <message>
        <source>Evaluates the pending operation</source>
        <extracomment>What the key = does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>מבצע את הפעולה הממתינה</translation>
    </message>
</context>
</TS>
