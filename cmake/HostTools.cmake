# The tools of tools/ that a build runs on the build machine, built by that machine's own compiler
# whatever machine the programs are for: a project of its own, which neither the cross toolchain
# nor Emscripten's reaches.
find_program(ZUR_HOST_CXX NAMES c++ g++ REQUIRED)
include(ExternalProject)

# zur_add_host_tools(TARGET TOOL...): TARGET builds the tools, which land in ${TARGET}_DIR; a
# command that runs one depends on TARGET and on the tool's file.
function(zur_add_host_tools target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/tools)
    list(TRANSFORM ARGN PREPEND ${dir}/ OUTPUT_VARIABLE tools)
    ExternalProject_Add(${target}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
        BINARY_DIR ${dir}
        CMAKE_ARGS -DCMAKE_CXX_COMPILER=${ZUR_HOST_CXX} -DCMAKE_BUILD_TYPE=Release
        CMAKE_CACHE_ARGS -DCMAKE_TOOLCHAIN_FILE:FILEPATH=
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${tools})
    set(${target}_DIR ${dir} PARENT_SCOPE)
endfunction()
