# Checks which layer of the program may include which. Run by CTest as
# `include_rules`, or by hand:
#
#   cmake -DROOT=<source tree> [-DQT_GUI_DIRS="<QtGui dir>|<QtWidgets dir>|..."]
#         [-DQT_ALL_DIRS="<QtCore dir>|..."] -P scripts/check_includes.cmake
#
# The layers, from the bottom:
#   renderer/native   the C library: no Qt, nothing of ours outside native/
#   app/src/core      widget-free logic (Qt Core only): no common/, features/,
#                     app/, host/, renderer/, no Qt GUI module
#   renderer          binding and render worker over core: no common/,
#                     features/, app/, host/, no Qt Widgets
#   cli               the command-line tool over core and renderer: the same
#   app/src/common    shared widgets, layout, theme: no features/, app/, host/
#   app/src/features  one folder per feature: no app/, host/, and no other
#                     feature unless kAllowed below names the pair
#   app/src/app       the providers and the root view: anything but host/
#   host              the executable: app/ and core/, never a feature or common/
#
# A quoted include is looked up the way the compiler does (the including
# file's folder, then the include roots); includes found nowhere in the tree
# (generated files, system headers) are only checked against the Qt rules.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_includes.cmake")
endif()
get_filename_component(ROOT "${ROOT}" REALPATH)
string(REPLACE "|" ";" QT_GUI_DIRS "${QT_GUI_DIRS}")
string(REPLACE "|" ";" QT_ALL_DIRS "${QT_ALL_DIRS}")

# Features that may include another feature's header, with the reason. Keep
# this short: a piece two features share belongs in common/ or core/.
#   "<from feature>:<included path or folder>"
set(kAllowed
    # The editor screen assembles the panes and dialogs of every feature.
    "editor_screen:features/"
    # The edit dialog's live line preview is the preview's libass widget.
    "edit_dialog:features/preview/libass_line_preview.h")

# What each layer may not include, and why:
#   "<layer> -> <layers it may not include> = <why>"
set(kLayerRules
    "native -> core common feature app renderer host cli = the C library includes only its own headers"
    "core -> common feature app host = core sits below the widgets: no common/, features/, app/ or host/"
    "core -> renderer cli = core sits below the renderer and the cli"
    "renderer -> common feature app host = renderer sits below the widgets: no common/, features/, app/ or host/"
    "renderer -> cli = the renderer knows no cli"
    "cli -> common feature app host = cli sits below the widgets: no common/, features/, app/ or host/"
    "common -> feature app host = common/ is shared by the features: no features/, app/ or host/"
    "feature -> app host = a feature does not know the program around it: no app/ or host/"
    "host -> feature common = the host reaches the features only through app/"
    "app -> host = app/ is a library the host links, not the other way round")

set(include_roots "${ROOT}/app/src" "${ROOT}" "${ROOT}/host" "${ROOT}/cli" "${ROOT}/renderer/native")

# The layer of a file of the tree ("core", "feature", ...) and, for core and
# features, the folder below it.
function(layer_of path out_layer out_folder)
    file(RELATIVE_PATH rel "${ROOT}" "${path}")
    set(folder "")
    if(rel MATCHES "^app/src/core/([^/]+)/")
        set(layer core)
        set(folder "${CMAKE_MATCH_1}")
    elseif(rel MATCHES "^app/src/core/")
        set(layer core)
    elseif(rel MATCHES "^app/src/features/([^/]+)/")
        set(layer feature)
        set(folder "${CMAKE_MATCH_1}")
    elseif(rel MATCHES "^app/src/common/")
        set(layer common)
    elseif(rel MATCHES "^app/src/app/")
        set(layer app)
    elseif(rel MATCHES "^renderer/native/")
        set(layer native)
    elseif(rel MATCHES "^renderer/")
        set(layer renderer)
    elseif(rel MATCHES "^host/")
        set(layer host)
    elseif(rel MATCHES "^cli/")
        set(layer cli)
    else()
        set(layer other)
    endif()
    set(${out_layer} "${layer}" PARENT_SCOPE)
    set(${out_folder} "${folder}" PARENT_SCOPE)
endfunction()

