/*
 * Installs the built project into a temporary prefix and builds a Debian package, then runs the
 * installed programs with an environment stripped of anything from the build. The environment gets
 * system-only PATH entries, HOME and the user folder inside the temporary directory, and the
 * offscreen platform. The install test checks the file list, searches the binaries for build
 * paths, and runs the desktop and metainfo validators. It then compares a frame rendered by the
 * installed CLI with one from the build. The package test checks its declared dependencies and
 * licence texts, then converts a file with the unpacked CLI.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Outcome of one run; exitCode stays -1 on a timeout or abnormal exit, so a crash never reads as
// success.
struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program with exactly `env`: nothing of the build (library path,
// PATH entries) leaks into what an installed copy sees.
Result run(const QString &program,
           const QStringList &args,
           const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
           int timeoutMs = 90'000)
{
    // The environment is set as a whole, so only the variables in env reach the child.
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // On timeout the process is killed and reaped, and only its standard error is kept for the
    // failure message.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, process.readAllStandardError()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QByteArray readAll(const QString &path)
{
    // Returns an empty array when the file cannot be opened.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only if the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A line in Bangers, a display face only the shipped fonts have: drawn with
// anything else, the frame differs.
const QByteArray kShippedFontScript
    = "[Script Info]\nScriptType: v4.00+\nPlayResX: 640\nPlayResY: 360\n\n"
      "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
      "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, "
      "Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
      "Style: Default,Bangers,48,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,"
      "0,0,1,2,0,2,10,10,10,1\n\n"
      "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, "
      "Text\nDialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,Installed fonts\n";

// A single cue the packaged CLI must carry through to the converted file.
const QByteArray kSrt = "1\n00:00:01,000 --> 00:00:02,000\nFrom the package\n";

class InstallTest : public ::testing::Test
{
protected:
    // The user folder is created up front for KOLVANE_USER_DIR below.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("user"));
        // Only the system's own folders: no build folder on any search path.
        m_env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        // HOME points into the temporary directory, so nothing from the real user's home reaches
        // the installed program.
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        // XDG_RUNTIME_DIR is passed through because the editor's socket lives in that folder.
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        m_env.insert(QStringLiteral("KOLVANE_USER_DIR"), m_dir.filePath(QStringLiteral("user")));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    // Absolute path of a name inside the temporary directory.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

TEST_F(InstallTest, TheInstalledProgramsRunOnTheirOwnFiles)
{
    const QString prefix = path(QStringLiteral("prefix"));
    // --strip removes symbols from the installed binaries, so build paths kept in debug
    // information are not counted by the scan below.
    const Result install = run(QStringLiteral(KOLVANE_CMAKE),
                               {"--install", KOLVANE_BUILD_ROOT, "--prefix", prefix, "--strip"});
    ASSERT_EQ(install.exitCode, 0) << install.err.toStdString();

    for (const char *file : {"bin/kolvane",
                             "bin/kolvane-cli",
                             "lib/libkolvane_ass.so",
                             "lib/libkolvane_app.so",
                             "share/kolvane/subtitle_fonts/manifest.json",
                             "share/kolvane/subtitle_fonts/Croscore-OFL.txt",
                             "share/applications/org.kolvane.Kolvane.desktop",
                             "share/metainfo/org.kolvane.Kolvane.metainfo.xml",
                             "share/mime/packages/kolvane.xml",
                             "share/icons/hicolor/48x48/apps/kolvane.png",
                             "share/icons/hicolor/256x256/apps/kolvane.png",
                             "share/icons/hicolor/scalable/apps/kolvane.svg",
                             "share/man/man1/kolvane.1.gz",
                             "share/man/man1/kolvane-cli.1.gz",
                             "share/doc/kolvane/copyright"})
        EXPECT_TRUE(QFile::exists(prefix + '/' + file)) << file;
    // The 48x48 icon must be an image of that actual size, not just a file with that name.
    EXPECT_EQ(QImage(prefix + "/share/icons/hicolor/48x48/apps/kolvane.png").size(), QSize(48, 48));

    // Nothing is found through a path of this machine's build or checkout.
    for (const QString &folder : {prefix + "/bin", prefix + "/lib"}) {
        // Every installed binary and library is read whole and must not embed the build or source
        // directory as bytes.
        for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
            const QByteArray bytes = readAll(it.next());
            EXPECT_FALSE(bytes.contains(KOLVANE_BUILD_ROOT)) << it.filePath().toStdString();
            EXPECT_FALSE(bytes.contains(KOLVANE_SOURCE_DIR)) << it.filePath().toStdString();
        }
    }

    // Each validator must exit with 0; its output is printed when it complains.
    const Result desktop = run(QStringLiteral("desktop-file-validate"),
                               {prefix + "/share/applications/org.kolvane.Kolvane.desktop"});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out.toStdString() << desktop.err.toStdString();
    const Result metainfo = run(
        QStringLiteral("appstreamcli"),
        {"validate", "--no-net", prefix + "/share/metainfo/org.kolvane.Kolvane.metainfo.xml"});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString() << metainfo.err.toStdString();

    // The manual page is the program's own --help.
    const Result manual
        = run(QStringLiteral("gzip"), {"-dc", prefix + "/share/man/man1/kolvane.1.gz"});
    // The page must document the new-window option, hyphen escaped as roff writes it, and the
    // user-folder variable.
    EXPECT_TRUE(manual.out.contains("new\\-window")) << manual.out.toStdString();
    EXPECT_TRUE(manual.out.contains("KOLVANE_USER_DIR"));

    // The installed renderer draws with the installed fonts: the frame is the
    // one the build draws.
    ASSERT_TRUE(writeAll(path("doc.ass"), kShippedFontScript));
    // Both renderers draw the same document at one second on a 640x360 frame; only the output file
    // differs.
    const QStringList render{"render", path("doc.ass"), "--time", "1", "--size", "640x360", "-o"};
    const Result installed
        = run(prefix + "/bin/kolvane-cli", render + QStringList{path("i.png")}, m_env);
    ASSERT_EQ(installed.exitCode, 0) << installed.err.toStdString();
    // The built CLI runs with the full system environment, as in the build tree.
    const Result built
        = run(QStringLiteral(KOLVANE_BIN_DIR "/kolvane-cli"), render + QStringList{path("b.png")});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    const QImage frame(path("i.png"));
    EXPECT_EQ(frame, QImage(path("b.png")));
    // A frame that is simply transparent would match trivially, so the installed frame must differ
    // from an empty one.
    EXPECT_NE(frame, [&] {
        QImage empty(frame.size(), frame.format());
        empty.fill(Qt::transparent);
        return empty;
    }());

    // With KOLVANE_STARTUP_TIMING set, the editor is expected to exit with 0 after printing "first
    // frame after " on standard output.
    const Result editor = run(prefix + "/bin/kolvane", {}, [&] {
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("KOLVANE_STARTUP_TIMING"), QStringLiteral("1"));
        return env;
    }());
    EXPECT_EQ(editor.exitCode, 0) << editor.err.toStdString();
    EXPECT_TRUE(editor.out.startsWith("first frame after ")) << editor.out.toStdString();
    // The font licences must be found in the installed share folder.
    EXPECT_FALSE(editor.err.contains("font licences unavailable")) << editor.err.toStdString();
}

TEST_F(InstallTest, TheDebianPackageCarriesItsDependenciesAndLicencesAndRuns)
{
    const QString out = path(QStringLiteral("deb"));
    const Result cpack
        = run(QStringLiteral(KOLVANE_CPACK),
              {"--config", KOLVANE_BUILD_ROOT "/CPackConfig.cmake", "-G", "DEB", "-B", out});
    ASSERT_EQ(cpack.exitCode, 0) << cpack.out.toStdString() << cpack.err.toStdString();
    // Exactly one kolvane_*.deb must be produced in the output folder.
    const QStringList debs = QDir(out).entryList({QStringLiteral("kolvane_*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1);
    const QString deb = out + '/' + debs.first();

    // Each name is matched as a substring of the Depends field, so "libavformat" also accepts a
    // versioned package name.
    const Result depends = run(QStringLiteral("dpkg-deb"), {"-f", deb, "Depends"});
    for (const char *package : {"ffmpeg", "libass9", "libqt6widgets6", "libavformat"})
        EXPECT_TRUE(depends.out.contains(package)) << package << ": " << depends.out.toStdString();

    const QString root = path(QStringLiteral("root"));
    // The package is unpacked, not installed; its programs run from the extracted tree with the
    // stripped environment.
    ASSERT_EQ(run(QStringLiteral("dpkg-deb"), {"-x", deb, root}).exitCode, 0);
    const QByteArray copyright = readAll(root + "/usr/share/doc/kolvane/copyright");
    EXPECT_TRUE(copyright.contains("\nLicense: OFL-1.1\n This Font Software is licensed"));
    EXPECT_TRUE(copyright.contains("\nLicense: Apache-2.0\n Apache License"));

    ASSERT_TRUE(writeAll(path("in.srt"), kSrt));
    const Result convert
        = run(root + "/usr/bin/kolvane-cli", {"convert", path("in.srt"), path("out.ass")}, m_env);
    ASSERT_EQ(convert.exitCode, 0) << convert.err.toStdString();
    EXPECT_TRUE(readAll(path("out.ass")).contains("From the package"));
}

} // namespace
