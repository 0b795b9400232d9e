#include "engine/services/services.hpp"

#include <utility>

#include "engine/config.hpp"
#include "engine/platform/host.hpp"

void Device::keep_awake(bool awake) {
    if (host()) host()->keep_awake(awake);
}

Services::Services(const EngineConfig& config) : device{config.device_language, config.online} {
    if (config.system == System::android) deliver({{"id", "assets_copy"}});
}

void Services::deliver(Record answer) {
    answers_.push_back(std::move(answer));
}

std::vector<Record> Services::take_answers() {
    return std::exchange(answers_, {});
}

void Services::update() {
    voice_packs->update();
    prompts().update();
}
