// Runs the line overrides fuzz target's checks over its corpus and every input
// that once crashed it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#define KOLVANE_FUZZ_REPLAY
#define KOLVANE_FUZZ_FAIL(message) ADD_FAILURE() << (message)
#include "../../../fuzz/line_overrides_fuzz.cpp"

TEST(LineOverridesFuzzReplay, CorpusAndCrashesPassTheChecks)
{
    const QString root = QStringLiteral(KOLVANE_SOURCE_DIR "/fuzz/");
    int inputs = 0;
    for (const char *folder : {"corpus/line_overrides_fuzz", "crashes/line_overrides_fuzz"}) {
        const QDir dir(root + QLatin1String(folder));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray bytes = file.readAll();
            SCOPED_TRACE(name.toStdString());
            kolvane::fuzz::lineOverridesOneInput(
                reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no inputs found under " << root.toStdString();
}
