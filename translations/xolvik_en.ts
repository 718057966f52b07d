<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Arguments</name>
    <message>
        <source>使い方: %1 [OPTION]... [PUZZLE | FILE] [N]
9×9 の数字パズルの問題を入力するそばから、各マスの候補を計算します。

  PUZZLE     1 つの引数に書いた問題: 1-9 の 81 マス、空きマスは . か 0
  FILE       問題を書いたファイル。最初の問題を入力します
  N          FILE の後に: その N 番目の問題を入力します
  --         これより後の引数はオプションではありません
  --help     この説明を表示して終了します
  --version  バージョンを表示して終了します

%1 --export OUT [--what WHAT] [--per-page K] [--paper a4|letter]
   [--size PIXELS] FILE [N|all]
  画面なしで問題を OUT (.pdf、.svg、.png) に書き出します。WHAT: puzzle
  (問題)、grid (盤面)、candidates (候補つき)、solution (解答)。all で
  FILE の問題すべてを、1 ページに K 問 (1、2、4、6) ずつ。

Qt のオプション (-platform、-style、-display など) も使えます。
</source>
        <translation>Usage: %1 [OPTION]... [PUZZLE | FILE] [N]
Works out the candidates of a 9x9 number-placement puzzle as you type its givens.

  PUZZLE     a puzzle in one argument: 81 cells of 1-9, with . or 0 for a blank
  FILE       a file holding puzzles; the first one is entered
  N          after FILE: enter its puzzle N instead
  --         no argument after this one is an option
  --help     show this help and exit
  --version  show the version and exit

%1 --export OUT [--what WHAT] [--per-page K] [--paper a4|letter]
   [--size PIXELS] FILE [N|all]
  writes the puzzle to OUT (.pdf, .svg, .png) without a display. WHAT: puzzle,
  grid, candidates or solution. With all, every puzzle of FILE, K a page (1, 2,
  4 or 6).

Qt&apos;s own options (-platform, -style, -display ...) work as usual.
</translation>
    </message>
    <message>
        <source>問題は一度に 1 つです: &apos;%1&apos; は余分です</source>
        <translation>one puzzle at a time: &apos;%1&apos; is one too many</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は問題でも読めるファイルでもありません (%2)。問題としては: %3</source>
        <translation>&apos;%1&apos; is neither a puzzle nor a file that can be read (%2); as a puzzle: %3</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos; (--help を参照)</source>
        <translation>unknown option &apos;%1&apos; (see --help)</translation>
    </message>
    <message>
        <source>N は 1 から %1 までの数です (&apos;%2&apos; ではありません)</source>
        <translation>N must be a number from 1 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</source>
        <translation>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)</translation>
    </message>
