// Checks the text tables before they are compiled: every table must carry
// exactly the English keys, keep each text's arguments, and give each plural
// key as many forms as Qt's rules for its language select from. lrelease
// accepts all of these faults silently, and the user would then see an
// English fallback or a missing number, so the build stops here instead.
//
// With --sources it checks the program's sources against the English table
// instead: texts are looked up through the localizations object only (no
// qtTrId), and every key given to text() or plural() as a literal is an
// English key, since a missing key would show itself to the user.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// One <message> of a table as read. For a plural message, forms holds one text per <numerusform>.
// line is where the <message> element starts, for the reports.
struct Message
{
    QString id;
    bool numerus = false;
    QString source;
    QStringList forms; // one entry for a plain message
    // The translation's type attribute. It is empty unless the table marks the text; Qt's TS files
    // use it for unfinished or obsolete texts.
    QString type;
    qint64 line = 0;
};

struct Table
{
    QString path;
    // The language attribute of the <TS> root. checkTable() compares it with the language the file
    // name gives.
    QString language;
    QList<Message> messages;
};

// One stream on stderr serves every report. Qt::endl after each report flushes it.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Counts every fail() call of the run. main() prints the total and turns any count above zero into
// exit code 1.
int g_errors = 0;

void fail(const QString &path, qint64 line, const QString &what)
{
    err() << path << ':' << line << ": " << what << Qt::endl;
    ++g_errors;
}

// Reads the children of one <message> up to its end tag. A plain message gets the translation's
// text as its one form. A plural one gets one form per <numerusform>, and other children are
// skipped. With no <translation> child, forms stays empty, which checkMessage() reports.
void readMessage(QXmlStreamReader &xml, Message &message)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.forms << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Reads a TS file into a Table, or reports it and gives nothing when it cannot be opened, its root
// is not <TS> or its XML is malformed. Only <message> elements directly inside a <context> under
// <TS> are taken; any other element is skipped with its subtree. A parse error drops the whole
// table, even after messages were read.
std::optional<Table> readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(path, 0, QStringLiteral("cannot be read"));
        return std::nullopt;
    }
    Table table{path, {}, {}};
    QXmlStreamReader xml(&file);
    // readNextStartElement() also fails on a parse error. That case skips the root report and
    // reaches the hasError() report below, so a broken file is reported once.
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
        table.language = xml.attributes().value(QLatin1String("language")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("context")) {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("message")) {
                    xml.skipCurrentElement();
                    continue;
                }
                Message message;
                // Taken before readMessage() moves the reader on, so reports point at the
                // <message> start tag.
                message.line = xml.lineNumber();
                message.id = xml.attributes().value(QLatin1String("id")).toString();
                message.numerus
                    = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                readMessage(xml, message);
                table.messages << message;
            }
        }
    } else if (!xml.hasError()) {
        fail(path, xml.lineNumber(), QStringLiteral("the root element is not <TS>"));
        return std::nullopt;
    }
    if (xml.hasError()) {
        fail(path, xml.lineNumber(), QStringLiteral("malformed XML: ") + xml.errorString());
        return std::nullopt;
    }
    return table;
}

// The placeholders a text uses: "%1", "%n" ("%L1" counts as "%1").
QSet<QString> argumentsOf(const QString &text)
{
    // For "%L2 of %n (%2)" the set is {"%2", "%n"}. The L is dropped and repeats collapse, so only
    // which arguments appear is compared, not how often or in what order.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (const auto &match : pattern.globalMatch(text))
        found.insert(QLatin1Char('%') + match.captured(1));
    return found;
}

// Terms every table keeps as they stand: names, formats, ASS tags and the
// Ctrl shortcuts, which are what the keyboard shows in every language.
QStringList fixedTermsOf(const QString &text)
{
    // The first alternative is a backslash with its letters, as in an ASS tag such as \N. The
    // shortcuts are Ctrl+X, Ctrl+Shift+X or Ctrl+X/Y. Matches keep the order and repeats of the
    // English text.
    static const QRegularExpression pattern(QStringLiteral(
        "\\\\[A-Za-z]+|Ctrl\\+(?:Shift\\+)?[A-Z](?:/[A-Z])?|Kolvane|FFmpeg|ASS|SRT|TTF/OTF|Arimo"));
    QStringList found;
    for (const auto &match : pattern.globalMatch(text))
        found << match.captured();
    return found;
}

// A fixed term as the keyboards of a language label it: German keyboards
// (and Qt's German key names) say "Strg" for Ctrl and "Umschalt" for Shift.
QString keyboardName(const QString &term, const QString &language)
{
    // Only the language part before "_" counts, so both de and de_AT qualify. Example:
    // "Ctrl+Shift+S" becomes "Strg+Umschalt+S". Other terms and other languages come back
    // unchanged.
    if (language.section(QLatin1Char('_'), 0, 0) == QLatin1String("de")
        && term.startsWith(QLatin1String("Ctrl+")))
        return QStringLiteral("Strg+") + QString(term.mid(5)).replace(QLatin1String("Shift+"), QLatin1String("Umschalt+"));
    return term;
}

