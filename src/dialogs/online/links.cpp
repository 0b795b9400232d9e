/*
 * Opens links through the service, and treats both answers to the rating question alike apart from
 * the address.
 */
#include "dialogs/online/links.hpp"

#include "dialogs/build_settings.hpp"
#include "engine/core/system.hpp"
#include "engine/services/services.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/upcalls.hpp"

namespace {

// The answer is saved whatever becomes of the link. The view only has to last for this call, so
// callers may pass a temporary string.
void answer_rating_request(std::string_view link) {
    close_dialog_boxes();
    url_open_wrapper(link);
    global().setting.set("rate", 1);
    save_setting();
}

}  // namespace

void url_open_wrapper(std::string_view link) {
    services().links->open(link);
}

void scr_rate() {
    if (current_system() == System::ios) return answer_rating_request(build_settings::ios_store_page);
    answer_rating_request(std::string(build_settings::store_page_prefix) + services().device.package_id);
}

void scr_feedback() {
    answer_rating_request("mailto:" + std::string(build_settings::support_address));
}
