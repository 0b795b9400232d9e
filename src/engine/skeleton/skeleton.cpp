/*
 * Loads baked skeletons as images that carry a shared, constant rig, and plays, dresses and draws
 * performers of them. Tracks and mixes point straight into the rig's animations, which stay alive
 * because the performer holds the rig too. Changing what plays, or its frame, drops the cached
 * pose; whoever next asks for it has it rebuilt from the resting rig, with track 0 applied first
 * and track 1 over it. Skins, slot colours and attachments come in only while drawing, so changing
 * them leaves the pose alone.
 */
#include "engine/skeleton/skeleton.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/skeleton/pose.hpp"
#include "engine/storage/storage.hpp"

namespace {

/// A mix of two animations can swing a little wider than either: by this share of the rig's reach.
constexpr double mixing_allowance = 0.25;
/// The rig's reach knows nothing of attachments.
constexpr Vec2 anywhere = both(1e6);

// A file that cannot be read and one that is malformed both give null, but only the malformed one
// is logged here.
std::shared_ptr<const Rig> read_rig(std::string_view path) {
    const std::optional<Value> file = storage().read_json(path);
    if (!file) return nullptr;
    try {
        return std::make_shared<const Rig>(Rig::parse(file->record()));
    } catch (const std::runtime_error& error) {
        log_debug(fmt::format("The skeleton {} does not load: {}", path, error.what()));
        return nullptr;
    }
}

std::vector<std::string> names_of(const auto& things) {
    std::vector<std::string> names;
    for (const auto& thing : things) names.push_back(thing.name);
    return names;
}

}  // namespace

Image load_skeleton(std::string_view path) {
    const std::shared_ptr<const Rig> rig = read_rig(path);
    if (!rig) return {};
    std::vector<std::string> sheets;
    // The sheets stand in the order of the skins, because `draw` picks one by the index of the
    // skin.
    for (int skin = 0; skin < std::ssize(rig->skins); ++skin) sheets.push_back(skeleton_texture_path(path, skin));
    return Image::from_rig(rig, sheets);
}

// The frame is set after `play`, which would put it back to 0. With an unknown animation or skin,
// the performer keeps the rig's first.
void draw_pose(Image skeleton, std::string_view animation, std::string_view skin, double frame, const Stamp& stamp) {
    Skeleton performer(skeleton);
    performer.play(animation);
    performer.set_skin(skin);
    performer.set_frame(frame);
    performer.draw(stamp);
}

// `front()` has something to return because parsing refuses a rig without animations. Without a
// rig, tracks and dressings stay bare, and the lookups below find nothing.
Skeleton::Skeleton(Image image) : image_(image), rig_(image.rig()) {
    if (!rig_) return;
    tracks_[0].playing = {&rig_->animations.front()};
    dressings_.resize(rig_->slots.size());
}

void Skeleton::play(std::string_view animation, int track) {
    const Animation* next = find_animation(animation);
    if (!next || !has_track(track)) return;
    const Track& last = tracks_[track];
    Track started{.playing = {next}};
    for (const Mix& mix : mixes_) {
        if (mix.from == last.playing.animation && mix.to == next) {
            // The old playhead moves on as the fading one, and the fade begins with all its frames
            // left. Without a mix for the pair, the new animation takes over at once.
            started = {{next}, last.playing, mix.frames, mix.frames};
        }
    }
    // A fade that cuts into another starts from the half-mixed pose on show, since one fading
    // playhead cannot describe it. The pose must be taken before the track is overwritten below.
    if (started.fade_left > 0 && last.fade_left > 0) started.interrupted = std::make_shared<Pose>(pose());
    tracks_[track] = std::move(started);
    pose_.reset();
}

// Drops the animation and any fade under way at once, without a mix.
void Skeleton::clear_track(int track) {
    if (!has_track(track)) return;
    tracks_[track] = {};
    pose_.reset();
}

