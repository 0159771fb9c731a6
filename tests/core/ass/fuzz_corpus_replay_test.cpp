#include "../../../fuzz/fuzz_invariants.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// Every input the fuzzers were seeded with or ever crashed on goes through the
// same checks here, so a fixed crash stays fixed without a fuzzing build.
TEST(FuzzCorpusReplay, EveryStoredInputKeepsItsProperties)
{
    const std::pair<const char *, QString (*)(const QByteArray &)> targets[] = {
        {"ass_parser_fuzz", &fuzz::checkAss},
        {"srt_fuzz", &fuzz::checkSrt},
        {"text_decoder_fuzz", &fuzz::checkDecoder},
    };
    int replayed = 0;
    for (const auto &[target, check] : targets) {
        for (const char *kind : {"corpus", "crashes"}) {
            const QString folder = QStringLiteral(KOLVANE_SOURCE_DIR "/fuzz/%1/%2")
                                       .arg(QLatin1StringView(kind), QLatin1StringView(target));
            QDirIterator it(folder, QDir::Files);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
                const QString problem = check(file.readAll());
                EXPECT_TRUE(problem.isEmpty())
                    << path.toStdString() << ": " << problem.toStdString();
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0) << "the seed corpus is missing";
}

} // namespace
