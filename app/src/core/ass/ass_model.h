#pragma once

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedData>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The in-memory subtitle document.
//
// Cost of copies, which the undo history and every editing command rely on:
// - AssEvent is a handle over immutable shared data: copying one is one pointer
//   copy plus an atomic increment. Two handles are the same line when their
//   ids are equal; the data behind a handle never changes.
// - AssEventList keeps the lines in implicitly shared chunks of 256 handles:
//   copying the list is O(1); changing one line of a copy duplicates the
//   chunk table and that one chunk, whatever the length of the document.
//   Inserting or removing a line rebuilds the chunks after it.
// - AssStyleMap holds a QList<AssStyle> plus a QHash index, both implicitly
//   shared, so copying it is O(1) as well. Styles are small plain values.
// - AssDocument holds the script info behind a shared_ptr, the style map, the
//   event list and the list of kept foreign sections: a copy is a handful of
//   reference count increments. Published documents are shared as
//   std::shared_ptr<const AssDocument> and never change.
// A snapshot of a document that differs from its neighbour in one line
// therefore costs a few kilobytes, whatever its length and text.

namespace kolvane {

// Every time of a document: whole milliseconds, signed 64-bit.
using AssTime = std::chrono::milliseconds;
static_assert(sizeof(AssTime::rep) == 8);

// The playhead may carry finer values; documents never do. Cuts toward zero.
[[nodiscard]] constexpr AssTime toAssTime(std::chrono::microseconds t)
{
    return std::chrono::duration_cast<AssTime>(t);
}

// "H:MM:SS.cc" (or "H:MM:SS", "MM:SS.cc", plain seconds) to a time; anything
// that does not read gives zero. A sign belongs to its own field only.
[[nodiscard]] AssTime parseAssTime(QStringView text);
// The same reading, but nothing where parseAssTime would fall back to zero.
[[nodiscard]] std::optional<AssTime> readAssTime(QStringView text);
// H:MM:SS.cc; the last millisecond digit is dropped, not rounded. Times below
// zero are written as 0:00:00.00.
[[nodiscard]] QString formatAssTime(AssTime time);
[[nodiscard]] QString formatAssTime(std::chrono::microseconds time);

// An sRGB colour with alpha; alpha 255 is opaque (the ASS text form inverts it).
struct ArgbColor
{
    quint8 a = 255;
    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;

    [[nodiscard]] static constexpr ArgbColor fromArgb(quint32 argb)
    {
        return {quint8(argb >> 24), quint8(argb >> 16), quint8(argb >> 8), quint8(argb)};
    }
    [[nodiscard]] constexpr quint32 toArgb() const
    {
        return (quint32(a) << 24) | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
    }
    friend constexpr bool operator==(ArgbColor, ArgbColor) = default;
};

// Conversions between a colour and the ASS text "&HAABBGGRR".
struct AssColor
{
    // Never fails: anything unreadable is opaque white.
    [[nodiscard]] static ArgbColor fromAss(QStringView text);
    [[nodiscard]] static QString toAss(ArgbColor colour);
};

struct AssScriptInfo
{
    QString title = QStringLiteral("Kolvane");
    QString originalScript = QStringLiteral("Kolvane");
    QString scriptType = QStringLiteral("v4.00+");
    int playResX = 1920;
    int playResY = 1080;
    double wrapStyle = 0;
    QString language{};
    // Every other key of the section, in file order, spelled as in the file.
    QList<QPair<QString, QString>> extra{};
    // The section's ";" lines, in file order, each with its ";".
    QStringList comments{};
    // Both change how the script renders, so a read file keeps its own: a
    // missing ScaledBorderAndShadow reads as "no", as libass takes it,
    // and a missing YCbCr Matrix stays missing. New documents get these.
    QString scaledBorderAndShadow = QStringLiteral("yes");
    std::optional<QString> ycbcrMatrix = QStringLiteral("TV.709");

    // What a file's section holds before any of its lines is read.
    [[nodiscard]] static AssScriptInfo ofFile();

    [[nodiscard]] AssScriptInfo copy() const { return *this; }
    friend bool operator==(const AssScriptInfo &, const AssScriptInfo &) = default;
};

struct AssStyleChanges;

// One V4+ style. A plain value; documents hold styles as const values.
struct AssStyle
{
    QString name = QStringLiteral("Default");
    QString fontName = QStringLiteral("Arial");
    double fontSize = 48;
    ArgbColor primaryColour = ArgbColor::fromArgb(0xFFFFFFFF);
    ArgbColor secondaryColour = ArgbColor::fromArgb(0xFFFFFFFF);
    ArgbColor outlineColour = ArgbColor::fromArgb(0xFF000000);
    ArgbColor backColour = ArgbColor::fromArgb(0x80000000);
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
    double scaleX = 100;
    double scaleY = 100;
    double spacing = 0;
    double angle = 0;
    int borderStyle = 1;
    double outline = 2;
    double shadow = 2;
    int alignment = 2;
    int marginL = 20;
    int marginR = 20;
    int marginV = 20;
    int encoding = 1;

