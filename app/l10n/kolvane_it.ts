<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>Attivi: %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Stile attivo</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Aggiungi sottotitolo</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Aggiungi sottotitolo (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Applica a tutti i sottotitoli</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Modifica lo stile &quot;%1&quot;: cambiano tutti i sottotitoli che lo usano</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Applica al testo selezionato</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Applica la transizione alla selezione</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS esportato: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Impossibile esportare l’ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Indietro di 1 s</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Riquadro di sfondo</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Il riquadro fa parte dello stile: attiva «Applica a tutti i sottotitoli» per modificarlo.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Impossibile aprire il backup; viene conservato e sarà ripristinato non appena si potrà aprire</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Backup ripristinato</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Colore del riquadro</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Spaziatura interna</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Tutti i sottotitoli verranno eliminati.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Cancellare tutto?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Deseleziona</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Eliminare il font?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Modifica qui il tuo sottotitolo</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Seconda riga</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Benvenuto in Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Colorato</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>e</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>variegato</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Trascina qui file video, ASS/SRT o TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Modifica sottotitolo</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Suggerimento: usa \N per andare a capo. Per colorare o ombreggiare solo una parte del testo, selezionala prima. L’anteprima si aggiorna in tempo reale.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Sottotitolo vuoto</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>La fine è prima dell’inizio</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Esporta ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+S)</source>
        <translation>Esporta ASS (Ctrl+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Esportazione annullata</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>File dei sottotitoli non trovato</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg non è riuscito a elaborare il video</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Impossibile trovare l’FFmpeg incluso</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Spazio libero insufficiente in %1: il video richiede circa %2 e ne sono liberi %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Il video è pronto, ma non è stato possibile salvarlo come %1. È stato conservato in %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Impossibile sovrascrivere il video di origine; scegli un altro nome o un’altra cartella</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Impossibile salvare il video</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>File video non trovato</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Impossibile scrivere in %1. Il disco potrebbe essere pieno o la cartella di sola lettura.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Imprimi nel video</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Velocità / qualità</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Esporta video</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>File aperti: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Font caricato: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 non è disponibile; viene usato Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Font gratuiti</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Importati</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Dimensione font</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 viene mostrato con %2, che ha la stessa larghezza dei caratteri</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 verrà eliminato</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Barrato</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Avanti di 1 s</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Nascondi tag</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Importa TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Importa ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Spaziatura lettere</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n nome di font aggiornato</numerusform>
            <numerusform>%n nomi di font aggiornati</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Vuoti in anteprima ed esportazione: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Selezione multipla</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Nuovo stile</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Nuovo sottotitolo</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Nessun font corrispondente</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Aggiungine uno con + sulla timeline
o importa un file ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Ancora nessun sottotitolo</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Nessun video</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle.</source>
        <translation>Scorciatoie: Spazio riproduci/pausa, Ctrl+O apri video, Ctrl+S salva ASS, Ctrl+Z/Y annulla/ripeti, Canc elimina, Ctrl+A seleziona tutto, Ctrl+N nuovo sottotitolo.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Inizia</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Scegli un video; l’anteprima appare in alto.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Aggiungi i sottotitoli con +, poi trascinali sulla timeline (a passi di 100 ms). Selezionane più di uno per spostarli di 100 ms avanti o indietro.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. Nel pannello Stile regola colore, contorno, ombra, font, allineamento e transizione. Seleziona una sola parola in una riga per dare solo a quella parola un colore o un’ombra propri.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Imprimi nel video: i sottotitoli vengono impressi in modo permanente nel video. L’app usa il proprio motore FFmpeg integrato.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Benvenuto in Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>Opacità %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Colore del contorno</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Scegli un font</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Scegli video (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Rendering più rapido, file leggermente più grande</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Immagine migliore, rendering più lento</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Equilibrio tra velocità e qualità</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>L’anteprima può differire dall’esportazione</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Ripetuto</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Ripeti (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n vecchia riga di transizione riparata</numerusform>
            <numerusform>%n vecchie righe di transizione riparate</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Salva file ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Salva video</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Scala orizzontale</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Scala verticale</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Cirillico</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Cerca font</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Selezionati: %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>selezionato</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Seleziona un sottotitolo da modificare</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Scegli prima un video</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Nessuna modifica: il sottotitolo durerebbe meno di 200 ms o finirebbe prima di iniziare</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Imposta la fine sulla testina di riproduzione</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Imposta l’inizio sulla testina di riproduzione</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Colore dell’ombra</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Indietro di 100 ms</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Avanti di 100 ms</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Mostra tag</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Dividi alla testina di riproduzione</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Avvia rendering</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Il riquadro di sfondo sostituisce il contorno: imposta colore e spaziatura interna nella scheda Sfondo.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Editor di stile</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Il nome di uno stile non può contenere virgole</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Nome dello stile</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Rosso deciso</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Riquadro scuro</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Riquadro chiaro</translation>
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
        <translation>Predefiniti</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Ombra morbida</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Anteprima sottotitoli attiva</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n sottotitolo eliminato</numerusform>
            <numerusform>%n sottotitoli eliminati</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Sottotitoli (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Testo del sottotitolo (tag ASS supportati)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>sottotitolato</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Ricerca dei font installati…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Colore del testo</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Inserisci i tempi nel formato H:MM:SS.cc, ad esempio 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Fai clic per selezionare, tieni premuto per spostare</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Panoramica del progetto</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Posizione della testina di riproduzione</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Transizione</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Entrata</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Durata entrata (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Uscita</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Durata uscita (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Una riga può scorrere una sola volta, quindi l’uscita è impostata su Dissolvenza.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Dissolvenza</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Questa riga imposta la propria posizione (\pos o \move), quindi non può scorrere.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Scorri in basso</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Scorri in alto</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Vortice</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Spaziatura</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Macchina da scrivere</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Tendina</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Annullato</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>File non supportato: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Video creato: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Video non salvato (annullato)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Impossibile aprire il video: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Informazioni su Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licences</source>
        <translation>Licenze</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Esporta SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Esporta WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Salva file SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Salva file WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Sottotitoli esportati: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Impossibile esportare i sottotitoli: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Letto come %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Riapri con un'altra codifica…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Riapri con un'altra codifica</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Cerca codifiche</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (attuale)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Riapri</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Impossibile riaprire %1</translation>
    </message>
</context>
</TS>
