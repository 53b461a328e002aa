# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

option(GRAVENSOLE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Everything that runs game code links this; the art tools do not, so they stay fast under the sanitizers.
add_library(game_options INTERFACE)
# Fused multiply-add would change the rules' single-precision results from one processor to the next.
target_compile_options(game_options INTERFACE -Wall -Wextra -ffp-contract=off)
if(GRAVENSOLE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(game_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(game_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(game_options INTERFACE ${sanitizers})
    add_library(leak_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
    target_link_libraries(game_options INTERFACE $<TARGET_OBJECTS:leak_suppressions>)
endif()

# Sets `variable` to the C++ sources in the given folders and below.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
