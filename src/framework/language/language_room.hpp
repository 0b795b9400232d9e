#pragma once

#include <string>
#include <vector>

#include "engine/world/instances.hpp"

/// Lists the languages that have a voice pack, and fetches the chosen one's.
class lang_control : public Instance {
public:
    /// False when the download does not start. Otherwise the progress bar takes the buttons' place.
    bool start_download(const std::string& code);
    /// The same for the pack that could not be fetched before, if there is such a pack.
    bool retry_download();

    void on_create() override;
    void on_alarm(int index) override;
    void on_service_answer(const Record& answer) override;
    void on_draw() override;

private:
    void lay_out_buttons();
    void offer_device_language();
    void recover_from_error();
    void draw_progress() const;
    bool has_pack(const std::string& code) const;

    std::vector<std::string> lang_list;
    std::string pending_loc;
    bool is_loading_ = false;
    /// The bytes that have come, and those of the whole pack.
    double dl = 0;
    double dl_size = 100;
};

void build_language_room();

/// Saves the language and leaves for the menu.
void choose_language(const std::string& code);

// The three buttons of the "start_lang" dialog box.
void scr_retry_download();
void scr_def_lang();
void scr_another_lang();
