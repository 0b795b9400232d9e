#pragma once

#include "engine/world/instances.hpp"

/// Soon after each entry into the menu it has the store offer a newer version: no sooner than two days after the
/// player closed such an offer, and never again once they have closed two.
class UpdatePrompt : public Instance {
public:
    void on_room_start() override;
    void on_alarm(int index) override;
    void on_service_answer(const Record& answer) override;
};

/// The prompt on its own: it loads its record itself.
class obj_upd : public UpdatePrompt {
public:
    void on_create() override;
};
