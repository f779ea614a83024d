<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>calc</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>An error message: the display text is not a number; %1 is that text, as typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>An error message: a result, or a number on the display, is too large.</extracomment>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>An error message: a number was divided by zero.</extracomment>
        <translation>Division par zéro en virgule flottante</translation>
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
        <translation>Une petite calculatrice de bureau exacte. Les options propres à la boîte à outils, comme -platform et -style, sont également acceptées.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &apos;%1&apos;</source>
        <extracomment>The command line held more than options; %1 is what it held, each word in quotes (&quot;7&apos; &apos;8&quot;).</extracomment>
        <translation>n’accepte aucun argument, mais a reçu &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>deskcalc::DisplayBox</name>
    <message numerus="yes">
        <source>Nothing was pasted: the clipboard holds %n character(s), and a paste may leave at most %1 in the display.</source>
        <extracomment>The error box after a paste the display box refused; %n is the number of characters on the clipboard, %1 the most a paste may leave in the display.</extracomment>
        <translation>
            <numerusform>Rien n’a été collé&#xa0;: le presse-papiers contient %n caractère, et après un collage l’affichage peut contenir au plus %1 caractères.</numerusform>
            <numerusform>Rien n’a été collé&#xa0;: le presse-papiers contient %n caractères, et après un collage l’affichage peut contenir au plus %1 caractères.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>deskcalc::Startup</name>
    <message>
        <source>%1 is not set</source>
        <extracomment>Where the program looked for a display: %1 is the name of an environment variable.</extracomment>
        <translation>%1 n’est pas défini</translation>
    </message>
    <message>
        <source>no display to show the window on (%1, %2)</source>
        <extracomment>A start that found no display; %1 and %2 say where it looked (&quot;DISPLAY=:7&quot;, &quot;WAYLAND_DISPLAY is not set&quot;).</extracomment>
        <translation>aucun affichage sur lequel montrer la fenêtre (%1, %2)</translation>
    </message>
    <message>
        <source>the window system could not be started (platform %1)</source>
        <extracomment>A start whose window system failed; %1 names the toolkit&apos;s platform plug-in (&quot;xcb&quot;, &quot;wayland&quot;).</extracomment>
        <translation>le système de fenêtrage n’a pas pu être démarré (plateforme %1)</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <extracomment>A start whose window system failed, no platform plug-in named; the line goes on with the toolkit&apos;s reasons, in English (&quot;deskcalc: …: could not connect to display&quot;).</extracomment>
        <translation>le système de fenêtrage n’a pas pu être démarré</translation>
    </message>
</context>
<context>
    <name>deskcalc::TForm1</name>
    <message>
        <source>Not enough memory to finish the key</source>
        <extracomment>An error message: the computer ran out of memory while a key was working.</extracomment>
        <translation>Mémoire insuffisante pour terminer l’opération de la touche</translation>
    </message>
    <message>
        <source>The key stopped on an unexpected error</source>
        <extracomment>An error message: a key stopped on an error nobody foresaw.</extracomment>
        <translation>L’opération de la touche a été interrompue par une erreur inattendue</translation>
    </message>
