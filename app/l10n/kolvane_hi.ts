<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 सक्रिय</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>सक्रिय स्टाइल</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>सबटाइटल जोड़ें</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>सबटाइटल जोड़ें (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>संरेखण</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>सभी सबटाइटल पर लागू करें</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>स्टाइल &quot;%1&quot; को बदलता है: इसका उपयोग करने वाला हर सबटाइटल बदल जाएगा</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>चुने गए टेक्स्ट पर लागू करें</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>चुने गए सबटाइटल पर ट्रांज़िशन लागू करें</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS एक्सपोर्ट हुआ: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>ASS एक्सपोर्ट नहीं हो सका: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>1 सेकंड पीछे</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>बैकग्राउंड बॉक्स</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>बॉक्स स्टाइल का हिस्सा है: इसे बदलने के लिए “सभी सबटाइटल पर लागू करें” चालू करें।</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>बैकअप नहीं खुल सका; इसे सुरक्षित रखा गया है और खुलते ही पुनर्स्थापित किया जाएगा</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>बैकअप पुनर्स्थापित किया गया</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>बॉक्स का रंग</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>बॉक्स पैडिंग</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>सब साफ़ करें</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>सभी सबटाइटल हटा दिए जाएँगे।</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>सब कुछ साफ़ करें?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>चयन हटाएँ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>फ़ॉन्ट हटाएँ?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>अपना सबटाइटल यहाँ संपादित करें</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>दूसरी पंक्ति</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Kolvane में आपका स्वागत है!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>रंगीन</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>और</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>मिश्रित</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>वीडियो, ASS/SRT या TTF/OTF फ़ाइलें यहाँ छोड़ें</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>डुप्लिकेट करें</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>सबटाइटल संपादित करें</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>सुझाव: नई पंक्ति के लिए \N का उपयोग करें। टेक्स्ट के सिर्फ़ एक हिस्से को रंग या छाया देने के लिए पहले उसे चुनें। प्रीव्यू तुरंत अपडेट होता है।</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>खाली सबटाइटल</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(खाली)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>अंत</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>अंत, शुरुआत से पहले है</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>ASS एक्सपोर्ट करें</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+S)</source>
        <translation>ASS एक्सपोर्ट करें (Ctrl+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>एक्सपोर्ट रद्द किया गया</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>सबटाइटल फ़ाइल नहीं मिली</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg वीडियो को प्रोसेस नहीं कर सका</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>ऐप में शामिल FFmpeg नहीं मिला</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>%1 में पर्याप्त खाली जगह नहीं है: वीडियो को लगभग %2 चाहिए, और %3 खाली है।</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>वीडियो तैयार है, पर इसे %1 के रूप में सहेजा नहीं जा सका। इसे %2 पर रखा गया है।</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>स्रोत वीडियो को ओवरराइट नहीं किया जा सकता; कोई दूसरा नाम या फ़ोल्डर चुनें</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>वीडियो सहेजा नहीं जा सका</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>वीडियो फ़ाइल नहीं मिली</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>%1 में लिखा नहीं जा सका। डिस्क भरी हो सकती है या फ़ोल्डर केवल पढ़ने के लिए हो सकता है।</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>एक्सपोर्ट विफल: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>एक्सपोर्ट विफल</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>फ़ॉर्मैट</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>एक्सपोर्ट हो रहा है…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>वीडियो में बर्न करें</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>गति / गुणवत्ता</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>वीडियो एक्सपोर्ट करें</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>खोला गया: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>फ़ॉन्ट</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>फ़ॉन्ट लोड हुआ: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 उपलब्ध नहीं है; इसकी जगह Arimo का उपयोग हो रहा है</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>मुफ़्त फ़ॉन्ट</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>इम्पोर्ट किए गए</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 को %2 से दिखाया जाता है, जिसके अक्षरों की चौड़ाई समान है</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 हटा दिया जाएगा</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>इटैलिक</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>स्ट्राइकथ्रू</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>अंडरलाइन</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>1 सेकंड आगे</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>टैग छिपाएँ</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>TTF/OTF इम्पोर्ट करें…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>ASS/SRT इम्पोर्ट करें</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>सिस्टम की भाषा</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>अक्षर अंतराल</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>बायाँ</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>दायाँ</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>ऊर्ध्वाधर</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n फ़ॉन्ट नाम अपडेट किया गया</numerusform>
            <numerusform>%n फ़ॉन्ट नाम अपडेट किए गए</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>प्रीव्यू और एक्सपोर्ट में खाली: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>एकाधिक चयन</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>नया स्टाइल</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>नया सबटाइटल</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>कोई मेल खाता फ़ॉन्ट नहीं मिला</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>टाइमलाइन पर + से एक सबटाइटल जोड़ें
या कोई ASS/SRT फ़ाइल इम्पोर्ट करें।</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>अभी कोई सबटाइटल नहीं है</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>कोई वीडियो नहीं</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle.</source>
        <translation>शॉर्टकट: Space चलाएँ/रोकें, Ctrl+O वीडियो खोलें, Ctrl+S ASS सहेजें, Ctrl+Z/Y पूर्ववत करें/फिर से करें, Delete हटाएँ, Ctrl+A सभी चुनें, Ctrl+N नया सबटाइटल।</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>शुरू करें</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. कोई वीडियो चुनें; प्रीव्यू ऊपर दिखाई देगा।</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. + से सबटाइटल जोड़ें, फिर उन्हें टाइमलाइन पर खींचें (100 ms के चरणों में)। कई सबटाइटल चुनकर उन्हें 100 ms आगे या पीछे खिसकाएँ।</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. स्टाइल पैनल में रंग, आउटलाइन, छाया, फ़ॉन्ट, संरेखण और ट्रांज़िशन समायोजित करें। किसी पंक्ति का एक शब्द चुनकर सिर्फ़ उसी शब्द को अलग रंग या छाया दें।</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. वीडियो में बर्न करें: सबटाइटल को स्थायी रूप से वीडियो में रेंडर करता है। ऐप अपने बिल्ट-इन FFmpeg इंजन का उपयोग करता है।</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Kolvane में आपका स्वागत है</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>%1% अपारदर्शी</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>आउटलाइन</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>आउटलाइन का रंग</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>रंग चुनें</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>फ़ॉन्ट चुनें</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>वीडियो चुनें (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>तेज़</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>सबसे तेज़ रेंडर, थोड़ी बड़ी फ़ाइल</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>गुणवत्ता</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>सबसे अच्छी तस्वीर, धीमा रेंडर</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>मानक</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>गति और गुणवत्ता में संतुलन</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>प्रीव्यू एक्सपोर्ट से अलग हो सकता है</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>फिर से किया गया</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>फिर से करें (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n पुरानी ट्रांज़िशन पंक्ति ठीक की गई</numerusform>
            <numerusform>%n पुरानी ट्रांज़िशन पंक्तियाँ ठीक की गईं</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>घुमाव</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>ASS फ़ाइल सहेजें</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>वीडियो सहेजें</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>क्षैतिज स्केल</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>ऊर्ध्वाधर स्केल</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>अरबी</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>सरलीकृत चीनी</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>सिरिलिक</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>ग्रीक</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>तुर्की</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>फ़ॉन्ट खोजें</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>सभी चुनें</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 चुने गए</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>चयनित</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>संपादित करने के लिए कोई सबटाइटल चुनें</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>पहले कोई वीडियो चुनें</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>बदलाव नहीं किया गया: सबटाइटल 200 ms से छोटा हो जाता या शुरू होने से पहले ख़त्म हो जाता</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>अंत को प्लेहेड पर सेट करें</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>शुरुआत को प्लेहेड पर सेट करें</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>छाया का रंग</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>100 ms पीछे</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>100 ms आगे</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>टैग दिखाएँ</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>प्लेहेड पर विभाजित करें</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>शुरुआत</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>रेंडर करें</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>बैकग्राउंड बॉक्स आउटलाइन की जगह लेता है: उसका रंग और पैडिंग “बैकग्राउंड” में सेट करें।</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>स्टाइल</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>स्टाइल एडिटर</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>स्टाइल के नाम में कॉमा नहीं हो सकता</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>स्टाइल का नाम</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>बोल्ड लाल</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>सिनेमा</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>क्लासिक</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>कॉमिक</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>गहरा बॉक्स</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>हल्का बॉक्स</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>नियॉन</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>पॉप</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>प्रीसेट</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>मुलायम छाया</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>बैकग्राउंड</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>स्ट्रोक</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>सबटाइटल प्रीव्यू चालू है</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n सबटाइटल हटाया गया</numerusform>
            <numerusform>%n सबटाइटल हटाए गए</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>सबटाइटल (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>सबटाइटल टेक्स्ट (ASS टैग समर्थित हैं)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>सबटाइटल सहित</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>इंस्टॉल किए गए फ़ॉन्ट खोजे जा रहे हैं…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>सूची</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>प्रीव्यू</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>टाइमलाइन</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>टेक्स्ट का रंग</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>समय H:MM:SS.cc के रूप में लिखें, जैसे 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>चुनने के लिए क्लिक करें, खिसकाने के लिए दबाकर रखें</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>फ़िट करें</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>प्रोजेक्ट अवलोकन</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>प्लेहेड की स्थिति</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>बोल्ड</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>फ़ॉन्ट</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>छाया</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>ट्रांज़िशन</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>ब्लर</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>प्रवेश</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>प्रवेश की अवधि (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>निकास</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>निकास की अवधि (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>एक पंक्ति सिर्फ़ एक बार स्लाइड कर सकती है, इसलिए निकास को “फ़ेड” पर सेट किया गया है।</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>फ़ेड</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>फ़्लिप</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>मिश्रित</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>पॉप</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>यह पंक्ति अपनी स्थिति ख़ुद तय करती है (\pos या \move), इसलिए यह स्लाइड नहीं कर सकती।</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>नीचे स्लाइड</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>बाएँ स्लाइड</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>दाएँ स्लाइड</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>ऊपर स्लाइड</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>स्पिन</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>ट्रैकिंग</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>टाइपराइटर</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>वाइप</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>पूर्ववत किया गया</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>पूर्ववत करें (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>असमर्थित फ़ाइल: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>वीडियो बनाया गया: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>वीडियो सहेजा नहीं गया (रद्द किया गया)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>वीडियो नहीं खुल सका: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>स्टाइल</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>छाया</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>आउटलाइन</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>और विकल्प</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>टिप्पणी</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Kolvane के बारे में</translation>
    </message>
    <message id="licenses">
        <source>Licences</source>
        <translation>लाइसेंस</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>SRT एक्सपोर्ट करें…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>WebVTT एक्सपोर्ट करें…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>SRT फ़ाइल सहेजें</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>WebVTT फ़ाइल सहेजें</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>सबटाइटल एक्सपोर्ट हुए: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>सबटाइटल एक्सपोर्ट नहीं हो सके: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>%1 के रूप में पढ़ा गया</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>दूसरी एन्कोडिंग से फिर खोलें…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>दूसरी एन्कोडिंग से फिर खोलें</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>एन्कोडिंग खोजें</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (मौजूदा)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>प्रीव्यू</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>फिर खोलें</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>%1 फिर से नहीं खुल सका</translation>
    </message>
</context>
</TS>
