set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# GCC 12 raises -Wrestrict on plain std::string concatenation.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-missing-field-initializers -Wno-restrict)

# Test bodies run once: optimising them only slows the build.
set(TEST_OPTIONS -O0)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(CMAKE_CXX_FLAGS_RELEASE MATCHES "sanitize=address")
    add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    link_libraries(sanitizer_defaults)
endif()
