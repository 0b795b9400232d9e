/*
 * Answers ad requests with no network behind them, handing its answers to services() before the
 * call returns: banners and interstitials fail, a rewarded video succeeds.
 */
#include "engine/services/ads.hpp"

#include "engine/services/services.hpp"

Record Ads::answer(std::string_view type, std::string_view action, bool success) {
    return {{"id", answer_id}, {"type", type}, {"action", action}, {"sta", success ? 1 : 0}};
}

void Ads::add_banner() {
    services().deliver(answer("banner", "load", false));
}

void Ads::load_interstitial() {
    services().deliver(answer("inter", "load", false));
}

void Ads::show_interstitial() {
    services().deliver(answer("inter", "show", false));
}

void Ads::show_rewarded_video() {
    for (const char* action : {"show", "congrat", "close"}) services().deliver(answer("reward", action, true));
}
