/*
 * Queues the answers of the services until the game collects them, and passes the frame update on
 * to the voice packs and the prompts.
 */
#include "engine/services/services.hpp"

#include <utility>

#include "engine/config.hpp"
#include "engine/platform/host.hpp"
#include "engine/services/prompts/drawn_prompts.hpp"

void Device::keep_awake(bool awake) {
    if (host()) host()->keep_awake(awake);
}

Services::Services(const EngineConfig& config) : device{config.device_language, config.online} {
    if (!config.keep_journal) drawn_prompts_ = std::make_unique<DrawnPrompts>();
    if (config.system == System::android) deliver({{"id", "assets_copy"}});
}

void Services::deliver(Record answer) {
    answers_.push_back(std::move(answer));
}

std::vector<Record> Services::take_answers() {
    // Leaves the queue empty, so an answer delivered while these are handled waits for the next
    // call.
    return std::exchange(answers_, {});
}

void Services::update() {
    voice_packs->update();
    prompts().update();
}
