<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>Активні: %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Активний стиль</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Додати субтитр</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Додати субтитр (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Вирівнювання</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Застосувати до всіх субтитрів</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Змінює стиль «%1»: зміняться всі субтитри з цим стилем</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Застосувати до виділеного тексту</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Застосувати перехід до вибраних</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS експортовано: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Не вдалося експортувати ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Назад на 1 с</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Підкладка</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Підкладка є частиною стилю: увімкніть «Застосувати до всіх субтитрів», щоб змінити її.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Не вдалося відкрити резервну копію; її збережено, і її буде відновлено, щойно вона відкриється</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Резервну копію відновлено</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Колір підкладки</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Відступ підкладки</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Очистити все</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Усі субтитри буде видалено.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Очистити все?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Зняти виділення</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Видалити шрифт?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Редагуйте субтитр тут</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Другий рядок</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Вітаємо в Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Різнобарвний</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>і</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>змішаний</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Перетягніть сюди відео, файли ASS/SRT або TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Редагувати субтитр</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Порада: \N починає новий рядок. Щоб змінити колір або додати тінь лише частині тексту, спершу виділіть її. Попередній перегляд оновлюється одразу.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Порожній субтитр</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(порожньо)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Кінець</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Кінець раніше за початок</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Експорт ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+S)</source>
        <translation>Експорт ASS (Ctrl+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Експорт скасовано</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Файл субтитрів не знайдено</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg не зміг обробити відео</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Вбудований FFmpeg не знайдено</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Недостатньо вільного місця в %1: відео потрібно близько %2, а вільно %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Відео готове, але його не вдалося зберегти як %1. Файл залишено тут: %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Не можна перезаписати вихідне відео; виберіть іншу назву або папку</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Не вдалося зберегти відео</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Відеофайл не знайдено</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Не вдалося записати в %1. Можливо, диск заповнений або папка доступна лише для читання.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Помилка експорту: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Помилка експорту</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Експорт…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Вбудувати у відео</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Швидкість / якість</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Експорт відео</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Відкрито: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Шрифт завантажено: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>Шрифт %1 недоступний; використовується Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Безкоштовні шрифти</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Імпортовані</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Системні</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>Шрифт %1 відображається шрифтом %2 з такою самою шириною символів</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>Шрифт %1 буде видалено</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Закреслений</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Підкреслений</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Уперед на 1 с</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Сховати теги</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Імпорт TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Імпорт ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Міжлітерний інтервал</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>По вертикалі</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>Оновлено %n назву шрифту</numerusform>
            <numerusform>Оновлено %n назви шрифтів</numerusform>
            <numerusform>Оновлено %n назв шрифтів</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Порожньо в попередньому перегляді та експорті: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Множинний вибір</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Новий стиль</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Новий субтитр</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Шрифтів не знайдено</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Додайте субтитр кнопкою + на часовій шкалі
або імпортуйте файл ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Субтитрів ще немає</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Немає відео</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle.</source>
        <translation>Гарячі клавіші: Пробіл — відтворення/пауза, Ctrl+O — відкрити відео, Ctrl+S — зберегти ASS, Ctrl+Z/Y — скасувати/повторити, Delete — видалити, Ctrl+A — виділити все, Ctrl+N — новий субтитр.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Почати</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Виберіть відео; попередній перегляд з’явиться вгорі.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Додайте субтитри кнопкою +, потім перетягуйте їх на часовій шкалі (з кроком 100 мс). Виділіть кілька, щоб зсунути їх на 100 мс уперед або назад.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. На панелі «Стиль» налаштуйте колір, обведення, тінь, шрифт, вирівнювання та перехід. Виділіть одне слово в рядку, щоб задати лише йому власний колір або тінь.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Вбудувати у відео: субтитри назавжди вбудовуються в зображення. Застосунок використовує власний вбудований рушій FFmpeg.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Вітаємо в Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>Непрозорість %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Обведення</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Колір обведення</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Виберіть колір</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Виберіть шрифт</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Вибрати відео (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Найшвидший рендеринг, трохи більший файл</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Найкраще зображення, повільніший рендеринг</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Баланс швидкості та якості</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Попередній перегляд може відрізнятися від експорту</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Повторено</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Повторити (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>Виправлено %n старий рядок переходу</numerusform>
            <numerusform>Виправлено %n старі рядки переходів</numerusform>
            <numerusform>Виправлено %n старих рядків переходів</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Зберегти файл ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Зберегти відео</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Масштаб по горизонталі</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Масштаб по вертикалі</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Спрощена китайська</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Кирилиця</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Пошук шрифтів</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>вибрано</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Виберіть субтитр для редагування</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Спершу виберіть відео</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Без змін: субтитр став би коротшим за 200 мс або закінчувався б раніше, ніж починається</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Кінець за курсором</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Початок за курсором</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Колір тіні</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Назад на 100 мс</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Уперед на 100 мс</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Показати теги</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Розрізати за курсором</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Рендер</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Підкладка замінює обведення: задайте її колір і відступ на вкладці «Фон».</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Редактор стилів</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Назва стилю не може містити кому</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Назва стилю</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Жирний червоний</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Кіно</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Класика</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Комікс</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Темна підкладка</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Світла підкладка</translation>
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
        <translation>Шаблони</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>М’яка тінь</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Обведення</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Попередній перегляд субтитрів увімкнено</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>Видалено %n субтитр</numerusform>
            <numerusform>Видалено %n субтитри</numerusform>
            <numerusform>Видалено %n субтитрів</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Субтитри (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Текст субтитра (підтримуються теги ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>із субтитрами</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Пошук установлених шрифтів…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Часова шкала</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Колір тексту</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Введіть час у форматі H:MM:SS.cc, наприклад 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Натисніть, щоб вибрати; утримуйте, щоб перемістити</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Умістити</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Огляд проєкту</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Позиція курсора відтворення</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Тінь</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Перехід</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Поява</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Тривалість появи (мс)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Зникнення</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Тривалість зникнення (мс)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Рядок може зсуватися лише один раз, тому для зникнення вибрано «Згасання».</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Згасання</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Різні</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Вискакування</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Цей рядок задає власну позицію (\pos або \move), тому не може зсуватися.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Зсув униз</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Зсув ліворуч</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Зсув праворуч</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Зсув угору</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Обертання</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Розрядка</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Друкарська машинка</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Шторка</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Масштабування</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Скасовано</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Скасувати (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Непідтримуваний файл: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Відео створено: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Відео не збережено (скасовано)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Не вдалося відкрити відео: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Тінь</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Обведення</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Інші параметри</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Про Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licences</source>
        <translation>Ліцензії</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Експорт SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Експорт WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Зберегти файл SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Зберегти файл WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Субтитри експортовано: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Не вдалося експортувати субтитри: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Прочитано як %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Відкрити знову в іншому кодуванні…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Відкрити знову в іншому кодуванні</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Пошук кодувань</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (поточне)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Відкрити знову</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Не вдалося знову відкрити %1</translation>
    </message>
</context>
</TS>
