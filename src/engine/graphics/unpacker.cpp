#include "engine/graphics/unpacker.hpp"

#include <algorithm>
#include <thread>

#include "engine/graphics/texels.hpp"

namespace {

/// What a worker needs of a texture, taken before it starts, since the texture may change meanwhile.
struct Order {
    std::string_view png;
    int width = 0;
    int height = 0;
    int stored_width = 0;
    int stored_height = 0;
    bool is_shrunk = false;
    bool is_opaque = false;
    /// Where it is opaque is the same at every size, so it is looked for once.
    bool seeks_opaque_part = false;
};

/// Smaller pictures hide too little to be worth the search.
constexpr int least_side_searched = 64;

Order order_for(const Texture& texture) {
    return {.png = texture.png,
            .width = texture.width,
            .height = texture.height,
            .stored_width = texture.stored_width(),
            .stored_height = texture.stored_height(),
            .is_shrunk = texture.unpacked_density > 0,
            .is_opaque = texture.is_opaque,
            .seeks_opaque_part = !texture.is_opaque && !texture.opaque_part &&
                                 std::min(texture.width, texture.height) >= least_side_searched};
}

struct Unpacked {
    std::vector<std::uint8_t> texels;
    /// In the file's texels; empty when not sought or not found.
    TexelBox opaque_part;
};

/// Rows are added as they come, so that the memory is not filled twice; those that the file lacks are transparent.
Unpacked unpack(const Order& order) {
    const auto row_bytes = static_cast<size_t>(order.stored_width) * 4;
    std::vector<std::uint8_t> texels;
    texels.reserve(row_bytes * order.stored_height);
    const auto take = [&](const std::uint8_t* rows, int count) {
        texels.insert(texels.end(), rows, rows + row_bytes * count);
    };
    std::optional<OpaquePart> opaque;
    if (order.seeks_opaque_part) opaque.emplace(order.width, order.height);
    int rows_seen = 0;
    // Notes where it is opaque before weighting its colours by alpha.
    const auto read_band = [&](Bitmap& band) {
        for (int y = 0; opaque && y < band.height && rows_seen < order.height; ++y, ++rows_seen) {
            opaque->add_row(band.at(0, y));
        }
        if (!order.is_opaque) weight_by_alpha(band, {0, 0, band.width, band.height});
    };
    if (order.is_shrunk) {
        const auto shrinker = Shrinker::make(order.width, order.height, order.stored_width, order.stored_height,
                                             [&](const std::uint8_t* row, int) { take(row, 1); });
        int rows_read = 0;
        decode_png_in_bands(order.png, [&](Bitmap& band, int) {
            read_band(band);
            for (int y = 0; y < band.height && rows_read++ < order.height; ++y) shrinker->add_row(band.at(0, y));
        });
    } else {
        decode_png_in_bands(order.png, [&](Bitmap& band, int) {
            read_band(band);
            take(band.texels.data(), band.height);
        });
    }
    texels.resize(row_bytes * order.stored_height);
    return {std::move(texels), opaque ? opaque->largest() : TexelBox{}};
}

}  // namespace

struct Unpacker::Job {
    /// Keeps the file that a worker reads. Workers never touch it, so that it is never freed on their thread.
    std::shared_ptr<Texture> texture;
    Unpacked unpacked;
    bool is_done = false;
};

Unpacker::Unpacker() : workers_(Workers::threads_for(std::thread::hardware_concurrency())) {}

Unpacker::~Unpacker() = default;

void Unpacker::start(const std::shared_ptr<Texture>& texture) {
    const auto job = std::make_shared<Job>(Job{texture});
    jobs_.push_back(job);
    workers_.add([this, job = job.get(), order = order_for(*texture)] {
        Unpacked unpacked = unpack(order);
        const std::lock_guard lock(mutex_);
        job->unpacked = std::move(unpacked);
        job->is_done = true;
        finished_.notify_one();
    });
}

bool Unpacker::is_unpacking(const Texture& texture) const {
    return std::ranges::any_of(jobs_, [&](const auto& job) { return job->texture.get() == &texture; });
}

void Unpacker::hand_over(Backend& backend) {
    if (jobs_.empty()) return;
    std::vector<std::shared_ptr<Job>> done;
    {
        const std::lock_guard lock(mutex_);
        const auto unfinished = std::ranges::stable_partition(jobs_, [](const auto& job) { return !job->is_done; });
        done.assign(std::make_move_iterator(unfinished.begin()), std::make_move_iterator(unfinished.end()));
        jobs_.erase(unfinished.begin(), unfinished.end());
    }
    for (const auto& job : done) {
        Texture& texture = *job->texture;
        backend.allocate(texture, job->unpacked.texels.data(), texture.stored_width());
        if (texture.is_opaque) texture.opaque_part = texture.area();
        const TexelBox opaque = job->unpacked.opaque_part;
        if (opaque.width > 0) {
            texture.opaque_part = Rect::at(vec2(opaque.x, opaque.y) / texture.density,
                                           vec2(opaque.width, opaque.height) / texture.density);
        }
    }
}

void Unpacker::finish(const Texture& texture, Backend& backend) {
    while (is_unpacking(texture)) {
        wait_for_one();
        hand_over(backend);
    }
}

void Unpacker::finish_all(Backend& backend) {
    while (!jobs_.empty()) {
        wait_for_one();
        hand_over(backend);
    }
}

void Unpacker::wait_for_one() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return std::ranges::any_of(jobs_, [](const auto& job) { return job->is_done; }); });
}
