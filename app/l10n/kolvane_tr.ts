<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>kolvane</name>
    <message id="activeCount">
        <source>%1 active</source>
        <translation>Etkin: %1</translation>
    </message>
    <message id="activeStyle">
        <source>Active style</source>
        <translation>Etkin stil</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="addSubtitle">
        <source>Add subtitle</source>
        <translation>Altyazı ekle</translation>
    </message>
    <message id="addSubtitleTooltip">
        <source>Add subtitle (Ctrl+N)</source>
        <translation>Altyazı ekle (Ctrl+N)</translation>
    </message>
    <message id="alignment">
        <source>Alignment</source>
        <translation>Hizalama</translation>
    </message>
    <message id="applyToAllSubtitles">
        <source>Apply to all subtitles</source>
        <translation>Tüm altyazılara uygula</translation>
    </message>
    <message id="applyToAllSubtitlesHint">
        <source>Edits the style &quot;%1&quot;: every subtitle using it changes</source>
        <translation>&quot;%1&quot; stilini düzenler: bu stili kullanan tüm altyazılar değişir</translation>
    </message>
    <message id="applyToSelectedText">
        <source>Apply to selected text</source>
        <translation>Seçili metne uygula</translation>
    </message>
    <message id="applyTransitionToSelected">
        <source>Apply transition to selected</source>
        <translation>Geçişi seçililere uygula</translation>
    </message>
    <message id="assExported">
        <source>ASS exported: %1</source>
        <translation>ASS dışa aktarıldı: %1</translation>
    </message>
    <message id="assExportFailed">
        <source>Couldn't export ASS: %1</source>
        <translation>ASS dışa aktarılamadı: %1</translation>
    </message>
    <message id="back1s">
        <source>Back 1 s</source>
        <translation>1 sn geri</translation>
    </message>
    <message id="backgroundBox">
        <source>Background box</source>
        <translation>Arka plan kutusu</translation>
    </message>
    <message id="backgroundBoxStyleOnly">
        <source>The box is part of the style: turn on “Apply to all subtitles” to change it.</source>
        <translation>Kutu stilin bir parçasıdır: değiştirmek için “Tüm altyazılara uygula” seçeneğini açın.</translation>
    </message>
    <message id="backupNotOpened">
        <source>Couldn't open the backup; it is kept and will be restored as soon as it opens</source>
        <translation>Yedek açılamadı; yedek korunuyor ve açılabildiği anda geri yüklenecek</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored</source>
        <translation>Yedek geri yüklendi</translation>
    </message>
    <message id="boxColor">
        <source>Box color</source>
        <translation>Kutu rengi</translation>
    </message>
    <message id="boxPadding">
        <source>Box padding</source>
        <translation>Kutu iç boşluğu</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="clearAll">
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message id="clearConfirmBody">
        <source>All subtitles will be deleted.</source>
        <translation>Tüm altyazılar silinecek.</translation>
    </message>
    <message id="clearConfirmTitle">
        <source>Clear everything?</source>
        <translation>Her şey temizlensin mi?</translation>
    </message>
    <message id="clearSelection">
        <source>Clear selection</source>
        <translation>Seçimi temizle</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="deleteFontTitle">
        <source>Delete font?</source>
        <translation>Yazı tipi silinsin mi?</translation>
    </message>
    <message id="demoEditHere">
        <source>Edit your subtitle here</source>
        <translation>Altyazınızı burada düzenleyin</translation>
    </message>
    <message id="demoSecondLine">
        <source>Second line</source>
        <translation>İkinci satır</translation>
    </message>
    <message id="demoWelcome">
        <source>Welcome to Kolvane!</source>
        <translation>Kolvane’e hoş geldiniz!</translation>
    </message>
    <message id="demoWord1">
        <source>Colorful</source>
        <translation>Renkli</translation>
    </message>
    <message id="demoWord2">
        <source>and</source>
        <translation>ve</translation>
    </message>
    <message id="demoWord3">
        <source>mixed</source>
        <translation>karışık</translation>
    </message>
    <message id="dropFilesHere">
        <source>Drop video, ASS/SRT or TTF/OTF files here</source>
        <translation>Video, ASS/SRT veya TTF/OTF dosyalarını buraya bırakın</translation>
    </message>
    <message id="duplicateSubtitles">
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message id="editSubtitle">
        <source>Edit subtitle</source>
        <translation>Altyazıyı düzenle</translation>
    </message>
    <message id="editTip">
        <source>Tip: use \N for a new line. To color or shadow just part of the text, select it first. The preview updates live.</source>
        <translation>İpucu: yeni satır için \N kullanın. Metnin yalnızca bir kısmını renklendirmek veya gölgelendirmek için önce o kısmı seçin. Önizleme anında güncellenir.</translation>
    </message>
    <message id="emptySubtitle">
        <source>Empty subtitle</source>
        <translation>Boş altyazı</translation>
    </message>
    <message id="emptyText">
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
    <message id="end">
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message id="endBeforeStart">
        <source>The end is before the start</source>
        <translation>Bitiş, başlangıçtan önce</translation>
    </message>
    <message id="exportAss">
        <source>Export ASS</source>
        <translation>ASS olarak dışa aktar</translation>
    </message>
    <message id="exportAssTooltip">
        <source>Export ASS (Ctrl+Shift+S)</source>
        <translation>ASS olarak dışa aktar (Ctrl+Shift+S)</translation>
    </message>
    <message id="exportCancelled">
        <source>Export cancelled</source>
        <translation>Dışa aktarma iptal edildi</translation>
    </message>
    <message id="exportErrAssNotFound">
        <source>Subtitle file not found</source>
        <translation>Altyazı dosyası bulunamadı</translation>
    </message>
    <message id="exportErrFfmpeg">
        <source>FFmpeg couldn't process the video</source>
        <translation>FFmpeg videoyu işleyemedi</translation>
    </message>
    <message id="exportErrFfmpegMissing">
        <source>The bundled FFmpeg couldn't be found</source>
        <translation>Uygulamayla gelen FFmpeg bulunamadı</translation>
    </message>
    <message id="exportErrNoSpace">
        <source>Not enough free space in %1: the video needs about %2, and %3 is free.</source>
        <translation>%1 içinde yeterli boş alan yok: video yaklaşık %2 gerektiriyor, boş alan %3.</translation>
    </message>
    <message id="exportErrNotDelivered">
        <source>The video was finished but couldn't be saved as %1. It was kept at %2.</source>
        <translation>Video tamamlandı ancak %1 olarak kaydedilemedi. Dosya şurada tutuldu: %2.</translation>
    </message>
    <message id="exportErrSameAsSource">
        <source>Can't overwrite the source video; pick another name or folder</source>
        <translation>Kaynak videonun üzerine yazılamaz; başka bir ad veya klasör seçin</translation>
    </message>
    <message id="exportErrSave">
        <source>Couldn't save the video</source>
        <translation>Video kaydedilemedi</translation>
    </message>
    <message id="exportErrVideoNotFound">
        <source>Video file not found</source>
        <translation>Video dosyası bulunamadı</translation>
    </message>
    <message id="exportErrWrite">
        <source>Couldn't write to %1. The disk may be full or the folder read-only.</source>
        <translation>%1 konumuna yazılamadı. Disk dolu ya da klasör salt okunur olabilir.</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed: %1</source>
        <translation>Dışa aktarma başarısız: %1</translation>
    </message>
    <message id="exportFailedTitle">
        <source>Export failed</source>
        <translation>Dışa aktarma başarısız</translation>
    </message>
    <message id="exportFormat">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="exporting">
        <source>Exporting…</source>
        <translation>Dışa aktarılıyor…</translation>
    </message>
    <message id="exportOptionsTitle">
        <source>Burn into video</source>
        <translation>Videoya göm</translation>
    </message>
    <message id="exportQuality">
        <source>Speed / quality</source>
        <translation>Hız / kalite</translation>
    </message>
    <message id="exportVideo">
        <source>Export video</source>
        <translation>Videoyu dışa aktar</translation>
    </message>
    <message id="filesOpened">
        <source>Opened: %1</source>
        <translation>Açıldı: %1</translation>
    </message>
    <message id="font">
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message id="fontLoaded">
        <source>Font loaded: %1</source>
        <translation>Yazı tipi yüklendi: %1</translation>
    </message>
    <message id="fontMissingTooltip">
        <source>%1 is not available; Arimo is used</source>
        <translation>%1 kullanılamıyor; Arimo kullanılıyor</translation>
    </message>
    <message id="fontSectionFree">
        <source>Free fonts</source>
        <translation>Ücretsiz yazı tipleri</translation>
    </message>
    <message id="fontSectionImported">
        <source>Imported</source>
        <translation>İçe aktarılanlar</translation>
    </message>
    <message id="fontSectionSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="fontSize">
        <source>Font size</source>
        <translation>Yazı boyutu</translation>
    </message>
    <message id="fontStandInTooltip">
        <source>%1 is drawn with %2, which has the same letter widths</source>
        <translation>%1, aynı harf genişliklerine sahip %2 ile gösterilir</translation>
    </message>
    <message id="fontWillBeDeleted">
        <source>%1 will be deleted</source>
        <translation>%1 silinecek</translation>
    </message>
    <message id="formatItalic">
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message id="formatStrikethrough">
        <source>Strikethrough</source>
        <translation>Üstü çizili</translation>
    </message>
    <message id="formatUnderline">
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message id="forward1s">
        <source>Forward 1 s</source>
        <translation>1 sn ileri</translation>
    </message>
    <message id="hideTags">
        <source>Hide tags</source>
        <translation>Etiketleri gizle</translation>
    </message>
    <message id="importFontEllipsis">
        <source>Import TTF/OTF…</source>
        <translation>TTF/OTF içe aktar…</translation>
    </message>
    <message id="importSubtitles">
        <source>Import ASS/SRT</source>
        <translation>ASS/SRT içe aktar</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message id="letterSpacing">
        <source>Letter spacing</source>
        <translation>Harf aralığı</translation>
    </message>
    <message id="marginLeft">
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message id="marginRight">
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message id="marginVertical">
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message id="migratedFontNames" numerus="yes">
        <source>Updated %n font names</source>
        <translation>
            <numerusform>%n yazı tipi adı güncellendi</numerusform>
        </translation>
    </message>
    <message id="missingGlyphs">
        <source>Blank in preview and export: %1</source>
        <translation>Önizlemede ve dışa aktarımda boş görünür: %1</translation>
    </message>
    <message id="multiSelect">
        <source>Multiple selection</source>
        <translation>Çoklu seçim</translation>
    </message>
    <message id="newStyle">
        <source>New style</source>
        <translation>Yeni stil</translation>
    </message>
    <message id="newSubtitleText">
        <source>New subtitle</source>
        <translation>Yeni altyazı</translation>
    </message>
    <message id="noFontsFound">
        <source>No fonts match</source>
        <translation>Eşleşen yazı tipi yok</translation>
    </message>
    <message id="noSubtitlesBody">
        <source>Add one with + on the timeline
