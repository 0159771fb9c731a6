#include "core/formats/encoding_choices.h"

#include <QSet>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

TEST(EncodingChoices, TheGuessComesFirstAndEveryChoiceDecodes)
{
    for (const QString &guess : {QStringLiteral("windows-1250"),
                                 QStringLiteral("Shift_JIS"),
                                 QStringLiteral("UTF-8"),
                                 QStringLiteral("no-such"),
                                 QString()}) {
        const QStringList choices = encodingChoices(guess);
        ASSERT_GT(choices.size(), 20) << guess.toStdString();
        if (guess == u"no-such" || guess.isEmpty())
            EXPECT_EQ(choices.first(), "UTF-8");
        else
            EXPECT_EQ(choices.first(), guess);
        QSet<QString> seen;
        for (const QString &choice : choices) {
            EXPECT_TRUE(QStringDecoder(choice.toLatin1().constData()).isValid())
                << choice.toStdString();
            EXPECT_FALSE(seen.contains(choice.toLower())) << choice.toStdString();
            seen.insert(choice.toLower());
        }
    }
}

} // namespace
