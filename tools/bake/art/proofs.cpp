/*
 * Lays finished art out as labelled cells on one page, as a contact sheet or a film strip. Both
 * read baked files from disk: pictures are shown as they are, and skeletons are loaded into a
 * Puppet and posed afresh. Each picture or pose becomes a Cell, and lay_out then places the cells
 * and paints the page. Jobs serve only to tell which files to show, so they must have been baked
 * before.
 */
#include "bake/art/proofs.hpp"

#include <algorithm>

#include "bake/art/bitmaps.hpp"
#include "bake/art/puppet.hpp"
#include "bake/files.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/record.hpp"

namespace fs = std::filesystem;

namespace {

// Where a row wraps, in pixels. The page itself is only as wide as its widest row, and a cell
// wider than this still gets a row of its own.
constexpr double page_width = 1900;
constexpr double gap = 8;
constexpr double label_height = 16;
/// Around a posed skeleton, in room units.
constexpr Vec2 margin{4, 4};

constexpr Tint page_color{0.44, 0.48, 0.53};
constexpr Tint cell_color{0.56, 0.61, 0.66};
constexpr Tint origin_color{1, 0, 0};
constexpr Tint bounds_color{0, 1, 0};
constexpr Tint bone_color{0, 0, 0.8};

struct Cell {
    std::string label;
    Bitmap picture;
    bool starts_row = false;
};

void use(cairo_t* pen, const Tint& color) {
    cairo_set_source_rgb(pen, color.red, color.green, color.blue);
}

void stroke(cairo_t* pen, const Polygon& points, const Tint& color) {
    // Text leaves a current point behind, and without a new path the first line would start from
    // there.
    cairo_new_path(pen);
    for (const Vec2 point : points) cairo_line_to(pen, point.x, point.y);
    cairo_close_path(pen);
    use(pen, color);
    cairo_stroke(pen);
}

void mark(cairo_t* pen, Vec2 point, double radius, const Tint& color) {
    // Each arm is a closed path of two points, so the two together make a cross.
    for (const Vec2 arm : {Vec2{radius, 0}, Vec2{0, radius}}) stroke(pen, {point - arm, point + arm}, color);
}

void write(cairo_t* pen, Vec2 at, const std::string& text) {
    cairo_move_to(pen, at.x, at.y);
    cairo_show_text(pen, text.c_str());
}

// The pen works in room units, so sizes are divided by the scale to stay the same in pixels. At
// scale 2 a line is 0.5 units wide, which is one pixel.
Easel cell_easel(const Rect& area, const ProofOptions& options) {
    Easel easel(area, options.scale);
    use(easel.pen(), cell_color);
    cairo_paint(easel.pen());
    cairo_set_line_width(easel.pen(), 1 / options.scale);
    cairo_set_font_size(easel.pen(), 10 / options.scale);
    return easel;
}

Bitmap show_picture(const Bitmap& picture, const ProofOptions& options) {
    Easel easel = cell_easel(area_of(picture), options);
    // This puts the picture's origin at 0, 0, where the overlay's cross goes.
    easel.draw(picture, Transform::of(-picture.origin));
    if (options.overlay) mark(easel.pen(), {}, 8, origin_color);
    return easel.bitmap();
}

Bitmap show_pose(const Puppet& puppet, const Pose& pose, const Rig::Skin& skin, const Rect& area,
                 const ProofOptions& options) {
    Easel easel = cell_easel(area, options);
    puppet.draw(easel, pose, skin);
    if (options.overlay) {
        for (const Polygon& polygon : pose.bounds()) stroke(easel.pen(), polygon, bounds_color);
        // Bone 0 gets neither a cross nor a name.
        for (int bone = 1; bone < std::ssize(puppet.rig.bones); ++bone) {
            mark(easel.pen(), pose.position(bone), 3, bone_color);
            write(easel.pen(), pose.position(bone) + Vec2{3, -2}, puppet.rig.bones[bone].name);
        }
        mark(easel.pen(), {}, 8, origin_color);
    }
    return easel.bitmap();
}

// One area for all the poses given, so that the cells of a row match in size and movement shows
// against a fixed frame. With the overlay it also takes in the origin and the bounds, which may
// lie outside the drawn parts and would otherwise be cut off.
Rect area_for(const Puppet& puppet, const std::vector<Pose>& poses, const Rig::Skin& skin,
              const ProofOptions& options) {
    std::vector<Vec2> corners;
    for (const Pose& pose : poses) {
        puppet.add_corners(pose, skin, corners);
        if (!options.overlay) continue;
        corners.push_back({});
        for (const Polygon& polygon : pose.bounds()) corners.insert(corners.end(), polygon.begin(), polygon.end());
    }
    return Rect::around(corners).grown(margin);
}

// Measured on a small throwaway easel with the default font, which is also what lay_out writes its
// labels with.
double label_width(const std::string& label) {
    const Easel scratch({0, 0, 1, 1}, 1);
    cairo_text_extents_t extents;
    cairo_text_extents(scratch.pen(), label.c_str(), &extents);
    return std::ceil(extents.x_advance);
}

/// Sets the cells out like words on a page.
Bitmap lay_out(const std::vector<Cell>& cells) {
    // The first pass only finds the corners, because the page's size must be known before its
    // easel can be made.
    std::vector<Vec2> corners;
    Vec2 next = both(gap);
    Vec2 page;
    for (const Cell& cell : cells) {
        const double width = std::max<double>(cell.picture.width, label_width(cell.label));
        // A cell that is first in its row never wraps, so a wide one leaves no empty row above it.
        // The next row starts under the tallest cell so far: a first cell 100 wide and 50 high
        // sits at 8, 8 and puts that row at y = 8 + 16 + 50 + 8 = 82.
        if (next.x > gap && (cell.starts_row || next.x + width > page_width)) next = {gap, page.y};
        corners.push_back(next);
        next.x += width + gap;
        page = {std::max(page.x, next.x), std::max(page.y, next.y + label_height + cell.picture.height + gap)};
    }

    Easel easel(Rect::at({}, page), 1);
    use(easel.pen(), page_color);
    cairo_paint(easel.pen());
    use(easel.pen(), Tint{});
    for (size_t i = 0; i < cells.size(); ++i) {
        const Bitmap& picture = cells[i].picture;
        write(easel.pen(), corners[i] + Vec2{0, label_height - 5}, cells[i].label);
        // Scaling by the density lets a pixel of the cell cover a pixel of the page, as the layout
        // above assumes.
        easel.draw(picture, Transform::of(corners[i] + Vec2{0, label_height}, both(picture.density)));
    }
    return easel.bitmap();
}

// Throws if the file does not decode as a PNG.
Bitmap load_picture(const fs::path& file) {
    return decode_png(read_whole(file)).value();
}

Puppet load_puppet(const fs::path& file) {
    Puppet puppet{Rig::parse(parse_json(read_whole(file)).value().record())};
    // Textures go in the order of the rig's skins, since Puppet::draw finds them by skin index.
    for (int skin = 0; skin < std::ssize(puppet.rig.skins); ++skin) {
        puppet.textures.push_back(load_picture(skeleton_texture_path(file.string(), skin)));
    }
    return puppet;
}

// Told by the second output being the texture that belongs to the first.
bool makes_skeleton(const Job& job) {
    return job.outputs.size() > 1 && job.outputs[1] == skeleton_texture_path(job.outputs[0]);
}

std::vector<std::string> art_under(const Job& job, const std::string& prefix) {
    std::vector<std::string> paths = job.outputs;
    const bool is_skeleton = makes_skeleton(job);
    // Takes away the textures of skins 0, 1, 2 and so on until a number removes nothing. The
    // skeleton's file and its stills remain; the textures are seen through the posed skeleton
    // instead.
    for (int skin = 0; is_skeleton && std::erase(paths, skeleton_texture_path(job.outputs[0], skin)) > 0;) ++skin;
    std::erase_if(
        paths, [&](const auto& path) { return !path.starts_with(prefix) || !(is_skeleton || path.ends_with(".png")); });
    return paths;
}

void add_skins(std::vector<Cell>& cells, const fs::path& file, const ProofOptions& options) {
    const Puppet puppet = load_puppet(file);
    // The first animation at frame 0 serves as the resting pose.
    const Pose pose(puppet.rig, puppet.rig.animations.front(), 0);
    for (const Rig::Skin& skin : puppet.rig.skins) {
        // A skeleton without the chosen skin adds no cell.
        if (!options.skin.empty() && skin.name != options.skin) continue;
        const std::string label = file.filename().string() + (puppet.rig.skins.size() > 1 ? " " + skin.name : "");
        cells.push_back({label, show_pose(puppet, pose, skin, area_for(puppet, {pose}, skin, options), options)});
    }
}

void add_row(std::vector<Cell>& cells, const Puppet& puppet, const Animation& animation, const ProofOptions& options) {
    // With no skin chosen this asks for the one named "default", and throws if the rig has none.
    const Rig::Skin& skin = puppet.skin(options.skin.empty() ? "default" : options.skin);
    // No more poses than whole frames: a length of 3 gives four poses even when eight are allowed.
    // An animation that does not move gives one.
    const int count = animation.moves() ? std::min(options.poses, to_int(animation.length) + 1) : 1;
    // Spreads the poses evenly from the first frame to the last. Eight poses over a length of 20
    // fall on 0, 3, 6, 9, 11, 14, 17 and 20. The test for 0 also avoids dividing by zero when
    // there is a single pose.
    const auto frame_of = [&](int i) { return i == 0 ? 0 : std::round(animation.length * i / (count - 1)); };

    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i) poses.emplace_back(puppet.rig, animation, frame_of(i));
    const Rect area = area_for(puppet, poses, skin, options);
    for (int i = 0; i < count; ++i) {
        const std::string label = i == 0 ? animation.name : number_text(frame_of(i));
        cells.push_back({label, show_pose(puppet, poses[i], skin, area, options), i == 0});
    }
}

}  // namespace

