#include "core/ass/override_tags.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kolvane {

TagMap::TagMap(std::initializer_list<std::pair<QString, QString>> entries)
{
    for (const auto &[key, value] : entries)
        insert(key, value);
}

void TagMap::insert(const QString &key, const QString &value)
{
    for (auto &entry : m_entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_entries.emplace_back(key, value);
}

bool TagMap::contains(const QString &key) const
{
    return value(key).has_value();
}

std::optional<QString> TagMap::value(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return std::nullopt;
}

namespace {

struct TagPattern
{
    QString key;
    QRegularExpression regex;
};

// Anchored with \A and \z rather than ^ and $: PCRE2's $ also matches before a
// final line feed, which would let "\b1<LF>" pass as a bold tag. For the same
// reason "any character" is spelled out as "anything but a line terminator".
TagPattern tagPattern(const char *key, const char *pattern)
{
    return {QString::fromLatin1(key),
            QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)))};
}

const std::vector<TagPattern> &tagTable()
{
    static const std::vector<TagPattern> table = {
        tagPattern("1c", R"(\\1?c(&H[0-9A-Fa-f]*&?)?)"),
        tagPattern("3c", R"(\\3c(&H[0-9A-Fa-f]*&?)?)"),
        tagPattern("4c", R"(\\4c(&H[0-9A-Fa-f]*&?)?)"),
        tagPattern("1a", R"(\\1a(&H[0-9A-Fa-f]*&?)?)"),
        tagPattern("3a", R"(\\3a(&H[0-9A-Fa-f]*&?)?)"),
        tagPattern("4a", R"(\\4a(&H[0-9A-Fa-f]*&?)?)"),
        tagPattern("bord", R"(\\bord([\d.]*))"),
        tagPattern("shad", R"(\\shad([-\d.]*))"),
        tagPattern("fs", R"(\\fs([-+]?[\d.]*))"),
        tagPattern("fn", R"(\\fn([^\n\r\x{2028}\x{2029}]*))"),
        tagPattern("an", R"(\\an(\d*))"),
        tagPattern("b", R"(\\b(\d*))"),
        tagPattern("i", R"(\\i(\d*))"),
        tagPattern("u", R"(\\u(\d*))"),
        tagPattern("s", R"(\\s(\d*))"),
        tagPattern("fsp", R"(\\fsp([-\d.]*))"),
        tagPattern("fscx", R"(\\fscx([\d.]*))"),
        tagPattern("fscy", R"(\\fscy([\d.]*))"),
        tagPattern("frz", R"(\\frz?([-\d.]*))"),
    };
    return table;
}

const TagPattern *findPattern(const QString &key)
{
    for (const auto &pattern : tagTable()) {
        if (pattern.key == key)
            return &pattern;
    }
    return nullptr;
}

bool matches(const TagPattern &pattern, const QString &piece, QString *value)
{
    // Every tag starts with a backslash; skipping the regex for the rest keeps
    // comments and plain pieces cheap.
    if (!piece.startsWith(QLatin1Char('\\')))
        return false;
    const auto match = pattern.regex.match(piece);
    if (!match.hasMatch())
        return false;
    if (value)
        *value = match.captured(1);
    return true;
}

const QString kTransformStart = QStringLiteral("\\t");

// A transform whose parentheses never close swallows every later tag when the
// block is read again, so nothing may be placed after one.
bool isOpenTransform(const QString &piece)
{
    if (!piece.startsWith(kTransformStart))
        return false;
    int depth = 0;
    for (const QChar c : piece) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
    }
    return depth > 0;
}

// A value is written only when its tag reads back as the same key and value:
// a backslash would cut the tag in two, a closing brace would end the block.
bool isWritable(const TagPattern &pattern, const QString &value)
{
    if (value.contains(QLatin1Char('\\')) || value.contains(QLatin1Char('}')))
        return false;
    QString readBack;
    return matches(pattern, QLatin1Char('\\') + pattern.key + value, &readBack)
           && readBack == value;
}

