/*
 * Finds a built-in asset by exact name with a linear strcmp scan, and gives one fixed reason for
 * any miss.
 */
#include "embedded_assets.h"

#include <cstring>

namespace show {

const EmbeddedAsset* findEmbeddedAsset(const char* name) {
    for (std::size_t i = 0; i < kEmbeddedAssetCount; ++i) {
        if (std::strcmp(kEmbeddedAssets[i].name, name) == 0) return &kEmbeddedAssets[i];
    }
    return nullptr;
}

const char* missingAssetReason(const char*) { return "not built in"; }

}  // namespace show
