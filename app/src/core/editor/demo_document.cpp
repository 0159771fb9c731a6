/*
 * Builds the script the editor opens with. The script info carries the language and one ignored
 * spelling word, a single default style gets a heavier outline, and three timed lines take their
 * words from the localized texts.
 */
#include "core/editor/demo_document.h"

#include "core/editor/editor_services.h"
#include "core/spelling/document_spelling.h"

namespace kolvane {
namespace {

// Only the times and the text are set; every other field keeps its AssEventFields default.
AssEvent demoLine(AssTime start, AssTime end, QString text)
{
    AssEventFields fields;
    fields.start = start;
    fields.end = end;
    fields.text = std::move(text);
    return AssEvent(std::move(fields));
}

} // namespace

AssDocument demoDocument(const EditorTexts &texts, const QString &language)
{
    using namespace std::chrono_literals;
    auto info = std::make_shared<AssScriptInfo>();
    info->language = language;

    AssStyle style = AssStyle::defaultStyle();
    style.outline = 3; // a touch heavier than the default so the demo reads on any video
    AssStyleMap styles;
    styles.insert(style);

    // Each word is led by its own colour override, so the third line shows three colours; the
    // spaces sit before the next override block.
    const QString mixed = QStringLiteral("{\\c&H00FFFF00&}") + texts.text("demoWord1")
                          + QStringLiteral(" {\\c&H00FF00FF&}") + texts.text("demoWord2")
                          + QStringLiteral(" {\\c&H00FFFFFF&}") + texts.text("demoWord3");
    // The lines run 1 to 3.5 s, 4 to 6 s and 7 to 10 s, with gaps between them; the second holds a
    // hard line break.
    AssEventList events{
        demoLine(1000ms,
                 3500ms,
                 QStringLiteral("{\\c&H00FFFFFF&\\3c&H00000000&\\bord2}")
                     + texts.text("demoWelcome")),
        demoLine(4000ms,
                 6000ms,
                 texts.text("demoEditHere") + QStringLiteral(" \\N ")
                     + texts.text("demoSecondLine")),
        demoLine(7000ms, 10000ms, mixed),
    };
    // The program's own name greets the user; no dictionary knows it.
    *info = withIgnoredWord(*info, QStringLiteral("Kolvane"));
    return AssDocument(std::move(info), std::move(styles), std::move(events));
}

} // namespace kolvane
