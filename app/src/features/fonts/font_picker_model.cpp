/*
 * Flattens the fonts controller's registry into list rows: per section a title, its families, and
 * a scanning row when asked. FontPickerSections::of filters by the query, and rebuild lays out the
 * rows under a model reset whenever the query or fonts state changes. Samples come from one
 * FontSampleLoader per family, made on the first data request and kept across rebuilds; a loader's
 * callback leads to dataChanged for that family, and the sample source's signals reload the
 * loaders.
 */
#include "features/fonts/font_picker_model.h"

#include "core/fonts/fonts_controller.h"
#include "features/fonts/font_sample_source.h"

namespace kolvane {

FontPickerModel::FontPickerModel(FontsController &fonts,
                                 FontSampleSource &samples,
                                 Timers &timers,
                                 QString currentFamily,
                                 QObject *parent)
    : QAbstractListModel(parent)
    , m_fonts(fonts)
    , m_samples(samples)
    , m_timers(timers)
    , m_current(std::move(currentFamily))
{
    connect(&fonts, &FontsController::changed, this, &FontPickerModel::rebuild);
    // A replaced cache reloads every loader, pictures included; a ready engine only fills in
    // loaders still without a picture.
    connect(&samples, &FontSampleSource::cacheReplaced, this, [this] { reloadAll(false); });
    connect(&samples, &FontSampleSource::engineStatusChanged, this, [this] {
        if (m_samples.engineStatus() == EngineStatus::ready)
            reloadAll(true);
    });
    rebuild();
}

FontPickerModel::~FontPickerModel() = default;

void FontPickerModel::setQuery(const QString &query)
{
    // Skipping an unchanged query avoids a reset, which would drop the view's current row.
    if (query == m_query)
        return;
    m_query = query;
    rebuild();
}

void FontPickerModel::rebuild()
{
    beginResetModel();
    m_sections = FontPickerSections::of(m_fonts.state().registry, m_query);
    m_rows.clear();
    // Example: an imported section with two families and a scanning row flattens to four rows:
    // title, family, family, scanning.
    for (const FontPickerSections::Section &section : m_sections.sections) {
        m_rows.append({Kind::section, section.id});
        for (const FontFamilyInfo &family : section.families)
            m_rows.append({Kind::family, section.id, family});
        if (section.scanningRow)
            m_rows.append({Kind::scanning, section.id});
    }
    endResetModel();
}

int FontPickerModel::rowOf(const QString &key) const
{
    // Linear search over the KeyRole values, such as "font-row-" plus a family name; -1 when no
    // row has the key.
    for (int row = 0; row < m_rows.size(); ++row) {
        if (data(index(row), KeyRole).toString() == key)
            return row;
    }
    return -1;
}

int FontPickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

Qt::ItemFlags FontPickerModel::flags(const QModelIndex &index) const
{
    // Only family rows can be selected; titles, the scanning row and invalid indexes are just
    // enabled.
    if (!index.isValid() || m_rows[index.row()].kind != Kind::family)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

FontSampleLoader &FontPickerModel::loaderFor(const QString &family) const
{
    // operator[] inserts an empty pointer for a new family, which the check fills; loaders outlive
    // rebuilds, so a family that reappears keeps its sample.
    std::shared_ptr<FontSampleLoader> &loader = m_loaders[family];
    if (!loader) {
        // data() is const, but the callback must call the non-const sampleShown, hence the cast.
        auto *self = const_cast<FontPickerModel *>(this);
        loader = std::make_shared<FontSampleLoader>(m_timers,
                                                    [self, family] { self->sampleShown(family); });
        loader->setEngineFailed(m_samples.engineStatus() == EngineStatus::failed);
        loader->setSource(family, m_samples.cache());
    }
    return *loader;
}

void FontPickerModel::sampleShown(const QString &family)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].kind == Kind::family && m_rows[row].family.name == family)
            emit dataChanged(index(row), index(row), {SampleRole, SampleRectRole});
    }
}

void FontPickerModel::reloadAll(bool onlyWithoutImage)
{
    const bool failed = m_samples.engineStatus() == EngineStatus::failed;
    for (const std::shared_ptr<FontSampleLoader> &loader : std::as_const(m_loaders)) {
        loader->setEngineFailed(failed);
        if (onlyWithoutImage && loader->image())
            continue;
        // With onlyWithoutImage false and a picture present, the loader is pointed at the new
        // cache and views are told at once; unlike the loaders below, it is not reloaded.
        if (loader->image() && !onlyWithoutImage) {
            // New fonts: the old picture may be wrong; show the name as text
            // until the new one arrives.
            const QString family = loader->family();
            loader->setSource(QString(), nullptr);
            loader->setSource(family, m_samples.cache());
            sampleShown(family);
            continue;
        }
        loader->setSource(loader->family(), m_samples.cache());
        loader->reload();
    }
}

QVariant FontPickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    const QString section = FontPickerSections::idName(row.section);
    switch (role) {
    case KindRole:
        return int(row.kind);
    case SectionRole:
        return section;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.kind == Kind::family ? row.family.name : QVariant();
    case KeyRole:
        switch (row.kind) {
        case Kind::section:
            return QStringLiteral("font-section-") + section;
        case Kind::scanning:
            return QStringLiteral("font-system-scanning");
        case Kind::family:
            return QStringLiteral("font-row-") + row.family.name;
        }
        return {};
    default:
        break;
    }
    if (row.kind != Kind::family)
        return {};
    switch (role) {
    case CurrentRole:
        return isCurrentFamily(row.family.name, m_current);
    case DeletableRole:
        return row.section == FontPickerSections::Id::imported;
    case ScriptsRole: {
        QStringList codes;
        for (const FontScript script : row.family.scripts())
            codes.append(scriptCode(script));
        return codes;
    }
    case SampleRole:
    case SampleRectRole: {
        // The first request for a sample creates the loader, which is how loading starts lazily;
        // until it holds an image both sample roles return nothing.
        const std::optional<FontSampleImage> &image = loaderFor(row.family.name).image();
        if (!image)
            return {};
        if (role == SampleRectRole)
            return QRect(image->x, image->y, image->width, image->height);
        // Wraps the shared bytes; the copy in the loader keeps them alive.
        QImage wrapped(reinterpret_cast<const uchar *>(image->pixels.constData()),
                       image->width,
                       image->height,
                       image->width * 4,
                       QImage::Format_RGBA8888_Premultiplied);
        // Four bytes per RGBA pixel, so a 300 × 40 sample has 1200-byte lines and 48000 bytes;
        // copy() gives the returned image its own pixels.
        return wrapped.copy();
    }
    default:
        return {};
    }
}

} // namespace kolvane
