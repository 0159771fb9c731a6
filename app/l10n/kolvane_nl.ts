<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 actief</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Actieve stijl</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Ondertitel toevoegen</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Ondertitel toevoegen (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Toepassen op alle ondertitels</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Bewerkt de stijl &quot;%1&quot;: alle ondertitels met deze stijl veranderen mee</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Toepassen op geselecteerde tekst</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Overgang toepassen op selectie</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS geëxporteerd: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Kan ASS niet exporteren: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>1 s terug</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Achtergrondvak</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Het vak hoort bij de stijl: zet ‘Toepassen op alle ondertitels’ aan om het te wijzigen.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Kan back-up niet openen; de back-up blijft bewaard en wordt hersteld zodra hij geopend kan worden</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Back-up hersteld</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Kleur van vak</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Binnenmarge van vak</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Alle ondertitels worden verwijderd.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Alles wissen?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Lettertype verwijderen?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Bewerk hier je ondertitel</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Tweede regel</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Welkom bij Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Kleurrijk</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>en</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>gemengd</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Zet hier video-, ASS/SRT- of TTF/OTF-bestanden neer</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Ondertitel bewerken</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Tip: gebruik \N voor een nieuwe regel. Wil je maar een deel van de tekst kleuren of een schaduw geven, selecteer dat deel dan eerst. Het voorbeeld wordt direct bijgewerkt.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Lege ondertitel</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Het einde ligt vóór het begin</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>ASS exporteren</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>ASS exporteren (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Export geannuleerd</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Ondertitelbestand niet gevonden</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg kon de video niet verwerken</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>De meegeleverde FFmpeg is niet gevonden</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Niet genoeg vrije ruimte in %1: de video heeft ongeveer %2 nodig en er is %3 vrij.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>De video is klaar, maar kon niet als %1 worden opgeslagen. Het bestand staat in %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>De bronvideo kan niet worden overschreven; kies een andere naam of map</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Kan de video niet opslaan</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Videobestand niet gevonden</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Kan niet schrijven naar %1. De schijf is mogelijk vol of de map is alleen-lezen.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Exporteren mislukt: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Exporteren…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>In video inbranden</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Snelheid / kwaliteit</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Video exporteren</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Geopend: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Lettertype geladen: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 is niet beschikbaar; Arimo wordt gebruikt</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Gratis lettertypen</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Geïmporteerd</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 wordt weergegeven met %2, dat dezelfde letterbreedtes heeft</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 wordt verwijderd</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Doorhalen</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>1 s vooruit</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Tags verbergen</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>TTF/OTF importeren…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>ASS/SRT importeren</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Letterafstand</translation>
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
        <translation>Verticaal</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n lettertypenaam bijgewerkt</numerusform>
            <numerusform>%n lettertypenamen bijgewerkt</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Leeg in voorbeeld en export: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Meervoudige selectie</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Nieuwe stijl</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Nieuwe ondertitel</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Geen passende lettertypen</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Voeg er een toe met + op de tijdlijn
of importeer een ASS/SRT-bestand.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Nog geen ondertitels</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Geen video</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Sneltoetsen: Spatie afspelen/pauzeren, Ctrl+O video openen, Ctrl+S ASS opslaan, Ctrl+Shift+S opslaan als, Ctrl+Z/Y ongedaan maken/opnieuw, Delete verwijderen, Ctrl+A alles selecteren, Ctrl+N nieuwe ondertitel, F8/Shift+F8 volgend/vorig probleem, F7 spelling controleren.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Aan de slag</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Kies een video; het voorbeeld verschijnt bovenaan.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Voeg ondertitels toe met + en sleep ze over de tijdlijn (in stappen van 100 ms). Selecteer er meerdere om ze 100 ms naar voren of naar achteren te schuiven.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. Pas in het paneel Stijl de kleur, contour, schaduw, het lettertype, de uitlijning en de overgang aan. Selecteer één woord in een regel om alleen dat woord een eigen kleur of schaduw te geven.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. In video inbranden: de ondertitels worden permanent in de video gerenderd. De app gebruikt een eigen ingebouwde FFmpeg-engine.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Welkom bij Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>%1% dekkend</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Contourkleur</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Kies een kleur</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Kies een lettertype</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Video kiezen (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Snelste rendering, iets groter bestand</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Beste beeld, tragere rendering</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Evenwicht tussen snelheid en kwaliteit</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Voorbeeld kan afwijken van de export</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Opnieuw uitgevoerd</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Opnieuw (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n oude overgangsregel hersteld</numerusform>
            <numerusform>%n oude overgangsregels hersteld</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Rotatie</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>ASS-bestand opslaan</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Video opslaan</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Horizontale schaal</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Verticale schaal</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Vereenvoudigd Chinees</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Cyrillisch</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Lettertypen zoeken</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 geselecteerd</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>geselecteerd</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Selecteer een ondertitel om te bewerken</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Kies eerst een video</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Niet gewijzigd: de ondertitel zou korter dan 200 ms worden of eindigen voordat hij begint</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Einde op afspeelkop zetten</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Begin op afspeelkop zetten</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Schaduwkleur</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>100 ms terug</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>100 ms vooruit</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Tags tonen</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Splitsen bij afspeelkop</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Renderen</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Het achtergrondvak vervangt de contour: stel de kleur en binnenmarge in onder Achtergrond.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Stijleditor</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Een stijlnaam mag geen komma bevatten</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Stijlnaam</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Vet rood</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Bioscoop</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Strip</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Donker vak</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Licht vak</translation>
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
        <translation>Voorinstellingen</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Zachte schaduw</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Contour</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Ondertitelvoorbeeld aan</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n ondertitel verwijderd</numerusform>
            <numerusform>%n ondertitels verwijderd</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Ondertitels (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Ondertiteltekst (ASS-tags worden ondersteund)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>ondertiteld</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Geïnstalleerde lettertypen zoeken…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Tijdlijn</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Voer tijden in als H:MM:SS.cc, bijvoorbeeld 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Klik om te selecteren, houd ingedrukt om te verplaatsen</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Projectoverzicht</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Positie afspeelkop</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Overgang</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Onscherpte</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Ingang</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Duur opkomst (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Uitgang</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Duur uitgang (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Een regel kan maar één keer schuiven, dus de uitgang is ingesteld op Faden.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Faden</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Omdraaien</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Deze regel bepaalt zijn eigen positie (\pos of \move) en kan daarom niet schuiven.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Omlaag schuiven</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Naar links schuiven</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Naar rechts schuiven</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Omhoog schuiven</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Draaien</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Letterspatiëring</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Typemachine</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Vegen</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Ongedaan gemaakt</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Niet-ondersteund bestand: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Video gemaakt: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Video niet opgeslagen (geannuleerd)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Kan video niet openen: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Meer opties</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Commentaar</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Over Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Golfvorm</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Toont de audio onder de regels. Alt+wiel: hoger of lager. Shift tijdens het slepen van een rand: uitlijnen op het geluid.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Audiostream %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Deze video heeft geen geluid: geen golfvorm om te tonen.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Afspelen: ←/→ één beeld terug of vooruit tijdens pauze (Shift: één seconde), J achteruit afspelen, K pauze, L vooruit afspelen (druk nogmaals op L om tot 4x te versnellen).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>%1 kon niet worden opgeslagen</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 bestaat niet meer</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Afspelen volgen</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Niets te verbeteren</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Regels verbeterd: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Kwaliteitsregels</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Ruim</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Tekens per seconde, hoogstens</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Tekens per regel, hoogstens</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Regels per ondertitel, hoogstens</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Kortste duur (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Langste duur (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Ruimte tussen regels, minstens (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Gaten dichten korter dan (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Overlapt %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 TPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Te kort: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Te lang: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Regellengte: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Regels: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Ruimte: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Problemen: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Alleen regels met problemen</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Verlengen tot leessnelheid</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Minimale ruimte afdwingen</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Kleine gaten dichten</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Volgend probleem</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Vorig probleem</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Spelling controleren</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Taal van de spellingcontrole</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Niet in woordenboek:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Wijzigen in:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Alles wijzigen</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Alles negeren</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Aan woordenboek toevoegen</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Negeren in dit document</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Geen suggesties</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Geen verkeerd gespelde woorden meer</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Geen woordenboek voor %1: de spelling wordt niet gecontroleerd</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Woordenboek importeren…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Kan het woordenboek niet importeren: naast het .dic-bestand moet het .aff-bestand staan</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Geen woordenboeken gevonden. Installeer een hunspell-woordenboekpakket of importeer er een.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell-woordenboeken</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Het ondertitelspoor van %1 kon niet worden gelezen</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Ondertitelsporen</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 bevat ondertitelsporen. Kies er een om te bewerken.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>beeldondertitels, niet bewerkbaar</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>onbekende taal</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Bijgevoegde lettertypen importeren (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Spoor openen</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Ondertitels</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>In het beeld gebrand (opnieuw gecodeerd)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Ondertitels als spoor (zonder hercodering)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 en MOV bewaren alleen de tekst: de opmaak gaat verloren. Kies MKV om die te behouden.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Zoeken en vervangen</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Vervangen door</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Hele woorden</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Reguliere expressie</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Tags meenemen</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Alles vervangen</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Geen resultaten</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Ongeldige reguliere expressie: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Resultaat %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n resultaat</numerusform>
            <numerusform>%n resultaten</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n resultaat vervangen</numerusform>
            <numerusform>%n resultaten vervangen</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Niet gesplitst: de afspeelpositie moet in de geselecteerde regel liggen, minstens 200 ms van het begin en het einde</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Timing: [ en ] zetten het begin en einde van de geselecteerde regel op de afspeelpositie, P speelt de regel af, Alt+Omhoog/Omlaag gaat naar de vorige/volgende regel, Ctrl+Shift+N voegt een regel toe op de afspeelpositie, / splitst de regel op de afspeelpositie (de woorden worden verdeeld waar de afspeelpositie valt). Zoeken: Ctrl+F zoeken, Ctrl+H vervangen, F3/Shift+F3 volgend/vorig resultaat.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>SRT exporteren…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>WebVTT exporteren…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>SRT-bestand opslaan</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>WebVTT-bestand opslaan</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Ondertitels geëxporteerd: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Kan ondertitels niet exporteren: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Gelezen als %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Opnieuw openen met andere codering…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Opnieuw openen met andere codering</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Coderingen zoeken</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (huidig)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Opnieuw openen</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Kan %1 niet opnieuw openen</translation>
    </message>
</context>
</TS>
