// The JSON face list shared by kvl_query_file and kvl_list_fonts.
#include "kvl_internal.h"

#include <cstdio>
#include <string>

namespace {

// Length of the valid UTF-8 sequence starting at s (at most `left` bytes), or 0.
size_t utf8SequenceLength(const unsigned char *s, size_t left)
{
    // The lead byte decides the length: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4.
    // Leads 0xC0 and 0xC1 are rejected, and each following byte must be 10xxxxxx. Example: C3 A9
    // gives 2, and a lone FF gives 0.
    const unsigned char c = s[0];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > left || (n == 2 && c < 0xC2))
        return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
    }
    return n;
}

// File names need not be UTF-8 on Linux; invalid bytes become U+FFFD so the
// list always decodes.
void appendString(std::string &out, const char *text)
{
    out += '"';
    // A null text is written as an empty JSON string.
    const auto *s = reinterpret_cast<const unsigned char *>(text ? text : "");
    size_t left = std::char_traits<char>::length(reinterpret_cast<const char *>(s));
    while (left > 0) {
        const size_t n = utf8SequenceLength(s, left);
        // Each invalid byte is replaced on its own, and scanning resumes at the very next byte.
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++s;
            --left;
            continue;
        }
        if (*s == '"' || *s == '\\') {
            out += '\\';
            out += char(*s);
        } else if (*s < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(*s));
            out += escaped;
        } else {
            out.append(reinterpret_cast<const char *>(s), n);
        }
        s += n;
        left -= n;
    }
    out += '"';
}

// The English name when the font carries several languages, else the first.
const char *englishName(FcPattern *font, const char *object, const char *langObject)
{
    FcChar8 *lang = nullptr;
    // The language list and the value list are read at the same index i, so the n-th language
    // names the n-th value.
    for (int i = 0; FcPatternGetString(font, langObject, i, &lang) == FcResultMatch; ++i) {
        FcChar8 *value = nullptr;
        if (FcStrCmp(lang, reinterpret_cast<const FcChar8 *>("en")) == 0
            && FcPatternGetString(font, object, i, &value) == FcResultMatch)
            return reinterpret_cast<const char *>(value);
    }
    // Without an "en" entry the first value is used, and no value at all gives an empty string.
    FcChar8 *value = nullptr;
    if (FcPatternGetString(font, object, 0, &value) == FcResultMatch)
        return reinterpret_cast<const char *>(value);
    return "";
}

int integerOf(FcPattern *font, const char *object, int fallback)
{
    // An integer value is preferred, a double is truncated toward zero, and otherwise the fallback
    // is used.
    int value = fallback;
    if (FcPatternGetInteger(font, object, 0, &value) == FcResultMatch)
        return value;
    double real = 0;
    if (FcPatternGetDouble(font, object, 0, &real) == FcResultMatch)
        return int(real);
    return fallback;
}

void appendFace(std::string &out, FcPattern *font)
{
    // A missing file or charset stays null; appendString writes that as "" and coverageBits
    // answers 0.
    FcChar8 *file = nullptr;
    FcPatternGetString(font, FC_FILE, 0, &file);
    FcCharSet *charset = nullptr;
    FcPatternGetCharSet(font, FC_CHARSET, 0, &charset);
    out += "{\"family\":";
    appendString(out, englishName(font, FC_FAMILY, FC_FAMILYLANG));
    out += ",\"style\":";
    appendString(out, englishName(font, FC_STYLE, FC_STYLELANG));
    out += ",\"file\":";
    appendString(out, reinterpret_cast<const char *>(file));
    out += ",\"index\":" + std::to_string(integerOf(font, FC_INDEX, 0));
    out += ",\"weight\":" + std::to_string(integerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR));
    out += ",\"slant\":" + std::to_string(integerOf(font, FC_SLANT, FC_SLANT_ROMAN));
    out += ",\"cov\":" + std::to_string(kvl::coverageBits(charset));
    out += '}';
}

} // namespace

namespace kvl {

char *facesToJson(const FcFontSet *fonts)
{
    try {
        // std::string growth may throw. The catch turns that into null, as a failed mallocCopy
        // does, so no exception leaves through the C functions.
        std::string out = "[";
        for (int i = 0; i < fonts->nfont; ++i) {
            if (i > 0)
                out += ',';
            appendFace(out, fonts->fonts[i]);
        }
        out += ']';
        return mallocCopy(out);
    } catch (...) {
        return nullptr;
    }
}

} // namespace kvl
