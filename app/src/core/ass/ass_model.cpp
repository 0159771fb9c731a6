/*
 * Implements the document model: ASS time and colour text, immutable event handles, event line
 * output, override stripping, document construction and copies, sorting and line ids. Times are
 * read by readTimeParts, which splits at colons, reads each field with its own sign and joins them
 * in combine with overflow checks. They are written back by appendAssTime, which both
 * formatAssTime and appendAssLine use. Events are built only through the AssEventFields
 * constructor, which gives an empty id a new UUID, so copyWith always yields a new handle and
 * never changes shared data.
 */
#include "core/ass/ass_model.h"

#include "core/ass/ass_numbers.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <random>

namespace kolvane {

namespace {

constexpr qint64 msPerHour = 3'600'000;
constexpr qint64 msPerMinute = 60'000;

std::optional<qint64> secondsToMs(QStringView text)
{
    const auto seconds = readAssDecimal(text);
    if (!seconds)
        return std::nullopt;
    // llround rounds half away from zero: "0.0125" is 12.5 ms and becomes 13. The 9.0e15 bound
    // sits just under 2^53, past which a double no longer holds every whole number.
    const double ms = *seconds * 1000.0;
    // Beyond this a double no longer holds whole milliseconds, and llround
    // would leave the range of qint64.
    if (std::fabs(ms) > 9.0e15)
        return std::nullopt;
    return qint64(std::llround(ms));
}

// The seconds field of an H:MM:SS.cc time. The renderer reads the whole
// seconds and the hundredths as two numbers, so a minus reaches the whole
// seconds only: "-1.50" is -0.5 s and "-0.50" is +0.5 s.
std::optional<qint64> fieldSecondsToMs(QStringView text)
{
    const qsizetype point = text.indexOf(u'.');
    const bool digitsAfterPoint = point >= 0 && point + 1 < text.size()
                                  && std::all_of(text.begin() + point + 1, text.end(), [](QChar c) {
                                         return c >= u'0' && c <= u'9';
                                     });
    // Only a negative value with digits after its point takes the split path; "-2" and "1.50" read
    // as one number. For "-1.50" the whole part gives -1000 and "0.50" gives 500, so -500 in all.
    if (!text.startsWith(u'-') || !digitsAfterPoint)
        return secondsToMs(text);
    const auto whole = readAssInt64(text.first(point));
    const auto fraction = secondsToMs(QStringLiteral("0").append(text.sliced(point)));
    qint64 ms = 0;
    if (!whole || !fraction || __builtin_mul_overflow(*whole, qint64(1000), &ms))
        return std::nullopt;
    return ms + *fraction;
}

// Any overflow gives nothing, which parseAssTime turns into zero. Example: hours 1, minutes 2 and
// 3450 ms give 3,600,000 + 120,000 + 3,450 = 3,723,450.
std::optional<qint64> combine(qint64 hours, qint64 minutes, qint64 ms)
{
    qint64 h = 0;
    qint64 m = 0;
    qint64 sum = 0;
    if (__builtin_mul_overflow(hours, msPerHour, &h)
        || __builtin_mul_overflow(minutes, msPerMinute, &m) || __builtin_add_overflow(h, m, &sum)
        || __builtin_add_overflow(sum, ms, &sum))
        return std::nullopt;
    return sum;
}

std::optional<qint64> readTimeParts(QStringView trimmed)
{
    const qsizetype first = trimmed.indexOf(u':');
    // No colon reads plain seconds ("90.5" is 90,500 ms); one colon is MM:SS and two are H:MM:SS.
    // Minutes are not capped, so "90:00" is an hour and a half.
    if (first < 0)
        return secondsToMs(trimmed);
    const qsizetype second = trimmed.indexOf(u':', first + 1);
    QStringView hoursText;
    QStringView minutesText;
    QStringView secondsText;
    if (second < 0) {
        minutesText = trimmed.first(first);
        secondsText = trimmed.sliced(first + 1);
    } else {
        if (trimmed.indexOf(u':', second + 1) >= 0)
            return std::nullopt; // four parts or more
        hoursText = trimmed.first(first);
        minutesText = trimmed.sliced(first + 1, second - first - 1);
        secondsText = trimmed.sliced(second + 1);
    }
    std::optional<qint64> hours = qint64(0);
    if (second >= 0)
        hours = readAssInt64(assTrimmed(hoursText));
    const auto minutes = readAssInt64(assTrimmed(minutesText));
    const auto ms = fieldSecondsToMs(assTrimmed(secondsText));
    if (!hours || !minutes || !ms)
        return std::nullopt;
    return combine(*hours, *minutes, *ms);
}

void appendTwoDigits(QString &out, quint64 v)
{
    // Needs v below 100: callers pass minutes and seconds (0 to 59) and hundredths (0 to 99).
    out.append(QChar(u'0' + char16_t(v / 10)));
    out.append(QChar(u'0' + char16_t(v % 10)));
}

void appendAssTime(QString &out, AssTime time)
{
    // A sign would belong to the hours alone when read back ("-0:00:01.50" is
    // +1.5 s to the renderer), and nothing shows before zero anyway: a time
    // below zero is written as zero, which renders the same.
    const quint64 ms = quint64(std::max<qint64>(time.count(), 0));
    // Example: 3,723,459 ms gives hours 1, then 123,459 / 60,000 = 2 minutes, 3,459 / 1000 = 3
    // seconds and 459 / 10 = 45 hundredths: "1:02:03.45". Hours are unpadded and unbounded.
    appendAssInt(out, qint64(ms / msPerHour));
    out.append(u':');
    appendTwoDigits(out, (ms % msPerHour) / msPerMinute);
    out.append(u':');
    appendTwoDigits(out, (ms % msPerMinute) / 1000);
    out.append(u'.');
    appendTwoDigits(out, (ms % 1000) / 10);
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

constexpr ArgbColor white = ArgbColor::fromArgb(0xFFFFFFFF);

} // namespace

AssTime parseAssTime(QStringView text)
{
    // Each field keeps its own sign, as the renderer reads them: "-0:00:01.50"
    // is 1.5 s and "-1:30:00.00" is half an hour before zero.
    return readAssTime(text).value_or(AssTime(0));
}

std::optional<AssTime> readAssTime(QStringView text)
{
    if (const auto ms = readTimeParts(assTrimmed(text)))
        return AssTime(*ms);
    return std::nullopt;
}

QString formatAssTime(AssTime time)
{
    QString out;
    out.reserve(12);
    appendAssTime(out, time);
    return out;
}

QString formatAssTime(std::chrono::microseconds time)
{
    return formatAssTime(toAssTime(time));
}

ArgbColor AssColor::fromAss(QStringView text)
{
    const QStringView trimmed = assTrimmed(text);
    // At most eight digits count; anything longer is white anyway.
    char16_t digits[8];
    int count = 0;
    // The characters '&', 'H' and 'h' are skipped wherever they stand. Any other non-hex
    // character, or a ninth digit, makes the whole value white.
    for (QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (u == u'&' || u == u'H' || u == u'h')
            continue;
        if (count == 8 || hexValue(u) < 0)
            return white;
        digits[count++] = u;
    }
    if (count == 0)
        return white;
    auto byteAt = [&](int i) {
        return quint8(hexValue(digits[i]) * 16 + hexValue(digits[i + 1]));
    };
    // Eight digits are AABBGGRR with alpha inverted: "&H80FF0000&" is blue with alpha 127.
    if (count == 8) {
        return {quint8(255 - byteAt(0)), byteAt(6), byteAt(4), byteAt(2)};
    }
    // With three digits, "ABC" pads to "00000ABC", keeps "000ABC" and reads as blue 00, green 0A,
    // red BC; seven digits lose their first one.
    if (count != 6) {
        // Fill to six on the left, then keep the last six: "&HFF" is red.
        char16_t padded[8] = {u'0', u'0', u'0', u'0', u'0', u'0', u'0', u'0'};
        for (int i = 0; i < count; ++i)
            padded[8 - count + i] = digits[i];
        std::copy(padded + 2, padded + 8, digits);
    }
    return {255, byteAt(4), byteAt(2), byteAt(0)};
}

QString AssColor::toAss(ArgbColor colour)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    // Always ten characters, upper-case, with no closing '&'. Being eight digits, the text reads
    // back through fromAss to the same colour.
    const quint8 bytes[4] = {quint8(255 - colour.a), colour.b, colour.g, colour.r};
    QString out(10, Qt::Uninitialized);
    QChar *p = out.data();
    *p++ = u'&';
    *p++ = u'H';
    for (quint8 b : bytes) {
        *p++ = QLatin1Char(hex[b >> 4]);
        *p++ = QLatin1Char(hex[b & 15]);
    }
    return out;
}

AssEvent::AssEvent()
{
    // Every default-constructed event points at this one static Data, with an empty id and default
    // fields; it is created once and never changed.
    static const QExplicitlySharedDataPointer<const Data> shared(new Data);
    d = shared;
}

AssEvent::AssEvent(AssEventFields fields)
{
    // Only an empty id is replaced, so copyWith keeps the line's id unless the changes give one,
    // and an empty id given there gets a fresh one.
    if (fields.id.isEmpty())
        fields.id = newEventId();
    auto *data = new Data;
    data->fields = std::move(fields);
    d = QExplicitlySharedDataPointer<const Data>(data);
}

QString AssEvent::plainText() const
{
    return kolvane::plainText(text());
}

AssEvent AssEvent::copyWith(const AssEventChanges &c) const
{
    AssEventFields f = fields();
    f.id = c.id.value_or(f.id);
    f.start = c.start.value_or(f.start);
    f.end = c.end.value_or(f.end);
    f.style = c.style.value_or(f.style);
    f.marginL = c.marginL.value_or(f.marginL);
    f.marginR = c.marginR.value_or(f.marginR);
    f.marginV = c.marginV.value_or(f.marginV);
    f.effect = c.effect.value_or(f.effect);
    f.text = c.text.value_or(f.text);
    f.comment = c.comment.value_or(f.comment);
    return AssEvent(std::move(f));
}

void AssEvent::appendAssLine(QString &out) const
{
    const AssEventFields &f = fields();
    out.append(f.comment ? QLatin1StringView("Comment: ") : QLatin1StringView("Dialogue: "));
    appendAssInt(out, f.layer);
    out.append(u',');
    appendAssTime(out, f.start);
    out.append(u',');
    appendAssTime(out, f.end);
    out.append(u',');
    out.append(f.style);
    out.append(u',');
    out.append(f.name);
    for (int margin : {f.marginL, f.marginR, f.marginV}) {
        out.append(u',');
        appendAssInt(out, margin);
    }
    out.append(u',');
    out.append(f.effect);
    out.append(u',');
    // Hard breaks go back to "\N"; copy runs between them in one go. A
    // carriage return (pasted text) is a break too: written raw it would end
    // the line in the file and lose the rest of the text.
    const QStringView text = f.text;
    const QChar *begin = text.data();
    const QChar *end = begin + text.size();
    const QChar *run = begin;
    // Example: "a\r\nb\rc\nd" gives "a\Nb\Nc\Nd"; a carriage return followed by a line feed makes
    // a single break because the feed is skipped.
    for (const QChar *p = begin; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        out.append(QStringView(run, p - run));
        out.append(QLatin1StringView("\\N"));
        if (c == u'\r' && p + 1 != end && p[1].unicode() == u'\n')
            ++p;
        run = p + 1;
    }
    out.append(QStringView(run, end - run));
}

QString AssEvent::toAssLine() const
{
    QString out;
    out.reserve(48 + text().size() + style().size() + name().size() + effect().size());
    appendAssLine(out);
    return out;
}

// Removes exactly the blocks overrideBlockPattern() matches, without a regex:
// the list and the timeline call this for every visible row.
QString plainText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const QStringView view = text;
    qsizetype from = 0;
    // A "{" with no "}" after it ends the scan and keeps the rest as is: "x{\i1}y{z" gives "xy{z".
    // Blocks do not nest, so "{a{b}c}" leaves "c}".
    while (from < view.size()) {
        const qsizetype open = view.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : view.indexOf(u'}', open + 1);
        if (close < 0) {
            out.append(view.sliced(from));
            break;
        }
        out.append(view.sliced(from, open - from));
        from = close + 1;
    }
    // Breaks are converted after the blocks go, so a backslash and 'N' separated only by a block
    // also become a line feed.
    out.replace(QLatin1StringView("\\N"), QLatin1StringView("\n"));
    out.replace(QLatin1StringView("\\n"), QLatin1StringView("\n"));
    return out;
}

