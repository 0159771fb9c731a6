#include "check_command.h"

#include "document_input.h"

#include "core/spelling/spell_checker.h"
#include "core/spelling/spelling_problems.h"
#include "core/spelling/spelling_service.h"
#include "core/spelling/user_words.h"

namespace kolvane::cli {
namespace {

struct CheckOptions
{
    QString path;
    QString language;
    bool tsv = false;
};

// "--name VALUE" or "--name=VALUE"; nothing when `arg` is another option.
std::optional<QString> optionValue(const QStringList &args, qsizetype &i, const QString &name)
{
    const QString &arg = args[i];
    if (arg == name)
        return args.value(++i);
    if (arg.startsWith(name + u'='))
        return arg.sliced(name.size() + 1);
    return std::nullopt;
}

std::optional<CheckOptions> readOptions(const QStringList &args, QTextStream &err)
{
    CheckOptions options;
    QStringList paths;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (const auto language = optionValue(args, i, QStringLiteral("--spelling"))) {
            options.language = *language;
        } else if (const auto format = optionValue(args, i, QStringLiteral("--format"))) {
            if (*format != u"text" && *format != u"tsv") {
                err << "kolvane-cli check: --format is text or tsv, not " << *format << '\n';
                return std::nullopt;
            }
            options.tsv = *format == u"tsv";
        } else if (args[i].startsWith(u'-') && args[i].size() > 1) {
            err << "kolvane-cli check: unknown option " << args[i] << '\n';
            return std::nullopt;
        } else {
            paths << args[i];
        }
    }
    if (paths.size() != 1 || options.language.isEmpty()) {
        err << "usage: kolvane-cli " << checkCommand.usage << '\n';
        return std::nullopt;
    }
    options.path = paths.first();
    return options;
}

void print(const QList<SpellingProblem> &problems, bool tsv, QTextStream &out)
{
    for (const SpellingProblem &p : problems) {
        if (tsv) {
            out << p.lineNumber << '\t' << formatAssTime(p.start) << '\t' << p.kind << '\t'
                << p.value << '\n';
        } else {
            out << "line " << p.lineNumber << " at " << formatAssTime(p.start) << ": " << p.kind
                << ": " << p.value << '\n';
        }
    }
}

} // namespace

int runCheck(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const std::optional<CheckOptions> options = readOptions(args, err);
    if (!options)
        return exitUsage;
    const SpellingService::Folders folders = SpellingService::userFolders();
    const SpellingDictionary dictionary
        = dictionaryFor(findDictionaries(folders.dictionaries), options->language);
    if (dictionary.language.isEmpty()) {
        err << "kolvane-cli check: no spelling dictionary for " << options->language
            << " (install its hunspell package or import one in the editor)\n";
        return exitUsage;
    }
    const std::shared_ptr<SpellChecker> checker
        = SpellChecker::load(dictionary, readUserWords(folders.userWords, dictionary.language));
    if (!checker) {
        err << "kolvane-cli check: cannot load the dictionary " << dictionary.dicPath << '\n';
        return exitFailure;
    }
    const std::optional<AssDocument> document = readDocument(checkCommand.name, options->path, err);
    if (!document)
        return exitFailure;
    const QList<SpellingProblem> problems = spellingProblems(*document, *checker);
    print(problems, options->tsv, out);
    return problems.isEmpty() ? 0 : exitFailure;
}

} // namespace kolvane::cli
