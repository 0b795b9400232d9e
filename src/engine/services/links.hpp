#pragma once

#include <string>
#include <string_view>

/// Opens web pages, store pages and the mail program. There are no answers.
class Links {
public:
    virtual ~Links() = default;

    /// Any link but "https:", "mailto:" and the stores' own is refused and logged.
    /// A game that keeps a journal notes the link there and opens nothing.
    void open(std::string_view link);

protected:
    virtual void hand_to_system(const std::string& link);
};
