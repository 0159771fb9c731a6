// kolvane-cli render and snapshot with --fonts DIR: exactly the fonts of DIR
// and those embedded in the script, nothing shipped, imported or installed.
// Without it: the editor's set, installed fonts included.

#include "support/renamed_font.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString shipped(const char *name)
{
    return QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts/") + QLatin1String(name);
}

// The script's own font encoding: 6 bits a character plus 33, 80 a line.
QByteArray embedded(const QByteArray &bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, bytes.size() - i);
        quint32 v = 0;
        for (qsizetype k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? quint8(bytes[i + k]) : 0);
        for (qsizetype k = 0; k <= n; ++k)
            out.append(char(((v >> (18 - 6 * k)) & 63) + 33));
    }
    QByteArray lines;
    for (qsizetype i = 0; i < out.size(); i += 80)
        lines += out.mid(i, 80) + '\n';
    return lines;
}

QByteArray document(const QString &family, const QByteArray &fontsSection = {})
{
    return "[Script Info]\nScriptType: v4.00+\nPlayResX: 640\nPlayResY: 120\n\n"
           "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
           "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, "
           "Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
           "MarginV, Encoding\nStyle: Default,"
           + family.toUtf8()
           + ",64,&H00FFFFFF,&H00FFFFFF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,0,0,5,"
             "10,10,10,1\n\n"
           + (fontsSection.isEmpty() ? QByteArray() : "[Fonts]\n" + fontsSection + "\n")
           + "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
             "Effect, Text\nDialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,Hamburgefonstiv\n";
}

class RenderFontsTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString folderWith(const QString &name, const QString &file, const QByteArray &bytes)
    {
        const QString folder = path(name);
        QDir().mkpath(folder);
        if (!file.isEmpty()) {
            QFile out(QDir(folder).filePath(file));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        return folder;
    }

    // Renders `doc` with --fonts `folder` (the default set when empty); a null
    // image when the run failed.
    QImage render(const QByteArray &doc, const QString &folder, const QString &command = "render")
    {
        const QString docPath = path(QStringLiteral("doc%1.ass").arg(++m_runs));
        const QString out = path(QStringLiteral("out%1.png").arg(m_runs));
        QFile file(docPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(doc);
        file.close();
        QStringList args{command};
        if (command == QLatin1String("snapshot"))
            args << m_video;
        args << docPath << "--time"
             << "1"
             << "-o" << out;
        if (!folder.isEmpty())
            args << "--fonts" << folder;
        if (command == QLatin1String("render"))
            args << "--size"
                 << "640x120";
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KOLVANE_USER_DIR"), path(QStringLiteral("user")));
        // The user's own installed fonts are looked for here.
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KOLVANE_BIN_DIR "/kolvane-cli"), args);
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QImage(out).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    }

    QTemporaryDir m_dir;
    QString m_video;
    int m_runs = 0;
};

QByteArray read(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                return false;
        }
    }
    return true;
}

TEST_F(RenderFontsTest, OnlyTheFontsOfTheFolderAreUsed)
{
    const QByteArray tinos = read(shipped("Tinos-Regular.ttf"));
    const QString realArimo = folderWith("a", "Arimo.ttf", read(shipped("Arimo-Regular.ttf")));
    const QString fakeArimo = folderWith("b", "Arimo.ttf", renamed(tinos, "Tinos", "Arimo"));
    const QString realTinos = folderWith("c", "Tinos.ttf", tinos);
    const QString empty = folderWith("empty", {}, {});

    const QImage sans = render(document("Arimo"), realArimo);
    const QImage serifNamedArimo = render(document("Arimo"), fakeArimo);
    const QImage serif = render(document("Tinos"), realTinos);
    ASSERT_FALSE(sans.isNull() || serifNamedArimo.isNull() || serif.isNull());
    EXPECT_FALSE(isBlank(sans));
    // The shipped Arimo is not used when the folder has its own "Arimo".
    EXPECT_NE(sans, serifNamedArimo);
    EXPECT_EQ(serifNamedArimo, serif);
    // An empty folder draws nothing: no shipped, imported or system fallback.
    EXPECT_TRUE(isBlank(render(document("Arimo"), empty)));

    // A font embedded in the script is used on top of the folder's.
    const QImage withEmbedded
        = render(document("Tinos", "fontname: tinos_0.ttf\n" + embedded(tinos)), empty);
    EXPECT_EQ(withEmbedded, serif);
}

TEST_F(RenderFontsTest, WithoutAFolderInstalledFontsAreUsedAsInTheEditor)
{
    // A serif face under a name no other font has, installed for the user.
    const QByteArray installed = renamed(read(shipped("Tinos-Regular.ttf")), "Tinos", "Qwxyz");
    folderWith("data/fonts", "Qwxyz.ttf", installed);
    const QString alone = folderWith("q", "Qwxyz.ttf", installed);
    const QString arimo = folderWith("a", "Arimo.ttf", read(shipped("Arimo-Regular.ttf")));

    const QImage byDefault = render(document("Qwxyz"), {});
    ASSERT_FALSE(byDefault.isNull());
    EXPECT_EQ(byDefault, render(document("Qwxyz"), alone));
    // Not the shipped sans that stands in for a font nowhere to be found.
    EXPECT_NE(byDefault, render(document("Arimo"), arimo));
    // --fonts still keeps the installed font out.
    EXPECT_NE(render(document("Qwxyz"), arimo), byDefault);
}

TEST_F(RenderFontsTest, SnapshotTakesTheSameFolder)
{
    m_video = path("clip.mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v",
                  "error",
                  "-f",
                  "lavfi",
                  "-i",
                  "color=c=black:s=640x120:d=2",
                  "-pix_fmt",
                  "yuv420p",
                  m_video});
    ASSERT_TRUE(ffmpeg.waitForFinished(60'000));
    ASSERT_EQ(ffmpeg.exitCode(), 0);
    const QString empty = folderWith("empty", {}, {});
    const QString arimo = folderWith("a", "Arimo.ttf", read(shipped("Arimo-Regular.ttf")));
    const QImage none = render(document("Arimo"), empty, "snapshot");
    const QImage some = render(document("Arimo"), arimo, "snapshot");
    ASSERT_FALSE(none.isNull() || some.isNull());
    EXPECT_NE(none, some);
    EXPECT_EQ(none.pixel(320, 60), some.pixel(0, 0)); // black where no text could be drawn
}

} // namespace
