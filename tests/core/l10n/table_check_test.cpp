/*
 * Runs the kolvane_table_check program through QProcess on translation tables and source folders
 * written into a temporary directory, and checks its exit code and the messages it prints on
 * standard error. The helpers table, plain and plural build Qt .ts XML as text, write saves it,
 * check pairs the table under test with a fixed English table, and run starts the program and
 * collects the result. A complete Russian table must pass. Each of thirteen table faults must fail
 * with a matching message. Source lines that use qtTrId or a key absent from English must be
 * refused, and --except must leave a folder unread.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// The build runs this checker on the tables before lrelease; it must stop
// the build on every fault that lrelease lets through.
class TableCheckTest : public ::testing::Test
{
protected:
    // Wraps messages in a TS 2.1 document with one context. The two-argument arg fills %1 and %2
    // in a single pass, so placeholders such as "%1" or "%n" inside messages are kept literally
    // instead of being substituted again.
    static QString table(const QString &language, const QString &messages)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"%1\">\n<context>\n"
                              "<name>kolvane</name>\n%2</context>\n</TS>\n")
            .arg(language, messages);
    }
    static QString plain(const char *id, const QString &source, const QString &text)
    {
        // The three-argument arg likewise inserts a source such as "ASS exported: %1" untouched;
        // with chained single-argument calls its %1 would be replaced by the next argument.
        return QStringLiteral("<message id=\"%1\"><source>%2</source>"
                              "<translation>%3</translation></message>\n")
            .arg(QString::fromLatin1(id), source, text);
    }
    // Marks the message numerus="yes" and puts each form in its own numerusform, so the number of
    // entries in forms is the number of plural forms the checker counts.
    static QString plural(const char *id, const QString &source, const QStringList &forms)
    {
        QString body;
        for (const QString &form : forms)
            body += QStringLiteral("<numerusform>%1</numerusform>").arg(form);
        return QStringLiteral("<message id=\"%1\" numerus=\"yes\"><source>%2</source>"
                              "<translation>%3</translation></message>\n")
            .arg(QString::fromLatin1(id), source, body);
    }
    QString write(const QString &name, const QString &content)
    {
        const QString path = m_dir.filePath(name);
        // Creates parent folders such as src/later, which the sources test writes into.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed open is recorded as a test failure, but the path is still returned, so the
        // checker then reports the missing file.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        return path;
    }
    // Runs the checker on English and one other table; returns its exit code.
    int check(const QString &name, QString content, QString *output = nullptr)
    {
        // Tables lacking the tip get a correct one; the fault under test is elsewhere.
        if (!content.contains(QLatin1String("editTip")))
            content.replace(QLatin1String("</context>"),
                            plain("editTip", "Use \\N; Ctrl+S saves", "\\N ; Ctrl+S enregistre")
                                + QLatin1String("</context>"));
        // English is always the first argument and the table under test the second; the English
        // file is rewritten on every call.
        return run({writeEnglish(), write(name, content)}, output);
    }
    QString writeEnglish()
    {
        // The reference keys: add, assExported with one %1 argument, subtitlesDeleted as a plural
        // with two forms, and editTip. Every table built below is compared against these four.
        return write(
            QStringLiteral("kolvane_en.ts"),
            table(QStringLiteral("en"),
                  plain("add", "Add", "Add")
                      + plain("assExported", "ASS exported: %1", "ASS exported: %1")
                      + plural("subtitlesDeleted",
                               "%n subtitles deleted",
                               {"%n subtitle deleted", "%n subtitles deleted"})
                      + plain("editTip", "Use \\N; Ctrl+S saves", "Use \\N; Ctrl+S saves")));
    }
    static int run(const QStringList &arguments, QString *output, const QString &folder = {})
    {
        QProcess process;
        // An empty folder leaves QProcess in the test's own working directory; the sources test
        // passes m_dir.path() so that the relative "src" resolves inside the temporary directory.
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral(KOLVANE_BIN_DIR "/kolvane_table_check"), arguments);
        // Waits at most 30 seconds, so a hanging checker fails the test instead of blocking it.
        EXPECT_TRUE(process.waitForFinished(30000));
        if (output)
            *output = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }

    // A new fixture, and with it an empty directory, is made for each test, and the directory is
    // removed when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(TableCheckTest, AcceptsACompleteTable)
{
    // Russian gives three forms where English has two, so passing shows the checker takes the
    // required count from the table's language, not from English.
    const QString ru = table(
        QStringLiteral("ru"),
        plain("add", "Add", "Добавить") + plain("assExported", "ASS exported: %1", "ASS: %1 готов")
            + plural("subtitlesDeleted",
                     "%n subtitles deleted",
                     {"Удалён %n субтитр", "Удалено %n субтитра", "Удалено %n субтитров"}));
    QString output;
    EXPECT_EQ(check(QStringLiteral("kolvane_ru.ts"), ru, &output), 0) << output.toStdString();
}

TEST_F(TableCheckTest, RejectsStructuralFaults)
{
    const QString add = plain("add", "Add", "Ajouter");
    const QString exported = plain("assExported", "ASS exported: %1", "ASS exporté : %1");
    const QString deleted = plural("subtitlesDeleted",
                                   "%n subtitles deleted",
                                   {"%n sous-titre supprimé", "%n sous-titres supprimés"});
    struct Case
    {
        const char *fault;
        QString messages;
        const char *language;
        const char *expected;
    };
    // Each case starts from the three valid messages and changes exactly one thing. The editTip
    // case supplies its own tip, so check does not add the correct one.
    const Case cases[] = {
        {"missing key", add + deleted, "fr", "assExported is missing"},
        {"extra key",
         add + exported + deleted + plain("extra", "Extra", "En plus"),
         "fr",
         "extra is not an English key"},
        {"duplicate key", add + add + exported + deleted, "fr", "add appears twice"},
        {"dropped argument",
         add + plain("assExported", "ASS exported: %1", "ASS exporté") + deleted,
         "fr",
         "uses arguments none, English uses %1"},
        {"renumbered argument",
         add + plain("assExported", "ASS exported: %1", "ASS exporté : %2") + deleted,
         "fr",
         "uses arguments %2"},
        {"count missing from one form",
         add + exported
             + plural("subtitlesDeleted",
                      "%n subtitles deleted",
                      {"un sous-titre supprimé", "%n sous-titres supprimés"}),
         "fr",
         "subtitlesDeleted uses arguments none"},
        {"too few plural forms",
         add + exported
             + plural("subtitlesDeleted", "%n subtitles deleted", {"%n sous-titres supprimés"}),
         "fr",
         "has 1 plural forms, its language needs 2"},
        {"plain where plural",
         add + exported
             + plain("subtitlesDeleted", "%n subtitles deleted", "%n sous-titres supprimés"),
         "fr",
         "must be a plural message"},
        {"empty text",
         plain("add", "Add", " ") + exported + deleted,
         "fr",
         "add has an empty text"},
        {"unfinished text",
         QStringLiteral("<message id=\"add\"><source>Add</source>"
                        "<translation type=\"unfinished\">Ajouter</translation></message>\n")
             + exported + deleted,
         "fr",
         "add is marked unfinished"},
        {"translated ASS tag and shortcut",
         add + exported + deleted
             + plain("editTip", "Use \\N; Ctrl+S saves", "Utilisez \\L ; Strg+S enregistre"),
         "fr",
         "editTip drops \"\\N\""},
        {"language other than the file name",
         add + exported + deleted,
         "de",
         "the file name says \"fr\""},
        {"malformed XML",
         add + exported + deleted + QStringLiteral("<message id=\"x\">"),
         "fr",
         "malformed XML"},
    };
    for (const Case &c : cases) {
        QString output;
        // The file is always named kolvane_fr.ts, so the "de" case's language attribute
        // contradicts the name while the other cases match it.
        const int code = check(QStringLiteral("kolvane_fr.ts"),
                               table(QString::fromLatin1(c.language), c.messages),
                               &output);
        // Every fault must stop the build, so a nonzero exit is required before the message is
        // checked.
        EXPECT_NE(code, 0) << c.fault;
        EXPECT_TRUE(output.contains(QString::fromUtf8(c.expected)))
            << c.fault << ": " << output.toStdString();
    }
}

// The sources look texts up through the localizations object, by English keys.
TEST_F(TableCheckTest, RefusesQtTrIdAndUnknownKeysInTheSources)
{
    const QString english = writeEnglish();
    struct Case
    {
        const char *line;
        const char *refusal; // empty: accepted
    };
    const Case cases[] = {
        {"label->setText(qtTrId(\"add\"));", "src/pane.cpp:2: looks a text up with qtTrId"},
        {"label->setText(l10n.text(\"add\"));", ""},
        {"bar.show(m_l10n.text(\"assExported\", path));", ""},
        {"bar.show(l10n->plural(\"subtitlesDeleted\", n));", ""},
        {"setStatus(StatusText::text(\"undone\"));",
         "src/pane.cpp:2: undone is not an English key"},
        {"label->setText(l10n.text(\"subtitlesDeleted\"));", "subtitlesDeleted is a plural key"},
        {"label->setText(l10n.plural(\"add\", 2));", "add is no plural key"},
    };
    for (const Case &c : cases) {
        write(QStringLiteral("src/pane.cpp"), QStringLiteral("// a pane\n%1\n").arg(c.line));
        QString output;
        const int code = run(
            {QStringLiteral("--sources"), m_dir.filePath(QStringLiteral("src")), english}, &output);
        // Tests the first character, so an empty refusal string selects the branch that expects
        // success.
        if (*c.refusal) {
            EXPECT_NE(code, 0) << c.line;
            EXPECT_TRUE(output.contains(QString::fromUtf8(c.refusal)))
                << c.line << ": " << output.toStdString();
        } else {
            EXPECT_EQ(code, 0) << c.line << ": " << output.toStdString();
        }
    }

    // A folder left out is not read, whether the sources are named from
    // where the checker runs or by their full path.
    write(QStringLiteral("src/pane.cpp"), QStringLiteral("l10n.text(\"add\");\n"));
    // The qtTrId call here would be refused, so only the --except run below can succeed.
    write(QStringLiteral("src/later/old.cpp"), QStringLiteral("qtTrId(\"add\");\n"));
    // Tries the relative name, resolved against the working directory given to run, and then the
    // absolute path.
    for (const QString &sources : {QStringLiteral("src"), m_dir.filePath(QStringLiteral("src"))}) {
        const std::string where = sources.toStdString();
        // Without --except the old file is read and refused, which shows that the later folder is
        // otherwise scanned.
        EXPECT_NE(run({QStringLiteral("--sources"), sources, english}, nullptr, m_dir.path()), 0)
            << where;
        EXPECT_EQ(run({QStringLiteral("--sources"),
                       sources,
                       QStringLiteral("--except"),
                       QStringLiteral("later"),
                       english},
                      nullptr,
                      m_dir.path()),
                  0)
            << where;
    }
}

} // namespace
} // namespace kolvane
