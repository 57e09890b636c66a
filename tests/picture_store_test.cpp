#include "render/picture_store.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "stage/picture.h"

namespace {

// A picture store drawing into a software renderer on a plain surface: no display needed.
class PictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(nullptr, target_) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(nullptr, renderer_) << SDL_GetError();
    }
    void TearDown() override {
        store_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }

    // Waits, within a bound, until the worker has decoded this many pictures.
    bool decodedBecomes(std::size_t count) {
        for (int i = 0; i < 500 && store_->decodedCount() != count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return store_->decodedCount() == count;
    }

    const Picture title{"title_heading.jpg", 598, 353};
    const Picture card{"title_card.jpg", 598, 353};
    const Picture missing{"no_such_picture.jpg", 10, 10};
    std::ostringstream errors;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<PictureStore> store_ =
        std::make_unique<PictureStore>(SDL_PIXELFORMAT_ARGB8888, errors);
};

TEST_F(PictureStoreTest, APictureIsDecodedOnceWhileKeptAndFreedWhenNoLongerKept) {
    SDL_Texture* first = store_->texture(renderer_, title);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, store_->texture(renderer_, title)) << "drawn twice, decoded once";
    store_->texture(renderer_, card);
    EXPECT_EQ(2u, store_->decodedCount());
    store_->keepOnly({&title});
    EXPECT_EQ(1u, store_->decodedCount()) << "the card is no longer kept";
    EXPECT_EQ(first, store_->texture(renderer_, title));
    store_->keepOnly({});
    EXPECT_EQ(0u, store_->decodedCount());
    EXPECT_NE(nullptr, store_->texture(renderer_, title)) << "decoded again when drawn again";
}

TEST_F(PictureStoreTest, PicturesDueAreDecodedAheadOnceTheWorkerRuns) {
    store_->keepOnly({&title, &card});
    EXPECT_EQ(0u, store_->decodedCount()) << "nothing ahead before the first frame";
    store_->decodeAheadInBackground();
    store_->keepOnly({&title, &card});
    EXPECT_TRUE(decodedBecomes(2));
    store_->keepOnly({&card});
    EXPECT_EQ(1u, store_->decodedCount());
}

TEST_F(PictureStoreTest, APictureThatCannotBeDecodedIsReportedOnceAndNotTriedAgain) {
    store_->decodeAheadInBackground();
    EXPECT_EQ(nullptr, store_->texture(renderer_, missing));
    store_->keepOnly({&missing});
    EXPECT_EQ(nullptr, store_->texture(renderer_, missing));
    EXPECT_EQ("presentation: cannot show picture no_such_picture.jpg: not built in\n",
              errors.str());
}

}  // namespace
