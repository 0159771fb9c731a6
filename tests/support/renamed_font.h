#pragma once

#include <QByteArray>
#include <QtEndian>

// Renames a font's family by rewriting equal-length names inside its name
// table (both the UTF-16 and the single-byte records).
inline QByteArray renamed(QByteArray font, const QByteArray &from, const QByteArray &to)
{
    const auto utf16 = [](const QByteArray &ascii) {
        QByteArray out;
        for (const char c : ascii)
            out.append('\0').append(c);
        return out;
    };
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const char *record = font.constData() + 12 + i * 16;
        if (QByteArray(record, 4) != "name")
            continue;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        const quint32 length = qFromBigEndian<quint32>(record + 12);
        QByteArray table = font.mid(offset, length);
        table.replace(utf16(from), utf16(to)).replace(from, to);
        font.replace(offset, length, table);
    }
    return font;
}
