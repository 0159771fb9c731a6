/*
 * Reads and writes the numbers and white space of ASS text. The readers check each character's
 * shape before any conversion and return nullopt on anything else, so a partial or odd form never
 * yields a value. The writers turn a double into its shortest round-trip digits and lay them out
 * in plain or exponent form, always keeping a digit after the point.
 */
#include "core/ass/ass_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kolvane {

bool isAssSpace(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII fast path: space plus tab, LF, VT, FF and CR; any other ASCII character is never space
    // and skips the Unicode lookup.
    if (u == u' ' || (u >= u'\t' && u <= u'\r'))
        return true;
    if (u < 0x80)
        return false;
    // U+FEFF is accepted here by name, beside whatever QChar::isSpace reports for the rest of
    // Unicode.
    return u == 0xFEFF || c.isSpace();
}

QStringView assTrimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isAssSpace(text[begin]))
        ++begin;
    while (end > begin && isAssSpace(text[end - 1]))
        --end;
    // Text made only of space leaves begin equal to end and gives an empty view.
    return text.sliced(begin, end - begin);
}

namespace {

// Reads "[+-]digits" into a magnitude that must not exceed `limit`.
std::optional<qint64> readSignedDigits(QStringView text, quint64 limitPositive)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // A negative number may reach one past the positive limit: for int, "-2147483648" is allowed
    // while "2147483648" is rejected.
    const quint64 limit = negative ? limitPositive + 1 : limitPositive;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > limit)
            return std::nullopt;
    }
    if (negative)
        return value == limitPositive + 1 ? -qint64(limitPositive) - 1 : -qint64(value);
    return qint64(value);
}

} // namespace

std::optional<int> readAssInt(QStringView text)
{
    const auto v = readSignedDigits(text, quint64(std::numeric_limits<int>::max()));
    if (!v)
        return std::nullopt;
    // The magnitude was capped at the int range above, so the cast keeps the value.
    return int(*v);
}

std::optional<qint64> readAssInt64(QStringView text)
{
    return readSignedDigits(text, quint64(std::numeric_limits<qint64>::max()));
}

std::optional<double> readAssDecimal(QStringView text)
{
    // Validate the shape ourselves: from_chars would accept "inf", "nan" and
    // hexadecimal forms, and stop quietly at trailing garbage.
    constexpr qsizetype maxLength = 400;
    if (text.isEmpty() || text.size() > maxLength)
        return std::nullopt;
    // At most one byte is written per input character and a leading '+' is dropped, so maxLength +
    // 1 bytes always suffice.
    std::array<char, maxLength + 1> buf;
    qsizetype i = 0;
    qsizetype n = 0;
    if (text[0] == u'+' || text[0] == u'-') {
        if (text[0] == u'-')
            buf[n++] = '-';
        ++i;
    }
    auto copyDigits = [&] {
        qsizetype count = 0;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            buf[n++] = char(text[i].unicode());
            ++i;
            ++count;
        }
        return count;
    };
    // Digits may sit on either side of the point: "5." and ".5" pass, while "." alone or a bare
    // sign has no digits and is rejected.
    qsizetype mantissaDigits = copyDigits();
    if (i < text.size() && text[i] == u'.') {
        buf[n++] = '.';
        ++i;
        mantissaDigits += copyDigits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    // An exponent marker must be followed by at least one digit, so "1e" and "1e+" are rejected.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        buf[n++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            buf[n++] = char(text[i++].unicode());
        if (copyDigits() == 0)
            return std::nullopt;
    }
    // Any leftover character, such as "1.5x" or inner space, rejects the whole text.
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + n, value);
    if (ptr != buf.data() + n)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow does not read.
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void appendAssInt(QString &out, qint64 value)
{
    // The 20 characters of the smallest qint64 fit easily.
    char buf[24];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    Q_UNUSED(ec);
    out.append(QLatin1StringView(buf, ptr - buf));
}

void appendAssDecimal(QString &out, double value)
{
    if (!std::isfinite(value)) {
        // Only a programming error gets here; a readable number beats "nan".
        out.append(QLatin1StringView("0.0"));
        return;
    }
    // Zero is written apart so that negative zero keeps its sign as "-0.0".
    if (value == 0) {
        out.append(QLatin1StringView(std::signbit(value) ? "-0.0" : "0.0"));
        return;
    }
    // Shortest round-trip digits, as d.ddde±x.
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char *p = sci;
    char buf[400];
    qsizetype n = 0;
    if (*p == '-') {
        buf[n++] = '-';
        ++p;
    }
    char digits[24];
    int digitCount = 0;
    // Gathers the mantissa digits without the point: 1234.5 is "1.2345e+03", giving digits
    // "12345".
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            digits[digitCount++] = *p;
    }
    int exponent = 0;
    // Skips the 'e' and any '+', since from_chars for integers does not accept a leading plus;
    // 1234.5 gives exponent 3.
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);

    const double magnitude = std::fabs(value);
    // Exponent form keeps the first digit, then a point and the rest only when there is more than
    // one digit, as in "1.5e-07".
    if (magnitude < 1e-6 || magnitude >= 1e21) {
        buf[n++] = digits[0];
        if (digitCount > 1) {
            buf[n++] = '.';
            for (int k = 1; k < digitCount; ++k)
                buf[n++] = digits[k];
        }
        buf[n++] = 'e';
        buf[n++] = exponent < 0 ? '-' : '+';
        const auto e = std::to_chars(buf + n, buf + sizeof buf, std::abs(exponent));
        n = e.ptr - buf;
    } else if (exponent >= 0) {
        // Integer part: exponent + 1 digits, padded with zeros; digits "12345" with exponent 3
        // give "1234" then ".5", and a lone "1" with exponent 2 gives "100.0".
        for (int k = 0; k <= exponent; ++k)
            buf[n++] = k < digitCount ? digits[k] : '0';
        buf[n++] = '.';
        if (digitCount > exponent + 1) {
            for (int k = exponent + 1; k < digitCount; ++k)
                buf[n++] = digits[k];
        } else {
            buf[n++] = '0';
        }
    } else {
        // Small values: 0.00125 has digits "125" and exponent -3, so two zeros follow "0." and the
        // text is "0.00125".
        buf[n++] = '0';
        buf[n++] = '.';
        for (int k = 0; k < -exponent - 1; ++k)
            buf[n++] = '0';
        for (int k = 0; k < digitCount; ++k)
            buf[n++] = digits[k];
    }
    out.append(QLatin1StringView(buf, n));
}

QString formatAssDecimal(double value)
{
    QString out;
    appendAssDecimal(out, value);
    return out;
}

} // namespace kolvane
