<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>calc</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>An error message: the display text is not a number; %1 is that text, as typed.</extracomment>
        <translation>「%1」は有効な浮動小数点数ではありません</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>An error message: a result, or a number on the display, is too large.</extracomment>
        <translation>浮動小数点数のオーバーフローが発生しました</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>An error message: a number was divided by zero.</extracomment>
        <translation>浮動小数点数のゼロ除算が発生しました</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The mark that ends a sentence: an error box adds it to a message whose last character is not one.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>deskcalc::CommandLine</name>
    <message>
        <source>A small, exact desktop calculator. The toolkit&apos;s own options, such as -platform and -style, are taken too.</source>
        <extracomment>The first line of --help; -platform and -style are the toolkit&apos;s option names and stay as they are.</extracomment>
        <translation>小さく正確なデスクトップ電卓です。-platform や -style など、ツールキット自身のオプションも使用できます。</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &apos;%1&apos;</source>
        <extracomment>The command line held more than options; %1 is what it held, each word in quotes (&quot;7&apos; &apos;8&quot;).</extracomment>
        <translation>引数は受け付けませんが、&apos;%1&apos; が指定されました</translation>
    </message>
</context>
<context>
    <name>deskcalc::DisplayBox</name>
    <message numerus="yes">
        <source>Nothing was pasted: the clipboard holds %n character(s), and a paste may leave at most %1 in the display.</source>
        <extracomment>The error box after a paste the display box refused; %n is the number of characters on the clipboard, %1 the most a paste may leave in the display.</extracomment>
        <translation>
            <numerusform>何も貼り付けませんでした：クリップボードには %n 文字ありますが、貼り付け後の表示欄は最大 %1 文字までです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>deskcalc::Startup</name>
    <message>
        <source>%1 is not set</source>
        <extracomment>Where the program looked for a display: %1 is the name of an environment variable.</extracomment>
        <translation>%1 が設定されていません</translation>
    </message>
    <message>
        <source>no display to show the window on (%1, %2)</source>
        <extracomment>A start that found no display; %1 and %2 say where it looked (&quot;DISPLAY=:7&quot;, &quot;WAYLAND_DISPLAY is not set&quot;).</extracomment>
        <translation>ウィンドウを表示するディスプレイがありません（%1、%2）</translation>
    </message>
    <message>
        <source>the window system could not be started (platform %1)</source>
        <extracomment>A start whose window system failed; %1 names the toolkit&apos;s platform plug-in (&quot;xcb&quot;, &quot;wayland&quot;).</extracomment>
        <translation>ウィンドウシステムを起動できませんでした（プラットフォーム %1）</translation>
    </message>
    <message>
        <source>the window system could not be started</source>
        <extracomment>A start whose window system failed, no platform plug-in named; the line goes on with the toolkit&apos;s reasons, in English (&quot;deskcalc: …: could not connect to display&quot;).</extracomment>
        <translation>ウィンドウシステムを起動できませんでした</translation>
    </message>
</context>
<context>
    <name>deskcalc::TForm1</name>
    <message>
        <source>Not enough memory to finish the key</source>
        <extracomment>An error message: the computer ran out of memory while a key was working.</extracomment>
        <translation>キーの処理を完了するためのメモリーが不足しています</translation>
    </message>
    <message>
        <source>The key stopped on an unexpected error</source>
        <extracomment>An error message: a key stopped on an error nobody foresaw.</extracomment>
        <translation>予期しないエラーによりキーの処理が中断されました</translation>
    </message>
