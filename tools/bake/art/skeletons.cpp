/*
 * Plans a job for each skeleton description and bakes it into a JSON file, a texture for each skin
 * and any stills. Planning merges the shared rig with the source, opens the drawing and lists its
 * parts in a record. When the job runs, it cuts those parts out for each skin, adds the pieces to
 * the record and parses that into a Puppet. The puppet then serves to measure the skeleton and
 * draw its stills. Parts must therefore be listed before cutting, and the skins filled in before
 * parsing.
 */
#include "bake/art/skeletons.hpp"

#include <set>

#include "bake/art/atlas.hpp"
#include "bake/art/bitmaps.hpp"
#include "bake/art/drawing.hpp"
#include "bake/art/puppet.hpp"
#include "bake/files.hpp"
#include "engine/storage/record.hpp"

namespace fs = std::filesystem;

namespace {

// Only these become parts. Other elements at the top of a drawing, such as defs or style, are
// passed over.
const std::set<std::string_view> drawn_elements = {"g",       "use",  "path",     "rect",    "circle",
                                                   "ellipse", "line", "polyline", "polygon", "text"};

Record read_record(const fs::path& file) {
    const std::optional<Value> value = parse_json(read_whole(file));
    if (!value || !value->is_record()) throw std::runtime_error(file.filename().string() + " is not a JSON object");
    return value->record();
}

/// The shared rig's bones, bounds and animations, with the source's own on top.
Record gather_rig(const Record& source, const fs::path& folder) {
    Record rig;
    // The source comes second so that its bones and animations win over shared ones. Bounds are
    // added up instead: two shared and one of its own make three.
    for (const Record& layer : {source.has("rig") ? read_record(folder / source.text("rig")) : Record{}, source}) {
        rig.ensure_record("bones").merge(layer.record("bones"));
        rig.ensure_record("animations").merge(layer.record("animations"));
        for (const Value& bound : layer.list("bounds")) rig.ensure_list("bounds").push_back(bound);
    }
    return rig;
}

Record list_parts(const Drawing& drawing) {
    Record parts;
    for (const pugi::xml_node element : drawing.root()) {
        if (!drawn_elements.contains(element.name())) continue;
        // What has no id is drawn all the same, as a part that no animation can name.
        if (!element.attribute("id")) set_attribute(element, "id", "unnamed-" + std::to_string(parts.size()));
        // A made-up id counts the parts so far, so after three parts it is "unnamed-3". It is
        // written into the drawing itself, because cut_out_parts looks parts up by id.
        const std::string id = element.attribute("id").value();
        if (parts.has(id)) throw std::runtime_error("two parts have the id \"" + id + "\"");

        Record part = parts.ensure_record(id);
        if (const pugi::xml_attribute bone = element.attribute("data-bone")) part.set("bone", bone.value());
        if (const pugi::xml_attribute slot = element.attribute("data-slot")) part.set("slot", slot.value());
        if (element.attribute("data-hidden").as_bool()) part.set("hidden", true);
    }
    return parts;
}

List to_list(const Rect& box) {
    return {box.left, box.top, box.width(), box.height()};
}

// The fallback name matters: render_still asks for "default" when a still names no skin.
std::vector<Variant> skins_of(const Drawing& drawing) {
    return drawing.variants().empty() ? std::vector<Variant>{{"default"}} : drawing.variants();
}

/// Renders each part in that skin, notes in the file where the pieces are, and gives their texture.
Bitmap cut_out_parts(const Drawing& drawing, const Variant& variant, Record& file) {
    Svg svg = drawing.in(variant);
    std::vector<Bitmap> pictures;
    std::vector<std::string> parts;
    for (const std::string& part : file.record("parts").keys()) {
        // A variant may lack some of the parts. Those get no piece in its skin, and the same goes
        // for a part that renders to nothing.
        if (!svg.document.document_element().find_child_by_attribute("id", part.c_str())) continue;
        if (std::optional<Bitmap> picture = svg.render_alone(part, drawing.density())) {
            pictures.push_back(std::move(*picture));
            parts.push_back(part);
        }
    }
    Atlas atlas(pictures, drawing.density());
    Record skin = file.ensure_record("skins").ensure_record(variant.name);
    // The atlas keeps its places in the order of the pictures, so one index serves both. A piece
    // is six numbers: its left, top, width and height in the texture, then its corner seen from
    // its origin. An origin of 12, 5 gives a corner of -12, -5.
    for (size_t i = 0; i < pictures.size(); ++i) {
        List piece = to_list(atlas.places[i]);
        piece.push_back(-pictures[i].origin.x);
        piece.push_back(-pictures[i].origin.y);
        skin.set(parts[i], piece);
    }
    // A member of a local object is copied on return unless it is moved.
    return std::move(atlas.texture);
}

// Rounds outwards so that nothing is cut off: edges at -2.5 and 7.1 become -3 and 8.
Rect in_whole_units(const Rect& box) {
    return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

Rect drawn_box(const Puppet& puppet, const Pose& pose, const Rig::Skin& skin) {
    std::vector<Vec2> corners;
    puppet.add_corners(pose, skin, corners);
    return in_whole_units(Rect::around(corners));
}

// A box around all that shows in any whole frame of any animation, in any skin. The last frame
// counts too, so a length of 10 means eleven poses.
Rect measure_reach(const Puppet& puppet) {
    std::vector<Vec2> corners;
    for (const Animation& animation : puppet.rig.animations) {
        for (int frame = 0; frame <= animation.length; ++frame) {
            const Pose pose(puppet.rig, animation, frame);
            for (const Rig::Skin& skin : puppet.rig.skins) puppet.add_corners(pose, skin, corners);
        }
    }
    return in_whole_units(Rect::around(corners));
}

// The corners go round from the top left by way of the top right.
Record box_as_bound(const Rect& box) {
    const auto [left, top, right, bottom] = box;
    return {{"points", List{List{left, top}, List{right, top}, List{right, bottom}, List{left, bottom}}}};
}

Bitmap render_still(const Puppet& puppet, const Record& still) {
    const Animation& animation = puppet.animation(still.text("animation", puppet.rig.animations.front().name));
    const Rig::Skin& skin = puppet.skin(still.text("skin", "default"));
    const Pose pose(puppet.rig, animation, still.number("frame"));
    Easel easel(drawn_box(puppet, pose, skin), puppet.textures.front().density);
    puppet.draw(easel, pose, skin);

    const Bitmap picture = easel.bitmap();
    // The boxes of turned parts are larger than their ink, so the still is cropped to the ink with
    // at least one unit to spare. Ink from 3.4 to 9.2 keeps 2 to 11.
    return centred(cropped(picture, in_whole_units(inked_area(picture).value_or(Rect{}).grown(both(1)))));
}

// Takes its own record to fill in. The files come out as JSON, textures in skin order, then
// stills, and skeleton_job must list its outputs in that same order.
std::vector<std::string> bake_skeleton(const Drawing& drawing, Record file, const Record& stills) {
    std::vector<Bitmap> textures;
    for (const Variant& skin : skins_of(drawing)) textures.push_back(cut_out_parts(drawing, skin, file));
    const Puppet puppet{Rig::parse(file), std::move(textures)};
    file.set("reach", to_list(measure_reach(puppet)));
    // Without bounds from the source or the shared rig, the box around the first skin in its plain
    // pose is used.
    if (puppet.rig.bounds.empty()) {
        file.set("bounds", List{box_as_bound(drawn_box(puppet, Pose(puppet.rig), puppet.rig.skins.front()))});
    }

    // The record is written only now, when skins, reach and bounds are all in it.
    std::vector<std::string> files = {to_json(file)};
    for (const Bitmap& texture : puppet.textures) files.push_back(finished_png(texture));
    for (const Field& still : stills) files.push_back(finished_png(render_still(puppet, still.value.record())));
    return files;
}

std::shared_ptr<const Drawing> open_drawing(const fs::path& file, const Studio& studio) {
    try {
        return std::make_shared<const Drawing>(file, studio);
    } catch (const std::runtime_error& error) {
        // The error from parsing gives only a line, so the name of the drawing is put before it.
        throw std::runtime_error(file.filename().string() + ": " + error.what());
    }
}

Job skeleton_job(const fs::path& path, const std::string& name, const Studio& studio) {
    const Record source = read_record(path);
    const fs::path folder = path.parent_path();
    // Unless the source names its art, "bear.json" uses "bear.svg" beside it.
    const auto drawing = open_drawing(folder / source.text("art", path.stem().string() + ".svg"), studio);
    Record file = gather_rig(source, folder);
    file.set("parts", list_parts(*drawing));
    const Record stills = source.record("stills");

    // The merged record is part of the inputs, so a change to the shared rig's bones, bounds or
    // animations changes them too. Baking works on a clone, which leaves the job's record as
    // planned if the job is made again.
    Job job{{name}, drawing->inputs() + to_json(file) + to_json(stills), [=] {
                return bake_skeleton(*drawing, file.clone(), stills);
            }};
    for (int skin = 0; skin < std::ssize(skins_of(*drawing)); ++skin) {
        job.outputs.push_back(skeleton_texture_path(name, skin));
    }
    // The key of a still is its output path as it stands, not relative to the skeleton.
    for (const Field& still : stills) job.outputs.push_back(still.key);
    return job;
}

}  // namespace

void plan_skeletons(Plan& plan, const Studio& studio) {
    plan.add_folder("content/skeletons", [&](const fs::path& file, const std::string& name) {
        // A ".rig.json" file only serves other skeletons through gather_rig, so it makes no job.
        // Neither do files that are not JSON, such as the drawings.
        if (!name.ends_with(".json") || name.ends_with(".rig.json")) return std::vector<Job>{};
        return std::vector{skeleton_job(file, name, studio)};
    });
}