std::vector<Job> art_jobs_under(const Plan& plan, const std::string& prefix) {
    std::vector<Job> jobs = plan.jobs;
    // A job stays if at least one of its files would be shown, even when others lie outside the
    // prefix.
    std::erase_if(jobs, [&](const Job& job) { return art_under(job, prefix).empty(); });
    return jobs;
}

Bitmap contact_sheet(const std::vector<Job>& jobs, const std::string& prefix, const fs::path& data,
                     const ProofOptions& options) {
    std::vector<Cell> cells;
    for (const Job& job : jobs) {
        for (const fs::path path : art_under(job, prefix)) {
            if (path.extension() == ".png") {
                cells.push_back({path.stem(), show_picture(load_picture(data / path), options)});
            } else {
                add_skins(cells, data / path, options);
            }
        }
    }
    return lay_out(cells);
}

Bitmap film_strip(const fs::path& skeleton, const std::vector<std::string>& animations, const ProofOptions& options) {
    const Puppet puppet = load_puppet(skeleton);
    std::vector<Cell> cells;
    // Rows follow the order of the names given, and an unknown name throws.
    for (const std::string& name : animations) add_row(cells, puppet, puppet.animation(name), options);
    if (animations.empty()) {
        for (const Animation& animation : puppet.rig.animations) add_row(cells, puppet, animation, options);
    }
    return lay_out(cells);
}
