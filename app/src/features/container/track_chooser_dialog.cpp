/*
 * Shows a modal list of a container's tracks and reports the user's pick. Each row carries its
 * track number in Qt::UserRole; non-editable tracks are greyed out and cannot be selected, and the
 * Open button follows whether the current row is editable. choice() reads the current row and the
 * optional font checkbox, and QtTrackChooser::choose runs the dialog, reads that choice only on
 * acceptance, and then deletes the dialog.
 */
#include "features/container/track_chooser_dialog.h"

#include "common/widgets/dialog_title.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/current_localizations.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

constexpr int kContentWidth = 440;

QString codecLabel(const QString &codec)
{
    // An unknown codec shows upper-cased, so eia_608 shows as EIA_608; subrip and text both show
    // as SRT.
    static const QHash<QString, QString> names{
        {QStringLiteral("ass"), QStringLiteral("ASS")},
        {QStringLiteral("ssa"), QStringLiteral("SSA")},
        {QStringLiteral("subrip"), QStringLiteral("SRT")},
        {QStringLiteral("text"), QStringLiteral("SRT")},
        {QStringLiteral("webvtt"), QStringLiteral("WebVTT")},
        {QStringLiteral("mov_text"), QStringLiteral("MP4 Text")},
        {QStringLiteral("hdmv_pgs_subtitle"), QStringLiteral("PGS")},
        {QStringLiteral("dvd_subtitle"), QStringLiteral("VobSub")},
        {QStringLiteral("dvb_subtitle"), QStringLiteral("DVB")},
    };
    return names.value(codec, codec.toUpper());
}

QString languageLabel(const QString &code, const AppLocalizations &l10n)
{
    // An empty code shows the localized unknown-language text rather than an empty name.
    return code.isEmpty() ? l10n.text("trackUnknownLanguage")
                          : languageName(code, l10n.localeName());
}

} // namespace

QString TrackChooserDialog::trackLabel(const ContainerTrack &track, const AppLocalizations &l10n)
{
    QStringList parts{languageLabel(track.language, l10n)};
    if (!track.title.isEmpty())
        parts.append(track.title);
    parts.append(codecLabel(track.codec));
    if (track.isDefault)
        parts.append(l10n.text("trackDefault"));
    // The zero-based track number shows one-based: track 0 titled Signs in ASS and marked default
    // gives "1.  <language> · Signs · ASS · <default>".
    QString label
        = QStringLiteral("%1.  ").arg(track.number + 1) + parts.join(QStringLiteral(" · "));
    if (!track.editable)
        label += QStringLiteral(" (") + l10n.text("trackNotEditable") + QLatin1Char(')');
    return label;
}

TrackChooserDialog::TrackChooserDialog(const QString &videoPath,
                                       const ContainerContents &contents,
                                       const AppLocalizations &l10n,
                                       QWidget *parent)
    : QDialog(parent)
    , m_tracks(new QListWidget)
{
    setObjectName(QStringLiteral("track-chooser-dialog"));
    setWindowTitle(l10n.text("trackChooserTitle"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    column->addWidget(dialogTitle(l10n.text("trackChooserTitle")));

    auto *hint = new QLabel(l10n.text("trackChooserHint", QFileInfo(videoPath).fileName()));
    hint->setWordWrap(true);
    hint->setFixedWidth(kContentWidth);
    column->addWidget(hint);

    m_tracks->setObjectName(QStringLiteral("track-chooser-list"));
    m_tracks->setAccessibleName(l10n.text("trackChooserTitle"));
    m_tracks->setMinimumWidth(kContentWidth);
    // preferred is a row index, and rows match contents.tracks one to one, which
    // contents.tracks[preferred] relies on. The first editable track is taken, then replaced by
    // the first editable default track: for PGS (not editable), SRT, ASS default it goes -1, 1, 2.
    int preferred = -1;
    for (const ContainerTrack &track : contents.tracks) {
        auto *item = new QListWidgetItem(trackLabel(track, l10n), m_tracks);
        item->setData(Qt::UserRole, track.number);
        if (!track.editable)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (preferred < 0 || (track.isDefault && !contents.tracks[preferred].isDefault))
            preferred = int(m_tracks->count() - 1);
    }
    if (preferred >= 0)
        m_tracks->setCurrentRow(preferred);
    // Clamped to 3..8 rows of two font heights each, plus 8: five tracks at a font height of 16
    // give 5 * 32 + 8 = 168 pixels; no tracks still give three rows.
    const int rows = std::min<int>(8, std::max<int>(3, int(contents.tracks.size())));
    m_tracks->setFixedHeight(rows * m_tracks->fontMetrics().height() * 2 + 8);
    column->addWidget(m_tracks);

    // The checkbox exists only when fonts are attached; choice() treats a null m_importFonts as
    // not importing.
    if (!contents.fonts.isEmpty()) {
        m_importFonts = new QCheckBox(
            l10n.text("importAttachedFonts", QString::number(contents.fonts.size())));
        m_importFonts->setObjectName(QStringLiteral("track-chooser-fonts"));
        m_importFonts->setAccessibleName(m_importFonts->text());
        m_importFonts->setChecked(true);
        column->addWidget(m_importFonts);
    }

    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel = buttons->addButton(l10n.text("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("track-chooser-cancel"));
    QPushButton *open = buttons->addButton(l10n.text("openTrack"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("track-chooser-open"));
    open->setProperty("filled", true);
    open->setDefault(true);
    // With no editable track nothing is preselected, so Open starts disabled.
    open->setEnabled(preferred >= 0);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_tracks, &QListWidget::currentRowChanged, open, [this, open] {
        open->setEnabled(choice().has_value());
    });
    // A double-click or Enter on an editable row accepts at once; on a disabled row it does
    // nothing.
    connect(m_tracks, &QListWidget::itemActivated, this, [this] {
        if (choice())
            accept();
    });
    m_tracks->setFocus();
}

std::optional<TrackChoice> TrackChooserDialog::choice() const
{
    const QListWidgetItem *item = m_tracks->currentItem();
    // A disabled row never counts as a choice, even when it is current.
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return std::nullopt;
    // The track's own number is returned, not the row index.
    return TrackChoice{item->data(Qt::UserRole).toInt(),
                       m_importFonts && m_importFonts->isChecked()};
}

std::optional<TrackChoice> QtTrackChooser::choose(const QString &videoPath,
                                                  const ContainerContents &contents)
{
    // The QPointer turns null if the dialog is deleted during exec's nested event loop, for
    // example along with its parent; the choice is then not read.
    QPointer<TrackChooserDialog> dialog
        = new TrackChooserDialog(videoPath, contents, m_l10n.state(), QApplication::activeWindow());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    const std::optional<TrackChoice> chosen = accepted ? dialog->choice() : std::nullopt;
    // The choice was copied out first, so the dialog can go now rather than waiting for its
    // parent.
    delete dialog;
    return chosen;
}

} // namespace kolvane
