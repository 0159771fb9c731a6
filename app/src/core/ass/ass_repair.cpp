/*
 * Repairs documents written by older versions, right after they are opened. repairOpenedDocument
 * first runs LegacyTransitionRepair, then gives the resulting document to
 * CustomFontAliasMigration, so the font migration also sees the text of repaired lines. Each
 * repair builds fresh events (and styles) and a count. The document is copied only when that count
 * is above zero. Alias entries whose family name is empty are dropped before any replacing starts.
 */
#include "core/ass/ass_repair.h"

#include "core/ass/ass_numbers.h"
#include "core/ass/ass_transitions.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kolvane {

namespace {

// Matches only when the whole trimmed Effect is "Fade(" and digits. The comma in "Fade(in,out)"
// ends the Effect column, so only the in duration is left there.
const QRegularExpression &splitFadeEffect()
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(R"(Fade\((\d+))"));
    return re;
}

// The remainder of a split fade at the very start of Text: the out digits, ")" and the comma that
// split it, as in "500),Hello".
const QRegularExpression &splitFadeText()
{
    static const QRegularExpression re(QStringLiteral(R"(\A(\d+)\),)"));
    return re;
}

// An old \fad block right at the start of the body. It is removed because the new transition
// writes its own tags.
const QRegularExpression &oldFadeBlock()
{
    static const QRegularExpression re(QStringLiteral(R"(\A\{\\fad\(\d+,\d+\)\})"));
    return re;
}

// The whole Effect must be one of the three names, a semicolon and digits, e.g. "Zoom;300". These
// forms carry only an in transition.
const QRegularExpression &oldPresetEffect()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(R"((SlideUp|SlideDown|Zoom);(\d+))"));
    return re;
}

// Captures the alias from "Custom_" up to the next backslash or closing brace, so only the font
// name of the tag is taken.
const QRegularExpression &aliasFontTag()
{
    static const QRegularExpression re(QStringLiteral(R"(\\fn(Custom_[^\\}]*))"));
    return re;
}

// Durations are held to 100-2000 ms; digit strings too long to read are long.
int readDuration(QStringView digits)
{
    // Leading zeros are dropped first, so "0000000000250" reads as 250 and not as too long. One
    // digit is kept, so "000" reads as 0 and is clamped up to the minimum.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    // Nine digits always fit in an int; ten or more are treated as the longest duration, e.g.
    // "1234567890" gives kMaxTransitionMs.
    if (digits.size() > 9)
        return kMaxTransitionMs;
    return std::clamp(digits.toInt(), kMinTransitionMs, kMaxTransitionMs);
}

struct OldTransition
{
    TransitionSpec spec;
    QString body;
};

// The fade form is tried first. If Effect looks like a fade but Text has no matching remainder,
// the preset pattern cannot match "Fade(" either, so the line counts as having no old transition.
std::optional<OldTransition> readOldTransition(const AssEvent &event)
{
    const QString effect = assTrimmed(event.effect()).toString();
    const auto fade = splitFadeEffect().match(effect);
    if (fade.hasMatch()) {
        const auto exit = splitFadeText().match(event.text());
        if (exit.hasMatch()) {
            // The body starts after the comma that had split the fade.
            QString body = event.text().mid(exit.capturedEnd());
            const auto block = oldFadeBlock().match(body);
            if (block.hasMatch())
                body.remove(0, block.capturedEnd());
            TransitionSpec spec;
            spec.inPreset = TransitionPreset::fade;
            spec.inMs = readDuration(fade.capturedView(1));
            spec.outPreset = TransitionPreset::fade;
            spec.outMs = readDuration(exit.capturedView(1));
            return OldTransition{spec, body};
        }
    }
    const auto preset = oldPresetEffect().match(effect);
    if (!preset.hasMatch())
        return std::nullopt;
    TransitionSpec spec;
    const QStringView name = preset.capturedView(1);
    spec.inPreset = name == u"SlideUp"     ? TransitionPreset::slideUp
                    : name == u"SlideDown" ? TransitionPreset::slideDown
                                           : TransitionPreset::zoom;
    // The out side keeps TransitionSpec's default, and the text is taken as the body unchanged.
    spec.inMs = readDuration(preset.capturedView(2));
    return OldTransition{spec, event.text()};
}

