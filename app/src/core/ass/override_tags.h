#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace kolvane {

// Tag key to tag value, in the order the keys were first inserted. Tag maps
// hold a handful of entries, so a flat list beats a hash here.
class TagMap
{
public:
    TagMap() = default;
    TagMap(std::initializer_list<std::pair<QString, QString>> entries);

    // Replaces the value of an existing key in place, else appends.
    void insert(const QString &key, const QString &value);
    [[nodiscard]] bool contains(const QString &key) const;
    [[nodiscard]] std::optional<QString> value(const QString &key) const;
    [[nodiscard]] bool isEmpty() const { return m_entries.empty(); }
    [[nodiscard]] qsizetype size() const { return qsizetype(m_entries.size()); }

    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }

    friend bool operator==(const TagMap &, const TagMap &) = default;

private:
    std::vector<std::pair<QString, QString>> m_entries;
};

// A change to a leading block: set a key to a value, or remove it (nullopt).
using TagChanges = std::vector<std::pair<QString, std::optional<QString>>>;

// The tags that per-line properties are written as, and the text-level
// operations on a line's leading override block.
class OverrideTags
{
public:
    // The keys of the tag table, in table order.
    [[nodiscard]] static const QStringList &keys();

    // Whether `piece` (one whole tag, backslash included) is a tag of `key`;
    // on a match `value` receives the tag's value (empty when absent).
    [[nodiscard]] static bool
    matchTag(const QString &key, const QString &piece, QString *value = nullptr);

    // The content of the leading block (between a "{" at position 0 and the
    // first "}"), and the text after it. Without a leading block the content
    // is empty and the rest is the whole text.
    struct LeadingBlock
    {
        bool present = false;
        QString content;
        QString rest;
    };
    [[nodiscard]] static LeadingBlock leadingBlock(const QString &text);

    // Cuts a block's content into tags. A transform stays one piece with its
    // nested tags; text before the first backslash is a piece of its own.
    [[nodiscard]] static QStringList split(const QString &content);

    [[nodiscard]] static TagMap readTags(const QString &text);
    [[nodiscard]] static QString setTags(const QString &text, const TagChanges &changes);

    // Numbers in tags: two decimals, whole numbers without a point.
    [[nodiscard]] static QString formatNumber(double value);
};

} // namespace kolvane
