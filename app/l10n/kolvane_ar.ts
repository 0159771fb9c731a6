<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 نشطة</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>النمط النشط</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>إضافة ترجمة</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>إضافة ترجمة (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>تطبيق على كل الترجمات</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>يعدّل النمط &quot;%1&quot;: تتغيّر كل ترجمة تستخدمه</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>تطبيق على النص المحدد</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>تطبيق الانتقال على المحدد</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>تم تصدير ASS: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>تعذّر تصدير ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>رجوع ثانية واحدة</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>مربع الخلفية</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>المربع جزء من النمط: فعّل «تطبيق على كل الترجمات» لتغييره.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>تعذّر فتح النسخة الاحتياطية؛ ستبقى محفوظة وستُستعاد فور فتحها</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>تمت استعادة النسخة الاحتياطية</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>لون المربع</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>حشو المربع</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>سيتم حذف كل الترجمات.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>مسح كل شيء؟</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>حذف الخط؟</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>عدّل ترجمتك هنا</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>السطر الثاني</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>مرحبًا بك في Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>نص</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>ملوّن</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>ومتنوّع</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>أفلت هنا ملفات الفيديو أو ASS/SRT أو TTF/OTF</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>تعديل الترجمة</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>تلميح: استخدم &#x200E;\N لبدء سطر جديد. لتلوين جزء من النص فقط أو إضافة ظل إليه، حدّده أولًا. تتحدّث المعاينة فورًا.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>ترجمة فارغة</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>النهاية قبل البداية</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>تصدير ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>تصدير ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>تم إلغاء التصدير</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>لم يُعثر على ملف الترجمة</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>تعذّر على FFmpeg معالجة الفيديو</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>تعذّر العثور على FFmpeg المضمَّن</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>لا توجد مساحة حرة كافية في %1: يحتاج الفيديو إلى نحو %2، والمتاح %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>اكتمل الفيديو لكن تعذّر حفظه باسم %1. تم الاحتفاظ به في %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>لا يمكن الكتابة فوق الفيديو المصدر؛ اختر اسمًا أو مجلدًا آخر</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>تعذّر حفظ الفيديو</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>لم يُعثر على ملف الفيديو</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>تعذّرت الكتابة في %1. قد يكون القرص ممتلئًا أو المجلد للقراءة فقط.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>جارٍ التصدير…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>دمج في الفيديو</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>السرعة / الجودة</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>تصدير الفيديو</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>تم الفتح: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>تم تحميل الخط: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>الخط %1 غير متوفر؛ يُستخدم Arimo بدلًا منه</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>خطوط مجانية</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>مستوردة</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>يُعرض %1 بالخط %2، وله عروض الحروف نفسها</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>سيتم حذف %1</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>يتوسطه خط</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>تقديم ثانية واحدة</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>إخفاء الوسوم</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>استيراد TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>استيراد ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>تباعد الأحرف</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>تم تحديث %n من أسماء الخطوط</numerusform>
            <numerusform>تم تحديث %n اسم خط</numerusform>
            <numerusform>تم تحديث %n من أسماء الخطوط</numerusform>
            <numerusform>تم تحديث %n أسماء خطوط</numerusform>
            <numerusform>تم تحديث %n اسمًا للخطوط</numerusform>
            <numerusform>تم تحديث %n اسم خط</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>فارغة في المعاينة والتصدير: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>تحديد متعدد</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>نمط جديد</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>ترجمة جديدة</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>لا توجد خطوط مطابقة</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>أضف ترجمة باستخدام + في المخطط الزمني
أو استورد ملف ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>لا توجد ترجمات بعد</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>لا يوجد فيديو</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>الاختصارات: Space تشغيل/إيقاف مؤقت، Ctrl+O فتح فيديو، Ctrl+S حفظ ASS‏، Ctrl+Shift+S حفظ باسم، Ctrl+Z/Y تراجع/إعادة، Delete حذف، Ctrl+A تحديد الكل، Ctrl+N ترجمة جديدة، F8/Shift+F8 المشكلة التالية/السابقة، F7 التدقيق الإملائي.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>ابدأ</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. اختر فيديو؛ تظهر المعاينة في الأعلى.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. أضف الترجمات باستخدام +، ثم اسحبها على المخطط الزمني (بخطوات من 100 ملّي ثانية). حدّد عدة ترجمات لتحريكها 100 ملّي ثانية إلى الأمام أو الخلف.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. في لوحة النمط، اضبط اللون والحد الخارجي والظل والخط والمحاذاة والانتقال. حدّد كلمة واحدة في السطر لتمنح تلك الكلمة وحدها لونًا أو ظلًا خاصًا بها.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. دمج في الفيديو: يطبع الترجمات داخل الفيديو بشكل دائم. يستخدم التطبيق محرك FFmpeg المدمج الخاص به.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>مرحبًا بك في Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>عتامة %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>الحد الخارجي</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>لون الحد الخارجي</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>اختر لونًا</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>اختر خطًا</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>اختيار فيديو (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>أسرع معالجة، وملف أكبر قليلًا</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>أفضل صورة، ومعالجة أبطأ</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>توازن بين السرعة والجودة</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>قد تختلف المعاينة عن التصدير</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>تمت الإعادة</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>إعادة (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>تم إصلاح %n من أسطر الانتقال القديمة</numerusform>
            <numerusform>تم إصلاح %n سطر انتقال قديم</numerusform>
            <numerusform>تم إصلاح %n من أسطر الانتقال القديمة</numerusform>
            <numerusform>تم إصلاح %n أسطر انتقال قديمة</numerusform>
            <numerusform>تم إصلاح %n سطرًا من أسطر الانتقال القديمة</numerusform>
            <numerusform>تم إصلاح %n سطر انتقال قديم</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>حفظ ملف ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>حفظ الفيديو</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>المقياس الأفقي</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>المقياس العمودي</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>السيريلية</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>البحث في الخطوط</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 محددة</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>محدد</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>حدّد ترجمة لتعديلها</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>اختر فيديو أولًا</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>لم يتغيّر شيء: ستصبح الترجمة أقصر من 200 ملّي ثانية أو تنتهي قبل أن تبدأ</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>ضبط النهاية عند مؤشر التشغيل</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>ضبط البداية عند مؤشر التشغيل</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>لون الظل</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>رجوع 100 ملّي ثانية</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>تقديم 100 ملّي ثانية</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>إظهار الوسوم</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>تقسيم عند مؤشر التشغيل</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>بدء المعالجة</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>مربع الخلفية يحل محل الحد الخارجي: اضبط لونه وحشوه في تبويب «الخلفية».</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>محرر الأنماط</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>لا يمكن أن يحتوي اسم النمط على فاصلة</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>اسم النمط</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>أحمر عريض</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>سينما</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>كوميك</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>مربع داكن</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>مربع فاتح</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>بوب</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>أنماط جاهزة</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>ظل ناعم</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>الحد</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>معاينة الترجمة مفعّلة</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>تم حذف %n من الترجمات</numerusform>
            <numerusform>تم حذف %n ترجمة</numerusform>
            <numerusform>تم حذف %n من الترجمات</numerusform>
            <numerusform>تم حذف %n ترجمات</numerusform>
            <numerusform>تم حذف %n ترجمةً</numerusform>
            <numerusform>تم حذف %n ترجمة</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>الترجمات (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>نص الترجمة (وسوم ASS مدعومة)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>مترجم</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>جارٍ البحث عن الخطوط المثبّتة…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>المعاينة</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>المخطط الزمني</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>لون النص</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>اكتب الوقت بالصيغة H:MM:SS.cc، مثل 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>انقر للتحديد، واضغط مطولًا للتحريك</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>نظرة عامة على المشروع</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>موضع مؤشر التشغيل</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>الظل</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>الانتقال</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>ضبابية</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>الدخول</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>مدة الدخول (ملّي ثانية)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>الخروج</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>مدة الخروج (ملّي ثانية)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>لا يمكن للسطر أن ينزلق إلا مرة واحدة، لذا ضُبط الخروج على «تلاشٍ».</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>تلاشٍ</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>مختلط</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>انبثاق</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>هذا السطر يحدد موضعه بنفسه (&#x200E;\pos أو &#x200E;\move)، لذا لا يمكنه الانزلاق.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>انزلاق للأسفل</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>انزلاق لليسار</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>انزلاق لليمين</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>انزلاق للأعلى</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>دوران</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>انتشار الأحرف</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>آلة كاتبة</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>مسح</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>تم التراجع</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>تراجع (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>ملف غير مدعوم: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>تم إنشاء الفيديو: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>لم يُحفظ الفيديو (تم الإلغاء)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>تعذّر فتح الفيديو: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>الظل</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>الحد الخارجي</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>مزيد من الخيارات</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>حول Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>الموجة الصوتية</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>عرض الصوت تحت الأسطر. Alt+العجلة: أعلى أو أخفض. Shift أثناء سحب حافة: الالتصاق بالصوت.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>المسار الصوتي %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>لا يحتوي هذا الفيديو على صوت: لا توجد موجة صوتية لعرضها.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>التشغيل: ←/→ إطار واحد للخلف أو للأمام أثناء الإيقاف المؤقت (مع Shift: ثانية واحدة)، J تشغيل للخلف، K إيقاف مؤقت، L تشغيل للأمام (اضغط L مرة أخرى لتسريع التشغيل حتى 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>تم الحفظ: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>تعذّر حفظ %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>لم يعد %1 موجودًا</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>فتح الأخيرة</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>متابعة التشغيل</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>ست عشري</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>لا شيء لإصلاحه</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>الأسطر المصلحة: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>التفضيلات…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>قواعد الجودة</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>الإعداد المسبق</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>مرن</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>الأحرف في الثانية، بحد أقصى</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>الأحرف في السطر، بحد أقصى</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>الأسطر في الترجمة، بحد أقصى</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>أقصر مدة (مللي ثانية)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>أطول مدة (مللي ثانية)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>الفاصل بين الأسطر، على الأقل (مللي ثانية)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>سدّ الفواصل الأقصر من (مللي ثانية)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>تداخل بمقدار %1 مللي ثانية</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 حرف/ث</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>قصير جدًا: %1 مللي ثانية</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>طويل جدًا: %1 مللي ثانية</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>طول السطر: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>الأسطر: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>الفاصل: %1 مللي ثانية</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>المشكلات: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>الأسطر ذات المشكلات فقط</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>المدّ حتى سرعة القراءة</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>فرض الفاصل الأدنى</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>سدّ الفواصل الصغيرة</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>المشكلة التالية</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>المشكلة السابقة</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>التدقيق الإملائي</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>لغة التدقيق الإملائي</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>غير موجودة في القاموس:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>تغيير إلى:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>اقتراحات</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>تغيير الكل</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>تجاهل الكل</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>إضافة إلى القاموس</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>تجاهل في هذا المستند</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>لا توجد اقتراحات</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>لا توجد كلمات أخرى بها أخطاء إملائية</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>لا يوجد قاموس إملائي للغة %1: لن يُدقَّق الإملاء</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>استيراد قاموس…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>تعذّر استيراد القاموس: يحتاج ملف .dic إلى ملف .aff بجانبه</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>لم يُعثر على قواميس إملائية. ثبّت حزمة قاموس hunspell أو استورد قاموسًا.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>قواميس Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>تعذّرت قراءة مسار الترجمة في %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>مسارات الترجمة</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>يحتوي %1 على مسارات ترجمة. اختر واحدًا لتحريره.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>ترجمة مصوّرة، غير قابلة للتحرير</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>افتراضي</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>لغة غير معروفة</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>استيراد الخطوط المرفقة (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>فتح المسار</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>مدمجة في الصورة (مع إعادة الترميز)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>الترجمة كمسار مستقل (دون إعادة ترميز)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>لا يحفظ MP4 وMOV إلا النص: ستضيع التنسيقات. اختر MKV للاحتفاظ بها.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>بحث واستبدال</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>استبدال بـ</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>كلمات كاملة</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>تعبير نمطي</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>تضمين الوسوم</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>استبدال الكل</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>تعبير نمطي غير صالح: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>النتيجة %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجتان</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>تم استبدال %n نتيجة</numerusform>
            <numerusform>تم استبدال %n نتيجة</numerusform>
            <numerusform>تم استبدال %n نتيجتين</numerusform>
            <numerusform>تم استبدال %n نتائج</numerusform>
            <numerusform>تم استبدال %n نتيجة</numerusform>
            <numerusform>تم استبدال %n نتيجة</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>لم يُقسَم: يجب أن يكون مؤشر التشغيل داخل السطر المحدد، على بعد 200 ms على الأقل من بدايته ونهايته</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>التوقيت: [ و ] تضبطان بداية السطر المحدد ونهايته على مؤشر التشغيل، وP يشغّل السطر، وAlt+أعلى/أسفل ينتقل إلى السطر السابق/التالي، وCtrl+Shift+N يضيف سطرًا عند مؤشر التشغيل، و/ يقسم السطر عند مؤشر التشغيل (تُقسَم الكلمات حيث يقع المؤشر). البحث: Ctrl+F بحث، Ctrl+H استبدال، F3/Shift+F3 النتيجة التالية/السابقة.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>تصدير SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>تصدير WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>حفظ ملف SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>حفظ ملف WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>تم تصدير الترجمات: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>تعذّر تصدير الترجمات: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>قُرئ بترميز %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>إعادة الفتح بترميز آخر…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>إعادة الفتح بترميز آخر</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>البحث في الترميزات</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (الحالي)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>المعاينة</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>إعادة الفتح</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>تعذّرت إعادة فتح %1</translation>
    </message>
</context>
</TS>
