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
        <source>Export ASS (Ctrl+S)</source>
        <translation>ASS olarak dışa aktar (Ctrl+S)</translation>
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
        <source>Shortcuts: Space play/pause, Ctrl+O open video, Ctrl+S save ASS, Ctrl+Z/Y undo/redo, Delete remove, Ctrl+A select all, Ctrl+N new subtitle.</source>
        <translation>Kısayollar: Boşluk oynat/duraklat, Ctrl+O video aç, Ctrl+S ASS kaydet, Ctrl+Z/Y geri al/yinele, Delete sil, Ctrl+A tümünü seç, Ctrl+N yeni altyazı.</translation>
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
        <translation>Harf aralığı</translation>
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
        <source>Licences</source>
        <translation>Lisanslar</translation>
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
