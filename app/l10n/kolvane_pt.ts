<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>Ativas: %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Estilo ativo</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Adicionar legenda</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Adicionar legenda (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Aplicar a todas as legendas</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Edita o estilo &quot;%1&quot;: todas as legendas que o usam mudam</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Aplicar ao texto selecionado</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Aplicar transição às selecionadas</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS exportado: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Não foi possível exportar o ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Voltar 1 s</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Caixa de fundo</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>A caixa faz parte do estilo: ative “Aplicar a todas as legendas” para alterá-la.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Não foi possível abrir o backup; ele será mantido e restaurado assim que puder ser aberto</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Backup restaurado</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Cor da caixa</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Margem interna da caixa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Todas as legendas serão excluídas.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Limpar tudo?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Excluir fonte?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Edite sua legenda aqui</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Segunda linha</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Bem-vindo ao Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Colorido</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>e</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>misturado</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Solte aqui arquivos de vídeo, ASS/SRT ou TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Editar legenda</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Dica: use \N para uma nova linha. Para colorir ou sombrear só uma parte do texto, selecione-a primeiro. A prévia é atualizada em tempo real.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Legenda vazia</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>O fim está antes do início</translation>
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
        <translation>Exportação cancelada</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Arquivo de legenda não encontrado</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>O FFmpeg não conseguiu processar o vídeo</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>O FFmpeg incluído não foi encontrado</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Não há espaço livre suficiente em %1: o vídeo precisa de cerca de %2 e há %3 livres.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>O vídeo foi concluído, mas não foi possível salvá-lo como %1. Ele foi mantido em %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Não é possível substituir o vídeo original; escolha outro nome ou pasta</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Não foi possível salvar o vídeo</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Arquivo de vídeo não encontrado</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Não foi possível gravar em %1. O disco pode estar cheio ou a pasta pode ser somente leitura.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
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
        <translation>Embutir no vídeo</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Velocidade / qualidade</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Arquivos abertos: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Fonte carregada: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 não está disponível; usando Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Fontes gratuitas</translation>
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
        <translation>Tamanho da fonte</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>A fonte %1 é exibida com %2, que tem as mesmas larguras de letras</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 será excluída</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Avançar 1 s</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Ocultar tags</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Espaçamento entre letras</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n nome de fonte atualizado</numerusform>
            <numerusform>%n nomes de fonte atualizados</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Em branco na prévia e na exportação: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Seleção múltipla</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Novo estilo</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Nova legenda</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Nenhuma fonte encontrada</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Adicione uma com + na linha do tempo
ou importe um arquivo ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Nenhuma legenda ainda</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Nenhum vídeo</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Atalhos: Espaço reproduzir/pausar, Ctrl+O abrir vídeo, Ctrl+S salvar ASS, Ctrl+Shift+S salvar como, Ctrl+Z/Y desfazer/refazer, Delete excluir, Ctrl+A selecionar tudo, Ctrl+N nova legenda, F8/Shift+F8 próximo problema/problema anterior, F7 verificar ortografia.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Começar</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Escolha um vídeo; a prévia aparece no topo.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Adicione legendas com + e arraste-as na linha do tempo (em passos de 100 ms). Selecione várias para deslocá-las 100 ms para frente ou para trás.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. No painel Estilo, ajuste cor, contorno, sombra, fonte, alinhamento e transição. Selecione uma única palavra em uma linha para dar só a ela sua própria cor ou sombra.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Embutir no vídeo: grava as legendas permanentemente na imagem do vídeo. O app usa seu próprio mecanismo FFmpeg integrado.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Bem-vindo ao Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>%1% de opacidade</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Cor do contorno</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Escolha uma cor</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Escolha uma fonte</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Escolher vídeo (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Renderização mais rápida, arquivo um pouco maior</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Melhor imagem, renderização mais lenta</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Equilíbrio entre velocidade e qualidade</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>A prévia pode diferir da exportação</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Refeito</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Refazer (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n linha de transição antiga reparada</numerusform>
            <numerusform>%n linhas de transição antigas reparadas</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Salvar arquivo ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Salvar vídeo</translation>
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
        <translation>Chinês simplificado</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Buscar fontes</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Selecionadas: %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>selecionada</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Selecione uma legenda para editar</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Escolha um vídeo primeiro</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Não alterado: a legenda ficaria com menos de 200 ms ou terminaria antes de começar</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Definir fim no cursor de reprodução</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Definir início no cursor de reprodução</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Cor da sombra</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Voltar 100 ms</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Avançar 100 ms</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Mostrar tags</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Dividir no cursor de reprodução</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>A caixa de fundo substitui o contorno: defina a cor e a margem dela em Fundo.</translation>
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
        <translation>O nome de um estilo não pode conter vírgulas</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Nome do estilo</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Vermelho negrito</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Quadrinhos</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Caixa escura</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Caixa clara</translation>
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
        <translation>Predefinições</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Sombra suave</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Fundo</translation>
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
        <translation>Prévia de legendas ativa</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n legenda excluída</numerusform>
            <numerusform>%n legendas excluídas</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Legendas (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Texto da legenda (aceita tags ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>legendado</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Procurando fontes instaladas…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Digite os tempos no formato H:MM:SS.cc, por exemplo 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Toque para selecionar; pressione e segure para mover</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Visão geral do projeto</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Posição do cursor de reprodução</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Entrada</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Duração da entrada (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Saída</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Duração da saída (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Uma linha só pode deslizar uma vez, então a saída foi definida como Esmaecer.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Esmaecer</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Virar</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Esta linha define sua própria posição (\pos ou \move), então não pode deslizar.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Deslizar para baixo</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Deslizar para a esquerda</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Deslizar para a direita</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Deslizar para cima</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Girar</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Espaçamento</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Máquina de escrever</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Cortina</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Desfeito</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Arquivo não compatível: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Vídeo criado: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Vídeo não salvo (cancelado)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Não foi possível abrir o vídeo: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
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
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Sobre o Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Mostra o áudio sob as linhas. Alt+roda: mais alto ou mais baixo. Shift ao arrastar uma borda: ajustar ao som.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Faixa de áudio %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Este vídeo não tem áudio: não há forma de onda para mostrar.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Reprodução: ←/→ um quadro para trás ou para frente quando pausado (Shift: um segundo), J reproduzir de trás para frente, K pausar, L reproduzir para frente (pressione L de novo para acelerar até 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Não foi possível salvar %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 não existe mais</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Abrir recente</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Acompanhar a reprodução</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Nada para corrigir</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Linhas corrigidas: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Regras de qualidade</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Flexível</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Caracteres por segundo, no máximo</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Caracteres por linha, no máximo</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Linhas por legenda, no máximo</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Duração mínima (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Duração máxima (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Intervalo entre linhas, no mínimo (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Fechar intervalos menores que (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Sobrepõe-se em %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Curta demais: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Longa demais: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Comprimento da linha: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Linhas: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Intervalo: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Problemas: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Só linhas com problemas</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Estender até a velocidade de leitura</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Impor o intervalo mínimo</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Fechar intervalos pequenos</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Próximo problema</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Problema anterior</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Verificar ortografia</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Idioma da ortografia</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Não está no dicionário:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Alterar para:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Alterar todas</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Ignorar todas</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Adicionar ao dicionário</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Ignorar neste documento</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Nenhuma sugestão</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Não há mais palavras com erro</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Não há dicionário para %1: a ortografia não é verificada</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Importar dicionário…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Não foi possível importar o dicionário: o arquivo .dic precisa do seu arquivo .aff ao lado</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Nenhum dicionário encontrado. Instale um pacote de dicionário do hunspell ou importe um.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Dicionários do Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Não foi possível ler a faixa de legendas de %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Faixas de legendas</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 contém faixas de legendas. Escolha uma para editar.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>legendas em imagem, não editáveis</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>predefinida</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>idioma desconhecido</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Importar os tipos de letra anexados (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Abrir faixa</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Gravadas na imagem (recodificação)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Legendas como faixa (sem recodificação)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 e MOV guardam apenas o texto: a formatação perde-se. Escolha MKV para a manter.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Localizar e substituir</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Substituir por</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Palavras inteiras</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Expressão regular</translation>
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
        <translation>Seguinte</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Substituir tudo</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Sem correspondências</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Expressão regular inválida: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Correspondência %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n correspondência</numerusform>
            <numerusform>%n correspondências</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n correspondência substituída</numerusform>
            <numerusform>%n correspondências substituídas</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Não dividida: a cabeça de reprodução tem de estar dentro da linha selecionada, a pelo menos 200 ms do início e do fim</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Temporização: [ e ] colocam o início e o fim da linha selecionada na cabeça de reprodução, P reproduz a linha, Alt+Cima/Baixo vai para a linha anterior/seguinte, Ctrl+Shift+N adiciona uma linha na cabeça de reprodução, / divide a linha na cabeça de reprodução (as palavras são repartidas onde cai a cabeça de reprodução). Localizar: Ctrl+F localizar, Ctrl+H substituir, F3/Shift+F3 correspondência seguinte/anterior.</translation>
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
        <translation>Salvar arquivo SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Salvar arquivo WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Legendas exportadas: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Não foi possível exportar as legendas: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Lido como %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Reabrir com outra codificação…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Reabrir com outra codificação</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Buscar codificações</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (atual)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Não foi possível reabrir %1</translation>
    </message>
</context>
</TS>