or import an ASS/SRT file.</source>
        <translation>Zaman çizelgesindeki + ile bir tane ekleyin
veya bir ASS/SRT dosyası içe aktarın.</translation>
    </message>
    <message id="noSubtitlesTitle">
        <source>No subtitles yet</source>
        <translation>Henüz altyazı yok</translation>
    </message>
    <message id="noVideo">
        <source>No video</source>
        <translation>Video yok</translation>
    </message>
    <message id="onboardingShortcuts">
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Shift+S save as, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle, F8/Shift+F8 next/previous problem, F7 check spelling.</source>
        <translation>Kısayollar: Boşluk oynat/duraklat, Ctrl+O video aç, Ctrl+S ASS kaydet, Ctrl+Shift+S farklı kaydet, Ctrl+Z/Y geri al/yinele, Delete sil, Ctrl+A tümünü seç, Ctrl+N yeni altyazı, F8/Shift+F8 sonraki/önceki sorun, F7 yazımı denetle.</translation>
    </message>
    <message id="onboardingStart">
        <source>Get started</source>
        <translation>Başlayın</translation>
    </message>
    <message id="onboardingStep1">
        <source>1. Pick a video; the preview appears at the top.</source>
        <translation>1. Bir video seçin; önizleme üstte görünür.</translation>
    </message>
    <message id="onboardingStep2">
        <source>2. Add subtitles with +, then drag them on the timeline (in 100 ms steps). Select several to nudge them 100 ms forward or back.</source>
        <translation>2. + ile altyazı ekleyin, ardından zaman çizelgesinde sürükleyin (100 ms’lik adımlarla). Birkaçını seçip 100 ms ileri veya geri kaydırabilirsiniz.</translation>
    </message>
    <message id="onboardingStep3">
        <source>3. In the Style panel, adjust color, outline, shadow, font, alignment and transition. Select a single word in a line to give just that word its own color or shadow.</source>
        <translation>3. Stil panelinde renk, kontur, gölge, yazı tipi, hizalama ve geçişi ayarlayın. Bir satırdaki tek bir kelimeye kendi rengini veya gölgesini vermek için o kelimeyi seçin.</translation>
    </message>
    <message id="onboardingStep4">
        <source>4. Burn into video: permanently renders the subtitles into the video. The app uses its own built-in FFmpeg engine.</source>
        <translation>4. Videoya göm: altyazıları videonun görüntüsüne kalıcı olarak işler. Uygulama kendi yerleşik FFmpeg motorunu kullanır.</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kolvane</source>
        <translation>Kolvane’e hoş geldiniz</translation>
    </message>
    <message id="opacityPercent">
        <source>%1% opaque</source>
        <translation>%%1 opak</translation>
    </message>
    <message id="outline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="outlineColor">
        <source>Outline color</source>
        <translation>Kontur rengi</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="pickColor">
        <source>Pick a color</source>
        <translation>Renk seçin</translation>
    </message>
    <message id="pickFont">
        <source>Pick a font</source>
        <translation>Yazı tipi seçin</translation>
    </message>
    <message id="pickVideoTooltip">
        <source>Choose video (Ctrl+O)</source>
        <translation>Video seç (Ctrl+O)</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="presetFast">
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message id="presetFastHint">
        <source>Quickest render, slightly larger file</source>
        <translation>En hızlı işleme, biraz daha büyük dosya</translation>
    </message>
    <message id="presetQuality">
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message id="presetQualityHint">
        <source>Best picture, slower render</source>
        <translation>En iyi görüntü, daha yavaş işleme</translation>
    </message>
    <message id="presetStandard">
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message id="presetStandardHint">
        <source>Balanced speed and quality</source>
        <translation>Dengeli hız ve kalite</translation>
    </message>
    <message id="previewMayDiffer">
        <source>Preview may differ from export</source>
        <translation>Önizleme dışa aktarımdan farklı olabilir</translation>
    </message>
    <message id="redone">
        <source>Redone</source>
        <translation>Yinelendi</translation>
    </message>
    <message id="redoTooltip">
        <source>Redo (Ctrl+Y)</source>
        <translation>Yinele (Ctrl+Y)</translation>
    </message>
    <message id="repairedTransitions" numerus="yes">
        <source>Repaired %n old transition lines</source>
        <translation>
            <numerusform>%n eski geçiş satırı onarıldı</numerusform>
        </translation>
    </message>
    <message id="rotation">
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="saveAssDialogTitle">
        <source>Save ASS file</source>
        <translation>ASS dosyasını kaydet</translation>
    </message>
    <message id="saveVideoDialogTitle">
        <source>Save video</source>
        <translation>Videoyu kaydet</translation>
    </message>
    <message id="scaleHorizontal">
        <source>Horizontal scale</source>
        <translation>Yatay ölçek</translation>
    </message>
    <message id="scaleVertical">
        <source>Vertical scale</source>
        <translation>Dikey ölçek</translation>
    </message>
    <message id="scriptArabic">
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message id="scriptChinese">
        <source>Simplified Chinese</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message id="scriptCyrillic">
        <source>Cyrillic</source>
        <translation>Kiril</translation>
    </message>
    <message id="scriptGreek">
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message id="scriptJapanese">
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message id="scriptTurkish">
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message id="searchFonts">
        <source>Search fonts</source>
        <translation>Yazı tipi ara</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="selectedCount">
        <source>%1 selected</source>
        <translation>Seçili: %1</translation>
    </message>
    <message id="selectedState">
        <source>selected</source>
        <translation>seçili</translation>
    </message>
    <message id="selectSubtitleToEdit">
        <source>Select a subtitle to edit</source>
        <translation>Düzenlemek için bir altyazı seçin</translation>
    </message>
    <message id="selectVideoFirst">
        <source>Choose a video first</source>
        <translation>Önce bir video seçin</translation>
    </message>
    <message id="setEdgeTooShort">
        <source>Not changed: the subtitle would be shorter than 200 ms or end before it starts</source>
        <translation>Değiştirilmedi: altyazı 200 ms’den kısa olur veya başlamadan önce biter</translation>
    </message>
    <message id="setEndToPlayhead">
        <source>Set end to playhead</source>
        <translation>Bitişi oynatma imlecine ayarla</translation>
    </message>
    <message id="setStartToPlayhead">
        <source>Set start to playhead</source>
        <translation>Başlangıcı oynatma imlecine ayarla</translation>
    </message>
    <message id="shadowColor">
        <source>Shadow color</source>
        <translation>Gölge rengi</translation>
    </message>
    <message id="shiftBack100">
        <source>Back 100 ms</source>
        <translation>100 ms geri</translation>
    </message>
    <message id="shiftForward100">
        <source>Forward 100 ms</source>
        <translation>100 ms ileri</translation>
    </message>
    <message id="showTags">
        <source>Show tags</source>
        <translation>Etiketleri göster</translation>
    </message>
    <message id="splitAtPlayhead">
        <source>Split at playhead</source>
        <translation>Oynatma imlecinden böl</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message id="startExport">
        <source>Render</source>
        <translation>İşle</translation>
    </message>
    <message id="strokeReplacedByBox">
        <source>The background box replaces the outline: set its color and padding under Background.</source>
        <translation>Arka plan kutusu konturun yerini alır: rengini ve iç boşluğunu Arka plan bölümünden ayarlayın.</translation>
    </message>
    <message id="style">
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message id="styleEditor">
        <source>Style Editor</source>
        <translation>Stil Düzenleyici</translation>
    </message>
    <message id="styleNameComma">
        <source>A style name cannot contain a comma</source>
        <translation>Stil adı virgül içeremez</translation>
    </message>
    <message id="styleNameHint">
        <source>Style name</source>
        <translation>Stil adı</translation>
    </message>
    <message id="stylePresetBoldRed">
        <source>Bold red</source>
        <translation>Kalın kırmızı</translation>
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
        <translation>Çizgi roman</translation>
    </message>
    <message id="stylePresetDarkBox">
        <source>Dark box</source>
        <translation>Koyu kutu</translation>
    </message>
    <message id="stylePresetLightBox">
        <source>Light box</source>
        <translation>Açık kutu</translation>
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
        <translation>Hazır ayarlar</translation>
    </message>
    <message id="stylePresetSoftShadow">
        <source>Soft shadow</source>
        <translation>Yumuşak gölge</translation>
    </message>
    <message id="stylePresetYellow">
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message id="styleTabBackground">
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message id="styleTabStroke">
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message id="styleTabText">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="subtitlePreviewActive">
        <source>Subtitle preview on</source>
        <translation>Altyazı önizlemesi açık</translation>
    </message>
    <message id="subtitlesDeleted" numerus="yes">
        <source>%n subtitles deleted</source>
        <translation>
            <numerusform>%n altyazı silindi</numerusform>
        </translation>
    </message>
    <message id="subtitlesHeader">
        <source>Subtitles (%1)</source>
        <translation>Altyazılar (%1)</translation>
    </message>
    <message id="subtitleTextHint">
        <source>Subtitle text (ASS tags supported)</source>
        <translation>Altyazı metni (ASS etiketleri desteklenir)</translation>
    </message>
    <message id="subtitledFileTag">
        <source>subtitled</source>
        <translation>altyazılı</translation>
    </message>
    <message id="systemFontsScanning">
        <source>Looking for installed fonts…</source>
        <translation>Yüklü yazı tipleri aranıyor…</translation>
    </message>
    <message id="tabList">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="tabPreview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="tabTimeline">
        <source>Timeline</source>
        <translation>Zaman çizelgesi</translation>
    </message>
    <message id="textColor">
        <source>Text color</source>
        <translation>Metin rengi</translation>
    </message>
    <message id="timeUnreadable">
        <source>Enter times as H:MM:SS.cc, for example 0:01:02.50</source>
        <translation>Zamanı H:MM:SS.cc biçiminde girin, örneğin 0:01:02.50</translation>
    </message>
    <message id="timelineBlockHint">
        <source>Tap to select, press and hold to move</source>
        <translation>Seçmek için dokunun, taşımak için basılı tutun</translation>
    </message>
    <message id="timelineFit">
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message id="timelineOverview">
        <source>Project overview</source>
        <translation>Proje genel görünümü</translation>
    </message>
    <message id="timelinePosition">
        <source>Playhead position</source>
        <translation>Oynatma imleci konumu</translation>
    </message>
    <message id="toolBold">
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message id="toolColor">
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message id="toolFont">
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message id="toolShadow">
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message id="transition">
        <source>Transition</source>
        <translation>Geçiş</translation>
    </message>
    <message id="transitionBlur">
        <source>Blur</source>
        <translation>Bulanıklık</translation>
    </message>
    <message id="transitionEntrance">
        <source>Entrance</source>
        <translation>Giriş</translation>
    </message>
    <message id="transitionEntranceDuration">
        <source>Entrance duration (ms)</source>
        <translation>Giriş süresi (ms)</translation>
    </message>
    <message id="transitionExit">
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message id="transitionExitDuration">
        <source>Exit duration (ms)</source>
        <translation>Çıkış süresi (ms)</translation>
    </message>
    <message id="transitionExitForcedFade">
        <source>A line can only slide once, so the exit is set to Fade.</source>
        <translation>Bir satır yalnızca bir kez kayabilir, bu yüzden çıkış Solma olarak ayarlandı.</translation>
    </message>
    <message id="transitionFade">
        <source>Fade</source>
        <translation>Solma</translation>
    </message>
    <message id="transitionFlip">
        <source>Flip</source>
        <translation>Çevirme</translation>
    </message>
    <message id="transitionMixed">
        <source>Mixed</source>
        <translation>Karışık</translation>
    </message>
    <message id="transitionNone">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="transitionPop">
        <source>Pop</source>
        <translation>Zıplama</translation>
    </message>
    <message id="transitionSlideDisabled">
        <source>This line sets its own position (\pos or \move), so it cannot slide.</source>
        <translation>Bu satır kendi konumunu belirliyor (\pos veya \move), bu yüzden kayamaz.</translation>
    </message>
    <message id="transitionSlideDown">
        <source>Slide down</source>
        <translation>Aşağı kayma</translation>
    </message>
    <message id="transitionSlideLeft">
        <source>Slide left</source>
        <translation>Sola kayma</translation>
    </message>
    <message id="transitionSlideRight">
        <source>Slide right</source>
        <translation>Sağa kayma</translation>
    </message>
    <message id="transitionSlideUp">
        <source>Slide up</source>
        <translation>Yukarı kayma</translation>
    </message>
    <message id="transitionSpin">
        <source>Spin</source>
        <translation>Dönme</translation>
    </message>
    <message id="transitionTracking">
        <source>Tracking</source>
        <translation>Harf yayılması</translation>
    </message>
    <message id="transitionTypewriter">
        <source>Typewriter</source>
        <translation>Daktilo</translation>
    </message>
    <message id="transitionWipe">
        <source>Wipe</source>
        <translation>Silme</translation>
    </message>
    <message id="transitionZoom">
        <source>Zoom</source>
        <translation>Yakınlaşma</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="undone">
        <source>Undone</source>
        <translation>Geri alındı</translation>
    </message>
    <message id="undoTooltip">
        <source>Undo (Ctrl+Z)</source>
        <translation>Geri al (Ctrl+Z)</translation>
    </message>
    <message id="unsupportedFiles">
        <source>Unsupported file: %1</source>
        <translation>Desteklenmeyen dosya: %1</translation>
    </message>
    <message id="videoCreated">
        <source>Video created: %1</source>
        <translation>Video oluşturuldu: %1</translation>
    </message>
    <message id="videoNotSaved">
        <source>Video not saved (cancelled)</source>
        <translation>Video kaydedilmedi (iptal edildi)</translation>
    </message>
    <message id="videoOpenFailed">
        <source>Couldn't open video: %1</source>
        <translation>Video açılamadı: %1</translation>
    </message>
    <message id="zoomIn">
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message id="zoomOut">
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message id="tabStyle">
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message id="styleTabShadow">
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message id="toolOutline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="exportErrorOk">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="moreOptions">
        <source>More options</source>
        <translation>Diğer seçenekler</translation>
    </message>
    <message id="commentLine">
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message id="about">
        <source>About Kolvane</source>
        <translation>Kolvane hakkında</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Lisanslar</translation>
    </message>
    <message id="timelineWaveform">
        <source>Waveform</source>
        <translation>Dalga formu</translation>
    </message>
    <message id="timelineWaveformTooltip">
        <source>Show the audio under the lines. Alt+wheel: taller or lower. Shift while dragging an edge: snap to the sound.</source>
        <translation>Sesi satırların altında gösterir. Alt+tekerlek: daha yüksek veya alçak. Kenar sürüklerken Shift: sese yapıştır.</translation>
    </message>
    <message id="waveformAudioStream">
        <source>Audio stream %1</source>
        <translation>Ses akışı %1</translation>
    </message>
    <message id="waveformNoAudio">
        <source>This video has no audio: no waveform to show.</source>
        <translation>Bu videoda ses yok: gösterilecek dalga formu yok.</translation>
    </message>
    <message id="lineDuration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="onboardingPlaybackKeys">
        <source>Playback: ←/→ one frame back or forward while paused (Shift: one second), J play backwards, K pause, L play forwards (press L again for up to 4x speed).</source>
        <translation>Oynatma: duraklatılmışken ←/→ bir kare geri veya ileri (Shift: bir saniye), J geriye oynat, K duraklat, L ileri oynat (4x hıza kadar hızlandırmak için L'ye yeniden basın).</translation>
    </message>
    <message id="fileSaved">
        <source>Saved: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message id="fileSaveFailed">
        <source>Couldn't save %1</source>
        <translation>%1 kaydedilemedi</translation>
    </message>
    <message id="recentFileMissing">
        <source>%1 is no longer there</source>
        <translation>%1 artık yok</translation>
    </message>
    <message id="openRecent">
        <source>Open recent</source>
        <translation>Son kullanılanı aç</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Oynatmayı takip et</translation>
    </message>
    <message id="hexColour">
        <source>Hex</source>
        <translation>Onaltılık</translation>
    </message>
    <message id="qualityNothingToFix">
        <source>Nothing to fix</source>
        <translation>Düzeltilecek bir şey yok</translation>
    </message>
    <message id="qualityLinesFixed">
        <source>Lines fixed: %1</source>
        <translation>Düzeltilen satır: %1</translation>
    </message>
    <message id="preferencesMenu">
        <source>Preferences…</source>
        <translation>Tercihler…</translation>
    </message>
    <message id="preferences">
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message id="qualityRules">
        <source>Quality rules</source>
        <translation>Kalite kuralları</translation>
    </message>
    <message id="qualityPreset">
        <source>Preset</source>
        <translation>Ön ayar</translation>
    </message>
    <message id="presetStreaming">
        <source>Streaming</source>
        <translation>Yayın</translation>
    </message>
    <message id="presetRelaxed">
        <source>Relaxed</source>
        <translation>Esnek</translation>
    </message>
    <message id="presetCustom">
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message id="ruleMaxCps">
        <source>Characters per second, at most</source>
        <translation>Saniyedeki karakter, en çok</translation>
    </message>
    <message id="ruleMaxCharsPerLine">
        <source>Characters per line, at most</source>
        <translation>Satırdaki karakter, en çok</translation>
    </message>
    <message id="ruleMaxLines">
        <source>Lines per subtitle, at most</source>
        <translation>Altyazıdaki satır, en çok</translation>
    </message>
    <message id="ruleMinDuration">
        <source>Shortest duration (ms)</source>
        <translation>En kısa süre (ms)</translation>
    </message>
    <message id="ruleMaxDuration">
        <source>Longest duration (ms)</source>
        <translation>En uzun süre (ms)</translation>
    </message>
    <message id="ruleMinGap">
        <source>Gap between lines, at least (ms)</source>
        <translation>Satırlar arası boşluk, en az (ms)</translation>
    </message>
    <message id="ruleCloseGapBelow">
        <source>Close gaps shorter than (ms)</source>
        <translation>Şundan kısa boşlukları kapat (ms)</translation>
    </message>
    <message id="problemOverlap">
        <source>Overlaps by %1 ms</source>
        <translation>%1 ms çakışıyor</translation>
    </message>
    <message id="problemCps">
        <source>%1 CPS</source>
        <translation>%1 KS</translation>
    </message>
    <message id="problemMinDuration">
        <source>Too short: %1 ms</source>
        <translation>Çok kısa: %1 ms</translation>
    </message>
    <message id="problemMaxDuration">
        <source>Too long: %1 ms</source>
        <translation>Çok uzun: %1 ms</translation>
    </message>
    <message id="problemCharsPerLine">
        <source>Line length: %1</source>
        <translation>Satır uzunluğu: %1</translation>
    </message>
    <message id="problemLines">
        <source>Lines: %1</source>
        <translation>Satır: %1</translation>
    </message>
    <message id="problemGap">
        <source>Gap: %1 ms</source>
        <translation>Boşluk: %1 ms</translation>
    </message>
    <message id="problemsButton">
        <source>Problems: %1</source>
        <translation>Sorunlar: %1</translation>
    </message>
    <message id="onlyProblemLines">
        <source>Only lines with problems</source>
        <translation>Yalnızca sorunlu satırlar</translation>
    </message>
    <message id="fixReadingSpeed">
        <source>Extend to reading speed</source>
        <translation>Okuma hızına göre uzat</translation>
    </message>
    <message id="fixMinGap">
        <source>Enforce minimum gap</source>
        <translation>En az boşluğu uygula</translation>
    </message>
    <message id="fixCloseGaps">
        <source>Close small gaps</source>
        <translation>Küçük boşlukları kapat</translation>
    </message>
    <message id="nextProblem">
        <source>Next problem</source>
        <translation>Sonraki sorun</translation>
    </message>
    <message id="previousProblem">
        <source>Previous problem</source>
        <translation>Önceki sorun</translation>
    </message>
    <message id="checkSpelling">
        <source>Check spelling</source>
        <translation>Yazımı denetle</translation>
    </message>
    <message id="spellingLanguage">
        <source>Spelling language</source>
        <translation>Yazım denetimi dili</translation>
    </message>
    <message id="spellingNotInDictionary">
        <source>Not in dictionary:</source>
        <translation>Sözlükte yok:</translation>
    </message>
    <message id="spellingChangeTo">
        <source>Change to:</source>
        <translation>Şununla değiştir:</translation>
    </message>
    <message id="spellingSuggestions">
        <source>Suggestions</source>
        <translation>Öneriler</translation>
    </message>
    <message id="spellingChange">
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message id="spellingChangeAll">
        <source>Change all</source>
        <translation>Tümünü değiştir</translation>
    </message>
    <message id="spellingIgnore">
        <source>Ignore</source>
        <translation>Yok say</translation>
    </message>
    <message id="spellingIgnoreAll">
        <source>Ignore all</source>
        <translation>Tümünü yok say</translation>
    </message>
    <message id="spellingAddToDictionary">
        <source>Add to dictionary</source>
        <translation>Sözlüğe ekle</translation>
    </message>
    <message id="spellingIgnoreInDocument">
        <source>Ignore in this document</source>
        <translation>Bu belgede yok say</translation>
    </message>
    <message id="spellingNoSuggestions">
        <source>No suggestions</source>
        <translation>Öneri yok</translation>
    </message>
    <message id="spellingDone">
        <source>No more misspelt words</source>
        <translation>Başka yazım hatası yok</translation>
    </message>
    <message id="spellingNoDictionary">
        <source>No spelling dictionary for %1: spelling is not checked</source>
        <translation>%1 için yazım sözlüğü yok: yazım denetlenmiyor</translation>
    </message>
    <message id="spellingImportDictionary">
        <source>Import dictionary…</source>
        <translation>Sözlük içe aktar…</translation>
    </message>
    <message id="spellingImportFailed">
        <source>Couldn't import the dictionary: a .dic file needs its .aff file beside it</source>
        <translation>Sözlük içe aktarılamadı: .dic dosyasının yanında .aff dosyası olmalı</translation>
    </message>
    <message id="spellingUse">
        <source>Use</source>
        <translation>Kullan</translation>
    </message>
    <message id="spellingNoDictionaries">
        <source>No spelling dictionaries found. Install a hunspell dictionary package or import one.</source>
        <translation>Yazım sözlüğü bulunamadı. Bir hunspell sözlük paketi kurun veya bir sözlük içe aktarın.</translation>
    </message>
    <message id="spellingDictionaryFiles">
        <source>Hunspell dictionaries</source>
        <translation>Hunspell sözlükleri</translation>
    </message>
    <message id="videoTrackNotRead">
        <source>The subtitle track of %1 could not be read</source>
        <translation>%1 içindeki altyazı parçası okunamadı</translation>
    </message>
    <message id="trackChooserTitle">
        <source>Subtitle tracks</source>
        <translation>Altyazı parçaları</translation>
    </message>
    <message id="trackChooserHint">
        <source>%1 holds subtitle tracks. Choose one to edit.</source>
        <translation>%1 altyazı parçaları içeriyor. Düzenlemek için birini seçin.</translation>
    </message>
    <message id="trackNotEditable">
        <source>picture subtitles, not editable</source>
        <translation>görüntü altyazısı, düzenlenemez</translation>
    </message>
    <message id="trackDefault">
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message id="trackUnknownLanguage">
        <source>unknown language</source>
        <translation>bilinmeyen dil</translation>
    </message>
    <message id="importAttachedFonts">
        <source>Import the attached fonts (%1)</source>
        <translation>Ekli yazı tiplerini içe aktar (%1)</translation>
    </message>
    <message id="openTrack">
        <source>Open track</source>
        <translation>Parçayı aç</translation>
    </message>
    <message id="exportSubtitles">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="exportBurnIn">
        <source>Burned into the picture (re-encoded)</source>
        <translation>Görüntüye gömülü (yeniden kodlanır)</translation>
    </message>
    <message id="exportAsTrack">
        <source>Subtitles as a track (no re-encoding)</source>
        <translation>Ayrı parça olarak altyazı (yeniden kodlama yok)</translation>
    </message>
    <message id="exportTrackTextOnly">
        <source>MP4 and MOV keep only the text: the styling is lost. Choose MKV to keep it.</source>
        <translation>MP4 ve MOV yalnızca metni korur: biçimlendirme kaybolur. Korumak için MKV seçin.</translation>
    </message>
    <message id="findDialogTitle">
        <source>Find and replace</source>
        <translation>Bul ve değiştir</translation>
    </message>
    <message id="findField">
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message id="replaceField">
        <source>Replace with</source>
        <translation>Şununla değiştir</translation>
    </message>
    <message id="findMatchCase">
        <source>Match case</source>
        <translation>Büyük/küçük harf duyarlı</translation>
    </message>
    <message id="findWholeWords">
        <source>Whole words</source>
        <translation>Tam sözcükler</translation>
    </message>
    <message id="findRegex">
        <source>Regular expression</source>
        <translation>Düzenli ifade</translation>
    </message>
    <message id="findIncludeTags">
        <source>Include tags</source>
        <translation>Etiketleri dahil et</translation>
    </message>
    <message id="findPrevious">
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message id="findNext">
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message id="findReplace">
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message id="findReplaceAll">
        <source>Replace all</source>
        <translation>Tümünü değiştir</translation>
    </message>
    <message id="findNoMatches">
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message id="findBadPattern">
        <source>Invalid regular expression: %1</source>
        <translation>Geçersiz düzenli ifade: %1</translation>
    </message>
    <message id="findCurrentMatch">
        <source>Match %1</source>
        <translation>Eşleşme %1</translation>
    </message>
    <message id="findMatchCount" numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n eşleşme</numerusform>
        </translation>
    </message>
    <message id="findReplacedCount" numerus="yes">
        <source>Replaced %n matches</source>
        <translation>
            <numerusform>%n eşleşme değiştirildi</numerusform>
        </translation>
    </message>
    <message id="splitNeedsPlayheadInside">
        <source>Not split: the playhead must be inside the selected line, at least 200 ms from its start and end</source>
        <translation>Bölünmedi: oynatma konumu seçili satırın içinde, başlangıcından ve bitişinden en az 200 ms uzakta olmalı</translation>
    </message>
    <message id="onboardingTimingShortcuts">
        <source>Timing: [ and ] set the selected line's start and end to the playhead, P plays the line, Alt+Up/Down go to the previous/next line, Ctrl+Shift+N adds a line at the playhead, / splits the line at the playhead (its words are divided where the playhead falls). Find: Ctrl+F find, Ctrl+H replace, F3/Shift+F3 next/previous match.</source>
        <translation>Zamanlama: [ ve ] seçili satırın başlangıcını ve bitişini oynatma konumuna getirir, P satırı oynatır, Alt+Yukarı/Aşağı önceki/sonraki satıra gider, Ctrl+Shift+N oynatma konumuna bir satır ekler, / satırı oynatma konumundan böler (sözcükler oynatma konumunun denk geldiği yerden ayrılır). Bul: Ctrl+F bul, Ctrl+H değiştir, F3/Shift+F3 sonraki/önceki eşleşme.</translation>
    </message>
    <message id="exportSrt">
        <source>Export SRT…</source>
        <translation>SRT olarak dışa aktar…</translation>
    </message>
    <message id="exportVtt">
        <source>Export WebVTT…</source>
        <translation>WebVTT olarak dışa aktar…</translation>
    </message>
    <message id="saveSrtDialogTitle">
        <source>Save SRT file</source>
        <translation>SRT dosyasını kaydet</translation>
    </message>
    <message id="saveVttDialogTitle">
        <source>Save WebVTT file</source>
        <translation>WebVTT dosyasını kaydet</translation>
    </message>
    <message id="subtitlesExported">
        <source>Subtitles exported: %1</source>
        <translation>Altyazılar dışa aktarıldı: %1</translation>
    </message>
    <message id="subtitlesExportFailed">
        <source>Couldn't export subtitles: %1</source>
        <translation>Altyazılar dışa aktarılamadı: %1</translation>
    </message>
    <message id="readAsEncoding">
        <source>Read as %1</source>
        <translation>%1 olarak okundu</translation>
    </message>
    <message id="reopenWithEncoding">
        <source>Reopen with encoding…</source>
        <translation>Başka bir kodlamayla yeniden aç…</translation>
    </message>
    <message id="reopenEncodingTitle">
        <source>Reopen with encoding</source>
        <translation>Başka bir kodlamayla yeniden aç</translation>
    </message>
    <message id="searchEncodings">
        <source>Search encodings</source>
        <translation>Kodlama ara</translation>
    </message>
    <message id="currentEncoding">
        <source>%1 (current)</source>
        <translation>%1 (geçerli)</translation>
    </message>
    <message id="encodingPreview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="reopen">
        <source>Reopen</source>
        <translation>Yeniden aç</translation>
    </message>
    <message id="reopenFailed">
        <source>Couldn't reopen %1</source>
        <translation>%1 yeniden açılamadı</translation>
    </message>
</context>
</TS>
