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
        <translation>Скасувати вибір</translation>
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
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Експорт ASS (Ctrl+Shift+S)</translation>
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
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Гарячі клавіші: Пробіл — відтворення/пауза, Ctrl+O — відкрити відео, Ctrl+S — зберегти ASS, Ctrl+Shift+S — зберегти як, Ctrl+Z/Y — скасувати/повторити, Delete — видалити, Ctrl+A — вибрати все, Ctrl+N — новий субтитр, F8/Shift+F8 — наступна/попередня проблема, F7 — перевірка правопису.</translation>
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
        <translation>2. Додайте субтитри кнопкою +, потім перетягуйте їх на часовій шкалі (з кроком 100 мс). Виберіть кілька, щоб зсунути їх на 100 мс уперед або назад.</translation>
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
        <translation>Вибрати все</translation>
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
        <translation>Крутіння</translation>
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
        <source>Licenses</source>
        <translation>Ліцензії</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Хвиля</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Показує звук під рядками. Alt+коліщатко: вище чи нижче. Shift під час перетягування краю: прив’язка до звуку.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Аудіодоріжка %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>У цьому відео немає звуку: хвилю показати неможливо.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Відтворення: ←/→ на кадр назад або вперед під час паузи (Shift: на секунду), J відтворення назад, K пауза, L відтворення вперед (натисніть L ще раз, щоб прискорити до 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Не вдалося зберегти %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 більше не існує</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Нещодавні файли</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Стежити за відтворенням</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>HEX</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Нічого виправляти</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Виправлено рядків: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Налаштування…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Правила якості</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Набір правил</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Стримінг</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Вільний</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Знаків за секунду, не більше</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Знаків у рядку, не більше</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Рядків у субтитрі, не більше</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Найменша тривалість (мс)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Найбільша тривалість (мс)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Проміжок між рядками, не менше (мс)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Закривати проміжки, коротші за (мс)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Перекриття %1 мс</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 зн/с</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Надто коротко: %1 мс</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Надто довго: %1 мс</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Довжина рядка: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Рядків: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Проміжок: %1 мс</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Проблеми: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Лише рядки з проблемами</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Подовжити до швидкості читання</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Витримати найменший проміжок</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Закрити малі проміжки</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Наступна проблема</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Попередня проблема</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Перевірка правопису</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Мова перевірки правопису</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Немає в словнику:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Замінити на:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Варіанти</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Замінити</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Замінити всі</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Пропустити</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Пропустити всі</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Додати до словника</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Пропускати в цьому документі</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Немає варіантів</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Слів з помилками більше немає</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Немає словника для %1: правопис не перевіряється</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Імпортувати словник…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Не вдалося імпортувати словник: поруч із файлом .dic має бути його файл .aff</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Вибрати</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Словники не знайдено. Установіть пакет словника hunspell або імпортуйте словник.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Словники Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Не вдалося прочитати доріжку субтитрів із %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Доріжки субтитрів</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>У %1 є доріжки субтитрів. Виберіть одну для редагування.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>графічні субтитри, не редагуються</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>типова</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>невідома мова</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Імпортувати вкладені шрифти (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Відкрити доріжку</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Вшиті в зображення (з перекодуванням)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Субтитри окремою доріжкою (без перекодування)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 і MOV зберігають лише текст: оформлення буде втрачено. Виберіть MKV, щоб зберегти його.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Знайти й замінити</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Замінити на</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Враховувати регістр</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Ціле слово</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Регулярний вираз</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Разом із тегами</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Замінити все</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Збігів немає</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Неправильний регулярний вираз: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Збіг %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n збіг</numerusform>
            <numerusform>%n збіги</numerusform>
            <numerusform>%n збігів</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>Замінено %n збіг</numerusform>
            <numerusform>Замінено %n збіги</numerusform>
            <numerusform>Замінено %n збігів</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Не розділено: курсор відтворення має бути всередині вибраного рядка, щонайменше за 200 мс від його початку й кінця</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Таймінг: [ і ] ставлять початок і кінець вибраного рядка на курсор відтворення, P відтворює рядок, Alt+Вгору/Вниз — попередній/наступний рядок, Ctrl+Shift+N додає рядок у позиції курсора, / ділить рядок у позиції курсора (слова діляться там, де стоїть курсор). Пошук: Ctrl+F знайти, Ctrl+H замінити, F3/Shift+F3 наступний/попередній збіг.</translation>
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