</context>
<context>
    <name>CXolvikDlg</name>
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
        <source>候補付きの盤面のコピー</source>
        <translation>Copy Pencil-Mark Grid</translation>
    </message>
    <message>
        <source>新しい問題(&amp;N)</source>
        <translation>&amp;New Puzzle</translation>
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
        <source>入力後に次へ進む(&amp;M)</source>
        <translation>&amp;Move On After Each Digit</translation>
    </message>
    <message>
        <source>入力後に次へ</source>
        <translation>Moving on</translation>
    </message>
    <message>
        <source>新しい問題: スレッドを開始できません</source>
        <translation>New puzzle: cannot start a thread</translation>
    </message>
    <message>
        <source>問題ではありません: %1 KiB を超える文字列です</source>
        <translation>Not a puzzle: a text longer than %1 KiB</translation>
    </message>
    <message>
        <source>盤面が変わったので新しい問題は破棄</source>
        <translation>Grid changed: new puzzle dropped</translation>
    </message>
    <message>
        <source>候補マップ(&amp;I)</source>
        <translation>Cand&amp;idate Map</translation>
    </message>
    <message>
        <source>盤面の入力を元に戻す(&amp;W)</source>
        <translation>Un&amp;do in the Grid</translation>
    </message>
    <message>
        <source>盤面の入力をやり直す(&amp;Y)</source>
        <translation>R&amp;edo in the Grid</translation>
    </message>
    <message>
        <source>盤面をすべて消去(&amp;E)</source>
        <translation>Clear the &amp;Board</translation>
    </message>
    <message>
        <source>理由(&amp;Q)</source>
        <translation>Wh&amp;y</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>手助けの段階(&amp;J)</source>
        <translation>Ho&amp;w Much Help</translation>
    </message>
    <message>
        <source>候補を消すだけ(&amp;0)</source>
        <translation>&amp;0 Candidates Only</translation>
    </message>
    <message>
        <source>候補が一つのマス(&amp;1)</source>
        <translation>&amp;1 Single Candidates</translation>
    </message>
    <message>
        <source>最後の一か所(&amp;2)</source>
        <translation>&amp;2 Last Places</translation>
    </message>
    <message>
        <source>先読み(&amp;3)</source>
        <translation>&amp;3 Full Look-Ahead</translation>
    </message>
    <message>
        <source>ヒントはありません: 赤いマスがあります</source>
        <translation>No hint: a cell is red</translation>
    </message>
    <message>
        <source>ファイルを開く(&amp;F)...</source>
        <translation>Open &amp;File...</translation>
    </message>
    <message>
        <source>ファイルに保存(&amp;S)...</source>
        <translation>&amp;Save to File...</translation>
    </message>
    <message>
        <source>次の問題(&amp;D)</source>
        <translation>Ne&amp;xt Puzzle</translation>
    </message>
    <message>
        <source>前の問題(&amp;B)</source>
        <translation>Pre&amp;vious Puzzle</translation>
    </message>
    <message>
        <source>印刷(&amp;V)...</source>
        <translation>Print (&amp;J)...</translation>
    </message>
    <message>
        <source>書き出し(&amp;X)...</source>
        <translation>Export (&amp;Q)...</translation>
    </message>
    <message>
        <source>最初の数字には解がありません</source>
        <translation>The givens have no solution</translation>
    </message>
    <message>
        <source>最初の数字には解が二つ以上あります</source>
        <translation>The givens have more than one solution</translation>
    </message>
    <message>
        <source>問題 %1: %2</source>
        <translation>Puzzle %1: %2</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>易しい(&amp;E)</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>普通(&amp;M)</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>難しい(&amp;H)</source>
        <translation>&amp;Hard</translation>
    </message>
    <message>
        <source>手ごわい(&amp;U)</source>
        <translation>&amp;Unfair</translation>
    </message>
    <message>
        <source>超難問(&amp;X)</source>
        <translation>E&amp;xtreme</translation>
    </message>
    <message>
        <source>作成を中止(&amp;S)</source>
        <translation>&amp;Stop Making It</translation>
    </message>
    <message>
        <source>易しい</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>難しい</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>手ごわい</source>
        <translation>unfair</translation>
    </message>
    <message>
        <source>超難問</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>%1の問題を作成中… (Esc で中止)</source>
        <translation>Making a new puzzle (%1)… (Esc stops)</translation>
    </message>
    <message>
        <source>新しい問題の作成を中止</source>
        <translation>New puzzle stopped</translation>
    </message>
    <message>
        <source>PNG 画像の幅 (ピクセル):</source>
        <translation>Width of the PNG image (pixels):</translation>
    </message>
    <message>
        <source>解を確認中… Esc で中止</source>
        <translation>Checking… Esc stops</translation>
    </message>
    <message>
        <source>解の確認を中止</source>
        <translation>Stop Checking</translation>
    </message>
    <message>
        <source>解の確認を中止(&amp;K)</source>
        <translation>Stop Chec&amp;king</translation>
    </message>
    <message>
        <source>解の確認を中止しました</source>
        <translation>Check stopped</translation>
    </message>
    <message>
        <source>盤面が変わったので確認の結果は破棄</source>
        <translation>The grid changed, so the check’s findings were dropped</translation>
    </message>
    <message>
        <source>新しい問題: %1</source>
        <translation>New puzzle: %1</translation>
    </message>
    <message>
        <source>手筋では解けない、スコア %1 まで、最難の手筋 %2</source>
        <translation>Not solved by the techniques: score %1 so far, hardest technique %2</translation>
    </message>
    <message>
        <source>%1、スコア %2、最難の手筋 %3</source>
        <translation>%1, score %2, hardest technique %3</translation>
    </message>
    <message>
        <source>問題の数字は上書きしません。変えるには先に Delete で消してください</source>
        <translation>A given of the puzzle is not typed over: to change it, press Delete first</translation>
    </message>
    <message>
        <source>ヒントはありません: 盤面はすべて埋まっています</source>
        <translation>No hint: the grid is full</translation>
    </message>
    <message>
        <source>ヒントはありません: 数字か消した候補が矛盾しています</source>
        <translation>No hint: the digits or the removed candidates contradict each other</translation>
    </message>
    <message>
        <source>ヒントはありません: 手筋で見つかる一手がありません</source>
        <translation>No hint: no technique finds a step</translation>
    </message>
    <message>
        <source>ヒントを適用</source>
        <translation>Apply Hint</translation>
    </message>
    <message>
        <source>ヒントの詳しさ</source>
        <translation>Hint Detail</translation>
    </message>
    <message>
        <source>技法の名前だけ(&amp;1)</source>
        <translation>&amp;1 The Technique&apos;s Name Only</translation>
    </message>
    <message>
        <source>パターンのマスも(&amp;2)</source>
        <translation>&amp;2 Its Cells Too</translation>
    </message>
    <message>
        <source>一手のすべて(&amp;3)</source>
        <translation>&amp;3 The Whole Step</translation>
    </message>
    <message>
        <source>解き筋</source>
        <translation>Solution Path</translation>
    </message>
    <message>
        <source>技法: %1</source>
        <translation>Technique: %1</translation>
    </message>
    <message>
        <source>パターンのマス: %1</source>
        <translation>The pattern&apos;s cells: %1</translation>
    </message>
    <message>
        <source>ヒント: %1 (もう一度 Ctrl+H で適用)</source>
        <translation>Hint: %1 (Ctrl+H again applies it)</translation>
    </message>
    <message>
        <source>ヒントを適用: %1</source>
        <translation>Hint applied: %1</translation>
    </message>
    <message>
        <source>解き筋: %1</source>
        <translation>Solution path: %1</translation>
    </message>
    <message>
        <source>解き筋はありません: 赤いマスがあります</source>
        <translation>No solution path: a cell is red</translation>
    </message>
    <message>
        <source>解き筋はありません: 数字か消した候補が矛盾しています</source>
        <translation>No solution path: the digits or removed candidates contradict each other</translation>
    </message>