// Replaces the aliases of one text; returns how many were replaced.
int replaceAliases(QString &text, const FontAliasMap &aliases)
{
    // A cheap check that skips the regex for the many texts that hold no alias at all.
    if (!text.contains(QStringLiteral("\\fnCustom_")))
        return 0;
    QString out;
    qsizetype copied = 0;
    int count = 0;
    auto it = aliasFontTag().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const auto family = aliases.constFind(match.captured(1));
        // An unknown alias is left as it stands; the text up to it is copied with the next
        // replaced match or at the end.
        if (family == aliases.constEnd())
            continue;
        // Built by hand: a family name must never be read as a replacement pattern.
        out += QStringView(text).mid(copied, match.capturedStart() - copied);
        out += QStringLiteral("\\fn") + *family;
        copied = match.capturedEnd();
        ++count;
    }
    // When nothing was replaced, the text is left as it was and not rebuilt.
    if (count > 0) {
        out += QStringView(text).mid(copied);
        text = out;
    }
    return count;
}

// An alias that maps to no name would leave the line without a font: such
// entries are not used.
FontAliasMap usableAliases(const FontAliasMap &aliases)
{
    FontAliasMap usable;
    for (auto it = aliases.constBegin(); it != aliases.constEnd(); ++it) {
        if (!it.value().isEmpty())
            usable.insert(it.key(), it.value());
    }
    return usable;
}

} // namespace

std::optional<AssEvent> LegacyTransitionRepair::repair(const AssEvent &event,
                                                       const AssStyle &style,
                                                       const AssScriptInfo &info)
{
    const auto old = readOldTransition(event);
    if (!old)
        return std::nullopt;
    // Effect is emptied and the text set to the old body before apply runs. apply parses this
    // cleared text, so no "500)," remainder or old \fad reaches the new line.
    const AssEvent cleared = event.copyWith({.effect = QString(), .text = old->body});
    return cleared.copyWith({.text = TransitionEngine::apply(old->spec, cleared, style, info)});
}

LegacyTransitionRepair::Result LegacyTransitionRepair::run(const AssDocument &document)
{
    Result result;
    result.events.reserve(document.events().size());
    for (const AssEvent &event : document.events()) {
        // Each line's transition is built with its own style and the document's script info, which
        // apply uses for positions and timings.
        if (auto repaired = repair(event, document.styleOf(event), document.info())) {
            result.events.append(std::move(*repaired));
            ++result.repaired;
        } else {
            result.events.append(event);
        }
    }
    return result;
}

CustomFontAliasMigration::Result CustomFontAliasMigration::run(const AssDocument &document,
                                                               const FontAliasMap &aliasMap)
{
    // The result starts as copies of the document's parts, so an empty or unusable alias map
    // returns them unchanged with a count of 0.
    Result result{document.styles(), document.events(), 0};
    const FontAliasMap aliases = usableAliases(aliasMap);
    if (aliases.isEmpty())
        return result;

    // Styles keep their names, so inserting them in document order gives the same names in the
    // same order. Each renamed style adds one to the count.
    AssStyleMap styles;
    for (const AssStyle &style : document.styles()) {
        const auto family = aliases.constFind(style.fontName);
        if (family == aliases.constEnd()) {
            styles.insert(style);
            continue;
        }
        AssStyleChanges changes;
        changes.fontName = *family;
        styles.insert(style.copyWith(changes));
        ++result.replaced;
    }
    result.styles = styles;

    // Each replaced \fn tag adds one to the same count. A line with three alias tags adds three.
    for (qsizetype i = 0; i < result.events.size(); ++i) {
        const AssEvent &event = result.events[i];
        QString text = event.text();
        const int count = replaceAliases(text, aliases);
        if (count > 0) {
            result.events.replace(i, event.copyWith({.text = text}));
            result.replaced += count;
        }
    }
    return result;
}

QString CustomFontAliasMigration::aliasFor(const QString &fileName)
{
    // completeBaseName drops only the last extension. The check works on UTF-16 units, so accented
    // letters also become "_": "My Font.v2.ttf" gives "Custom_My_Font_v2".
    QString base = QFileInfo(fileName).completeBaseName();
    for (QChar &c : base) {
        const char16_t u = c.unicode();
        const bool plain
            = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!plain)
            c = QLatin1Char('_');
    }
    return QStringLiteral("Custom_") + base;
}

OpenRepairResult repairOpenedDocument(const AssDocument &document, const FontAliasMap &aliases)
{
    // Starts from the opened document with both counts at zero.
    OpenRepairResult result{document, 0, 0};
    const auto transitions = LegacyTransitionRepair::run(document);
    if (transitions.repaired > 0) {
        result.document = document.copyWith(std::nullopt, transitions.events);
        result.transitionLines = transitions.repaired;
    }
    // Works on result.document, which already holds the repaired transition lines when there were
    // any.
    const auto fonts = CustomFontAliasMigration::run(result.document, aliases);
    if (fonts.replaced > 0) {
        result.document = result.document.copyWith(fonts.styles, fonts.events);
        result.fontNames = fonts.replaced;
    }
    return result;
}

} // namespace kolvane
