<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>calc</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>An error message: the display text is not a number; %1 is that text, as typed.</extracomment>
        <translation>“%1” não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>An error message: a result, or a number on the display, is too large.</extracomment>
        <translation>Estouro de ponto flutuante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>An error message: a number was divided by zero.</extracomment>
        <translation>Divisão de ponto flutuante por zero</translation>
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
        <translation>Uma calculadora de mesa pequena e exata. As opções do próprio toolkit, como -platform e -style, também são aceitas.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &apos;%1&apos;</source>
        <extracomment>The command line held more than options; %1 is what it held, each word in quotes (&quot;7&apos; &apos;8&quot;).</extracomment>
        <translation>não aceita argumentos, mas recebeu &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>deskcalc::DisplayBox</name>
    <message numerus="yes">
        <source>Nothing was pasted: the clipboard holds %n character(s), and a paste may leave at most %1 in the display.</source>
        <extracomment>The error box after a paste the display box refused; %n is the number of characters on the clipboard, %1 the most a paste may leave in the display.</extracomment>
        <translation>
            <numerusform>Nada foi colado: a área de transferência contém %n caractere, e uma colagem pode deixar no máximo %1 caracteres no visor.</numerusform>
            <numerusform>Nada foi colado: a área de transferência contém %n caracteres, e uma colagem pode deixar no máximo %1 caracteres no visor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>deskcalc::Startup</name>
    <message>
        <source>%1 is not set</source>
        <extracomment>Where the program looked for a display: %1 is the name of an environment variable.</extracomment>
        <translation>%1 não está definida</translation>
    </message>
    <message>
        <source>no display to show the window on (%1, %2)</source>
        <extracomment>A start that found no display; %1 and %2 say where it looked (&quot;DISPLAY=:7&quot;, &quot;WAYLAND_DISPLAY is not set&quot;).</extracomment>
        <translation>nenhuma tela para mostrar a janela (%1, %2)</translation>
    </message>
    <message>
        <source>the window system could not be started (platform %1)</source>
        <extracomment>A start whose window system failed; %1 names the toolkit&apos;s platform plug-in (&quot;xcb&quot;, &quot;wayland&quot;).</extracomment>
        <translation>não foi possível iniciar o sistema de janelas (plataforma %1)</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <translation>não foi possível iniciar o sistema de janelas</translation>
    </message>
</context>
<context>
    <name>deskcalc::TForm1</name>
    <message>
        <source>Not enough memory to finish the key</source>
        <extracomment>An error message: the computer ran out of memory while a key was working.</extracomment>
        <translation>Memória insuficiente para concluir a operação da tecla</translation>
    </message>
    <message>
        <source>The key stopped on an unexpected error</source>
        <extracomment>An error message: a key stopped on an error nobody foresaw.</extracomment>
        <translation>A tecla parou por causa de um erro inesperado</translation>
    </message>
</context>
</TS>
