// The bounded wait behind every sound-file access, with work that hangs until the test lets it go,
// as a stalled network folder would.
#include "platform/sdl/file_access.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace show {

namespace {

using std::chrono::milliseconds;

// Holds whoever waits on it until it is opened.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

TEST(FileAccess, WorkThatHangsIsGivenUpAndAStalledFolderIsNotWaitedForAgain) {
    auto gate = std::make_shared<Gate>();
    for (int i = 0; i < kStalledAccesses; ++i) {
        EXPECT_FALSE(runWithin(milliseconds(20), [gate] { gate->wait(); })) << "access " << i;
    }
    auto started = std::make_shared<std::atomic<bool>>(false);
    EXPECT_FALSE(runWithin(milliseconds(20), [started] { *started = true; }));

    // The folder answers: the given-up work finishes on its own and lets go of what it holds, and
    // access works again.
    gate->open();
    const std::weak_ptr<Gate> held = gate;
    gate.reset();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!held.expired() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(milliseconds(5));
    }
    EXPECT_TRUE(held.expired()) << "the given-up work never finished";
    auto answer = std::make_shared<int>(0);
    EXPECT_TRUE(runWithin(std::chrono::seconds(10), [answer] { *answer = 42; }));
    EXPECT_EQ(*answer, 42);
    EXPECT_FALSE(*started) << "work was started on a stalled folder";
}

// Work that takes `steps` steps of `each`, then waits at the gate (if any) before it ends.
std::function<void(Progress&)> stepping(int steps, milliseconds each,
                                        std::shared_ptr<Gate> gate = nullptr) {
    return [steps, each, gate](Progress& progress) {
        for (int i = 0; i < steps; ++i) {
            std::this_thread::sleep_for(each);
            ++progress;
        }
        if (gate) gate->wait();
    };
}

// A file system that is slow but moving (steps far apart, but each well within the limit) is
// waited for; one that stops moving, or is still moving when the whole limit is up, is given up.
TEST(FileAccess, SlowButMovingWorkIsWaitedForAndStoppedWorkIsGivenUp) {
    const milliseconds still(400), whole(3000);
    EXPECT_TRUE(runWhileMoving(still, whole, stepping(12, milliseconds(100))))
        << "1.2 s of steps 100 ms apart, each well within 400 ms";

    auto stopped = std::make_shared<Gate>();
    EXPECT_FALSE(runWhileMoving(still, whole, stepping(3, milliseconds(50), stopped)))
        << "stops moving after three steps";
    stopped->open();

    auto endless = std::make_shared<std::atomic<bool>>(false);
    EXPECT_FALSE(runWhileMoving(still, milliseconds(600), [endless](Progress& progress) {
        while (!*endless) {
            std::this_thread::sleep_for(milliseconds(20));
            ++progress;
        }
    })) << "still moving when the whole limit is up";
    *endless = true;
}

}  // namespace

}  // namespace show
