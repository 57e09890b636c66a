/*
 * Every character gets the defaults: left-to-right letter, no script.
 */
#include "character_class.h"

namespace show {

CharacterClass classifyCharacter(char32_t) { return {}; }

}  // namespace show
