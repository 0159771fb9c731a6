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
        <source>Export ASS (Ctrl+S)</source>
        <translation>ส่งออก ASS (Ctrl+S)</translation>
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
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle.</source>
        <translation>ปุ่มลัด: Space เล่น/หยุดชั่วคราว, Ctrl+O เปิดวิดีโอ, Ctrl+S บันทึก ASS, Ctrl+Z/Y เลิกทำ/ทำซ้ำ, Delete ลบ, Ctrl+A เลือกทั้งหมด, Ctrl+N คำบรรยายใหม่</translation>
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
        <translation>ความคิดเห็น</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>เกี่ยวกับ Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licences</source>
        <translation>สัญญาอนุญาต</translation>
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
