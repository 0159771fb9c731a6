<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 actif(s)</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Style actif</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Ajouter un sous-titre</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Ajouter un sous-titre (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Appliquer à tous les sous-titres</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Modifie le style «&#160;%1&#160;»&#160;: tous les sous-titres qui l’utilisent changent</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Appliquer au texte sélectionné</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Appliquer la transition à la sélection</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS exporté&#160;: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Impossible d’exporter l’ASS&#160;: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Reculer de 1 s</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Boîte de fond</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>La boîte fait partie du style&#160;: activez «&#160;Appliquer à tous les sous-titres&#160;» pour la modifier.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Impossible d’ouvrir la sauvegarde&#160;; elle est conservée et sera restaurée dès qu’elle pourra être ouverte</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Sauvegarde restaurée</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Couleur de la boîte</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Marge intérieure</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Tous les sous-titres seront supprimés.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Tout effacer&#160;?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Supprimer la police&#160;?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Modifiez votre sous-titre ici</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Deuxième ligne</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Bienvenue dans Kolvane&#160;!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Coloré</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>et</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>mélangé</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Déposez ici des fichiers vidéo, ASS/SRT ou TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Modifier le sous-titre</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Astuce&#160;: utilisez \N pour aller à la ligne. Pour colorer ou ombrer une partie du texte seulement, sélectionnez-la d’abord. L’aperçu se met à jour en direct.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Sous-titre vide</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>La fin est avant le début</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Exporter en ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Exporter en ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Exportation annulée</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Fichier de sous-titres introuvable</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg n’a pas pu traiter la vidéo</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Le FFmpeg intégré est introuvable</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Espace libre insuffisant dans %1&#160;: la vidéo nécessite environ %2 et %3 est disponible.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>La vidéo est terminée, mais n’a pas pu être enregistrée sous %1. Elle a été conservée ici&#160;: %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Impossible d’écraser la vidéo source&#160;; choisissez un autre nom ou un autre dossier</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Impossible d’enregistrer la vidéo</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Fichier vidéo introuvable</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Impossible d’écrire dans %1. Le disque est peut-être plein ou le dossier en lecture seule.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Échec de l’exportation&#160;: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Incruster dans la vidéo</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Vitesse / qualité</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Exporter la vidéo</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Ouvert(s)&#160;: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Police chargée&#160;: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 n’est pas disponible&#160;; Arimo est utilisée à la place</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Polices libres</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Importées</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 est affichée avec %2, qui a les mêmes largeurs de caractères</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 sera supprimée</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Avancer de 1 s</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Masquer les balises</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Importer TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Importer ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n nom de police mis à jour</numerusform>
            <numerusform>%n noms de police mis à jour</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Invisibles dans l’aperçu et l’exportation&#160;: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Sélection multiple</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Nouveau style</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Nouveau sous-titre</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Aucune police ne correspond</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Ajoutez-en un avec + sur la timeline
ou importez un fichier ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Aucun sous-titre pour l’instant</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Aucune vidéo</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Raccourcis&#160;: Espace lecture/pause, Ctrl+O ouvrir une vidéo, Ctrl+S enregistrer l’ASS, Ctrl+Shift+S enregistrer sous, Ctrl+Z/Y annuler/rétablir, Suppr supprimer, Ctrl+A tout sélectionner, Ctrl+N nouveau sous-titre, F8/Shift+F8 problème suivant/précédent, F7 vérifier l’orthographe.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Choisissez une vidéo&#160;; l’aperçu s’affiche en haut.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Ajoutez des sous-titres avec +, puis faites-les glisser sur la timeline (par pas de 100 ms). Sélectionnez-en plusieurs pour les décaler de 100 ms en avant ou en arrière.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. Dans le panneau Style, réglez la couleur, le contour, l’ombre, la police, l’alignement et la transition. Sélectionnez un seul mot d’une ligne pour lui donner sa propre couleur ou sa propre ombre.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Incruster dans la vidéo&#160;: les sous-titres sont intégrés définitivement à l’image. L’application utilise son propre moteur FFmpeg intégré.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Bienvenue dans Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>Opaque à %1&#160;%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Choisir une police</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Choisir une vidéo (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Rendu le plus rapide, fichier un peu plus lourd</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Meilleure image, rendu plus lent</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Équilibre entre vitesse et qualité</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>L’aperçu peut différer de l’exportation</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Rétablir (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n ancienne ligne de transition réparée</numerusform>
            <numerusform>%n anciennes lignes de transition réparées</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Enregistrer le fichier ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Échelle horizontale</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Échelle verticale</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Rechercher une police</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Sélectionnez un sous-titre à modifier</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Choisissez d’abord une vidéo</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Aucune modification&#160;: le sous-titre durerait moins de 200 ms ou finirait avant de commencer</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Placer la fin sur la tête de lecture</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Placer le début sur la tête de lecture</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Couleur de l’ombre</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Reculer de 100 ms</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Avancer de 100 ms</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Afficher les balises</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Scinder à la tête de lecture</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Lancer le rendu</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>La boîte de fond remplace le contour&#160;: réglez sa couleur et sa marge intérieure dans l’onglet Fond.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Éditeur de style</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Un nom de style ne peut pas contenir de virgule</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Nom du style</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Rouge gras</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Cinéma</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>BD</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Boîte sombre</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Boîte claire</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Ombre douce</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Contour</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Aperçu des sous-titres activé</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n sous-titre supprimé</numerusform>
            <numerusform>%n sous-titres supprimés</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Sous-titres (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Texte du sous-titre (balises ASS prises en charge)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>sous-titré</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Recherche des polices installées…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Saisissez les temps au format H:MM:SS.cc, par exemple 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Cliquez pour sélectionner, maintenez appuyé pour déplacer</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Vue d’ensemble du projet</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Position de la tête de lecture</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Entrée</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Durée d’entrée (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Durée de sortie (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Une ligne ne peut glisser qu’une seule fois&#160;: la sortie passe donc en Fondu.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Retournement</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Cette ligne définit sa propre position (\pos ou \move)&#160;: elle ne peut donc pas glisser.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Glisser vers le bas</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Glisser vers la gauche</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Glisser vers la droite</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Glisser vers le haut</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Tourbillon</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Interlettrage</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Machine à écrire</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Balayage</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Fichier non pris en charge&#160;: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Vidéo créée&#160;: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Vidéo non enregistrée (annulé)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Impossible d’ouvrir la vidéo&#160;: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Ombre</translation>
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
        <translation>Fermer</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>À propos de Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Forme d’onde</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Affiche l’audio sous les lignes. Alt+molette : plus haut ou plus bas. Maj en faisant glisser un bord : s’aligner sur le son.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Piste audio %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Cette vidéo n’a pas de son : aucune forme d’onde à afficher.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Lecture : ←/→ une image en arrière ou en avant en pause (Maj : une seconde), J lecture arrière, K pause, L lecture avant (appuyez de nouveau sur L pour accélérer jusqu’à 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Impossible d'enregistrer %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 n'existe plus</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Suivre la lecture</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Rien à corriger</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Lignes corrigées : %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Règles de qualité</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Souple</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Caractères par seconde, au plus</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Caractères par ligne, au plus</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Lignes par sous-titre, au plus</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Durée minimale (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Durée maximale (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Écart entre les lignes, au moins (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Combler les écarts de moins de (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Chevauche de %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Trop court : %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Trop long : %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Longueur de ligne : %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Lignes : %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Écart : %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Problèmes : %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Seulement les lignes à problème</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Allonger selon la vitesse de lecture</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Imposer l’écart minimal</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Combler les petits écarts</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Problème suivant</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Problème précédent</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Langue de l’orthographe</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Absent du dictionnaire&#160;:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Remplacer par&#160;:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Remplacer</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Ignorer dans ce document</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Plus aucun mot mal orthographié</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Aucun dictionnaire pour %1&#160;: l’orthographe n’est pas vérifiée</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Importer un dictionnaire…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Impossible d’importer le dictionnaire&#160;: le fichier .dic doit avoir son fichier .aff à côté</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Aucun dictionnaire trouvé. Installez un paquet de dictionnaire hunspell ou importez-en un.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Dictionnaires Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Impossible de lire la piste de sous-titres de %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Pistes de sous-titres</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 contient des pistes de sous-titres. Choisissez-en une à modifier.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>sous-titres en image, non modifiables</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>langue inconnue</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Importer les polices jointes (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Ouvrir la piste</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Incrustés dans l’image (réencodage)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Sous-titres en piste (sans réencodage)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 et MOV ne gardent que le texte : la mise en forme est perdue. Choisissez MKV pour la garder.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Inclure les balises</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Expression régulière non valide : %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Résultat %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n occurrence remplacée</numerusform>
            <numerusform>%n occurrences remplacées</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Non divisé : la tête de lecture doit être dans la ligne sélectionnée, à au moins 200 ms de son début et de sa fin</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Calage : [ et ] placent le début et la fin de la ligne sélectionnée sur la tête de lecture, P lit la ligne, Alt+Haut/Bas passe à la ligne précédente/suivante, Ctrl+Shift+N ajoute une ligne à la tête de lecture, / divise la ligne à la tête de lecture (les mots sont répartis là où tombe la tête de lecture). Recherche : Ctrl+F rechercher, Ctrl+H remplacer, F3/Shift+F3 résultat suivant/précédent.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Exporter en SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Exporter en WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Enregistrer le fichier SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Enregistrer le fichier WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Sous-titres exportés&#160;: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Impossible d’exporter les sous-titres&#160;: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Lu en %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Rouvrir avec un autre encodage…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Rouvrir avec un autre encodage</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Rechercher un encodage</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (actuel)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Impossible de rouvrir %1</translation>
    </message>
</context>
</TS>
