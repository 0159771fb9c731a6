#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Reading and writing the numbers and white space of ASS text.
namespace kolvane {

// Unicode white space and U+FEFF, which some tools leave inside files.
[[nodiscard]] bool isAssSpace(QChar c);
[[nodiscard]] QStringView assTrimmed(QStringView text);

// An optional sign and decimal digits; nothing else, no overflow.
[[nodiscard]] std::optional<int> readAssInt(QStringView text);
[[nodiscard]] std::optional<qint64> readAssInt64(QStringView text);
// Sign, digits, an optional point and exponent; finite values only.
[[nodiscard]] std::optional<double> readAssDecimal(QStringView text);

// The shortest text that reads back as the same double, in plain notation with
// at least one digit after the point; exponent form only below 1e-6 or from 1e21.
[[nodiscard]] QString formatAssDecimal(double value);
void appendAssDecimal(QString &out, double value);
// Plain decimal with a leading "-" when negative.
void appendAssInt(QString &out, qint64 value);

} // namespace kolvane