    // The one built-in default style, used wherever a style is missing.
    [[nodiscard]] static AssStyle defaultStyle(const QString &name = QStringLiteral("Default"));

    // `name`, `secondaryColour` and `encoding` always come from this style.
    [[nodiscard]] AssStyle copyWith(const AssStyleChanges &changes) const;

    // Reads a "Style:" line by V4+ position; never fails.
    [[nodiscard]] static AssStyle fromAssLine(QStringView line);
    // The "Style:" line, without line end.
    [[nodiscard]] QString toAssLine() const;

    friend bool operator==(const AssStyle &, const AssStyle &) = default;
};

struct AssStyleChanges
{
    std::optional<QString> fontName{};
    std::optional<double> fontSize{};
    std::optional<ArgbColor> primaryColour{};
    std::optional<ArgbColor> outlineColour{};
    std::optional<ArgbColor> backColour{};
    std::optional<int> bold{};
    std::optional<int> italic{};
    std::optional<int> underline{};
    std::optional<int> strikeOut{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> spacing{};
    std::optional<double> angle{};
    std::optional<int> borderStyle{};
    std::optional<double> outline{};
    std::optional<double> shadow{};
    std::optional<int> alignment{};
    std::optional<int> marginL{};
    std::optional<int> marginR{};
    std::optional<int> marginV{};
};

// Insertion-ordered styles by name. Inserting a name already present replaces
// that style in its place.
class AssStyleMap
{
public:
    [[nodiscard]] qsizetype size() const { return m_styles.size(); }
    [[nodiscard]] bool isEmpty() const { return m_styles.isEmpty(); }
    [[nodiscard]] bool contains(const QString &name) const { return m_index.contains(name); }
    // nullptr when absent; valid until this map changes.
    [[nodiscard]] const AssStyle *find(const QString &name) const;
    [[nodiscard]] const QList<AssStyle> &values() const { return m_styles; }
    [[nodiscard]] QStringList names() const;

    void insert(const AssStyle &style);
    bool remove(const QString &name);

    [[nodiscard]] auto begin() const { return m_styles.cbegin(); }
    [[nodiscard]] auto end() const { return m_styles.cend(); }

    friend bool operator==(const AssStyleMap &a, const AssStyleMap &b)
    {
        return a.m_styles == b.m_styles;
    }

private:
    QList<AssStyle> m_styles;
    QHash<QString, qsizetype> m_index;
};

// Everything a line holds; used to build an AssEvent.
struct AssEventFields
{
    QString id{}; // empty: the event gets a new UUID v4
    int layer = 0;
    AssTime start{0};
    AssTime end{0};
    QString style = QStringLiteral("Default");
    QString name{};
    int marginL = 0;
    int marginR = 0;
    int marginV = 0;
    QString effect{};
    // Hard breaks are held as a line feed (reader) or as "\N" (SRT); both
    // are treated alike everywhere.
    QString text{};
    // A "Comment:" line: kept and written back, not shown by renderers.
    bool comment = false;
};

struct AssEventChanges
{
    std::optional<QString> id{};
    std::optional<AssTime> start{};
    std::optional<AssTime> end{};
    std::optional<QString> style{};
    std::optional<int> marginL{};
    std::optional<int> marginR{};
    std::optional<int> marginV{};
    std::optional<QString> effect{};
    std::optional<QString> text{};
    std::optional<bool> comment{};
};

// One timed line: an immutable handle over shared data (see the top of file).
class AssEvent
{
public:
    // An empty line with no id; mostly for containers.
    AssEvent();
    explicit AssEvent(AssEventFields fields);

    [[nodiscard]] const AssEventFields &fields() const { return d->fields; }
    [[nodiscard]] const QString &id() const { return d->fields.id; }
    [[nodiscard]] int layer() const { return d->fields.layer; }
    [[nodiscard]] AssTime start() const { return d->fields.start; }
    [[nodiscard]] AssTime end() const { return d->fields.end; }
    [[nodiscard]] const QString &style() const { return d->fields.style; }
    [[nodiscard]] const QString &name() const { return d->fields.name; }
    [[nodiscard]] int marginL() const { return d->fields.marginL; }
    [[nodiscard]] int marginR() const { return d->fields.marginR; }
    [[nodiscard]] int marginV() const { return d->fields.marginV; }
    [[nodiscard]] const QString &effect() const { return d->fields.effect; }
    [[nodiscard]] const QString &text() const { return d->fields.text; }
    [[nodiscard]] bool isComment() const { return d->fields.comment; }

