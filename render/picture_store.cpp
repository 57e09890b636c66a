#include "picture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "assets/embedded_assets.h"
#include "jpeg_decoder.h"
#include "stage/picture.h"

namespace show {

namespace {

// A built-in picture is read from the program file's own pages. Once it is decoded they are given
// back (read again from the file should the picture be decoded again), so that resident memory
// does not grow with the number of pictures shown.
void releaseCompressed([[maybe_unused]] const EmbeddedAsset& asset) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(asset.data);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + asset.size) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#endif
}
}  // namespace

PictureStore::PictureStore(Uint32 pixelFormat, std::ostream& errors, std::function<void()> decoded,
                           Decoder decoder)
    : pixelFormat_(pixelFormat),
      errors_(errors),
      decoded_(std::move(decoded)),
      decoder_(std::move(decoder)) {
    // Without the JPEG decoder every picture fails to decode and is reported on its own; this
    // line says why.
    if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
        errors_ << "presentation: cannot load the JPEG decoder: " << SDL_GetError() << std::endl;
    }
}

PictureStore::~PictureStore() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
    IMG_Quit();
}

PictureStore::Entry& PictureStore::entryFor(const Picture& picture) {
    auto [it, added] = entries_.try_emplace(&picture);
    if (added) it->second.picture = &picture;
    return it->second;
}

void PictureStore::decodeAheadInBackground() {
    if (worker_.joinable()) return;
    try {
        worker_ = std::thread([this] { decodeQueued(); });
    } catch (const std::system_error&) {
        // No thread to be had: each picture is decoded when it is first drawn.
    }
}

void PictureStore::keepOnly(const std::vector<const Picture*>& pictures) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto& [picture, entry] : entries_) entry.wanted = false;
    for (const Picture* picture : pictures) {
        if (picture) entryFor(*picture).wanted = true;
    }
    // The queue is rebuilt in the order asked for: what is due first is decoded first.
    queue_.clear();
    for (auto& [picture, entry] : entries_) {
        if (entry.state == State::Queued) entry.state = State::Waiting;
    }
    for (const Picture* picture : pictures) {
        Entry& entry = entryFor(*picture);
        if (entry.state != State::Waiting || entry.failedAhead) continue;
        entry.state = State::Queued;
        queue_.push_back(&entry);
    }
    // An entry being decoded is freed by the worker once it is done, if it is still unwanted.
    for (auto& [picture, entry] : entries_) {
        if (!entry.wanted && entry.state == State::Decoded) release(entry);
    }
    lock.unlock();
    changed_.notify_all();
}

void PictureStore::release(Entry& entry) {
    entry.surface.reset();
    entry.texture.reset();
    if (entry.error.empty()) entry.state = State::Waiting;
}

void PictureStore::decodeQueued() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Entry& entry = *queue_.front();
        queue_.pop_front();
        decode(entry, lock);
        // A failure ahead of time is not the picture's last word: short of memory, say, while the
        // drawing thread decodes too. The picture is decoded again when it is drawn, and only
        // that failure is reported and kept.
        if (!entry.error.empty()) {
            entry.error.clear();
            entry.state = State::Waiting;
            entry.failedAhead = true;
            continue;
        }
        // The surface of a picture that stopped being due while it was decoded goes at once; a
        // texture is only ever made on the drawing thread, so there is none to free here.
        if (!entry.wanted) {
            entry.surface.reset();
            entry.state = State::Waiting;
        } else if (decoded_) {
            // Unlocked: the callback may well ask the store something.
            lock.unlock();
            decoded_();
            lock.lock();
        }
    }
}

void PictureStore::decode(Entry& entry, std::unique_lock<std::mutex>& lock) {
    if (entry.state == State::Decoding) {
        changed_.wait(lock, [&] { return entry.state != State::Decoding; });
    }
    if (entry.state == State::Decoded) return;
    entry.state = State::Decoding;
    // Two threads may decode at once: the spare goes to one of them.
    SurfaceHandle spare = std::move(spare_);
    lock.unlock();
    std::string error;
    SurfaceHandle surface = decoder_ ? decoder_(*entry.picture, pixelFormat_, error)
                                     : decodeBuiltIn(*entry.picture, pixelFormat_, error, &spare);
    lock.lock();
    if (spare && !spare_) spare_ = std::move(spare);
    entry.surface = std::move(surface);
    entry.error = error;
    entry.state = State::Decoded;
    changed_.notify_all();
}

// Runs on either thread: SDL keeps its error text per thread.
SurfaceHandle PictureStore::decodeBuiltIn(const Picture& picture, Uint32 pixelFormat,
                                          std::string& error, SurfaceHandle* spare) {
    const EmbeddedAsset* asset = findEmbeddedAsset(picture.file.c_str());
    if (!asset) {
        error = missingAssetReason(picture.file.c_str());
        return nullptr;
    }
    SurfaceHandle none;
    SurfaceHandle direct =
        decodeJpegDirect(asset->data, asset->size, pixelFormat, spare ? *spare : none, error);
    if (direct || !error.empty()) {
        releaseCompressed(*asset);
        return direct;
    }
    const SurfaceHandle decoded(
        IMG_Load_RW(SDL_RWFromConstMem(asset->data, static_cast<int>(asset->size)), 1));
    releaseCompressed(*asset);
    SurfaceHandle converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), pixelFormat, 0)
                                    : nullptr);
    if (!converted) error = SDL_GetError();
    return converted;
}

SDL_Texture* PictureStore::texture(SDL_Renderer* renderer, const Picture& picture) {
    std::unique_lock<std::mutex> lock(mutex_);
    Entry& entry = entryFor(picture);
    if (entry.texture) return entry.texture.get();
    // Drawn now, so wanted until the next keepOnly says otherwise.
    entry.wanted = true;
    if (entry.state == State::Queued) {
        queue_.erase(std::find(queue_.begin(), queue_.end(), &entry));
        entry.state = State::Waiting;
    }
    decode(entry, lock);
    entry.failedAhead = false;
    makeTexture(entry, renderer);
    if (entry.texture) return entry.texture.get();
    if (!entry.reported) {
        entry.reported = true;
        errors_ << "presentation: cannot show picture " << picture.file << ": " << entry.error
                << std::endl;
    }
    return nullptr;
}

void PictureStore::makeTextures(SDL_Renderer* renderer) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [picture, entry] : entries_) {
        if (entry.wanted && entry.surface) makeTexture(entry, renderer);
    }
}

void PictureStore::makeTexture(Entry& entry, SDL_Renderer* renderer) {
    if (entry.texture || !entry.error.empty()) return;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer, entry.surface.get()));
    if (entry.texture) {
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    } else {
        entry.error = SDL_GetError();
    }
    spare_ = std::move(entry.surface);
}

std::size_t PictureStore::decodedCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) {
        return e.second.surface || e.second.texture;
    }));
}

}  // namespace show
