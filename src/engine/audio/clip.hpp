#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

/// A sound file in memory. It stays compressed: even the longest tune is decoded only as it plays.
struct Clip {
    /// Null unless the bytes are a mono or stereo sound file with something in it.
    static std::shared_ptr<const Clip> from_bytes(std::string bytes);

    double length() const { return static_cast<double>(frames) / rate; }

    std::string bytes;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

/// Reads a clip's samples in order. The clip must outlive it.
class Decoder {
public:
    explicit Decoder(const Clip& clip);
    Decoder(const Decoder&) = delete;
    ~Decoder();

    /// Fills as much as it can with interleaved samples and returns how many: 0 at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    friend struct Clip;
    struct File;

    std::unique_ptr<File> file_;
};
