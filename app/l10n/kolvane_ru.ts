<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>Активно: %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Активный стиль</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Добавить субтитр</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Добавить субтитр (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Применить ко всем субтитрам</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Изменяет стиль «%1»: изменятся все субтитры с этим стилем</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Применить к выделенному тексту</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Применить переход к выбранным</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS экспортирован: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Не удалось экспортировать ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Назад на 1 с</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Подложка</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Подложка входит в стиль: включите «Применить ко всем субтитрам», чтобы изменить её.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Не удалось открыть резервную копию; она сохранена и будет восстановлена, как только откроется</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Резервная копия восстановлена</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Цвет подложки</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Отступ подложки</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Все субтитры будут удалены.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Очистить всё?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Отменить выбор</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Удалить шрифт?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Редактируйте субтитр здесь</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Вторая строка</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Добро пожаловать в Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Разноцветный</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>и</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>смешанный</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Перетащите сюда видео, файлы ASS/SRT или TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Редактировать субтитр</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Совет: \N начинает новую строку. Чтобы окрасить или добавить тень только части текста, сначала выделите её. Предпросмотр обновляется сразу.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Пустой субтитр</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Конец раньше начала</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Экспорт ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Экспорт ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Экспорт отменён</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Файл субтитров не найден</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg не смог обработать видео</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Встроенный FFmpeg не найден</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Недостаточно свободного места в %1: видео нужно около %2, а свободно %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Видео готово, но его не удалось сохранить как %1. Файл оставлен здесь: %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Нельзя перезаписать исходное видео; выберите другое имя или папку</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Не удалось сохранить видео</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Видеофайл не найден</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Не удалось записать в %1. Возможно, диск заполнен или папка доступна только для чтения.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Ошибка экспорта: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Экспорт…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Вшить в видео</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Скорость / качество</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Экспорт видео</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Открыто: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Шрифт загружен: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>Шрифт %1 недоступен; используется Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Бесплатные шрифты</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Импортированные</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Системные</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>Шрифт %1 отображается шрифтом %2 с такой же шириной символов</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>Шрифт %1 будет удалён</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Вперёд на 1 с</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Скрыть теги</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Импорт TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Импорт ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>Обновлено %n название шрифта</numerusform>
            <numerusform>Обновлено %n названия шрифтов</numerusform>
            <numerusform>Обновлено %n названий шрифтов</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Пусто в предпросмотре и при экспорте: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Множественный выбор</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Новый стиль</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Новый субтитр</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Шрифты не найдены</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Добавьте субтитр кнопкой + на таймлайне
или импортируйте файл ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Субтитров пока нет</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Нет видео</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Горячие клавиши: Пробел — воспроизведение/пауза, Ctrl+O — открыть видео, Ctrl+S — сохранить ASS, Ctrl+Shift+S — сохранить как, Ctrl+Z/Y — отменить/повторить, Delete — удалить, Ctrl+A — выбрать все, Ctrl+N — новый субтитр, F8/Shift+F8 — следующая/предыдущая проблема, F7 — проверка орфографии.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Начать</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Выберите видео; предпросмотр появится вверху.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Добавьте субтитры кнопкой +, затем перетаскивайте их на таймлайне (с шагом 100 мс). Выберите несколько, чтобы сдвинуть их на 100 мс вперёд или назад.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. На панели «Стиль» настройте цвет, обводку, тень, шрифт, выравнивание и переход. Выделите одно слово в строке, чтобы задать только ему свой цвет или тень.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Вшить в видео: субтитры навсегда встраиваются в изображение. Приложение использует собственный встроенный движок FFmpeg.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Добро пожаловать в Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>Непрозрачность %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Обводка</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Цвет обводки</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Выберите шрифт</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Выбрать видео (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Самый быстрый рендер, файл чуть больше</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Лучшее изображение, рендер медленнее</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Баланс скорости и качества</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Предпросмотр может отличаться от экспорта</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Повторено</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Повторить (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>Исправлена %n старая строка перехода</numerusform>
            <numerusform>Исправлены %n старые строки переходов</numerusform>
            <numerusform>Исправлено %n старых строк переходов</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Сохранить файл ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Сохранить видео</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Масштаб по горизонтали</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Масштаб по вертикали</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Упрощённый китайский</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Поиск шрифтов</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>выбран</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Выберите субтитр для редактирования</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Сначала выберите видео</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Без изменений: субтитр стал бы короче 200 мс или закончился бы раньше начала</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Конец по указателю</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Начало по указателю</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Цвет тени</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Назад на 100 мс</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Вперёд на 100 мс</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Показать теги</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Разрезать по указателю</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Рендер</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Подложка заменяет обводку: задайте её цвет и отступ на вкладке «Фон».</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Редактор стилей</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Название стиля не может содержать запятую</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Название стиля</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Жирный красный</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Кино</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Классика</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Комикс</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Тёмная подложка</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Светлая подложка</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>Поп</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Мягкая тень</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Обводка</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Предпросмотр субтитров включён</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>Удалён %n субтитр</numerusform>
            <numerusform>Удалено %n субтитра</numerusform>
            <numerusform>Удалено %n субтитров</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Субтитры (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Текст субтитра (поддерживаются теги ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>с субтитрами</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Поиск установленных шрифтов…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Таймлайн</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Введите время в формате H:MM:SS.cc, например 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Нажмите, чтобы выбрать; удерживайте, чтобы переместить</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Вместить</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Обзор проекта</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Позиция указателя воспроизведения</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Переход</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Появление</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Длительность появления (мс)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Исчезновение</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Длительность исчезновения (мс)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Строка может сдвигаться только один раз, поэтому для исчезновения выбрано «Затухание».</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Затухание</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Разные</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Выскакивание</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Эта строка задаёт собственную позицию (\pos или \move), поэтому не может сдвигаться.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Сдвиг вниз</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Сдвиг влево</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Сдвиг вправо</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Сдвиг вверх</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Вращение</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Разрядка</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Печатная машинка</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Шторка</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Отменено</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Неподдерживаемый файл: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Видео создано: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Видео не сохранено (отменено)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Не удалось открыть видео: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Обводка</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Другие параметры</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>О программе Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Волна</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Показывает звук под строками. Alt+колесо: выше или ниже. Shift при перетаскивании края: привязка к звуку.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Аудиодорожка %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>В этом видео нет звука: волну показать нельзя.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Воспроизведение: ←/→ на кадр назад или вперёд во время паузы (Shift: на секунду), J воспроизведение назад, K пауза, L воспроизведение вперёд (нажмите L ещё раз, чтобы ускорить до 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Не удалось сохранить %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 больше не существует</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Недавние файлы</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Следовать за воспроизведением</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>HEX</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Исправлять нечего</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Исправлено строк: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Настройки…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Правила качества</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Набор правил</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Свободный</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Знаков в секунду, не больше</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Знаков в строке, не больше</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Строк в субтитре, не больше</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Наименьшая длительность (мс)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Наибольшая длительность (мс)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Промежуток между строками, не меньше (мс)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Закрывать промежутки короче (мс)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Перекрытие %1 мс</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 зн/с</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Слишком коротко: %1 мс</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Слишком долго: %1 мс</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Длина строки: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Строк: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Промежуток: %1 мс</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Проблемы: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Только строки с проблемами</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Продлить до скорости чтения</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Выдержать наименьший промежуток</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Закрыть малые промежутки</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Следующая проблема</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Предыдущая проблема</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Язык проверки орфографии</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Нет в словаре:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Заменить на:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Варианты</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Заменить</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Заменить все</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Пропустить все</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Добавить в словарь</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Пропускать в этом документе</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Нет вариантов</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Слов с ошибками больше нет</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Нет словаря для %1: орфография не проверяется</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Импортировать словарь…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Не удалось импортировать словарь: рядом с файлом .dic должен лежать его файл .aff</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Выбрать</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Словари не найдены. Установите пакет словаря hunspell или импортируйте словарь.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Словари Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Не удалось прочитать дорожку субтитров из %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Дорожки субтитров</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>В %1 есть дорожки субтитров. Выберите одну для редактирования.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>графические субтитры, не редактируются</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>неизвестный язык</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Импортировать вложенные шрифты (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Открыть дорожку</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Вшитые в изображение (с перекодированием)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Субтитры отдельной дорожкой (без перекодирования)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 и MOV сохраняют только текст: оформление будет потеряно. Выберите MKV, чтобы сохранить его.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Заменить на</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Слово целиком</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Включая теги</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Заменить все</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Совпадений нет</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Неверное регулярное выражение: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Совпадение %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n совпадение</numerusform>
            <numerusform>%n совпадения</numerusform>
            <numerusform>%n совпадений</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>Заменено %n совпадение</numerusform>
            <numerusform>Заменено %n совпадения</numerusform>
            <numerusform>Заменено %n совпадений</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Не разделено: указатель воспроизведения должен быть внутри выбранной строки, не ближе 200 мс к её началу и концу</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Тайминг: [ и ] ставят начало и конец выбранной строки на указатель воспроизведения, P воспроизводит строку, Alt+Вверх/Вниз — предыдущая/следующая строка, Ctrl+Shift+N добавляет строку в позиции указателя, / делит строку в позиции указателя (слова делятся там, где стоит указатель). Поиск: Ctrl+F найти, Ctrl+H заменить, F3/Shift+F3 следующее/предыдущее совпадение.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Экспорт SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Экспорт WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Сохранить файл SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Сохранить файл WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Субтитры экспортированы: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Не удалось экспортировать субтитры: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Прочитано как %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Открыть заново в другой кодировке…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Открыть заново в другой кодировке</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Поиск кодировок</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (текущая)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Открыть заново</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Не удалось заново открыть %1</translation>
    </message>
</context>
</TS>
