#include "render/picture_store.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "stage/picture.h"

namespace show {

namespace {

// Decodes the built-in pictures, counting each, and holds the decoding of one picture until let
// go, so that a test can act while the worker is in the middle of it.
class HeldDecoder {
public:
    explicit HeldDecoder(const Picture& held) : held_(held) {}

    PictureStore::Decoder decoder() {
        return [this](const Picture& picture, Uint32 format, std::string& error) {
            return decode(picture, format, error);
        };
    }
    // Returns once a thread is inside the held picture's decoding.
    void waitUntilHeld() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return holding_; });
    }
    void letGo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            letGo_ = true;
        }
        changed_.notify_all();
    }
    int decodes(const Picture& picture) {
        std::lock_guard<std::mutex> lock(mutex_);
        return counts_[&picture];
    }

private:
    SurfaceHandle decode(const Picture& picture, Uint32 format, std::string& error) {
        std::unique_lock<std::mutex> lock(mutex_);
        ++counts_[&picture];
        if (&picture == &held_) {
            holding_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return letGo_; });
        }
        lock.unlock();
        return PictureStore::decodeBuiltIn(picture, format, error);
    }

    const Picture& held_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<const Picture*, int> counts_;
    bool holding_ = false;
    bool letGo_ = false;
};

// Waits, within a bound, until the condition holds.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 500 && !condition(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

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
        return eventually([&] { return store_->decodedCount() == count; });
    }
    // A store whose decoding of the title picture is held until the test lets it go.
    void holdTitle(std::function<void()> decoded = {}) {
        store_ = std::make_unique<PictureStore>(SDL_PIXELFORMAT_ARGB8888, errors,
                                                std::move(decoded), held.decoder());
    }

    const Picture title{"title_heading.jpg", 598, 353};
    const Picture card{"title_card.jpg", 598, 353};
    const Picture missing{"no_such_picture.jpg", 10, 10};
    std::ostringstream errors;
    HeldDecoder held{title};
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

TEST_F(PictureStoreTest, APictureThatFailsAheadOfTimeIsDecodedAgainWhenDrawnAndNotReported) {
    // Short of memory on the worker, as when it and the drawing thread decode at the same time.
    const std::thread::id drawingThread = std::this_thread::get_id();
    std::atomic<int> aheadDecodes{0};
    store_ = std::make_unique<PictureStore>(
        SDL_PIXELFORMAT_ARGB8888, errors, [] {},
        [&](const Picture& picture, Uint32 format, std::string& error) -> SurfaceHandle {
            if (std::this_thread::get_id() != drawingThread) {
                ++aheadDecodes;
                error = "Out of memory";
                return nullptr;
            }
            return PictureStore::decodeBuiltIn(picture, format, error);
        });
    store_->decodeAheadInBackground();
    store_->keepOnly({&card});
    ASSERT_TRUE(eventually([&] { return aheadDecodes == 1; }));
    store_->keepOnly({&card});
    // Time for the worker to take the picture up again, were it queued again: it must not be.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(1, aheadDecodes) << "not tried ahead again at every change of what is due";
    EXPECT_NE(nullptr, store_->texture(renderer_, card)) << "decoded when drawn";
    EXPECT_EQ("", errors.str());
}

TEST_F(PictureStoreTest, TheDrawingThreadWaitsForAPictureTheWorkerIsDecoding) {
    holdTitle();
    store_->decodeAheadInBackground();
    store_->keepOnly({&title});
    held.waitUntilHeld();
    SDL_Texture* drawn = nullptr;
    std::thread drawing([&] { drawn = store_->texture(renderer_, title); });
    // Time for the drawing thread to find the picture being decoded: it must wait for it, not
    // decode it a second time.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    held.letGo();
    drawing.join();
    EXPECT_NE(nullptr, drawn);
    EXPECT_EQ(1, held.decodes(title));
    EXPECT_EQ(drawn, store_->texture(renderer_, title));
}

TEST_F(PictureStoreTest, APictureThatStopsBeingDueWhileDecodedIsFreedOnceDone) {
    std::atomic<int> callbacks{0};
    // The callback asks the store something, as a caller may: it must not run under the store's
    // lock.
    holdTitle([&] {
        store_->decodedCount();
        ++callbacks;
    });
    store_->decodeAheadInBackground();
    store_->keepOnly({&title});
    held.waitUntilHeld();
    store_->keepOnly({&card});
    held.letGo();
    ASSERT_TRUE(eventually([&] { return callbacks == 1; })) << "the card was decoded ahead";
    EXPECT_EQ(1u, store_->decodedCount()) << "the title's pixels went once decoded";
    EXPECT_EQ(1, held.decodes(title));
    EXPECT_NE(nullptr, store_->texture(renderer_, title));
    EXPECT_EQ(2, held.decodes(title)) << "decoded again when drawn after all";
    EXPECT_EQ(1, callbacks) << "a picture no longer due is not announced";
}

}  // namespace

}  // namespace show
