# Fails when a file of one layer includes a header of a layer it may not use.
#
#   cmake -DPB_SOURCE_DIR=<checkout> [-DPB_LAYER_TABLE=<file>] -P cmake/CheckLayers.cmake
#
# Reads src/<layer>/**/*.{h,hpp,cpp} of every layer in the table (cmake/Layers.cmake by
# default). An include names a layer by its first folder ("game/levels/X.h", <ui/Y.h>) or by a
# relative path that leaves the file's folder ("../../game/X.h"); anything else (the file's own
# folder, libraries) is not a layer and passes. Every offending include is listed as
# "<file>:<line>: ...", and the script exits non-zero.
cmake_minimum_required(VERSION 3.25)

if(NOT PB_SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers: pass -DPB_SOURCE_DIR=<checkout>")
endif()
if(NOT PB_LAYER_TABLE)
    set(PB_LAYER_TABLE "${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")
endif()
include("${PB_LAYER_TABLE}")
get_filename_component(src_root "${PB_SOURCE_DIR}/src" ABSOLUTE)

# The layer a resolved include belongs to, or "" when it is not one of ours.
function(pb_included_layer file include out)
    set(layer "")
    if(include MATCHES "^\\.\\.?/")
        get_filename_component(dir "${file}" DIRECTORY)
        get_filename_component(target "${include}" ABSOLUTE BASE_DIR "${dir}")
        file(RELATIVE_PATH rel "${src_root}" "${target}")
        if(NOT rel MATCHES "^\\.\\./" AND rel MATCHES "^([^/]+)/")
            set(layer "${CMAKE_MATCH_1}")
        endif()
    elseif(include MATCHES "^([^/]+)/")
        set(layer "${CMAKE_MATCH_1}")
    endif()
    if(NOT layer IN_LIST PB_LAYERS)
        set(layer "")
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The 1-based line of the first occurrence of `text` in `file`.
function(pb_line_of file text out)
    file(READ "${file}" content)
    string(FIND "${content}" "${text}" at)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${count} + 1")
    set(${out} ${line} PARENT_SCOPE)
endfunction()

set(problems "")
foreach(layer IN LISTS PB_LAYERS)
    set(allowed ${layer} ${PB_LAYER_USES_${layer}})
    list(JOIN allowed ", " allowed_text)
    file(GLOB_RECURSE files "${src_root}/${layer}/*.h" "${src_root}/${layer}/*.hpp" "${src_root}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
                continue()
            endif()
            set(include "${CMAKE_MATCH_1}")
            pb_included_layer("${file}" "${include}" used)
            if(used STREQUAL "" OR used IN_LIST allowed)
                continue()
            endif()
            pb_line_of("${file}" "${line}" at)
            file(RELATIVE_PATH shown "${PB_SOURCE_DIR}" "${file}")
            list(APPEND problems "${shown}:${at}: ${layer} includes ${include}, but ${layer} may use only ${allowed_text}")
        endforeach()
    endforeach()
endforeach()

if(problems)
    list(LENGTH problems count)
    list(JOIN problems "\n" listed)
    message(NOTICE "${listed}")
    message(FATAL_ERROR "${count} include(s) break the layering (the table is cmake/Layers.cmake, the README's folder map explains it)")
endif()
