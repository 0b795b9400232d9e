/*
 * Gives the local answers of the store services: remote values come from defaults and a file, and
 * the other two just queue a record.
 */
#include "engine/services/store.hpp"

#include "engine/core/system.hpp"
#include "engine/core/text.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"

void RemoteValues::start(std::string_view defaults, bool /*developer_mode*/) {
    const auto words = split(defaults, ';');
    // Words go in pairs: "a;1;b;2" sets a to 1 and b to 2. A last word without a partner is
    // ignored, as is a value that is no number.
    for (size_t key = 0; key + 1 < words.size(); key += 2) {
        if (const auto value = parse_number(words[key + 1])) values_.set(words[key], *value);
    }

    const bool online = services().device.online;
    if (online) {
        const Record fetched = storage().read_json("remote_values.json").value_or(Value()).record();
        for (const auto& [key, value] : fetched) {
            // Runs after the defaults, so a fetched number replaces the default of the same key.
            if (value.is_number()) values_.set(key, value);
        }
    }
    services().deliver({{"id", answer_id}, {"fetch", online ? 1 : 0}});
}

std::optional<double> RemoteValues::number(std::string_view key) const {
    if (!values_.has(key)) return std::nullopt;
    return values_.number(key);
}

void Promotion::start(int /*mode*/) {
    if (!on_desktop()) services().deliver({{"id", answer_id}});
}

void Updates::show_flexible_prompt() {
    services().deliver({{"id", answer_id}, {"event", "Last_ver"}});
}