</context>
<context>
    <name>screen reader</name>
    <message>
        <source>Display</source>
        <extracomment>The name a screen reader says for the display box, where numbers are typed and results shown.</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>The number being typed, or the last result; its first line is what the keys read</source>
        <extracomment>What a screen reader says of the display box after its name.</extracomment>
        <translation>Le nombre en cours de saisie, ou le dernier résultat&#xa0;; les touches en lisent la première ligne</translation>
    </message>
    <message>
        <source>Trace of the last evaluation: operator code, result, second operand, result</source>
        <extracomment>What a screen reader says of the trace, a line of figures under the keys that shows the last evaluation.</extracomment>
        <translation>Trace de la dernière évaluation&#xa0;: code de l’opérateur, résultat, second opérande, résultat</translation>
    </message>
    <message>
        <source>Memory recall (MR)</source>
        <extracomment>The name a screen reader says for the key MR: memory recall. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Rappeler la mémoire (MR)</translation>
    </message>
    <message>
        <source>Shows the value held in memory</source>
        <extracomment>What the key MR does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Affiche la valeur conservée en mémoire</translation>
    </message>
    <message>
        <source>Memory clear (MC)</source>
        <extracomment>The name a screen reader says for the key MC: memory clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Effacer la mémoire (MC)</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <extracomment>What the key MC does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Remet la mémoire à zéro</translation>
    </message>
    <message>
        <source>Memory add (M+)</source>
        <extracomment>The name a screen reader says for the key M+: add to memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Ajouter à la mémoire (M+)</translation>
    </message>
    <message>
        <source>Adds the shown number to the memory</source>
        <extracomment>What the key M+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Ajoute le nombre affiché à la mémoire</translation>
    </message>
    <message>
        <source>Memory subtract (M-)</source>
        <extracomment>The name a screen reader says for the key M-: subtract from memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Soustraire de la mémoire (M-)</translation>
    </message>
    <message>
        <source>Subtracts the shown number from the memory</source>
        <extracomment>What the key M- does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Soustrait le nombre affiché de la mémoire</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <extracomment>What the digit key 7 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 7</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <extracomment>What the digit key 4 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 4</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <extracomment>What the digit key 1 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 1</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <extracomment>What the digit key 0 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 0</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <extracomment>What the digit key 8 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 8</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <extracomment>What the digit key 5 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 5</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <extracomment>What the digit key 2 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 2</translation>
    </message>
    <message>
        <source>Change sign (-/+)</source>
        <extracomment>The name a screen reader says for the key -/+: change sign. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Changer de signe (-/+)</translation>
    </message>
    <message>
        <source>Changes the sign of the shown number</source>
        <extracomment>What the key -/+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Change le signe du nombre affiché</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <extracomment>What the digit key 9 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 9</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <extracomment>What the digit key 6 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 6</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <extracomment>What the digit key 3 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le chiffre 3</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <extracomment>The name a screen reader says for the key .: the decimal point. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Séparateur décimal (.)</translation>
    </message>
    <message>
        <source>Types the decimal point</source>
        <extracomment>What the key . does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Saisit le séparateur décimal</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>The name a screen reader says for the key /: divide. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Diviser (/)</translation>
    </message>
    <message>
        <source>Takes the shown number as the dividend</source>
        <extracomment>What the key / does, as a screen reader says it after the key&apos;s name (the dividend: the number to be divided).</extracomment>
        <translation>Prend le nombre affiché comme dividende</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>The name a screen reader says for the key *: multiply. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Multiplier (*)</translation>
    </message>
    <message>
        <source>Takes the shown number as the first factor</source>
        <extracomment>What the key * does, as a screen reader says it after the key&apos;s name (the first factor: the first of the numbers multiplied).</extracomment>
        <translation>Prend le nombre affiché comme premier facteur</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <extracomment>The name a screen reader says for the key -: subtract. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Soustraire (-)</translation>
    </message>
    <message>
        <source>Takes the shown number as the minuend</source>
        <extracomment>What the key - does, as a screen reader says it after the key&apos;s name (the minuend: the number from which another is subtracted).</extracomment>
        <translation>Prend le nombre affiché comme premier terme de la soustraction</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <extracomment>The name a screen reader says for the key +: add. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Additionner (+)</translation>
    </message>
    <message>
        <source>Takes the shown number as the first addend</source>
        <extracomment>What the key + does, as a screen reader says it after the key&apos;s name (the first addend: the first of the numbers added).</extracomment>
        <translation>Prend le nombre affiché comme premier terme de l’addition</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>The name a screen reader says for the key Backspace: the key that removes the last character; its caption is the English word.</extracomment>
        <translation>Retour arrière (Backspace)</translation>
    </message>
    <message>
        <source>Removes the last character of the display</source>
        <extracomment>What the key Backspace does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Supprime le dernier caractère de l’affichage</translation>
    </message>
    <message>
        <source>Clear (C)</source>
        <extracomment>The name a screen reader says for the key C: clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Effacer (C)</translation>
    </message>
    <message>
        <source>Clears the display and the operands</source>
        <extracomment>What the key C does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Efface l’affichage et les opérandes</translation>
    </message>
    <message>
        <source>Square root (Sqrt)</source>
        <extracomment>The name a screen reader says for the key Sqrt: square root. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Racine carrée (Sqrt)</translation>
    </message>
    <message>
        <source>Shows the square root of the shown number</source>
        <extracomment>What the key Sqrt does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Affiche la racine carrée du nombre affiché</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <extracomment>The name a screen reader says for the key 1/X: reciprocal, one divided by the number. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Inverse (1/X)</translation>
    </message>
    <message>
        <source>Shows one divided by the shown number</source>
        <extracomment>What the key 1/X does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Affiche un divisé par le nombre affiché</translation>
    </message>
    <message>
        <source>Equals (=)</source>
        <extracomment>The name a screen reader says for the key =: equals. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>Égal (=)</translation>
    </message>
    <message>
        <source>Evaluates the pending operation</source>
        <extracomment>What the key = does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>Effectue l’opération en attente</translation>
    </message>
</context>
</TS>
