#include "../../../fuzz/tags_fuzz_checks.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace kolvane::fuzzchecks;

namespace {

using Check = Failure (*)(QByteArrayView);

struct Target
{
    const char *name;
    Check check;
};

const Target kTargets[] = {
    {"inline_parser_fuzz", checkInlineParserInput},
    {"transition_fuzz", checkTransitionInput},
    {"hidden_tags_fuzz", checkHiddenTagsInput},
};

} // namespace

// Every seed and every input that once broke a target keeps passing its checks.
TEST(TagsFuzzCorpus, ReplaysSeedsAndPastCrashes)
{
    int replayed = 0;
    for (const Target &target : kTargets) {
        for (const char *kind : {"corpus", "crashes"}) {
            const QDir dir(QStringLiteral(KOLVANE_SOURCE_DIR "/fuzz/%1/%2")
                               .arg(QLatin1String(kind), QLatin1String(target.name)));
            const QStringList files = dir.entryList(QDir::Files);
            for (const QString &file : files) {
                QFile in(dir.filePath(file));
                ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
                const QByteArray data = in.readAll();
                const Failure failure = target.check(data);
                EXPECT_FALSE(failure) << target.name << "/" << file.toStdString() << ": "
                                      << failure.value_or(QString()).toStdString();
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0) << "no corpus found below " KOLVANE_SOURCE_DIR "/fuzz";
}
