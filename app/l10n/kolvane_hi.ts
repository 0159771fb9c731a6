<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>सक्रिय: %1</translation>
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
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>ASS एक्सपोर्ट करें (Ctrl+Shift+S)</translation>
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
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>शॉर्टकट: Space चलाएँ/रोकें, Ctrl+O वीडियो खोलें, Ctrl+S ASS सहेजें, Ctrl+Shift+S इस नाम से सहेजें, Ctrl+Z/Y पूर्ववत करें/फिर से करें, Delete हटाएँ, Ctrl+A सभी चुनें, Ctrl+N नया सबटाइटल, F8/Shift+F8 अगली/पिछली समस्या, F7 वर्तनी जाँचें।</translation>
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
        <translation>चुने गए: %1</translation>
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
        <translation>आउटलाइन</translation>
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
        <source>Licenses</source>
        <translation>लाइसेंस</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>तरंगरूप</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>पंक्तियों के नीचे ऑडियो दिखाएँ। Alt+व्हील: ऊँचा या नीचा। किनारा खींचते समय Shift: ध्वनि पर चिपकाएँ।</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>ऑडियो स्ट्रीम %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>इस वीडियो में ऑडियो नहीं है: दिखाने के लिए कोई तरंगरूप नहीं।</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>प्लेबैक: रुके होने पर ←/→ एक फ़्रेम पीछे या आगे (Shift: एक सेकंड), J पीछे की ओर चलाएँ, K रोकें, L आगे चलाएँ (4x तक तेज़ करने के लिए L फिर से दबाएँ)।</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>सहेजा गया: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>%1 सहेजा नहीं जा सका</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 अब मौजूद नहीं है</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>हाल की फ़ाइल खोलें</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>प्लेबैक के साथ चलें</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>हेक्स</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>सुधारने को कुछ नहीं</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>सुधारी गई पंक्तियाँ: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>प्राथमिकताएँ…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>गुणवत्ता नियम</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>प्रीसेट</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>स्ट्रीमिंग</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>ढीला</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>प्रति सेकंड अक्षर, अधिकतम</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>प्रति पंक्ति अक्षर, अधिकतम</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>प्रति सबटाइटल पंक्तियाँ, अधिकतम</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>न्यूनतम अवधि (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>अधिकतम अवधि (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>पंक्तियों के बीच अंतर, न्यूनतम (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>इससे छोटे अंतर भरें (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>%1 ms ओवरलैप</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>बहुत छोटा: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>बहुत लंबा: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>पंक्ति की लंबाई: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>पंक्तियाँ: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>अंतर: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>समस्याएँ: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>केवल समस्या वाली पंक्तियाँ</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>पढ़ने की गति तक बढ़ाएँ</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>न्यूनतम अंतर लागू करें</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>छोटे अंतर भरें</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>अगली समस्या</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>पिछली समस्या</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>वर्तनी जाँचें</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>वर्तनी की भाषा</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>शब्दकोश में नहीं:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>इसमें बदलें:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>सुझाव</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>सभी बदलें</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>सभी को अनदेखा करें</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>शब्दकोश में जोड़ें</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>इस दस्तावेज़ में अनदेखा करें</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>कोई सुझाव नहीं</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>गलत वर्तनी वाले और शब्द नहीं</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>%1 के लिए कोई वर्तनी शब्दकोश नहीं: वर्तनी नहीं जाँची जाएगी</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>शब्दकोश आयात करें…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>शब्दकोश आयात नहीं हो सका: .dic फ़ाइल के पास उसकी .aff फ़ाइल होनी चाहिए</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>उपयोग करें</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>कोई वर्तनी शब्दकोश नहीं मिला। hunspell शब्दकोश पैकेज इंस्टॉल करें या कोई शब्दकोश आयात करें।</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell शब्दकोश</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>%1 का उपशीर्षक ट्रैक पढ़ा नहीं जा सका</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>उपशीर्षक ट्रैक</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 में उपशीर्षक ट्रैक हैं। संपादित करने के लिए एक चुनें।</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>चित्र उपशीर्षक, संपादन योग्य नहीं</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>अज्ञात भाषा</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>संलग्न फ़ॉन्ट आयात करें (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>ट्रैक खोलें</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>उपशीर्षक</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>चित्र में जड़े हुए (फिर से एन्कोड)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>उपशीर्षक अलग ट्रैक के रूप में (बिना री-एन्कोडिंग)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 और MOV केवल पाठ रखते हैं: स्टाइलिंग खो जाएगी। इसे रखने के लिए MKV चुनें।</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>ढूँढें और बदलें</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>ढूँढें</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>इससे बदलें</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>अक्षरों का केस मिलाएँ</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>पूरे शब्द</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>रेगुलर एक्सप्रेशन</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>टैग शामिल करें</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>सभी बदलें</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>कोई मिलान नहीं</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>अमान्य रेगुलर एक्सप्रेशन: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>मिलान %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n मिलान</numerusform>
            <numerusform>%n मिलान</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n मिलान बदला गया</numerusform>
            <numerusform>%n मिलान बदले गए</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>विभाजित नहीं हुआ: प्लेहेड चुनी गई पंक्ति के अंदर, उसके आरंभ और अंत से कम से कम 200 ms दूर होना चाहिए</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>टाइमिंग: [ और ] चुनी गई पंक्ति का आरंभ और अंत प्लेहेड पर रखते हैं, P पंक्ति चलाता है, Alt+ऊपर/नीचे पिछली/अगली पंक्ति पर ले जाता है, Ctrl+Shift+N प्लेहेड पर एक पंक्ति जोड़ता है, / पंक्ति को प्लेहेड पर विभाजित करता है (शब्द वहीं बँटते हैं जहाँ प्लेहेड होता है)। खोज: Ctrl+F ढूँढें, Ctrl+H बदलें, F3/Shift+F3 अगला/पिछला मिलान।</translation>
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
