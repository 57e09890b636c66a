/*
 * Keeps one entry per picture, so picture boxes sharing a Picture share one decode and one
 * texture. The constructor registers pictures in drawing order, and the worker thread walks that
 * order while the drawing thread asks for textures through texture(). Both threads meet under
 * mutex_. decode() marks an entry Decoding and releases the lock while the file is decoded, so the
 * other thread waits on decoded_ for that entry instead of decoding it again. Surfaces become
 * textures only in texture(). The destructor stops and joins the worker before freeing anything.
 */
#include "picture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include "assets/embedded_assets.h"
#include "stage/picture.h"
#include "stage/picture_box.h"
#include "stage/stage.h"

PictureStore::PictureStore(const Stage& stage, Uint32 pixelFormat, std::ostream& errors)
    : pixelFormat_(pixelFormat), errors_(errors) {
    // Without the JPEG decoder every picture fails to decode and is reported on its own; this
    // line says why.
    if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
        errors_ << "presentation: cannot load the JPEG decoder: " << SDL_GetError() << std::endl;
    }
    for (const StageElement* element : stage.drawingOrder()) {
        const auto* box = dynamic_cast<const PictureBox*>(element);
        if (box && box->picture()) entryFor(*box->picture());
    }
}

PictureStore::~PictureStore() {
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
    for (auto& [picture, entry] : entries_) {
        SDL_FreeSurface(entry.surface);
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    IMG_Quit();
}

PictureStore::Entry& PictureStore::entryFor(const Picture& picture) {
    // A second call for the same picture returns its existing entry. std::map nodes never move, so
    // the Entry pointers kept in order_ stay valid as entries are added.
    auto [it, added] = entries_.try_emplace(&picture);
    if (added) {
        it->second.picture = &picture;
        order_.push_back(&it->second);
    }
    return it->second;
}

void PictureStore::decodeRestInBackground() {
    if (worker_.joinable()) return;
    worker_ = std::thread([this] { decodeAll(); });
}

void PictureStore::decodeAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    // order_.size() is read again on each pass, so pictures first asked for by texture() after the
    // worker started are decoded too. stopping_ is checked between pictures, so the destructor's
    // join waits for at most one decode.
    for (std::size_t i = 0; i < order_.size() && !stopping_; ++i) decode(*order_[i], lock);
}

void PictureStore::decode(Entry& entry, std::unique_lock<std::mutex>& lock) {
    if (entry.state == State::Decoding) {
        // The other thread is decoding this entry. Waiting here keeps the same file from being
        // decoded twice.
        decoded_.wait(lock, [&] { return entry.state == State::Decoded; });
    }
    if (entry.state == State::Decoded) return;
    entry.state = State::Decoding;
    // The slow decode runs unlocked, so the other thread is not held up while it decodes.
    lock.unlock();
    std::string error;
    SDL_Surface* surface = decodeFile(*entry.picture, error);
    lock.lock();
    entry.surface = surface;
    entry.error = error;
    entry.state = State::Decoded;
    decoded_.notify_all();
}

// Runs on either thread: SDL keeps its error text per thread.
SDL_Surface* PictureStore::decodeFile(const Picture& picture, std::string& error) const {
    const EmbeddedAsset* asset = findEmbeddedAsset(picture.file.c_str());
    if (!asset) {
        error = "not built in";
        return nullptr;
    }
    SDL_Surface* decoded =
        IMG_Load_RW(SDL_RWFromConstMem(asset->data, static_cast<int>(asset->size)), 1);
    SDL_Surface* converted = decoded ? SDL_ConvertSurfaceFormat(decoded, pixelFormat_, 0) : nullptr;
    // The error covers a failed decode and a failed conversion alike.
    if (!converted) error = SDL_GetError();
    SDL_FreeSurface(decoded);
    return converted;
}

SDL_Texture* PictureStore::texture(SDL_Renderer* renderer, const Picture& picture) {
    std::unique_lock<std::mutex> lock(mutex_);
    Entry& entry = entryFor(picture);
    if (entry.texture) return entry.texture;
    decode(entry, lock);
    // An empty error means decodeFile returned a surface.
    if (entry.error.empty()) {
        entry.texture = SDL_CreateTextureFromSurface(renderer, entry.surface);
        if (entry.texture) {
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            SDL_FreeSurface(entry.surface);
            entry.surface = nullptr;
            return entry.texture;
        }
        entry.error = SDL_GetError();
    }
    // texture() is called again on every draw of a failing picture, so the flag keeps the report
    // to one line.
    if (!entry.reported) {
        entry.reported = true;
        errors_ << "presentation: cannot show picture " << picture.file << ": " << entry.error
                << std::endl;
    }
    return nullptr;
}
