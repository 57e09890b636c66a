/*
 * Copies text into a form fit for display. Printable ASCII and well-formed printable UTF-8
 * sequences pass through unchanged. A quote or backslash gets a backslash in front, and every
 * other byte is written as a hex escape.
 */
#include "escaped_text.h"

#include <cstddef>

namespace show {

namespace {

// The length of the well-formed UTF-8 sequence that starts `text` and encodes a printable
// character (no C1 control), or 0.
std::size_t printableUtf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5 upward cannot begin a valid sequence and fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is rejected before its bytes are read.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past 0x10FFFF,
    // surrogates, and the C1 controls 0x80 to 0x9F.
    if (code < smallest[length] || code > 0x10FFFF || surrogate || code < 0xA0) return 0;
    return length;
}

}  // namespace

std::string escaped(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '"') {
            shown += '\\';
            shown += static_cast<char>(c);
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = printableUtf8Length(text.substr(i))) {
            shown += text.substr(i, length);
            i += length;
        } else {
            // Each rejected byte is escaped on its own, so an escape character becomes \x1b and a
            // stray 0xFF becomes \xff.
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
            ++i;
        }
    }
    return shown;
}

}  // namespace show
