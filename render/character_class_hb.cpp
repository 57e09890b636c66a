/*
 * Classifies a character with HarfBuzz's default Unicode functions: the general category picks out
 * digits and marks first, then the script decides between neutral, right-to-left and
 * left-to-right.
 */
#include <hb.h>

#include "character_class.h"

namespace show {

CharacterClass classifyCharacter(char32_t c) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const hb_script_t script = hb_unicode_script(unicode, c);
    const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, c);
    CharacterClass result;
    if (category == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER) {
        result.bidi = BidiClass::Number;
    } else if (category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
               category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
               category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
               category == HB_UNICODE_GENERAL_CATEGORY_FORMAT) {
        result.bidi = BidiClass::Mark;
    } else if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
               script == HB_SCRIPT_UNKNOWN) {
        result.bidi = BidiClass::Neutral;
    } else {
        result.bidi = hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL
                          ? BidiClass::Right
                          : BidiClass::Left;
    }
    // Common, Inherited and Unknown leave script all zeros, the empty string.
    if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED &&
        script != HB_SCRIPT_UNKNOWN) {
        // Writes four letters; the fifth byte stays zero from the initializer, ending the string.
        hb_tag_to_string(hb_script_to_iso15924_tag(script), result.script);
    }
    return result;
}

}  // namespace show
