#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

class EditorTexts;

// A status line message kept as text ids and their arguments rather than as
// finished text, so that it reads in the language of the moment: a switch of
// language shows it again in the new one. Parts are joined with " · ".
//
//     StatusText::text("filesOpened", names).then(StatusText::plural("migratedFontNames", 2))
class StatusText
{
public:
    [[nodiscard]] static StatusText text(const char *key);
    // `argument` takes the place of %1.
    [[nodiscard]] static StatusText text(const char *key, const QString &argument);
    [[nodiscard]] static StatusText plural(const char *key, qint64 count);
    // A text that is no id (an error from the system): the same in every language.
    [[nodiscard]] static StatusText verbatim(const QString &text);

    // This message followed by `next`.
    [[nodiscard]] StatusText then(const StatusText &next) const;
    // This message with a command the status line offers beside it, named by
    // a text key that is also the button's text; the screen runs it.
    [[nodiscard]] StatusText withAction(const char *actionKey) const;
    [[nodiscard]] const QByteArray &action() const { return m_action; }
    [[nodiscard]] bool isEmpty() const { return m_parts.isEmpty(); }
    [[nodiscard]] QString in(const EditorTexts &texts) const;

    friend bool operator==(const StatusText &, const StatusText &) = default;

private:
    enum class Kind { text, withArgument, plural, verbatim };
    struct Part
    {
        Kind kind = Kind::text;
        QByteArray key{};
        QString argument{}; // the argument, or the verbatim text
        qint64 count = 0;
        friend bool operator==(const Part &, const Part &) = default;
    };
    [[nodiscard]] static StatusText of(Part part);
    [[nodiscard]] static QString partIn(const Part &part, const EditorTexts &texts);

    QList<Part> m_parts;
    QByteArray m_action{};
};

} // namespace kolvane
