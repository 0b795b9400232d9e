#include <cstdio>

#include "bake/baker.hpp"

int main() {
    const BakeReport report = bake(plan_project("."), "build/data");
    for (const Fault& fault : report.faults)
        std::fprintf(stderr, "%s: %s\n", fault.source.c_str(), fault.reason.c_str());
    return report.faults.empty() ? 0 : 1;
}
