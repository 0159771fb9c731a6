<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 条显示中</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>当前样式</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>添加字幕</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>添加字幕 (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>应用到所有字幕</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>编辑样式“%1”：所有使用该样式的字幕都会改变</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>应用到所选文字</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>将转场应用到所选字幕</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>已导出 ASS：%1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>无法导出 ASS：%1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>后退 1 秒</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>背景框</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>背景框属于样式的一部分：请开启“应用到所有字幕”后再修改。</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>无法打开备份；备份已保留，一旦能够打开将立即恢复</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>已恢复备份</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>背景框颜色</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>背景框内边距</translation>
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
        <translation>所有字幕都将被删除。</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>清除全部内容？</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>取消选择</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>删除字体？</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>在这里编辑字幕</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>第二行</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>欢迎使用 Kolvane！</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>多彩</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>与</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>混搭</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>将视频、ASS/SRT 或 TTF/OTF 文件拖放到此处</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>编辑字幕</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>提示：使用 \N 换行。若只想给部分文字设置颜色或阴影，请先选中这部分文字。预览会实时更新。</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>空字幕</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>结束时间早于开始时间</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>导出 ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>导出 ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>已取消导出</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>找不到字幕文件</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg 无法处理该视频</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>找不到内置的 FFmpeg</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>%1 中的可用空间不足：视频大约需要 %2，当前可用 %3。</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>视频已完成，但无法保存为 %1。文件已保留在 %2。</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>不能覆盖源视频，请换一个文件名或文件夹</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>无法保存视频</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>找不到视频文件</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>无法写入 %1。磁盘可能已满，或文件夹为只读。</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>导出失败：%1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>压制到视频</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>速度 / 质量</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>导出视频</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>已打开：%1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>已加载字体：%1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 不可用，已改用 Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>免费字体</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>已导入</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 以字宽相同的 %2 显示</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 将被删除</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>删除线</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>前进 1 秒</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>隐藏标签</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>导入 TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>导入 ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>跟随系统</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>字间距</translation>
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
            <numerusform>已更新 %n 个字体名称</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>在预览和导出中显示为空白：%1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>多选</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>新建样式</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>新字幕</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>没有匹配的字体</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>点击时间轴上的 + 添加字幕，
或导入 ASS/SRT 文件。</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>还没有字幕</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>无视频</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>快捷键：空格 播放/暂停，Ctrl+O 打开视频，Ctrl+S 保存 ASS，Ctrl+Shift+S 另存为，Ctrl+Z/Y 撤销/重做，Delete 删除，Ctrl+A 全选，Ctrl+N 新建字幕，F8/Shift+F8 下一个/上一个问题，F7 拼写检查。</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>开始使用</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. 选择一个视频，预览会显示在顶部。</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. 用 + 添加字幕，然后在时间轴上拖动（以 100 毫秒为单位）。选中多条字幕可将它们提前或延后 100 毫秒。</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. 在“样式”面板中调整颜色、描边、阴影、字体、对齐和转场。选中一行中的单个词，可以只为这个词设置颜色或阴影。</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. 压制到视频：将字幕永久渲染到视频画面中。本应用使用自带的内置 FFmpeg 引擎。</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>欢迎使用 Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>不透明度 %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>描边颜色</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>选择颜色</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>选择字体</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>选择视频 (Ctrl+O)</translation>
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
        <translation>渲染最快，文件稍大</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>高质量</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>画质最佳，渲染较慢</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>速度与质量均衡</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>预览可能与导出结果不同</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>已重做</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>重做 (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>已修复 %n 行旧版转场</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>保存 ASS 文件</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>保存视频</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>水平缩放</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>垂直缩放</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>西里尔文</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>希腊文</translation>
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
        <translation>搜索字体</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>已选 %1 条</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>已选中</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>选择一条字幕进行编辑</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>请先选择视频</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>未更改：字幕将短于 200 毫秒，或结束时间早于开始时间</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>将结束时间设为播放头位置</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>将开始时间设为播放头位置</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>阴影颜色</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>提前 100 毫秒</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>延后 100 毫秒</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>显示标签</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>在播放头处分割</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>背景框会取代描边：请在“背景”中设置它的颜色和内边距。</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>样式编辑器</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>样式名称不能包含逗号</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>样式名称</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>粗体红</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>影院</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>漫画</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>深色底框</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>浅色底框</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>流行</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>柔和阴影</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>描边</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>字幕预览已开启</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>已删除 %n 条字幕</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>字幕 (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>字幕文本（支持 ASS 标签）</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>带字幕</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>正在查找已安装的字体…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>文字颜色</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>请按 H:MM:SS.cc 格式输入时间，例如 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>点按选择，长按移动</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>项目概览</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>播放头位置</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>转场</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>入场</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>入场时长（毫秒）</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>出场</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>出场时长（毫秒）</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>一行字幕只能滑动一次，因此出场已设为“淡入淡出”。</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>多个值</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>弹出</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>该行自行设置了位置（\pos 或 \move），因此无法滑动。</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>向下滑动</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>向左滑动</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>向右滑动</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>向上滑动</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>自转</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>字距</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>擦除</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>已撤销</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销 (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>不支持的文件：%1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>视频已生成：%1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>视频未保存（已取消）</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>无法打开视频：%1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>更多选项</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>关于 Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>在字幕行下方显示音频。Alt+滚轮：调高或调低。拖动边缘时按住 Shift：吸附到声音。</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>音频流 %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>此视频没有音频，无法显示波形。</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>播放：暂停时按 ←/→ 后退或前进一帧（Shift：一秒），J 倒放，K 暂停，L 正向播放（再按 L 可加速，最高 4 倍）。</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>无法保存 %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 已不存在</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>打开最近的文件</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>跟随播放</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>没有需要修正的内容</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>已修正的行：%1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>偏好设置…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>质量规则</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>流媒体</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>宽松</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>每秒字符数上限</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>每行字符数上限</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>每条字幕行数上限</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>最短时长（毫秒）</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>最长时长（毫秒）</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>行间间隔下限（毫秒）</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>填补短于此值的间隔（毫秒）</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>重叠 %1 毫秒</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 字/秒</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>过短：%1 毫秒</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>过长：%1 毫秒</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>行长：%1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>行数：%1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>间隔：%1 毫秒</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>问题：%1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>仅显示有问题的行</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>延长至阅读速度</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>强制最小间隔</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>填补小间隔</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>下一个问题</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>上一个问题</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>拼写检查</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>拼写检查语言</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>不在词典中：</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>更改为：</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>全部更改</translation>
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
        <translation>添加到词典</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>在此文档中忽略</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>没有建议</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>没有更多拼写错误</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>没有 %1 的拼写词典：不检查拼写</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>导入词典…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>无法导入词典：.dic 文件旁边需要有对应的 .aff 文件</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>未找到拼写词典。请安装 hunspell 词典包或导入词典。</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell 词典</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>无法读取 %1 的字幕轨道</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>字幕轨道</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 包含字幕轨道。请选择一个进行编辑。</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>图像字幕，不可编辑</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>未知语言</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>导入附带的字体（%1）</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>打开轨道</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>烧录到画面中（重新编码）</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>字幕作为单独轨道（不重新编码）</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 和 MOV 只保留文字：样式会丢失。选择 MKV 可保留样式。</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>查找和替换</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>替换为</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>全字匹配</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>包括标签</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>全部替换</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>正则表达式无效：%1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>第 %1 项</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 个匹配项</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>已替换 %n 处</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>未拆分：播放头必须位于所选行内，并距其开头和结尾至少 200 ms</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>计时：[ 和 ] 将所选行的开始和结束设为播放头位置，P 播放该行，Alt+上/下 跳到上一行/下一行，Ctrl+Shift+N 在播放头处添加一行，/ 在播放头处拆分该行（文字在播放头所在处分开）。查找：Ctrl+F 查找，Ctrl+H 替换，F3/Shift+F3 下一个/上一个匹配项。</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>导出 SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>导出 WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>保存 SRT 文件</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>保存 WebVTT 文件</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>已导出字幕：%1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>无法导出字幕：%1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>已按 %1 读取</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>以其他编码重新打开…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>以其他编码重新打开</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>搜索编码</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1（当前）</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>重新打开</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>无法重新打开 %1</translation>
    </message>
</context>
</TS>
