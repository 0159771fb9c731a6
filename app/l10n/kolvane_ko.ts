<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1개 표시 중</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>현재 스타일</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>자막 추가</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>자막 추가 (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>모든 자막에 적용</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>스타일 &quot;%1&quot;을(를) 편집합니다: 이 스타일을 쓰는 모든 자막이 바뀝니다</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>선택한 텍스트에 적용</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>선택한 자막에 전환 효과 적용</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS 내보내기 완료: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>ASS를 내보내지 못했습니다: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>1초 뒤로</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>배경 상자</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>상자는 스타일의 일부입니다. 변경하려면 ‘모든 자막에 적용’을 켜세요.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>백업을 열지 못했습니다. 백업은 그대로 보관되며 열 수 있게 되는 즉시 복원됩니다</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>백업을 복원했습니다</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>상자 색상</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>상자 여백</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>모든 자막이 삭제됩니다.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>모두 지울까요?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>선택 해제</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>글꼴을 삭제할까요?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>여기에서 자막을 편집하세요</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>두 번째 줄</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Kolvane에 오신 것을 환영합니다!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>다채로운</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>색상</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>조합</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>동영상, ASS/SRT 또는 TTF/OTF 파일을 여기에 놓으세요</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>자막 편집</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>팁: 줄을 바꾸려면 \N을 사용하세요. 텍스트 일부에만 색이나 그림자를 넣으려면 먼저 그 부분을 선택하세요. 미리보기는 실시간으로 업데이트됩니다.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>빈 자막</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>종료가 시작보다 앞에 있습니다</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>ASS 내보내기</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>ASS 내보내기 (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>내보내기를 취소했습니다</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>자막 파일을 찾을 수 없습니다</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg가 동영상을 처리하지 못했습니다</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>내장 FFmpeg를 찾을 수 없습니다</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>%1에 여유 공간이 부족합니다. 동영상에 약 %2이(가) 필요하지만 여유 공간은 %3입니다.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>동영상은 완성되었지만 %1(으)로 저장하지 못했습니다. 파일은 %2에 보관되어 있습니다.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>원본 동영상을 덮어쓸 수 없습니다. 다른 이름이나 폴더를 선택하세요</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>동영상을 저장하지 못했습니다</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>동영상 파일을 찾을 수 없습니다</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>%1에 쓰지 못했습니다. 디스크가 가득 찼거나 폴더가 읽기 전용일 수 있습니다.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>내보내기 실패: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>동영상에 입히기</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>속도 / 화질</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>동영상 내보내기</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>열림: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>글꼴을 불러왔습니다: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1을(를) 사용할 수 없어 Arimo를 사용합니다</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>무료 글꼴</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>가져온 글꼴</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1은(는) 글자 폭이 같은 %2(으)로 표시됩니다</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1이(가) 삭제됩니다</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>1초 앞으로</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>태그 숨기기</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>TTF/OTF 가져오기…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>ASS/SRT 가져오기</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>자간</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>글꼴 이름 %n개를 업데이트했습니다</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>미리보기와 내보내기에서 빈칸으로 표시됨: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>다중 선택</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>새 스타일</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>새 자막</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>일치하는 글꼴이 없습니다</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>타임라인의 +로 자막을 추가하거나
ASS/SRT 파일을 가져오세요.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>아직 자막이 없습니다</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>동영상 없음</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>단축키: Space 재생/일시정지, Ctrl+O 동영상 열기, Ctrl+S ASS 저장, Ctrl+Shift+S 다른 이름으로 저장, Ctrl+Z/Y 실행 취소/다시 실행, Delete 삭제, Ctrl+A 모두 선택, Ctrl+N 새 자막, F8/Shift+F8 다음/이전 문제, F7 맞춤법 검사.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>시작하기</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. 동영상을 선택하면 위쪽에 미리보기가 나타납니다.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. +로 자막을 추가한 다음 타임라인에서 드래그하세요(100ms 단위). 여러 개를 선택하면 100ms씩 앞뒤로 옮길 수 있습니다.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. 스타일 패널에서 색상, 외곽선, 그림자, 글꼴, 정렬, 전환 효과를 조정하세요. 줄에서 단어 하나만 선택하면 그 단어에만 따로 색상이나 그림자를 줄 수 있습니다.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. 동영상에 입히기: 자막을 동영상에 영구적으로 렌더링합니다. 앱에 내장된 자체 FFmpeg 엔진을 사용합니다.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Kolvane에 오신 것을 환영합니다</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>불투명도 %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>외곽선</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>외곽선 색상</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>색상 선택</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>동영상 선택 (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>가장 빠른 렌더링, 파일 크기는 약간 큼</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>고화질</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>최고 화질, 렌더링은 느림</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>속도와 화질의 균형</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>미리보기는 내보낸 결과와 다를 수 있습니다</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>다시 실행했습니다</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>다시 실행 (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>이전 방식의 전환 줄 %n개를 복구했습니다</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>ASS 파일 저장</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>동영상 저장</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>가로 배율</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>세로 배율</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>아랍 문자</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>중국어 간체</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>키릴 문자</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>그리스 문자</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>글꼴 검색</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1개 선택됨</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>선택됨</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>편집할 자막을 선택하세요</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>먼저 동영상을 선택하세요</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>변경되지 않음: 자막이 200ms보다 짧아지거나 시작 전에 끝나게 됩니다</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>끝을 재생 헤드 위치로 설정</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>시작을 재생 헤드 위치로 설정</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>그림자 색상</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>100ms 뒤로</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>100ms 앞으로</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>태그 표시</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>재생 헤드 위치에서 분할</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>렌더링</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>배경 상자가 외곽선을 대신합니다. 색상과 여백은 ‘배경’ 탭에서 설정하세요.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>스타일 편집기</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>스타일 이름에는 쉼표를 사용할 수 없습니다</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>스타일 이름</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>굵은 빨강</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>시네마</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>코믹</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>어두운 상자</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>밝은 상자</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>팝</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>부드러운 그림자</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>외곽선</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>자막 미리보기 켜짐</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>자막 %n개를 삭제했습니다</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>자막 (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>자막 텍스트 (ASS 태그 지원)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>자막 포함</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>설치된 글꼴을 찾는 중…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>텍스트 색상</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>시간은 H:MM:SS.cc 형식으로 입력하세요(예: 0:01:02.50)</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>클릭하여 선택, 길게 눌러 이동</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>맞추기</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>프로젝트 개요</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>재생 헤드 위치</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>전환 효과</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>등장</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>등장 시간(ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>퇴장</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>퇴장 시간(ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>한 줄은 한 번만 슬라이드할 수 있으므로 퇴장이 ‘페이드’로 설정됩니다.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>페이드</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>뒤집기</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>혼합</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>팝</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>이 줄은 위치를 직접 지정하므로(\pos 또는 \move) 슬라이드할 수 없습니다.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>아래로 슬라이드</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>왼쪽으로 슬라이드</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>오른쪽으로 슬라이드</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>위로 슬라이드</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>스핀</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>트래킹</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>타자기</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>와이프</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>실행 취소했습니다</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>실행 취소 (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>지원되지 않는 파일: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>동영상을 만들었습니다: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>동영상이 저장되지 않았습니다(취소됨)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>동영상을 열지 못했습니다: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>외곽선</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>옵션 더보기</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>주석</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Kolvane 정보</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>줄 아래에 오디오를 표시합니다. Alt+휠: 높이 조절. 가장자리를 끄는 동안 Shift: 소리에 맞춤.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>오디오 스트림 %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>이 동영상에는 오디오가 없어 표시할 파형이 없습니다.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>재생: 일시 정지 중 ←/→ 한 프레임 뒤로/앞으로 (Shift: 1초), J 역방향 재생, K 일시 정지, L 정방향 재생 (L을 다시 누르면 최대 4배속까지 빨라집니다).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>저장됨: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>%1을(를) 저장할 수 없습니다</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1이(가) 더 이상 없습니다</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>재생 따라가기</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>16진수</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>수정할 것이 없습니다</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>수정한 줄: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>환경설정…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>품질 규칙</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>느슨하게</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>초당 글자 수, 최대</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>줄당 글자 수, 최대</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>자막당 줄 수, 최대</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>최소 길이(ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>최대 길이(ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>줄 사이 간격, 최소(ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>이보다 짧은 간격 메우기(ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>%1 ms 겹침</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>너무 짧음: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>너무 김: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>줄 길이: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>줄 수: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>간격: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>문제: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>문제가 있는 줄만</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>읽기 속도에 맞게 늘리기</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>최소 간격 적용</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>짧은 간격 메우기</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>다음 문제</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>이전 문제</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>맞춤법 검사</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>맞춤법 검사 언어</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>사전에 없는 단어:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>바꿀 단어:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>추천 단어</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>바꾸기</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>모두 무시</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>사전에 추가</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>이 문서에서 무시</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>추천 단어 없음</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>더 이상 맞춤법 오류가 없습니다</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>%1 맞춤법 사전이 없습니다: 맞춤법을 검사하지 않습니다</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>사전 가져오기…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>사전을 가져올 수 없습니다: .dic 파일 옆에 .aff 파일이 있어야 합니다</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>맞춤법 사전이 없습니다. hunspell 사전 패키지를 설치하거나 사전을 가져오세요.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell 사전</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>%1의 자막 트랙을 읽을 수 없습니다</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>자막 트랙</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1에 자막 트랙이 있습니다. 편집할 트랙을 선택하세요.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>이미지 자막, 편집 불가</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>기본</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>알 수 없는 언어</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>첨부된 글꼴 가져오기(%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>트랙 열기</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>영상에 입히기(다시 인코딩)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>자막을 트랙으로 추가(다시 인코딩 없음)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4와 MOV는 텍스트만 보존하므로 스타일이 사라집니다. 스타일을 유지하려면 MKV를 선택하세요.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>찾기 및 바꾸기</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>바꿀 내용</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>단어 단위</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>정규식</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>태그 포함</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>잘못된 정규식: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>%1번째 일치</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n개 일치</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n개 바꿈</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>나누지 않음: 재생 헤드가 선택한 줄 안에 있어야 하며 시작과 끝에서 200 ms 이상 떨어져 있어야 합니다</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>타이밍: [ 와 ] 는 선택한 줄의 시작과 끝을 재생 헤드에 맞추고, P 는 줄을 재생하며, Alt+위/아래 는 이전/다음 줄로 이동하고, Ctrl+Shift+N 은 재생 헤드에 줄을 추가하며, / 는 재생 헤드에서 줄을 나눕니다(단어는 재생 헤드가 있는 곳에서 나뉩니다). 찾기: Ctrl+F 찾기, Ctrl+H 바꾸기, F3/Shift+F3 다음/이전 일치.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>SRT 내보내기…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>WebVTT 내보내기…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>SRT 파일 저장</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>WebVTT 파일 저장</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>자막 내보내기 완료: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>자막을 내보내지 못했습니다: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>%1(으)로 읽음</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>다른 인코딩으로 다시 열기…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>다른 인코딩으로 다시 열기</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>인코딩 검색</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (현재)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>다시 열기</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>%1을(를) 다시 열지 못했습니다</translation>
    </message>
</context>
</TS>
