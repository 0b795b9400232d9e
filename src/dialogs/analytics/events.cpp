#include "engine/core/log.hpp"
#include "engine/core/system.hpp"
#include "engine/services/services.hpp"
#include "framework/upcalls.hpp"

namespace {

/// Each value is the key of those after it. Numbers travel as texts, and a lone key gets an empty one.
std::string nested_json(const List& values) {
    if (values.empty()) return "";
    int keys = values.size();
    Value nest = keys == 1 ? std::string() : to_text(values[--keys]);
    while (keys > 0) nest = Record{{to_text(values[--keys]), nest}};
    return to_json(nest);
}

std::string debug_line(std::string_view name, const List& values) {
    if (values.empty()) return "$$" + std::string(name);
    const int last = values.size() - 1;
    std::string line = "$$ " + std::string(name);
    for (int i = 0; i < last; ++i) line += "->" + to_text(values[i]);
    return line + (values.size() == 3 ? ":  " : ": ") + to_text(values[last]);
}

}  // namespace

void report_event(std::string_view name, const List& values) {
    if (on_desktop()) log_debug(debug_line(name, values));
    services().analytics->report(name, nested_json(values));
}
