/*
 * Chooses the two decorating wishes, a new skin or a new colour, from the paintable furniture on
 * the floor. Both choosers first draw one piece at random, counting look-alikes once, and give no
 * wish if there is none. The result carries the piece's current sprite in `scen_param2`, by which
 * the piece can be found again later.
 */
#include "guests/wishes/decorating_wishes.hpp"

#include <set>

#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "framework/helpers/numbers.hpp"
#include "hotel/painting/palette.hpp"
#include "items/decorating/skins.hpp"
#include "items/kinds/furniture.hpp"

namespace {

/// Of pieces that are alike only the first takes part, so that four chairs are no likelier than one sofa.
const obj_item* pick_paintable_piece(std::string (*sort_of)(const ItemData&)) {
    std::set<std::string> seen;
    const auto pieces = each<obj_item_furniture>().where([&](const obj_item& piece) {
        // The paint test comes first, so a piece that can't be painted never enters `seen`.
        // `insert` reports true only for a value that is new, which drops the later look-alikes.
        return !piece.data.paint_info().item().empty() && seen.insert(sort_of(piece.data)).second;
    });
    return pieces.empty() ? nullptr : dice().pick(pieces);
}

}  // namespace

std::string get_spr_name(std::string_view sprite_path) {
    // Without a dot `rfind` gives npos and the whole path is kept. Only backslashes separate the
    // parts.
    const std::vector<std::string> parts = split(sprite_path.substr(0, sprite_path.rfind('.')), '\\');
    if (parts.size() < 2) return parts.empty() ? "" : parts.back();
    return parts[parts.size() - 2] + '\\' + parts.back();
}

std::optional<Wish> choose_skin_wish(std::vector<std::string>& other_skins) {
    const obj_item* piece = pick_paintable_piece([](const ItemData& data) { return data.sprite(); });
    if (!piece) return std::nullopt;

    other_skins.clear();
    for (const Record& entry : get_avaiable_skins(*piece).entries) {
        const std::string skin = get_spr_name(entry.text("_sprite"));
        // Both sides go through `get_spr_name`, so the present skin is recognised by folder and
        // file name alone, whatever stands before them in the path.
        if (!skin.empty() && skin != get_spr_name(piece->data.sprite())) other_skins.push_back(skin);
    }
    if (other_skins.empty()) return std::nullopt;
    return Wish{
        .scen_type = WishType::skin, .scen_name = dice().pick(other_skins), .scen_param2 = piece->data.sprite()};
}

std::optional<Wish> choose_paint_wish() {
    const obj_item* piece = pick_paintable_piece([](const ItemData& data) { return data.paint_info().item(); });
    if (!piece) return std::nullopt;

    const PaintInfo paint = piece->data.paint_info();
    // The upper bound is the palette's last index, and the colour the piece has now is left out of
    // the draw.
    return Wish{WishType::paint, paint.item(), irandom_ex(std::ssize(palitra) - 1, {paint.color()}),
                piece->data.sprite()};
}
