#pragma once

#include "cli_command.h"

#include "core/ass/ass_model.h"
#include "core/checks/quality_rules.h"

#include <QList>
#include <QString>

#include <functional>

namespace kolvane::cli {

// One problem the check command reports. Each source of problems (the quality
// rules, the spelling checker with its kind "spelling") gives its
// rows, and the command prints them all sorted by line.
struct ProblemRow
{
    int line = 0; // 1-based, counting every line of the document, comments too
    AssTime start{0};
    QString kind;  // "cps", "gap", ...
    QString value; // "23.5", "40"
};
using ProblemSource = std::function<QList<ProblemRow>(const AssDocument &)>;

// The rows of the quality checks under `rules`.
[[nodiscard]] QList<ProblemRow> qualityProblemRows(const AssDocument &document,
                                                   const QualityRules &rules);

// check FILE: measures every line against the rules and prints one problem a
// line; exit 0 when there is none, 1 when there is any or the file cannot be
// read, 2 for a wrong command line.
int runCheck(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand checkCommand{
    "check",
    "check FILE [--rules streaming|relaxed|RULES.json] [--spelling LANG] [--format text|tsv]",
    "Measure every line of an ASS, SRT or WebVTT file, read as the editor opens\n"
    "it, against quality rules and print one problem a line: reading speed in\n"
    "characters per second (cps), the longest line (chars-per-line), the number\n"
    "of lines (lines), a duration under the minimum (min-duration) or over the\n"
    "maximum (max-duration), a gap to the next line of the same layer under the\n"
    "minimum (gap, in ms) and time shared with another line of the same layer\n"
    "(overlap, in ms). Characters are counted as a viewer sees them: override\n"
    "tags, drawings and line breaks do not count, a letter with its marks or an\n"
    "emoji sequence counts once. Comment lines are not checked. Exits with 0\n"
    "when no line has a problem and 1 when any has.\n"
    "\n"
    "  --rules NAME|FILE  streaming (17 cps, 42 characters a line, 2 lines,\n"
    "                   833 ms to 7 s, 83 ms gap; the default), relaxed (21 cps,\n"
    "                   47, 2, 500 ms to 10 s, no gap), or a JSON file such as\n"
    "                   {\"preset\": \"relaxed\", \"maxCps\": 20, \"maxCharsPerLine\": 40,\n"
    "                   \"maxLines\": 2, \"minDurationMs\": 1000, \"maxDurationMs\": 6000,\n"
    "                   \"minGapMs\": 80}; keys left out keep the preset's\n"
    "  --spelling LANG  also check the spelling with the Hunspell dictionary of\n"
    "                   LANG (en_US, ru_RU, pt_BR, ...), plus the words added in\n"
    "                   the editor: one spelling problem a misspelt word; words in\n"
    "                   override tags and drawings and the file's own ignore list\n"
    "                   are left out\n"
    "  --format FORMAT  text (the default) or tsv: one row a problem with the\n"
    "                   line number, start time, kind and value, tab-separated\n",
    &runCheck,
};

} // namespace kolvane::cli
