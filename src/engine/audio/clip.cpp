/*
 * Decodes sound files held in memory through libsndfile's virtual I/O. Clip::from_bytes opens the
 * bytes once to check them and note channels, rate and length. Playing then goes through a
 * Decoder, which reads the same bytes piece by piece as 16-bit samples. A Decoder just views the
 * clip's bytes, so the clip must outlive it.
 */
#include "engine/audio/clip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/math.hpp"

/// Shows bytes in memory to libsndfile as a file.
struct Decoder::File {
    static File& of(void* self) { return *static_cast<File*>(self); }

    static sf_count_t size(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).offset; }

    static sf_count_t seek(sf_count_t distance, int whence, void* self) {
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : size(self);
        // Keeps the offset between 0 and the size: from 40, a distance of -60 is cut to -40 and
        // ends at 0. read relies on this, as copy throws for an offset beyond the end.
        return of(self).offset = from + std::clamp(distance, -from, size(self) - from);
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        File& file = of(self);
        const auto copied = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(target), count, file.offset));
        file.offset += copied;
        return copied;
    }

    std::string_view bytes;
    sf_count_t offset = 0;
    SF_VIRTUAL_IO calls{size, seek, read, nullptr, tell};
    SF_INFO info{};
    // Declared last, because opening already calls back into the members above. Being destroyed
    // first, it also closes while they still exist. The library keeps this pointer, so a File must
    // not move.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> sound{sf_open_virtual(&calls, SFM_READ, &info, this), sf_close};
};

std::shared_ptr<const Clip> Clip::from_bytes(std::string bytes) {
    auto clip = std::make_shared<Clip>();
    clip->bytes = std::move(bytes);
    // Made after the bytes have reached the clip, since it views them there.
    const Decoder decoder(*clip);
    const SF_INFO& info = decoder.file_->info;
    // The length must be known and above zero; SF_COUNT_MAX stands for an unknown one.
    const bool has_length = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if (!decoder.file_->sound || !has_length || info.channels > 2 || info.samplerate <= 0) return nullptr;
    clip->channels = info.channels;
    clip->rate = info.samplerate;
    clip->frames = info.frames;
    return clip;
}

Decoder::Decoder(const Clip& clip) : file_(new File{.bytes = clip.bytes}) {}

Decoder::~Decoder() = default;

std::size_t Decoder::read(std::span<std::int16_t> samples) {
    // A lossy file can overshoot full scale, which libsndfile's own conversion would wrap into a crack.
    std::vector<float> decoded(samples.size());
    // Counts single samples, not frames, so the span must hold a whole number of frames. Fewer
    // come back at the end of the sound, and 0 once it is over.
    decoded.resize(sf_read_float(file_->sound.get(), decoded.data(), std::ssize(decoded)));
    std::ranges::transform(decoded, samples.begin(),
                           [](float sample) { return static_cast<std::int16_t>(clamp(sample, -1, 1) * INT16_MAX); });
    return decoded.size();
}

void Decoder::rewind() {
    sf_seek(file_->sound.get(), 0, SEEK_SET);
}
