/*
 * Builds ASS override text from nested markup: open and close count a depth for each of the four
 * switches written as b, i, u and s, and colours go on a stack. Nothing is written until text
 * arrives. Then one block sets just the switches and colour that differ from what was last
 * written, and finish turns them all off.
 */
#include "core/formats/override_text_builder.h"

namespace kolvane {

namespace {

constexpr char kSwitchLetters[4] = {'b', 'i', 'u', 's'};

} // namespace

QString assColourTag(ArgbColor colour)
{
    // ASS colours run blue, green, red: red 0x12, green 0x34, blue 0x56 write \c&H563412&.
    return QString::asprintf("\\c&H%02X%02X%02X&", colour.b, colour.g, colour.r);
}

void OverrideTextBuilder::open(Switch which)
{
    ++m_depth[int(which)];
}

void OverrideTextBuilder::close(Switch which)
{
    int &depth = m_depth[int(which)];
    // A close with no matching open is ignored, so depth never goes below zero.
    if (depth > 0)
        --depth;
}

void OverrideTextBuilder::pushColour(std::optional<ArgbColor> colour)
{
    const std::optional<ArgbColor> current = m_colours.isEmpty() ? std::nullopt : m_colours.last();
    // A push without a colour repeats the colour in force, so its pop goes back to that same
    // colour.
    m_colours.append(colour ? colour : current);
}

void OverrideTextBuilder::popColour()
{
    if (!m_colours.isEmpty())
        m_colours.removeLast();
}

void OverrideTextBuilder::text(QStringView text)
{
    if (text.isEmpty())
        return;
    writeChanges(wanted());
    m_out.append(text);
}

QString OverrideTextBuilder::finish()
{
    // A default state turns off every switch left on, and a bare \c resets the colour.
    writeChanges(State{});
    // A cue's trailing white space shows nothing, and the ASS reader would
    // drop it anyway: a tag after it must not keep it alive.
    while (!m_out.isEmpty() && m_out.back().isSpace())
        m_out.chop(1);
    return std::move(m_out);
}

OverrideTextBuilder::State OverrideTextBuilder::wanted() const
{
    State state;
    for (int i = 0; i < 4; ++i)
        state.switches[i] = m_depth[i] > 0;
    if (!m_colours.isEmpty())
        state.colour = m_colours.last();
    return state;
}

void OverrideTextBuilder::writeChanges(const State &to)
{
    // With nothing changed, no empty block is written.
    if (to == m_written)
        return;
    QString block = QStringLiteral("{");
    if (to.colour != m_written.colour)
        block += to.colour ? assColourTag(*to.colour) : QStringLiteral("\\c");
    for (int i = 0; i < 4; ++i) {
        if (to.switches[i] != m_written.switches[i])
            block += QString::asprintf("\\%c%c", kSwitchLetters[i], to.switches[i] ? '1' : '0');
    }
    m_out += block + QLatin1Char('}');
    m_written = to;
}

} // namespace kolvane