// The set is sorted, so the same set always prints the same way. An empty set prints as "none", as
// in "uses arguments none, English uses %1".
QString joined(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.isEmpty() ? QStringLiteral("none") : list.join(QLatin1Char(' '));
}

// How many forms Qt's plural rules distinguish for each table's language.
std::optional<int> numerusFormsFor(const QString &tableName)
{
    // Keyed by the language part alone: a table named pt_BR looks up pt and needs 2 forms. A
    // language not listed makes checkTable() skip every message of that table.
    static const QHash<QString, int> counts = {
        {"ja", 1}, {"ko", 1}, {"zh", 1}, {"th", 1}, {"vi", 1}, {"id", 1}, {"tr", 1},
        {"en", 2}, {"de", 2}, {"es", 2}, {"it", 2}, {"nl", 2}, {"pt", 2}, {"hi", 2},
        {"fr", 2}, {"ru", 3}, {"uk", 3}, {"pl", 3}, {"ar", 6},
    };
    const QString language = tableName.section(QLatin1Char('_'), 0, 0);
    const auto it = counts.constFind(language);
    if (it == counts.constEnd())
        return std::nullopt;
    return *it;
}

QString tableNameOf(const QString &path)
{
    // completeBaseName() keeps every dot but the last: "kolvane_pt_BR.ts" gives "kolvane_pt_BR",
    // and stripping the prefix leaves "pt_BR". A file without the prefix keeps its whole base
    // name.
    QString base = QFileInfo(path).completeBaseName();
    return base.startsWith(QLatin1String("kolvane_")) ? base.mid(8) : base;
}

// Checks one translated message against the English one with the same id. Each fault is reported
// on its own, so one message can give several reports.
void checkMessage(const Table &table,
                  const Message &message,
                  const Message &english,
                  int expectedForms)
{
    const QString &path = table.path;
    // A mismatch of kind returns at once. The count and argument checks below assume both messages
    // are of the same kind.
    if (message.numerus != english.numerus) {
        fail(path,
             message.line,
             message.id
                 + (english.numerus ? QStringLiteral(" must be a plural message")
                                    : QStringLiteral(" must not be a plural message")));
        return;
    }
    if (message.forms.isEmpty())
        fail(path, message.line, message.id + QStringLiteral(" has no translation"));
    if (!message.type.isEmpty())
        fail(path, message.line, message.id + QStringLiteral(" is marked ") + message.type);
    // Example: a Russian table needs 3 forms, so a plural message with 2 gets "has 2 plural forms,
    // its language needs 3".
    if (message.numerus && message.forms.size() != expectedForms)
        fail(path,
             message.line,
             QStringLiteral("%1 has %2 plural forms, its language needs %3")
                 .arg(message.id)
                 .arg(message.forms.size())
                 .arg(expectedForms));
    // The wanted arguments come from the English source, and every form must use exactly that set.
    // In a plural message, each form therefore needs %n when English has it.
    const QSet<QString> wanted = argumentsOf(english.source);
    for (const QString &form : message.forms) {
        // A blank form skips the term and argument checks for that form, which would only repeat
        // the fault.
        if (form.trimmed().isEmpty()) {
            fail(path, message.line, message.id + QStringLiteral(" has an empty text"));
            continue;
        }
        for (const QString &term : fixedTermsOf(english.source)) {
            // A term passes in its English spelling or in the keyboard's one for this table's
            // language, so a German form may write Ctrl+S or Strg+S.
            if (!form.contains(term) && !form.contains(keyboardName(term, table.language)))
                fail(path, message.line, message.id + QStringLiteral(" drops \"%1\"").arg(term));
        }
        const QSet<QString> have = argumentsOf(form);
        if (have != wanted)
            fail(path,
                 message.line,
                 QStringLiteral("%1 uses arguments %2, English uses %3")
                     .arg(message.id, joined(have), joined(wanted)));
    }
    // The <source> must also equal the English table's source, not only the id.
    if (message.source != english.source)
        fail(path, message.line, message.id + QStringLiteral(" has a source other than English"));
}

// Checks one table in three steps. First its language attribute against its file name, then each
// message against the English entry of its id, and last the English keys it lacks.
void checkTable(const Table &table, const QHash<QString, Message> &english)
{
    const QString name = tableNameOf(table.path);
    if (table.language != name)
        fail(table.path,
             1,
             QStringLiteral("language is \"%1\", the file name says \"%2\"")
                 .arg(table.language, name));
    const std::optional<int> forms = numerusFormsFor(name);
    // Without a plural rule the form counts cannot be checked, so none of this table's messages
    // are checked.
    if (!forms) {
        fail(table.path, 1, QStringLiteral("no plural rule is known for ") + name);
        return;
    }
    QSet<QString> seen;
    for (const Message &message : table.messages) {
        if (message.id.isEmpty()) {
            fail(table.path, message.line, QStringLiteral("message without an id"));
            continue;
        }
        // Only the first message with an id is checked; each later one is reported as a repeat.
        if (seen.contains(message.id)) {
            fail(table.path, message.line, message.id + QStringLiteral(" appears twice"));
            continue;
        }
        seen.insert(message.id);
        const auto it = english.constFind(message.id);
        if (it == english.constEnd()) {
            fail(table.path, message.line, message.id + QStringLiteral(" is not an English key"));
            continue;
        }
        checkMessage(table, message, *it, *forms);
    }
    for (auto it = english.constBegin(); it != english.constEnd(); ++it) {
        if (!seen.contains(it.key()))
            fail(table.path, 0, it.key() + QStringLiteral(" is missing"));
    }
}