# The file a quoted include names, or empty when it is not in the tree.
function(resolve from_dir name out)
    foreach(base IN ITEMS "${from_dir}" ${include_roots})
        if(EXISTS "${base}/${name}" AND NOT IS_DIRECTORY "${base}/${name}")
            get_filename_component(real "${base}/${name}" REALPATH)
            set(${out} "${real}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# True when `name` is a header of one of `dirs` (a Qt module's folders).
function(header_in name dirs out)
    set(${out} FALSE PARENT_SCOPE)
    if(name MATCHES "^(Qt[A-Za-z]+)/(.+)$")
        foreach(dir IN LISTS dirs)
            get_filename_component(module "${dir}" NAME)
            if(module STREQUAL CMAKE_MATCH_1)
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endforeach()
    elseif(name MATCHES "^Q")
        foreach(dir IN LISTS dirs)
            if(EXISTS "${dir}/${name}")
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endif()
endfunction()

file(GLOB_RECURSE sources LIST_DIRECTORIES false
    "${ROOT}/app/src/*.h" "${ROOT}/app/src/*.cpp"
    "${ROOT}/renderer/*.h" "${ROOT}/renderer/*.cpp"
    "${ROOT}/host/*.h" "${ROOT}/host/*.cpp"
    "${ROOT}/cli/*.h" "${ROOT}/cli/*.cpp")

set(faults "")
set(checked 0)
foreach(source IN LISTS sources)
    layer_of("${source}" layer folder)
    file(RELATIVE_PATH source_rel "${ROOT}" "${source}")
    get_filename_component(source_dir "${source}" DIRECTORY)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(quote "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        if(quote STREQUAL "<")
            set(spelled "<${name}>")
        else()
            set(spelled "\"${name}\"")
        endif()
        math(EXPR checked "${checked} + 1")
        set(why "")

        set(target_layer "")
        set(target_folder "")
        set(target_rel "")
        if(quote STREQUAL "\"")
            resolve("${source_dir}" "${name}" target)
            if(target)
                layer_of("${target}" target_layer target_folder)
                file(RELATIVE_PATH target_rel "${ROOT}/app/src" "${target}")
                if(target_rel MATCHES "^\\.\\./")
                    file(RELATIVE_PATH target_rel "${ROOT}" "${target}")
                endif()
            endif()
        endif()

        # Qt modules.
        if(layer STREQUAL "native")
            header_in("${name}" "${QT_ALL_DIRS}" is_qt)
            if(is_qt)
                set(why "the C library uses no Qt")
            endif()
        elseif(layer MATCHES "^(core)$")
            header_in("${name}" "${QT_GUI_DIRS}" is_gui)
            if(is_gui)
                set(why "core is Qt Core only: no Qt GUI or widget module")
            endif()
        elseif(layer MATCHES "^(renderer|cli)$")
            set(widget_dirs "")
            foreach(dir IN LISTS QT_GUI_DIRS)
                if(dir MATCHES "/Qt(Widgets|OpenGLWidgets)$")
                    list(APPEND widget_dirs "${dir}")
                endif()
            endforeach()
            header_in("${name}" "${widget_dirs}" is_widgets)
            if(is_widgets)
                set(why "${layer} has no widgets")
            endif()
        endif()

        # Our own layers.
        if(NOT why AND target_layer)
            foreach(rule IN LISTS kLayerRules)
                string(REGEX MATCH "^([a-z]+) +-> +([a-z ]+) += +(.*)$" _ "${rule}")
                set(reason "${CMAKE_MATCH_3}")
                string(REPLACE " " ";" forbidden "${CMAKE_MATCH_2}")
                if(layer STREQUAL CMAKE_MATCH_1 AND target_layer IN_LIST forbidden)
                    set(why "${reason}")
                    break()
                endif()
            endforeach()
        endif()
        if(NOT why AND layer STREQUAL "feature" AND target_layer STREQUAL "feature"
           AND NOT folder STREQUAL target_folder)
            set(allowed FALSE)
            foreach(entry IN LISTS kAllowed)
                string(REGEX MATCH "^([^:]+):(.*)$" _ "${entry}")
                set(from "${CMAKE_MATCH_1}")
                set(to "${CMAKE_MATCH_2}")
                string(LENGTH "${to}" to_length)
                string(SUBSTRING "${target_rel}" 0 ${to_length} target_start)
                if(from STREQUAL folder
                   AND (target_rel STREQUAL to OR (to MATCHES "/$" AND target_start STREQUAL to)))
                    set(allowed TRUE)
                    break()
                endif()
            endforeach()
            if(NOT allowed)
                set(why "features/${folder} may not reach into features/${target_folder}")
                string(APPEND why ": move the shared piece to common/ or core/")
            endif()
        endif()

        if(why)
            string(APPEND faults "  ${source_rel}: #include ${spelled}: ${why}\n")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "include rules broken:\n${faults}")
endif()
list(LENGTH sources file_count)
message(STATUS "include rules hold: ${checked} includes in ${file_count} files")
