#pragma once
#include <cstddef>

namespace show {

// One file built into the executable: a picture, the window icon or a font. Width and height are
// the picture's pixel size (0 for fonts).
struct EmbeddedAsset {
    const char* name;
    const unsigned char* data;
    std::size_t size;
    int width;
    int height;
};

extern const EmbeddedAsset kEmbeddedAssets[];
extern const std::size_t kEmbeddedAssetCount;

// The asset with this file name, or nullptr. The web build defines it in
// platform/web/site_assets.cpp instead, where most pictures are fetched from the site.
const EmbeddedAsset* findEmbeddedAsset(const char* name);
// Why findEmbeddedAsset found nothing for the name, as the one who built or hosts the program
// would act on it.
const char* missingAssetReason(const char* name);

}  // namespace show