// Scans one source file line by line. A call counts only when text( or plural( follows ., -> or
// ::, and the key is a quoted literal of letters, digits and underscores on the same line. Keys
// built at run time are not checked.
void checkSourceFile(const QString &path, const QHash<QString, Message> &english)
{
    static const QRegularExpression literalKey(
        QStringLiteral("(?:\\.|->|::)(text|plural)\\(\"([A-Za-z0-9_]+)\""));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(path, 0, QStringLiteral("cannot be read"));
        return;
    }
    qint64 number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++number;
        // Either spelling, C++'s qtTrId or QML's qsTrId, is reported once per line that holds it.
        if (line.contains(QLatin1String("qtTrId(")) || line.contains(QLatin1String("qsTrId(")))
            fail(path,
                 number,
                 QStringLiteral("looks a text up with qtTrId; use the localizations object's "
                                "text() or plural()"));
        for (const auto &match : literalKey.globalMatch(line)) {
            const auto it = english.constFind(match.captured(2));
            if (it == english.constEnd())
                fail(path, number, match.captured(2) + QStringLiteral(" is not an English key"));
            else if (it->numerus != (match.captured(1) == QLatin1String("plural")))
                fail(path,
                     number,
                     match.captured(2)
                         + (it->numerus ? QStringLiteral(" is a plural key: use plural()")
                                        : QStringLiteral(" is no plural key: use text()")));
        }
    }
}

// Every .h and .cpp below `root`, except those below the folders `except`
// (relative to `root`).
void checkSources(const QString &rootPath,
                  const QStringList &except,
                  const QHash<QString, Message> &english)
{
    // Absolute, so that every file's path relative to it is known.
    const QString root = QDir(rootPath).absolutePath();
    // Recurses into every subfolder and yields files only, matched by name against *.h and *.cpp.
    QDirIterator it(root,
                    {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const bool skipped = std::any_of(except.begin(), except.end(), [&](const QString &dir) {
            // The added "/" makes each exception a whole folder: "--except gen" skips "gen/a.cpp"
            // but not "generated/a.cpp".
            return relative.startsWith(dir + QLatin1Char('/'));
        });
        if (!skipped)
            checkSourceFile(path, english);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QString sources;
    QStringList except;
    // Options come first, each as a name and a value, and the loop stops at the first argument
    // that is not one. An unknown option empties the file list, which leads to the usage text.
    // Repeated --except values add up; a repeated --sources keeps the last.
    while (files.size() >= 2 && files.first().startsWith(QLatin1String("--"))) {
        const QString option = files.takeFirst();
        const QString value = files.takeFirst();
        if (option == QLatin1String("--sources"))
            sources = value;
        else if (option == QLatin1String("--except"))
            except << value;
        else
            files.clear();
    }
    // In source mode, exactly one table, the English one, may follow the options.
    if (files.isEmpty() || (!sources.isEmpty() && files.size() != 1)) {
        err() << "usage: kolvane_table_check kolvane_en.ts [kolvane_xx.ts ...]\n"
                 "       kolvane_table_check --sources DIR [--except SUBDIR]... kolvane_en.ts"
              << Qt::endl;
        // Exit code 2 means wrong use, 1 means problems were found, and 0 means none were.
        return 2;
    }
    const std::optional<Table> english = readTable(files.first());
    if (!english)
        return 1;
    // QHash::insert replaces, so a repeated English id keeps its last message here. checkTable()
    // reports the repeat, since the English file is also among the files checked.
    QHash<QString, Message> byId;
    for (const Message &message : english->messages)
        byId.insert(message.id, message);
    if (!sources.isEmpty()) {
        checkSources(sources, except, byId);
    } else {
        // English is checked against itself: ids, arguments and forms must be sound there too.
        for (const QString &path : files) {
            // A table that cannot be read has already been reported and is skipped; the others are
            // still checked.
            if (const std::optional<Table> table = readTable(path))
                checkTable(*table, byId);
        }
    }
    // Any report in either mode makes the run fail. The summary names the mode that found them.
    if (g_errors > 0) {
        err() << g_errors
              << (sources.isEmpty() ? " problem(s) in the text tables"
                                    : " problem(s) with texts in the sources")
              << Qt::endl;
        return 1;
    }
    return 0;
}
