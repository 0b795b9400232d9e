find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
foreach(package benchmark CLI11 fmt GTest nlohmann_json spdlog)
    find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(media REQUIRED IMPORTED_TARGET openal sndfile pangocairo spng zlib inih)
pkg_check_modules(drawing REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo pugixml sndfile)

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE
    PkgConfig::platform PkgConfig::media nlohmann_json::nlohmann_json spdlog::spdlog Threads::Threads)

add_library(baker_dependencies INTERFACE)
target_link_libraries(baker_dependencies INTERFACE PkgConfig::drawing Threads::Threads)
