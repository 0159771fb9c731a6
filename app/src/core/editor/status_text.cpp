/*
 * Builds status messages as lists of parts (a text key, a key with one argument, a plural count,
 * or verbatim text) and turns them into words only when asked, through an EditorTexts lookup. Each
 * factory makes a one-part message through of(); then() appends another message's parts, and in()
 * looks up each part and joins the results with a middle dot.
 */
#include "core/editor/status_text.h"

#include "core/editor/editor_services.h"

#include <QStringList>

namespace kolvane {

StatusText StatusText::of(Part part)
{
    StatusText status;
    status.m_parts.append(std::move(part));
    return status;
}

StatusText StatusText::text(const char *key)
{
    return of({.kind = Kind::text, .key = key});
}

StatusText StatusText::text(const char *key, const QString &argument)
{
    return of({.kind = Kind::withArgument, .key = key, .argument = argument});
}

StatusText StatusText::plural(const char *key, qint64 count)
{
    return of({.kind = Kind::plural, .key = key, .count = count});
}

StatusText StatusText::verbatim(const QString &text)
{
    return of({.kind = Kind::verbatim, .argument = text});
}

StatusText StatusText::then(const StatusText &next) const
{
    StatusText joined = *this;
    joined.m_parts.append(next.m_parts);
    // The joined message keeps this one's action unless next offers its own, so in a chain the
    // last action given wins.
    if (!next.m_action.isEmpty())
        joined.m_action = next.m_action;
    return joined;
}

StatusText StatusText::withAction(const char *actionKey) const
{
    StatusText offered = *this;
    offered.m_action = actionKey;
    return offered;
}

QString StatusText::partIn(const Part &part, const EditorTexts &texts)
{
    switch (part.kind) {
    case Kind::text:
        return texts.text(part.key.constData());
    case Kind::withArgument:
        return texts.text(part.key.constData(), part.argument);
    case Kind::plural:
        return texts.plural(part.key.constData(), part.count);
    case Kind::verbatim:
        // Verbatim parts skip the lookup and fall through to return their stored text unchanged,
        // whatever the language.
        break;
    }
    return part.argument;
}

QString StatusText::in(const EditorTexts &texts) const
{
    QStringList parts;
    for (const Part &part : m_parts)
        parts.append(partIn(part, texts));
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace kolvane
