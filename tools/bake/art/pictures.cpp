/*
 * Turns each SVG file of content/pictures into jobs that write PNG files. The drawing is opened
 * once, while planning, and shared by its jobs, which render only when they are run. Its variants
 * become separate pictures or, with data-frames, the frames of one strip. A language mark in the
 * path gives a job for each language.
 */
#include "bake/art/pictures.hpp"

#include "bake/art/bitmaps.hpp"
#include "bake/art/paint_set.hpp"
#include "engine/core/text.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view language_mark = "{L}";

/// Each variant is a frame.
Bitmap render_frames(const Drawing& drawing, const std::vector<Variant>& variants, std::string_view language) {
    Bitmap strip;
    const int count = std::ssize(variants);
    for (int i = 0; i < count; ++i) {
        const Bitmap frame =
            drawing.in(variants[i], language).render(drawing.area(), drawing.size(), drawing.density());
        // The first frame sets the size, origin and density of the strip. All frames share the
        // drawing's area, size and density, so the third of 64-pixel frames starts at x = 128.
        if (i == 0) {
            strip = blank_bitmap(frame.width * count, frame.height, frame.density);
            strip.origin = frame.origin;
            strip.frames = count;
        }
        paste(strip, frame, i * frame.width, 0);
    }
    return strip;
}

/// The variants "0", "1" and so on, which need listing only to recolour them.
std::vector<Variant> numbered_variants(const Drawing& drawing, int count) {
    constexpr int most_frames = 256;
    // An attribute that is not a number reads as 0 and is refused here too.
    if (count < 1 || count > most_frames) throw std::runtime_error("data-frames is out of range");
    std::vector<Variant> frames;
    for (int i = 0; i < count; ++i) {
        Variant& frame = frames.emplace_back(Variant{std::to_string(i)});
        // With a count of 3 and only "1" listed, frames 0 and 2 stay plain and frame 1 takes the
        // listed variant.
        for (const Variant& listed : drawing.variants()) {
            if (listed.name == frame.name) frame = listed;
        }
    }
    return frames;
}

std::vector<Job> picture_jobs(const std::shared_ptr<const Drawing>& drawing, const fs::path& name) {
    std::vector<Job> jobs;
    const auto add_picture = [&](const std::string& stem, const std::vector<Variant>& frames) {
        // A variant name may hold folders: "../icons/a" in "menu/b.svg" gives "icons/a.png".
        const std::string path = (name.parent_path() / (stem + ".png")).lexically_normal().generic_string();
        const bool keeps_origin = path.starts_with("builtin/");
        for (const std::string_view language : languages) {
            jobs.push_back({{replace_all(path, language_mark, language)}, drawing->inputs(), [=] {
                                const Bitmap picture = render_frames(*drawing, frames, language);
                                return std::vector{finished_png(keeps_origin ? picture : centred(picture))};
                            }});
            // Without the mark, every language would write the same path, so one job is enough.
            if (!contains(path, language_mark)) break;
        }
    };

    std::vector<Variant> variants = drawing->variants();
    // A drawing without variants makes one picture, named after its file.
    if (variants.empty()) variants.push_back({name.stem()});
    if (const pugi::xml_attribute frames = drawing->root().attribute("data-frames")) {
        add_picture(name.stem(), numbered_variants(*drawing, frames.as_int()));
    } else {
        for (const Variant& variant : variants) add_picture(variant.name, {variant});
    }
    if (const pugi::xml_attribute set = drawing->root().attribute("data-paint-set")) {
        jobs.push_back(paint_set_job(set.value(), drawing, variants.front()));
    }
    return jobs;
}

}  // namespace

void plan_pictures(Plan& plan, const Studio& studio) {
    plan.add_folder("content/pictures", [&](const fs::path& file, const std::string& name) {
        if (file.extension() != ".svg") throw std::runtime_error("a picture must be an SVG file");
        return picture_jobs(std::make_shared<const Drawing>(file, studio), name);
    });
}