</context>
<context>
    <name>CandidateMap</name>
    <message>
        <source>候補マップ</source>
        <translation>Candidate Map</translation>
    </message>
    <message>
        <source>%1 行 %2 列</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>%1: 入力 %2</source>
        <translation>%1: typed %2</translation>
    </message>
    <message>
        <source>%1: 計算 %2</source>
        <translation>%1: calculated %2</translation>
    </message>
    <message>
        <source>%1: 誤り「%2」</source>
        <translation>%1: error &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: 候補なし</source>
        <translation>%1: no candidates</translation>
    </message>
    <message>
        <source>%1: 候補 %2</source>
        <translation>%1: candidates %2</translation>
    </message>
    <message>
        <source>候補マップのキー</source>
        <translation>Keys of the candidate map</translation>
    </message>
    <message>
        <source>1 ～ 9</source>
        <translation>1 to 9</translation>
    </message>
    <message>
        <source>現在のマスに数字を入れる</source>
        <translation>Place the digit in the current cell</translation>
    </message>
    <message>
        <source>Delete, Backspace</source>
        <translation>Delete, Backspace</translation>
    </message>
    <message>
        <source>現在のマスの数字を消す</source>
        <translation>Empty the current cell</translation>
    </message>
    <message>
        <source>Ctrl+1 ～ 9, 候補を右クリック</source>
        <translation>Ctrl+1 to 9, right click on a candidate</translation>
    </message>
    <message>
        <source>候補を消す (もう一度で戻す)</source>
        <translation>Remove the candidate (again to restore it)</translation>
    </message>
    <message>
        <source>Alt+1 ～ 9, 候補をクリック</source>
        <translation>Alt+1 to 9, click on a candidate</translation>
    </message>
    <message>
        <source>数字を強調する (もう一度でやめる)</source>
        <translation>Highlight the digit (again to stop)</translation>
    </message>
    <message>
        <source>Alt+0, Esc</source>
        <translation>Alt+0, Esc</translation>
    </message>
    <message>
        <source>強調をやめる</source>
        <translation>Stop highlighting</translation>
    </message>
    <message>
        <source>矢印, Home, End</source>
        <translation>Arrows, Home, End</translation>
    </message>
    <message>
        <source>現在のマスを移す (Ctrl+Home, Ctrl+End で盤の端へ)</source>
        <translation>Move the current cell (Ctrl+Home, Ctrl+End: to the grid&apos;s corners)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>グリッドと同じ順で次のマス、前のマスへ</source>
        <translation>Next or previous cell, in the grid&apos;s own order</translation>
    </message>
