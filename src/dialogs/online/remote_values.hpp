#pragma once

#include <optional>

#include "engine/world/instances.hpp"

/// Reads the one value that the publisher can change from afar, and reports which value is in use.
class obj_remote_vars : public Instance {
public:
    /// Interstitials may be shown in the very first launch.
    bool ad_first_ses = false;

    void on_create() override;
    void on_service_answer(const Record& answer) override;
    void on_alarm(int index) override;

private:
    void read_value();
    void report_default() const;

    std::optional<double> value_;
    /// A fetch has failed, and the wait for a better one has begun.
    bool start_fetch_counter = false;
};
