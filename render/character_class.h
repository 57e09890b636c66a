#pragma once
#include <cstdint>

namespace show {

// How a character takes part in ordering a line: strong left-to-right or right-to-left letters,
// digits (which read left to right inside any text), marks that belong to the character before
// them, and neutrals (spaces, punctuation) that take the direction around them.
enum class BidiClass { Left, Right, Number, Mark, Neutral };

struct CharacterClass {
    BidiClass bidi = BidiClass::Left;
    // The character's script as its four-letter ISO 15924 code ("Hebr", "Arab"); empty for
    // characters every script shares.
    char script[5] = {};
};

// The character's class from the Unicode tables the build has; without them (a build with no
// shaping library), every character is a left-to-right letter of no particular script.
CharacterClass classifyCharacter(char32_t c);

}  // namespace show