void applyChange(QStringList &pieces,
                 const TagPattern &pattern,
                 const std::optional<QString> &value)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < pieces.size();) {
        if (matches(pattern, pieces[i], nullptr)) {
            if (found < 0)
                found = i;
            pieces.removeAt(i);
        } else {
            ++i;
        }
    }
    if (!value)
        return;
    if (found < 0) {
        found = pieces.size();
        if (found > 0 && isOpenTransform(pieces.last()))
            --found;
    }
    pieces.insert(found, QLatin1Char('\\') + pattern.key + *value);
}

// The changes behave as a map: one entry per key, placed where the key first
// appears, holding the value given last.
TagChanges asMap(const TagChanges &changes)
{
    TagChanges map;
    for (const auto &change : changes) {
        const auto same = std::find_if(
            map.begin(), map.end(), [&](const auto &entry) { return entry.first == change.first; });
        if (same == map.end())
            map.push_back(change);
        else
            same->second = change.second;
    }
    return map;
}

} // namespace

const QStringList &OverrideTags::keys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const auto &pattern : tagTable())
            list << pattern.key;
        return list;
    }();
    return keys;
}

bool OverrideTags::matchTag(const QString &key, const QString &piece, QString *value)
{
    const TagPattern *pattern = findPattern(key);
    return pattern && matches(*pattern, piece, value);
}

OverrideTags::LeadingBlock OverrideTags::leadingBlock(const QString &text)
{
    if (!text.startsWith(QLatin1Char('{')))
        return {false, {}, text};
    const qsizetype close = text.indexOf(QLatin1Char('}'));
    if (close < 0)
        return {false, {}, text};
    return {true, text.mid(1, close - 1), text.mid(close + 1)};
}

QStringList OverrideTags::split(const QString &content)
{
    QStringList pieces;
    qsizetype start = 0;
    int depth = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content[i];
        if (c == QLatin1Char('(')) {
            const bool inTransform = QStringView(content).mid(start).startsWith(kTransformStart);
            if (depth > 0 || inTransform)
                ++depth;
        } else if (c == QLatin1Char(')')) {
            if (depth > 0)
                --depth;
        } else if (c == QLatin1Char('\\') && depth == 0 && start < i) {
            pieces << content.mid(start, i - start);
            start = i;
        }
    }
    if (start < content.size())
        pieces << content.mid(start);
    return pieces;
}

TagMap OverrideTags::readTags(const QString &text)
{
    TagMap tags;
    const LeadingBlock block = leadingBlock(text);
    if (!block.present)
        return tags;
    const QString alignmentKey = QStringLiteral("an");
    for (const QString &piece : split(block.content)) {
        for (const auto &pattern : tagTable()) {
            QString value;
            if (!matches(pattern, piece, &value))
                continue;
            // Renderers honour the first alignment of a line and ignore the rest.
            if (pattern.key != alignmentKey || !tags.contains(alignmentKey))
                tags.insert(pattern.key, value);
            break;
        }
    }
    return tags;
}

QString OverrideTags::setTags(const QString &text, const TagChanges &changes)
{
    const LeadingBlock block = leadingBlock(text);
    QStringList pieces = split(block.content);
    for (const auto &[key, value] : asMap(changes)) {
        const TagPattern *pattern = findPattern(key);
        // Keys outside the table cannot be recognised again later, so a tag
        // written for them could never be replaced or removed: ignore them.
        if (!pattern || (value && !isWritable(*pattern, *value)))
            continue;
        applyChange(pieces, *pattern, value);
    }
    const QString content = pieces.join(QString());
    if (content == block.content)
        return text;
    if (content.isEmpty())
        return block.rest;
    return QLatin1Char('{') + content + QLatin1Char('}') + block.rest;
}

QString OverrideTags::formatNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Beyond 1e15 every double is already whole, and value * 100 could overflow.
    double rounded = std::abs(value) < 1e15 ? std::round(value * 100.0) / 100.0 : value;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

} // namespace kolvane
