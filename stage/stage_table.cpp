/*
 * Expands the stage list keeping only picture and array-picture entries, each as a PictureRow, so
 * the table holds their rows in list order.
 */
#include "stage_table.h"

namespace show {

#define SHOW_SKIP(...)
#define SHOW_PICTURE_ROW(name, ...) PictureRow{#name, -1, __VA_ARGS__},
#define SHOW_ARRAY_PICTURE_ROW(array, index, ...) PictureRow{#array, index, __VA_ARGS__},

const PictureRow kPictureTable[] = {
    SHOW_STAGE_ELEMENTS(SHOW_SKIP, SHOW_PICTURE_ROW, SHOW_ARRAY_PICTURE_ROW, SHOW_SKIP, SHOW_SKIP)};
const std::size_t kPictureTableSize = sizeof kPictureTable / sizeof kPictureTable[0];

}  // namespace show
