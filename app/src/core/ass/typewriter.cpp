/*
 * Rewrites a line body for the typewriter effect, so each visible character appears at its own
 * moment. cutIntoPieces splits the body into hidden pieces (override blocks and the \N, \n and \h
 * escapes) and grapheme clusters, marking each cluster that is not white space as visible.
 * typewriterForm then puts before each visible piece a block that makes it fully transparent and
 * switches it to the style's alpha at its moment.
 */
#include "core/ass/typewriter.h"

#include "core/ass/transition_tags.h"

#include <QTextBoundaryFinder>

namespace kolvane {

namespace {

// A view into the body, valid only while the body string lives.
struct Piece
{
    QStringView text;
    bool visible = false;
};

bool isWhiteSpaceOnly(QStringView cluster)
{
    for (QChar c : cluster) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

void appendClusters(QStringView run, QList<Piece> &pieces)
{
    if (run.isEmpty())
        return;
    // Grapheme boundaries make a letter written with a combining accent, or an emoji sequence,
    // count as one character.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, run.data(), run.size());
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        const QStringView cluster = run.sliced(from, to - from);
        pieces.append({cluster, !isWhiteSpaceOnly(cluster)});
        from = to;
    }
}

bool isBreakEscape(QStringView text, qsizetype i)
{
    if (text[i] != u'\\' || i + 1 >= text.size())
        return false;
    const QChar next = text[i + 1];
    return next == u'N' || next == u'n' || next == u'h';
}

QList<Piece> cutIntoPieces(QStringView body)
{
    QList<Piece> pieces;
    const qsizetype lastClose = body.lastIndexOf(u'}');
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < body.size()) {
        qsizetype hiddenEnd = -1;
        // A '{' after the last '}' has no closing brace, so it and what follows are read as text;
        // before that point indexOf always finds a '}'.
        if (body[i] == u'{' && i < lastClose)
            hiddenEnd = body.indexOf(u'}', i) + 1;
        else if (isBreakEscape(body, i))
            hiddenEnd = i + 2;
        if (hiddenEnd < 0) {
            ++i;
            continue;
        }
        // The text run before the hidden piece is added first, so pieces stay in body order.
        appendClusters(body.sliced(runStart, i - runStart), pieces);
        pieces.append({body.sliced(i, hiddenEnd - i), false});
        i = runStart = hiddenEnd;
    }
    appendClusters(body.sliced(runStart), pieces);
    return pieces;
}

QString assAlpha(ArgbColor c)
{
    // ASS alpha counts up from opaque, so a colour alpha of 255 gives "00" and 0 gives "FF".
    return QStringLiteral("%1").arg(255 - c.a, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString typewriterForm(const QString &body, qint64 durationMs, const AssStyle &style)
{
    const QList<Piece> pieces = cutIntoPieces(body);
    qint64 visibleCount = 0;
    for (const Piece &p : pieces)
        visibleCount += p.visible ? 1 : 0;
    if (visibleCount == 0)
        return body;

    const QString fullAlpha = QStringLiteral("\\1a&H") + assAlpha(style.primaryColour)
                              + QStringLiteral("&\\3a&H") + assAlpha(style.outlineColour)
                              + QStringLiteral("&\\4a&H") + assAlpha(style.backColour) + u'&';
    QString out;
    qint64 k = 0;
    for (const Piece &p : pieces) {
        if (p.visible) {
            ++k;
            // The k-th of n visible characters appears at round(duration * k / n), at least 1 ms:
            // 3 characters over 1000 ms appear at 333, 667 and 1000.
            const qint64 t = std::max<qint64>(roundedDivision(durationMs * k, visibleCount), 1);
            // The \t runs from t - 1 to t, a 1 ms step from fully transparent to the style's
            // alpha.
            out += QStringLiteral("{\\1a&HFF&\\3a&HFF&\\4a&HFF&\\t(") + QString::number(t - 1)
                   + u',' + QString::number(t) + u',' + fullAlpha + QStringLiteral(")}");
        }
        out += p.text;
    }
    return out;
}

} // namespace kolvane