</context>
<context>
    <name>CheckMessage</name>
    <message>
        <source>%1 は %2 ではなく、おそらく %3</source>
        <translation>%1 is probably %3, not %2</translation>
    </message>
    <message>
        <source>%1 に %2 が抜けているのでしょう</source>
        <translation>%1 probably needs a %2</translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 通りの直し方があります。</source>
        <translation>
            <numerusform>%n other fix is possible.</numerusform>
            <numerusform>%n other fixes are possible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 秒で解の数を確かめきれませんでした。</source>
        <translation>
            <numerusform>The solutions could not be counted within %n second.</numerusform>
            <numerusform>The solutions could not be counted within %n seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>解がありません。問題の数字が一つ違っているようです (可能性の高い順):</source>
        <translation>No solution. One given seems wrong (likeliest first):</translation>
    </message>
    <message>
        <source>解がありません。問題の数字を一つ消しても、二つ消しても解はありません。</source>
        <translation>No solution, even with one or two givens removed.</translation>
    </message>
    <message>
        <source>%1 と %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>ほか %n 件</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
    <message>
        <source>解がありません。問題の数字のうち次のどれか一つを消すと解があります:
%1</source>
        <translation>No solution. Removing any one of these givens leaves a solution:
%1</translation>
    </message>
    <message>
        <source>解がありません。問題の数字のうち次のどれか一組を消すと解があります:
%1</source>
        <translation>No solution. Removing any one pair of these givens leaves a solution:
