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
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Esporta ASS (Ctrl+Shift+S)</translation>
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
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Scorciatoie: Spazio riproduci/pausa, Ctrl+O apri video, Ctrl+S salva ASS, Ctrl+Shift+S salva con nome, Ctrl+Z/Y annulla/ripeti, Canc elimina, Ctrl+A seleziona tutto, Ctrl+N nuovo sottotitolo, F8/Shift+F8 problema successivo/precedente, F7 controlla ortografia.</translation>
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
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Forma d’onda</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Mostra l’audio sotto le righe. Alt+rotella: più alto o più basso. Maiusc trascinando un bordo: aggancia al suono.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Traccia audio %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Questo video non ha audio: nessuna forma d’onda da mostrare.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Riproduzione: ←/→ un fotogramma indietro o avanti in pausa (Maiusc: un secondo), J riproduci all’indietro, K pausa, L riproduci in avanti (premi di nuovo L per accelerare fino a 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 non esiste più</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Segui la riproduzione</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Esadecimale</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Niente da correggere</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Righe corrette: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Regole di qualità</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Tollerante</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Caratteri al secondo, al massimo</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Caratteri per riga, al massimo</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Righe per sottotitolo, al massimo</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Durata minima (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Durata massima (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Distanza tra le righe, almeno (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Chiudi gli intervalli più brevi di (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Si sovrappone di %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Troppo breve: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Troppo lungo: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Lunghezza riga: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Righe: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Distanza: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Problemi: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Solo righe con problemi</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Allunga fino alla velocità di lettura</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Imponi la distanza minima</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Chiudi i piccoli intervalli</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Problema successivo</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Problema precedente</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Controlla ortografia</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Lingua dell’ortografia</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Non presente nel dizionario:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Cambia in:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Cambia tutto</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Ignora tutto</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Aggiungi al dizionario</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Ignora in questo documento</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Nessun suggerimento</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Nessun’altra parola errata</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Nessun dizionario per %1: l’ortografia non viene controllata</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Importa dizionario…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Impossibile importare il dizionario: il file .dic richiede accanto il suo file .aff</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Nessun dizionario trovato. Installa un pacchetto di dizionario hunspell o importane uno.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Dizionari Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Impossibile leggere la traccia dei sottotitoli di %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Tracce dei sottotitoli</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 contiene tracce di sottotitoli. Scegline una da modificare.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>sottotitoli in immagine, non modificabili</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>predefinita</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>lingua sconosciuta</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Importa i font allegati (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Apri traccia</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Impressi nell’immagine (ricodifica)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Sottotitoli come traccia (senza ricodifica)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 e MOV conservano solo il testo: lo stile va perso. Scegli MKV per mantenerlo.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Parole intere</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Espressione regolare</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Includi i tag</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Espressione regolare non valida: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Corrispondenza %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n corrispondenza</numerusform>
            <numerusform>%n corrispondenze</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n corrispondenza sostituita</numerusform>
            <numerusform>%n corrispondenze sostituite</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Non diviso: la testina deve essere dentro la riga selezionata, ad almeno 200 ms dall'inizio e dalla fine</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Tempi: [ e ] portano inizio e fine della riga selezionata sulla testina, P riproduce la riga, Alt+Su/Giù va alla riga precedente/successiva, Ctrl+Shift+N aggiunge una riga sulla testina, / divide la riga sulla testina (le parole vengono divise dove cade la testina). Ricerca: Ctrl+F trova, Ctrl+H sostituisci, F3/Shift+F3 corrispondenza successiva/precedente.</translation>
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
