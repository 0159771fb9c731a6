#pragma once

#include "renderer/kvl_context.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace kolvane::test {

// A fontconfig file that sees only the shipped fonts, with its cache in a
// temporary folder, so system fonts never leak into a test.
class LocalFontConf
{
public:
    LocalFontConf();
    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

[[nodiscard]] QString shippedFontsDir();

// A 1920x1080 document with the editor's default style ("Default", Arial 48,
// white, black outline 2 and shadow 2, bottom centre) and the given event
// lines ("Dialogue: ..." texts).
[[nodiscard]] QString documentWith(const QStringList &dialogueLines);

// The editor's demonstration document (outline 3 in its Default style).
[[nodiscard]] QString demoDocument();

// Places a rendered bitmap on a transparent canvas of the frame size.
[[nodiscard]] QImage frameOnCanvas(const KvlFrame &frame, int width, int height);

struct ImageDifference
{
    int maxChannelDelta = 0; // over all pixels and channels
    int pixelsOverTolerance = 0;
    bool sizeMismatch = false;
};

// Per-pixel comparison in premultiplied RGBA: counts the pixels whose largest
// channel difference exceeds `tolerance`.
[[nodiscard]] ImageDifference
compareImages(const QImage &actual, const QImage &expected, int tolerance);

} // namespace kolvane::test
