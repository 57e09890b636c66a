#include "webvtt_reader.h"

#include <optional>

namespace show {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kArrow = "-->";
// Hours beyond nine digits would overflow the milliseconds; no sound is that long anyway.
constexpr std::size_t kLongestHours = 9;

// The character references WebVTT text may use, and what they stand for.
// clang-format off
constexpr struct {
    std::string_view reference;
    std::string_view text;
} kReferences[] = {
    {"&amp;", "&"},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&nbsp;", "\xC2\xA0"},
    {"&lrm;", "\xE2\x80\x8E"},
    {"&rlm;", "\xE2\x80\x8F"},
};
// clang-format on

// The length of the UTF-8 sequence at `at`, or 0 if it is not a valid one (overlong forms,
// surrogates and code points beyond U+10FFFF are invalid).
std::size_t utf8Length(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() - at < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// The line (counted from 1) that holds byte `at`.
std::size_t lineOf(std::string_view s, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n'))) ++line;
    }
    return line;
}

// Splits at CR LF, CR or LF. A last line without an end counts; an end at the very end makes no
// extra empty line.
std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\n' && s[i] != '\r') continue;
        lines.push_back(s.substr(start, i - start));
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < s.size()) lines.push_back(s.substr(start));
    return lines;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t'; }

bool startsWord(std::string_view line, std::string_view word) {
    return line.substr(0, word.size()) == word &&
           (line.size() == word.size() || isSpace(line[word.size()]));
}

void skipSpaces(std::string_view s, std::size_t& at) {
    while (at < s.size() && isSpace(s[at])) ++at;
}

// Reads the digits at `at` as a number; how many there were goes to `count`.
int64_t digits(std::string_view s, std::size_t& at, std::size_t& count) {
    int64_t value = 0;
    count = 0;
    while (at < s.size() && isDigit(s[at])) {
        if (count < kLongestHours + 1) value = value * 10 + (s[at] - '0');
        ++count;
        ++at;
    }
    return value;
}

// A timestamp "[hours:]mm:ss.ttt" in milliseconds; hours have two digits or more, the others
// exactly two (below 60) and three.
std::optional<int64_t> timestamp(std::string_view s, std::size_t& at) {
    std::size_t count = 0;
    int64_t first = digits(s, at, count);
    if (count == 0 || count > kLongestHours) return std::nullopt;
    const bool firstIsHours = count != 2;
    if (at >= s.size() || s[at] != ':') return std::nullopt;
    ++at;
    int64_t second = digits(s, at, count);
    if (count != 2) return std::nullopt;
    int64_t hours = 0, minutes = first, seconds = second;
    if (firstIsHours || (at < s.size() && s[at] == ':')) {
        if (at >= s.size() || s[at] != ':') return std::nullopt;
        ++at;
        hours = first;
        minutes = second;
        seconds = digits(s, at, count);
        if (count != 2) return std::nullopt;
    }
    if (at >= s.size() || s[at] != '.') return std::nullopt;
    ++at;
    const int64_t millis = digits(s, at, count);
    if (count != 3 || minutes > 59 || seconds > 59) return std::nullopt;
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
}

// "START --> END", then nothing or spaces and cue settings, which the show does not use.
bool timing(std::string_view line, CaptionCue& cue) {
    std::size_t at = 0;
    skipSpaces(line, at);
    const auto start = timestamp(line, at);
    if (!start) return false;
    skipSpaces(line, at);
    if (line.substr(at, kArrow.size()) != kArrow) return false;
    at += kArrow.size();
    skipSpaces(line, at);
    const auto end = timestamp(line, at);
    if (!end || (at < line.size() && !isSpace(line[at]))) return false;
    cue.startMs = *start;
    cue.endMs = *end;
    return true;
}

// A cue's text as shown: tags such as <i> or <v Speaker> removed, character references decoded,
// a tab as a space, and control characters (NUL among them), which no font draws, dropped.
std::string plainText(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            i = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        if (text[i] == '&') {
            bool decoded = false;
            for (const auto& ref : kReferences) {
                if (text.substr(i, ref.reference.size()) != ref.reference) continue;
                plain += ref.text;
                i += ref.reference.size();
                decoded = true;
                break;
            }
            if (decoded) continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\t') {
            plain += ' ';
        } else if (byte >= 0x20 && byte != 0x7F) {
            // C1 controls (U+0080 to U+009F) have no glyph either.
            const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                            static_cast<unsigned char>(text[i + 1]) <= 0x9F;
            if (c1)
                ++i;
            else
                plain += text[i];
        }
        ++i;
    }
    return plain;
}

CaptionFile refuse(std::size_t line, const std::string& why) {
    return {false, "line " + std::to_string(line) + ": " + why, {}};
}

}  // namespace

CaptionFile readWebVtt(std::string_view bytes) {
    if (bytes.size() > kLargestCaptionFile) {
        return {false, "larger than " + std::to_string(kLargestCaptionFile) + " bytes", {}};
    }
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8Length(bytes, at);
        if (length == 0) return refuse(lineOf(bytes, at), "not valid UTF-8");
        at += length;
    }
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty() || !startsWord(lines[0], "WEBVTT")) {
        return refuse(1, "the file does not start with WEBVTT");
    }

    CaptionFile file;
    std::size_t i = 1;
    // The header runs to the first blank line.
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        if (lines[i].find(kArrow) != std::string_view::npos) {
            return refuse(i + 1, "a cue needs a blank line before it");
        }
    }
    int64_t previousEnd = 0;
    while (i < lines.size()) {
        if (lines[i].empty()) {
            ++i;
            continue;
        }
        const std::size_t blockStart = i;
        if (startsWord(lines[i], "NOTE") || startsWord(lines[i], "STYLE") ||
            startsWord(lines[i], "REGION")) {
            while (i < lines.size() && !lines[i].empty()) ++i;
            continue;
        }
        // An identifier line may come before the timing line.
        if (lines[i].find(kArrow) == std::string_view::npos) ++i;
        if (i >= lines.size() || lines[i].find(kArrow) == std::string_view::npos) {
            return refuse(blockStart + 1, "a cue without a timing line");
        }
        CaptionCue cue;
        if (!timing(lines[i], cue)) return refuse(i + 1, "a timing line that cannot be read");
        if (cue.endMs <= cue.startMs) return refuse(i + 1, "a cue that ends before it starts");
        if (cue.startMs < previousEnd) {
            return refuse(i + 1, "a cue that starts before the one before it has ended");
        }
        previousEnd = cue.endMs;
        std::string text;
        for (++i; i < lines.size() && !lines[i].empty(); ++i) {
            if (lines[i].find(kArrow) != std::string_view::npos) {
                return refuse(i + 1, "a cue needs a blank line before it");
            }
            if (!text.empty()) text += '\n';
            text += plainText(lines[i]);
        }
        if (text.find_first_not_of(" \t\n") == std::string::npos) continue;
        cue.text = std::move(text);
        file.cues.push_back(std::move(cue));
    }
    file.ok = true;
    return file;
}

}  // namespace show