    [[nodiscard]] AssTime duration() const { return end() - start(); }
    // The text as a viewer reads it: no override blocks, hard breaks as line feeds.
    [[nodiscard]] QString plainText() const;

    // `layer` and `name` always come from this event; the id too unless given.
    [[nodiscard]] AssEvent copyWith(const AssEventChanges &changes) const;

    // The "Dialogue:" (or "Comment:") line, without line end.
    [[nodiscard]] QString toAssLine() const;
    // Appends the line to `out` without building a temporary string.
    void appendAssLine(QString &out) const;

    // Same data object (not value equality: lines are compared by id).
    [[nodiscard]] bool isSameObject(const AssEvent &other) const { return d == other.d; }

private:
    struct Data : QSharedData
    {
        AssEventFields fields;
    };
    QExplicitlySharedDataPointer<const Data> d;
};

// The lines of a document, in order. Reads like a QList<AssEvent>; a change
// copies only the chunk it touches (see the top of this file), so an edit of
// one line of 100,000 does not copy 100,000 handles.
class AssEventList
{
public:
    static constexpr int kChunkBits = 8;
    static constexpr qsizetype kChunk = qsizetype(1) << kChunkBits;

    template<bool Const>
    class Iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = AssEvent;
        using difference_type = qsizetype;
        using pointer = std::conditional_t<Const, const AssEvent *, AssEvent *>;
        using reference = std::conditional_t<Const, const AssEvent &, AssEvent &>;
        using List = std::conditional_t<Const, const AssEventList, AssEventList>;

        Iterator() = default;
        Iterator(List *list, qsizetype at)
            : m_list(list)
            , m_at(at)
        {}
        // A mutable iterator reads as a const one.
        operator Iterator<true>() const
            requires(!Const)
        {
            return {m_list, m_at};
        }

        reference operator*() const { return at(m_at); }
        pointer operator->() const { return &at(m_at); }
        reference operator[](difference_type n) const { return at(m_at + n); }
        Iterator &operator++() { return ++m_at, *this; }
        Iterator operator++(int) { return {m_list, m_at++}; }
        Iterator &operator--() { return --m_at, *this; }
        Iterator operator--(int) { return {m_list, m_at--}; }
        Iterator &operator+=(difference_type n) { return m_at += n, *this; }
        Iterator &operator-=(difference_type n) { return m_at -= n, *this; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator &a, const Iterator &b)
        {
            return a.m_at - b.m_at;
        }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const Iterator &a, const Iterator &b) { return a.m_at <=> b.m_at; }

    private:
        reference at(qsizetype i) const
        {
            if constexpr (Const)
                return (*m_list)[i];
            else
                return m_list->writable(i);
        }

        List *m_list = nullptr;
        qsizetype m_at = 0;
    };
    using const_iterator = Iterator<true>;
    using iterator = Iterator<false>;
    using value_type = AssEvent;
    using size_type = qsizetype;