std::string_view Skeleton::animation(int track) const {
    const Animation* playing = has_track(track) ? tracks_[track].playing.animation : nullptr;
    return playing ? std::string_view(playing->name) : "";
}

// Pairs have a direction: a mix from "walk" to "run" says nothing about the way back. Setting a
// pair again replaces its mix, and one of 0 seconds means no fade.
void Skeleton::set_mix(std::string_view from, std::string_view to, double seconds) {
    const Mix mix{find_animation(from), find_animation(to), seconds * frames_per_second};
    if (!mix.from || !mix.to) return;
    std::erase_if(mixes_, [&](const Mix& old) { return old.from == mix.from && old.to == mix.to; });
    mixes_.push_back(mix);
}

void Skeleton::set_frame(double frame) {
    Playhead& playing = tracks_[0].playing;
    if (!playing.animation) return;
    playing.frame = playing.animation->within_loop(frame);
    pose_.reset();
}

double Skeleton::length() const {
    const Animation* playing = tracks_[0].playing.animation;
    return playing ? playing->length : 0;
}

double Skeleton::length(std::string_view animation) const {
    const Animation* found = find_animation(animation);
    return found ? found->length : 0;
}

// With a length of 20, going from 19 by 2 reaches 21, so 1 goes into the next loop and the result
// is true. A step that spans several loops still reports one end.
bool Skeleton::Playhead::advance(double frames) {
    if (!animation) return false;
    frame += frames;
    const bool ended = frames > 0 && at_least(frame, animation->length);
    frame = animation->within_loop(ended ? frame - animation->length : frame);
    return ended;
}

bool Skeleton::advance(double frames) {
    if (frames == 0) return false;
    for (Track& track : tracks_) {
        // Noted before the fade is shortened, so the step that finishes a fade drops the pose as
        // well.
        const bool is_fading = track.fade_left > 0;
        if (is_fading) {
            // Going backwards uses up the fade too: 6 frames left and a step of -2 leave 4. The
            // rest can fall below zero, hence the tests for more than 0.
            track.fade_left -= std::abs(frames);
            track.fading.advance(frames);
        }
        // While nothing fades and the animations that play have no movement, the cached pose stays
        // good and is kept.
        if (pose_ && (is_fading || (track.playing.animation && track.playing.animation->moves()))) pose_.reset();
    }
    tracks_[1].playing.advance(frames);
    return tracks_[0].playing.advance(frames);
}

void Skeleton::set_skin(std::string_view skin) {
    if (const int index = rig_ ? rig_->skin_index(skin) : Rig::none; index != Rig::none) skin_ = index;
}

std::string_view Skeleton::skin() const {
    return rig_ ? std::string_view(rig_->skins[skin_].name) : "";
}

void Skeleton::set_slot_color(std::string_view slot, Color color, double alpha) {
    const int index = find_slot(slot);
    if (index == Rig::none) return;
    dressings_[index].color = color;
    dressings_[index].alpha = alpha;
}

std::optional<Color> Skeleton::slot_color(std::string_view slot) const {
    const int index = find_slot(slot);
    return index == Rig::none ? std::nullopt : std::optional(dressings_[index].color);
}

// A skeleton is refused as a picture, and the slot keeps what it had.
void Skeleton::attach(std::string_view slot, Image picture, const Stamp& placed) {
    const int index = find_slot(slot);
    if (index == Rig::none || picture.is_skeleton()) return;
    dressings_[index].picture = picture;
    dressings_[index].placed = placed;
}

std::optional<Vec2> Skeleton::bone_position(std::string_view bone) const {
    const int index = rig_ ? index_named(rig_->bones, bone) : Rig::none;
    return index == Rig::none ? std::nullopt : std::optional(pose().position(index));
}

std::vector<Polygon> Skeleton::bounds() const {
    return rig_ ? pose().bounds() : std::vector<Polygon>{};
}

