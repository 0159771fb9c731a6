// Shared pieces of the renderer library; never installed, never seen by callers.
#pragma once

#include "kolvane_ass.h"

#include <cstdint>
#include <string>

#include <fontconfig/fontconfig.h>

extern "C" {
#include <ass/ass.h>
}

struct kvl_context
{
    std::string confPath;
    ASS_Library *library = nullptr;
    ASS_Renderer *renderer = nullptr;
    ASS_Track *track = nullptr;
    // Our own view of the configuration, for font listings; built on first use
    // so a render-only context never pays for it.
    FcConfig *fontConfig = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;
    bool hasSizes = false;
    // Set by a new document or new sizes: libass compares against the previous
    // image list only, which may look identical after such a change.
    bool forceChange = true;
    // The time of the last completed render; the same time again with nothing
    // set in between is the same picture, without asking libass.
    int64_t lastTime = 0;
    bool hasLastTime = false;
    uint8_t *pixels = nullptr;
    size_t pixelCapacity = 0;
};

namespace kvl {

// Loads the configuration file into a fresh FcConfig without touching the
// system configuration; null when the file cannot be parsed.
FcConfig *loadConfig(const char *confPath);

// Writes `message` into the caller's error buffer, truncated and NUL-ended.
void writeError(char *err, size_t capacity, const std::string &message);

// Script bits of a character set, as described for "cov" in the header.
int coverageBits(const FcCharSet *charset);

// Appends the JSON face list of `fonts` to a malloc'ed text; null on failure.
char *facesToJson(const FcFontSet *fonts);

// Copies `text` into a malloc'ed NUL-terminated buffer; null on failure.
char *mallocCopy(const std::string &text);

} // namespace kvl
