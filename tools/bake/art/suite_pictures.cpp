/*
 * Plans six menu pictures, each a view into one suite of a furnished house. Planning finds the
 * house, room and item files among the plan's jobs, makes them to read their records, and sorts
 * the items in view from back to front. Each item then becomes layers for its shadows, itself and
 * its doors. The planned job makes the art those layers need and draws them in order. The jobs for
 * all this data and art must already be in the plan when plan_suite_pictures is called.
 */
#include "bake/art/suite_pictures.hpp"

#include <algorithm>
#include <map>

#include "bake/art/bitmaps.hpp"
#include "bake/art/puppet.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/record.hpp"

namespace {

const std::string house_path = "houses/test_house_0.json";

constexpr int storeys = 3;
constexpr double storey_height = 800;
constexpr Vec2 middle{512, 287.5};
/// In play, a room stands this much nearer the middle than in the house file.
constexpr double hall_width = 1440;
/// A suite on the right opens this much further along.
constexpr double right_side_lead = 100;

constexpr Vec2 view_size{1024, 498};
constexpr Vec2 window_size{247, 120};
/// As the game saves them when a suite is left.
constexpr double window_density = 1;
/// No item reaches further from its origin.
constexpr double item_reach = 500;

/// A file of the data folder, which need not have been baked yet.
struct PlannedFile {
    // A copy, so it stays good while the plan's list of jobs grows.
    Job job;
    size_t output = 0;

    static PlannedFile in(const Plan& plan, const std::string& path) {
        // Paths inside the data may use backslashes, while outputs are compared with forward
        // slashes.
        const std::string wanted = replace_all(path, "\\", "/");
        for (const Job& job : plan.jobs) {
            const auto found = std::ranges::find(job.outputs, wanted);
            if (found != job.outputs.end()) return {job, static_cast<size_t>(found - job.outputs.begin())};
        }
        throw std::runtime_error("nothing makes " + wanted);
    }

    // Makes the whole job afresh at each call, then reads just this one output of it.
    Record record() const { return parse_json(job.make().at(output)).value_or(Value{}).record(); }
};

/// An item where its room file puts it.
struct Placed {
    Record data;
    Vec2 at;
    /// Higher is nearer.
    double nearness = 0;

    double facing() const { return data.number("obj_direction", 1); }
    // An item that faces left mirrors its offsets: at x = 300 and facing -1, an offset of 40 lands
    // on 260.
    Vec2 point(Vec2 offset) const { return at + offset * Vec2{facing(), 1}; }
    bool is_scenery() const { return data.text("layer_name") == "hardcode"; }

    /// A clock gets its hands or digits from the running game, so its icon stands in for it.
    std::string art() const { return data.text(contains(data.text("path"), "/clocks/") ? "planshet_icon" : "sprite"); }

    Vec2 foot() const {
        const Record contact = data.record("furniture_collision_point");
        return point({contact.number("_x"), contact.number("_y")});
    }

