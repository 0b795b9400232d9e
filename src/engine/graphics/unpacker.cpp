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
};

Order order_for(const Texture& texture) {
    return {.png = texture.png,
            .width = texture.width,
            .height = texture.height,
            .stored_width = texture.stored_width(),
            .stored_height = texture.stored_height(),
            .is_shrunk = texture.unpacked_density > 0,
            .is_opaque = texture.is_opaque};
}

/// Rows are added as they come, so that the memory is not filled twice; those that the file lacks are transparent.
std::vector<std::uint8_t> unpack(const Order& order) {
    const auto row_bytes = static_cast<size_t>(order.stored_width) * 4;
    std::vector<std::uint8_t> texels;
    texels.reserve(row_bytes * order.stored_height);
    const auto take = [&](const std::uint8_t* rows, int count) {
        texels.insert(texels.end(), rows, rows + row_bytes * count);
    };
    const auto weigh_colours = [&](Bitmap& band) {
        if (!order.is_opaque) weight_by_alpha(band, {0, 0, band.width, band.height});
    };
    if (order.is_shrunk) {
        const auto shrinker = Shrinker::make(order.width, order.height, order.stored_width, order.stored_height,
                                             [&](const std::uint8_t* row, int) { take(row, 1); });
        int rows_read = 0;
        decode_png_in_bands(order.png, [&](Bitmap& band, int) {
            weigh_colours(band);
            for (int y = 0; y < band.height && rows_read++ < order.height; ++y) shrinker->add_row(band.at(0, y));
        });
    } else {
        decode_png_in_bands(order.png, [&](Bitmap& band, int) {
            weigh_colours(band);
            take(band.texels.data(), band.height);
        });
    }
    texels.resize(row_bytes * order.stored_height);
    return texels;
}

}  // namespace

struct Unpacker::Job {
    /// Keeps the file that a worker reads. Workers never touch it, so that it is never freed on their thread.
    std::shared_ptr<Texture> texture;
    std::vector<std::uint8_t> texels;
    bool is_done = false;
};

Unpacker::Unpacker() : workers_(Workers::threads_for(std::thread::hardware_concurrency())) {}

Unpacker::~Unpacker() = default;

void Unpacker::start(const std::shared_ptr<Texture>& texture) {
    const auto job = std::make_shared<Job>(Job{texture});
    jobs_.push_back(job);
    workers_.add([this, job = job.get(), order = order_for(*texture)] {
        std::vector<std::uint8_t> texels = unpack(order);
        const std::lock_guard lock(mutex_);
        job->texels = std::move(texels);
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
    for (const auto& job : done) backend.allocate(*job->texture, job->texels.data(), job->texture->stored_width());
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
