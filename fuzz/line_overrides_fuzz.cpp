// Leading-block tag reading and writing on arbitrary text and values.
//
// Input: chunks separated by zero bytes. The first chunk is the line's text;
// each later chunk is one change. Its first byte picks the key (the tag table,
// then an unknown key); an odd second byte removes the key, otherwise the rest
// of the chunk is the value. A chunk whose first byte is 0xFF sets a line
// property instead: the second byte picks the property, the rest encodes the
// value.
//
// The replay test includes this file with KOLVANE_FUZZ_REPLAY defined, so the
// same checks run in the normal test suite.

#include "core/ass/ass_overrides.h"
#include "core/ass/ass_transitions.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#ifndef KOLVANE_FUZZ_FAIL
#define KOLVANE_FUZZ_FAIL(message)                                                                 \
    do {                                                                                           \
        std::fprintf(stderr, "%s\n", message);                                                     \
        std::abort();                                                                              \
    } while (false)
#endif

#define KOLVANE_FUZZ_CHECK(condition)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            KOLVANE_FUZZ_FAIL("check failed: " #condition);                                        \
    } while (false)

namespace kolvane::fuzz {

namespace {

struct Input
{
    QString text;
    TagChanges changes;
    std::vector<std::pair<LineProperty, LineValue>> properties;
};

template<typename T> T readPod(const QByteArray &bytes)
{
    T value{};
    std::memcpy(&value, bytes.constData(), std::min<size_t>(sizeof(T), size_t(bytes.size())));
    return value;
}

LineValue decodeValue(LineProperty property, const QByteArray &bytes)
{
    switch (lineValueKind(property)) {
    case LineValueKind::colour:
        return ArgbColor::fromArgb(readPod<quint32>(bytes));
    case LineValueKind::number:
        return readPod<double>(bytes);
    case LineValueKind::text:
        return QString::fromUtf8(bytes);
    case LineValueKind::integer:
        return readPod<int>(bytes);
    case LineValueKind::yesNo:
        return !bytes.isEmpty() && (bytes[0] & 1);
    }
    return 0;
}

Input decode(const uint8_t *data, size_t size)
{
    const QList<QByteArray> chunks
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
              .split('\0');
    Input input;
    input.text = QString::fromUtf8(chunks.value(0));
    const QStringList &keys = OverrideTags::keys();
    for (qsizetype i = 1; i < chunks.size() && i < 64; ++i) {
        const QByteArray &chunk = chunks[i];
        if (chunk.isEmpty())
            continue;
        const auto selector = uint8_t(chunk[0]);
        if (selector == 0xFF) {
            const auto property = LineProperty(uint8_t(chunk.size() > 1 ? chunk[1] : 0) % 19);
            input.properties.emplace_back(property, decodeValue(property, chunk.mid(2)));
            continue;
        }
        const int index = selector % (keys.size() + 1);
        const QString key = index < keys.size() ? keys[index] : QStringLiteral("blur");
        if (chunk.size() > 1 && (chunk[1] & 1))
            input.changes.emplace_back(key, std::nullopt);
        else
            input.changes.emplace_back(key, QString::fromUtf8(chunk.mid(2)));
    }
    return input;
}

void checkReadTags(const QString &text)
{
    for (const auto &[key, value] : OverrideTags::readTags(text)) {
        // Every value read must be writable again as the same tag.
        KOLVANE_FUZZ_CHECK(OverrideTags::matchTag(key, QLatin1Char('\\') + key + value));
        KOLVANE_FUZZ_CHECK(!value.contains(QLatin1Char('}')));
    }
}

// What each key should read after the changes: the value given last, or
// absent. A key whose last value cannot be written keeps whatever it had.
std::map<QString, std::optional<QString>> expectedTags(const TagChanges &changes)
{
    std::map<QString, std::optional<QString>> last;
    for (const auto &[key, value] : changes)
        last[key] = value;
    std::map<QString, std::optional<QString>> expected;
    for (const auto &[key, value] : last) {
        if (!OverrideTags::keys().contains(key))
            continue;
        if (value
            && (value->contains(QLatin1Char('\\')) || value->contains(QLatin1Char('}'))
                || !OverrideTags::matchTag(key, QLatin1Char('\\') + key + *value)))
            continue;
        expected[key] = value;
    }
    return expected;
}

void checkSetTags(const QString &text, const TagChanges &changes)
{
    const QString result = OverrideTags::setTags(text, changes);
    checkReadTags(result);
    const auto before = OverrideTags::leadingBlock(text);
    if (before.present && result == before.rest)
        return; // the block emptied and went away; what follows is the user's

    // Everything after the leading block is kept as it was.
    const auto after = OverrideTags::leadingBlock(result);
    KOLVANE_FUZZ_CHECK(after.rest == before.rest);

    const TagMap oldTags = OverrideTags::readTags(text);
    const TagMap newTags = OverrideTags::readTags(result);
    const auto expected = expectedTags(changes);
    for (const QString &key : OverrideTags::keys()) {
        const auto wanted = expected.find(key);
        if (wanted == expected.end())
            KOLVANE_FUZZ_CHECK(newTags.value(key) == oldTags.value(key));
        else
            KOLVANE_FUZZ_CHECK(newTags.value(key) == wanted->second);
    }
    KOLVANE_FUZZ_CHECK(OverrideTags::setTags(result, changes) == result);
}

bool closeTo(double actual, double wanted)
{
    return std::abs(actual - wanted) <= 0.0051 + std::abs(wanted) * 1e-12;
}

// After a property is set, the line shows that value (numbers to two decimals).
void checkShown(const AssStyle &look,
                const AssStyle &style,
                LineProperty property,
                const LineValue &value)
{
    const AssStyle wanted = LineOverrides::styleWith(style, property, value);
    switch (lineValueKind(property)) {
    case LineValueKind::number: {
        const double shown = std::get<double>(styleValue(look, property));
        const double asked = std::get<double>(styleValue(wanted, property));
        const double own = std::get<double>(styleValue(style, property));
        const bool sameAsStyle
            = OverrideTags::formatNumber(asked) == OverrideTags::formatNumber(own);
        KOLVANE_FUZZ_CHECK(sameAsStyle ? shown == own : closeTo(shown, asked));
        break;
    }
    case LineValueKind::text:
        if (!std::get<QString>(value).isEmpty())
            KOLVANE_FUZZ_CHECK(styleValue(look, property) == styleValue(wanted, property));
        break;
    case LineValueKind::integer:
        // Alignments outside 1-9 are not shown; a margin of 0 means "the style's".
        if (property == LineProperty::alignment ? (wanted.alignment >= 1 && wanted.alignment <= 9)
                                                : std::get<int>(styleValue(wanted, property)) != 0)
            KOLVANE_FUZZ_CHECK(styleValue(look, property) == styleValue(wanted, property));
        break;
    default:
        KOLVANE_FUZZ_CHECK(styleValue(look, property) == styleValue(wanted, property));
        break;
    }
}

bool isWritten(LineProperty property, const LineValue &value)
{
    for (const auto &[key, tag] : LineOverrides::tagsOf(property, value)) {
        if (tag.contains(QLatin1Char('\\')) || tag.contains(QLatin1Char('}'))
            || !OverrideTags::matchTag(key, QLatin1Char('\\') + key + tag))
            return false;
    }
    return true;
}

void checkSet(const QString &text, LineProperty property, const LineValue &value)
{
    AssEventFields fields;
    fields.end = AssTime(2500);
    fields.text = text;
    const AssEvent event(fields);
    const AssStyle style = AssStyle::defaultStyle();
    const AssScriptInfo info;
    const AssEvent changed = LineOverrides::set(event, property, value, style, info);
    KOLVANE_FUZZ_CHECK(changed.id() == event.id());
    checkReadTags(changed.text());

    // A second block that becomes the leading one when the first empties, or a
    // value that cannot stand in a tag, makes the outcome depend on the rest.
    const QString body = TransitionEngine::strip(event.text());
    const auto block = OverrideTags::leadingBlock(body);
    if (block.rest.contains(QLatin1Char('{')) || !isWritten(property, value))
        return;
    if (!lineValueNumber(value) && lineValueKind(property) == LineValueKind::number)
        return;
    checkShown(LineOverrides::effective(changed, style), style, property, value);
    KOLVANE_FUZZ_CHECK(LineOverrides::set(changed, property, value, style, info).text()
                       == changed.text());
}

} // namespace

int lineOverridesOneInput(const uint8_t *data, size_t size)
{
    const Input input = decode(data, size);
    checkReadTags(input.text);
    checkSetTags(input.text, input.changes);
    for (const auto &[property, value] : input.properties)
        checkSet(input.text, property, value);
    (void)LineOverrides::effective(AssEvent(AssEventFields{.text = input.text}),
                                   AssStyle::defaultStyle());
    return 0;
}

} // namespace kolvane::fuzz

#ifndef KOLVANE_FUZZ_REPLAY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return kolvane::fuzz::lineOverridesOneInput(data, size);
}
#endif