    // Tells whether a foot stands in one of this item's slots. Scenery holds nothing.
    bool holds(Vec2 foot) const {
        return !is_scenery() && std::ranges::any_of(data.list("items_slots"), [&](const Value& slot) {
            const Record zone = slot.record();
            Polygon corners;
            // The corners are numbered x1, y1, x2, y2 and so on, and end at the first number
            // without an x.
            for (int i = 1; zone.has("x" + std::to_string(i)); ++i) {
                corners.push_back(point({zone.number("x" + std::to_string(i)), zone.number("y" + std::to_string(i))}));
            }
            return polygon_contains(corners, foot);
        });
    }
};

/// Scenery lies behind the rest, in which lower feet are nearer. A thing is as near as the earlier one that holds it.
double nearness_of(const Placed& item, const std::vector<Placed>& earlier) {
    // Starts a whole storey's height up, so that scenery sorts behind feet inside the room.
    // Greater depth lies further back: a depth of 5 gives -805.
    if (item.is_scenery()) return -storey_height - item.data.number("depth");
    const auto holder = std::ranges::find_if(earlier, [&](const Placed& other) { return other.holds(item.foot()); });
    // A cup on a table whose nearness is 400 also gets 400, however high its own foot is.
    return holder == earlier.end() ? item.foot().y : holder->nearness;
}

/// From back to front, without what lies behind a door.
std::vector<Placed> items_in_view(const Plan& plan, int storey, int side, const Rect& view) {
    std::vector<Placed> items;
    for (const Value& listed : PlannedFile::in(plan, house_path).record().list("rooms")) {
        const Record room = listed.record();
        // Both factors have the same sign when the room is on the wanted side, which is -1 for
        // left and 1 for right.
        const bool is_on_side = (room.number("_x") - middle.x) * side > 0;
        // Higher storeys have smaller y: storey 2 is at 287.5 - 1600 = -1312.5.
        if (!is_on_side || room.number("_y") != middle.y - storey * storey_height) continue;

        // The room is drawn at the height of the middle whatever its storey, so one view serves
        // all storeys.
        const Vec2 centre{room.number("_x") - hall_width * side, middle.y};
        for (const Value& value : PlannedFile::in(plan, "default/" + room.text("_path")).record().list("items")) {
            const Record entry = value.record();
            const Vec2 at = centre + Vec2{entry.number("x"), entry.number("y")};
            // Drops distant items before their files are made. The margin keeps those whose origin
            // is outside the view but whose art may reach into it.
            if (!view.grown(both(item_reach)).contains(at)) continue;

            Placed item{PlannedFile::in(plan, entry.text("item_path")).record(), at};
            // The room's changes go on before the nearness and the hidden flag are worked out,
            // since they can alter both.
            item.data.merge(entry.record("_overrided_data"));
            // Only items already kept can hold this one, so a holder must be listed before what
            // stands on it.
            item.nearness = nearness_of(item, items);
            if (!item.data.flag("hiden")) items.push_back(item);
        }
    }
    // The sort must be stable: a thing and its holder are equally near, and the thing has to stay
    // after it to be painted on top.
    std::ranges::stable_sort(items, {}, &Placed::nearness);
    return items;
}

/// One picture or resting skeleton.
struct Layer {
    PlannedFile art;
    Vec2 at;
    double facing = 1;
    std::string skin;
    std::string animation;
};

std::vector<Layer> layers_of(const Plan& plan, const std::vector<Placed>& items) {
    std::vector<Layer> layers;
    for (const Placed& item : items) {
        // Shadows and doors are placed from the item and turn with it. If both are mirrored, -1
        // times -1 draws the fitting the plain way round.
        const auto add_fitting = [&](const Record& fitting) {
            const List offset = fitting.list("offset");
            layers.push_back(
                {PlannedFile::in(plan, fitting.text("sprite")), item.point({offset[0].number(), offset[1].number()}),
                 item.facing() * fitting.number("direct", 1), fitting.text("skin", "default"), "idle_close"});
        };
        // The order is the painting order: shadows under the item, doors over it.
        for (const Value& shadow : item.data.list("shadows")) add_fitting(shadow.record());
        layers.push_back({PlannedFile::in(plan, item.art()), item.at, item.facing(),
                          item.data.text("animation_skin", "default"), item.data.text("default_anim")});
        for (const Value& door : item.data.list("doors")) add_fitting(door.record());
    }
    return layers;
}

void draw_layer(Easel& easel, const Layer& layer, const std::vector<std::string>& files) {
    cairo_save(easel.pen());
    cairo_translate(easel.pen(), layer.at.x, layer.at.y);
    // The scale comes after the shift, so a layer is mirrored about its own origin and not about
    // the room's.
    cairo_scale(easel.pen(), layer.facing < 0 ? -1 : 1, 1);
    // The output itself tells what it is: one that decodes as a PNG is a picture, and anything
    // else is taken for a skeleton.
    if (const std::optional<Bitmap> picture = decode_png(files.at(layer.art.output))) {
        easel.draw(*picture, Transform::of(-picture->origin));
    } else {
        // A skeleton's job gives its JSON first and then a texture for each skin, in skin order.
        Puppet puppet{Rig::parse(parse_json(files.at(0)).value().record())};
        for (size_t skin = 0; skin < puppet.rig.skins.size(); ++skin) {
            puppet.textures.push_back(decode_png(files.at(1 + skin)).value());
        }
        // An animation the rig does not have gives way to its first one.
        const Animation* rest = puppet.rig.find_animation(layer.animation);
        puppet.draw(easel, Pose(puppet.rig, rest ? *rest : puppet.rig.animations.front(), 0), puppet.skin(layer.skin));
    }
    cairo_restore(easel.pen());
}

Bitmap render(const std::vector<Layer>& layers, const Rect& view, double density) {
    Easel easel(view, density);
    cairo_set_source_rgb(easel.pen(), 1, 1, 1);
    cairo_paint(easel.pen());
    std::map<std::string, std::vector<std::string>> baked;
    for (const Layer& layer : layers) {
        // Jobs are told apart by their first output, so one that serves several layers is made
        // only once for this picture.
        std::vector<std::string>& files = baked[layer.art.job.outputs.front()];
        if (files.empty()) files = layer.art.job.make();
        draw_layer(easel, layer, files);
    }
    return easel.bitmap();
}

/// Suites are numbered down the left side, then down the right.
Job window_job(const Plan& plan, int suite) {
    const int side = suite < storeys ? -1 : 1;
    const Rect view = Rect::centred(middle + Vec2{side > 0 ? right_side_lead : 0, 0}, view_size);
    // Suites count from the top down and storeys from the bottom up: suites 0, 1 and 2 are storeys
    // 2, 1 and 0 on the left, and suite 3 is storey 2 on the right.
    const std::vector<Placed> items = items_in_view(plan, storeys - 1 - suite % storeys, side, view);
    const std::vector<Layer> layers = layers_of(plan, items);

    // Takes in the items, their places and the inputs of their art, so a change to any of these
    // changes the inputs of the window.
    std::string inputs;
    for (const Placed& item : items) inputs += to_json(List{item.data, item.at.x, item.at.y});
    for (const Layer& layer : layers) inputs += layer.art.job.inputs;

    const auto make = [=] {
        // Shrinks the view to the window: 247 / 1024 is about 0.241 pixels to a unit, so 1024
        // units become 247 pixels. The density is then set anew, so that the small picture counts
        // as full size.
        Bitmap picture = render(layers, view, window_density * window_size.x / view_size.x);
        picture.density = window_density;
        return std::vector{finished_png(centred(picture))};
    };
    return {{"menu/screen_" + std::to_string(suite) + ".png"}, inputs, make, "data/" + house_path};
}

}  // namespace

void plan_suite_pictures(Plan& plan) {
    // A project without the house has no suites to show, which is not a fault.
    if (!std::filesystem::exists(plan.project / "data" / house_path)) return;
    for (int suite = 0; suite < 2 * storeys; ++suite) {
        // A suite that fails becomes a fault of its own, and the others are still planned.
        try {
            plan.jobs.push_back(window_job(plan, suite));
        } catch (const std::exception& error) {
            plan.faults.push_back({"data/" + house_path, "suite " + std::to_string(suite) + ": " + error.what()});
        }
    }
}
