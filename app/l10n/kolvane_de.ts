<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 aktiv</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Aktiver Stil</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Untertitel hinzufügen</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Untertitel hinzufügen (Strg+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Auf alle Untertitel anwenden</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Bearbeitet den Stil &quot;%1&quot;: Alle Untertitel mit diesem Stil ändern sich</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Auf markierten Text anwenden</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Übergang auf Auswahl anwenden</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS exportiert: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>ASS konnte nicht exportiert werden: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>1 s zurück</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Hintergrundbox</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Die Box gehört zum Stil: „Auf alle Untertitel anwenden“ einschalten, um sie zu ändern.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Sicherung konnte nicht geöffnet werden; sie bleibt erhalten und wird wiederhergestellt, sobald sie sich öffnen lässt</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Sicherung wiederhergestellt</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Boxfarbe</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Innenabstand der Box</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Alle Untertitel werden gelöscht.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Alles löschen?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Schriftart löschen?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Hier den Untertitel bearbeiten</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Zweite Zeile</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Willkommen bei Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Bunt</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>und</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>gemischt</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Video-, ASS/SRT- oder TTF/OTF-Dateien hier ablegen</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Untertitel bearbeiten</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Tipp: \N erzeugt eine neue Zeile. Um nur einen Teil des Textes einzufärben oder mit Schatten zu versehen, diesen zuerst markieren. Die Vorschau aktualisiert sich sofort.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Leerer Untertitel</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Das Ende liegt vor dem Start</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>ASS exportieren</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>ASS exportieren (Strg+Umschalt+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Untertiteldatei nicht gefunden</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg konnte das Video nicht verarbeiten</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Das mitgelieferte FFmpeg wurde nicht gefunden</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Nicht genug freier Speicher in %1: Das Video braucht etwa %2, frei sind %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Das Video ist fertig, konnte aber nicht als %1 gespeichert werden. Es liegt unter %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Das Quellvideo kann nicht überschrieben werden; bitte einen anderen Namen oder Ordner wählen</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Das Video konnte nicht gespeichert werden</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Videodatei nicht gefunden</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>In %1 konnte nicht geschrieben werden. Der Datenträger ist womöglich voll oder der Ordner schreibgeschützt.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Wird exportiert …</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>In Video einbrennen</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Geschwindigkeit / Qualität</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Video exportieren</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Geöffnet: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Schriftart geladen: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 ist nicht verfügbar; Arimo wird verwendet</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Freie Schriftarten</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 wird mit %2 dargestellt, das dieselben Zeichenbreiten hat</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 wird gelöscht</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>1 s vor</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Tags ausblenden</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>TTF/OTF importieren …</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>ASS/SRT importieren</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n Schriftname aktualisiert</numerusform>
            <numerusform>%n Schriftnamen aktualisiert</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>In Vorschau und Export leer: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Neuer Untertitel</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Keine passenden Schriftarten</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Mit + in der Zeitleiste einen hinzufügen
oder eine ASS/SRT-Datei importieren.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Noch keine Untertitel</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Kein Video</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Tastenkürzel: Leertaste Wiedergabe/Pause, Strg+O Video öffnen, Strg+S ASS speichern, Strg+Umschalt+S Speichern unter, Strg+Z/Y Rückgängig/Wiederholen, Entf Löschen, Strg+A Alles auswählen, Strg+N Neuer Untertitel, F8/Shift+F8 Nächstes/Vorheriges Problem, F7 Rechtschreibung prüfen.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Ein Video wählen; die Vorschau erscheint oben.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Untertitel mit + hinzufügen und dann in der Zeitleiste verschieben (in 100-ms-Schritten). Mehrere markieren, um sie um 100 ms vor- oder zurückzuschieben.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. Im Bereich „Stil“ Farbe, Kontur, Schatten, Schriftart, Ausrichtung und Übergang anpassen. Ein einzelnes Wort einer Zeile markieren, um nur diesem Wort eine eigene Farbe oder einen eigenen Schatten zu geben.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. In Video einbrennen: Die Untertitel werden dauerhaft ins Video gerendert. Die App verwendet dafür ihre eigene integrierte FFmpeg-Engine.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Willkommen bei Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>%1 % deckend</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Video wählen (Strg+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Schnellstes Rendern, etwas größere Datei</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Bestes Bild, langsameres Rendern</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Ausgewogenes Verhältnis von Tempo und Qualität</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Vorschau kann vom Export abweichen</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Wiederholt</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Wiederholen (Strg+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n alte Übergangszeile repariert</numerusform>
            <numerusform>%n alte Übergangszeilen repariert</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>ASS-Datei speichern</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Video speichern</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Horizontale Skalierung</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Vertikale Skalierung</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Schriftarten suchen</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Untertitel zum Bearbeiten auswählen</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Zuerst ein Video wählen</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Nicht geändert: Der Untertitel wäre kürzer als 200 ms oder würde vor seinem Beginn enden</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Ende auf Abspielposition setzen</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Start auf Abspielposition setzen</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>100 ms zurück</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>100 ms vor</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Tags einblenden</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>An Abspielposition teilen</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Die Hintergrundbox ersetzt die Kontur: Farbe und Innenabstand unter „Hintergrund“ einstellen.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Stil-Editor</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Ein Stilname darf kein Komma enthalten</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Stilname</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Kräftiges Rot</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Dunkle Box</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Helle Box</translation>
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
        <translation>Vorlagen</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Weicher Schatten</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Untertitelvorschau aktiv</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n Untertitel gelöscht</numerusform>
            <numerusform>%n Untertitel gelöscht</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Untertitel (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Untertiteltext (ASS-Tags werden unterstützt)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>untertitelt</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Installierte Schriftarten werden gesucht …</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Zeiten im Format H:MM:SS.cc eingeben, z.&#160;B. 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Klicken zum Auswählen, gedrückt halten zum Verschieben</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Projektübersicht</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Abspielposition</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Auftritt</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Auftrittsdauer (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Abgang</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Abgangsdauer (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Eine Zeile kann nur einmal gleiten, daher ist der Abgang auf „Blende“ gesetzt.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Blende</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Kippen</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Aufploppen</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Diese Zeile legt ihre Position selbst fest (\pos oder \move) und kann daher nicht gleiten.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Nach unten gleiten</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Nach links gleiten</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Nach rechts gleiten</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Nach oben gleiten</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Laufweite</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Schreibmaschine</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Wischen</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Nicht unterstützte Datei: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Video erstellt: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Video nicht gespeichert (abgebrochen)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Video konnte nicht geöffnet werden: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Schatten</translation>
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
        <translation>Schließen</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Über Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Zeigt den Ton unter den Zeilen. Alt+Mausrad: höher oder niedriger. Umschalt beim Ziehen einer Kante: am Ton einrasten.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Tonspur %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Dieses Video hat keinen Ton: keine Wellenform anzuzeigen.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Wiedergabe: ←/→ ein Bild zurück oder vor, wenn pausiert (Umschalt: eine Sekunde), J rückwärts abspielen, K Pause, L vorwärts abspielen (L erneut drücken für bis zu 4-fache Geschwindigkeit).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 ist nicht mehr vorhanden</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Wiedergabe folgen</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Nichts zu korrigieren</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Zeilen korrigiert: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Qualitätsregeln</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Locker</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Zeichen pro Sekunde, höchstens</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Zeichen pro Zeile, höchstens</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Zeilen pro Untertitel, höchstens</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Kürzeste Dauer (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Längste Dauer (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Abstand zwischen Zeilen, mindestens (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Lücken schließen, kürzer als (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Überlappt um %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 Z/s</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Zu kurz: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Zu lang: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Zeilenlänge: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Zeilen: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Abstand: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Probleme: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Nur Zeilen mit Problemen</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Auf Lesegeschwindigkeit verlängern</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Mindestabstand erzwingen</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Kleine Lücken schließen</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Nächstes Problem</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Vorheriges Problem</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Sprache der Rechtschreibprüfung</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Nicht im Wörterbuch:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Ändern in:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Alle ändern</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>In diesem Dokument ignorieren</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Keine weiteren falsch geschriebenen Wörter</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Kein Wörterbuch für %1: Die Rechtschreibung wird nicht geprüft</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Wörterbuch importieren…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Das Wörterbuch konnte nicht importiert werden: Neben der .dic-Datei muss ihre .aff-Datei liegen</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Keine Wörterbücher gefunden. Installiere ein Hunspell-Wörterbuchpaket oder importiere eines.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell-Wörterbücher</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Die Untertitelspur von %1 konnte nicht gelesen werden</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Untertitelspuren</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 enthält Untertitelspuren. Wählen Sie eine zum Bearbeiten.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>Bilduntertitel, nicht bearbeitbar</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>unbekannte Sprache</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Angehängte Schriften importieren (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Spur öffnen</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Ins Bild eingebrannt (neu kodiert)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Untertitel als Spur (ohne Neukodierung)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 und MOV behalten nur den Text: Die Gestaltung geht verloren. Wählen Sie MKV, um sie zu behalten.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Suchen und ersetzen</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Tags einbeziehen</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Ungültiger regulärer Ausdruck: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Treffer %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n Treffer ersetzt</numerusform>
            <numerusform>%n Treffer ersetzt</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Nicht geteilt: Die Abspielposition muss in der ausgewählten Zeile liegen, mindestens 200 ms von Anfang und Ende entfernt</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Timing: [ und ] setzen Anfang und Ende der ausgewählten Zeile auf die Abspielposition, P spielt die Zeile ab, Alt+Hoch/Runter springt zur vorherigen/nächsten Zeile, Strg+Umschalt+N fügt an der Abspielposition eine Zeile hinzu, / teilt die Zeile an der Abspielposition (die Wörter werden dort geteilt, wo die Abspielposition liegt). Suchen: Strg+F suchen, Strg+H ersetzen, F3/Shift+F3 nächster/vorheriger Treffer.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>SRT exportieren …</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>WebVTT exportieren …</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>SRT-Datei speichern</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>WebVTT-Datei speichern</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Untertitel exportiert: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Untertitel konnten nicht exportiert werden: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Gelesen als %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Mit anderer Kodierung neu öffnen …</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Mit anderer Kodierung neu öffnen</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Kodierungen suchen</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (aktuell)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Neu öffnen</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>%1 konnte nicht neu geöffnet werden</translation>
    </message>
</context>
</TS>
