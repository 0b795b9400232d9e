#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/image.hpp"
#include "engine/storage/record.hpp"

// What a publisher and a store can tell a game that is already installed.

/// Answers `start` with `{"id":"remote_config","fetch":1 or 0}`.
///
/// The stand-in fetches "remote_values.json" from the game's files, if there is one, and fails while offline.
class RemoteValues {
public:
    static constexpr std::string_view answer_id = "remote_config";

    virtual ~RemoteValues() = default;

    /// `defaults` is "key;value", or several such joined by ";".
    virtual void start(std::string_view defaults, bool developer_mode);
    virtual std::optional<double> number(std::string_view key) const;

private:
    Record values_;
};

/// Another game to advertise. Answers `start` with `{"id":"promotion"}` once it is ready.
///
/// The stand-in has nothing to promote, and on the desktop, where there is no store, it never answers.
class Promotion {
public:
    static constexpr std::string_view answer_id = "promotion";
    static constexpr std::string_view no_promo = "empty_promo";

    virtual ~Promotion() = default;

    virtual void start(int mode);
    /// Whether a promo may be shown now.
    virtual bool validate() { return false; }
    /// Takes the next promo, which the calls below then describe, and gives its name.
    virtual std::string next_promo() { return std::string(no_promo); }
    virtual double life_seconds() const { return 0; }
    virtual double pause_seconds() const { return 0; }
    virtual std::string link() const { return ""; }
    /// The caller frees it.
    virtual Image make_image() { return {}; }
    virtual bool is_playing_ads() const { return false; }
};

/// Answers `{"id":"Update","event":E}`: E is "Flexible_close" when the player has closed the offer of a newer
/// version, and "Last_ver" when there is none, as the stand-in always finds.
class Updates {
public:
    static constexpr std::string_view answer_id = "Update";

    virtual ~Updates() = default;

    virtual void show_flexible_prompt();
};
