<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>Aktywne: %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Aktywny styl</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Dodaj napis</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Dodaj napis (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Wyrównanie</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Zastosuj do wszystkich napisów</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Zmienia styl „%1”: zmienią się wszystkie napisy, które go używają</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Zastosuj do zaznaczonego tekstu</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Zastosuj przejście do zaznaczonych</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>Wyeksportowano ASS: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Nie udało się wyeksportować ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>1 s wstecz</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Pole tła</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Pole tła jest częścią stylu: włącz „Zastosuj do wszystkich napisów”, aby je zmienić.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Nie udało się otworzyć kopii zapasowej; pozostaje nienaruszona i zostanie przywrócona, gdy tylko da się ją otworzyć</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Przywrócono kopię zapasową</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Kolor pola</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Odstęp w polu</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Wszystkie napisy zostaną usunięte.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Wyczyścić wszystko?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Usunąć czcionkę?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Tutaj edytujesz swój napis</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Drugi wiersz</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Witaj w Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Kolorowe</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>i</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>mieszane</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Upuść tutaj pliki wideo, ASS/SRT lub TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Edytuj napis</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Wskazówka: użyj \N, aby zacząć nowy wiersz. Aby pokolorować lub ocienić tylko część tekstu, najpierw ją zaznacz. Podgląd aktualizuje się na bieżąco.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Pusty napis</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(pusty)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Koniec jest przed początkiem</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Eksportuj ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Eksportuj ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Eksport anulowany</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Nie znaleziono pliku napisów</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg nie mógł przetworzyć wideo</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Nie znaleziono dołączonego FFmpeg</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Za mało wolnego miejsca w %1: film potrzebuje około %2, a wolne jest %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Film jest gotowy, ale nie udało się zapisać go jako %1. Zachowano go w %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Nie można nadpisać wideo źródłowego; wybierz inną nazwę lub folder</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Nie udało się zapisać wideo</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Nie znaleziono pliku wideo</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Nie można zapisać w %1. Dysk może być pełny lub folder może być tylko do odczytu.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Eksport nie powiódł się: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Eksportowanie…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Wypal w wideo</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Szybkość / jakość</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Eksportuj wideo</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Otwarto: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Wczytano czcionkę: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>Czcionka %1 jest niedostępna; używana jest Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Darmowe czcionki</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Zaimportowane</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Systemowe</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>Czcionka %1 jest wyświetlana jako %2 o takich samych szerokościach znaków</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>Czcionka %1 zostanie usunięta</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Przekreślenie</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>1 s do przodu</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Ukryj tagi</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Importuj TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Importuj ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Odstępy między literami</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Pionowy</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>Zaktualizowano %n nazwę czcionki</numerusform>
            <numerusform>Zaktualizowano %n nazwy czcionek</numerusform>
            <numerusform>Zaktualizowano %n nazw czcionek</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Puste w podglądzie i eksporcie: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Zaznaczanie wielokrotne</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Nowy styl</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Nowy napis</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Brak pasujących czcionek</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Dodaj napis przyciskiem + na osi czasu
albo zaimportuj plik ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Brak napisów</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Brak wideo</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Skróty: Spacja odtwórz/wstrzymaj, Ctrl+O otwórz wideo, Ctrl+S zapisz ASS, Ctrl+Shift+S zapisz jako, Ctrl+Z/Y cofnij/ponów, Delete usuń, Ctrl+A zaznacz wszystko, Ctrl+N nowy napis, F8/Shift+F8 następny/poprzedni problem, F7 sprawdź pisownię.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Wybierz wideo; podgląd pojawi się u góry.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Dodaj napisy przyciskiem +, a potem przeciągaj je na osi czasu (co 100 ms). Zaznacz kilka, aby przesunąć je o 100 ms do przodu lub wstecz.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. W panelu Styl dostosuj kolor, kontur, cień, czcionkę, wyrównanie i przejście. Zaznacz pojedyncze słowo w wierszu, aby nadać tylko jemu własny kolor lub cień.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Wypal w wideo: trwale renderuje napisy w obrazie wideo. Aplikacja korzysta z własnego, wbudowanego silnika FFmpeg.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Witaj w Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>Krycie %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Kolor konturu</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Wybierz wideo (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Najszybsze renderowanie, nieco większy plik</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Najlepszy obraz, wolniejsze renderowanie</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Równowaga szybkości i jakości</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Podgląd może różnić się od eksportu</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Ponowiono</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Ponów (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>Naprawiono %n stary wiersz przejścia</numerusform>
            <numerusform>Naprawiono %n stare wiersze przejść</numerusform>
            <numerusform>Naprawiono %n starych wierszy przejść</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Zapisz plik ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Zapisz wideo</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Skala pozioma</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Skala pionowa</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Szukaj czcionek</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Zaznaczono: %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>zaznaczony</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Zaznacz napis, aby go edytować</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Najpierw wybierz wideo</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Bez zmian: napis trwałby krócej niż 200 ms lub kończyłby się przed początkiem</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Ustaw koniec na wskaźniku</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Ustaw początek na wskaźniku</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Kolor cienia</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>100 ms wstecz</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>100 ms do przodu</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Pokaż tagi</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Podziel na wskaźniku</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Renderuj</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Pole tła zastępuje kontur: ustaw jego kolor i odstęp w zakładce Tło.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Edytor stylów</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Nazwa stylu nie może zawierać przecinka</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Nazwa stylu</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Pogrubiony czerwony</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Komiks</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Ciemne pole</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Jasne pole</translation>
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
        <translation>Szablony</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Miękki cień</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Podgląd napisów włączony</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>Usunięto %n napis</numerusform>
            <numerusform>Usunięto %n napisy</numerusform>
            <numerusform>Usunięto %n napisów</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Napisy (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Tekst napisu (obsługuje tagi ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>z napisami</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Wyszukiwanie zainstalowanych czcionek…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Wpisz czas w formacie H:MM:SS.cc, np. 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Kliknij, aby zaznaczyć; przytrzymaj, aby przesunąć</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Przegląd projektu</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Pozycja wskaźnika odtwarzania</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Przejście</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Wejście</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Czas wejścia (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Czas wyjścia (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Wiersz może mieć tylko jedno przesunięcie, więc wyjście ustawiono na Zanikanie.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Zanikanie</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Obrót 3D</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Różne</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Wyskok</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Ten wiersz ustala własną pozycję (\pos lub \move), więc nie może się przesuwać.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Przesunięcie w dół</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Przesunięcie w lewo</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Przesunięcie w prawo</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Przesunięcie w górę</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Wirowanie</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Rozstrzelenie</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Maszyna do pisania</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Wycieranie</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Cofnij (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Nieobsługiwany plik: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Utworzono wideo: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Nie zapisano wideo (anulowano)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Nie udało się otworzyć wideo: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>O programie Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Pokazuje dźwięk pod wierszami. Alt+kółko: wyżej lub niżej. Shift podczas przeciągania krawędzi: przyciągaj do dźwięku.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Ścieżka dźwiękowa %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Ten film nie ma dźwięku: brak przebiegu do pokazania.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Odtwarzanie: ←/→ jedna klatka wstecz lub do przodu podczas pauzy (Shift: jedna sekunda), J odtwarzanie wstecz, K pauza, L odtwarzanie do przodu (naciśnij L ponownie, aby przyspieszyć do 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Nie udało się zapisać %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 już nie istnieje</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Śledź odtwarzanie</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Nie ma czego poprawiać</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Poprawione wiersze: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Preferencje…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Reguły jakości</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Ustawienie wstępne</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Swobodne</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Znaki na sekundę, najwyżej</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Znaki w wierszu, najwyżej</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Wiersze w napisie, najwyżej</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Najkrótszy czas (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Najdłuższy czas (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Odstęp między wierszami, co najmniej (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Zamknij odstępy krótsze niż (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Nakłada się o %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 zn./s</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Za krótki: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Za długi: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Długość wiersza: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Wiersze: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Odstęp: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Problemy: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Tylko wiersze z problemami</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Wydłuż do tempa czytania</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Wymuś minimalny odstęp</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Zamknij małe odstępy</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Następny problem</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Poprzedni problem</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Sprawdź pisownię</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Język sprawdzania pisowni</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Brak w słowniku:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Zmień na:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Propozycje</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Zmień wszystkie</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Pomiń</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Dodaj do słownika</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Pomijaj w tym dokumencie</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Brak propozycji</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Nie ma więcej błędnie napisanych słów</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Brak słownika dla %1: pisownia nie jest sprawdzana</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Importuj słownik…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Nie udało się zaimportować słownika: obok pliku .dic musi być jego plik .aff</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Użyj</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Nie znaleziono słowników. Zainstaluj pakiet słownika hunspell lub zaimportuj słownik.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Słowniki Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Nie udało się odczytać ścieżki napisów z %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Ścieżki napisów</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 zawiera ścieżki napisów. Wybierz jedną do edycji.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>napisy obrazkowe, nieedytowalne</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>domyślna</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>nieznany język</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Importuj dołączone czcionki (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Otwórz ścieżkę</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Wypalone w obrazie (ponowne kodowanie)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Napisy jako ścieżka (bez ponownego kodowania)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 i MOV zachowują tylko tekst: styl zostanie utracony. Wybierz MKV, aby go zachować.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Znajdź i zamień</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Zamień na</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Całe wyrazy</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Uwzględniaj tagi</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Zamień wszystko</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Nieprawidłowe wyrażenie regularne: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>Zamieniono %n wystąpienie</numerusform>
            <numerusform>Zamieniono %n wystąpienia</numerusform>
            <numerusform>Zamieniono %n wystąpień</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Nie podzielono: głowica musi być wewnątrz zaznaczonej linii, co najmniej 200 ms od jej początku i końca</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Synchronizacja: [ i ] ustawiają początek i koniec zaznaczonej linii na głowicy, P odtwarza linię, Alt+Góra/Dół przechodzi do poprzedniej/następnej linii, Ctrl+Shift+N dodaje linię na głowicy, / dzieli linię na głowicy (wyrazy są dzielone tam, gdzie wypada głowica). Szukanie: Ctrl+F znajdź, Ctrl+H zamień, F3/Shift+F3 następny/poprzedni wynik.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Eksportuj SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Eksportuj WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Zapisz plik SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Zapisz plik WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Wyeksportowano napisy: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Nie udało się wyeksportować napisów: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Odczytano jako %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Otwórz ponownie z innym kodowaniem…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Otwórz ponownie z innym kodowaniem</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Szukaj kodowań</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (bieżące)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Otwórz ponownie</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Nie udało się ponownie otworzyć %1</translation>
    </message>
</context>
</TS>
