<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Arguments</name>
    <message>
        <source>使い方: %1 [OPTION]... [PUZZLE | FILE]
9×9 の数字パズルの問題を入力するそばから、各マスの候補を計算します。

  PUZZLE     1 つの引数に書いた問題: 1-9 の 81 マス、空きマスは . か 0
  FILE       問題を書いたファイル。最初の問題を入力します
  --         これより後の引数はオプションではありません
  --help     この説明を表示して終了します
  --version  バージョンを表示して終了します

Qt のオプション (-platform、-style、-display など) も使えます。
</source>
        <translation>Usage: %1 [OPTION]... [PUZZLE | FILE]
Works out the candidates of a 9x9 number-placement puzzle as you type its givens.

  PUZZLE     a puzzle in one argument: 81 cells of 1-9, with . or 0 for a blank
  FILE       a file holding a puzzle; the first one is entered
  --         no argument after this one is an option
  --help     show this help and exit
  --version  show the version and exit

Qt&apos;s own options (-platform, -style, -display ...) work as usual.
</translation>
    </message>
</context>
<context>
    <name>CXolvikApp</name>
    <message>
        <source>%1 にはヘルプ ファイルがありません (ヘルプ コンテキスト 0x%2)。</source>
        <translation>There is no help file for %1 (help context 0x%2).</translation>
    </message>
</context>
<context>
    <name>CXolvikDlg</name>
    <message>
        <source>%1 行 %2 列</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>問題の貼り付け(&amp;Z)</source>
        <translation>Paste Pu&amp;zzle</translation>
    </message>
    <message>
        <source>問題のコピー(&amp;O)</source>
        <translation>C&amp;opy Puzzle</translation>
    </message>
    <message>
        <source>盤面のコピー(&amp;G)</source>
        <translation>Copy &amp;Grid</translation>
    </message>
    <message>
        <source>新しい問題(&amp;N)</source>
        <translation>&amp;New Puzzle</translation>
    </message>
    <message>
        <source>やさしい(&amp;S)</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>簡単(&amp;E)</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>普通(&amp;I)</source>
        <translation>&amp;Intermediate</translation>
    </message>
    <message>
        <source>難しい(&amp;X)</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>解の確認(&amp;K)...</source>
        <translation>Chec&amp;k Solutions...</translation>
    </message>
    <message>
        <source>バージョン情報 Xolvik(&amp;A)...</source>
        <translation>&amp;About Xolvik...</translation>
    </message>
    <message>
        <source>解がありません</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>解はちょうど 1 つです</source>
        <translation>Exactly one solution</translation>
    </message>
    <message>
        <source>解が複数あります</source>
        <translation>More than one solution</translation>
    </message>
    <message>
        <source>入力後に次へ進む(&amp;M)</source>
        <translation>&amp;Move On After Each Digit</translation>
    </message>
    <message>
        <source>入力後に次へ</source>
        <translation>Moving on</translation>
    </message>
</context>
<context>
    <name>ClassicDialog</name>
    <message>
        <source>閉じる(&amp;L)</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Xolvik Version 1.0</source>
        <translation>Xolvik Version 1.0</translation>
    </message>
    <message>
        <source>数字パズルの候補計算ツール</source>
        <translation>A number puzzle helper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Xolvik</source>
        <translation>Xolvik</translation>
    </message>
    <message>
        <source>バージョン情報 Xolvik</source>
        <translation>About Xolvik</translation>
    </message>
</context>
</TS>
