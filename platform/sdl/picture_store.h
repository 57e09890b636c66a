#pragma once
#include <SDL_stdinc.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

struct Picture;
class Stage;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Decodes every built-in picture once; elements that share a Picture share its image. What is on
// screen first is decoded when first drawn, the rest on a worker thread (decodeRestInBackground)
// so that the first frame does not wait for them. Textures are made on the drawing thread, on
// first use, after which the decoded pixels are freed.
class PictureStore {
public:
    // Takes the pictures of the stage's picture elements; `pixelFormat` is the window's, so that
    // making a texture is a plain copy. Failures are reported to `errors`, once per picture.
    PictureStore(const Stage& stage, Uint32 pixelFormat, std::ostream& errors);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Starts decoding, on a worker thread, every picture not decoded yet.
    void decodeRestInBackground();
    // The picture as a texture of the renderer, or nullptr if it cannot be decoded. Decodes it
    // here if the worker has not done so yet, or waits for the worker if it is busy with it.
    SDL_Texture* texture(SDL_Renderer* renderer, const Picture& picture);

private:
    enum class State { Waiting, Decoding, Decoded };
    struct Entry {
        const Picture* picture = nullptr;
        State state = State::Waiting;
        SDL_Surface* surface = nullptr;  // owned until it becomes a texture
        SDL_Texture* texture = nullptr;
        std::string error;  // why it cannot be shown; empty while all is well
        bool reported = false;
    };

    Entry& entryFor(const Picture& picture);
    // Decodes the entry if no one else is doing so; returns once it is decoded.
    void decode(Entry& entry, std::unique_lock<std::mutex>& lock);
    // The picture in the window's pixel format, or nullptr with the reason in `error`.
    SDL_Surface* decodeFile(const Picture& picture, std::string& error) const;
    void decodeAll();

    Uint32 pixelFormat_;
    std::ostream& errors_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<const Picture*, Entry> entries_;
    std::vector<Entry*> order_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};
