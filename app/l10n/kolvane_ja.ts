<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 件表示中</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>使用中のスタイル</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>字幕を追加</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>字幕を追加 (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>配置</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>すべての字幕に適用</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>スタイル &quot;%1&quot; を編集します：このスタイルを使うすべての字幕が変わります</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>選択したテキストに適用</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>選択した字幕にトランジションを適用</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS を書き出しました：%1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>ASS を書き出せませんでした：%1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>1 秒戻る</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>背景ボックス</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>ボックスはスタイルの一部です。変更するには「すべての字幕に適用」をオンにしてください。</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>バックアップを開けませんでした。バックアップはそのまま保持され、開けるようになり次第復元されます</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>バックアップを復元しました</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>ボックスの色</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>ボックスの余白</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>すべての字幕が削除されます。</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>すべて消去しますか？</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>選択を解除</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>フォントを削除しますか？</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>ここで字幕を編集できます</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>2 行目</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Kolvane へようこそ！</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>カラフル</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>＆</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>ミックス</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>動画、ASS/SRT、TTF/OTF ファイルをここにドロップ</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>字幕を編集</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>ヒント：改行には \N を使います。テキストの一部だけに色や影を付けるには、先にその部分を選択してください。プレビューはリアルタイムで更新されます。</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>空の字幕</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>終了が開始より前になっています</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>ASS を書き出す</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>ASS を書き出す (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>書き出しをキャンセルしました</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>字幕ファイルが見つかりません</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg で動画を処理できませんでした</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>同梱の FFmpeg が見つかりません</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>%1 の空き容量が足りません。動画には約 %2 必要ですが、空きは %3 です。</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>動画は完成しましたが、%1 として保存できませんでした。%2 に残してあります。</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>元の動画は上書きできません。別の名前またはフォルダーを選んでください</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>動画を保存できませんでした</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>動画ファイルが見つかりません</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>%1 に書き込めませんでした。ディスクがいっぱいか、フォルダーが読み取り専用の可能性があります。</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>書き出しに失敗しました：%1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>書き出し中…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>動画に焼き込む</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>速度 / 画質</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>動画を書き出す</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>開きました：%1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>フォントを読み込みました：%1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 は利用できないため、Arimo を使用します</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>フリーフォント</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>インポート済み</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 は文字幅が同じ %2 で表示されます</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 は削除されます</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>1 秒進む</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>タグを隠す</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>TTF/OTF をインポート…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>ASS/SRT をインポート</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>文字間隔</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>上下</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n 件のフォント名を更新しました</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>プレビューと書き出しで空白になる文字：%1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>複数選択</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>新規スタイル</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>新しい字幕</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>一致するフォントがありません</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>タイムラインの + で追加するか、
ASS/SRT ファイルをインポートしてください。</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>字幕はまだありません</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>動画なし</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>ショートカット：Space 再生/一時停止、Ctrl+O 動画を開く、Ctrl+S ASS を保存、Ctrl+Shift+S 名前を付けて保存、Ctrl+Z/Y 元に戻す/やり直し、Delete 削除、Ctrl+A すべて選択、Ctrl+N 新しい字幕、F8/Shift+F8 次/前の問題、F7 スペルチェック。</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>はじめる</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. 動画を選ぶと、上部にプレビューが表示されます。</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. + で字幕を追加し、タイムライン上でドラッグします（100 ミリ秒単位）。複数選択すると、まとめて 100 ミリ秒ずつ前後に移動できます。</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. スタイルパネルで色、縁取り、影、フォント、配置、トランジションを調整します。行の中の 1 語だけを選択すると、その語だけに別の色や影を付けられます。</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. 動画に焼き込む：字幕を動画に恒久的に描き込みます。アプリに内蔵された独自の FFmpeg エンジンを使用します。</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Kolvane へようこそ</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>不透明度 %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>縁取り</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>縁取りの色</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>色を選択</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>フォントを選択</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>動画を選択 (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>最速で書き出し、ファイルはやや大きめ</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>高画質</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>最高の画質、書き出しは遅め</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>速度と画質のバランス型</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>プレビューは書き出し結果と異なる場合があります</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>やり直しました</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>やり直し (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>古いトランジション行を %n 件修復しました</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>ASS ファイルを保存</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>動画を保存</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>横の拡大率</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>縦の拡大率</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>アラビア文字</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>キリル文字</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>ギリシャ文字</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>フォントを検索</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 件選択中</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>編集する字幕を選択してください</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>先に動画を選択してください</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>変更しませんでした：字幕が 200 ミリ秒より短くなるか、開始前に終了してしまいます</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>終了を再生ヘッドに合わせる</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>開始を再生ヘッドに合わせる</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>影の色</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>100 ミリ秒戻す</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>100 ミリ秒進める</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>タグを表示</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>再生ヘッドで分割</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>書き出し開始</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>背景ボックスが縁取りの代わりになります。色と余白は「背景」タブで設定してください。</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>スタイルエディター</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>スタイル名にカンマは使用できません</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>スタイル名</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>太字レッド</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>シネマ</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>コミック</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>ダークボックス</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>ライトボックス</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>ポップ</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>ソフトシャドウ</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>縁取り</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>字幕プレビュー オン</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n 件の字幕を削除しました</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>字幕 (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>字幕テキスト（ASS タグ対応）</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>字幕付き</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>インストール済みフォントを検索中…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>文字色</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>時間は H:MM:SS.cc の形式で入力してください（例：0:01:02.50）</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>クリックで選択、長押しで移動</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>プロジェクトの全体像</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>再生ヘッドの位置</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>登場</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>登場の長さ（ミリ秒）</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>退場</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>退場の長さ（ミリ秒）</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>1 行でスライドできるのは 1 回だけなので、退場は「フェード」に設定されます。</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>フリップ</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>混在</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>ポップ</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>この行は独自に位置を指定している（\pos または \move）ため、スライドできません。</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>下へスライド</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>左へスライド</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>右へスライド</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>上へスライド</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>スピン</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>トラッキング</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>ワイプ</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>元に戻しました</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>未対応のファイル：%1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>動画を作成しました：%1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>動画は保存されませんでした（キャンセル）</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>動画を開けませんでした：%1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>縁取り</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>その他のオプション</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Kolvane について</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>行の下に音声を表示します。Alt+ホイール：高さを変更。端をドラッグ中に Shift：音に吸着。</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>音声ストリーム %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>この動画には音声がありません。表示する波形はありません。</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>再生: 一時停止中に ←/→ で1フレーム戻る・進む（Shift で1秒）、J で逆再生、K で一時停止、L で再生（L をもう一度押すと最大4倍速まで速くなります）。</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>保存しました：%1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>%1 を保存できませんでした</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 はもうありません</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>再生に追従</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>16 進数</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>修正する箇所はありません</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>修正した行: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>設定…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>品質ルール</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>ストリーミング</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>ゆるめ</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>1 秒あたりの文字数（上限）</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>1 行あたりの文字数（上限）</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>字幕あたりの行数（上限）</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>最短の表示時間（ms）</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>最長の表示時間（ms）</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>行の間隔（下限、ms）</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>これより短い間隔を詰める（ms）</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>%1 ms 重なっています</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>短すぎます: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>長すぎます: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>行の長さ: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>行数: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>間隔: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>問題: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>問題のある行のみ</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>読む速さに合わせて延ばす</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>最小間隔を適用</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>短い間隔を詰める</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>次の問題</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>前の問題</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>スペルチェック</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>スペルチェックの言語</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>辞書にない語：</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>変更後：</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>すべて変更</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>すべて無視</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>辞書に追加</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>このドキュメントで無視</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>候補はありません</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>スペルミスはもうありません</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>%1 の辞書がありません：スペルはチェックされません</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>辞書を読み込む…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>辞書を読み込めませんでした：.dic ファイルの隣に .aff ファイルが必要です</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>スペル辞書が見つかりません。hunspell の辞書パッケージをインストールするか、辞書を読み込んでください。</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell 辞書</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>%1 の字幕トラックを読み込めませんでした</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>字幕トラック</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 には字幕トラックがあります。編集するトラックを選んでください。</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>画像字幕（編集不可）</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>不明な言語</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>添付フォントを読み込む（%1）</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>トラックを開く</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>映像に焼き込む（再エンコード）</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>字幕をトラックとして追加（再エンコードなし）</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 と MOV はテキストのみを保持するため、スタイルは失われます。保持するには MKV を選んでください。</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>検索と置換</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>置換後</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>単語単位</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>正規表現</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>タグも対象にする</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>すべて置換</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>正規表現が正しくありません: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>%1 件目</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 件一致</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n 件置換しました</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>分割しませんでした: 再生位置は選択した行の中で、開始と終了から 200 ms 以上離れている必要があります</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>タイミング：[ と ] で選択した行の開始と終了を再生位置に合わせ、P で行を再生、Alt+上/下 で前/次の行へ移動、Ctrl+Shift+N で再生位置に行を追加、/ で再生位置で行を分割（文は再生位置に当たる箇所で分けられます）。検索：Ctrl+F 検索、Ctrl+H 置換、F3/Shift+F3 次/前の一致。</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>SRT を書き出す…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>WebVTT を書き出す…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>SRT ファイルを保存</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>WebVTT ファイルを保存</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>字幕を書き出しました：%1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>字幕を書き出せませんでした：%1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>%1 として読み込みました</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>別のエンコーディングで開き直す…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>別のエンコーディングで開き直す</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>エンコーディングを検索</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1（現在）</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>開き直す</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>%1 を開き直せませんでした</translation>
    </message>
</context>
</TS>
