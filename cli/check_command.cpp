/*
 * Runs the check command. It parses the options into quality rules, an optional spelling language
 * and an output format, then reads the one subtitle file. It gathers rows from every problem
 * source, sorts them by line, and prints them as text or as tab-separated rows. The rules default
 * to the streaming preset, and the last --rules given replaces them. The dictionary is loaded
 * before the file is read, so a missing dictionary stops the run without touching the file.
 */
#include "check_command.h"

#include "document_input.h"

#include "core/checks/quality_index.h"
#include "core/spelling/spell_checker.h"
#include "core/spelling/spelling_problems.h"
#include "core/spelling/spelling_service.h"
#include "core/spelling/user_words.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <variant>

namespace kolvane::cli {
namespace {

// Formats with up to ten significant digits and no trailing zeros, so 23.5 prints as "23.5" and 40
// as "40".
QString valueText(const Problem &problem)
{
    return QString::number(problem.value, 'g', 10);
}

// Rules named on the command line, or the reason they cannot be had.
std::optional<QualityRules> rulesNamed(const QString &name, QTextStream &err)
{
    // A preset name is tried first. A name that gives the custom preset is not taken as a preset,
    // and the argument is then read as a file path.
    if (const auto preset = presetNamed(name); preset && *preset != RulesPreset::custom)
        return rulesOfPreset(*preset);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "kolvane-cli check: --rules takes streaming, relaxed or a JSON file; cannot read "
            << name << ": " << file.errorString() << '\n';
        return std::nullopt;
    }
    QString error;
    // A file that does not parse is reported with the reason rulesFromJson gives, and the caller
    // exits with the usage code.
    std::optional<QualityRules> rules = rulesFromJson(file.readAll(), &error);
    if (!rules)
        err << "kolvane-cli check: " << name << ": " << error << '\n';
    return rules;
}

// The checker of `language` with the user's own words, or the reason there is
// none: exit 2 when no dictionary is known for it, 1 when it cannot be read.
std::variant<std::shared_ptr<SpellChecker>, int> spellCheckerFor(const QString &language,
                                                                 QTextStream &err)
{
    const SpellingService::Folders folders = SpellingService::userFolders();
    const SpellingDictionary dictionary
        = dictionaryFor(findDictionaries(folders.dictionaries), language);
    // An empty language means no found dictionary matched the one asked for.
    if (dictionary.language.isEmpty()) {
        err << "kolvane-cli check: no spelling dictionary for " << language
            << " (install its hunspell package or import one in the editor)\n";
        return exitUsage;
    }
    std::shared_ptr<SpellChecker> checker
        = SpellChecker::load(dictionary, readUserWords(folders.userWords, dictionary.language));
    if (!checker) {
        err << "kolvane-cli check: cannot load the dictionary " << dictionary.dicPath << '\n';
        return exitFailure;
    }
    return checker;
}

QList<ProblemRow> spellingProblemRows(const AssDocument &document, const SpellChecker &checker)
{
    QList<ProblemRow> rows;
    for (const SpellingProblem &p : spellingProblems(document, checker))
        rows.append({p.lineNumber, p.start, p.kind, p.value});
    return rows;
}

} // namespace

QList<ProblemRow> qualityProblemRows(const AssDocument &document, const QualityRules &rules)
{
    QualityIndex index(rules);
    index.update(document.events());
    QList<ProblemRow> rows;
    for (int row = 0; row < index.rowCount(); ++row) {
        for (const Problem &problem : index.problemsAt(row)) {
            rows.append({row + 1,
                         document.events()[row].start(),
                         problemKindName(problem.kind),
                         valueText(problem)});
        }
    }
    return rows;
}

// Exits 0 when no problem is found. Exits with exitFailure when any problem is found, the file
// cannot be read, or a dictionary cannot be loaded. Exits with exitUsage for a bad option or an
// unknown dictionary language.
int runCheck(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QStringList paths;
    QualityRules rules = rulesOfPreset(RulesPreset::streaming);
    QString language;
    bool tsv = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1StringView("--rules")) {
            if (i + 1 >= args.size()) {
                err << "kolvane-cli check: --rules needs streaming, relaxed or a JSON file\n";
                return exitUsage;
            }
            const std::optional<QualityRules> named = rulesNamed(args[++i], err);
            if (!named)
                return exitUsage;
            rules = *named;
        } else if (arg == QLatin1StringView("--spelling") || arg.startsWith(u"--spelling=")) {
            // "--spelling=LANG" takes everything after the first '='. A bare --spelling takes the
            // next argument. An empty value, including no argument left, is a usage error.
            language = arg.contains(u'=') ? arg.section(u'=', 1) : args.value(++i);
            if (language.isEmpty()) {
                err << "kolvane-cli check: --spelling needs a language such as en_US\n";
                return exitUsage;
            }
        } else if (arg == QLatin1StringView("--format")) {
            // With no argument left, args.value gives an empty string, which fails the check
            // below.
            const QString format = args.value(++i);
            if (format != QLatin1StringView("text") && format != QLatin1StringView("tsv")) {
                err << "kolvane-cli check: --format takes text or tsv\n";
                return exitUsage;
            }
            tsv = format == QLatin1StringView("tsv");
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            err << "kolvane-cli check: unknown option " << arg << '\n';
            return exitUsage;
        } else {
            paths << arg;
        }
    }
    // Exactly one file is required; none or several print the usage line.
    if (paths.size() != 1) {
        err << "usage: kolvane-cli " << checkCommand.usage << '\n';
        return exitUsage;
    }
    std::shared_ptr<SpellChecker> checker;
    if (!language.isEmpty()) {
        auto found = spellCheckerFor(language, err);
        // The variant holds an exit code when no checker could be had.
        if (const int *exitCode = std::get_if<int>(&found))
            return *exitCode;
        checker = std::get<std::shared_ptr<SpellChecker>>(found);
    }
    const std::optional<AssDocument> document = readDocument(checkCommand.name, paths[0], err);
    if (!document)
        return exitFailure;

    // Every source of problems.
    QList<ProblemSource> sources{
        [&rules](const AssDocument &d) { return qualityProblemRows(d, rules); },
    };
    // The spelling source exists only with --spelling. Both lambdas capture by reference, which
    // holds because they are called below while rules and checker are still alive.
    if (checker)
        sources.append([&checker](const AssDocument &d) { return spellingProblemRows(d, *checker); });
    QList<ProblemRow> rows;
    for (const ProblemSource &source : sources)
        rows.append(source(*document));
    // A stable sort keeps quality rows ahead of spelling rows on the same line, and keeps each
    // source's own order within a line.
    std::stable_sort(rows.begin(), rows.end(), [](const ProblemRow &a, const ProblemRow &b) {
        return a.line < b.line;
    });

    for (const ProblemRow &row : std::as_const(rows)) {
        if (tsv)
            out << row.line << '\t' << formatAssTime(row.start) << '\t' << row.kind << '\t'
                << row.value << '\n';
        else
            out << "line " << row.line << " at " << formatAssTime(row.start) << ": " << row.kind
                << ' ' << row.value << '\n';
    }
    // The summary is printed only in text form, so tsv output holds nothing but rows.
    if (!tsv) {
        if (rows.isEmpty())
            out << "no problems\n";
        else
            out << rows.size() << (rows.size() == 1 ? " problem\n" : " problems\n");
    }
    return rows.isEmpty() ? 0 : exitFailure;
}

} // namespace kolvane::cli
