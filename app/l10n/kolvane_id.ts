<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>%1 aktif</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Gaya aktif</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Tambah subtitle</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Tambah subtitle (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Perataan</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Terapkan ke semua subtitle</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>Mengedit gaya &quot;%1&quot;: semua subtitle yang memakainya ikut berubah</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Terapkan ke teks yang dipilih</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Terapkan transisi ke yang dipilih</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS diekspor: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>Gagal mengekspor ASS: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>Mundur 1 dtk</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Kotak latar</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Kotak ini bagian dari gaya: aktifkan “Terapkan ke semua subtitle” untuk mengubahnya.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Gagal membuka cadangan; cadangan tetap disimpan dan akan dipulihkan begitu bisa dibuka</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Cadangan dipulihkan</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Warna kotak</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Padding kotak</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Hapus semua</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Semua subtitle akan dihapus.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Hapus semuanya?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Batalkan pilihan</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Hapus font?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Edit subtitle Anda di sini</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>Baris kedua</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Selamat datang di Kolvane!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Penuh warna</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>dan</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>beragam</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Letakkan file video, ASS/SRT, atau TTF/OTF di sini</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Edit subtitle</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>Tips: gunakan \N untuk baris baru. Untuk mewarnai atau memberi bayangan pada sebagian teks saja, pilih bagian itu terlebih dahulu. Pratinjau diperbarui secara langsung.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Subtitle kosong</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(kosong)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Akhir</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Akhir berada sebelum awal</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>Ekspor ASS</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>Ekspor ASS (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Ekspor dibatalkan</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>File subtitle tidak ditemukan</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg tidak dapat memproses video</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>FFmpeg bawaan tidak ditemukan</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>Ruang kosong di %1 tidak cukup: video memerlukan sekitar %2, sedangkan yang tersedia %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Video sudah selesai, tetapi tidak dapat disimpan sebagai %1. File disimpan di %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Tidak dapat menimpa video sumber; pilih nama atau folder lain</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Gagal menyimpan video</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>File video tidak ditemukan</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>Tidak dapat menulis ke %1. Disk mungkin penuh atau folder hanya bisa dibaca.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Ekspor gagal: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Ekspor gagal</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Mengekspor…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Tanamkan ke video</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Kecepatan / kualitas</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Ekspor video</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Dibuka: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Font dimuat: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 tidak tersedia; Arimo digunakan sebagai gantinya</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Font gratis</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>Diimpor</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Ukuran font</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1 ditampilkan dengan %2, yang lebar hurufnya sama</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 akan dihapus</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>Miring</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Coret</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Garis bawah</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>Maju 1 dtk</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Sembunyikan tag</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>Impor TTF/OTF…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>Impor ASS/SRT</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Jarak huruf</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n nama font diperbarui</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Kosong di pratinjau dan ekspor: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Pilih beberapa</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Gaya baru</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Subtitle baru</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Tidak ada font yang cocok</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Tambahkan dengan + di linimasa
atau impor file ASS/SRT.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Belum ada subtitle</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Tidak ada video</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Pintasan: Space putar/jeda, Ctrl+O buka video, Ctrl+S simpan ASS, Ctrl+Shift+S simpan sebagai, Ctrl+Z/Y urungkan/ulangi, Delete hapus, Ctrl+A pilih semua, Ctrl+N subtitle baru, F8/Shift+F8 masalah berikutnya/sebelumnya, F7 periksa ejaan.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Mulai</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Pilih video; pratinjau muncul di bagian atas.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. Tambahkan subtitle dengan +, lalu seret di linimasa (per langkah 100 ms). Pilih beberapa sekaligus untuk menggesernya 100 ms maju atau mundur.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. Di panel Gaya, atur warna, garis tepi, bayangan, font, perataan, dan transisi. Pilih satu kata dalam baris untuk memberi kata itu saja warna atau bayangannya sendiri.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Tanamkan ke video: merender subtitle secara permanen ke dalam video. Aplikasi ini memakai mesin FFmpeg bawaannya sendiri.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Selamat datang di Kolvane</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>Opasitas %1%</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Garis tepi</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Warna garis tepi</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Pilih warna</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Pilih font</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Pilih video (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Cepat</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>Render tercepat, ukuran file sedikit lebih besar</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Kualitas</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>Gambar terbaik, render lebih lambat</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Kecepatan dan kualitas seimbang</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Pratinjau mungkin berbeda dari hasil ekspor</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Diulangi</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Ulangi (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n baris transisi lama diperbaiki</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Rotasi</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>Simpan file ASS</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Simpan video</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Skala horizontal</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Skala vertikal</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Tionghoa Sederhana</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Sirilik</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Yunani</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Jepang</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Turki</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Cari font</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>%1 dipilih</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>dipilih</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Pilih subtitle untuk diedit</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Pilih video terlebih dahulu</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Tidak diubah: subtitle akan lebih pendek dari 200 ms atau berakhir sebelum dimulai</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Atur akhir ke posisi playhead</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Atur awal ke posisi playhead</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Warna bayangan</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>Mundur 100 ms</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>Maju 100 ms</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Tampilkan tag</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Pisah di posisi playhead</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Awal</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>Render</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Kotak latar menggantikan garis tepi: atur warna dan padding-nya di tab Latar.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Gaya</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Editor Gaya</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Nama gaya tidak boleh berisi koma</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Nama gaya</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Merah tebal</translation>
    </message>
    <message id="stylePresetCinema">
        <source>Cinema</source>
        <translation>Sinema</translation>
    </message>
    <message id="stylePresetClassic">
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message id="stylePresetComic">
        <source>Comic</source>
        <translation>Komik</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Kotak gelap</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Kotak terang</translation>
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
        <translation>Preset</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Bayangan lembut</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Kuning</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Garis tepi</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Pratinjau subtitle aktif</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n subtitle dihapus</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Subtitle (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Teks subtitle (mendukung tag ASS)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>bersubtitle</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Mencari font yang terpasang…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Daftar</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Linimasa</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Warna teks</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Tulis waktu dalam format H:MM:SS.cc, misalnya 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Klik untuk memilih, tekan lama untuk memindahkan</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Paskan</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Ikhtisar proyek</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Posisi playhead</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Bayangan</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Transisi</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Buram</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Masuk</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Durasi masuk (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Durasi keluar (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Satu baris hanya bisa bergeser sekali, jadi transisi keluar diatur ke Pudar.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Pudar</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Balik</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Campuran</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Baris ini menetapkan posisinya sendiri (\pos atau \move), jadi tidak bisa bergeser.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Geser ke bawah</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Geser ke kiri</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Geser ke kanan</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Geser ke atas</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Berputar</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Renggang huruf</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Mesin tik</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Sapu</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Diurungkan</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Urungkan (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>File tidak didukung: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Video dibuat: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Video tidak disimpan (dibatalkan)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Gagal membuka video: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Perbesar</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Perkecil</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Gaya</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Bayangan</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Garis tepi</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Opsi lainnya</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Komentar</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Tentang Kolvane</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Lisensi</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Bentuk gelombang</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Tampilkan audio di bawah baris. Alt+roda: lebih tinggi atau rendah. Shift saat menyeret tepi: tempel ke suara.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Aliran audio %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Video ini tidak memiliki audio: tidak ada bentuk gelombang untuk ditampilkan.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Pemutaran: ←/→ mundur atau maju satu bingkai saat dijeda (Shift: satu detik), J putar mundur, K jeda, L putar maju (tekan L lagi untuk mempercepat hingga 4x).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Tersimpan: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>Tidak dapat menyimpan %1</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 sudah tidak ada</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Buka terbaru</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Ikuti pemutaran</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Heks</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Tidak ada yang perlu diperbaiki</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Baris diperbaiki: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Preferensi…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Aturan kualitas</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Prasetel</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Longgar</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Karakter per detik, paling banyak</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Karakter per baris, paling banyak</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Baris per subtitle, paling banyak</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>Durasi terpendek (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>Durasi terpanjang (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Jeda antarbaris, paling sedikit (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Tutup jeda yang lebih pendek dari (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>Tumpang tindih %1 ms</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 CPS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Terlalu pendek: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Terlalu panjang: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Panjang baris: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Baris: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Jeda: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Masalah: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Hanya baris bermasalah</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Perpanjang sesuai kecepatan baca</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>Terapkan jeda minimum</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Tutup jeda kecil</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Masalah berikutnya</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Masalah sebelumnya</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Periksa ejaan</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Bahasa ejaan</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Tidak ada di kamus:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Ubah menjadi:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Saran</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Ubah</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Ubah semua</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Abaikan</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Abaikan semua</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Tambahkan ke kamus</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Abaikan di dokumen ini</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Tidak ada saran</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Tidak ada lagi kata yang salah eja</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>Tidak ada kamus ejaan untuk %1: ejaan tidak diperiksa</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Impor kamus…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Kamus tidak dapat diimpor: file .dic memerlukan file .aff di sebelahnya</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Gunakan</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Tidak ada kamus ejaan. Pasang paket kamus hunspell atau impor kamus.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Kamus Hunspell</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>Trek subtitle %1 tidak dapat dibaca</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Trek subtitle</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 berisi trek subtitle. Pilih satu untuk diedit.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>subtitle gambar, tidak dapat diedit</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>bawaan</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>bahasa tidak dikenal</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Impor font lampiran (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Buka trek</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Subtitle</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Dibakar ke gambar (dienkode ulang)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Subtitle sebagai trek (tanpa enkode ulang)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 dan MOV hanya menyimpan teks: gaya akan hilang. Pilih MKV untuk mempertahankannya.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Cari dan ganti</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Ganti dengan</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Cocokkan huruf besar/kecil</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Kata utuh</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Ekspresi reguler</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Sertakan tag</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Ganti semua</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Ekspresi reguler tidak valid: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Kecocokan %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n kecocokan</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n kecocokan diganti</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Tidak dipisah: penanda putar harus berada di dalam baris yang dipilih, minimal 200 ms dari awal dan akhirnya</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Pengaturan waktu: [ dan ] menetapkan awal dan akhir baris terpilih ke penanda putar, P memutar baris, Alt+Atas/Bawah pindah ke baris sebelumnya/berikutnya, Ctrl+Shift+N menambah baris di penanda putar, / memisah baris di penanda putar (kata-katanya dibagi di tempat penanda putar berada). Cari: Ctrl+F cari, Ctrl+H ganti, F3/Shift+F3 kecocokan berikutnya/sebelumnya.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>Ekspor SRT…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>Ekspor WebVTT…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>Simpan file SRT</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>Simpan file WebVTT</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Subtitle diekspor: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Gagal mengekspor subtitle: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>Dibaca sebagai %1</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Buka ulang dengan encoding lain…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Buka ulang dengan encoding lain</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Cari encoding</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (saat ini)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Buka ulang</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>Gagal membuka ulang %1</translation>
    </message>
</context>
</TS>