%1</translation>
    </message>
    <message numerus="yes">
        <source>解が複数あります (%n 個以上)。</source>
        <translation>
            <numerusform>More than one solution (at least %n).</numerusform>
            <numerusform>More than one solution (at least %n).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>解が複数あります (%n 個)。</source>
        <translation>
            <numerusform>More than one solution (%n).</numerusform>
            <numerusform>More than one solution (%n).</numerusform>
        </translation>
    </message>
    <message>
        <source>問題の数字が一つ抜けているか、違っているようです (可能性の高い順):</source>
        <translation>A given seems missing or wrong (likeliest first):</translation>
    </message>
    <message numerus="yes">
        <source>問題の数字を一つ加えても一つ直しても、解は一つになりません。二つの解は印の %n マスで違います。</source>
        <translation>
            <numerusform>No one given added or changed leaves one solution. Two solutions differ in the marked cell.</numerusform>
            <numerusform>No one given added or changed leaves one solution. Two solutions differ in the %n marked cells.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 の候補から %2 を消しましたが、解ではそこが %2 です。</source>
        <translation>You removed %2 from %1, but the solution has %2 there.</translation>
    </message>
    <message numerus="yes">
        <source>解は一つです。入力した数字のうち印の %n 個が解と違います。</source>
        <translation>
            <numerusform>One solution. %n of your digits (marked) disagrees with it.</numerusform>
            <numerusform>One solution. %n of your digits (marked) disagree with it.</numerusform>
        </translation>
    </message>
    <message>
        <source>最初に入力したものは %1 です。</source>
        <translation>The first you typed is %1.</translation>
    </message>
    <message numerus="yes">
        <source>解は一つです。入力した数字に誤りはありません。残りは %n マスです。</source>
        <translation>
            <numerusform>One solution. None of your digits is wrong; %n cell left.</numerusform>
            <numerusform>One solution. None of your digits is wrong; %n cells left.</numerusform>
        </translation>
    </message>
    <message>
        <source>(すべては調べきれませんでした。ここまでに見つかったものです)</source>
        <translation>(Not everything could be tried; this is what was found so far.)</translation>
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
    <name>Export</name>
    <message>
        <source>PDF を書けません</source>
        <translation>cannot write the PDF</translation>
    </message>
    <message>
        <source>SVG を書けません</source>
        <translation>cannot write the SVG</translation>
    </message>
    <message>
        <source>PNG の画像が大きすぎます</source>
        <translation>the PNG image is too large</translation>
    </message>
    <message>
        <source>PNG を書けません: %1</source>
        <translation>cannot write the PNG: %1</translation>
    </message>
    <message>
        <source>SVG と PNG は 1 ページだけです (%1 ページになります): PDF にしてください</source>
        <translation>an SVG or a PNG holds one page (this makes %1): write a PDF</translation>
    </message>
    <message>
        <source>%1 を書けません: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>解がありません</source>
        <translation>it has no solution</translation>
    </message>
    <message>
        <source>解が 2 つ以上あります</source>
        <translation>it has more than one solution</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos; (--help を参照)</source>
        <translation>unknown option &apos;%1&apos; (see --help)</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; には値が要ります</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>--export には書き出すファイルの名前が要ります</source>
        <translation>--export needs the name of the file to write</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の形式がわかりません: 名前の終わりは .pdf、.svg、.png のどれかです</source>
        <translation>unknown format of &apos;%1&apos;: the name must end in .pdf, .svg or .png</translation>
    </message>
    <message>
        <source>--what は puzzle、grid、candidates、solution のどれかで、&apos;%1&apos; ではありません</source>
        <translation>--what is puzzle, grid, candidates or solution, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--per-page は 1、2、4、6 のどれかで、&apos;%1&apos; ではありません</source>
        <translation>--per-page is 1, 2, 4 or 6, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--paper は a4 か letter で、&apos;%1&apos; ではありません</source>
        <translation>--paper is a4 or letter, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size は 16 から 16384 までのピクセル幅で、&apos;%1&apos; ではありません</source>
        <translation>--size is a width in pixels from 16 to 16384, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size は PNG のためのものです</source>
        <translation>--size is for a PNG</translation>
    </message>
    <message>
        <source>書き出す問題がありません: ファイルを指定してください (--help を参照)</source>
        <translation>no puzzle to export: name a FILE (see --help)</translation>
    </message>
    <message>
        <source>ファイルと N は 1 つずつまでです: &apos;%1&apos; は余分です</source>
        <translation>one FILE and one N at most: &apos;%1&apos; is one too many</translation>
    </message>
    <message>
        <source>この問題は解の形で示せません: %1</source>
        <translation>the puzzle cannot be shown as its solution: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; には 100000 を超える問題があります</source>
        <translation>&apos;%1&apos; holds more than 100000 puzzles</translation>
    </message>
    <message>
        <source>N は 1 から始まる問題の番号か all で、&apos;%1&apos; ではありません</source>
        <translation>N is a puzzle&apos;s number from 1, or all, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>問題 %1 は解の形で示せません: %2</source>
        <translation>puzzle %1 cannot be shown as its solution: %2</translation>
    </message>
    <message>
        <source>PNG と SVG は 1 ページで、これは %1 ページになります: PDF に書き出すか、--per-page を選んでください</source>
        <translation>a PNG or an SVG holds one page, and this makes %1: write a PDF, or choose --per-page</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>%1 行 %2 列</source>
        <translation>Row %1, column %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Xolvik のキーとコマンド</source>
        <translation>Xolvik Keys and Commands</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>すること</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>マスで</source>
        <translation>In a field</translation>
    </message>
    <message>
        <source>1 ～ 9</source>
        <translation>1 to 9</translation>
    </message>
    <message>
        <source>数字を入れる (入れた数字から決まる数字が計算される)</source>
        <translation>Type a digit (the digits that follow from it are worked out)</translation>
    </message>
    <message>
        <source>数字を消す</source>
        <translation>Delete the digit</translation>
    </message>
    <message>
        <source>現在のマスを移す</source>
        <translation>Move the current cell</translation>
    </message>
    <message>
        <source>次のマス、前のマスへ</source>
        <translation>Next field, previous field</translation>
    </message>
    <message>
        <source>マスの入力を一つ元に戻す (もう一度でやり直す)</source>
        <translation>Undo the field&apos;s last edit (again to redo it)</translation>
    </message>
    <message>
        <source>マスのメニュー</source>
        <translation>The field&apos;s menu</translation>
    </message>
    <message>
        <source>ウィンドウのメニュー</source>
        <translation>The window menu</translation>
    </message>
    <message>
        <source>このヘルプ</source>
        <translation>This help</translation>
    </message>
    <message>
        <source>入力後に次へ進むとき</source>
        <translation>With Move On After Each Digit</translation>
    </message>
    <message>
        <source>数字を入れて次のマスへ</source>
        <translation>Type the digit and move on</translation>
    </message>
    <message>
        <source>. 0 - Space</source>
        <translation>. 0 - Space</translation>
    </message>
    <message>
        <source>空けたまま次のマスへ</source>
        <translation>Leave the field blank and move on</translation>
    </message>
    <message>
        <source>コマンド (ウィンドウとマスのメニュー)</source>
        <translation>Commands (the window menu and the fields&apos; menus)</translation>
    </message>
    <message>
        <source>前のマスへ戻って、入力した数字を消す</source>
        <translation>Go back one field and empty what was typed there</translation>
    </message>
    <message>
        <source>候補マップで</source>
        <translation>In the candidate map</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>ja</source>
        <comment>language of the libraries&apos; texts: ja or en</comment>
        <translation>en</translation>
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
<context>
    <name>PathWindow</name>
    <message>
        <source>手</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>手筋</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>今の局面から解けるまでの手筋、一行に一手</source>
        <translation>The techniques from the current position to the solution, one step a row</translation>
    </message>
    <message>
        <source>…計算中</source>
        <translation>… working</translation>
    </message>
    <message>
        <source>解けた: %1 手、スコア %2、%3</source>
        <translation>Solved: %1 steps, score %2, %3</translation>
    </message>
    <message>
        <source>手筋が尽きた: %1 手で止まる</source>
        <translation>No technique goes further: stuck after %1 steps</translation>
    </message>
    <message>
        <source>解き筋</source>
        <translation>Solution Path</translation>
    </message>
    <message>
        <source>解き筋を計算するスレッドを開始できません</source>
        <translation>No thread could be started to work out the solution path</translation>
    </message>
