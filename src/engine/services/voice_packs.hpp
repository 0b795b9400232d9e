#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Folders of spoken lines that are fetched on demand. A pack is named as the folder it fills: "sound/fr".
///
/// A download answers `{"id":"remote_assets","status":"download","total_size":N,"downloaded_size":N}` as it goes,
/// and ends with the status "complete" or "error"; a cancelled one just stops.
///
/// The stand-in copies "packs/sound/fr" of the game's files, a file a frame. A pack shipped in its place is ready.
class VoicePacks {
public:
    static constexpr std::string_view answer_id = "remote_assets";

    virtual ~VoicePacks() = default;

    /// The bare names of the packs in a folder, fetched or not: "fr" for "./sound/".
    virtual std::vector<std::string> list(std::string_view folder) const;
    /// `{"r":"ready"}` or `{"r":"missing"}`.
    virtual std::string check(std::string_view pack) const;
    /// `{"r":"start"}` or `{"r":"error"}`. It takes the place of a download that is running.
    virtual std::string download(std::string_view pack);
    virtual void cancel();

    /// Once a frame.
    virtual void update();

private:
    void finish(std::string_view status);

    std::vector<std::string> files_left_;
    size_t total_size_ = 0;
    size_t downloaded_size_ = 0;
};
