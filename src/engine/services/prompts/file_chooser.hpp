#pragma once

#include <string>
#include <vector>

#include "engine/services/prompts/box_content.hpp"

/// The folders and matching files of one folder. It starts among the game's files, where saved and shipped ones are
/// seen together, and climbs out of them to the rest of the machine.
class FileChooser : public BoxContent {
public:
    FileChooser(const std::string& folder, std::string_view filter);

    double height() const override;
    bool update(Rect area, const Controls& controls) override;
    void draw(Rect area, const Canvas& canvas, const Controls& controls) const override;
    /// On a folder, opens it instead.
    bool confirm() override;
    std::string answer() const override { return rows_[selected_].path; }

private:
    struct Row {
        std::string name;
        std::string path;
        bool is_folder = false;
    };

    void open(const std::string& folder);
    bool matches(const std::string& name) const;
    void use_keys(const Controls& controls);
    void select(int row);
    void scroll_to(double row);
    int first_row() const { return to_int(std::round(scroll_)); }
    int end_row() const;
    int row_count() const { return static_cast<int>(rows_.size()); }
    Rect row_box(Rect area, int row) const;
    void draw_row(Rect box, int row, const Canvas& canvas) const;
    void draw_scroll_bar(Rect list, const Canvas& canvas) const;

    std::vector<std::string> patterns_;
    std::string folder_;
    /// Never empty: the first leads up.
    std::vector<Row> rows_;
    int selected_ = 0;
    double scroll_ = 0;
};
