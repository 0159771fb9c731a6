/*
 * Reads the English translation source from the source tree with a streaming XML reader and
 * returns one key per message element, in file order. Each key holds the message id, whether the
 * message has plural forms, and whether its source text contains a %1 placeholder.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kolvane::test {

struct TableKey
{
    QByteArray id;
    bool plural = false;
    bool hasArgument = false;
};

// The keys the program knows: those of the English table in the sources.
inline QList<TableKey> englishTableKeys()
{
    QFile file(QStringLiteral(KOLVANE_SOURCE_DIR "/app/l10n/kolvane_en.ts"));
    // EXPECT rather than ASSERT because the function returns a value. A failure is recorded and
    // reading continues.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<TableKey> keys;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            keys << TableKey{xml.attributes().value(QLatin1String("id")).toUtf8(),
                             xml.attributes().value(QLatin1String("numerus"))
                                 == QLatin1String("yes"),
                             false};
        } else if (xml.name() == QLatin1String("source")) {
            // A source element belongs to the message appended just before it, so its flag goes on
            // the last key.
            keys.last().hasArgument = xml.readElementText().contains(QLatin1String("%1"));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return keys;
}

} // namespace kolvane::test
