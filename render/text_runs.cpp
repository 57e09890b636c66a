#include "text_runs.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "character_class.h"

namespace show {

namespace {

struct Character {
    char32_t code = 0;
    std::size_t begin = 0, end = 0;  // its bytes in the line
    CharacterClass kind;
    int level = 0;  // even: left to right, odd: right to left
    int font = 0;
    std::string script;
};

// The line's characters; a byte that starts no valid character stands for itself, so the font
// draws its replacement as it did before.
std::vector<Character> decode(const std::string& line) {
    std::vector<Character> characters;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        std::size_t end = at + 1;
        for (; end < at + length && end < line.size(); ++end) {
            const auto next = static_cast<unsigned char>(line[end]);
            if ((next & 0xC0) != 0x80) break;
            code = (code << 6) | (next & 0x3F);
        }
        if (end != at + length) {
            code = byte;
            end = at + 1;
        }
        Character character;
        character.code = code;
        character.begin = at;
        character.end = end;
        character.kind = classifyCharacter(code);
        characters.push_back(std::move(character));
        at = end;
    }
    return characters;
}

bool strong(BidiClass c) { return c == BidiClass::Left || c == BidiClass::Right; }

// Resolves each character to Left, Right or Number and gives it its embedding level.
void resolveLevels(std::vector<Character>& characters) {
    BidiClass base = BidiClass::Left;
    for (const Character& c : characters) {
        if (strong(c.kind.bidi)) {
            base = c.kind.bidi;
            break;
        }
    }
    std::vector<BidiClass> types;
    BidiClass lastStrong = base;
    for (const Character& c : characters) {
        BidiClass type = c.kind.bidi;
        // A mark is what it marks.
        if (type == BidiClass::Mark) type = types.empty() ? BidiClass::Neutral : types.back();
        // Digits after left-to-right text are part of it.
        if (type == BidiClass::Number && lastStrong == BidiClass::Left) type = BidiClass::Left;
        if (strong(type)) lastStrong = type;
        types.push_back(type);
    }
    // Neutrals between text of one direction take it (digits count as right to left here);
    // others take the line's.
    const auto direction = [](BidiClass t) {
        return t == BidiClass::Number ? BidiClass::Right : t;
    };
    for (std::size_t i = 0; i < types.size();) {
        if (types[i] != BidiClass::Neutral) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < types.size() && types[end] == BidiClass::Neutral) ++end;
        const BidiClass before = i == 0 ? base : direction(types[i - 1]);
        const BidiClass after = end == types.size() ? base : direction(types[end]);
        std::fill(types.begin() + static_cast<std::ptrdiff_t>(i),
                  types.begin() + static_cast<std::ptrdiff_t>(end),
                  before == after ? before : base);
        i = end;
    }
    const int baseLevel = base == BidiClass::Right ? 1 : 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const BidiClass t = types[i];
        if (baseLevel == 0) {
            characters[i].level = t == BidiClass::Left ? 0 : t == BidiClass::Right ? 1 : 2;
        } else {
            characters[i].level = t == BidiClass::Right ? 1 : 2;
        }
    }
}

// Letters, digits, spaces and punctuation are drawn in the line's own font where it has them, marks
// in the font of the letter they mark. Spaces, punctuation, marks and digits are shaped in the
// script of the letters they go with: those before them at the same level, else those after.
void chooseFonts(std::vector<Character>& characters, const FontChooser& chooseFont) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Character& c = characters[i];
        const bool mark = c.kind.bidi == BidiClass::Mark && i > 0;
        c.font = chooseFont(c.code, mark ? characters[i - 1].font : 0);
    }
    const auto shared = [](const Character& c) { return c.kind.script[0] == 0; };
    std::vector<bool> settled(characters.size(), false);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Character& c = characters[i];
        if (!shared(c)) {
            c.script = c.kind.script;
            settled[i] = true;
        } else if (i > 0 && characters[i - 1].level == c.level && settled[i - 1]) {
            c.script = characters[i - 1].script;
            settled[i] = true;
        }
    }
    for (std::size_t i = characters.size(); i-- > 0;) {
        if (!settled[i] && i + 1 < characters.size() &&
            characters[i + 1].level == characters[i].level)
            characters[i].script = characters[i + 1].script;
    }
}

}  // namespace

std::vector<TextRun> orderTextRuns(const std::string& line, const FontChooser& chooseFont) {
    std::vector<Character> characters = decode(line);
    resolveLevels(characters);
    chooseFonts(characters, chooseFont);
    struct Ranked {
        TextRun run;
        int level;
    };
    std::vector<Ranked> runs;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& c = characters[i];
        const std::string text = line.substr(c.begin, c.end - c.begin);
        if (!runs.empty() && runs.back().level == c.level && runs.back().run.font == c.font &&
            runs.back().run.script == c.script) {
            runs.back().run.text += text;
        } else {
            runs.push_back({TextRun{text, c.font, c.level % 2 == 1, c.script}, c.level});
        }
    }
    // From the highest level down to the lowest odd one, every stretch of runs at that level or
    // above turns round.
    int highest = 0;
    for (const Ranked& r : runs) highest = std::max(highest, r.level);
    for (int level = highest; level >= 1; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < runs.size() && runs[end].level >= level) ++end;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    std::vector<TextRun> ordered;
    ordered.reserve(runs.size());
    for (Ranked& r : runs) ordered.push_back(std::move(r.run));
    return ordered;
}

}  // namespace show