</context>
<context>
    <name>PrintChoices</name>
    <message>
        <source>問題 (最初の数字だけ)</source>
        <translation>The puzzle (its givens only)</translation>
    </message>
    <message>
        <source>今の盤面</source>
        <translation>The grid as it stands</translation>
    </message>
    <message>
        <source>候補つきの盤面</source>
        <translation>The grid with its candidates</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>The solution</translation>
    </message>
    <message>
        <source>この問題だけ</source>
        <translation>This puzzle only</translation>
    </message>
    <message numerus="yes">
        <source>問題集の %n 問すべて、1 ページに %1 問</source>
        <translation>
            <numerusform>All %n puzzle of the collection, %1 a page</numerusform>
            <numerusform>All %n puzzles of the collection, %1 a page</numerusform>
        </translation>
    </message>
    <message>
        <source>内容(&amp;C):</source>
        <translation>&amp;Contents:</translation>
    </message>
    <message>
        <source>問題(&amp;P):</source>
        <translation>&amp;Puzzles:</translation>
    </message>
</context>
<context>
    <name>PuzzleFiles</name>
    <message>
        <source>問題のファイルを開く</source>
        <translation>Open a Puzzle File</translation>
    </message>
    <message>
        <source>問題のファイル (*.sdk *.sdm *.ss *.txt *.hdk);;すべてのファイル (*)</source>
        <translation>Puzzle files (*.sdk *.sdm *.ss *.txt *.hdk);;All files (*)</translation>
    </message>
    <message>
        <source>問題を保存</source>
        <translation>Save the Puzzle</translation>
    </message>
    <message>
        <source>%1 には %2 問の問題があります。すべてをこの 1 問で置き換えますか?</source>
        <translation>%1 holds %2 puzzles. Replace them all with this one?</translation>
    </message>
    <message>
        <source>%1 は既にあります。置き換えますか?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>（先頭の 256 MiB まで）</source>
        <translation> (first 256 MiB only)</translation>
    </message>
    <message>
        <source>（情報は 64 KiB まで）</source>
        <translation>(metadata cut at 64 KiB)</translation>
    </message>
    <message>
        <source>SadMan 形式 (*.sdk);;1 行の問題 (*.txt);;問題集 (*.sdm);;Simple Sudoku 形式 (*.ss);;解きかけの盤面、HoDoKu 形式 (*.hdk)</source>
        <translation>SadMan form (*.sdk);;One line (*.txt);;Collection (*.sdm);;Simple Sudoku form (*.ss);;Game in progress, HoDoKu form (*.hdk)</translation>
    </message>
    <message>
        <source>問題を開けません。</source>
        <translation>Cannot open the puzzle.</translation>
    </message>
    <message>
        <source>問題 %1/%2</source>
        <translation>puzzle %1 of %2</translation>
    </message>
    <message>
        <source>問題ではありません: %1</source>
        <translation>Not a puzzle: %1</translation>
    </message>
    <message>
        <source>問題を保存できません。</source>
        <translation>Cannot save the puzzle.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>問題 %1</source>
        <translation>Puzzle %1</translation>
    </message>