</context>
<context>
    <name>screen reader</name>
    <message>
        <source>Display</source>
        <extracomment>The name a screen reader says for the display box, where numbers are typed and results shown.</extracomment>
        <translation>表示欄</translation>
    </message>
    <message>
        <source>The number being typed, or the last result; its first line is what the keys read</source>
        <extracomment>What a screen reader says of the display box after its name.</extracomment>
        <translation>入力中の数値、または最後の結果。キーが読み取るのはその最初の行です</translation>
    </message>
    <message>
        <source>Trace of the last evaluation: operator code, result, second operand, result</source>
        <extracomment>What a screen reader says of the trace, a line of figures under the keys that shows the last evaluation.</extracomment>
        <translation>直前の計算の記録：演算子コード、結果、第2オペランド、結果</translation>
    </message>
    <message>
        <source>Memory recall (MR)</source>
        <extracomment>The name a screen reader says for the key MR: memory recall. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>メモリー呼び出し（MR）</translation>
    </message>
    <message>
        <source>Shows the value held in memory</source>
        <extracomment>What the key MR does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>メモリーに保存されている値を表示します</translation>
    </message>
    <message>
        <source>Memory clear (MC)</source>
        <extracomment>The name a screen reader says for the key MC: memory clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>メモリークリア（MC）</translation>
    </message>
    <message>
        <source>Sets the memory to zero</source>
        <extracomment>What the key MC does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>メモリーを 0 にします</translation>
    </message>
    <message>
        <source>Memory add (M+)</source>
        <extracomment>The name a screen reader says for the key M+: add to memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>メモリー加算（M+）</translation>
    </message>
    <message>
        <source>Adds the shown number to the memory</source>
        <extracomment>What the key M+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>表示中の数値をメモリーに加算します</translation>
    </message>
    <message>
        <source>Memory subtract (M-)</source>
        <extracomment>The name a screen reader says for the key M-: subtract from memory. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>メモリー減算（M-）</translation>
    </message>
    <message>
        <source>Subtracts the shown number from the memory</source>
        <extracomment>What the key M- does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>表示中の数値をメモリーから減算します</translation>
    </message>
    <message>
        <source>Types the digit 7</source>
        <extracomment>What the digit key 7 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 7 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 4</source>
        <extracomment>What the digit key 4 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 4 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 1</source>
        <extracomment>What the digit key 1 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 1 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 0</source>
        <extracomment>What the digit key 0 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 0 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 8</source>
        <extracomment>What the digit key 8 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 8 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 5</source>
        <extracomment>What the digit key 5 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 5 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 2</source>
        <extracomment>What the digit key 2 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 2 を入力します</translation>
    </message>
    <message>
        <source>Change sign (-/+)</source>
        <extracomment>The name a screen reader says for the key -/+: change sign. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>符号の切り替え（-/+）</translation>
    </message>
    <message>
        <source>Changes the sign of the shown number</source>
        <extracomment>What the key -/+ does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>表示中の数値の符号を切り替えます</translation>
    </message>
    <message>
        <source>Types the digit 9</source>
        <extracomment>What the digit key 9 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 9 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 6</source>
        <extracomment>What the digit key 6 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 6 を入力します</translation>
    </message>
    <message>
        <source>Types the digit 3</source>
        <extracomment>What the digit key 3 does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>数字 3 を入力します</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <extracomment>The name a screen reader says for the key .: the decimal point. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>小数点（.）</translation>
    </message>
    <message>
        <source>Types the decimal point</source>
        <extracomment>What the key . does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>小数点を入力します</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <extracomment>The name a screen reader says for the key /: divide. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>除算（/）</translation>
    </message>
    <message>
        <source>Takes the shown number as the dividend</source>
        <extracomment>What the key / does, as a screen reader says it after the key&apos;s name (the dividend: the number to be divided).</extracomment>
        <translation>表示中の数値を被除数にします</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <extracomment>The name a screen reader says for the key *: multiply. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>乗算（*）</translation>
    </message>
    <message>
        <source>Takes the shown number as the first factor</source>
        <extracomment>What the key * does, as a screen reader says it after the key&apos;s name (the first factor: the first of the numbers multiplied).</extracomment>
        <translation>表示中の数値を被乗数にします</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <extracomment>The name a screen reader says for the key -: subtract. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>減算（-）</translation>
    </message>
    <message>
        <source>Takes the shown number as the minuend</source>
        <extracomment>What the key - does, as a screen reader says it after the key&apos;s name (the minuend: the number from which another is subtracted).</extracomment>
        <translation>表示中の数値を被減数にします</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <extracomment>The name a screen reader says for the key +: add. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>加算（+）</translation>
    </message>
    <message>
        <source>Takes the shown number as the first addend</source>
        <extracomment>What the key + does, as a screen reader says it after the key&apos;s name (the first addend: the first of the numbers added).</extracomment>
        <translation>表示中の数値を被加数にします</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>The name a screen reader says for the key Backspace: the key that removes the last character; its caption is the English word.</extracomment>
        <translation>バックスペース（Backspace）</translation>
    </message>
    <message>
        <source>Removes the last character of the display</source>
        <extracomment>What the key Backspace does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>表示欄の最後の文字を削除します</translation>
    </message>
    <message>
        <source>Clear (C)</source>
        <extracomment>The name a screen reader says for the key C: clear. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>クリア（C）</translation>
    </message>
    <message>
        <source>Clears the display and the operands</source>
        <extracomment>What the key C does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>表示欄とオペランドをクリアします</translation>
    </message>
    <message>
        <source>Square root (Sqrt)</source>
        <extracomment>The name a screen reader says for the key Sqrt: square root. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>平方根（Sqrt）</translation>
    </message>
    <message>
        <source>Shows the square root of the shown number</source>
        <extracomment>What the key Sqrt does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>表示中の数値の平方根を表示します</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <extracomment>The name a screen reader says for the key 1/X: reciprocal, one divided by the number. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>逆数（1/X）</translation>
    </message>
    <message>
        <source>Shows one divided by the shown number</source>
        <extracomment>What the key 1/X does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>1 を表示中の数値で割った値を表示します</translation>
    </message>
    <message>
        <source>Equals (=)</source>
        <extracomment>The name a screen reader says for the key =: equals. Keep the key&apos;s caption in brackets as it is.</extracomment>
        <translation>イコール（=）</translation>
    </message>
    <message>
        <source>Evaluates the pending operation</source>
        <extracomment>What the key = does, as a screen reader says it after the key&apos;s name.</extracomment>
        <translation>保留中の演算を実行します</translation>
    </message>
</context>
</TS>
