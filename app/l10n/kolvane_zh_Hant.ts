<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 則顯示中</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>目前樣式</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>新增字幕</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>新增字幕 (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>套用到所有字幕</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>編輯樣式「%1」：所有使用此樣式的字幕都會變更</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>套用到選取的文字</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>將轉場套用到選取的字幕</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>已匯出 ASS：%1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>無法匯出 ASS：%1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>倒退 1 秒</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>背景框</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>背景框屬於樣式的一部分：請開啟「套用到所有字幕」後再修改。</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>無法開啟備份；備份已保留，一旦能夠開啟將立即還原</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>已還原備份</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>背景框顏色</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>背景框內距</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>所有字幕都將被刪除。</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>要清除所有內容嗎？</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>取消選取</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>要刪除字型嗎？</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>在這裡編輯字幕</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>第二行</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>歡迎使用 Kolvane！</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>繽紛</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>與</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>混搭</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>將影片、ASS/SRT 或 TTF/OTF 檔案拖放到這裡</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>編輯字幕</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>提示：使用 \N 換行。若只想為部分文字設定顏色或陰影，請先選取該部分。預覽會即時更新。</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>空白字幕</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>（空白）</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>結束時間早於開始時間</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>匯出 ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>匯出 ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>已取消匯出</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>找不到字幕檔案</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg 無法處理此影片</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>找不到內建的 FFmpeg</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>%1 的可用空間不足：影片大約需要 %2，目前可用 %3。</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>影片已完成，但無法儲存為 %1。檔案已保留在 %2。</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>無法覆寫來源影片，請選擇其他檔名或資料夾</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>無法儲存影片</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>找不到影片檔案</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>無法寫入 %1。磁碟可能已滿，或資料夾為唯讀。</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>匯出失敗：%1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>正在匯出…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>燒入影片</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>速度 / 品質</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>匯出影片</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>已開啟：%1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>已載入字型：%1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>無法使用 %1，已改用 Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>免費字型</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>已匯入</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 以字寬相同的 %2 顯示</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 將被刪除</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>快轉 1 秒</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>隱藏標籤</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>匯入 TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>匯入 ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>系統語言</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>字元間距</translation>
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
        <translation>垂直</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>已更新 %n 個字型名稱</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>在預覽和匯出中會顯示為空白：%1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>多重選取</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>新增樣式</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>新字幕</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>沒有相符的字型</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>按時間軸上的 + 新增字幕，
或匯入 ASS/SRT 檔案。</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>尚無字幕</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>沒有影片</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>快速鍵：空白鍵 播放/暫停，Ctrl+O 開啟影片，Ctrl+S 儲存 ASS，Ctrl+Shift+S 另存新檔，Ctrl+Z/Y 復原/取消復原，Delete 刪除，Ctrl+A 全選，Ctrl+N 新增字幕，F8/Shift+F8 下一個/上一個問題，F7 拼字檢查。</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>開始使用</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. 選擇影片，預覽會出現在上方。</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. 用 + 新增字幕，再於時間軸上拖曳（以 100 毫秒為單位）。選取多則字幕可將它們提前或延後 100 毫秒。</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. 在「樣式」面板中調整顏色、外框、陰影、字型、對齊和轉場。在一行中選取單一字詞，即可只為該字詞設定顏色或陰影。</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. 燒入影片：將字幕永久算繪到影片畫面中。本應用程式使用自己的內建 FFmpeg 引擎。</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>歡迎使用 Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>不透明度 %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>外框顏色</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>選擇顏色</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>選擇字型</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>選擇影片 (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>算繪最快，檔案稍大</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>高品質</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>畫質最佳，算繪較慢</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>速度與品質兼顧</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>預覽可能與匯出結果不同</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>已取消復原</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>取消復原 (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>已修復 %n 行舊版轉場</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>儲存 ASS 檔案</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>儲存影片</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>水平縮放</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>垂直縮放</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>西里爾字母</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>希臘文</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>搜尋字型</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>已選取 %1 則</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>選取一則字幕以進行編輯</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>請先選擇影片</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>未變更：字幕會短於 200 毫秒，或在開始前就結束</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>將結束時間設為播放頭位置</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>將開始時間設為播放頭位置</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>陰影顏色</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>提前 100 毫秒</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>延後 100 毫秒</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>顯示標籤</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>在播放頭處分割</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>算繪</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>背景框會取代外框：請在「背景」中設定它的顏色和內距。</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>樣式編輯器</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>樣式名稱不能包含逗號</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>樣式名稱</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>粗體紅</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>電影院</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>漫畫</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>深色底框</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>淺色底框</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>普普</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>柔和陰影</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>外框</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>字幕預覽已開啟</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>已刪除 %n 則字幕</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>字幕 (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>字幕文字（支援 ASS 標籤）</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>含字幕</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>正在尋找已安裝的字型…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>文字顏色</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>請以 H:MM:SS.cc 格式輸入時間，例如 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>點一下選取，按住即可移動</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>專案概覽</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>播放頭位置</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>轉場</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>進場</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>進場時間長度（毫秒）</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>退場</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>退場時間長度（毫秒）</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>一行字幕只能滑動一次，因此退場已設為「淡入淡出」。</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>多個值</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>無</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>彈出</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>此行自行設定了位置（\pos 或 \move），因此無法滑動。</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>向下滑動</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>向左滑動</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>向右滑動</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>向上滑動</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>自轉</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>字距</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>擦除</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>已復原</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>復原 (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>不支援的檔案：%1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>已建立影片：%1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>影片未儲存（已取消）</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>無法開啟影片：%1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>更多選項</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>註解</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>關於 Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>授權條款</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>在字幕行下方顯示音訊。Alt+滾輪：調高或調低。拖曳邊緣時按住 Shift：吸附到聲音。</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>音訊串流 %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>此影片沒有音訊，無法顯示波形。</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>播放：暫停時按 ←/→ 後退或前進一個影格（Shift：一秒），J 倒轉播放，K 暫停，L 正向播放（再按 L 可加速，最高 4 倍）。</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>已儲存：%1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>無法儲存 %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 已不存在</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>開啟最近的檔案</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>跟隨播放</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>十六進位</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>沒有需要修正的內容</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>已修正的行：%1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>偏好設定…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>品質規則</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>預設組合</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>串流</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>寬鬆</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>每秒字元數上限</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>每行字元數上限</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>每則字幕行數上限</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>最短時長（毫秒）</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>最長時長（毫秒）</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>行間間隔下限（毫秒）</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>填補短於此值的間隔（毫秒）</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>重疊 %1 毫秒</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 字/秒</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>過短：%1 毫秒</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>過長：%1 毫秒</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>行長：%1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>行數：%1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>間隔：%1 毫秒</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>問題：%1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>僅顯示有問題的行</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>延長至閱讀速度</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>強制最小間隔</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>填補小間隔</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>下一個問題</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>上一個問題</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>拼字檢查</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>拼字檢查語言</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>不在字典中：</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>變更為：</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>建議</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>全部變更</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>全部忽略</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>加入字典</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>在此文件中忽略</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>沒有建議</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>沒有其他拼字錯誤</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>沒有 %1 的拼字字典：不檢查拼字</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>匯入字典…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>無法匯入字典：.dic 檔案旁邊需要對應的 .aff 檔案</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>找不到拼字字典。請安裝 hunspell 字典套件或匯入字典。</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell 字典</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>無法讀取 %1 的字幕軌</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>字幕軌</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 包含字幕軌。請選擇一個來編輯。</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>圖像字幕，無法編輯</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>未知語言</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>匯入附加的字型（%1）</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>開啟字幕軌</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>燒錄到畫面中（重新編碼）</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>字幕作為獨立字幕軌（不重新編碼）</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 與 MOV 只保留文字：樣式會遺失。選擇 MKV 即可保留。</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>尋找與取代</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>取代為</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>大小寫須相符</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>全字拼寫須相符</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>規則運算式</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>包含標籤</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>全部取代</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>沒有相符項目</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>規則運算式無效：%1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>第 %1 項</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 個相符項目</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>已取代 %n 處</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>未分割：播放頭必須位於所選行內，並距其開頭和結尾至少 200 ms</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>時間軸：[ 和 ] 將所選行的開始和結束設為播放頭位置，P 播放該行，Alt+上/下 移到上一行/下一行，Ctrl+Shift+N 在播放頭處新增一行，/ 在播放頭處分割該行（文字在播放頭所在處分開）。尋找：Ctrl+F 尋找，Ctrl+H 取代，F3/Shift+F3 下一個/上一個相符項目。</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>匯出 SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>匯出 WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>儲存 SRT 檔案</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>儲存 WebVTT 檔案</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>已匯出字幕：%1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>無法匯出字幕：%1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>已按 %1 讀取</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>以其他編碼重新開啟…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>以其他編碼重新開啟</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>搜尋編碼</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1（目前）</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>重新開啟</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>無法重新開啟 %1</translation>
    </message>
</context>
</TS>