AssScriptInfo AssScriptInfo::ofFile()
{
    AssScriptInfo info;
    // Undoes the two values a new document gets; every other field keeps its default.
    info.scaledBorderAndShadow = QStringLiteral("no");
    info.ycbcrMatrix.reset();
    return info;
}

AssDocument::AssDocument()
    : AssDocument(empty())
{}

// A null info pointer is replaced by default script info, so info() can always dereference m_info.
AssDocument::AssDocument(std::shared_ptr<const AssScriptInfo> info,
                         AssStyleMap styles,
                         AssEventList events,
                         QList<AssRawSection> rawSections)
    : m_info(info ? std::move(info) : std::make_shared<const AssScriptInfo>())
    , m_styles(std::move(styles))
    , m_events(std::move(events))
    , m_rawSections(std::move(rawSections))
{}

AssDocument AssDocument::empty()
{
    AssStyleMap styles;
    styles.insert(AssStyle::defaultStyle());
    return AssDocument(std::make_shared<const AssScriptInfo>(), std::move(styles), {});
}

AssDocument AssDocument::copyWith(std::optional<AssStyleMap> styles,
                                  std::optional<AssEventList> events) const
{
    // The new document shares this one's info object and raw sections; omitted styles or events
    // are taken from this document.
    return AssDocument(m_info,
                       styles ? std::move(*styles) : m_styles,
                       events ? std::move(*events) : m_events,
                       m_rawSections);
}

