#pragma once

#include "core/fonts/font_picker_sections.h"
#include "core/fonts/font_sample_cache.h"

#include <QAbstractListModel>
#include <QImage>

#include <memory>

namespace kolvane {

class FontsController;
class FontSampleSource;
class Timers;

// The picker's rows: section titles, the "still scanning" row and one row
// per family, filtered by the search text. Samples load lazily, when a row
// first asks for its image.
class FontPickerModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum class Kind { section, scanning, family };
    enum Role {
        KindRole = Qt::UserRole + 1,
        SectionRole,   // "imported", "system", "free"
        KeyRole,       // the control key: "font-row-" + family and the like
        CurrentRole,   // the family being edited
        DeletableRole, // an imported family
        ScriptsRole,   // QStringList: "TR", "JA", ...
        SampleRole,    // QImage of the rendered name, null until rendered
        SampleRectRole // QRect of the bitmap inside the 960 x 64 sample frame
    };

    FontPickerModel(FontsController &fonts,
                    FontSampleSource &samples,
                    Timers &timers,
                    QString currentFamily,
                    QObject *parent = nullptr);
    ~FontPickerModel() override;

    void setQuery(const QString &query);
    [[nodiscard]] bool noMatch() const { return m_sections.noMatch; }
    [[nodiscard]] int rowOf(const QString &key) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Row
    {
        Kind kind;
        FontPickerSections::Id section;
        FontFamilyInfo family{};
    };
    void rebuild();
    [[nodiscard]] FontSampleLoader &loaderFor(const QString &family) const;
    void sampleShown(const QString &family);
    void reloadAll(bool onlyWithoutImage);

    FontsController &m_fonts;
    FontSampleSource &m_samples;
    Timers &m_timers;
    QString m_current;
    QString m_query;
    FontPickerSections m_sections;
    QList<Row> m_rows;
    mutable QHash<QString, std::shared_ptr<FontSampleLoader>> m_loaders;
};

} // namespace kolvane
