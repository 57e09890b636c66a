#pragma once
#include <SDL_stdinc.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace show {

struct Picture;

// Decoded pictures as a cache. The compressed pictures are built into the program; a picture is
// decoded when it is first drawn, or ahead of time on a worker thread once it is due soon
// (keepOnly), and freed as soon as it is neither on screen nor due. Elements that share a Picture
// share its entry. Textures are made on the drawing thread, after which the decoded pixels are
// freed: a picture is held once.
class PictureStore {
public:
    // Turns a picture into pixels of the format, or returns nullptr with the reason in `error`.
    // Runs on either thread.
    using Decoder = std::function<SurfaceHandle(const Picture& picture, Uint32 pixelFormat,
                                                std::string& error)>;

    // `pixelFormat` is the window's, so that making a texture is a plain copy. A picture that
    // cannot be decoded when drawn is reported to `errors` once and not tried again; one that
    // fails ahead of time is only tried again when drawn. The worker calls `decoded` (on its
    // thread, with the store unlocked) each time it has decoded a picture, so the drawing thread
    // can make its texture ahead. Without a decoder of its own, the store decodes the built-in
    // pictures, each into the pixels of the last one made a texture where they fit.
    PictureStore(Uint32 pixelFormat, std::ostream& errors, std::function<void()> decoded = {},
                 Decoder decoder = {});
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Starts the worker that decodes ahead; until then keepOnly only frees.
    void decodeAheadInBackground();
    // Keeps these pictures (decoding on the worker those not decoded yet, in the order given) and
    // frees every other.
    void keepOnly(const std::vector<const Picture*>& pictures);
    // Makes the textures of the kept pictures that the worker has decoded, so that drawing them
    // later only copies them.
    void makeTextures(SDL_Renderer* renderer);
    // The picture as a texture of the renderer, or nullptr if it cannot be decoded. Decodes it
    // here if the worker has not done so yet, or waits for the worker if it is busy with it.
    SDL_Texture* texture(SDL_Renderer* renderer, const Picture& picture);
    // How many pictures are decoded now, as pixels or as textures.
    std::size_t decodedCount();

    // Decodes a picture built into the program; into `spare` where it fits (decodeJpegDirect).
    static SurfaceHandle decodeBuiltIn(const Picture& picture, Uint32 pixelFormat,
                                       std::string& error, SurfaceHandle* spare = nullptr);

private:
    enum class State { Waiting, Queued, Decoding, Decoded };
    struct Entry {
        const Picture* picture = nullptr;
        State state = State::Waiting;
        bool wanted = false;
        SurfaceHandle surface;  // until it becomes a texture
        TextureHandle texture;
        std::string error;  // why it cannot be shown; empty while all is well
        bool reported = false;
        bool failedAhead = false;  // not decoded ahead again, only when drawn
    };

    Entry& entryFor(const Picture& picture);
    // Decodes the entry if no one else is doing so; returns once it is decoded.
    void decode(Entry& entry, std::unique_lock<std::mutex>& lock);
    // Frees the entry's pixels; a picture that failed keeps its error so it is not tried again.
    static void release(Entry& entry);
    // Turns the entry's decoded pixels into a texture, or notes why it cannot.
    void makeTexture(Entry& entry, SDL_Renderer* renderer);
    void decodeQueued();

    Uint32 pixelFormat_;
    std::ostream& errors_;
    std::function<void()> decoded_;
    Decoder decoder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<const Picture*, Entry> entries_;
    std::deque<Entry*> queue_;
    // The pixels of the picture last made a texture, kept to decode the next one into: a fresh
    // block would have to be mapped and cleared by the system, page by page.
    SurfaceHandle spare_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace show
