/*
 * Tests the build's include-layer check script. Each case writes one source file with one include
 * into a temporary tree. It then runs cmake in script mode on scripts/check_includes.cmake, with
 * that tree as ROOT and the fake Qt folders given both as GUI modules and as all modules. It
 * checks the exit code and, for a refusal, that the output names the rule and the file. The file
 * is removed after each case, so a check only ever sees the SetUp headers plus the current file.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// The build's include rules, run on a small tree per case: one source file
// with one include, beside every header the includes may name and a fake Qt
// whose module folders tell the modules apart.
class IncludeRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QTemporaryDir can fail to create its folder, and every step below writes into it.
        ASSERT_TRUE(m_dir.isValid());
        for (const char *header : {"app/src/core/a/a.h",
                                   "app/src/common/widgets/w.h",
                                   "app/src/features/timeline/t.h",
                                   "app/src/features/preview/libass_line_preview.h",
                                   "app/src/features/preview/other.h",
                                   "app/src/app/kolvane_app.h",
                                   "renderer/kvl_context.h",
                                   "renderer/native/kolvane_ass.h",
                                   "qt/QtCore/QString",
                                   "qt/QtWidgets/QWidget",
                                   "qt/QtGui/QImage"})
            write(QString::fromLatin1(header), {});
    }

    void write(const QString &relative, const QByteArray &content) const
    {
        const QString path = m_dir.filePath(relative);
        // Creates the parent folders first, since QFile only opens a file in a folder that exists.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // On failure, ASSERT fails the test and returns from this void helper.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Runs the rules; the exit code, and what they said in `output`.
    int check(QString *output) const
    {
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions
        // returning void.
        EXPECT_FALSE(cmake.isEmpty());
        const QString qt = m_dir.filePath(QStringLiteral("qt/"));
        QProcess process;
        process.start(cmake,
                      {QStringLiteral("-DROOT=") + m_dir.path(),
                       QStringLiteral("-DQT_GUI_DIRS=%1QtGui|%1QtWidgets").arg(qt),
                       QStringLiteral("-DQT_ALL_DIRS=%1QtCore|%1QtGui|%1QtWidgets").arg(qt),
                       QStringLiteral("-P"),
                       QStringLiteral(KOLVANE_SOURCE_DIR "/scripts/check_includes.cmake")});
        // Waits up to 60 s for the script.
        EXPECT_TRUE(process.waitForFinished(60000));
        *output
            = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode();
    }

    QTemporaryDir m_dir;
};

TEST_F(IncludeRulesTest, RefusesWhatALayerMayNotIncludeAndSaysWhy)
{
    struct Case
    {
        const char *file;
        const char *include;
        const char *refusal; // empty: the include is allowed
    };
    // Cases cover each layer: core, common, the features with their allowed pairs, host, renderer,
    // cli, and the C library under renderer/native. A relative include that climbs up must be
    // refused just like the direct one.
    const Case cases[] = {
        // core: no widgets, nothing above it
        {"app/src/core/b/b.cpp", "\"features/timeline/t.h\"", "core sits below the widgets"},
        {"app/src/core/b/b.cpp", "\"../../features/timeline/t.h\"", "core sits below the widgets"},
        {"app/src/core/b/b.cpp", "\"common/widgets/w.h\"", "core sits below the widgets"},
        {"app/src/core/b/b.cpp", "\"renderer/kvl_context.h\"", "core sits below the renderer"},
        {"app/src/core/b/b.cpp", "<QWidget>", "core is Qt Core only"},
        {"app/src/core/b/b.cpp", "<QtGui/QImage>", "core is Qt Core only"},
        {"app/src/core/b/b.cpp", "<QString>", ""},
        {"app/src/core/b/b.cpp", "\"core/a/a.h\"", ""},
        // common: shared by the features
        {"app/src/common/x.cpp", "\"features/timeline/t.h\"", "common/ is shared by the features"},
        {"app/src/common/x.cpp", "\"core/a/a.h\"", ""},
        // features: each on its own, except the allowed pairs
        {"app/src/features/subtitle_list/l.cpp",
         "\"features/timeline/t.h\"",
         "features/subtitle_list may not reach into features/timeline"},
        {"app/src/features/timeline/x.cpp", "\"features/timeline/t.h\"", ""},
        {"app/src/features/edit_dialog/d.cpp", "\"features/preview/libass_line_preview.h\"", ""},
        {"app/src/features/edit_dialog/d.cpp",
         "\"features/preview/other.h\"",
         "features/edit_dialog may not reach into features/preview"},
        {"app/src/features/editor_screen/s.cpp", "\"features/timeline/t.h\"", ""},
        {"app/src/features/timeline/x.cpp", "\"app/kolvane_app.h\"", "a feature does not know"},
        // host: through app/ only
        {"host/main.cpp", "\"features/timeline/t.h\"", "the host reaches the features only"},
        {"host/main.cpp", "\"app/kolvane_app.h\"", ""},
        // renderer and cli: no widgets
        {"renderer/r.cpp", "\"common/widgets/w.h\"", "renderer sits below the widgets"},
        {"renderer/r.cpp", "<QWidget>", "renderer has no widgets"},
        {"renderer/r.cpp", "<QImage>", ""},
        {"cli/c.cpp", "\"features/timeline/t.h\"", "cli sits below the widgets"},
        // the C library: no Qt, nothing of ours
        {"renderer/native/n.cpp", "<QString>", "the C library uses no Qt"},
        {"renderer/native/n.cpp", "\"renderer/kvl_context.h\"", "only its own headers"},
        {"renderer/native/n.cpp", "\"kolvane_ass.h\"", ""},
    };
    for (const Case &c : cases) {
        const QString file = QString::fromLatin1(c.file);
        // Overwrites the file, so the same path can carry a different include in a later case.
        write(file, QByteArray("#include ") + c.include + "\n");
        QString output;
        const int code = check(&output);
        const std::string where
            = std::string(c.file) + " " + c.include + ":\n" + output.toStdString();
        if (*c.refusal) {
            EXPECT_NE(code, 0) << where;
            EXPECT_TRUE(output.contains(QLatin1String(c.refusal))) << where;
            // The output must name the offending file as well as the rule.
            EXPECT_TRUE(output.contains(file)) << where;
        } else {
            EXPECT_EQ(code, 0) << where;
        }
        // Removing the file keeps later cases from seeing it.
        QFile::remove(m_dir.filePath(file));
    }
}

} // namespace
} // namespace kolvane
