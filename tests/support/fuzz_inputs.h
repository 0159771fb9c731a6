#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

// The stored inputs of one fuzz target below fuzz/: its seed corpus ("corpus")
// or the inputs that once broke it ("crashes"), in name order.
namespace kolvane::testing {

struct FuzzInput
{
    QString name;
    QByteArray data;
};

inline QList<FuzzInput> storedFuzzInputs(const char *kind, const char *target)
{
    const QDir dir(QStringLiteral(KOLVANE_SOURCE_DIR "/fuzz/%1/%2")
                       .arg(QLatin1StringView(kind), QLatin1StringView(target)));
    QList<FuzzInput> inputs;
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        inputs.append({QStringLiteral("%1/%2/%3")
                           .arg(QLatin1StringView(kind), QLatin1StringView(target), name),
                       file.readAll()});
    }
    return inputs;
}

} // namespace kolvane::testing
