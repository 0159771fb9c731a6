<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>แสดงอยู่ %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>สไตล์ที่ใช้อยู่</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>เพิ่มคำบรรยาย</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>เพิ่มคำบรรยาย (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>การจัดตำแหน่ง</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>ใช้กับคำบรรยายทั้งหมด</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>แก้ไขสไตล์ &quot;%1&quot;: คำบรรยายทุกบรรทัดที่ใช้สไตล์นี้จะเปลี่ยนตาม</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>ใช้กับข้อความที่เลือก</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>ใช้ทรานซิชันกับรายการที่เลือก</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ส่งออก ASS แล้ว: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>ส่งออก ASS ไม่ได้: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>ย้อนกลับ 1 วินาที</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>กล่องพื้นหลัง</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>กล่องพื้นหลังเป็นส่วนหนึ่งของสไตล์ เปิด “ใช้กับคำบรรยายทั้งหมด” เพื่อเปลี่ยน</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>เปิดข้อมูลสำรองไม่ได้ ข้อมูลสำรองจะถูกเก็บไว้และกู้คืนทันทีที่เปิดได้</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>กู้คืนข้อมูลสำรองแล้ว</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>สีกล่อง</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>ระยะขอบในกล่อง</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>ล้างทั้งหมด</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>คำบรรยายทั้งหมดจะถูกลบ</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>ล้างทั้งหมดหรือไม่</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>ยกเลิกการเลือก</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>ลบฟอนต์หรือไม่</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>แก้ไขคำบรรยายของคุณที่นี่</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>บรรทัดที่สอง</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>ยินดีต้อนรับสู่ Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>หลากสี</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>และ</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>ผสมผสาน</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>วางไฟล์วิดีโอ, ASS/SRT หรือ TTF/OTF ที่นี่</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>ทำสำเนา</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>แก้ไขคำบรรยาย</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>เคล็ดลับ: ใช้ \N เพื่อขึ้นบรรทัดใหม่ หากต้องการใส่สีหรือเงาเฉพาะบางส่วนของข้อความ ให้เลือกส่วนนั้นก่อน ตัวอย่างจะอัปเดตทันที</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>คำบรรยายว่าง</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(ว่าง)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>สิ้นสุด</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>เวลาสิ้นสุดอยู่ก่อนเวลาเริ่ม</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>ส่งออก ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>ส่งออก ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>ยกเลิกการส่งออกแล้ว</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>ไม่พบไฟล์คำบรรยาย</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg ประมวลผลวิดีโอไม่ได้</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>ไม่พบ FFmpeg ที่มาพร้อมแอป</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>พื้นที่ว่างใน %1 ไม่พอ: วิดีโอต้องใช้ประมาณ %2 แต่มีที่ว่าง %3</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>วิดีโอเสร็จแล้ว แต่บันทึกเป็น %1 ไม่ได้ ไฟล์ถูกเก็บไว้ที่ %2</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>เขียนทับวิดีโอต้นฉบับไม่ได้ โปรดเลือกชื่อหรือโฟลเดอร์อื่น</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>บันทึกวิดีโอไม่ได้</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>ไม่พบไฟล์วิดีโอ</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>เขียนลงใน %1 ไม่ได้ ดิสก์อาจเต็มหรือโฟลเดอร์เป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>ส่งออกไม่สำเร็จ: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>ส่งออกไม่สำเร็จ</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>กำลังส่งออก…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>ฝังคำบรรยายลงวิดีโอ</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>ความเร็ว / คุณภาพ</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>ส่งออกวิดีโอ</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>เปิดแล้ว: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>ฟอนต์</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>โหลดฟอนต์แล้ว: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>ไม่มีฟอนต์ %1 จึงใช้ Arimo แทน</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>ฟอนต์ฟรี</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>ที่นำเข้า</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>ขนาดฟอนต์</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 แสดงด้วย %2 ซึ่งมีความกว้างตัวอักษรเท่ากัน</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>ฟอนต์ %1 จะถูกลบ</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>ตัวเอียง</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>ขีดทับ</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>ขีดเส้นใต้</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>ไปข้างหน้า 1 วินาที</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>ซ่อนแท็ก</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>นำเข้า TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>นำเข้า ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>ภาษาของระบบ</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>ระยะห่างตัวอักษร</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>แนวตั้ง</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>อัปเดตชื่อฟอนต์ %n รายการ</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>แสดงเป็นช่องว่างในตัวอย่างและไฟล์ส่งออก: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>เลือกหลายรายการ</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>สไตล์ใหม่</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>คำบรรยายใหม่</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>ไม่พบฟอนต์ที่ตรงกัน</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>เพิ่มด้วยปุ่ม + บนไทม์ไลน์
หรือนำเข้าไฟล์ ASS/SRT</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>ยังไม่มีคำบรรยาย</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>ไม่มีวิดีโอ</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>ปุ่มลัด: Space เล่น/หยุดชั่วคราว, Ctrl+O เปิดวิดีโอ, Ctrl+S บันทึก ASS, Ctrl+Shift+S บันทึกเป็น, Ctrl+Z/Y เลิกทำ/ทำซ้ำ, Delete ลบ, Ctrl+A เลือกทั้งหมด, Ctrl+N คำบรรยายใหม่, F8/Shift+F8 ปัญหาถัดไป/ก่อนหน้า, F7 ตรวจการสะกด</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. เลือกวิดีโอ ตัวอย่างจะแสดงที่ด้านบน</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. เพิ่มคำบรรยายด้วยปุ่ม + แล้วลากบนไทม์ไลน์ (ทีละ 100 มิลลิวินาที) เลือกหลายรายการเพื่อเลื่อนไปข้างหน้าหรือถอยหลังทีละ 100 มิลลิวินาที</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. ในแผงสไตล์ ปรับสี เส้นขอบ เงา ฟอนต์ การจัดตำแหน่ง และทรานซิชัน เลือกคำเดียวในบรรทัดเพื่อกำหนดสีหรือเงาเฉพาะคำนั้น</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. ฝังคำบรรยายลงวิดีโอ: เรนเดอร์คำบรรยายลงในภาพวิดีโออย่างถาวร แอปใช้เอนจิน FFmpeg ในตัวของแอปเอง</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>ยินดีต้อนรับสู่ Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>ทึบแสง %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>เส้นขอบ</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>สีเส้นขอบ</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>เลือกสี</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>เลือกฟอนต์</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>เลือกวิดีโอ (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>เรนเดอร์เร็วที่สุด ไฟล์ใหญ่ขึ้นเล็กน้อย</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>ภาพดีที่สุด เรนเดอร์ช้าลง</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>สมดุลระหว่างความเร็วและคุณภาพ</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>ตัวอย่างอาจแตกต่างจากไฟล์ที่ส่งออก</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>ทำซ้ำแล้ว</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>ทำซ้ำ (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>ซ่อมบรรทัดทรานซิชันแบบเก่า %n บรรทัด</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>การหมุน</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>บันทึกไฟล์ ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>บันทึกวิดีโอ</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>สเกลแนวนอน</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>สเกลแนวตั้ง</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>อาหรับ</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>จีนตัวย่อ</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>ซีริลลิก</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>กรีก</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>ตุรกี</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>ค้นหาฟอนต์</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>เลือกแล้ว %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>เลือกอยู่</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>เลือกคำบรรยายเพื่อแก้ไข</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>เลือกวิดีโอก่อน</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>ไม่ได้เปลี่ยน: คำบรรยายจะสั้นกว่า 200 มิลลิวินาที หรือจบก่อนเริ่ม</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>ตั้งจุดสิ้นสุดที่หัวเล่น</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>ตั้งจุดเริ่มที่หัวเล่น</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>สีเงา</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>ถอยหลัง 100 มิลลิวินาที</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>ไปข้างหน้า 100 มิลลิวินาที</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>แสดงแท็ก</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>แยกที่หัวเล่น</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>เรนเดอร์</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>กล่องพื้นหลังใช้แทนเส้นขอบ ตั้งสีและระยะขอบในได้ที่แท็บพื้นหลัง</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>สไตล์</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>ตัวแก้ไขสไตล์</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>ชื่อสไตล์ต้องไม่มีเครื่องหมายจุลภาค</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>ชื่อสไตล์</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>แดงตัวหนา</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>คลาสสิก</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>การ์ตูน</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>กล่องสีเข้ม</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>กล่องสีอ่อน</translation>
    </message>
    <message id="stylePresetNeon">
        <source>Neon</source>
        <translation>นีออน</translation>
    </message>
    <message id="stylePresetPop">
        <source>Pop</source>
        <translation>ป๊อป</translation>
    </message>
    <message id="stylePresets">
        <source>Presets</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>เงานุ่ม</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>เหลือง</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>พื้นหลัง</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>เส้นขอบ</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>เปิดตัวอย่างคำบรรยายอยู่</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>ลบคำบรรยาย %n รายการแล้ว</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>คำบรรยาย (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>ข้อความคำบรรยาย (รองรับแท็ก ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>มีซับไตเติล</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>กำลังค้นหาฟอนต์ที่ติดตั้งไว้…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>รายการ</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>ไทม์ไลน์</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>สีข้อความ</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>ใส่เวลาในรูปแบบ H:MM:SS.cc เช่น 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>แตะเพื่อเลือก กดค้างเพื่อย้าย</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>พอดีจอ</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>ภาพรวมโปรเจกต์</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>ตำแหน่งหัวเล่น</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>ตัวหนา</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>ฟอนต์</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>เงา</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>ทรานซิชัน</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>เบลอ</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>ตอนเข้า</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>ระยะเวลาตอนเข้า (มิลลิวินาที)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>ตอนออก</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>ระยะเวลาตอนออก (มิลลิวินาที)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>แต่ละบรรทัดเลื่อนได้เพียงครั้งเดียว จึงตั้งตอนออกเป็นจางหาย</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>จางหาย</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>พลิก</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>หลายค่า</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>เด้ง</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>บรรทัดนี้กำหนดตำแหน่งเอง (\pos หรือ \move) จึงเลื่อนไม่ได้</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>เลื่อนไปทางซ้าย</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>เลื่อนไปทางขวา</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>หมุน</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>ระยะตัวอักษร</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>พิมพ์ดีด</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>ปาด</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>เลิกทำแล้ว</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>เลิกทำ (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>ไฟล์ที่ไม่รองรับ: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>สร้างวิดีโอแล้ว: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>ไม่ได้บันทึกวิดีโอ (ยกเลิก)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>เปิดวิดีโอไม่ได้: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>ซูมเข้า</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>ซูมออก</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>สไตล์</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>เงา</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>เส้นขอบ</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>ตัวเลือกเพิ่มเติม</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>คอมเมนต์</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>เกี่ยวกับ Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>สัญญาอนุญาต</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>รูปคลื่น</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>แสดงเสียงใต้บรรทัด Alt+ล้อเมาส์: สูงขึ้นหรือต่ำลง กด Shift ขณะลากขอบ: จับตามเสียง</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>สตรีมเสียง %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>วิดีโอนี้ไม่มีเสียง จึงไม่มีรูปคลื่นให้แสดง</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>การเล่น: ←/→ ถอยหลังหรือเดินหน้าหนึ่งเฟรมขณะหยุดชั่วคราว (Shift: หนึ่งวินาที), J เล่นย้อนกลับ, K หยุดชั่วคราว, L เล่นไปข้างหน้า (กด L อีกครั้งเพื่อเร่งได้ถึง 4x)</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>บันทึกแล้ว: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>บันทึก %1 ไม่ได้</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>ไม่มี %1 อยู่แล้ว</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>เปิดไฟล์ล่าสุด</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>ติดตามการเล่น</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>ฐานสิบหก</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>ไม่มีอะไรต้องแก้</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>แก้ไขแล้ว %1 บรรทัด</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>กฎคุณภาพ</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>ค่าที่ตั้งไว้</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>สตรีมมิ่ง</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>ผ่อนปรน</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>ตัวอักษรต่อวินาที สูงสุด</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>ตัวอักษรต่อบรรทัด สูงสุด</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>บรรทัดต่อคำบรรยาย สูงสุด</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>ระยะเวลาสั้นสุด (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>ระยะเวลายาวสุด (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>ช่วงห่างระหว่างบรรทัด อย่างน้อย (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>ปิดช่วงห่างที่สั้นกว่า (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>ซ้อนทับ %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>สั้นเกินไป: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>ยาวเกินไป: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>ความยาวบรรทัด: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>จำนวนบรรทัด: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>ช่วงห่าง: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>ปัญหา: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>เฉพาะบรรทัดที่มีปัญหา</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>ยืดตามความเร็วในการอ่าน</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>บังคับช่วงห่างขั้นต่ำ</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>ปิดช่วงห่างเล็ก ๆ</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>ปัญหาถัดไป</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>ปัญหาก่อนหน้า</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>ตรวจการสะกด</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>ภาษาสำหรับตรวจการสะกด</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>ไม่มีในพจนานุกรม:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>เปลี่ยนเป็น:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>เปลี่ยนทั้งหมด</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>ข้าม</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>ข้ามทั้งหมด</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>เพิ่มลงในพจนานุกรม</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>ข้ามในเอกสารนี้</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>ไม่มีคำแนะนำ</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>ไม่มีคำที่สะกดผิดอีกแล้ว</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>ไม่มีพจนานุกรมสำหรับ %1: จะไม่ตรวจการสะกด</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>นำเข้าพจนานุกรม…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>นำเข้าพจนานุกรมไม่ได้: ไฟล์ .dic ต้องมีไฟล์ .aff อยู่ข้างกัน</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>ใช้</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>ไม่พบพจนานุกรม ติดตั้งแพ็กเกจพจนานุกรม hunspell หรือนำเข้าพจนานุกรม</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>พจนานุกรม Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>อ่านแทร็กคำบรรยายของ %1 ไม่ได้</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 มีแทร็กคำบรรยาย เลือกหนึ่งแทร็กเพื่อแก้ไข</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>คำบรรยายแบบภาพ แก้ไขไม่ได้</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>ไม่ทราบภาษา</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>นำเข้าแบบอักษรที่แนบมา (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>เปิดแทร็ก</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>ฝังลงในภาพ (เข้ารหัสใหม่)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>คำบรรยายเป็นแทร็ก (ไม่เข้ารหัสใหม่)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 และ MOV เก็บเฉพาะข้อความ: รูปแบบจะหายไป เลือก MKV เพื่อเก็บไว้</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>ค้นหาและแทนที่</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>แทนที่ด้วย</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>ตรงตามตัวพิมพ์</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>ทั้งคำ</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>นิพจน์ปกติ</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>รวมแท็ก</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>แทนที่ทั้งหมด</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>ไม่พบที่ตรงกัน</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>นิพจน์ปกติไม่ถูกต้อง: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>รายการที่ %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>ตรงกัน %n รายการ</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>แทนที่แล้ว %n รายการ</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>ไม่ได้แบ่ง: หัวเล่นต้องอยู่ภายในบรรทัดที่เลือก ห่างจากจุดเริ่มและจุดจบอย่างน้อย 200 ms</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>การตั้งเวลา: [ และ ] ตั้งจุดเริ่มและจุดจบของบรรทัดที่เลือกไว้ที่หัวเล่น, P เล่นบรรทัดนั้น, Alt+ขึ้น/ลง ไปยังบรรทัดก่อนหน้า/ถัดไป, Ctrl+Shift+N เพิ่มบรรทัดที่หัวเล่น, / แบ่งบรรทัดที่หัวเล่น (คำจะถูกแบ่งตรงตำแหน่งของหัวเล่น) การค้นหา: Ctrl+F ค้นหา, Ctrl+H แทนที่, F3/Shift+F3 รายการถัดไป/ก่อนหน้า</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>ส่งออก SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>ส่งออก WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>บันทึกไฟล์ SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>บันทึกไฟล์ WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>ส่งออกคำบรรยายแล้ว: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>ส่งออกคำบรรยายไม่ได้: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>อ่านเป็น %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>เปิดใหม่ด้วยการเข้ารหัสอื่น…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>เปิดใหม่ด้วยการเข้ารหัสอื่น</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>ค้นหาการเข้ารหัส</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (ปัจจุบัน)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>เปิดใหม่</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>เปิด %1 ใหม่ไม่ได้</translation>
    </message>
</context>
</TS>
