#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ffmpeg_handles.h"
#include "quiet_seams.h"

namespace show {

// The show's sound as AAC, mono at the export's rate, encoded on threads of its own while the
// pictures are drawn. AAC encoding is the slowest step of an export and one encoder keeps one
// processor busy, so the sound is cut at quiet moments into parts, up to one a processor, encoded
// side by side and joined packet by packet. Each encoder starts and ends in quiet, where the
// packets of one long run would hold the same near silence, so the seams leave no trace. Each
// part keeps a bounded number of packets ready and waits while they are not taken. Any failure
// throws ExportError.
class SoundEncoder {
public:
    // `globalHeader` when the container keeps the encoder's set-up in its header (MP4 does).
    explicit SoundEncoder(bool globalHeader);
    ~SoundEncoder();
    SoundEncoder(const SoundEncoder&) = delete;
    SoundEncoder& operator=(const SoundEncoder&) = delete;

    // What the container's sound stream needs to know; its time base is one sample.
    void describe(AVCodecParameters* stream) const;
    // Starts encoding `samples` samples from `source`, in at most `parts` parts; each part's
    // thread calls a copy of its own.
    void start(SoundSource source, int64_t samples, int parts);
    // The next packet in order when it starts at or before `sample`, waiting for the encoders;
    // none when the next starts later or none is left.
    PacketHandle next(int64_t sample);
    // How many parts the sound was cut into.
    size_t parts() const { return parts_.size(); }

private:
    struct Part;
    void encode(Part& part, const SoundSource& source);
    // Keeps the packets the part's encoder has ready, in order.
    void queue(Part& part);

    bool globalHeader_;
    std::vector<std::unique_ptr<Part>> parts_;
    size_t reading_ = 0;
    std::mutex lock_;
    std::condition_variable queued_;
    // A packet was taken from a part's queue, or the encoders are to stop.
    std::condition_variable taken_;
    bool stop_ = false;
};

}  // namespace show
