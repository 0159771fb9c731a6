<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 đang hiển thị</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Kiểu đang dùng</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Thêm phụ đề</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Thêm phụ đề (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Căn chỉnh</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Áp dụng cho mọi phụ đề</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Sửa kiểu &quot;%1&quot;: mọi phụ đề dùng kiểu này đều thay đổi</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Áp dụng cho văn bản đã chọn</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Áp dụng hiệu ứng chuyển cho mục đã chọn</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>Đã xuất ASS: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Không thể xuất ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Lùi 1 giây</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Hộp nền</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Hộp nền thuộc về kiểu: bật “Áp dụng cho mọi phụ đề” để thay đổi.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Không thể mở bản sao lưu; bản sao lưu được giữ nguyên và sẽ được khôi phục ngay khi mở được</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Đã khôi phục bản sao lưu</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Màu hộp</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Đệm hộp</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Tất cả phụ đề sẽ bị xóa.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Xóa mọi thứ?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Bỏ chọn</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Xóa phông chữ?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Sửa phụ đề của bạn tại đây</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Dòng thứ hai</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Chào mừng đến với Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Sặc sỡ</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>và</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>pha trộn</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Thả tệp video, ASS/SRT hoặc TTF/OTF vào đây</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Sửa phụ đề</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Mẹo: dùng \N để xuống dòng. Để tô màu hoặc đổ bóng chỉ một phần văn bản, hãy chọn phần đó trước. Bản xem trước cập nhật ngay lập tức.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Phụ đề trống</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(trống)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Kết thúc</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Thời điểm kết thúc nằm trước thời điểm bắt đầu</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Xuất ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Xuất ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Đã hủy xuất</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Không tìm thấy tệp phụ đề</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg không xử lý được video</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Không tìm thấy FFmpeg đi kèm</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Không đủ dung lượng trống trong %1: video cần khoảng %2, hiện còn trống %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Video đã hoàn tất nhưng không thể lưu thành %1. Tệp được giữ tại %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Không thể ghi đè video gốc; hãy chọn tên hoặc thư mục khác</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Không thể lưu video</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Không tìm thấy tệp video</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Không thể ghi vào %1. Ổ đĩa có thể đã đầy hoặc thư mục chỉ cho phép đọc.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Xuất thất bại: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Xuất thất bại</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Đang xuất…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Ghép cứng vào video</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Tốc độ / chất lượng</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Xuất video</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Đã mở: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Phông chữ</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Đã tải phông chữ: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>Không có %1; đang dùng Arimo</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Phông chữ miễn phí</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Đã nhập</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 được hiển thị bằng %2, có cùng độ rộng ký tự</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 sẽ bị xóa</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Nghiêng</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Gạch ngang</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Gạch chân</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Tiến 1 giây</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Ẩn thẻ</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Nhập TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Nhập ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Giãn cách chữ</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Dọc</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>Đã cập nhật %n tên phông chữ</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Bị trống khi xem trước và khi xuất: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Chọn nhiều</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Kiểu mới</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Phụ đề mới</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Không có phông chữ phù hợp</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Thêm bằng nút + trên dòng thời gian
hoặc nhập tệp ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Chưa có phụ đề</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Chưa có video</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Phím tắt: Space phát/tạm dừng, Ctrl+O mở video, Ctrl+S lưu ASS, Ctrl+Shift+S lưu thành, Ctrl+Z/Y hoàn tác/làm lại, Delete xóa, Ctrl+A chọn tất cả, Ctrl+N phụ đề mới, F8/Shift+F8 vấn đề tiếp theo/trước, F7 kiểm tra chính tả.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Chọn một video; bản xem trước sẽ hiện ở phía trên.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Thêm phụ đề bằng nút +, rồi kéo chúng trên dòng thời gian (mỗi bước 100 ms). Chọn nhiều phụ đề để dịch chúng tới hoặc lùi 100 ms.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. Trong bảng Kiểu, chỉnh màu, viền, bóng, phông chữ, căn chỉnh và hiệu ứng chuyển. Chọn một từ trong dòng để chỉ từ đó có màu hoặc bóng riêng.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Ghép cứng vào video: hiển thị phụ đề vĩnh viễn trong hình ảnh video. Ứng dụng dùng bộ máy FFmpeg tích hợp sẵn của riêng mình.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Chào mừng đến với Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>Độ đục %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Viền</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Màu viền</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Chọn màu</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Chọn phông chữ</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Chọn video (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Nhanh</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Kết xuất nhanh nhất, tệp lớn hơn một chút</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Hình ảnh đẹp nhất, kết xuất chậm hơn</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Cân bằng tốc độ và chất lượng</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Bản xem trước có thể khác bản xuất</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Đã làm lại</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Làm lại (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>Đã sửa %n dòng hiệu ứng chuyển kiểu cũ</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Lưu tệp ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Lưu video</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Tỉ lệ ngang</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Tỉ lệ dọc</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Tiếng Trung giản thể</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Chữ Kirin</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Tìm phông chữ</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Đã chọn %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>đã chọn</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Chọn một phụ đề để sửa</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Hãy chọn video trước</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Không thay đổi: phụ đề sẽ ngắn hơn 200 ms hoặc kết thúc trước khi bắt đầu</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Đặt điểm kết thúc tại đầu phát</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Đặt điểm bắt đầu tại đầu phát</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Màu bóng</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Lùi 100 ms</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Tiến 100 ms</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Hiện thẻ</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Tách tại đầu phát</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Kết xuất</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Hộp nền thay thế viền: đặt màu và đệm của hộp trong mục Nền.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Trình chỉnh sửa kiểu</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Tên kiểu không được chứa dấu phẩy</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Tên kiểu</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Đỏ đậm</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Điện ảnh</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Truyện tranh</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Hộp tối</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Hộp sáng</translation>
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
        <translation>Mẫu có sẵn</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Bóng mềm</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Vàng</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Viền</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Chữ</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Đang bật xem trước phụ đề</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>Đã xóa %n phụ đề</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Phụ đề (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Nội dung phụ đề (hỗ trợ thẻ ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>có phụ đề</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Đang tìm phông chữ đã cài…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Dòng thời gian</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Màu chữ</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Nhập thời gian theo dạng H:MM:SS.cc, ví dụ 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Chạm để chọn, nhấn giữ để di chuyển</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Vừa khung</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Tổng quan dự án</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Vị trí đầu phát</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Đậm</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Phông chữ</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Bóng</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Hiệu ứng chuyển</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Làm mờ</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Xuất hiện</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Thời lượng xuất hiện (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Biến mất</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Thời lượng biến mất (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Mỗi dòng chỉ trượt được một lần, nên hiệu ứng biến mất được đặt thành Mờ dần.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Mờ dần</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Lật</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Khác nhau</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Bật nảy</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Dòng này tự đặt vị trí (\pos hoặc \move), nên không thể trượt.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Trượt xuống</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Trượt sang trái</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Trượt sang phải</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Trượt lên</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Xoay tròn</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Giãn chữ</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Máy đánh chữ</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Quét</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Đã hoàn tác</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Hoàn tác (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Tệp không được hỗ trợ: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Đã tạo video: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Chưa lưu video (đã hủy)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Không thể mở video: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Bóng</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Viền</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Tùy chọn khác</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Chú thích</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Giới thiệu về Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Giấy phép</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Dạng sóng</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Hiện âm thanh dưới các dòng. Alt+con lăn: cao hơn hoặc thấp hơn. Shift khi kéo mép: bám theo âm thanh.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Luồng âm thanh %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Video này không có âm thanh: không có dạng sóng để hiển thị.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Phát: ←/→ lùi hoặc tiến một khung hình khi tạm dừng (Shift: một giây), J phát lùi, K tạm dừng, L phát tới (nhấn L lần nữa để tăng tốc đến 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Đã lưu: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Không thể lưu %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 không còn nữa</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Mở gần đây</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Theo dõi phát</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Mã hex</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Không có gì cần sửa</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Đã sửa %1 dòng</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Tùy chọn…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Quy tắc chất lượng</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Cấu hình sẵn</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Nới lỏng</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Ký tự mỗi giây, tối đa</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Ký tự mỗi dòng, tối đa</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Số dòng mỗi phụ đề, tối đa</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Thời lượng ngắn nhất (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Thời lượng dài nhất (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Khoảng cách giữa các dòng, tối thiểu (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Lấp khoảng trống ngắn hơn (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Chồng lấn %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Quá ngắn: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Quá dài: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Độ dài dòng: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Số dòng: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Khoảng cách: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Vấn đề: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Chỉ các dòng có vấn đề</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Kéo dài theo tốc độ đọc</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Áp dụng khoảng cách tối thiểu</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Lấp khoảng trống nhỏ</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Vấn đề tiếp theo</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Vấn đề trước</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Kiểm tra chính tả</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Ngôn ngữ kiểm tra chính tả</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Không có trong từ điển:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Đổi thành:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Gợi ý</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Đổi</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Đổi tất cả</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Bỏ qua</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Bỏ qua tất cả</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Thêm vào từ điển</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Bỏ qua trong tài liệu này</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Không có gợi ý</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Không còn từ sai chính tả</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Không có từ điển cho %1: không kiểm tra chính tả</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Nhập từ điển…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Không thể nhập từ điển: tệp .dic cần có tệp .aff bên cạnh</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Dùng</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Không tìm thấy từ điển. Hãy cài gói từ điển hunspell hoặc nhập một từ điển.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Từ điển Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Không đọc được rãnh phụ đề của %1</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Rãnh phụ đề</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 có các rãnh phụ đề. Hãy chọn một rãnh để chỉnh sửa.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>phụ đề dạng hình ảnh, không chỉnh sửa được</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>mặc định</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>không rõ ngôn ngữ</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Nhập các phông chữ đính kèm (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Mở rãnh</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Ghi cứng vào hình (mã hóa lại)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Phụ đề thành một rãnh (không mã hóa lại)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 và MOV chỉ giữ văn bản: định dạng sẽ bị mất. Chọn MKV để giữ lại.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Tìm và thay thế</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Thay bằng</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Phân biệt hoa thường</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Nguyên từ</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Biểu thức chính quy</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Gồm cả thẻ</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Thay tất cả</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Không có kết quả</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Biểu thức chính quy không hợp lệ: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Kết quả %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n kết quả</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>Đã thay %n kết quả</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Không tách: đầu phát phải nằm trong dòng đã chọn, cách đầu và cuối dòng ít nhất 200 ms</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Căn thời gian: [ và ] đặt đầu và cuối của dòng đã chọn tại đầu phát, P phát dòng đó, Alt+Lên/Xuống chuyển đến dòng trước/sau, Ctrl+Shift+N thêm một dòng tại đầu phát, / tách dòng tại đầu phát (các từ được chia tại vị trí của đầu phát). Tìm: Ctrl+F tìm, Ctrl+H thay thế, F3/Shift+F3 kết quả tiếp/trước.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Xuất SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Xuất WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Lưu tệp SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Lưu tệp WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Đã xuất phụ đề: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Không thể xuất phụ đề: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Đã đọc theo %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Mở lại với bảng mã khác…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Mở lại với bảng mã khác</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Tìm bảng mã</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (hiện tại)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Mở lại</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Không thể mở lại %1</translation>
    </message>
</context>
</TS>