    AssEventList() = default;
    // Implicit: a plain list of lines is a line list (one pass over it).
    AssEventList(const QList<AssEvent> &events);
    // Moves the handles of a list nobody else holds, touching no count.
    AssEventList(QList<AssEvent> &&events);
    AssEventList(std::initializer_list<AssEvent> events);
    template<typename It>
    AssEventList(It first, It last)
    {
        for (; first != last; ++first)
            append(*first);
    }

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] qsizetype count() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    [[nodiscard]] bool empty() const { return m_size == 0; }

    [[nodiscard]] const AssEvent &operator[](qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < m_size);
        return m_chunks.at(i >> kChunkBits).at(i & (kChunk - 1));
    }
    [[nodiscard]] const AssEvent &at(qsizetype i) const { return (*this)[i]; }
    [[nodiscard]] const AssEvent &first() const { return (*this)[0]; }
    [[nodiscard]] const AssEvent &constFirst() const { return (*this)[0]; }
    [[nodiscard]] const AssEvent &last() const { return (*this)[m_size - 1]; }
    [[nodiscard]] const AssEvent &constLast() const { return (*this)[m_size - 1]; }

    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, m_size}; }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    [[nodiscard]] const_iterator cend() const { return end(); }
    // Reading never copies a chunk, even through a list that is not const:
    // writing is asked for by name (replace(), the mutable iterators).
    [[nodiscard]] const_iterator begin() { return {this, 0}; }
    [[nodiscard]] const_iterator end() { return {this, m_size}; }
    // For algorithms that move lines around (rotate, sort): each line they
    // touch detaches its chunk.
    [[nodiscard]] iterator mutableBegin() { return {this, 0}; }
    [[nodiscard]] iterator mutableEnd() { return {this, m_size}; }

    // Detaches only the chunk that holds line i.
    void replace(qsizetype i, AssEvent event) { writable(i) = std::move(event); }
    void append(AssEvent event);
    void append(const AssEventList &events);
    void insert(qsizetype i, const AssEvent &event) { insert(i, 1, event); }
    void insert(qsizetype i, qsizetype n, const AssEvent &event);
    void removeAt(qsizetype i) { remove(i, 1); }
    void remove(qsizetype i, qsizetype n = 1);
    AssEvent takeAt(qsizetype i);
    void move(qsizetype from, qsizetype to);
    template<typename Pred>
    qsizetype removeIf(Pred pred)
    {
        AssEventList kept;
        for (const AssEvent &e : std::as_const(*this)) {
            if (!pred(e))
                kept.append(e);
        }
        const qsizetype removed = m_size - kept.m_size;
        if (removed > 0)
            *this = std::move(kept);
        return removed;
    }
    void clear() { *this = {}; }
    // Nothing to reserve: chunks are allocated whole.
    void reserve(qsizetype) {}
    void resize(qsizetype n);


    [[nodiscard]] AssEventList mid(qsizetype from, qsizetype n = -1) const;
    [[nodiscard]] QList<AssEvent> toList() const &;
    // Moves the handles out of the chunks only this list holds.
    [[nodiscard]] QList<AssEvent> toList() &&;

    // The same chunks: a copy of the other list with no change since.
    [[nodiscard]] bool isSharedWith(const AssEventList &other) const
    {
        return m_size == other.m_size && m_chunks.isSharedWith(other.m_chunks);
    }
    // Whether the chunk that holds line i is the very same in both lists,
    // which then hold the same line objects at [i & ~(kChunk - 1), + kChunk).
    [[nodiscard]] bool sameChunkAt(qsizetype i, const AssEventList &other) const
    {
        const qsizetype c = i >> kChunkBits;
        return c < m_chunks.size() && c < other.m_chunks.size()
               && m_chunks.at(c).isSharedWith(other.m_chunks.at(c));
    }

    // The lines whose chunk no other list shares: what dropping this list
    // would free.
    [[nodiscard]] qsizetype ownedLines() const;

private:
    AssEvent &writable(qsizetype i)
    {
        Q_ASSERT(i >= 0 && i < m_size);
        return m_chunks[i >> kChunkBits][i & (kChunk - 1)];
    }

    // Every chunk holds kChunk lines but the last, which holds at least one.
    QList<QList<AssEvent>> m_chunks;
    qsizetype m_size = 0;
};

// Removes override blocks and turns "\N" and "\n" into line feeds.
[[nodiscard]] QString plainText(const QString &text);

// A section the editor does not understand ([Fonts], [Graphics], project
// data ...), kept verbatim so saving loses nothing.
struct AssRawSection
{
    QString header{};    // the header line as in the file, e.g. "[Fonts]"
    QStringList lines{}; // every line, untrimmed, trailing empty lines dropped
    friend bool operator==(const AssRawSection &, const AssRawSection &) = default;
};

class AssDocument
{
public:
    // Same as empty().
    AssDocument();
    AssDocument(std::shared_ptr<const AssScriptInfo> info,
                AssStyleMap styles,
                AssEventList events,
                QList<AssRawSection> rawSections = {});

    // Default script info, the default style under "Default", no events.
    [[nodiscard]] static AssDocument empty();

    [[nodiscard]] const AssScriptInfo &info() const { return *m_info; }
    [[nodiscard]] const std::shared_ptr<const AssScriptInfo> &infoPtr() const { return m_info; }
    [[nodiscard]] const AssStyleMap &styles() const { return m_styles; }
    // Sorted by start.
    [[nodiscard]] const AssEventList &events() const { return m_events; }
    // Foreign sections in file order, written after the events.
    [[nodiscard]] const QList<AssRawSection> &rawSections() const { return m_rawSections; }

    // Shares the info object; styles and events are shared too.
    [[nodiscard]] AssDocument copyWith(std::optional<AssStyleMap> styles = std::nullopt,
                                       std::optional<AssEventList> events = std::nullopt) const;
    // Like copyWith() but with its own copy of the script info.
    [[nodiscard]] AssDocument deepClone() const;

    // styles[event.style], else styles["Default"], else the default style.
    [[nodiscard]] AssStyle styleOf(const AssEvent &event) const;

private:
    std::shared_ptr<const AssScriptInfo> m_info;
    AssStyleMap m_styles;
    AssEventList m_events;
    QList<AssRawSection> m_rawSections;
};

// Sorts by start, keeping the given order among equal starts.
void sortEventsByStart(AssEventList &events);

// A random UUID version 4 in its 36-character text form.
[[nodiscard]] QString newEventId();

} // namespace kolvane
