/*
 * Reads the page address's parameters into the same ShowOptions the command line fills, checking
 * numbers with the same wholeNumber and readFirstSlide. readParameters splits the text at '&' and
 * '=', decodes each part, and hands it to apply; the query passes every name, while the hash
 * passes only slide. A value that apply rejects is written to notes and skipped, so no address
 * stops the show. slideHash writes the form that readPageHash reads back.
 */
#include "page_address.h"

#include <optional>
#include <string>

#include "engine/slide_table.h"
#include "toolkit/escaped_text.h"

namespace show {

namespace {

// A query component with its %XX escapes and "+" for a space decoded; a "%" that starts no
// escape stays as it is.
std::string decoded(std::string_view text) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    // Example: "a%2Fb+c" decodes to "a/b c", while "100%" keeps its '%' because two characters do
    // not follow it.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
                   hex(text[i + 2]) >= 0) {
            // Decoding happens after the split, so a decoded '&' or '=' becomes part of the name
            // or value and does not split it again.
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A switch's value: none or a word for on, a word for off, or nothing it can use.
std::optional<bool> onOrOff(const std::optional<std::string>& value) {
    // A bare name, as in "?captions", or an empty value as in "captions=" turns the switch on.
    if (!value || *value == "" || *value == "1" || *value == "true" || *value == "on" ||
        *value == "yes") {
        return true;
    }
    if (*value == "0" || *value == "false" || *value == "off" || *value == "no") return false;
    return std::nullopt;
}

// Applies one parameter; returns what is wrong with its value, or an empty string.
std::string apply(const std::string& name, const std::optional<std::string>& value,
                  ShowOptions& options) {
    // resume accepts the same on and off words as captions, so "resume=0" turns it off.
    if (name == "captions" || name == "resume") {
        const auto on = onOrOff(value);
        if (!on) return name + " wants no value, or on or off";
        (name == "captions" ? options.captions : options.resume) = *on;
    } else if (name == "kiosk") {
        // Unlike --kiosk on the command line, an empty value here takes the default instead of
        // being refused.
        if (!value || value->empty()) {
            options.kioskIdleSeconds = kDefaultKioskIdleSeconds;
        } else if (const auto seconds = wholeNumber(*value, 1, kMaxKioskSeconds)) {
            options.kioskIdleSeconds = seconds;
        } else {
            return "kiosk wants whole seconds from 1 to " + std::to_string(kMaxKioskSeconds);
        }
    } else if (name == "slide") {
        // A bare "slide" reads as an empty number, which is rejected with the range in the note.
        if (const std::string why = readFirstSlide(value.value_or(""), options); !why.empty())
            return "slide " + why;
    }
    return "";
}

// Reads "name=value&name" pairs, each passed to `apply` unless `acts` leaves it out.
void readParameters(std::string_view query, ShowOptions& options, std::ostream& notes,
                    bool (*acts)(const std::string& name)) {
    while (!query.empty()) {
        // An empty pair, as from "a&&b", yields an empty name, which apply passes over without a
        // note.
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        const size_t equals = pair.find('=');
        const std::string name = decoded(pair.substr(0, equals));
        std::optional<std::string> value;
        if (equals != std::string_view::npos) value = decoded(pair.substr(equals + 1));
        // Names are filtered after decoding, and a name that acts leaves out is skipped without a
        // note.
        if (!acts(name)) continue;
        if (const std::string why = apply(name, value, options); !why.empty()) {
            notes << "presentation: ignored the address's \"" << escaped(name) << "="
                  << escaped(value.value_or("")) << "\": " << why << std::endl;
        }
    }
}

}  // namespace

void readPageAddress(std::string_view query, ShowOptions& options, std::ostream& notes) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    readParameters(query, options, notes, [](const std::string&) { return true; });
}

void readPageHash(std::string_view hash, ShowOptions& options, std::ostream& notes) {
    if (!hash.empty() && hash.front() == '#') hash.remove_prefix(1);
    // Read after the query, so a slide in the hash replaces the query's.
    readParameters(hash, options, notes, [](const std::string& name) { return name == "slide"; });
}

std::string slideHash(int slide) {
    // Only slides that readFirstSlide accepts get a hash, so every hash written here reads back as
    // the same slide.
    return slide >= 0 && slide <= kSlideCount - 2 ? "#slide=" + std::to_string(slide) : "";
}

}  // namespace show