std::vector<std::string> Skeleton::animation_names() const {
    return rig_ ? names_of(rig_->animations) : std::vector<std::string>{};
}

std::vector<std::string> Skeleton::skin_names() const {
    return rig_ ? names_of(rig_->skins) : std::vector<std::string>{};
}

void Skeleton::draw(const Stamp& stamp) const {
    if (!rig_) return;
    const Transform placed = stamp.transform();
    // Comes before `pose()`, so a performer out of view costs no posing.
    if (!may_show(placed)) return;

    const Pose& posed = pose();
    const Tint overall = Tint::of(stamp.tint, stamp.alpha);
    for (int i = 0; i < std::ssize(rig_->parts); ++i) {
        if (!posed.shows(i)) continue;
        const Rig::Part& part = rig_->parts[i];
        const Dressing& dressing = dressings_[part.slot];
        const Transform carried = placed * posed.transform(part.bone);
        const Tint tint = overall * posed.tint(part.slot) * Tint::of(dressing.color, dressing.alpha);

        if (const Image picture = dressing.picture) {
            const Rig::Bone& bone = rig_->bones[part.bone];
            // Bones move points given in the drawing's coordinates, so the picture is first
            // brought to the bone's pivot. With a pivot at (10, 20) and a scale of 0.5, a picture
            // placed at (4, 0) goes to (12, 20) before the bone moves it.
            const Transform on_bone = Transform::of(bone.pivot, bone.attachment_scale) * dressing.placed.transform();
            const Tint own = tint * Tint::of(dressing.placed.tint, dressing.placed.alpha);
            draw_image_mapped(picture, Rect::at({}, picture.size()),
                              carried * on_bone * Transform::of(-picture.origin()), own.color(), own.alpha);
        } else if (const Rig::Piece& piece = rig_->skins[skin_].pieces[i]; !piece.empty()) {
            // The corner is already in the drawing's coordinates and needs no pivot.
            draw_image_mapped(image_, piece.source, carried * Transform::of(piece.corner), tint.color(), tint.alpha,
                              skin_);
        }
    }
}

const Animation* Skeleton::find_animation(std::string_view name) const {
    return rig_ ? rig_->find_animation(name) : nullptr;
}

int Skeleton::find_slot(std::string_view name) const {
    return rig_ ? index_named(rig_->slots, name) : Rig::none;
}

// Needs a rig, which callers check first. The reference holds only until something resets `pose_`.
const Pose& Skeleton::pose() const {
    if (pose_) return *pose_;
    Pose pose(*rig_);
    for (const Track& track : tracks_) {
        std::optional<Pose> leaving;
        if (track.fade_left > 0) {
            // The leaving pose starts from what the tracks before this one have made, so a fade on
            // track 1 still lies over track 0. An interrupted pose is complete already and has
            // nothing applied to it.
            leaving = track.interrupted ? *track.interrupted : pose;
            if (!track.interrupted) leaving->apply(*track.fading.animation, track.fading.frame);
        }
        if (track.playing.animation) pose.apply(*track.playing.animation, track.playing.frame);
        // The share of the leaving pose shrinks with the fade: 6 of 8 frames left give it 0.75,
        // and the new animation 0.25.
        if (leaving) pose.blend_towards(*leaving, track.fade_left / track.fade_length);
    }
    pose_ = std::make_shared<const Pose>(std::move(pose));
    return *pose_;
}

/// Decided without posing.
bool Skeleton::may_show(const Transform& placed) const {
    const bool has_attachment =
        std::ranges::any_of(dressings_, [](const Dressing& dressing) { return dressing.picture != Image(); });
    // A reach of 200 by 100 is given an allowance of 50 by 25. One attached picture anywhere makes
    // it so wide that the test hardly ever rules the performer out.
    const Vec2 allowance = has_attachment ? anywhere : rig_->reach.size() * mixing_allowance;
    return is_in_view(placed(rig_->reach.grown(allowance)));
}