AssDocument AssDocument::deepClone() const
{
    return AssDocument(
        std::make_shared<const AssScriptInfo>(m_info->copy()), m_styles, m_events, m_rawSections);
}

AssStyle AssDocument::styleOf(const AssEvent &event) const
{
    // Returns by value, so the result stays valid when the style map later changes.
    if (const AssStyle *s = m_styles.find(event.style()))
        return *s;
    if (const AssStyle *s = m_styles.find(QStringLiteral("Default")))
        return *s;
    return AssStyle::defaultStyle();
}

void sortEventsByStart(AssEventList &events)
{
    const auto byStart = [](const AssEvent &a, const AssEvent &b) {
        return a.start() < b.start();
    };
    // Files are nearly always in order already; checking is far cheaper.
    if (std::is_sorted(events.cbegin(), events.cend(), byStart))
        return;
    // The handles are moved out into a plain list for sorting, and assigning it back rebuilds the
    // chunks; stable_sort keeps file order among equal starts.
    QList<AssEvent> sorted = std::move(events).toList();
    std::stable_sort(sorted.begin(), sorted.end(), byStart);
    events = std::move(sorted);
}

QString newEventId()
{
    // Seeded once per thread from the system's secure source; ids only need
    // to be unique, and this keeps reading a 100,000-line file cheap.
    thread_local std::mt19937_64 engine = [] {
        std::seed_seq seq{QRandomGenerator::system()->generate(),
                          QRandomGenerator::system()->generate(),
                          QRandomGenerator::system()->generate(),
                          QRandomGenerator::system()->generate(),
                          QRandomGenerator::system()->generate(),
                          QRandomGenerator::system()->generate(),
                          QRandomGenerator::system()->generate(),
                          QRandomGenerator::system()->generate()};
        return std::mt19937_64(seq);
    }();
    quint64 hi = engine();
    quint64 lo = engine();
    // hi supplies the first 16 hex digits and lo the last 16. Setting bits 12 to 15 of hi to 0100
    // puts "4" at the first digit of the third group; the top two bits of lo become 10, so the
    // fourth group starts with 8, 9, A or B.
    hi = (hi & ~quint64(0xF000)) | 0x4000;                  // version 4
    lo = (lo & ~(quint64(0xC) << 60)) | (quint64(8) << 60); // variant 10xx
    static constexpr char hex[] = "0123456789abcdef";
    QString out(36, Qt::Uninitialized);
    QChar *p = out.data();
    for (int i = 0; i < 32; ++i) {
        // Dashes before digits 8, 12, 16 and 20 give the 8-4-4-4-12 layout: 32 digits and four
        // dashes fill the 36 characters exactly.
        if (i == 8 || i == 12 || i == 16 || i == 20)
            *p++ = u'-';
        const quint64 word = i < 16 ? hi : lo;
        const int shift = 60 - 4 * (i % 16);
        *p++ = QLatin1Char(hex[(word >> shift) & 15]);
    }
    return out;
}

} // namespace kolvane
