<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 active</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Active style</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Add subtitle</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Add subtitle (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Apply to all subtitles</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Edits the style &quot;%1&quot;: every subtitle using it changes</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Apply to selected text</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Apply transition to selected</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS exported: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Couldn't export ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Back 1 s</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Background box</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>The box is part of the style: turn on “Apply to all subtitles” to change it.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Couldn't open the backup; it is kept and will be restored as soon as it opens</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Backup restored</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Box color</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Box padding</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>All subtitles will be deleted.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Clear everything?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Clear selection</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Delete font?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Edit your subtitle here</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Second line</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Welcome to Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Colorful</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>and</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>mixed</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Drop video, ASS/SRT or TTF/OTF files here</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Edit subtitle</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Empty subtitle</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(empty)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>The end is before the start</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Export ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Export ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Export cancelled</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Subtitle file not found</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg couldn't process the video</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>The bundled FFmpeg couldn't be found</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Not enough free space in %1: the video needs about %2, and %3 is free.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>The video was finished but couldn't be saved as %1. It was kept at %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Can't overwrite the source video; pick another name or folder</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Couldn't save the video</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Video file not found</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Couldn't write to %1. The disk may be full or the folder read-only.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Exporting…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Burn into video</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Speed / quality</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Export video</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Opened: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Font loaded: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 is not available; Arimo is used</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Free fonts</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Imported</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 is drawn with %2, which has the same letter widths</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 will be deleted</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Strikethrough</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Forward 1 s</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Hide tags</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Import TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Import ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>System language</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Letter spacing</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>Updated %n font name</numerusform>
            <numerusform>Updated %n font names</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Blank in preview and export: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Multiple selection</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>New style</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>New subtitle</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>No fonts match</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Add one with + on the timeline
or import an ASS/SRT file.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>No subtitles yet</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>No video</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Get started</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Pick a video; the preview appears at the top.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Welcome to Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>%1% opaque</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Outline color</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Pick a color</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Pick a font</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Choose video (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Quickest render, slightly larger file</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Best picture, slower render</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Balanced speed and quality</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Preview may differ from export</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Redone</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Redo (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>Repaired %n old transition line</numerusform>
            <numerusform>Repaired %n old transition lines</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Save ASS file</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Save video</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Horizontal scale</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Vertical scale</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Cyrillic</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Search fonts</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 selected</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>selected</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Select a subtitle to edit</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Choose a video first</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Not changed: the subtitle would be shorter than 200 ms or end before it starts</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Set end to playhead</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Set start to playhead</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Shadow color</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Back 100 ms</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Forward 100 ms</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Show tags</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Split at playhead</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Render</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>The background box replaces the outline: set its color and padding under Background.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Style Editor</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>A style name cannot contain a comma</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Style name</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Bold red</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Dark box</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Light box</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Soft shadow</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Stroke</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Subtitle preview on</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n subtitle deleted</numerusform>
            <numerusform>%n subtitles deleted</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Subtitles (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Subtitle text (ASS tags supported)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>subtitled</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Looking for installed fonts…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>List</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Enter times as H:MM:SS.cc, for example 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Tap to select, press and hold to move</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Project overview</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Playhead position</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Entrance</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Entrance duration (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Exit duration (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>A line can only slide once, so the exit is set to Fade.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Mixed</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>This line sets its own position (\pos or \move), so it cannot slide.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Slide down</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Slide left</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Slide right</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Slide up</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Spin</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Tracking</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Typewriter</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Wipe</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Undone</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Unsupported file: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Video created: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Video not saved (cancelled)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Couldn't open video: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>More options</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>About Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Waveform</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Audio stream %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>This video has no audio: no waveform to show.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Couldn't save %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 is no longer there</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Open recent</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Follow playback</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Nothing to fix</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Lines fixed: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Preferences…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Quality rules</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Relaxed</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Characters per second, at most</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Characters per line, at most</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Lines per subtitle, at most</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Shortest duration (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Longest duration (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Gap between lines, at least (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Close gaps shorter than (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Overlaps by %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Too short: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Too long: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Line length: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Lines: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Gap: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Problems: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Only lines with problems</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Extend to reading speed</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Enforce minimum gap</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Close small gaps</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Next problem</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Previous problem</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Check spelling</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Spelling language</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Not in dictionary:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Change to:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Change all</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Ignore all</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Add to dictionary</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Ignore in this document</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>No suggestions</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>No more misspelt words</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>No spelling dictionary for %1: spelling is not checked</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Import dictionary…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Couldn't import the dictionary: a .dic file needs its .aff file beside it</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>No spelling dictionaries found. Install a hunspell dictionary package or import one.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell dictionaries</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>The subtitle track of %1 could not be read</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Subtitle tracks</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 holds subtitle tracks. Choose one to edit.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>picture subtitles, not editable</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>default</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>unknown language</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Import the attached fonts (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Open track</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Burned into the picture (re-encoded)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Subtitles as a track (no re-encoding)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Find and replace</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Replace with</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Match case</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Whole words</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Regular expression</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Include tags</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Replace all</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>No matches</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Invalid regular expression: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Match %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>Replaced %n match</numerusform>
            <numerusform>Replaced %n matches</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Export SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Export WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Save SRT file</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Save WebVTT file</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Subtitles exported: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Couldn't export subtitles: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Read as %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Reopen with encoding…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Reopen with encoding</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Search encodings</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (current)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Reopen</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Couldn't reopen %1</translation>
    </message>
</context>
</TS>