</context>
<context>
    <name>WhyText</name>
    <message>
        <source>行 %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>列 %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>ブロック %1</source>
        <translation>box %1</translation>
    </message>
    <message>
        <source>%1 は不可: 同じ行の %2 にある</source>
        <translation>not %1: at %2, same row</translation>
    </message>
    <message>
        <source>%1 は不可: 同じ列の %2 にある</source>
        <translation>not %1: at %2, same column</translation>
    </message>
    <message>
        <source>%1 は不可: 同じブロックの %2 にある</source>
        <translation>not %1: at %2, same box</translation>
    </message>
    <message>
        <source>%1 は不可: 置くと %2 に候補がない</source>
        <translation>not %1: it leaves %2 no candidate</translation>
    </message>
    <message>
        <source>%1 は不可: 置くと %2 に %3 の場所がない</source>
        <translation>not %1: it leaves %2 no place for %3</translation>
    </message>
    <message>
        <source>%1 は不可: 置くと %2 で %3 が重なる</source>
        <translation>not %1: it repeats %3 at %2</translation>
    </message>
    <message>
        <source>%1 は不可: 置くと矛盾する</source>
        <translation>not %1: it leads to a contradiction</translation>
    </message>
    <message>
        <source>%1 は入力した数字 %2</source>
        <translation>%1 is the typed digit %2</translation>
    </message>
    <message>
        <source>%1 は誤り</source>
        <translation>%1 is in error</translation>
    </message>
    <message>
        <source>%1 = %2: 残った候補が一つ</source>
        <translation>%1 = %2: the only candidate left</translation>
    </message>
    <message>
        <source>%1 = %2: %3 で %2 の入る最後のマス</source>
        <translation>%1 = %2: the last place for %2 in %3</translation>
    </message>
    <message>
        <source>%1 = %2: 計算</source>
        <translation>%1 = %2: calculated</translation>
    </message>
    <message>
        <source>%1 の候補: %2</source>
        <translation>%1 candidates: %2</translation>
    </message>
    <message>
        <source>同じ行の %1</source>
        <translation>%1, same row</translation>
    </message>
    <message>
        <source>同じ列の %1</source>
        <translation>%1, same column</translation>
    </message>
    <message>
        <source>同じブロックの %1</source>
        <translation>%1, same box</translation>
    </message>
    <message>
        <source>%1 は不可: 候補から外した</source>
        <translation>not %1: you removed it</translation>
    </message>
    <message>
        <source>%1 は不可: %2 に %3 がある</source>
        <translation>not %1: %3 at %2</translation>
    </message>
    <message>
        <source>%1 には %2 が入っている</source>
        <translation>%1 holds %2</translation>
    </message>
    <message>
        <source>%1 は誤り: 「%2」は 1 から 9 の数字ではない</source>
        <translation>%1 is in error: “%2” is not a digit 1 to 9</translation>
    </message>
    <message>
        <source>%1 は誤り: %2 にも %3 がある</source>
        <translation>%1 is in error: %3 also at %2</translation>
    </message>
    <message>
        <source>%1 は誤り: %2 は候補から外した</source>
        <translation>%1 is in error: you removed %2 from its candidates</translation>
    </message>
    <message>
        <source>%1 は誤り: %2 を置くと矛盾する</source>
        <translation>%1 is in error: %2 there meets a contradiction</translation>
    </message>
    <message>
        <source>%1 は不可: 先読みで消えた — %2</source>
        <translation>not %1: the look-ahead removed it — %2</translation>
    </message>
</context>
</TS>
