<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>Activos: %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Estilo activo</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Añadir subtítulo</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Añadir subtítulo (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Aplicar a todos los subtítulos</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Modifica el estilo «%1»: cambian todos los subtítulos que lo usan</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Aplicar al texto seleccionado</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Aplicar transición a la selección</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS exportado: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>No se ha podido exportar el ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Atrás 1 s</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Caja de fondo</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>La caja forma parte del estilo: activa «Aplicar a todos los subtítulos» para cambiarla.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>No se ha podido abrir la copia de seguridad; se conserva y se restaurará en cuanto se pueda abrir</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Copia de seguridad restaurada</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Color de la caja</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Relleno de la caja</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Se eliminarán todos los subtítulos.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>¿Borrar todo?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Quitar selección</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>¿Eliminar la fuente?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Edita aquí tu subtítulo</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Segunda línea</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>¡Te damos la bienvenida a Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Colorido</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>y</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>mezclado</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Suelta aquí archivos de vídeo, ASS/SRT o TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Editar subtítulo</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Consejo: usa \N para un salto de línea. Para colorear o sombrear solo una parte del texto, selecciónala primero. La vista previa se actualiza al instante.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Subtítulo vacío</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>El fin es anterior al inicio</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Exportar ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Exportar ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Exportación cancelada</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>No se encuentra el archivo de subtítulos</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg no ha podido procesar el vídeo</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>No se encuentra el FFmpeg incluido</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>No hay suficiente espacio libre en %1: el vídeo necesita unos %2 y hay %3 libres.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>El vídeo se ha terminado, pero no se ha podido guardar como %1. Se ha conservado en %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>No se puede sobrescribir el vídeo original; elige otro nombre u otra carpeta</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>No se ha podido guardar el vídeo</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>No se encuentra el archivo de vídeo</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>No se ha podido escribir en %1. Puede que el disco esté lleno o que la carpeta sea de solo lectura.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Incrustar en el vídeo</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Velocidad / calidad</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Archivos abiertos: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Fuente cargada: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 no está disponible; se usa Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Fuentes libres</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Importadas</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 se muestra con %2, que tiene el mismo ancho de letras</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>Se eliminará %1</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Adelante 1 s</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Ocultar etiquetas</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Importar TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Importar ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>Se ha actualizado %n nombre de fuente</numerusform>
            <numerusform>Se han actualizado %n nombres de fuente</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>En blanco en la vista previa y la exportación: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Selección múltiple</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Nuevo estilo</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Nuevo subtítulo</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Ninguna fuente coincide</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Añade uno con + en la línea de tiempo
o importa un archivo ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Aún no hay subtítulos</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Atajos: Espacio reproducir/pausar, Ctrl+O abrir vídeo, Ctrl+S guardar ASS, Ctrl+Shift+S guardar como, Ctrl+Z/Y deshacer/rehacer, Supr eliminar, Ctrl+A seleccionar todo, Ctrl+N nuevo subtítulo, F8/Shift+F8 problema siguiente/anterior, F7 revisar ortografía.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Elige un vídeo; la vista previa aparece arriba.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Añade subtítulos con + y arrástralos por la línea de tiempo (en pasos de 100 ms). Selecciona varios para moverlos 100 ms adelante o atrás.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. En el panel Estilo, ajusta el color, el contorno, la sombra, la fuente, la alineación y la transición. Selecciona una sola palabra de una línea para darle solo a ella su propio color o sombra.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Incrustar en el vídeo: graba los subtítulos de forma permanente en la imagen. La aplicación usa su propio motor FFmpeg integrado.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Te damos la bienvenida a Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>%1 % opaco</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Color del contorno</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Elige un color</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Elige una fuente</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Elegir vídeo (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Renderizado más rápido, archivo algo más grande</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Mejor imagen, renderizado más lento</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Equilibrio entre velocidad y calidad</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>La vista previa puede diferir de la exportación</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Rehecho</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Rehacer (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>Se ha reparado %n línea de transición antigua</numerusform>
            <numerusform>Se han reparado %n líneas de transición antiguas</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Guardar archivo ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Guardar vídeo</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Escala horizontal</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Escala vertical</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Buscar fuentes</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Seleccionados: %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>seleccionado</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Selecciona un subtítulo para editarlo</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Primero elige un vídeo</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Sin cambios: el subtítulo duraría menos de 200 ms o terminaría antes de empezar</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Fijar el final en el cabezal</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Fijar el inicio en el cabezal</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Color de la sombra</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Atrás 100 ms</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Adelante 100 ms</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Dividir en el cabezal</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>La caja de fondo sustituye al contorno: ajusta su color y relleno en Fondo.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Editor de estilos</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>El nombre de un estilo no puede contener comas</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Nombre del estilo</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Rojo en negrita</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Cine</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Caja oscura</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Caja clara</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>Estilos predefinidos</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Sombra suave</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Vista previa de subtítulos activada</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n subtítulo eliminado</numerusform>
            <numerusform>%n subtítulos eliminados</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Subtítulos (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Texto del subtítulo (admite etiquetas ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>subtitulado</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Buscando fuentes instaladas…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Escribe los tiempos como H:MM:SS.cc, por ejemplo 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Toca para seleccionar; mantén pulsado para mover</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Vista general del proyecto</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Posición del cabezal</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Entrada</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Duración de la entrada (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Salida</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Duración de la salida (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Una línea solo puede deslizarse una vez, así que la salida pasa a Fundido.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Fundido</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Volteo</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Mixta</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Rebote</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Esta línea fija su propia posición (\pos o \move), así que no puede deslizarse.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Deslizar hacia abajo</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Deslizar a la izquierda</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Deslizar a la derecha</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Deslizar hacia arriba</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Giro</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Espaciado</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Máquina de escribir</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Barrido</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Archivo no compatible: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Vídeo creado: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Vídeo no guardado (cancelado)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>No se ha podido abrir el vídeo: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Acerca de Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Muestra el audio bajo las líneas. Alt+rueda: más alto o más bajo. Mayús al arrastrar un borde: ajustar al sonido.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Pista de audio %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Este vídeo no tiene audio: no hay forma de onda que mostrar.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Reproducción: ←/→ un fotograma atrás o adelante en pausa (Mayús: un segundo), J reproducir hacia atrás, K pausa, L reproducir hacia delante (pulsa L otra vez para ir hasta 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 ya no existe</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Seguir la reproducción</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Nada que corregir</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Líneas corregidas: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Reglas de calidad</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Flexible</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Caracteres por segundo, como máximo</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Caracteres por línea, como máximo</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Líneas por subtítulo, como máximo</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Duración mínima (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Duración máxima (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Separación entre líneas, como mínimo (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Cerrar huecos menores de (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Se solapa %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Demasiado corto: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Demasiado largo: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Longitud de línea: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Líneas: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Separación: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Problemas: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Solo líneas con problemas</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Alargar hasta la velocidad de lectura</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Imponer la separación mínima</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Cerrar huecos pequeños</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Problema siguiente</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Problema anterior</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Idioma de la ortografía</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>No está en el diccionario:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Cambiar por:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Cambiar todas</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Omitir todas</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Omitir en este documento</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Sin sugerencias</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>No hay más palabras mal escritas</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>No hay diccionario para %1: no se revisa la ortografía</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Importar diccionario…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>No se pudo importar el diccionario: el archivo .dic necesita su archivo .aff al lado</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>No se encontraron diccionarios. Instala un paquete de diccionario de hunspell o importa uno.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Diccionarios de Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>No se ha podido leer la pista de subtítulos de %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Pistas de subtítulos</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 contiene pistas de subtítulos. Elige una para editarla.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>subtítulos de imagen, no editables</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>predeterminada</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>idioma desconocido</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Importar las fuentes adjuntas (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Abrir pista</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Incrustados en la imagen (recodificando)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Subtítulos como pista (sin recodificar)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 y MOV solo conservan el texto: se pierde el estilo. Elige MKV para conservarlo.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Incluir etiquetas</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Expresión regular no válida: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Coincidencia %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n coincidencia reemplazada</numerusform>
            <numerusform>%n coincidencias reemplazadas</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>No se ha dividido: el cabezal debe estar dentro de la línea seleccionada, al menos a 200 ms de su inicio y de su final</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Sincronización: [ y ] fijan el inicio y el final de la línea seleccionada en el cabezal, P reproduce la línea, Alt+Arriba/Abajo va a la línea anterior/siguiente, Ctrl+Shift+N añade una línea en el cabezal, / divide la línea en el cabezal (las palabras se reparten donde cae el cabezal). Buscar: Ctrl+F buscar, Ctrl+H reemplazar, F3/Shift+F3 coincidencia siguiente/anterior.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Exportar SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Exportar WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Guardar archivo SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Guardar archivo WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Subtítulos exportados: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>No se han podido exportar los subtítulos: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Leído como %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Reabrir con otra codificación…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Reabrir con otra codificación</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Buscar codificaciones</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (actual)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>No se ha podido reabrir %1</translation>
    </message>
</context>
</TS>
