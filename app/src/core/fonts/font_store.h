#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kolvane {

class Box;
class BoxDatabase;

// A font the user imported: its copy in the user font folder and the family
// of its first face.
struct ImportedFont
{
    QString path;
    QString family;

    [[nodiscard]] QString toString() const;
    friend bool operator==(const ImportedFont &, const ImportedFont &) = default;
};

class FontStore
{
public:
    virtual ~FontStore() = default;
    [[nodiscard]] virtual QList<ImportedFont> load() = 0;
    virtual void save(const QList<ImportedFont> &fonts) = 0;
};

// Keeps the imported fonts in the "kolvane_fonts" box as a JSON array under
// "imported". Older versions kept only "|"-joined paths under "paths" (and
// the families apart, under "families"); those are migrated on first load.
class BoxFontStore final : public FontStore
{
public:
    using FamilyOf = std::function<std::optional<QString>(const QString &path)>;

    static inline const QString kBoxName = QStringLiteral("kolvane_fonts");
    static inline const QString kImportedKey = QStringLiteral("imported");
    static inline const QString kPathsKey = QStringLiteral("paths");
    static inline const QString kFamiliesKey = QStringLiteral("families");

    BoxFontStore(std::shared_ptr<BoxDatabase> boxes, FamilyOf familyOf);
    ~BoxFontStore() override;

    [[nodiscard]] QList<ImportedFont> load() override;
    void save(const QList<ImportedFont> &fonts) override;

    // Reads the JSON form; entries that are not objects with string "path"
    // and "family" are skipped.
    [[nodiscard]] static QList<ImportedFont> decode(const QString &json);
    [[nodiscard]] static QString encode(const QList<ImportedFont> &fonts);

private:
    Box *box();
    QList<ImportedFont> migrate();

    std::shared_ptr<BoxDatabase> m_boxes;
    FamilyOf m_familyOf;
    std::shared_ptr<Box> m_box;
};

} // namespace kolvane
